/*
 * Checks the plan's rules on plain values, with no data file open: the risk rating from four scale
 * positions, the weighted complexity total and its rating, the assessment result from counts of
 * yes and no, and the ends of the chart lines. Tables of inputs and expected results carry much of
 * the work, and no test depends on another. The last test also hands the computed line ends to a
 * ScaleChart and reads back the lines it would draw, which ties the rule to the picture.
 */
#include "plan/PlanRules.h"
#include "plan/ScaleChart.h"
#include "platform/draw/DrawItem.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using PlanRules::AnswerSheet;

TEST(PlanRules, RiskRatingOfTheNamedPositions)
{
    // The rows close to a limit matter most: 4/3 is still Low while 1.5 is Moderate, and 8/3 is
    // still Moderate while 2.8 is High. Moving a limit past one of these four values fails here.
    struct Case
    {
        qint16 D, T, S, P;
        float c;
        const char* rating;
    } cases[] = {
        {0, 0, 0, 0, 0.0f, "Low"},          {1, 1, 1, 1, 2.0f, "Moderate"},
        {2, 2, 2, 2, 4.0f, "High"},         {2, 2, 0, 0, 2.0f, "Moderate"},
        {0, 0, 2, 2, 2.0f, "Moderate"},     {1, 2, 2, 1, 2.8f, "High"},
        {1, 2, 2, 0, 8.0f / 3, "Moderate"}, {0, 2, 1, 0, 4.0f / 3, "Low"},
        {0, 1, 1, 1, 1.5f, "Moderate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.D << c.T << c.S << c.P);
        EXPECT_FLOAT_EQ(PlanRules::RiskCrossing(c.D, c.T, c.S, c.P), c.c);
        EXPECT_EQ(PlanRules::ComputeRisk(c.D, c.T, c.S, c.P), QString::fromLatin1(c.rating));
    }
}

// Over every combination of the four scales: the share of each rating, and the crossing values,
// none of which meets a limit exactly.
TEST(PlanRules, RiskRatingOverAllEightyOneCombinations)
{
    std::map<QString, int> ratings;
    // Floats that differ only by rounding would count as separate values, so each crossing is
    // first rounded to whole thousandths: 4/3 becomes 1333 and 8/3 becomes 2667.
    QSet<int> crossings; // in thousandths
    for (qint16 D = 0; D <= 2; ++D)
        for (qint16 T = 0; T <= 2; ++T)
            for (qint16 S = 0; S <= 2; ++S)
                for (qint16 P = 0; P <= 2; ++P) {
                    const float c = PlanRules::RiskCrossing(D, T, S, P);
                    EXPECT_NE(c, 1.4f);
                    EXPECT_NE(c, 2.7f);
                    crossings.insert(int(std::lround(c * 1000)));
                    ++ratings[PlanRules::ComputeRisk(D, T, S, P)];
                }
    // The three counts add up to 3 * 3 * 3 * 3 = 81, which leaves no combination for a fourth
    // rating.
    EXPECT_EQ(ratings[QStringLiteral("Low")], 19);
    EXPECT_EQ(ratings[QStringLiteral("Moderate")], 46);
    EXPECT_EQ(ratings[QStringLiteral("High")], 16);
    EXPECT_EQ(crossings, (QSet<int>{0, 1000, 1200, 1333, 1500, 1600, 2000, 2400, 2500, 2667, 2800,
                                    3000, 4000}));
}

TEST(PlanRules, ComplexityWeightsProductsTotalsAndRatings)
{
    // In key order. Keys run from 1 to 12 while this array and ComplexityElements start at 0,
    // hence the key - 1 in the loop.
    const int weights[] = {5, 5, 5, 4, 4, 3, 3, 3, 3, 2, 2, 1};
    int sum = 0;
    for (int key = 1; key <= 12; ++key) {
        EXPECT_EQ(PlanRules::ComplexityElements()[key - 1].weight, weights[key - 1]) << key;
        EXPECT_EQ(PlanRules::ComplexityProduct(key, 4), 4 * weights[key - 1]) << key;
        EXPECT_EQ(PlanRules::ComplexityProduct(key, 0), 0) << key;
        sum += weights[key - 1];
    }
    EXPECT_EQ(sum, 40);
    EXPECT_STREQ(PlanRules::ComplexityElements()[6].name,
                 "Natural, cultural, and social values to be protected");

    auto all = [](qint32 value) {
        std::array<qint32, 12> values;
        values.fill(value);
        return values;
    };
    // These two sets sit on either side of the Low limit. All twos give 2 * 40 = 80, and raising
    // the first two elements, of weight 5 each, to three adds 10 for a total of 90. Raising the
    // last element, of weight 1, adds just 1 for 91, which is already Moderate.
    std::array<qint32, 12> ninety = all(2);
    ninety[0] = ninety[1] = 3;
    std::array<qint32, 12> ninetyOne = ninety;
    ninetyOne[11] = 3;
    struct Case
    {
        std::array<qint32, 12> values;
        qint32 total;
        const char* rating;
    } cases[] = {{all(0), 0, "Low"},
                 {all(1), 40, "Low"},
                 {all(5), 200, "High"},
                 {ninety, 90, "Low"},
                 {ninetyOne, 91, "Moderate"}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlanRules::ComplexityTotal(c.values), c.total);
        EXPECT_EQ(PlanRules::GetComplexityString(c.total), QString::fromLatin1(c.rating))
            << c.total;
    }
    EXPECT_EQ(PlanRules::GetComplexityString(140), QStringLiteral("Moderate"));
    EXPECT_EQ(PlanRules::GetComplexityString(141), QStringLiteral("High"));
}

TEST(PlanRules, AssessmentResultFollowsTheAnswersOnTheScreen)
{
    // A yes decides the result even beside four noes. Without a yes the result stays empty until
    // enough noes are in: five on the Assessment sheet, six on the Revalidation sheet, so 0 and 5
    // gives a text on the first and nothing on the second.
    struct Case
    {
        AnswerSheet sheet;
        int yes, no;
        const char* result;
    } cases[] = {
        {AnswerSheet::Assessment, 0, 0, ""},
        {AnswerSheet::Assessment, 1, 0, "Initiate a suppression oriented management response"},
        {AnswerSheet::Assessment, 1, 4, "Initiate a suppression oriented management response"},
        {AnswerSheet::Assessment, 0, 4, ""},
        {AnswerSheet::Assessment, 0, 5, "Continue with wildland fire use implementation process"},
        {AnswerSheet::Revalidation, 2, 0, "Initiate a Tovalysis"},
        {AnswerSheet::Revalidation, 0, 5, ""},
        {AnswerSheet::Revalidation, 0, 6, "Continue with wildland fire use implementation"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanRules::AssessmentResult(c.sheet, c.yes, c.no), QString::fromLatin1(c.result))
            << int(c.sheet) << " " << c.yes << " " << c.no;
    EXPECT_EQ(PlanRules::Questions(AnswerSheet::Assessment).size(), 5);
    EXPECT_EQ(PlanRules::Questions(AnswerSheet::Revalidation).last(),
              QStringLiteral("Do expected management needs for this fire exceed known "
                             "capabilities?"));
}

TEST(PlanRules, ChartLineEndsFollowTheScalePositions)
{
    // A higher position gives a smaller coordinate, so the end moves up or to the left. The steps
    // in Y are both 1020, but those in X are 1560 and 1620, so the middle X is not halfway between
    // the outer two.
    EXPECT_EQ(PlanRules::LineEndY(0), 2340);
    EXPECT_EQ(PlanRules::LineEndY(1), 1320);
    EXPECT_EQ(PlanRules::LineEndY(2), 300);
    EXPECT_EQ(PlanRules::LineEndX(0), 3600);
    EXPECT_EQ(PlanRules::LineEndX(1), 2040);
    EXPECT_EQ(PlanRules::LineEndX(2), 420);
    // Positions are passed in the order left, top, right, bottom.
    const PlanRules::ChartLines lines = PlanRules::LinesFor({2, 1, 0, 2});
    EXPECT_EQ(lines.leftY, 300);
    EXPECT_EQ(lines.topX, 2040);
    EXPECT_EQ(lines.rightY, 2340);
    EXPECT_EQ(lines.bottomX, 420);
    const PlanRules::ChartLines middle = PlanRules::MiddleLines();
    EXPECT_EQ(middle.leftY, 1320);
    EXPECT_EQ(middle.rightY, 1320);
    EXPECT_EQ(middle.topX, 2040);
    EXPECT_EQ(middle.bottomX, 2040);

    // What the chart draws: each scale moves its own end of its own line, the others in the
    // middle.
    const struct
    {
        int scale, position;
        const char* across;
        const char* down;
    } cases[] = {
        {1, 0, "60,2340-4020,1320", "2040,60-2040,2580"},
        {1, 1, "60,1320-4020,1320", "2040,60-2040,2580"},
        {1, 2, "60,300-4020,1320", "2040,60-2040,2580"},
        {2, 0, "60,1320-4020,1320", "3600,60-2040,2580"},
        {2, 2, "60,1320-4020,1320", "420,60-2040,2580"},
        {3, 0, "60,1320-4020,2340", "2040,60-2040,2580"},
        {3, 2, "60,1320-4020,300", "2040,60-2040,2580"},
        {4, 0, "60,1320-4020,1320", "2040,60-3600,2580"},
        {4, 2, "60,1320-4020,1320", "2040,60-420,2580"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " at " << c.position);
        std::array<int, 4> positions = {1, 1, 1, 1};
        // Scales count from 1 and the array from 0. The other three stay at 1, so at most one of
        // the eight coordinates differs from the middle lines.
        positions[size_t(c.scale - 1)] = c.position;
        for (auto kind : {marvik::ScaleChart::Kind::Risk, marvik::ScaleChart::Kind::Need}) {
            marvik::ScaleChart chart(kind, nullptr);
            chart.SetLines(PlanRules::LinesFor(positions));
            QStringList drawn;
            for (const draw::DrawItem& line : chart.ItemsOfKind(draw::DrawItem::Kind::Line))
                drawn << QStringLiteral("%1,%2-%3,%4")
                             .arg(line.x1)
                             .arg(line.y1)
                             .arg(line.x2)
                             .arg(line.y2);
            ASSERT_GE(drawn.size(), 2);
            EXPECT_EQ(drawn.mid(drawn.size() - 2),
                      (QStringList{QLatin1String(c.across), QLatin1String(c.down)}));
        }
    }
}

} // namespace
