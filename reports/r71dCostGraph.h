#pragma once

#include "reports/BarGraphDrawing.h"
#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// The financial graph of the comparison graphs: per alternative three bars, its expected
// suppression cost, its expected loss of resource values and their total, in thousands of
// dollars, hanging from the zero line at y 11020 (or lower when a loss is below zero), with a
// legend of the three.
namespace r71dCostGraph {

struct CostScale
{
    BarGraphDrawing::AxisScale axis;
    long factor = 1;       // a power of ten: one step is step x factor thousand dollars
    float low = 0;         // thousands of dollars at the top grid line, 0 or below
    long zeroLine = 11020; // the y of the value 0
    long depth = 3600;     // the height of the grid
    bool operator==(const CostScale&) const = default;
};

// The scale from all alternatives: the range from the lowest expected loss (or 0) to the
// highest expected cost plus loss (or 0).
void CalcCostScale();
const CostScale& Scale();
void DrawCostAxes(print::ReportPrinter& printer, const reports::ReportOptions& options);
void DrawCostLegend(print::ReportPrinter& printer, const reports::ReportOptions& options);
void DrawCostBars(print::ReportPrinter& printer, const reports::ReportOptions& options, int first,
                  int last);

} // namespace r71dCostGraph
