/*
 * Checks the figures and refusals of the basic edition's model against an open file with one
 * alternative. The tests write priorities, links and ratings straight into the tables, then clear
 * the model's collections so that the next read comes from the file. Scores are computed by a
 * fresh c62RatingList for the target outcome, or read from a single c62Rating. The last tests turn
 * to the analysis level, which stays at one, and to members that must throw ModelError and leave
 * the file as it was.
 */
#include "BasicFixture.h"

#include "basic/BasicModel.h"
#include "basic/g41Objectives.h"
#include "frame/u14Properties.h"
#include "frame/ui/a1Tovala.h"
#include "model/ListTargets.h"
#include "model/ModelEdition.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c62Rating.h"
#include "model/c62RatingList.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "worksheets/common/ItemListBox.h"

#include <functional>

namespace {

class BasicModel : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        OpenAnalysis({QStringLiteral("Direct attack")});
    }
    // The first outcome of the first alternative; the ratings in these tests are stored under its
    // key.
    qint32 Target() { return OutcomeKey(1, 1); }
    // The objective score of alternative A's target as its rating list computes it, unrounded.
    float TargetScore()
    {
        // Ratings and priorities are written by SQL behind the model's back, so without this the
        // list could be computed from objects loaded earlier.
        a1Tovala::ClearCollections();
        c62RatingList list;
        list.Initialize(Target());
        return list.TotalScore();
    }
    QStringList Names(const g41Objectives::ObjectiveList& list)
    {
        QStringList names;
        for (const auto& node : list)
            names << node->ItemName();
        return names;
    }
};

TEST_F(BasicModel, TheObjectivesAreTheRootsChildrenInTreeOrderAndNotTheirOwnChildren)
{
    const QStringList flat{"Economic", "Environmental", "Social", "Fire Management"};
    EXPECT_EQ(Names(basic::g41Objectives::CategoryCollection()), flat);
    EXPECT_EQ(Names(g41Objectives::ActiveCategories()), flat);
    // The ratings still run over the whole tree, the root and the nodes below first.
    const auto active = g41Objectives::ActiveObjectives();
    EXPECT_EQ(active.Count(), g41Objectives::AllObjectives()->Count());
    EXPECT_EQ(active.At(1)->ItemKey(), 1);
    // Built afresh at every call, of the very nodes of the cached tree.
    auto first = basic::g41Objectives::GetCategoryCollection();
    auto second = basic::g41Objectives::GetCategoryCollection();
    EXPECT_NE(&first, &second);
    // The lists share their nodes: these are pointer comparisons, so a node changed through one
    // list is changed in the other and in the tree too.
    EXPECT_EQ(first.At(2).get(), second.At(2).get());
    EXPECT_EQ(first.At(2).get(), g41Objectives::GetObjective(first.At(2)->ItemKey()).get());
}

TEST_F(BasicModel, FourObjectivesWeighAQuarterEachWhateverTheirPriorities)
{
    const QList<qint32> flat = FlatObjectiveKeys();
    ASSERT_EQ(flat.size(), 4);
    // The highest and the lowest priority are set on two objectives, so a weight that still
    // followed priority would show in the score.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 10 WHERE Key = ?1"), {flat[0]});
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 0 WHERE Key = ?1"), {flat[1]});
    const float ratings[] = {4, 8, 10, 2};
    for (int i = 0; i < 4; ++i)
        StoreRating(Target(), flat[i], ratings[i]);
    // The ratings add up to 4 + 8 + 10 + 2 = 24, and a quarter of that is 6.
    EXPECT_FLOAT_EQ(TargetScore(), 0.25f * 24);
    EXPECT_FLOAT_EQ(basic::BasicModel::ObjectiveWeight(flat[1]), 0.25f);
}

TEST_F(BasicModel, RatingsNoWorksheetShowsCountNothingSoTheScoreStaysWithinTen)
{
    const QList<qint32> flat = FlatObjectiveKeys();
    for (qint32 key : flat)
        StoreRating(Target(), key, 10);
    // A file made elsewhere may rate the root and the nodes below the flat objectives.
    StoreRating(Target(), 1, 10);
    // Parent keys above 1 pick out the nodes below the flat objectives; the root itself was rated
    // just before.
    for (const auto& node : *g41Objectives::AllObjectives())
        if (node->ParentKey() > 1)
            StoreRating(Target(), node->ItemKey(), 10);
    // Four tens at a quarter each make 10 already, so any share given to the other rows would push
    // the score above the scale.
    EXPECT_FLOAT_EQ(TargetScore(), 10.0f);
}

TEST_F(BasicModel, AFileWithThreeObjectivesKeepsItsScoresOnTheScaleOfTen)
{
    // The fourth objective unlinked from the root's chain: the file has three.
    const QList<qint32> flat = FlatObjectiveKeys();
    // A sibling key of 0 ends the chain at the third objective. The fourth keeps its row but is no
    // longer reached, and flat still holds its key, which is why the loops below stop at three.
    Exec(QStringLiteral("UPDATE Objectives SET SiblingKey = 0 WHERE Key = ?1"), {flat[2]});
    a1Tovala::ClearCollections();
    ASSERT_EQ(FlatObjectiveKeys().size(), 3);
    const float ratings[] = {4, 8, 10};
    for (int i = 0; i < 3; ++i)
        StoreRating(Target(), flat[i], ratings[i]);
    // The weight follows the number of objectives: 22 / 3 is about 7.33, where a fixed quarter
    // would give only 5.5.
    EXPECT_NEAR(TargetScore(), 22.0f / 3, 1e-5);
    for (int i = 0; i < 3; ++i)
        StoreRating(Target(), flat[i], 10);
    EXPECT_NEAR(TargetScore(), 10.0f, 1e-5);
}

TEST_F(BasicModel, ARatingNeverStandsForAGroupAndItsCategoryScoreIsItsRawScore)
{
    const qint32 economic = FlatObjectiveKeys().front();
    StoreRating(Target(), economic, 7);
    c62Rating rating;
    // Asked for a category rating: it reads its row all the same.
    rating.Initialize(Target(), economic, false, true);
    EXPECT_FALSE(rating.bCategory());
    EXPECT_FLOAT_EQ(rating.RawScore(), 7);
    // Economic has objectives below it in the template, which change nothing.
    EXPECT_FLOAT_EQ(rating.CategoryScore(), 7);
    // One of four objectives: 7 * 0.25 = 1.75.
    EXPECT_FLOAT_EQ(rating.WeightedScore(), 1.75f);

    c62Rating root;
    // Here the third argument asks for a safety rating and the fourth again for a category; the
    // result must still count as an issue and not as the root.
    root.Initialize(Target(), 2, true, true);
    EXPECT_FALSE(root.bSafetyRoot());
    EXPECT_TRUE(root.bSafetyIssue());

    // The category score the graph stacks is the raw score, expected over the outcomes.
    a1Tovala::ClearCollections();
    // The outcome hands out 7 and not 1.75: the weight is not part of the category score.
    EXPECT_FLOAT_EQ(g51Alternatives::GetAlternatives()->At(1)->Outcome(1)->CategoryScore(economic),
                    7);
}

TEST_F(BasicModel, ASafetyRatingKeepsTheWeightOfItsIssue)
{
    AddSafetyIssues({QStringLiteral("Aircraft"), QStringLiteral("Snags")});
    const auto issues = g42SafetyIssues::AllSafetyIssues();
    const qint32 aircraft = issues->At(2)->ItemKey();
    // Two issues share the weight evenly. The check comes first because the scores below rest on
    // it.
    ASSERT_FLOAT_EQ(g42SafetyIssues::GetSafetyIssue(aircraft)->Weight(), 0.5f);
    StoreRating(Target(), aircraft, 6);
    a1Tovala::ClearCollections();
    c62RatingList list;
    list.Initialize(Target());
    // Only Aircraft is rated, so the total equals its own weighted score: 6 * 0.5 = 3.
    EXPECT_FLOAT_EQ(list.SafetyScore(), 3.0f);
    EXPECT_FLOAT_EQ(list.WeightedSafetyScore(aircraft), 3.0f);
}

TEST_F(BasicModel, EveryFileIsAnalysedAtLevelOneAndTheStoredLevelIsNeitherReadNorWritten)
{
    const QString level = QStringLiteral("SELECT Value FROM Properties WHERE Property = "
                                         "'AnalysisLevel'");
    Exec(QStringLiteral("DELETE FROM Properties WHERE Property = 'AnalysisLevel'"));
    EXPECT_EQ(g53Outcomes::GetAnalysisLevel(), 1);
    // Reading the level must not leave a row behind, as storing a default would.
    EXPECT_FALSE(Value(level).isValid());

    // A converted file of the older edition may say 3: its worksheets still offer one target.
    u14Properties::Property_Set(QStringLiteral("AnalysisLevel"), QStringLiteral("3"));
    EXPECT_EQ(g53Outcomes::GetAnalysisLevel(), 1);
    ItemComboBox names;
    g53Outcomes::FillOutcomeNameList(names);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(names.itemText(0), QStringLiteral("1. Target"));
    // The 3 is still in the file after both reads, so it was overlooked and not corrected.
    EXPECT_EQ(Value(level).toString(), QStringLiteral("3"));
}

TEST_F(BasicModel, TheMembersTheEditionLacksRefuseAndWriteNothing)
{
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    ItemComboBox list;
    // Each name is paired with a call of that member, and the error's description has to begin
    // with the same name.
    const std::pair<const char*, std::function<void()>> members[] = {
        {"g53Outcomes.SetAnalysisLevel", [] { g53Outcomes::SetAnalysisLevel(3); }},
        {"g53Outcomes.FillOutcomeList", [&] { g53Outcomes::FillOutcomeList(list); }},
        {"g53Outcomes.OutcomeListLabel", [&] { g53Outcomes::OutcomeListLabel(*alternative, 1); }},
        {"g33FMZs.FillFMZList", [&] { g33FMZs::FillFMZList(list); }},
        {"g33FMZs.NewFMZ", [] { g33FMZs::NewFMZ(QStringLiteral("N"), QStringLiteral("North")); }},
        {"g33FMZs.DeleteFMZ", [] { g33FMZs::DeleteFMZ(1); }},
        {"g33FMZs.AddFMZToOutcomes", [] { g33FMZs::AddFMZToOutcomes(1); }},
        {"g33FMZs.NewOutcomeFMZRecord", [&] { g33FMZs::NewOutcomeFMZRecord(Target(), 1); }},
        {"g34NVCResources.SetResourceName",
         [] { g34NVCResources::SetResourceName(1, QStringLiteral("Timber")); }},
        {"g34NVCResources.SaveResourceNames", [] { g34NVCResources::SaveResourceNames(); }},
    };
    for (const auto& [name, call] : members) {
        SCOPED_TRACE(name);
        try {
            call();
            // Reached only when the call returns without throwing.
            ADD_FAILURE() << "ran";
        } catch (const ModelError& error) {
            EXPECT_EQ(error.Number(), ModelError::NotInEdition);
            EXPECT_TRUE(error.Description().startsWith(QString::fromLatin1(name)));
        }
    }
    // A refusal has to come before any write: NewFMZ may leave no zone, and SetAnalysisLevel no
    // level.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM FMZList")).toInt(), 0);
    EXPECT_FALSE(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = "
                                      "'AnalysisLevel'"))
                     .isValid());
}

} // namespace
