/*
 * Draws one stacked bar per alternative from a scale that is computed once and kept.
 * CalcObjectivesScale has to run first, because the axes and the bars read the stored scale and do
 * not compute it themselves. The legend needs no scale. Legend and bars both count the active
 * categories from 1 in list order, and that count picks the series and its pattern, which is what
 * ties a segment to its legend entry.
 */
#include "reports/r71cCriteriaGraph.h"

#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/g41Objectives.h"
#include "reports/mgrGraphData.h"

namespace r71cCriteriaGraph {

namespace {

constexpr long ZeroLine = 10100;
constexpr long LabelTop = 10160;
constexpr long BarWidth = 800;

BarGraphDrawing::AxisScale& Scale()
{
    static BarGraphDrawing::AxisScale scale;
    return scale;
}

int Pattern(qint32 series)
{
    return mgrGraphData::SeriesPattern(series).value_or(0);
}

// Each category's segment stands on the one before; the first on the zero line.
void DrawObjectivesBar(print::ReportPrinter& printer, const reports::ReportOptions& options,
                       c51Alternative& alternative, int q,
                       const g41Objectives::ObjectiveList& categories)
{
    const long x = BarGraphDrawing::ColumnLeft(q) + 800;
    long y = ZeroLine;
    qint32 k = 0;
    for (const auto& category : categories) {
        ++k;
        // Here y is the segment's lower edge, and the box starts h above it because y grows down
        // the page. Heights of 900 and 600 give boxes from 9200 to 10100 and from 8600 to 9200.
        const long h = BarGraphDrawing::BarHeight(
            alternative.ExpectedCategoryScore(category->ItemKey()), Scale());
        BarGraphDrawing::DrawBox(printer, options, k, Pattern(k), x, y - h, BarWidth, h);
        y -= h;
    }
}

} // namespace

void CalcObjectivesScale()
{
    // The total score sets the scale, not a single category's, since the segments of a bar are
    // piled on each other.
    Scale() = BarGraphDrawing::ScaleOfLargest([](c51Alternative& a) { return a.ExpectedScore(); });
}

const BarGraphDrawing::AxisScale& ObjectivesScale()
{
    return Scale();
}

void DrawObjectivesAxes(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    BarGraphDrawing::DrawScoreAxes(printer, options, Scale(), ZeroLine);
}

void DrawObjectivesLegend(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    qint32 k = 0;
    for (const auto& category : g41Objectives::ActiveCategories()) {
        ++k;
        BarGraphDrawing::DrawLegendEntry(printer, options, k, Pattern(k), category->ItemName(),
                                         9540, 8100 + 360 * k);
    }
}

void DrawObjectivesBars(print::ReportPrinter& printer, const reports::ReportOptions& options,
                        int first, int last)
{
    // Read once, so the bars of one call stack the same categories in the same order.
    const auto categories = g41Objectives::ActiveCategories();
    BarGraphDrawing::DrawBars(printer, first, last, LabelTop, [&](c51Alternative& a, int q) {
        DrawObjectivesBar(printer, options, a, q, categories);
    });
}

} // namespace r71cCriteriaGraph
