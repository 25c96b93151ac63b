#pragma once

#include "plan/PlanCharts.h"
#include "reports/ReportOptions.h"

#include <vector>

namespace print {
class ReportPrinter;
}

// Section 4 of the plan report, the relative risk rating chart of Stage I: the field with its
// hatched "High" and "Low" corners, the four labelled scales, the two lines joining the
// positions chosen on the relative risk worksheet, and the rating the worksheet computes for
// them. The hatching is red and green, black with "B/W patterns".
namespace marvik::r13Risk {

void PR_Risk(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The three steps of the page. The regions' names keep clear of the selection lines; those
// whose region the lines leave no room are returned, to stand over the lines once drawn.
std::vector<PlanCharts::RegionName> DrawRiskRegions(print::ReportPrinter& printer,
                                                    const reports::ReportOptions& options);
void DrawRiskLabels(print::ReportPrinter& printer);
void DrawRiskSelection(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r13Risk
