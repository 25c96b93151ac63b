#include "AnalysisFixtureA.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c62Rating.h"
#include "worksheets/analysis/frm53Ratings.h"
#include "worksheets/common/ItemListBox.h"

#include <QLabel>

using grid::FlexGrid;
using tovala::frm53Ratings;
using namespace SmallAnalysisSteps;

namespace {

constexpr int NumberCol = 3;

// The data file's template: categories Economic (3), Environmental (8), Social (14) and Fire
// Management (20), each with objectives of priority 5.
class ObjectiveRatingsWorksheet : public AnalysisFixtureA
{
protected:
    frm53Ratings* ShowRatings() { return ShowForm<frm53Ratings>(); }
    frm53Ratings* Form() const { return static_cast<frm53Ratings*>(form.get()); }
    FlexGrid* Grid() const { return Form()->Grid1(); }
    void SetPriority(qint32 key, int priority)
    {
        Exec(QStringLiteral("UPDATE Objectives SET Priority = ?1 WHERE Key = ?2"), {priority, key});
        a1Tovala::ClearCollections();
    }
    QStringList ListedHeaders() const
    {
        QStringList headers;
        for (const QString& entry : Entries(Form()->lstObjectives()))
            if (!entry.startsWith(QLatin1Char(' ')))
                headers << entry;
        return headers;
    }
};

TEST_F(ObjectiveRatingsWorksheet, ListsTheActiveCategoriesAndObjectivesAndShowsTheFirstObjective)
{
    OpenAnalysis({QStringLiteral("Direct attack")}, 2);
    SetPriority(4, 0);                      // an objective of priority 0 is not listed
    for (qint32 key : {15, 16, 17, 18, 19}) // nor a category whose objectives all are
        SetPriority(key, 0);
    Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                        "VALUES (?1, 5, 7.25, '')"),
         {OutcomeKey(1, 2)});
    ShowRatings();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w53"));
    ExpectCaptionsFit(form.get());
    const QStringList entries = Entries(Form()->lstObjectives());
    EXPECT_TEXT_EQ(ListedHeaders(),
                   (QStringList{QStringLiteral("Economic"), QStringLiteral("Environmental"),
                                QStringLiteral("Fire Management")}));
    EXPECT_TEXT_EQ(entries.mid(0, 2),
                   (QStringList{QStringLiteral("Economic"),
                                QStringLiteral("    Protect commercial timber values")}));
    EXPECT_FALSE(entries.contains(QStringLiteral("    Minimize suppression cost")));
    EXPECT_EQ(Form()->lstObjectives()->ListIndex(), 1);
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(),
                   QStringLiteral("Protect commercial timber values"));
    // Level 2: targets and fallbacks, then the shared worst case.
    EXPECT_EQ(Grid()->Rows(), 4);
    EXPECT_FALSE(Form()->Rating(1)->bSafetyIssue());
    // A stored rating of two decimals shows whole.
    EXPECT_TEXT_EQ(Grid()->TextMatrix(2, NumberCol), QStringLiteral("7.25"));
    EXPECT_FALSE(Grid()->IsTextCut(2, NumberCol));
}

TEST_F(ObjectiveRatingsWorksheet, ARootOfPriorityZeroDropsNoCategory)
{
    OpenAnalysis({QStringLiteral("Direct attack")});
    SetPriority(1, 0);
    ShowRatings();
    EXPECT_TEXT_EQ(ListedHeaders(),
                   (QStringList{QStringLiteral("Economic"), QStringLiteral("Environmental"),
                                QStringLiteral("Social"), QStringLiteral("Fire Management")}));
    EXPECT_EQ(Form()->lstObjectives()->ListIndex(), 1);
}

TEST_F(ObjectiveRatingsWorksheet, PickingACategoryShowsTheObjectiveBelowAndTheRowStays)
{
    OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Confine")});
    ShowRatings();
    TypeInCell(Grid(), 2, NumberCol, QStringLiteral("6"));
    ClickEntry(Form()->lstObjectives(), QStringLiteral("Social"));
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(),
                   QStringLiteral("Protect cultural and historic sites"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Scores WHERE OutcomeKey = ?1 AND "
                                   "CriterionKey = 4"),
                    {OutcomeKey(2, 1)})
                  .toDouble(),
              6.0);
    EXPECT_EQ(Grid()->TextMatrix(2, NumberCol), QStringLiteral("0"));
    EXPECT_EQ(Grid()->Row(), 2);
    EXPECT_EQ(Form()->CurrentRating(), Form()->Rating(2));
    EXPECT_EQ(Form()->CurrentRating()->CriterionKey(), 15);
}

TEST_F(ObjectiveRatingsWorksheet, WithoutActiveObjectivesTheListIsEmptyAndTheGridDisabled)
{
    OpenAnalysis({QStringLiteral("Direct attack")});
    Exec(QStringLiteral(
        "UPDATE Objectives SET Priority = 0 WHERE ParentKey <> 0 AND ParentKey <> 2"));
    a1Tovala::ClearCollections();
    ShowRatings();
    EXPECT_EQ(Form()->lstObjectives()->ListCount(), 0);
    EXPECT_FALSE(Grid()->isEnabled());
    EXPECT_EQ(Grid()->Rows(), 3);
    Form()->SaveChanges();
}

} // namespace

namespace {

TEST_F(ObjectiveRatingsWorksheet, TheFrameStoresADraggedRatingWhenTheUserMovesOn)
{
    OpenAnalysis({QStringLiteral("Direct attack")});
    u11Datafile::CloseDatafile();
    StartWindow();
    ShowWorksheet(5, 3);
    auto* grid = Control<FlexGrid>(QStringLiteral("Grid1"));
    ASSERT_NE(grid, nullptr);
    FixBarWidth(grid, 4, 1500);
    PressCell(grid, 1, 4, 600);
    DragCell(grid, 1, 4, 600);
    ShowWorksheet(5, 4); // the release never came: the press stored the rating
    ExitProgram();
    EXPECT_EQ(ClosedFileValue(QStringLiteral("SELECT Value FROM Scores WHERE CriterionKey = 4 AND "
                                             "OutcomeKey = (SELECT MIN(ItemKey) FROM Outcomes "
                                             "WHERE ParentKey > 0 AND ChildIndex = 1)"))
                  .toDouble(),
              4.0);
}

} // namespace
