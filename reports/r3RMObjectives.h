#pragma once

#include "reports/ReportOptions.h"

// Report section 4, "Resource Objectives": the resource management areas, each with its
// heading and rich-text objectives, under the title "Resource Management Objectives", printed
// by the topic printer of the decision summary.
namespace r3RMObjectives {

void PrintRMObjectives(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace r3RMObjectives
