/*
 * Checks how raw scores become weighted, category and safety scores, and how single ratings are
 * stored. A c62RatingList is built for one outcome from the criteria tree and the Scores table,
 * and its results are raw scores multiplied by each criterion's share of the priorities. Criteria
 * live in two trees, objectives under root 1 and safety issues under root 2, and a priority of
 * zero is treated differently in each. Scores must be added before a list is built.
 */
#include "ModelFixture.h"

#include "model/c62Rating.h"
#include "model/c62RatingList.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g62Ratings.h"

namespace {

// Outcome 10 is rated; categories X (3) and Y (5), objectives 4 and 6 under X and 7 under Y.
class RatingsTest : public ModelFixture
{
protected:
    // Each entry is key, parent, priority. Categories default to priority 5, and tests pass 0 to
    // switch one off.
    void Tree(qint32 p4, qint32 p6, qint32 p7, qint32 pX = 5, qint32 pY = 5)
    {
        AddTree({{3, 1, pX}, {5, 1, pY}, {4, 3, p4}, {6, 3, p6}, {7, 5, p7}});
    }
    // Builds a new list on each call, so a test that adds a score later calls List() again to see
    // it.
    c62RatingList List(qint32 outcome = 10)
    {
        c62RatingList list;
        list.Initialize(outcome);
        return list;
    }
};

TEST_F(RatingsTest, AnOutcomeWithoutRatingsScoresZeroAndReadingWritesNothing)
{
    Tree(10, 5, 5);
    AddTree({{50, 2, 10}});
    auto list = List();
    EXPECT_FLOAT_EQ(list.TotalScore(), 0);
    EXPECT_FLOAT_EQ(list.SafetyScore(), 0);
    EXPECT_FLOAT_EQ(list.RawObjScore(4), 0);
    EXPECT_FLOAT_EQ(list.WeightedObjScore(4), 0);
    EXPECT_FLOAT_EQ(list.CategoryScore(3), 0);
    EXPECT_FLOAT_EQ(list.RawSafetyScore(50), 0);
    EXPECT_FLOAT_EQ(list.WeightedSafetyScore(50), 0);
    EXPECT_EQ(Count(QStringLiteral("Scores")), 0);
}

TEST_F(RatingsTest, ScoresWeighRawScoresByPriorityAndGroupThemByCategory)
{
    Tree(10, 5, 5);
    AddScore(10, 4, 8);
    AddScore(10, 6, 4);
    AddScore(10, 7, 10);
    auto list = List();
    // The priorities 10, 5 and 5 add up to 20, so objective 4 scores 8 x 10/20 = 4, objective 6
    // gets 1 and objective 7 gets 2.5. Category 3 collects the first two. Asked as an objective,
    // the category itself scores 0.
    EXPECT_FLOAT_EQ(list.WeightedObjScore(4), 4);
    EXPECT_FLOAT_EQ(list.WeightedObjScore(6), 1);
    EXPECT_FLOAT_EQ(list.WeightedObjScore(7), 2.5f);
    EXPECT_FLOAT_EQ(list.TotalScore(), 7.5f);
    EXPECT_FLOAT_EQ(list.CategoryScore(3), 5);
    EXPECT_FLOAT_EQ(list.CategoryScore(5), 2.5f);
    EXPECT_FLOAT_EQ(list.WeightedObjScore(3), 0);
    EXPECT_FLOAT_EQ(list.RawObjScore(6), 4);
    // Weights stay live: a priority change reaches the built list at once.
    g41Objectives::GetObjective(7)->SetPriority(0);
    EXPECT_FLOAT_EQ(list.WeightedObjScore(4), 8.0f * 10 / 15);
    // The root's own rating counts in the total like any other.
    AddScore(10, 1, 2);
    EXPECT_FLOAT_EQ(List().RawObjScore(1), 2);
}

TEST_F(RatingsTest, SafetyScoresWeighEveryIssueWhateverItsPriority)
{
    struct Case
    {
        qint32 p1, p2;
        float score;
    };
    // With priorities 10 and 0 the second issue has no weight and the score is 6. With both at 0
    // the issues count equally, (6 + 9) / 2 = 7.5, instead of dividing by a zero sum.
    const Case cases[] = {{10, 0, 6}, {0, 0, 7.5f}, {5, 5, 7.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1);
        // Each round needs a new tree. The two roots stay, but their child links are cleared so
        // that they don't point at deleted rows, and the held issues are released so that the last
        // round's priorities are not used again.
        Exec(QStringLiteral("DELETE FROM Objectives WHERE Key > 2"));
        Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 0"));
        Exec(QStringLiteral("DELETE FROM Scores"));
        g42SafetyIssues::ReleaseSafetyIssues();
        AddTree({{50, 2, c.p1}, {51, 2, c.p2}});
        AddScore(10, 50, 6);
        AddScore(10, 51, 9);
        auto list = List();
        EXPECT_FLOAT_EQ(list.SafetyScore(), c.score);
        EXPECT_FLOAT_EQ(list.RawSafetyScore(51), 9);
        // The root comes first, at position 1, followed by both issues; an issue with priority 0
        // is still listed.
        EXPECT_EQ(list.SafetyRatings().Count(), 3);
        EXPECT_TRUE(list.SafetyRatings().At(1)->bSafetyRoot());
        EXPECT_FLOAT_EQ(list.SafetyRatings().At(1)->CategoryScore(), c.score);
    }
}

TEST_F(RatingsTest, ASafetyRootWithoutIssuesScoresZero)
{
    auto list = List();
    ASSERT_EQ(list.SafetyRatings().Count(), 1);
    EXPECT_FLOAT_EQ(list.SafetyRatings().At(1)->CategoryScore(), 0);
    EXPECT_FLOAT_EQ(list.SafetyScore(), 0);
}

TEST_F(RatingsTest, AnObjectiveOfAnInactiveCategoryJoinsNoOtherCategory)
{
    // Category Y has priority 0 (a converted file) while objective 7 has one.
    Tree(10, 5, 5, 5, 0);
    AddScore(10, 4, 8);
    AddScore(10, 6, 4);
    AddScore(10, 7, 10);
    auto list = List();
    EXPECT_FLOAT_EQ(list.CategoryScore(3), 5);
    // Objective 7 keeps its share of 2.5 in the total, so the total is more than the one remaining
    // category's 5. The inactive category is not in the list, and asking for its score throws.
    EXPECT_FLOAT_EQ(list.TotalScore(), 7.5f);
    EXPECT_THROW(list.CategoryScore(5), ModelError);
}

TEST_F(RatingsTest, ARatingIsWrittenOnlyAfterAChangeAddingItsRowWhenMissing)
{
    Tree(10, 5, 5);
    c62Rating rating;
    rating.Initialize(10, 4, false, false);
    rating.SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("Scores")), 0);
    rating.SetRawScore(7);
    rating.SetDescription(QStringLiteral("{\\rtf1 because}"));
    rating.SaveChanges();
    EXPECT_FLOAT_EQ(
        Value(QStringLiteral("SELECT Value FROM Scores WHERE OutcomeKey = 10 AND CriterionKey = 4"))
            .toFloat(),
        7);
    // The row exists by now, so this save must update it; the count below would be 2 if it were
    // added again.
    rating.SetRawScore(3);
    rating.SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("Scores")), 1);
    EXPECT_FLOAT_EQ(Value(QStringLiteral("SELECT Value FROM Scores")).toFloat(), 3);
    // Pointed at another criterion, the same object reads that one.
    AddScore(10, 6, 9, QStringLiteral("steep"));
    rating.Initialize(10, 6, false, false);
    EXPECT_FLOAT_EQ(rating.RawScore(), 9);
    EXPECT_EQ(rating.Description(), QStringLiteral("steep"));
    // Criterion 5 has no row, so the score and description must be reset instead of keeping the 9
    // and "steep" of the criterion before.
    rating.Initialize(10, 5, true, false);
    EXPECT_FLOAT_EQ(rating.RawScore(), 0);
    EXPECT_EQ(rating.Description(), QString());
    EXPECT_TRUE(rating.bSafetyIssue());
}

TEST_F(RatingsTest, DeletingTheRatingsOfACriterionOrOutcome)
{
    AddScore(10, 4, 1);
    AddScore(11, 4, 2);
    AddScore(10, 6, 3);
    // A criterion without ratings is no error and removes nothing. Key 4 then loses its ratings
    // under both outcomes, which leaves the one for criterion 6.
    g62Ratings::DeleteScoresOfCriterion(99);
    EXPECT_EQ(Count(QStringLiteral("Scores")), 3);
    g62Ratings::DeleteScoresOfCriterion(4);
    EXPECT_EQ(Count(QStringLiteral("Scores"), QStringLiteral("CriterionKey = 4")), 0);
    EXPECT_EQ(Count(QStringLiteral("Scores")), 1);
    g62Ratings::DeleteScoresOfOutcome(10);
    EXPECT_EQ(Count(QStringLiteral("Scores")), 0);
}

TEST_F(RatingsTest, ARatingOfAPriorityZeroCriterionStaysAndCountsAgainWhenActive)
{
    Tree(10, 0, 5);
    AddScore(10, 6, 4);
    // An objective with priority 0 is left out of the list, so even its raw score can't be read
    // there. Its row stays in the table, and a list built after the priority returns finds the 4
    // again.
    EXPECT_THROW(List().RawObjScore(6), ModelError);
    g41Objectives::GetObjective(6)->SetPriority(5);
    EXPECT_FLOAT_EQ(List().RawObjScore(6), 4);
}

} // namespace
