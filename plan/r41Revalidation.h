#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Section 9 of the plan report, "Periodic Fire Assessment, Part 1: Re-validation": the six
// revalidation questions with their answers, laid out as the decision criteria page.
namespace marvik::r41Revalidation {

void PR_Revalidation(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r41Revalidation
