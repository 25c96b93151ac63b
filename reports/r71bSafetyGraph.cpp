/*
 * Draws the bars of the expected safety score over a shared zero line. CalcSafetyScale stores the
 * scale in a static object that the axes and bars then read, so it has to run before both and
 * again when scores change.
 */
#include "reports/r71bSafetyGraph.h"

#include "model/c51Alternative.h"
#include "reports/mgrGraphData.h"

namespace r71bSafetyGraph {

namespace {

constexpr long ZeroLine = 5520;
constexpr long LabelTop = 5580;
constexpr long BarWidth = 800;

BarGraphDrawing::AxisScale& Scale()
{
    static BarGraphDrawing::AxisScale scale;
    return scale;
}

void DrawSafetyBar(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   c51Alternative& alternative, int q)
{
    // Sets the bar 800 in from the left edge of its column.
    const long x = BarGraphDrawing::ColumnLeft(q) + 800;
    const long h = BarGraphDrawing::BarHeight(alternative.ExpectedSafetyScore(), Scale());
    // The box is given by its top edge, and heights on the page count downwards: a bar 1000 high
    // starts at 4520 and ends on the zero line at 5520. Without a pattern for series 1, pattern 0
    // is used.
    BarGraphDrawing::DrawBox(printer, options, 1, mgrGraphData::SeriesPattern(1).value_or(0), x,
                             ZeroLine - h, BarWidth, h);
}

} // namespace

void CalcSafetyScale()
{
    Scale() =
        BarGraphDrawing::ScaleOfLargest([](c51Alternative& a) { return a.ExpectedSafetyScore(); });
}

const BarGraphDrawing::AxisScale& SafetyScale()
{
    return Scale();
}

void DrawSafetyAxes(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    BarGraphDrawing::DrawScoreAxes(printer, options, Scale(), ZeroLine);
}

void DrawSafetyBars(print::ReportPrinter& printer, const reports::ReportOptions& options, int first,
                    int last)
{
    BarGraphDrawing::DrawBars(printer, first, last, LabelTop, [&](c51Alternative& a, int q) {
        DrawSafetyBar(printer, options, a, q);
    });
}

} // namespace r71bSafetyGraph
