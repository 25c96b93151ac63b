#pragma once

#include "plan/PlanCharts.h"
#include "reports/ReportOptions.h"

#include <QString>

#include <vector>

namespace print {
class ReportPrinter;
}

// Sections 7 and 10 of the plan report, the Stage III need assessment chart (the need
// worksheet is shared by Stage II and the periodic assessment, so both print the same data
// under their own subtitle): the field with its hatched "Stage III" corner bounded by a curve,
// the four labelled scales, the two lines joining the chosen positions, and the need decided.
// The curve and hatching are green, black with "B/W patterns". Chart coordinates have their
// origin at the frame's top-left corner (3000, 3600).
namespace marvik::r23Need {

void PR_Need(print::ReportPrinter& printer, const reports::ReportOptions& options,
             const QString& subtitle);
// The curve, the hatching and the regions' names; the names whose region the selection lines
// leave no room are returned, to stand over the lines once drawn.
std::vector<PlanCharts::RegionName> DrawNeedRegions(print::ReportPrinter& printer,
                                                    const reports::ReportOptions& options);
// One line given in chart coordinates.
void DrawChartLine(print::ReportPrinter& printer, const reports::ReportOptions& options, long x1,
                   long y1, long x2, long y2);
void DrawNeedLabels(print::ReportPrinter& printer);
void DrawNeedSelection(print::ReportPrinter& printer, const reports::ReportOptions& options);
void PrintNeedResult(print::ReportPrinter& printer);

} // namespace marvik::r23Need
