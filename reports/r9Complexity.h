#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Report section 17, "Incident Complexity Analysis": the incident type and its rationale, then
// a checklist of every complexity category with its elements, each marked present or not, as the
// data file's complexity tables hold them.
namespace r9Complexity {

void PrintComplexity(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace r9Complexity
