/*
 * Checks the figures an alternative expects from its outcomes: score, cost, loss and size,
 * weighted by the chance of each outcome. The chances come from the success percents of the first
 * two outcomes and from the analysis level. At level 3 the alternative's own third outcome takes
 * the rest, below it the shared worst case, outcome 1, and at level 1 the second outcome drops
 * out. Changed outcome rows need a release before they are read, but a changed level counts at the
 * next call.
 */
#include "ModelFixture.h"

#include "model/c51Alternative.h"
#include "model/c52OutcomeList.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"

namespace {

// Alternative 300 with outcomes 10, 11, 12, and a second one (310: 20, 21, 22); one category 3
// with one objective 4 of priority 10, so an outcome's TotalScore is its rating of 4.
class ExpectedValuesTest : public ModelFixture
{
protected:
    // The base class must run first, because the rows are added to the database it sets up.
    void SetUp() override
    {
        ModelFixture::SetUp();
        AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
        AddAlternative(310, QStringLiteral("B"), QStringLiteral("Confine"), 2, 20);
        AddTree({{3, 1, 5}, {4, 3, 10}});
        AddItem(400, 23, QStringLiteral("Cabin"), 1);
    }
    void Level(qint32 level)
    {
        SetProperty(QStringLiteral("AnalysisLevel"), QString::number(level));
    }
    void Success(qint32 outcome, qint32 percent)
    {
        SetOutcome(outcome, QStringLiteral("Success"), percent);
    }
    // Scores only objective 4. It is the single objective, so its weight is 1 and the total equals
    // the value given.
    void Scores(const std::vector<std::pair<qint32, float>>& scores)
    {
        for (const auto& [outcome, value] : scores)
            AddScore(outcome, 4, value);
    }
    void Loss(qint32 outcome, float loss)
    {
        Exec(QStringLiteral(
                 "INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES (?1, 400, ?2)"),
             {outcome, loss});
    }
    // Looks the alternative up on each call, so after a release it gives the newly loaded one.
    std::shared_ptr<c51Alternative> A() { return g51Alternatives::GetAlternative(300); }
};

TEST_F(ExpectedValuesTest, OutcomePercentsFollowTheSuccessPercentsAndTheLevel)
{
    struct Case
    {
        qint32 s1, s2, level, p1, p2, p3;
    };
    // The second percent is the second success applied to what the first leaves over, and the
    // third is the rest. For 60 and 75 that is 60, then 75% of 40 = 30, then 10. Halves go up: 50
    // and 45 give 22.5, which becomes 23. Taking the third as the remainder keeps the sum at 100.
    const Case cases[] = {
        {60, 75, 3, 60, 30, 10},
        {60, 75, 2, 60, 30, 10},
        {60, 75, 1, 60, 0, 40},
        {50, 45, 3, 50, 23, 27},
        {33, 50, 3, 33, 34, 33},
        {85, 60, 2, 85, 9, 6},
        {100, 80, 3, 100, 0, 0},
        {0, 100, 3, 0, 100, 0},
        {0, 0, 3, 0, 0, 100},
        // Stored percents outside 0 to 100 count as their nearest bound.
        {130, 50, 3, 100, 0, 0},
        {-20, 150, 3, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s1 << " " << c.s2 << " level " << c.level);
        g51Alternatives::ReleaseAlternatives();
        Success(10, c.s1);
        Success(11, c.s2);
        Level(c.level);
        auto a = A();
        EXPECT_EQ(a->OutcomePercent(1), c.p1);
        EXPECT_EQ(a->OutcomePercent(2), c.p2);
        EXPECT_EQ(a->OutcomePercent(3), c.p3);
        // An index outside 1 to 3 gives 0 and no error.
        EXPECT_EQ(a->OutcomePercent(0), 0);
        EXPECT_EQ(a->OutcomePercent(4), 0);
    }
}

TEST_F(ExpectedValuesTest, TheExpectedScoreWeighsTheOutcomesOfTheLevel)
{
    struct Case
    {
        qint32 level, s1, s2;
        float t1, t2, t3, worst, expected;
    };
    // Each row scores the outcome its level ignores as well, so using the wrong one changes the
    // result. At level 3 that is the worst case with 9.0, at level 2 the third outcome with 9.0.
    // The sum is rounded to one decimal.
    const Case cases[] = {
        {3, 60, 75, 6.4f, 5.2f, 1.3f, 9.0f, 5.5f}, // 3.84 + 1.56 + 0.13 = 5.53
        {2, 60, 75, 7.5f, 5.0f, 9.0f, 2.0f, 6.2f}, // 4.5 + 1.5 + 0.2
        {1, 70, 50, 6.4f, 9.0f, 9.0f, 2.1f, 5.1f}, // 4.48 + 0.63 = 5.11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Exec(QStringLiteral("DELETE FROM Scores"));
        g51Alternatives::ReleaseAlternatives();
        Level(c.level);
        Success(10, c.s1);
        Success(11, c.s2);
        Scores({{10, c.t1}, {11, c.t2}, {12, c.t3}, {1, c.worst}});
        EXPECT_FLOAT_EQ(A()->ExpectedScore(), c.expected);
    }
}

TEST_F(ExpectedValuesTest, TheExpectedCostIsRoundedToTwoDigits)
{
    Success(10, 60);
    Success(11, 75);
    SetOutcome(10, QStringLiteral("AdjustedCost"), 120000);
    SetOutcome(11, QStringLiteral("AdjustedCost"), 450000);
    SetOutcome(12, QStringLiteral("AdjustedCost"), 2300000);
    SetOutcome(1, QStringLiteral("AdjustedCost"), 3100000);
    Level(3);
    // 60%, 30% and 10% of the three costs are 72, 135 and 230 thousand, together 437.
    EXPECT_EQ(A()->ExpectedCost(), 440000); // 437 thousand
    EXPECT_EQ(A()->OutcomeList().ExpectedCost(), 440000);
    Level(2);
    // The worst case replaces the third outcome: 72 + 135 + 310 = 517 thousand.
    EXPECT_EQ(A()->ExpectedCost(), 520000); // 517 thousand
    // The estimate is the first outcome's own cost, without any weighting.
    EXPECT_EQ(A()->EstimatedCost(), 120000);
}

TEST_F(ExpectedValuesTest, TheTotalOfCostAndLossIsTheSumOfTheRoundedFiguresBeyondTheLongRange)
{
    Level(3);
    Success(10, 60);
    Success(11, 75);
    SetOutcome(10, QStringLiteral("AdjustedCost"), 120000);
    SetOutcome(11, QStringLiteral("AdjustedCost"), 450000);
    SetOutcome(12, QStringLiteral("AdjustedCost"), 2300000);
    Loss(10, 1250);
    // Each figure is rounded first and the sum is left as it is. Rounding the sum of 437,750 would
    // give 440,000 and lose the 750.
    EXPECT_EQ(A()->ExpectedCostAndLoss(), 440000 + 750); // 437 thousand, 750 of loss
    for (qint32 outcome : {10, 11, 12})
        SetOutcome(outcome, QStringLiteral("AdjustedCost"), 2000000000.0);
    Exec(QStringLiteral("DELETE FROM ItemImpacts"));
    for (qint32 outcome : {10, 11, 12})
        Loss(outcome, 1500000000.0f);
    g51Alternatives::ReleaseAlternatives();
    // The same cost in all outcomes makes the expected cost equal to it. Both figures fit into 32
    // bits but their sum does not, so the total has to be added in 64.
    EXPECT_EQ(A()->ExpectedCost(), 2000000000);
    EXPECT_EQ(A()->ExpectedLoss(), 1500000000);
    EXPECT_EQ(A()->ExpectedCostAndLoss(), Q_INT64_C(3500000000));
}

TEST_F(ExpectedValuesTest, ExpectedLossesRoundByMagnitudeHalvesToEven)
{
    struct Case
    {
        float loss;
        qint32 expected;
    };
    // Two digits are kept: 1250 is 12.5 hundreds and goes to the even 12, 1350 is 13.5 and goes to
    // 14. 987 is rounded to tens.
    const Case cases[] = {{1250, 1200}, {1350, 1400}, {987, 990}, {-1234, -1200}, {0, 0}};
    Level(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loss);
        Exec(QStringLiteral("DELETE FROM ItemImpacts"));
        g51Alternatives::ReleaseAlternatives();
        Loss(10, c.loss);
        EXPECT_EQ(A()->ExpectedLoss(), c.expected);
    }
}

TEST_F(ExpectedValuesTest, AtLevelOneTheFallbackTakesNoPart)
{
    Level(1);
    Success(10, 60);
    Scores({{10, 8}, {11, 2}, {1, 4}});
    auto a = A();
    const float before = a->ExpectedScore();
    EXPECT_FLOAT_EQ(before, 6.4f); // 4.8 + 1.6
    // At level 1 the second outcome has no share, so its success percent can move neither the
    // score nor the 40% of the worst case.
    a->Outcome(2)->SetSuccess(10);
    EXPECT_FLOAT_EQ(a->ExpectedScore(), before);
    EXPECT_EQ(a->OutcomePercent(3), 40);
}

TEST_F(ExpectedValuesTest, TheSharedWorstCaseCountsOnlyBelowLevelThreeForEveryAlternative)
{
    Success(10, 60);
    Success(11, 75);
    Success(20, 20);
    Success(21, 50);
    // The loss hangs on outcome 1 alone. Level 3 does not use that outcome, so both alternatives
    // expect 0. At level 2 A gives it 10% and B 40%, since B's 20 and 50 split into 20, 40 and 40.
    Loss(1, 1000);
    Level(3);
    EXPECT_EQ(A()->ExpectedLoss(), 0);
    EXPECT_EQ(g51Alternatives::GetAlternative(310)->ExpectedLoss(), 0);
    Level(2);
    EXPECT_EQ(A()->ExpectedLoss(), 100);                                  // P3 10
    EXPECT_EQ(g51Alternatives::GetAlternative(310)->ExpectedLoss(), 400); // P3 40
}

TEST_F(ExpectedValuesTest, ExpectedScoresOfCriteriaComeFromTheOutcomesScores)
{
    Level(3);
    // With 100% on the first outcome each expected score is simply that outcome's score. Objective
    // 4 and issue 50 are the only ones of their kind, so raw and weighted scores agree.
    Success(10, 100);
    Scores({{10, 7}});
    AddTree({{50, 2, 10}});
    AddScore(10, 50, 6);
    auto a = A();
    EXPECT_FLOAT_EQ(a->ExpectedRawObjScore(4), 7);
    EXPECT_FLOAT_EQ(a->ExpectedWgtObjScore(4), 7);
    EXPECT_FLOAT_EQ(a->ExpectedCategoryScore(3), 7);
    EXPECT_FLOAT_EQ(a->ExpectedSafetyScore(), 6);
    EXPECT_FLOAT_EQ(a->ExpectedRawSafetyScore(50), 6);
    EXPECT_FLOAT_EQ(a->ExpectedWgtSafetyScore(50), 6);
}

TEST_F(ExpectedValuesTest, TheEstimatedSizeIsTheTargetsFireSize)
{
    SetOutcome(10, QStringLiteral("FireSize"), 1500);
    EXPECT_EQ(A()->EstimatedSize(), 1500);
    EXPECT_EQ(A()->OutcomeList().EstimatedSize(), 1500);
    g51Alternatives::ReleaseAlternatives();
    SetOutcome(10, QStringLiteral("FireSize"), 1234);
    // The alternative rounds to two digits while its outcome list keeps the whole number, 1234.
    EXPECT_EQ(A()->EstimatedSize(), 1200);
    EXPECT_EQ(A()->OutcomeList().EstimatedSize(), 1234);
}

TEST_F(ExpectedValuesTest, TheTargetsCostAndSizeBecomeWholeNumbersHalvesToEven)
{
    struct Case
    {
        float cost, size;
        qint32 listCost, altCost, listSize, altSize;
    };
    // The list rounds to whole numbers, halves to even: 1234.5 gives 1234 and 1235.5 gives 1236.
    // The alternative keeps two digits: 125 becomes 120, and 99500 goes up to 100000.
    const Case cases[] = {
        {1234.5f, 1500.5f, 1234, 1200, 1500, 1500},
        {1235.5f, 1501.5f, 1236, 1200, 1502, 1500},
        {2.5f, 2.5f, 2, 2, 2, 2},
        {99500, 125, 99500, 100000, 125, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        g51Alternatives::ReleaseAlternatives();
        SetOutcome(10, QStringLiteral("AdjustedCost"), c.cost);
        SetOutcome(10, QStringLiteral("FireSize"), c.size);
        auto a = A();
        EXPECT_EQ(a->OutcomeList().EstimatedCost(), c.listCost);
        EXPECT_EQ(a->EstimatedCost(), c.altCost);
        EXPECT_EQ(a->OutcomeList().EstimatedSize(), c.listSize);
        EXPECT_EQ(a->EstimatedSize(), c.altSize);
    }
}

TEST_F(ExpectedValuesTest, AnAlternativeWithMissingOutcomeRowsGetsThemBack)
{
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ItemKey IN (11, 12)"));
    Exec(QStringLiteral("DELETE FROM OutcomeFMZs WHERE OutcomeKey IN (11, 12)"));
    auto a = A();
    // Loading the alternative has already made the missing outcomes again. The assert ends the
    // test before a null outcome is used below.
    ASSERT_NE(a->Outcome(3), nullptr);
    EXPECT_EQ(a->Outcome(2)->OutcomeIndex(), 2);
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ParentKey = 300")), 3);
    const qint32 key = a->Outcome(3)->ItemKey();
    // 22, the last outcome of the second alternative, is the highest key in use, so new keys start
    // above it and not in the gap at 11.
    EXPECT_GT(key, 22);
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"), QStringLiteral("OutcomeKey = ?1"), {key}), 1);
    EXPECT_EQ(a->Outcome(2)->Success(), 100);
    EXPECT_EQ(a->Outcome(0), nullptr);
}

TEST_F(ExpectedValuesTest, AnOutcomeMadeAgainTakesOverTheRowsLeftUnderItsKey)
{
    // Rows of an outcome 13 whose own row was lost; B's outcomes are lost too, and the first of
    // them made again gets key 13, the highest + 1.
    Exec(
        QStringLiteral("INSERT INTO OutcomeFMZs (OutcomeKey, FMZKey, Portion) VALUES (13, 0, 30)"));
    AddScore(13, 4, 7);
    // This leaves 12 as the highest outcome key, so the next one made is 13.
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ParentKey = 310"));
    auto b = g51Alternatives::GetAlternative(310);
    ASSERT_NE(b->Outcome(3), nullptr);
    EXPECT_EQ(b->Outcome(1)->ItemKey(), 13);
    // The zone row left under key 13 is taken over and not added a second time.
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"), QStringLiteral("OutcomeKey = 13")), 1);
    EXPECT_FLOAT_EQ(b->Outcome(1)->RawObjScore(4), 7);
}

} // namespace
