#include "platform/chart/BarChart.h"
#include "platform/ui/CutText.h"

#include <QBarCategoryAxis>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QStackedBarSeries>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using chart::BarChart;

namespace {

QAbstractBarSeries* BarsOf(BarChart& chart)
{
    const auto series = chart.chart()->series();
    return series.size() == 1 ? qobject_cast<QAbstractBarSeries*>(series.first()) : nullptr;
}

// Fills a chart the way the comparison graph fills its cost chart: three series, one row per
// alternative, values handed over as text.
void FillCosts(BarChart& chart)
{
    chart.SetColumnCount(0);
    chart.SetChartType(chart::ChartType::Bar2d);
    chart.SetColumnCount(3);
    chart.SetRowCount(2);
    chart.SetColumnLabel(1, "Suppression Cost");
    chart.SetColumnLabel(2, "Resource Values");
    chart.SetColumnLabel(3, "Total");
    chart.SetRowLabel(1, "A. Direct attack");
    chart.SetRowLabel(2, "B. Indirect");
    const char* values[2][3] = {{"-1200", "-50", "-1250"}, {"-300", "-20", "-320"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            chart.SetData(r, c, values[r - 1][c - 1]);
    chart.SetStacking(false);
    chart.SetShowLegend(true);
}

TEST(BarChart, TheDataGridBecomesOneBarSetPerSeries)
{
    BarChart chart;
    FillCosts(chart);
    EXPECT_EQ(chart.SeriesNames(), (QStringList{"Suppression Cost", "Resource Values", "Total"}));
    EXPECT_EQ(chart.RowLabel(2), "B. Indirect");
    EXPECT_EQ(chart.Data(1, 3), "-1250");
    EXPECT_EQ(chart.Value(1, 3), -1250);
    EXPECT_TRUE(chart.ShowLegend());

    QAbstractBarSeries* bars = BarsOf(chart);
    ASSERT_NE(bars, nullptr);
    EXPECT_NE(qobject_cast<QBarSeries*>(bars), nullptr) << "side by side";
    ASSERT_EQ(bars->count(), 3);
    EXPECT_EQ(bars->barSets()[1]->label(), "Resource Values");
    EXPECT_EQ(bars->barSets()[0]->at(0), -1200);
    EXPECT_EQ(bars->barSets()[2]->at(1), -320);
    EXPECT_TRUE(chart.chart()->legend()->isVisible());
    EXPECT_LE(chart.ValueAxisMinimum(), -1250) << "bars below zero are inside the axis";
    EXPECT_GE(chart.ValueAxisMaximum(), 0);
}

TEST(BarChart, StackedSeriesKeepTheirColoursAndLabels)
{
    BarChart chart;
    chart.SetColumnCount(2);
    chart.SetRowCount(1);
    chart.SetColumnLabel(1, "Resources");
    chart.SetColumnLabel(2, "Community");
    chart.SetRowLabel(1, "A");
    chart.SetData(1, 1, "4.5");
    chart.SetData(1, 2, "3");
    chart.SetStacking(true);
    EXPECT_TRUE(chart.Stacking());
    EXPECT_EQ(chart.SeriesColor(1), 0x0000FF) << "the first series is red";
    EXPECT_EQ(chart.SeriesColor(2), 0x00FF00);
    chart.SetSeriesColor(2, 0xFF0000);

    QAbstractBarSeries* bars = BarsOf(chart);
    ASSERT_NE(qobject_cast<QStackedBarSeries*>(bars), nullptr);
    EXPECT_EQ(bars->barSets()[1]->color(), QColor(0, 0, 255));
    EXPECT_GE(chart.ValueAxisMaximum(), 7.5) << "the axis holds the stacked sum";
}

TEST(BarChart, AChartWithoutSeriesShowsNoBarsAndNoLegend)
{
    BarChart chart;
    chart.SetColumnCount(0);
    chart.SetRowCount(3);
    chart.SetShowLegend(true);
    ASSERT_NE(BarsOf(chart), nullptr);
    EXPECT_EQ(BarsOf(chart)->count(), 0);
    EXPECT_FALSE(chart.chart()->legend()->isVisible());
    EXPECT_EQ(chart.Data(1, 1), "") << "cells outside the data grid are empty";
}

TEST(BarChart, TitlesAndAFixedScaleAreShown)
{
    BarChart chart;
    chart.SetColumnCount(1);
    chart.SetRowCount(1);
    chart.SetData(1, 1, "not a number");
    EXPECT_EQ(chart.Value(1, 1), 0);
    chart.SetTitle("Safety Score");
    chart.SetValueAxisTitle("Score");
    chart.SetValueAxisRange(0, 10);
    EXPECT_EQ(chart.chart()->title(), "Safety Score");
    EXPECT_FALSE(chart.AutoScale());
    EXPECT_EQ(chart.ValueAxisMinimum(), 0);
    EXPECT_EQ(chart.ValueAxisMaximum(), 10);
}

} // namespace

namespace {

TEST(BarChart, WithRedrawOffChangesAreDrawnOnlyWhenItComesBackOn)
{
    BarChart chart;
    chart.SetRedraw(false);
    FillCosts(chart);
    // Kept, not drawn.
    EXPECT_EQ(chart.Data(2, 3), "-320");
    QAbstractBarSeries* before = BarsOf(chart);
    EXPECT_TRUE(before == nullptr || before->count() == 0);
    chart.SetRedraw(true);
    QAbstractBarSeries* bars = BarsOf(chart);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets()[2]->at(1), -320);
}

} // namespace

// A label of any length is cut to what a label shows before the chart lays it out; what was
// set is given back as it was.
TEST(BarChart, LabelsAreCutToTheShownLength)
{
    const QString endless(100000, QChar('N'));
    BarChart chart;
    FillCosts(chart);
    chart.SetColumnLabel(2, endless);
    chart.SetRowLabel(2, endless);
    chart.SetTitle(endless);
    EXPECT_EQ(chart.RowLabel(2), endless);
    EXPECT_EQ(chart.SeriesNames()[1], endless);

    QAbstractBarSeries* bars = BarsOf(chart);
    ASSERT_NE(bars, nullptr);
    const QString cut = bars->barSets()[1]->label();
    EXPECT_EQ(cut.size(), ui::MaxShownLength);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    EXPECT_EQ(chart.chart()->title(), cut);
    const auto axes = chart.chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    const QStringList categories = static_cast<QBarCategoryAxis*>(axes.first())->categories();
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories[0], QStringLiteral("A. Direct attack"));
    EXPECT_EQ(categories[1], cut);
}

// The chart control reads its labels as rich text: a name with markup shows its characters, and
// loads no image it names.
TEST(BarChart, LabelsShowTheirOwnCharacters)
{
    const QString markup = "<b>B</b><font color=red size=7>BIG</font><img src=\"/tmp/x.png\">";
    BarChart chart;
    FillCosts(chart);
    chart.SetTitle(markup);
    chart.SetValueAxisTitle(markup);
    chart.SetColumnLabel(1, markup);
    chart.SetRowLabel(1, markup);

    QAbstractBarSeries* bars = BarsOf(chart);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets()[0]->label(), markup.toHtmlEscaped());
    EXPECT_EQ(chart.chart()->title(), markup.toHtmlEscaped());
    const auto axes = chart.chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(static_cast<QBarCategoryAxis*>(axes.first())->categories().front(),
              markup.toHtmlEscaped());
    const auto values = chart.chart()->axes(Qt::Vertical);
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.first()->titleText(), markup.toHtmlEscaped());
}

namespace {

// One series, one row a label, each bar as tall as its row number.
void FillRows(BarChart& chart, const QStringList& labels)
{
    chart.SetRedraw(false);
    chart.SetColumnCount(1);
    chart.SetRowCount(int(labels.size()));
    for (int r = 1; r <= labels.size(); ++r) {
        chart.SetRowLabel(r, labels[r - 1]);
        chart.SetData(r, 1, QString::number(r));
    }
    chart.SetRedraw(true);
}

// The labels of the most alternatives an analysis has, "A. Strategy 1" to "Z. Strategy 26".
QStringList MostAlternatives()
{
    QStringList labels;
    for (int a = 0; a < 26; ++a)
        labels << QStringLiteral("%1. Strategy %2").arg(QChar(u'A' + a)).arg(a + 1);
    return labels;
}

// The row labels as the chart draws them under its bars, from left to right.
std::vector<const QGraphicsSimpleTextItem*> DrawnLabels(const BarChart& chart)
{
    std::vector<const QGraphicsSimpleTextItem*> labels;
    for (const QGraphicsItem* item : chart.chart()->childItems())
        if (const auto* text = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item))
            labels.push_back(text);
    std::sort(labels.begin(), labels.end(),
              [](const auto* a, const auto* b) { return a->x() < b->x(); });
    return labels;
}

QStringList TextsOf(const std::vector<const QGraphicsSimpleTextItem*>& labels)
{
    QStringList texts;
    for (const auto* label : labels)
        texts << label->text();
    return texts;
}

// Each label sits under the plot, centred under its own bar, clear of its neighbours.
void ExpectUnderTheirBars(const BarChart& chart)
{
    const auto labels = DrawnLabels(chart);
    const QRectF plot = chart.chart()->plotArea();
    const qreal category = plot.width() / qreal(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const QRectF box = labels[i]->mapRectToItem(chart.chart(), labels[i]->boundingRect());
        EXPECT_NEAR(box.center().x(), plot.left() + (qreal(i) + 0.5) * category, 1.0) << i;
        EXPECT_GE(box.top(), plot.bottom()) << i;
        EXPECT_LE(box.bottom(), chart.chart()->rect().bottom()) << i;
        if (i > 0) {
            EXPECT_LT(
                labels[i - 1]->mapRectToItem(chart.chart(), labels[i - 1]->boundingRect()).right(),
                box.left())
                << i;
        }
    }
}

void ShowAt(BarChart& chart, int width, int height)
{
    chart.resize(width, height);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
}

} // namespace

// A label shows whole where it fits under its bar; else shortened with an ellipsis as long as
// that keeps more than its first word; else its first word alone, cut if need be, so that even
// narrow bars are told apart by their letters and none reads a bare ellipsis.
TEST(BarChart, RowLabelsAreFittedUnderTheirBars)
{
    const QChar ellipsis(0x2026);
    const QString markup = QStringLiteral("A. <b>Hold</b> & <img src=\"/tmp/x.png\">");
    const QStringList two{QStringLiteral("A. Direct attack"), QStringLiteral("B. Indirect")};
    const QStringList longFirst{QStringLiteral("A. Confine to the ridges and"),
                                QStringLiteral("B. Indirect")};
    struct Case
    {
        const char* what;
        QStringList labels;
        int width;
        QString expected; // the first label as drawn, or how it begins where shortened
        bool shortened;
    };
    const Case cases[] = {
        {"fits whole", two, 800, two[0], false},
        {"markup shows as its characters", {markup, two[1]}, 800, markup, false},
        {"shortened with an ellipsis", longFirst, 300, QStringLiteral("A. C"), true},
        {"one word shortened as any label",
         {QStringLiteral("Confine-to-the-ridges"), two[1]},
         300,
         QStringLiteral("Conf"),
         true},
        {"first word alone, where shortened it would keep no more", MostAlternatives(), 945,
         QStringLiteral("A."), false},
        {"first word cut", MostAlternatives(), 380, QStringLiteral("A"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BarChart chart;
        FillRows(chart, c.labels);
        ShowAt(chart, c.width, 200);
        const QStringList drawn = TextsOf(DrawnLabels(chart));
        ASSERT_EQ(drawn.size(), c.labels.size());
        if (c.shortened) {
            EXPECT_TRUE(drawn[0].startsWith(c.expected)) << drawn[0].toStdString();
            EXPECT_TRUE(drawn[0].endsWith(ellipsis)) << drawn[0].toStdString();
        } else {
            EXPECT_EQ(drawn[0], c.expected);
        }
        // Every label shows the beginning of its own characters, never nothing.
        for (qsizetype r = 0; r < drawn.size(); ++r) {
            const QString kept = drawn[r].endsWith(ellipsis) ? drawn[r].chopped(1) : drawn[r];
            EXPECT_FALSE(kept.isEmpty()) << r;
            EXPECT_TRUE(c.labels[r].startsWith(kept)) << drawn[r].toStdString();
        }
        ExpectUnderTheirBars(chart);
    }
}

TEST(BarChart, RowLabelsFollowTheirChartThroughNewLabelsAndResizes)
{
    BarChart chart;
    FillRows(chart, MostAlternatives());
    ShowAt(chart, 640, 200);
    QStringList letters;
    for (const QString& label : MostAlternatives())
        letters << label.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(TextsOf(DrawnLabels(chart)), letters);

    // Relabelled while shown, and while hidden to be shown again as it was.
    chart.SetRowLabel(1, QStringLiteral("Q"));
    EXPECT_EQ(TextsOf(DrawnLabels(chart)).first(), QStringLiteral("Q"));
    chart.hide();
    chart.SetRowLabel(2, QStringLiteral("R"));
    chart.show();
    QStringList drawn = TextsOf(DrawnLabels(chart));
    ASSERT_EQ(drawn.size(), 26);
    EXPECT_EQ(drawn[1], QStringLiteral("R"));

    chart.resize(1600, 300);
    drawn = TextsOf(DrawnLabels(chart));
    ASSERT_EQ(drawn.size(), 26);
    for (int r = 2; r < 26; ++r)
        EXPECT_TRUE(drawn[r].startsWith(MostAlternatives()[r].left(4))) << drawn[r].toStdString();
    ExpectUnderTheirBars(chart);
}

// A chart made short by a small window keeps numbers on its value axis: it shows fewer of them,
// each clear of the next, rather than an ellipsis in place of each.
TEST(BarChart, AShortChartShowsFewerValuesRatherThanEllipses)
{
    for (const int height : {90, 110, 140, 300}) {
        BarChart chart;
        FillRows(chart, {QStringLiteral("A."), QStringLiteral("B."), QStringLiteral("C."),
                         QStringLiteral("D."), QStringLiteral("E."), QStringLiteral("F."),
                         QStringLiteral("G."), QStringLiteral("H.")});
        ShowAt(chart, 600, height);
        const QRectF plot = chart.chart()->plotArea();
        std::vector<QRectF> boxes;
        for (const QGraphicsItem* item : chart.scene()->items()) {
            const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
            if (!text || !text->isVisible())
                continue;
            const QRectF box = text->mapRectToScene(text->boundingRect());
            if (box.right() > plot.left() + 1 || text->toPlainText().isEmpty())
                continue;
            bool number = false;
            text->toPlainText().toDouble(&number);
            EXPECT_TRUE(number) << height << ": " << text->toPlainText().toStdString();
            boxes.push_back(box);
        }
        EXPECT_GE(boxes.size(), 2u) << height;
        std::sort(boxes.begin(), boxes.end(),
                  [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
        for (size_t i = 1; i < boxes.size(); ++i)
            EXPECT_LE(boxes[i - 1].center().y() + 1, boxes[i].center().y()) << height;
    }
}
