/*
 * Draws the common parts of the bar graphs: axes, bars, legend entries and labels, all placed in
 * twips. A graph first picks a scale from its largest value; the axes and the bar heights must
 * then use that same scale, or bars and grid lines disagree. Columns are numbered from 1.
 */
#include "reports/BarGraphDrawing.h"

#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/ReportUtilities.h"
#include "reports/mgrGraphData.h"
#include "reports/u8Print.h"

#include <algorithm>
#include <array>

namespace BarGraphDrawing {

namespace {

// A scale and the strict upper bound of the values it serves. The rows ascend, so the first match
// is the tightest. Step and spacing belong together: each row puts its round top value 3600 twips
// up, as 4 is eight steps of 0.5 at 450.
struct ScaleRow
{
    float below;
    AxisScale scale;
};

// The bounds are single-precision constants and the test is strict.
constexpr std::array<ScaleRow, 6> ScaleRows{{
    {1.001f, {0.1f, 360}},
    {2.001f, {0.2f, 360}},
    {4.001f, {0.5f, 450}},
    {5.001f, {1.0f, 720}},
    {6.001f, {1.0f, 600}},
    {8.001f, {1.0f, 450}},
}};

// Lifts a label box by about half the height of its 9 point text (180 twips), so the text sits
// level with its grid line.
constexpr long LabelOffset = 100;

} // namespace

AxisScale ScaleFor(float v)
{
    for (const ScaleRow& row : ScaleRows)
        if (v < row.below)
            return row.scale;
    return {1.0f, 360};
}

AxisScale ScaleOfLargest(const std::function<float(c51Alternative& alternative)>& value)
{
    // Starting from 0 means that no alternatives, or only negative values, give the finest scale.
    float v = 0;
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        v = std::max(v, value(*alternative));
    return ScaleFor(v);
}

long ColumnLeft(int q)
{
    return GridLeft + (q - 1) * ColumnWidth;
}

long BarHeight(double value, const AxisScale& scale)
{
    // With a step of 0.5 and a spacing of 450, a value of 1.5 gives 1350 twips. The limit lets a
    // bar overshoot the grid by one spacing at most; negative values give negative heights.
    const long most = GridHeight + scale.spacing;
    return std::clamp(
        long(numtext::NearestLong(value * double(scale.spacing) / double(scale.step))), -most,
        most);
}

void DrawColumnLines(print::ReportPrinter& printer, const reports::ReportOptions& options, long top,
                     long bottom)
{
    for (long x = GridLeft; x <= GridRight; x += ColumnWidth)
        ReportUtilities::DrawLine(printer, options, x, top, x, bottom);
}

void DrawScoreAxes(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   const AxisScale& scale, long y0)
{
    const QString format = scale.step == 1.0f ? QStringLiteral("0") : QStringLiteral("0.0");
    printer.SetFontSize(9);
    float value = 0;
    // The label value climbs with g while y falls, because page positions grow downwards. Font
    // size and alignment stay changed on return.
    for (long g = 0; g <= GridHeight; g += scale.spacing) {
        const long y = y0 - g;
        ReportUtilities::DrawLine(printer, options, GridLeft, y, GridRight, y);
        const QString text = numtext::Format(value, format);
        printer.SetTextAlignment(8);
        printer.TextBox(text, 780, y - LabelOffset, 600, 0);
        printer.SetTextAlignment(6);
        printer.TextBox(text, 8700, y - LabelOffset, 600, 0);
        value += scale.step;
    }
    DrawColumnLines(printer, options, y0 - GridHeight, y0);
}

void SetSeriesBrush(print::ReportPrinter& printer, const reports::ReportOptions& options,
                    qint32 series, int pattern)
{
    // RTF export overrides the colour choice: it takes the series colour and a solid fill. On
    // paper, BWPatterns gives black with the pattern, and Solid the colour without it.
    const bool blackOnPaper =
        options.graphColors == reports::GraphColors::BWPatterns && !options.exportRTF;
    printer.SetBrushColor(blackOnPaper ? 0 : mgrGraphData::SeriesColor(series).value_or(0));
    const bool solid = options.graphColors == reports::GraphColors::Solid || options.exportRTF;
    printer.SetBrushPattern(solid ? 0 : pattern);
}

void DrawBox(print::ReportPrinter& printer, const reports::ReportOptions& options, qint32 series,
             int pattern, long left, long top, long width, long height)
{
    SetSeriesBrush(printer, options, series, pattern);
    // A zero or negative height draws nothing, though the brush is already set.
    if (height > 0)
        printer.TextBox(QString(), left, top, width, height, true);
}

void DrawLegendEntry(print::ReportPrinter& printer, const reports::ReportOptions& options,
                     qint32 series, int pattern, const QString& caption, long left, long top)
{
    DrawBox(printer, options, series, pattern, left, top, 240, 240);
    // The caption may run on to the right margin: a box of 1440 twips wraps a name as short as
    // "Protect Resources" onto a second line, which the next entry, 360 twips lower, overprints.
    const long right = long(printer.PageWidth()) - printer.RightMargin();
    // With the right limit at 10800, an entry at 9000 gets 1500 twips; one at 9500 would get 1000
    // and is widened to 1440.
    printer.TextBox(caption, left + 300, top, std::max(1440L, right - (left + 300)), 0);
}

void DrawAlternativeLabel(print::ReportPrinter& printer, const QString& label, int q, long top)
{
    // The centring is for this label only; the caller's settings come back afterwards.
    u8Print::PrintSet_Save(printer);
    printer.SetTextAlignment(7);
    printer.TextBox(label, ColumnLeft(q), top, ColumnWidth, 0);
    u8Print::PrintSet_Restore(printer);
}

void DrawBars(print::ReportPrinter& printer, int first, int last, long labelTop,
              const std::function<void(c51Alternative& alternative, int q)>& bar)
{
    const auto alternatives = g51Alternatives::GetAlternatives();
    // p is the alternative's position and q its column on this graph: 4 to 6 fill columns 1 to 3.
    // Both ends are included, and first above last draws nothing.
    for (int p = first, q = 1; p <= last; ++p, ++q) {
        const auto& alternative = alternatives->At(p);
        bar(*alternative, q);
        DrawAlternativeLabel(printer, alternative->Label(), q, labelTop);
    }
}

} // namespace BarGraphDrawing
