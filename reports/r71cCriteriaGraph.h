#pragma once

#include "reports/BarGraphDrawing.h"
#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// The objectives graph of the comparison graphs: one bar per alternative, its expected
// objectives score stacked from one segment per active objective category, on a grid from
// y 10100 (score 0) up to 6500, with a legend of the categories.
namespace r71cCriteriaGraph {

// The scale from the largest expected objectives score of all alternatives.
void CalcObjectivesScale();
const BarGraphDrawing::AxisScale& ObjectivesScale();
void DrawObjectivesAxes(print::ReportPrinter& printer, const reports::ReportOptions& options);
// One entry per active category, from top 8460 down in steps of 360.
void DrawObjectivesLegend(print::ReportPrinter& printer, const reports::ReportOptions& options);
void DrawObjectivesBars(print::ReportPrinter& printer, const reports::ReportOptions& options,
                        int first, int last);

} // namespace r71cCriteriaGraph
