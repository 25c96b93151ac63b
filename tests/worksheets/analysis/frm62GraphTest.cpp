/*
 * Checks the three bar charts of the graph worksheet: safety scores, objective scores by category,
 * and costs with losses. The tests open a prepared analysis, adjust rows through SQL where needed,
 * show the form and read the chart's data grid, in which rows are alternatives and columns are
 * series, both counted from 1. Expected values are partly literals worked out from chances and
 * scores and partly the model's own results, so an error in either the arithmetic or the drawing
 * shows up. The last test covers layout alone and works in twips.
 */
#include "ComparisonFixture.h"

#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c51Alternative.h"
#include "model/g41Objectives.h"
#include "model/g51Alternatives.h"
#include "platform/chart/BarChart.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/analysis/frm62Graph.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLabel>

namespace {

using chart::BarChart;
using tovala::frm62Graph;

class GraphWorksheet : public ComparisonFixture
{
protected:
    // The lookup is by object name and gives null for an unknown one; callers use the result
    // unchecked, so a renamed chart stops the test.
    BarChart* Chart(frm62Graph* form, const char* name)
    {
        return form->findChild<BarChart*>(QString::fromLatin1(name));
    }
    static QStringList Column(const BarChart* chart, int column)
    {
        QStringList values;
        // Rows start at 1 and RowCount is the last valid row, so a chart without alternatives
        // gives an empty list.
        for (int row = 1; row <= chart->RowCount(); ++row)
            values << chart->Data(row, column);
        return values;
    }
    static QStringList RowLabels(const BarChart* chart)
    {
        QStringList labels;
        for (int row = 1; row <= chart->RowCount(); ++row)
            labels << chart->RowLabel(row);
        return labels;
    }
    // Fetches the model's object, so that a test can compare a drawn text with the score the model
    // itself computes.
    std::shared_ptr<c51Alternative> Alternative(qint32 key)
    {
        return g51Alternatives::GetAlternative(key);
    }
};

TEST_F(GraphWorksheet, TheSafetyChartHasOneSeriesNamedAfterTheRootWithEachExpectedSafetyScore)
{
    OpenSmallAnalysis(3);
    frm62Graph* form = Show<frm62Graph>();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w62"));
    BarChart* chart = Chart(form, "chtSafety");
    EXPECT_EQ(chart->GetChartType(), chart::ChartType::Bar2d);
    EXPECT_EQ(chart->SeriesNames(), QStringList{QStringLiteral("Safety Issues")});
    // Labels are cut to 28 characters.
    EXPECT_EQ(RowLabels(chart),
              (QStringList{LabelA, QStringLiteral("B. Confine to the ridges and")}));
    // A: 70% of 6.0, 18% of 5.0, 12% of 3.0; B: 80% of 8, 10% of 4, 10% of 2.
    EXPECT_EQ(Column(chart, 1), (QStringList{QStringLiteral("5.5"), QStringLiteral("7")}));
    // A's score is 4.2 + 0.9 + 0.36 = 5.46, shown as 5.5; B's is 6.4 + 0.4 + 0.2 = 7, shown
    // without a decimal. Comparing with the model as well ties the drawn text to the model's own
    // rounding.
    EXPECT_EQ(chart->Data(1, 1), numtext::SingleText(Alternative(keyA)->ExpectedSafetyScore()));
    EXPECT_FALSE(chart->Stacking());
    EXPECT_TRUE(chart->ShowLegend());
    // The exact list also proves that showing the form draws each chart once, in this order.
    EXPECT_EQ(
        TraceLines(QStringLiteral("Chart")),
        (QStringList{QStringLiteral("DisplaySafetyChart"), QStringLiteral("DisplayCriteriaChart"),
                     QStringLiteral("DisplayCostChart")}));
}

TEST_F(GraphWorksheet, TheObjectivesChartStacksOneSeriesPerActiveCategory)
{
    OpenSmallAnalysis(3);
    BarChart* chart = Chart(Show<frm62Graph>(), "chtCriteria");
    // "Recreation" has no objective of nonzero priority.
    EXPECT_EQ(chart->SeriesNames(),
              (QStringList{QStringLiteral("Economic"), QStringLiteral("Social")}));
    EXPECT_TRUE(chart->Stacking());
    EXPECT_TRUE(chart->ShowLegend());
    for (qint32 key : {keyA, keyB}) {
        // Rows follow the order of the alternatives, A then B, while the column picks the category
        // in the order of the series names.
        const int row = key == keyA ? 1 : 2;
        EXPECT_EQ(chart->Data(row, 1),
                  numtext::SingleText(Alternative(key)->ExpectedCategoryScore(Economic)));
        EXPECT_EQ(chart->Data(row, 2),
                  numtext::SingleText(Alternative(key)->ExpectedCategoryScore(Social)));
    }
    // A's Economic share: 70% of 6.4, 18% of 4.0 and 12% of 1.6.
    EXPECT_EQ(chart->Data(1, 1), QStringLiteral("5.4"));
}

TEST_F(GraphWorksheet, CostsLossesAndTheirTotalAreDrawnInThousandsBelowZero)
{
    OpenSmallAnalysis(3);
    BarChart* chart = Chart(Show<frm62Graph>(), "chtCosts");
    EXPECT_EQ(chart->SeriesNames(),
              (QStringList{QStringLiteral("Suppression Cost"), QStringLiteral("Resource Values"),
                           QStringLiteral("Total")}));
    EXPECT_EQ(RowLabels(chart).size(), 2);
    // A: expected cost 441,000 and loss 4,000 to two digits; B: 340,000 and no loss.
    EXPECT_EQ(Column(chart, 1), (QStringList{QStringLiteral("-440"), QStringLiteral("-340")}));
    EXPECT_EQ(Column(chart, 2), (QStringList{QStringLiteral("-4"), QStringLiteral("0")}));
    // The total adds the two rounded parts, 440 + 4 = 444. The unrounded 441,000 + 4,000 would
    // have given 445, so this value shows which sum is used.
    EXPECT_EQ(Column(chart, 3), (QStringList{QStringLiteral("-444"), QStringLiteral("-340")}));
    // The number behind the bar has to agree with its text, sign and thousands included.
    EXPECT_DOUBLE_EQ(chart->Value(1, 3), -444.0);
    EXPECT_FALSE(chart->Stacking());
    EXPECT_TRUE(chart->ShowLegend());
}

// With the same cost and the same loss on every outcome that counts for B, the chances cancel out:
// 80% and 20% of 1,200,000 are 1,200,000 again. That makes the expected bars independent of the
// tree.
TEST_F(GraphWorksheet, AMillionDollarCostAndFiftyThousandLossGiveBarsAtTheirThousands)
{
    OpenSmallAnalysis(1);
    Exec(QStringLiteral("UPDATE Outcomes SET AdjustedCost = 1200000 WHERE ParentKey > 0"));
    // Rows with ParentKey 0 belong to no alternative, and the shared worst case is among them.
    // Left at its own cost, it would pull B's expected cost away from 1,200,000.
    Exec(QStringLiteral("UPDATE Outcomes SET AdjustedCost = 1200000 WHERE ParentKey = 0"));
    Exec(QStringLiteral("UPDATE ItemImpacts SET ItemLoss = 50000"));
    // B's target has no impact row for the update above to change, so one is added, borrowing an
    // existing item's key. Without it B would carry only the worst case's share, 20% of 50,000 =
    // 10,000.
    Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) SELECT ItemKey, "
                        "(SELECT MIN(ItemKey) FROM ItemImpacts), 50000 FROM Outcomes WHERE "
                        "ParentKey = ?1 AND ChildIndex = 1"),
         {keyB});
    BarChart* chart = Chart(Show<frm62Graph>(), "chtCosts");
    // B at level 1: its target (80%) and the shared worst case (20%), each with 50 thousand.
    EXPECT_EQ(chart->Data(2, 1), QStringLiteral("-1200"));
    EXPECT_EQ(chart->Data(2, 2), QStringLiteral("-50"));
    EXPECT_EQ(chart->Data(2, 3), QStringLiteral("-1250"));
}

TEST_F(GraphWorksheet, AnAnalysisWithoutAlternativesOrActiveCategoriesShowsEmptyCharts)
{
    OpenWithoutAlternatives();
    // With no category left active the objectives chart loses its series. The other two charts
    // have fixed series, so they keep 1 and 3 columns even with no rows.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 0 WHERE ParentKey > 2"));
    frm62Graph* form = Show<frm62Graph>();
    for (const char* name : {"chtSafety", "chtCriteria", "chtCosts"})
        EXPECT_EQ(Chart(form, name)->RowCount(), 0) << name;
    EXPECT_EQ(Chart(form, "chtSafety")->ColumnCount(), 1);
    EXPECT_EQ(Chart(form, "chtCriteria")->ColumnCount(), 0);
    EXPECT_EQ(Chart(form, "chtCosts")->ColumnCount(), 3);
}

// A file another program wrote may hold a name far longer than its field: it is read cut to
// the field, and the chart lays out no more than a label shows.
TEST_F(GraphWorksheet, AnOverlongCategoryNameIsReadCutToItsField)
{
    OpenSmallAnalysis(3);
    Exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    Exec(QStringLiteral("UPDATE Objectives SET Name = ?1 WHERE Key = ?2"),
         {QString(100000, QChar('E')), Economic});
    // Names already loaded must be dropped, or the chart could show the old one instead of reading
    // the changed row.
    a1Tovala::ClearCollections();
    BarChart* chart = Chart(Show<frm62Graph>(), "chtCriteria");
    EXPECT_EQ(chart->SeriesNames(),
              (QStringList{QString(255, QChar('E')), QStringLiteral("Social")}));
    const auto series = chart->chart()->series();
    // A stacked chart is a single Qt series holding one bar set per category, hence one series but
    // two sets.
    ASSERT_EQ(series.size(), 1);
    // The cast is unchecked and relies on the chart holding bar series only.
    const auto sets = static_cast<QAbstractBarSeries*>(series.first())->barSets();
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[0]->label().size(), 255);
}

TEST_F(GraphWorksheet, TheChartsShareTheFormsHeightInThirds)
{
    OpenSmallAnalysis(2);
    frm62Graph* form = Show<frm62Graph>();
    struct Case
    {
        // All three are in twips. A chart starts 195 below its label and ends where the next label
        // begins, so its height is the third less 195: 2000 - 195 = 1805. For 600 the third is
        // 175, and 175 - 195 falls below zero, which counts as 0. The case 7350 comes again after
        // 600 to prove that hidden charts return.
        int formHeight, third, chartHeight;
    };
    // (height - 75) / 3 with the remainder dropped; a form too short for any chart height shows
    // no chart.
    for (const Case& c : {Case{6075, 2000, 1805}, Case{7350, 2425, 2230}, Case{600, 175, 0},
                          Case{7350, 2425, 2230}}) {
        SCOPED_TRACE(c.formHeight);
        form->resize(form->width(), widgets::TwipsToPixels(c.formHeight));
        // Places are read straight after this call, so the layout has to be complete when it
        // returns.
        form->ResizeCharts();
        const char* const labels[] = {"Label1(1)", "Label1(2)", "Label1(3)"};
        const char* const charts[] = {"chtSafety", "chtCriteria", "chtCosts"};
        for (int n = 0; n < 3; ++n) {
            const auto* label = form->findChild<QLabel*>(QString::fromLatin1(labels[n]));
            // Within the half pixel a place in twips is rounded to on screen.
            EXPECT_NEAR(widgets::PixelsToTwips(label->y()), n * c.third + 60, 7) << labels[n];
            const BarChart* chart = Chart(form, charts[n]);
            EXPECT_NEAR(widgets::PixelsToTwips(chart->y()), n * c.third + 255, 7) << charts[n];
            EXPECT_EQ(chart->isVisible(), c.chartHeight > 0) << charts[n];
            if (c.chartHeight > 0) {
                EXPECT_NEAR(widgets::PixelsToTwips(chart->height()), c.chartHeight, 7) << charts[n];
            }
        }
    }
    // At 15 twips to the pixel, 240 is exactly 16 pixels, so this check needs no tolerance.
    EXPECT_EQ(widgets::PixelsToTwips(Chart(form, "chtCosts")->x()), 240);
}

} // namespace
