#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Section 8 of the plan report, "Implementation Plan": every Stage III topic heading (sub-topics,
// whose headings begin with two blanks, a size smaller) with its rich-text body when the body
// holds any text, then a signature line.
namespace marvik::r31Longterm {

void PR_LongTerm(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r31Longterm
