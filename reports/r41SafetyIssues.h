#pragma once

#include "reports/ReportOptions.h"

// Report section 6, "Safety Issues": the safety root and every safety issue, whatever its
// priority, in the criteria table of section 5.
namespace r41SafetyIssues {

void PrintSafetyIssues(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace r41SafetyIssues
