/*
 * Checks the scales, brushes and drawing of the three bar graphs: safety, objectives and cost. The
 * pure functions are tested on tables of cases. For the graphs, alternatives are stored, Reload is
 * called, a Calc function sets the scale, and only then do the axes and bars get drawn, since the
 * Draw functions take no scale argument and use the one kept by Calc. Positions are in twips with
 * y growing downwards. Columns are 2400 wide from 1440 on, and a bar of zero height records no
 * filled box.
 */
#include "ReportFixtureB.h"

#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/print/RecordingPrinter.h"
#include "reports/BarGraphDrawing.h"
#include "reports/mgrGraphData.h"
#include "reports/r71bSafetyGraph.h"
#include "reports/r71cCriteriaGraph.h"
#include "reports/r71dCostGraph.h"

#include <algorithm>

using BarGraphDrawing::AxisScale;

TEST(BarGraphScale, TheFirstRowWhoseBoundIsAboveTheValueGivesStepAndSpacing)
{
    struct Case
    {
        float v;
        AxisScale scale;
    };
    // Up to 10 the rows keep the axis at 3600 twips: 10 steps of 360, 8 of 450, 6 of 600 or 5 of
    // 720. For 3.9 the step is 0.5, so 8 steps of 450 reach 4.0. Beyond 10 the last row still
    // applies, so a caller must bring larger values down first, as the cost graph does with its
    // factor.
    const Case cases[] = {
        {0.0f, {0.1f, 360}},   {1.0f, {0.1f, 360}},  {1.0009f, {0.1f, 360}}, {1.001f, {0.2f, 360}},
        {2.0f, {0.2f, 360}},   {3.9f, {0.5f, 450}},  {4.001f, {1.0f, 720}},  {4.3f, {1.0f, 720}},
        {5.0f, {1.0f, 720}},   {5.5f, {1.0f, 600}},  {6.0f, {1.0f, 600}},    {7.9f, {1.0f, 450}},
        {8.001f, {1.0f, 360}}, {10.0f, {1.0f, 360}}, {250.0f, {1.0f, 360}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarGraphDrawing::ScaleFor(c.v), c.scale) << c.v;
}

TEST(BarGraphSeries, FiveSeriesHaveAColourAndAHatchingAndOthersHaveNone)
{
    const std::pair<long, int> expected[] = {
        {255, 2}, {65280, 3}, {16711680, 5}, {65535, 4}, {16711935, 7}};
    for (qint32 s = 1; s <= 5; ++s) {
        EXPECT_EQ(mgrGraphData::SeriesColor(s), expected[s - 1].first) << s;
        EXPECT_EQ(mgrGraphData::SeriesPattern(s), expected[s - 1].second) << s;
    }
    // Both neighbours of the range 1 to 5 are tried; the result is an empty optional, and the
    // caller must supply a default.
    for (qint32 s : {0, 6, 12}) {
        EXPECT_FALSE(mgrGraphData::SeriesColor(s).has_value()) << s;
        EXPECT_FALSE(mgrGraphData::SeriesPattern(s).has_value()) << s;
    }
}

TEST(BarGraphSeries, BrushFollowsTheColourOptionAndAnExportIsAlwaysSolidColour)
{
    using reports::GraphColors;
    struct Case
    {
        GraphColors colors;
        bool exporting;
        long colour;
        int pattern;
    };
    const Case cases[] = {
        {GraphColors::BWPatterns, false, 0, 4},       {GraphColors::ColorPatterns, false, 65280, 4},
        {GraphColors::Solid, false, 65280, 0},        {GraphColors::BWPatterns, true, 65280, 0},
        {GraphColors::ColorPatterns, true, 65280, 0}, {GraphColors::Solid, true, 65280, 0},
    };
    // One printer serves all cases, so each call must set both colour and pattern. A solid brush
    // that left the pattern alone would keep the 4 of the case before.
    print::RecordingPrinter printer;
    for (const Case& c : cases) {
        reports::ReportOptions options;
        options.graphColors = c.colors;
        options.exportRTF = c.exporting;
        // The pattern is passed in and differs from the 3 that series 2 has of its own, which
        // shows that the argument is used.
        BarGraphDrawing::SetSeriesBrush(printer, options, 2, 4);
        EXPECT_EQ(printer.BrushColor(), c.colour) << int(c.colors) << c.exporting;
        EXPECT_EQ(printer.BrushPattern(), c.pattern) << int(c.colors) << c.exporting;
    }
    // a series beyond the fifth is black, and solid where the caller has no pattern for it
    reports::ReportOptions colour;
    colour.graphColors = GraphColors::ColorPatterns;
    BarGraphDrawing::SetSeriesBrush(printer, colour, 6, mgrGraphData::SeriesPattern(6).value_or(0));
    EXPECT_EQ(printer.BrushColor(), 0);
    EXPECT_EQ(printer.BrushPattern(), 0);
}

namespace {

class GraphDrawingTest : public ReportFixtureB
{
protected:
    void SetUp() override
    {
        ReportFixtureB::SetUp();
        // The stock objectives are removed so that the one issue added below carries the whole
        // safety score.
        ClearObjectives();
        m_issue = AddObjective(QStringLiteral("Firefighter safety"), 2, 10);
    }

    // An alternative at level 1 whose target is certain, with its safety rating, its adjusted
    // cost and an item loss (a gain when negative).
    qint32 AddRated(const QString& letter, float safety, float cost = 0, double loss = 0)
    {
        const qint32 key = AddAlternative(letter, QStringLiteral("Strategy ") + letter);
        OutcomeValues values;
        values.adjustedCost = cost;
        SetOutcome(key, 1, values);
        SetScore(key, 1, m_issue, safety);
        if (loss != 0) {
            // The item is added on first need and then shared by the alternatives, each with its
            // own loss. With a loss of 0 none is stored, and the loss bar stays away.
            if (m_item == 0)
                m_item = AddThreatenedItem(QStringLiteral("Ranch"));
            SetItemLoss(key, 1, m_item, loss);
        }
        return key;
    }

    // The text boxes whose left edge is the value labels' at the left of the grid.
    std::vector<print::RecordedCall> LeftLabels(long left) const
    {
        std::vector<print::RecordedCall> labels;
        for (const auto& call : printer.CallsOf(QStringLiteral("TextBox")))
            if (long(call.numbers[0]) == left && call.numbers[4] == 0)
                labels.push_back(call);
        return labels;
    }

    // Gives the heights of the grid lines in the order drawn. A line is horizontal when its two y
    // values, the second and fourth number, are equal.
    std::vector<long> HorizontalLineYs() const
    {
        std::vector<long> ys;
        for (const auto& call : printer.CallsOf(QStringLiteral("DrawLine")))
            if (call.numbers[1] == call.numbers[3])
                ys.push_back(long(call.numbers[1]));
        return ys;
    }

    // Key of the safety issue that AddRated scores.
    qint32 m_issue = 0;
    // Key of the shared item, or 0 as long as none has been added.
    qint32 m_item = 0;
};

} // namespace

TEST_F(GraphDrawingTest, SafetyScoreOfFourPointThreeDrawsSixLinesLabelledZeroToFive)
{
    AddRated(QStringLiteral("A"), 4.3f);
    AddRated(QStringLiteral("B"), 2.0f);
    Reload();
    r71bSafetyGraph::CalcSafetyScale();
    // 4.3 needs an axis to 5, hence 5 steps of 720.
    EXPECT_EQ(r71bSafetyGraph::SafetyScale(), (AxisScale{1.0f, 720}));
    r71bSafetyGraph::DrawSafetyAxes(printer, options);
    r71bSafetyGraph::DrawSafetyBars(printer, options, 1, 2);

    // The zero line is at 5520 and each step goes up by 720, ending at 5520 - 3600 = 1920.
    EXPECT_EQ(HorizontalLineYs(), (std::vector<long>{5520, 4800, 4080, 3360, 2640, 1920}));
    QStringList labels;
    for (const auto& call : LeftLabels(780)) {
        labels << call.text;
        EXPECT_EQ(call.numbers[2], 600);
    }
    EXPECT_EQ(labels, (QStringList{"0", "1", "2", "3", "4", "5"}));
    // The same six labels stand to the right of the grid as well.
    EXPECT_EQ(LeftLabels(8700).size(), 6u);
    // Six horizontal lines, the rest being the vertical ones.
    EXPECT_EQ(printer.CallsOf(QStringLiteral("DrawLine")).size(), 6u + 4u);

    // 4.3 x 720 = 3096 twips tall on the zero line, 800 right of its column's left edge
    const auto boxes = FilledBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], (std::array<long, 4>{2240, 5520 - 3096, 800, 3096}));
    // Column 2 starts at 1440 + 2400 = 3840 and its bar 800 further on; the score of 2 gives 2 x
    // 720 = 1440.
    EXPECT_EQ(boxes[1], (std::array<long, 4>{4640, 5520 - 1440, 800, 1440}));
    const auto a = CallsWithText(QStringLiteral("TextBox"), QStringLiteral("A. Strategy A"));
    ASSERT_EQ(a.size(), 1u);
    // The label is as wide as its column and starts 60 below the zero line.
    EXPECT_EQ(a[0].numbers, (QList<double>{1440, 5580, 2400, 0, 0}));
    EXPECT_EQ(
        CallsWithText(QStringLiteral("TextBox"), QStringLiteral("B. Strategy B"))[0].numbers[0],
        3840);
}

TEST_F(GraphDrawingTest, ScoresOfZeroDrawTheTenthsAxisAndNoBar)
{
    AddRated(QStringLiteral("A"), 0);
    Reload();
    r71bSafetyGraph::CalcSafetyScale();
    r71bSafetyGraph::DrawSafetyAxes(printer, options);
    r71bSafetyGraph::DrawSafetyBars(printer, options, 1, 1);
    QStringList labels;
    for (const auto& call : LeftLabels(780))
        labels << call.text;
    // With steps of a tenth the labels carry one decimal, even for the whole numbers 0.0 and 1.0.
    EXPECT_EQ(labels, (QStringList{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8",
                                   "0.9", "1.0"}));
    EXPECT_TRUE(FilledBoxes().empty());
    // the brush is still set for the bar that has no height
    EXPECT_FALSE(printer.CallsOf(QStringLiteral("SetBrushPattern")).empty());
}

TEST_F(GraphDrawingTest, FinancialAxisOfFiftyThousandDollarsCountsInTensOfThousands)
{
    AddRated(QStringLiteral("A"), 5, 50000);
    AddRated(QStringLiteral("B"), 5, 20000);
    Reload();
    r71dCostGraph::CalcCostScale();
    const auto& s = r71dCostGraph::Scale();
    // 50000 is 50 thousand; divided by the factor 10 it is 5, which fits 5 steps of 720. The
    // labels are multiplied by the factor again, so they count 10, 20 and so on.
    EXPECT_EQ(s.factor, 10);
    EXPECT_EQ(s.axis, (AxisScale{1.0f, 720}));
    EXPECT_EQ(s.zeroLine, 11020);
    EXPECT_EQ(s.depth, 3600);
    r71dCostGraph::DrawCostAxes(printer, options);
    r71dCostGraph::DrawCostBars(printer, options, 1, 2);
    QStringList labels;
    for (const auto& call : LeftLabels(540))
        labels << call.text;
    EXPECT_EQ(labels, (QStringList{"0", "10", "20", "30", "40", "50"}));
    // Unlike the safety graph, this axis grows downwards from its zero line.
    EXPECT_EQ(HorizontalLineYs(), (std::vector<long>{11020, 11740, 12460, 13180, 13900, 14620}));
    // the cost bar of A hangs 5 steps down; with no loss its total is as long
    const auto boxes = FilledBoxes();
    // An alternative has places for cost, loss and total at 240, 960 and 1680 from its column's
    // left edge. Both losses are 0, so each alternative leaves two boxes: 1440 + 240 = 1680 and
    // 1440 + 1680 = 3120 for A.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], (std::array<long, 4>{1680, 11020, 480, 3600}));
    EXPECT_EQ(boxes[1], (std::array<long, 4>{3120, 11020, 480, 3600}));
    EXPECT_EQ(boxes[2], (std::array<long, 4>{4080, 11020, 480, 1440}));
    const auto label = CallsWithText(QStringLiteral("TextBox"), QStringLiteral("A. Strategy A"));
    ASSERT_EQ(label.size(), 1u);
    // The label hangs below the full depth of the axis, not below its own bar.
    EXPECT_EQ(label[0].numbers[1], 11020 + 3600 + 60);
}

TEST_F(GraphDrawingTest, ANegativeLossLowersTheZeroLineAndItsBarRisesAboveIt)
{
    AddRated(QStringLiteral("A"), 5, 7000);
    AddRated(QStringLiteral("B"), 5, 1000, -3000);
    Reload();
    // The target is certain, so the expected loss is the stored one; At counts from 1, which makes
    // B number 2.
    EXPECT_EQ(g51Alternatives::GetAlternatives()->At(2)->ExpectedLoss(), -3000);
    r71dCostGraph::CalcCostScale();
    const auto& s = r71dCostGraph::Scale();
    EXPECT_EQ(s.factor, 1);
    // The range runs from -3 to 7, ten thousand dollars in all, which takes the closest spacing of
    // 360.
    EXPECT_EQ(s.axis, (AxisScale{1.0f, 360}));
    EXPECT_FLOAT_EQ(s.low, -3.0f);
    // Three steps of 360 are kept free above the zero line for the negative part, so it moves down
    // by 1080 to 12100.
    EXPECT_EQ(s.zeroLine, 11020 + 1080);
    // Eleven steps of 360, from -3 to 8.
    EXPECT_EQ(s.depth, 3960);
    r71dCostGraph::DrawCostAxes(printer, options);
    r71dCostGraph::DrawCostBars(printer, options, 1, 2);
    QStringList labels;
    for (const auto& call : LeftLabels(540))
        labels << call.text;
    EXPECT_EQ(labels, (QStringList{"-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    // B: cost 1 step down, loss 3 steps up, total 2 steps up from the zero line
    const auto boxes = FilledBoxes();
    // Two boxes for A, which has no loss, and three for B.
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[2], (std::array<long, 4>{3840 + 240, 12100, 480, 360}));
    EXPECT_EQ(boxes[3], (std::array<long, 4>{3840 + 960, 12100 - 1080, 480, 1080}));
    EXPECT_EQ(boxes[4], (std::array<long, 4>{3840 + 1680, 12100 - 720, 480, 720}));
    const auto verticals = printer.CallsOf(QStringLiteral("DrawLine"));
    // The last vertical line closes the third column, 1440 + 3 x 2400 = 8640, and spans the whole
    // depth, including the part above zero.
    EXPECT_EQ(verticals.back().numbers, (QList<double>{8640, 11020, 8640, 11020 + 3960}));
}

TEST_F(GraphDrawingTest, ObjectivesBarStacksTheCategoriesAndTheLegendNamesThemInOrder)
{
    // six categories of one objective each, rated 1 to 6: weights 1/6 each
    std::vector<qint32> objectives;
    // Six categories are one more than there are series colours, so the last one must fall back to
    // black.
    for (int c = 1; c <= 6; ++c) {
        const qint32 category = AddObjective(QStringLiteral("Category %1").arg(c), 1, 5);
        objectives.push_back(AddObjective(QStringLiteral("Objective %1").arg(c), category, 5));
    }
    const qint32 a = AddRated(QStringLiteral("A"), 5);
    // Every score is above 0, as a category scoring 0 would leave no segment to count.
    for (int c = 0; c < 6; ++c)
        SetScore(a, 1, objectives[size_t(c)], float(c + 1) * 2);
    Reload();
    options.graphColors = reports::GraphColors::ColorPatterns;
    r71cCriteriaGraph::CalcObjectivesScale();
    r71cCriteriaGraph::DrawObjectivesAxes(printer, options);
    r71cCriteriaGraph::DrawObjectivesLegend(printer, options);
    // Counted before the bars are drawn, because the legend squares and the bar segments are
    // recorded alike as filled boxes.
    const size_t legendBoxes = FilledBoxes().size();
    r71cCriteriaGraph::DrawObjectivesBars(printer, options, 1, 1);

    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    const auto scale = r71cCriteriaGraph::ObjectivesScale();
    // Compared with the model's own expected score, so that the check holds whatever the weights
    // make of it.
    EXPECT_EQ(scale, BarGraphDrawing::ScaleFor(alternative->ExpectedScore()));
    ASSERT_EQ(legendBoxes, 6u);
    const auto boxes = FilledBoxes();
    ASSERT_EQ(boxes.size(), 12u);
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(boxes[k], (std::array<long, 4>{9540, long(8100 + 360 * (k + 1)), 240, 240}));
    QStringList captions;
    for (const auto& call : printer.CallsOf(QStringLiteral("TextBox")))
        if (call.numbers[0] == 9840) {
            captions << call.text;
            // to the right margin, so that a name of two words keeps to one line
            EXPECT_EQ(call.numbers[2], 12240 - 720 - 9840);
        }
    EXPECT_EQ(captions.first(), QStringLiteral("Category 1"));
    EXPECT_EQ(captions.size(), 6);

    // The zero line of this graph. Each segment's bottom must meet the top of the one before, so y
    // moves up with every box.
    long y = 10100;
    for (size_t k = 0; k < 6; ++k) {
        const auto& box = boxes[6 + k];
        EXPECT_EQ(box[0], 2240);
        EXPECT_EQ(box[1] + box[3], y) << "segment " << k + 1 << " stands on the one below";
        y = box[1];
    }
    // the sixth series has no colour nor hatching of its own: black and solid
    EXPECT_EQ(printer.BrushColor(), 0);
    EXPECT_EQ(printer.BrushPattern(), 0);
}
