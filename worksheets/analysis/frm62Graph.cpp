/*
 * Draws the alternatives side by side in bar charts: safety score, objectives score by category,
 * and expected costs and losses. Setup fills the charts one after the other from the model's
 * lists; each fill holds back drawing, lets StartChart set up a row per alternative, then adds its
 * columns and values. Nothing is written back to the model. Resizing is separate from filling:
 * resizeEvent shares the height among the three captioned charts, while the form built without a
 * safety chart keeps its fixed layout.
 */
#include "worksheets/analysis/frm62Graph.h"

#include "frame/u91Trace.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "platform/chartload/ChartLoad.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/analysis/ComparisonForms.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

using chart::BarChartControl;
using widgets::RectFromTwips;

namespace tovala {

namespace {

// How much of an alternative's label a chart shows.
constexpr int RowLabelLength = 28;
// The form as designed, and the charts' widths in it.
constexpr int DesignWidth = 11850;
constexpr int ScoreChartWidth = 10095;
constexpr int CostChartWidth = 11295;

// Keeps a chart from drawing while it is filled cell by cell, and draws it once at the end.
class ChartFill
{
public:
    // Belongs at the top of a fill, before StartChart, so that clearing the chart is not drawn
    // either. The destructor turns drawing on again however the function is left.
    explicit ChartFill(BarChartControl& chart) : m_chart(chart) { m_chart.SetRedraw(false); }
    ~ChartFill() { m_chart.SetRedraw(true); }
    ChartFill(const ChartFill&) = delete;
    ChartFill& operator=(const ChartFill&) = delete;

private:
    BarChartControl& m_chart;
};

// The expected money figures are drawn in thousands of dollars, below zero.
QString ThousandsBelowZero(qint64 dollars)
{
    // Adding 0 turns the -0 of no cost into 0.
    return numtext::DoubleText(double(dollars) / -1000.0 + 0.0);
}

} // namespace

// The number n serves both as part of the object name and as the index into m_label, where
// ResizeCharts finds the caption of chart n. It must therefore agree with the order of the charts
// there.
void frm62Graph::MakeCaption(int n, const QString& text, int top, int width)
{
    QLabel* label = MakeLabel(QStringLiteral("Label1(%1)").arg(n), text, 240, top, width, 195);
    label->setAttribute(Qt::WA_TranslucentBackground);
    m_label[size_t(n)] = label;
}

BarChartControl* frm62Graph::MakeChart(const char* name, int left, int top, int width,
                                       int height)
{
    BarChartControl* c = chart::NewBarChart(this);
    c->Widget()->setObjectName(QString::fromLatin1(name));
    c->Widget()->setGeometry(RectFromTwips(left, top, width, height));
    return c;
}

frm62Graph::frm62Graph(QWidget* parent) : WorksheetForm(QStringLiteral("w62"), parent)
{
    setWindowTitle(QStringLiteral("Comparison Graph"));
    ComparisonForms::SetFormFont(this, true);
    MakeCaption(1, QStringLiteral("Safety Score  (0=worst, 10=best)"), 60, 5175);
    MakeCaption(2, QStringLiteral("Objectives Score  (0=worst, 10=best)"), 2220, 5175);
    MakeCaption(3, QStringLiteral("Expected Financial Impact  (in $000)"), 4800, 3795);
    m_chtSafety = MakeChart("chtSafety", 720, 300, ScoreChartWidth, 1935);
    m_chtCriteria = MakeChart("chtCriteria", 720, 2460, ScoreChartWidth, 2355);
    m_chtCosts = MakeChart("chtCosts", 240, 5040, CostChartWidth, 2355);
    resize(widgets::SizeFromTwips(DesignWidth, 7350));
}

// Makes no safety chart and no caption 1, and gives the other two charts the height instead.
// ResizeCharts needs all three of each, so resizeEvent leaves it out for this form.
frm62Graph::frm62Graph(QWidget* parent, WithoutSafetyChart)
    : WorksheetForm(QStringLiteral("w62"), parent)
{
    setWindowTitle(QStringLiteral("Comparison Graph"));
    ComparisonForms::SetFormFont(this, true);
    MakeCaption(2, QStringLiteral("Compliance with Objectives  (0=worst, 10=best)"), 60, 5175);
    MakeCaption(3, QStringLiteral("Expected Financial Impact  (in $000)"), 3720, 3795);
    m_chtCriteria = MakeChart("chtCriteria", 720, 300, 10095, 3300);
    m_chtCosts = MakeChart("chtCosts", 240, 3960, 11295, 3300);
    resize(widgets::SizeFromTwips(11850, 7350));
}

void frm62Graph::Setup()
{
    // No program mode: nothing on this worksheet writes data.
    BeginSetup();
    DisplaySafetyChart(*m_chtSafety);
    DisplayCriteriaChart(*m_chtCriteria);
    DisplayCostChart(*m_chtCosts);
}

// Gives a chart its rows, and the columns named in costColumns if there are some. The score charts
// pass none and set their column count themselves afterwards, from the model.
void frm62Graph::StartChart(BarChartControl& chart, const QStringList& costColumns)
{
    // Taking the columns away first keeps those of an earlier fill from carrying over.
    chart.SetColumnCount(0);
    chart.SetChartType(chart::ChartType::Bar2d);
    if (!costColumns.isEmpty())
        chart.SetColumnCount(int(costColumns.size()));
    const auto alternatives = g51Alternatives::GetAlternatives();
    chart.SetRowCount(alternatives->Count());
    // Chart columns count from 1 and the list from 0, hence j + 1.
    for (int j = 0; j < costColumns.size(); ++j)
        chart.SetColumnLabel(j + 1, costColumns[j]);
    for (int i = 1; i <= alternatives->Count(); ++i)
        chart.SetRowLabel(i, alternatives->At(i)->Label().left(RowLabelLength));
}

void frm62Graph::DisplaySafetyChart(BarChartControl& chart)
{
    u91Trace::TraceLine(QStringLiteral("DisplaySafetyChart"));
    ChartFill fill(chart);
    StartChart(chart);
    const auto roots = g42SafetyIssues::SafetyRootList();
    chart.SetColumnCount(roots.Count());
    for (int j = 1; j <= roots.Count(); ++j)
        chart.SetColumnLabel(j, roots.At(j)->ItemName());
    const auto alternatives = g51Alternatives::GetAlternatives();
    // The score is one figure per alternative and goes into column 1. Without safety roots the
    // chart has no such column, so the loop must not run.
    for (int i = 1; i <= alternatives->Count() && roots.Count() > 0; ++i)
        chart.SetData(i, 1, numtext::SingleText(alternatives->At(i)->ExpectedSafetyScore()));
    chart.SetShowLegend(true);
}

void frm62Graph::DisplayCriteriaChart(BarChartControl& chart)
{
    u91Trace::TraceLine(QStringLiteral("DisplayCriteriaChart"));
    ChartFill fill(chart);
    StartChart(chart);
    const auto categories = g41Objectives::ActiveCategories();
    chart.SetColumnCount(categories.Count());
    const auto alternatives = g51Alternatives::GetAlternatives();
    for (int j = 1; j <= categories.Count(); ++j) {
        const auto& category = categories.At(j);
        chart.SetColumnLabel(j, category->ItemName());
        // The score is looked up by the category's key, while j is only its place among the active
        // categories; the two need not be equal.
        for (int i = 1; i <= alternatives->Count(); ++i)
            chart.SetData(i, j,
                          numtext::SingleText(
                              alternatives->At(i)->ExpectedCategoryScore(category->ItemKey())));
    }
    // Stacked, the categories' scores add up to one bar per alternative: scores of 3 and 4 give a
    // bar of 7.
    chart.SetStacking(true);
    chart.SetShowLegend(true);
}

void frm62Graph::DisplayCostChart(BarChartControl& chart)
{
    u91Trace::TraceLine(QStringLiteral("DisplayCostChart"));
    ChartFill fill(chart);
    StartChart(chart, {QStringLiteral("Suppression Cost"), QStringLiteral("Resource Values"),
                       QStringLiteral("Total")});
    const auto alternatives = g51Alternatives::GetAlternatives();
    for (int i = 1; i <= alternatives->Count(); ++i) {
        c51Alternative& alternative = *alternatives->At(i);
        // A cost of 1,250,000 dollars is drawn as -1250.
        chart.SetData(i, 1, ThousandsBelowZero(alternative.ExpectedCost()));
        chart.SetData(i, 2, ThousandsBelowZero(alternative.ExpectedLoss()));
        chart.SetData(i, 3, ThousandsBelowZero(alternative.ExpectedCostAndLoss()));
    }
    // The third column already contains the cost and the loss; stacking would count both twice.
    chart.SetStacking(false);
    chart.SetShowLegend(true);
}

// Splits the height into three equal bands, each a caption with its chart below. At 7350 twips a
// band is (7350 - 75) / 3 = 2425 and a chart 2425 - 195 = 2230 high; the captions start at 60,
// 2485 and 4910, the charts 195 below them.
void frm62Graph::ResizeCharts()
{
    const int a = (widgets::PixelsToTwips(height()) - 75) / 3;
    // Below 660 twips the charts would have no height left: they are not shown until the form
    // is tall enough again.
    const int chartHeight = a - 195;
    // A wider form than designed widens the charts by as much, so that the alternatives' labels
    // under their bars have room.
    const int extraWidth = std::max(0, widgets::PixelsToTwips(width()) - DesignWidth);
    // Entry 0 is unused, so that n picks the matching caption, chart and width.
    const std::array<BarChartControl*, 4> charts{nullptr, m_chtSafety, m_chtCriteria,
                                                 m_chtCosts};
    const int widths[] = {0, ScoreChartWidth, ScoreChartWidth, CostChartWidth};
    for (int n = 1; n <= 3; ++n) {
        QLabel* label = m_label[size_t(n)];
        label->move(label->x(), widgets::TwipsToPixels((n - 1) * a + 60));
        QWidget* c = charts[size_t(n)]->Widget();
        // The width is set first because setGeometry below takes it over from c->width(). A form
        // narrower than designed gets no extra width, so its charts keep their design width.
        c->resize(widgets::TwipsToPixels(widths[n] + extraWidth), c->height());
        c->setVisible(chartHeight > 0);
        if (chartHeight > 0)
            c->setGeometry(c->x(), widgets::TwipsToPixels((n - 1) * a + 255), c->width(),
                           widgets::TwipsToPixels(chartHeight));
        else
            c->move(c->x(), widgets::TwipsToPixels((n - 1) * a + 255));
    }
}

void frm62Graph::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first; the charts are then placed by the form's new size.
    WorksheetForm::resizeEvent(event);
    // The graph without a safety chart keeps its design layout.
    if (m_chtSafety)
        ResizeCharts();
}

} // namespace tovala
