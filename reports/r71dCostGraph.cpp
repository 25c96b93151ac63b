/*
 * Draws three bars per alternative against a money scale whose zero line can move down the page.
 * CalcCostScale works out the unit, the top value, the zero line and the grid depth and stores
 * them together, and the axes and bars read that stored scale, so it has to run before them.
 * Amounts start as dollars, are labelled in thousands, and are divided by a further power of ten
 * to get bar heights. Values grow downward, so the top grid line carries the lowest value.
 */
#include "reports/r71dCostGraph.h"

#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/ReportUtilities.h"

#include <algorithm>

namespace r71dCostGraph {

namespace {

constexpr long Top = 11020;
constexpr long BarWidth = 480;
constexpr long LabelWidth = 900; // the value labels beside the grid

// The series of the graph with the hatchings they are drawn with on paper.
struct CostSeries
{
    qint32 series;
    int pattern;
    const char* caption;
    long legendTop;
};
constexpr CostSeries SuppressionCost{1, 5, "Suppression Cost", 12620};
constexpr CostSeries ResourceValues{2, 4, "Resource Values", 12980};
constexpr CostSeries Total{3, 7, "Total", 13340};

CostScale& State()
{
    static CostScale scale;
    return scale;
}

// A value in the graph's units, thousand dollars times the factor.
float InUnits(float dollars)
{
    // This must divide as CalcCostScale does, or bars and grid part ways: with factor 1000,
    // 2,500,000 dollars become 2.5.
    return dollars / float(State().factor * 1000);
}

// A bar hangs below the zero line; one below zero rises above it.
void DrawSignedBar(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   const CostSeries& s, long x, float value)
{
    const long zero = State().zeroLine;
    // BarHeight is given the magnitude in both cases; only the box's top edge differs, zero - h
    // for a value below zero and zero itself otherwise.
    if (value < 0) {
        const long h = BarGraphDrawing::BarHeight(-value, State().axis);
        BarGraphDrawing::DrawBox(printer, options, s.series, s.pattern, x, zero - h, BarWidth, h);
    } else {
        const long h = BarGraphDrawing::BarHeight(value, State().axis);
        BarGraphDrawing::DrawBox(printer, options, s.series, s.pattern, x, zero, BarWidth, h);
    }
}

void DrawCostBar(print::ReportPrinter& printer, const reports::ReportOptions& options,
                 c51Alternative& alternative, int q)
{
    long x = BarGraphDrawing::ColumnLeft(q) + 240;
    const float c = InUnits(float(alternative.ExpectedCost()));
    const long h = BarGraphDrawing::BarHeight(c, State().axis);
    BarGraphDrawing::DrawBox(printer, options, SuppressionCost.series, SuppressionCost.pattern, x,
                             State().zeroLine, BarWidth, h);
    // A bar of 480 and a gap of 240 make the step of 720, so the bars start 240, 960 and 1680 from
    // the column's left edge.
    x += 720;
    const float d = InUnits(float(alternative.ExpectedLoss()));
    DrawSignedBar(printer, options, ResourceValues, x, d);
    x += 720;
    DrawSignedBar(printer, options, Total, x, c + d);
}

} // namespace

void CalcCostScale()
{
    float hi = 0;
    float lo = 0;
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        hi = std::max(hi, float(alternative->ExpectedCostAndLoss()));
        lo = std::min(lo, float(alternative->ExpectedLoss()));
    }
    // Built from fresh defaults, because the loops below multiply the factor and shift the zero
    // line; starting from the stored scale would pile one call's result on the last.
    CostScale scale;
    float r = (hi - lo) / 1000;
    // Brings the range down to 10 or less. With hi 2,200,000 and lo -300,000, r starts at 2500 and
    // ends at 2.5 with factor 1000.
    while (r > 10) {
        r /= 10;
        scale.factor *= 10;
    }
    scale.axis = BarGraphDrawing::ScaleFor(r);
    // Moves the top value down by whole steps until it reaches lo, and the zero line down one grid
    // spacing for each. In the example above, a step of 0.5 would make one pass: low becomes -500
    // and the zero line drops by one spacing. With lo at 0 nothing moves.
    while (lo / 1000 < scale.low) {
        scale.low -= scale.axis.step * float(scale.factor);
        scale.zeroLine += scale.axis.spacing;
    }
    // The extra spacing makes room for the top value being rounded out to a whole step.
    scale.depth = scale.low < 0 ? BarGraphDrawing::GridHeight + scale.axis.spacing
                                : BarGraphDrawing::GridHeight;
    State() = scale;
}

const CostScale& Scale()
{
    return State();
}

void DrawCostAxes(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    const CostScale& s = State();
    printer.SetFontSize(9);
    float value = s.low;
    // The end is inclusive, so the bottom line is drawn and labelled too. The label value advances
    // with the line: step 0.5 and factor 1000 add 500 each time.
    for (long g = 0; g <= s.depth; g += s.axis.spacing) {
        const long y = Top + g;
        ReportUtilities::DrawLine(printer, options, BarGraphDrawing::GridLeft, y,
                                  BarGraphDrawing::GridRight, y);
        // Thousands of dollars, whole also when a step is a fraction of one. The boxes hold the
        // widest label on one line: costs and losses in the billions reach seven digits, or
        // eight characters below zero.
        const QString text = numtext::Format(value, QStringLiteral("0"));
        printer.SetTextAlignment(8);
        printer.TextBox(text, BarGraphDrawing::GridLeft - LabelWidth, y - 100, LabelWidth, 0);
        printer.SetTextAlignment(6);
        printer.TextBox(text, 8700, y - 100, LabelWidth, 0);
        value += s.axis.step * float(s.factor);
    }
    BarGraphDrawing::DrawColumnLines(printer, options, Top, Top + s.depth);
}

void DrawCostLegend(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    for (const CostSeries& s : {SuppressionCost, ResourceValues, Total})
        BarGraphDrawing::DrawLegendEntry(printer, options, s.series, s.pattern,
                                         QString::fromLatin1(s.caption), 9540, s.legendTop);
}

void DrawCostBars(print::ReportPrinter& printer, const reports::ReportOptions& options, int first,
                  int last)
{
    // The labels hang 60 below the grid's last line, so they move down with a deeper grid.
    BarGraphDrawing::DrawBars(
        printer, first, last, Top + State().depth + 60,
        [&](c51Alternative& a, int q) { DrawCostBar(printer, options, a, q); });
}

} // namespace r71dCostGraph
