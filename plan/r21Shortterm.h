#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Section 5 of the plan report, "Short-term Implementation Action": every Stage II topic with
// its text, then the lines for the designated fire manager's name, title, signature and date.
// A topic that starts low on a page and would not end above the foot begins on the next page.
namespace marvik::r21Shortterm {

void PR_ShortTerm(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r21Shortterm
