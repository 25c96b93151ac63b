#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Section 6 of the plan report, "Complexity Rating": the twelve complexity elements with their
// weight, value and product, and the total with the rating the complexity worksheet gives it.
namespace marvik::r22Complexity {

void PR_MarvikComplexity(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r22Complexity
