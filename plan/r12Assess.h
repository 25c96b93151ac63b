#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Section 3 of the plan report, "Decision Criteria Checklist": the five Stage I decision
// questions with the answers of the response assessment worksheet, two empty boxes for the
// recommended response and a signature line.
namespace marvik::r12Assess {

void PR_Assess(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r12Assess
