/*
 * Exercises the ratings worksheet, where each outcome is a grid row and the objective chosen in
 * the list decides which ratings the rows show. A rating can be typed in the number column or
 * dragged in the bar column, and the two reach the file at different moments. The last test runs
 * in the whole program window instead, to see that leaving the worksheet makes the model compute
 * its scores afresh.
 */
#include "BasicFixture.h"
#include "SmallAnalysisSteps.h"

#include "basic/frm53Ratings.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/c62Rating.h"
#include "worksheets/common/ItemListBox.h"

#include <QLabel>

using grid::FlexGrid;
using namespace SmallAnalysisSteps;

namespace {

// The same rating appears twice in a row, as a number to type and as a bar to drag; a drag on the
// bar changes the number.
constexpr int NumberCol = 3;
constexpr int BarCol = 4;

class BasicObjectiveRatings : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Indirect")});
    }
    basic::frm53Ratings* Show() { return ShowForm<basic::frm53Ratings>(); }
    basic::frm53Ratings* Form() const { return static_cast<basic::frm53Ratings*>(form.get()); }
    FlexGrid* Grid() const { return Form()->Grid1(); }
};

TEST_F(BasicObjectiveRatings, RatesTheTargetsAndTheWorstCaseAgainstEachFlatObjective)
{
    Show();
    EXPECT_EQ(Entries(Form()->lstObjectives()),
              (QStringList{"Economic", "Environmental", "Social", "Fire Management"}));
    EXPECT_EQ(Form()->lstObjectives()->ListIndex(), 0);
    EXPECT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Economic"));
    EXPECT_EQ(Form()->windowTitle(), QStringLiteral("Evaluate"));
    // One heading row, the targets of A and B, and the worst case. The assertion stops the test
    // here because the lines below read rows up to 3.
    ASSERT_EQ(Grid()->Rows(), 4);
    EXPECT_EQ(Grid()->TextMatrix(1, 1), QStringLiteral("1. Target"));
    EXPECT_EQ(Grid()->TextMatrix(2, 1), QStringLiteral("1. Target"));
    EXPECT_EQ(Grid()->TextMatrix(3, 0), QStringLiteral("Worst Case"));
    EXPECT_EQ(Grid()->RowData(3).toInt(), 1);
    EXPECT_EQ(TraceLines(QStringLiteral("frmRatings")),
              (QStringList{"Load frmRatings", "frmRatings.Setup"}));
}

TEST_F(BasicObjectiveRatings, ATypedRatingIsCappedAndWrittenAsSoonAsItsEditEnds)
{
    Show();
    const qint32 economic = FlatObjectiveKeys()[0];
    // Row 2 is B's target. The typed 12 lies above the highest rating, so 10 is both shown and
    // stored.
    ClickCell(Grid(), 2, NumberCol);
    ASSERT_TRUE(Grid()->IsEditing());
    Grid()->Editor()->selectAll();
    Type(Grid()->Editor(), QStringLiteral("12"));
    // A value that is not valid means no rating is stored: while the editor is open the file is
    // untouched.
    EXPECT_FALSE(StoredRating(OutcomeKey(2, 1), economic).isValid());
    Press(Grid()->Editor(), Qt::Key_Return);
    EXPECT_EQ(Grid()->TextMatrix(2, NumberCol), QStringLiteral("10"));
    EXPECT_EQ(StoredRating(OutcomeKey(2, 1), economic).toDouble(), 10.0);

    // A click on the rating cell that is already current starts typing again.
    ASSERT_FALSE(Grid()->IsEditing());
    ClickCell(Grid(), 2, NumberCol);
    EXPECT_TRUE(Grid()->IsEditing());
}

TEST_F(BasicObjectiveRatings, ADraggedRatingIsAWholeNumberWrittenWhenTheObjectiveChanges)
{
    Show();
    const QList<qint32> flat = FlatObjectiveKeys();
    // Gives A's target a 6 for the second objective only, to be found in the grid once that
    // objective is chosen.
    StoreRating(OutcomeKey(1, 1), flat[1], 6);
    FixBarWidth(Grid(), BarCol, 1500);
    // 37 percent of the bar's width reads 0.4 of it.
    PressCell(Grid(), 1, BarCol, 555);
    // 555 of 1500 is 0.37, which becomes 0.4 of the bar and so a rating of 4 out of 10.
    ReleaseCell(Grid(), 1, BarCol, 555);
    EXPECT_EQ(Grid()->TextMatrix(1, NumberCol), QStringLiteral("4"));
    // Unlike a typed rating, a dragged one waits in the grid until the objective changes.
    EXPECT_FALSE(StoredRating(OutcomeKey(1, 1), flat[0]).isValid());

    Form()->lstObjectives()->SetListIndex(1);

    EXPECT_EQ(StoredRating(OutcomeKey(1, 1), flat[0]).toDouble(), 4.0);
    // Every row is read again for the objective chosen; an outcome never rated shows 0.
    EXPECT_EQ(Grid()->TextMatrix(1, NumberCol), QStringLiteral("6"));
    EXPECT_EQ(Grid()->TextMatrix(2, NumberCol), QStringLiteral("0"));
}

TEST_F(BasicObjectiveRatings, LeavingTheWorksheetReleasesTheAlternativesSoScoresAreComputedAgain)
{
    // The collections and the file opened by SetUp are let go first, so that the window starts
    // without them.
    a1Tovala::ClearCollections();
    u11Datafile::CloseDatafile();
    StartWindow();
    // The score of A's target is computed before any rating.
    EXPECT_EQ(g51Alternatives::GetAlternatives()->At(1)->Outcome(1)->TotalScore(), 0.0f);
    ShowWorksheet(5, 3);
    auto* grid = FindInWindow<FlexGrid>(QStringLiteral("Grid1"));
    ASSERT_NE(grid, nullptr);
    ClickCell(grid, 1, NumberCol);
    ReplaceText(grid->Editor(), QStringLiteral("8"));
    Press(grid->Editor(), Qt::Key_Return);
    // Moving on to the next worksheet is the step that releases the alternatives.
    ShowWorksheet(5, 4);
    // One objective is rated 8 and the other three count 0; with four equal shares that is 8 / 4 =
    // 2.
    EXPECT_FLOAT_EQ(g51Alternatives::GetAlternatives()->At(1)->Outcome(1)->TotalScore(), 2.0f);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

} // namespace
