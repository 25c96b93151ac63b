#pragma once

#include "reports/BarGraphDrawing.h"
#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// The safety graph of the comparison graphs: one bar per alternative, its expected safety
// score, on a grid from y 5520 (score 0) up to 1920.
namespace r71bSafetyGraph {

// The scale from the largest expected safety score of all alternatives (0 when none is
// higher); kept for the graph's other procedures until the next call.
void CalcSafetyScale();
const BarGraphDrawing::AxisScale& SafetyScale();
void DrawSafetyAxes(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The bars and labels of the alternatives first to last (positions from 1), in columns 1 on.
void DrawSafetyBars(print::ReportPrinter& printer, const reports::ReportOptions& options, int first,
                    int last);

} // namespace r71bSafetyGraph
