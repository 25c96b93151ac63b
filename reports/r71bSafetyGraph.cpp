#include "reports/r71bSafetyGraph.h"

#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "reports/mgrGraphData.h"

#include <algorithm>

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
    const long x = BarGraphDrawing::ColumnLeft(q) + 800;
    const long h = BarGraphDrawing::BarHeight(alternative.ExpectedSafetyScore(), Scale());
    BarGraphDrawing::DrawBox(printer, options, 1, mgrGraphData::SeriesPattern(1).value_or(0), x,
                             ZeroLine - h, BarWidth, h);
}

} // namespace

void CalcSafetyScale()
{
    float v = 0;
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        v = std::max(v, alternative->ExpectedSafetyScore());
    Scale() = BarGraphDrawing::ScaleFor(v);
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
    const auto alternatives = g51Alternatives::GetAlternatives();
    for (int p = first, q = 1; p <= last; ++p, ++q) {
        const auto& alternative = alternatives->At(p);
        DrawSafetyBar(printer, options, *alternative, q);
        BarGraphDrawing::DrawAlternativeLabel(printer, alternative->Label(), q, LabelTop);
    }
}

} // namespace r71bSafetyGraph
