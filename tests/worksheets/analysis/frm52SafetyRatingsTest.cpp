/*
 * Tests the worksheet that rates each outcome against one safety issue at a time, by pointer on a
 * bar, by typing a number and by a written rationale. Most tests build a small analysis, show the
 * form alone and compare three places that must agree: the grid's cells, the rating object of the
 * row and the Scores table. The last test goes through the program's window instead, to check when
 * a rating is saved. The form reads its data when it is shown, so rows written with SQL have to be
 * there before that, or the form must be made again.
 */
#include "AnalysisFixtureA.h"
#include "SmallAnalysisSteps.h"

#include "frame/UIMode.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "model/g51Alternatives.h"
#include "model/c51Alternative.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c41Objective.h"
#include "model/c53Outcome.h"
#include "model/c62Rating.h"
#include "model/g42SafetyIssues.h"
#include "model/g53Outcomes.h"
#include "worksheets/analysis/OutcomeRatingWorksheet.h"
#include "worksheets/analysis/frm52SafetyRatings.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>
#include <QLineEdit>

using grid::FlexGrid;
using tovala::frm52SafetyRatings;
using namespace SmallAnalysisSteps;

namespace {

// Columns 0 to 2 hold alternative, outcome and acres. The number and the bar show the same rating,
// and both sit under one header.
constexpr int NumberCol = 3;
constexpr int BarCol = 4;

class SafetyRatingsWorksheet : public AnalysisFixtureA
{
protected:
    // Level 1, alternatives A and B, issues "Rolling rocks" and "Night operations".
    frm52SafetyRatings* ShowRatings(const QStringList& issues = {
                                        QStringLiteral("Rolling rocks"),
                                        QStringLiteral("Night operations")})
    {
        // Alternatives and issues come before the form, which fills its list and grid from them
        // when shown.
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Confine")});
        AddSafetyIssues(issues);
        return ShowForm<frm52SafetyRatings>();
    }
    // Valid only after ShowForm has made this kind of worksheet; the test that runs the program's
    // window must look its controls up instead.
    frm52SafetyRatings* Form() const { return static_cast<frm52SafetyRatings*>(form.get()); }
    FlexGrid* Grid() const { return Form()->Grid1(); }
    // Gives 0 when no objective has the name.
    qint32 IssueKey(const QString& name)
    {
        return Value(QStringLiteral("SELECT Key FROM Objectives WHERE Name = ?1"), {name}).toInt();
    }
    // The column name is put into the text because SQL binds values, not names. Without a row the
    // result is an invalid QVariant, which tells "never rated" apart from a stored 0.
    QVariant Stored(qint32 outcome, qint32 criterion, const char* field = "Value")
    {
        return Value(QStringLiteral("SELECT %1 FROM Scores WHERE OutcomeKey = ?1 AND "
                                    "CriterionKey = ?2")
                         .arg(QLatin1String(field)),
                     {outcome, criterion});
    }
    // A bar cell 1500 twips (100 pixels) wide, so that the cases of the pointer's geometry
    // fall on whole pixels.
    void NarrowBar() { FixBarWidth(Grid(), BarCol, 1500); }
};

TEST_F(SafetyRatingsWorksheet, ShowsEveryOutcomeAgainstTheFirstIssueWithItsRationale)
{
    ShowRatings();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w52"));
    ExpectCaptionsFit(form.get());
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    EXPECT_TEXT_EQ(
        Entries(Form()->lstObjectives()),
        (QStringList{QStringLiteral("Safety Issues"), QStringLiteral("    Rolling rocks"),
                     QStringLiteral("    Night operations")}));
    // Entry 0 is the root of the list, so the first issue is entry 1.
    EXPECT_EQ(Form()->lstObjectives()->ListIndex(), 1);
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Rolling rocks"));

    // Level 1 with two alternatives: A's target, B's target and the shared worst case.
    EXPECT_TEXT_EQ(Column(Grid(), 0),
                   (QStringList{QStringLiteral("A. Direct attack"), QStringLiteral("B. Confine"),
                                QStringLiteral("Worst Case")}));
    EXPECT_TEXT_EQ(Column(Grid(), 1),
                   (QStringList{QStringLiteral("1. Target"), QStringLiteral("1. Target"),
                                QStringLiteral("Worst Case")}));
    EXPECT_TEXT_EQ(Column(Grid(), 2), (QStringList{QStringLiteral("1100"), QStringLiteral("2100"),
                                                   QStringLiteral(" 0")}));
    EXPECT_TEXT_EQ(Column(Grid(), NumberCol),
                   (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    // The worst case belongs to no alternative, so its name runs across both text columns of row
    // 3.
    EXPECT_EQ(Grid()->MergedRange(3, 0), (grid::CellRange{3, 0, 3, 1}));
    // Both header cells carry the same text and are merged into one, which is why either can be
    // read for it.
    EXPECT_EQ(Grid()->MergedRange(0, NumberCol), (grid::CellRange{0, NumberCol, 0, BarCol}));
    const QStringList header = Grid()->TextMatrix(0, BarCol).split(QLatin1Char('\n'));
    ASSERT_EQ(header.size(), 2);
    EXPECT_TEXT_EQ(header[0], QStringLiteral("Rating (0 worst, 10 best)"));
    EXPECT_TEXT_EQ(header[1].simplified(), QStringLiteral("Bad Good"));
    EXPECT_EQ(Grid()->TextMatrix(0, NumberCol), Grid()->TextMatrix(0, BarCol));
    EXPECT_EQ(Grid()->RowHeight(0), 500);
    // The columns as designed where their texts fit; the bar reaches the grid's right edge.
    const int widths[] = {2100, 1200, 720};
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(Grid()->ColWidth(col), widths[col]) << col;
    EXPECT_EQ(Grid()->ColPos(BarCol) + Grid()->ShownColWidth(BarCol), Grid()->ClientWidth());
    EXPECT_EQ(Grid()->FloodColor(), 0xFF0000);

    // The first outcome row is current, its rationale on show and open for typing.
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_EQ(Form()->CurrentRating(), Form()->Rating(1));
    EXPECT_TEXT_EQ(Form()->lblOutcome()->text(), QStringLiteral("A. Direct attack 1. Target"));
    EXPECT_TRUE(Form()->txtRating()->isEnabled());
    // Filling the grid must not mark a rating as changed, or just looking at the worksheet would
    // lead to writes.
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(Form()->Rating(row)->IsDirty()) << row;
}

// The header's second line marks the ends of the bar: as designed eight blanks before "Bad" and
// 23 between the marks, and as many blanks more or fewer, in the same proportion, as a block of
// the number and bar columns is wider or narrower.
TEST(RatingHeader, MarksTheBarsEndsAtEveryWidth)
{
    // Comes to 4115 twips, the width at which the header has its designed 8 and 23 blanks.
    constexpr int designed = 360 + 8235 - 4480;
    constexpr int blank = 45;
    struct Case
    {
        int block;
        int lead;
        int middle;
    };
    // Ten blanks more make 31 + 10 = 41 to share out as 8 to 23: 41 x 8 / 31 is 10.6, so 11 lead
    // and 30 stand between. Ten fewer leave 21, which gives 5 and 16. At width 0 nothing would be
    // left, and the minimum of 1 and 3 holds.
    const Case cases[] = {{designed, 8, 23},
                          {designed + 10 * blank, 11, 30},
                          {designed - 10 * blank, 5, 16},
                          {0, 1, 3}}; // the marks never touch
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_EQ(tovala::OutcomeRatingWorksheet::RatingHeader(c.block, blank),
                  QStringLiteral("Rating (0 worst, 10 best)\n") +
                      QString(c.lead, QLatin1Char(' ')) + QStringLiteral("Bad") +
                      QString(c.middle, QLatin1Char(' ')) + QStringLiteral("Good"));
    }
    // The same header written out in full, as a check that does not depend on how the loop above
    // builds its expected text.
    EXPECT_EQ(tovala::OutcomeRatingWorksheet::RatingHeader(designed, blank),
              QStringLiteral("Rating (0 worst, 10 best)\n        Bad                       Good"));
}

// Every rating the number column can hold, typed or stored, shows whole in its cell.
TEST_F(SafetyRatingsWorksheet, EveryStoredRatingShowsWhole)
{
    OpenAnalysis(
        {QStringLiteral("Direct attack"), QStringLiteral("Confine"), QStringLiteral("Hold")});
    AddSafetyIssues({QStringLiteral("Rolling rocks")});
    const qint32 issue = IssueKey(QStringLiteral("Rolling rocks"));
    // One value for each of the four rows. 9.99 has no exact float, so the cell has to show it
    // rounded and not with its trailing digits.
    const float stored[] = {7.25f, 10.0f, 0.125f, 9.99f};
    const qint32 outcomes[] = {OutcomeKey(1, 1), OutcomeKey(2, 1), OutcomeKey(3, 1),
                               WorstCaseKey()};
    // Written before the form is shown, so these ratings come from the file and not from typing.
    for (int i = 0; i < 4; ++i)
        Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                            "VALUES (?1, ?2, ?3, '')"),
             {outcomes[i], issue, stored[i]});
    ShowForm<frm52SafetyRatings>();
    EXPECT_TEXT_EQ(Column(Grid(), NumberCol),
                   (QStringList{QStringLiteral("7.25"), QStringLiteral("10"),
                                QStringLiteral("0.125"), QStringLiteral("9.99")}));
    for (int row = 1; row <= 4; ++row)
        EXPECT_FALSE(Grid()->IsTextCut(row, NumberCol))
            << Grid()->TextMatrix(row, NumberCol).toStdString();
}

TEST_F(SafetyRatingsWorksheet, APressSetsTheRatingInTenthsOfTheBarsWidth)
{
    ShowRatings();
    NarrowBar();
    // twips from the bar's left edge -> rating; halfway between two tenths goes up.
    const std::pair<int, int> cases[] = {{0, 0}, {1485, 10}, {375, 3}, {360, 2}, {975, 7}, {60, 0}};
    for (const auto& [twips, value] : cases) {
        SCOPED_TRACE(twips);
        PressCell(Grid(), 2, BarCol, twips);
        ReleaseCell(Grid(), 2, BarCol, twips);
        // Cell text, bar length and rating object must all have followed the pointer; the bar
        // counts in percent, so 7 fills 70.
        EXPECT_EQ(Grid()->TextMatrix(2, NumberCol), QString::number(value));
        EXPECT_EQ(Grid()->CellFloodPercent(2, BarCol), 10 * value);
        EXPECT_EQ(Form()->Rating(2)->RawScore(), float(value));
    }
}

TEST_F(SafetyRatingsWorksheet, DraggingFollowsThePointerAndStopsAtTheBarsEnds)
{
    ShowRatings();
    NarrowBar();
    // 450 of 1500 twips is 3. The press alone sets the rating, before any release.
    PressCell(Grid(), 1, BarCol, 450);
    EXPECT_EQ(Form()->Rating(1)->RawScore(), 3.0f);
    DragCell(Grid(), 1, BarCol, 2400); // past the right edge
    EXPECT_EQ(Form()->Rating(1)->RawScore(), 10.0f);
    // Column 2 lies left of the bar; the drag still belongs to the bar where it began, and its
    // value stops at 0.
    DragCell(Grid(), 1, 2, 0); // left of the bar
    EXPECT_EQ(Form()->Rating(1)->RawScore(), 0.0f);
    EXPECT_EQ(Grid()->CellFloodPercent(1, BarCol), 0);
    // The release takes the pointer's place once more: 750 twips set 5, although the last drag
    // left 0.
    ReleaseCell(Grid(), 1, BarCol, 750);
    EXPECT_EQ(Form()->Rating(1)->RawScore(), 5.0f);
    // The drag over the acres moved the bar and selected no cell beside it.
    EXPECT_EQ(Grid()->Selection(), (grid::CellRange{1, BarCol, 1, BarCol}));
    // After the release the pointer moves the bar no more.
    DragCell(Grid(), 1, BarCol, 1350);
    EXPECT_EQ(Form()->Rating(1)->RawScore(), 5.0f);
    EXPECT_EQ(Grid()->Row(), 1);

    // A drag that started outside the bar column changes nothing.
    PressCell(Grid(), 2, 1, 100);
    DragCell(Grid(), 2, BarCol, 800);
    EXPECT_EQ(Grid()->TextMatrix(2, NumberCol), QStringLiteral("0"));
    EXPECT_EQ(Form()->Rating(2)->RawScore(), 0.0f);
}

TEST_F(SafetyRatingsWorksheet, AReleaseOnTheSameValueStillMarksTheRatingChanged)
{
    ShowRatings();
    NarrowBar();
    // Pressing where the value already stands is no change yet; the release is what marks it. That
    // lets a user give a deliberate 0 to an outcome that shows 0 because it was never rated.
    PressCell(Grid(), 1, BarCol, 0); // 0: the value the row already shows
    EXPECT_FALSE(Form()->Rating(1)->IsDirty());
    ReleaseCell(Grid(), 1, BarCol, 0);
    EXPECT_TRUE(Form()->Rating(1)->IsDirty());
    Form()->SaveChanges();
    EXPECT_EQ(Stored(OutcomeKey(1, 1), IssueKey(QStringLiteral("Rolling rocks"))).toDouble(), 0.0);
}

// Bar and rating are checked while the editor is still open, the cell's text after Return, because
// the rating follows each key and the cell takes its final form at the end.
TEST_F(SafetyRatingsWorksheet, TypedRatingsFollowEveryKeyAndAreCappedAtTen)
{
    ShowRatings();
    struct Case
    {
        const char* typed;
        int barWhileTyping;
        float rating;
        const char* cellAfter;
    };
    // The bar shows whole percents, so 7.25 gives 72.5 and is drawn as 73, while the rating keeps
    // 7.25. For 12 the cap applies during typing already: bar and rating stand at 10 before
    // Return.
    const Case cases[] = {{"12", 100, 10.0f, "10"},
                          {"7.25", 73, 7.25f, "7.25"},
                          {"-3a", 30, 3.0f, "3"}, // the minus and the letter are dropped
                          {".5", 5, 0.5f, "0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClickCell(Grid(), 2, NumberCol);
        ASSERT_TRUE(Grid()->IsEditing());
        // The editor opens with the cell's present number; selecting it makes the typed keys
        // replace it and not add to it.
        Grid()->Editor()->selectAll();
        Type(Grid()->Editor(), QString::fromLatin1(c.typed));
        EXPECT_EQ(Grid()->CellFloodPercent(2, BarCol), c.barWhileTyping);
        EXPECT_EQ(Form()->Rating(2)->RawScore(), c.rating);
        Press(Grid()->Editor(), Qt::Key_Return);
        EXPECT_EQ(Grid()->TextMatrix(2, NumberCol), QString::fromLatin1(c.cellAfter));
        EXPECT_FALSE(Grid()->IsTextCut(2, NumberCol));
    }
    // At most four characters.
    ClickCell(Grid(), 2, NumberCol);
    Grid()->Editor()->selectAll();
    Type(Grid()->Editor(), QStringLiteral("123456"));
    EXPECT_EQ(Grid()->EditText(), QStringLiteral("1234"));
    Press(Grid()->Editor(), Qt::Key_Return);

    // A later drag to the position of 7 replaces a typed 7.25.
    ClickCell(Grid(), 1, NumberCol);
    Grid()->Editor()->selectAll();
    Type(Grid()->Editor(), QStringLiteral("7.25"));
    Press(Grid()->Editor(), Qt::Key_Return);
    // The bar gets its fixed width just before the press that needs it: 1050 / 150 = 7.
    NarrowBar();
    PressCell(Grid(), 1, BarCol, 1050);
    ReleaseCell(Grid(), 1, BarCol, 1050);
    EXPECT_EQ(Grid()->TextMatrix(1, NumberCol), QStringLiteral("7"));
    EXPECT_EQ(Form()->Rating(1)->RawScore(), 7.0f);
    // No editor opens outside the number column.
    ClickCell(Grid(), 1, 1);
    EXPECT_FALSE(Grid()->IsEditing());
}

// No save is called here. Leaving the row must write its text by itself, since the one text box
// serves all rows and is about to be filled with the next row's rationale.
TEST_F(SafetyRatingsWorksheet, ARationaleIsWrittenBeforeTheNextRowsIsShown)
{
    ShowRatings();
    const qint32 rocks = IssueKey(QStringLiteral("Rolling rocks"));
    Form()->txtRating()->setFocus();
    Type(Form()->txtRating(), QStringLiteral("Spotters above the line"));
    ClickCell(Grid(), 2, 1);
    // Read from the file and not from the form, which proves that the text was written on the
    // change of row.
    EXPECT_EQ(Stored(OutcomeKey(1, 1), rocks, "Description").toString(),
              QStringLiteral("Spotters above the line"));
    EXPECT_TEXT_EQ(Form()->lblOutcome()->text(), QStringLiteral("B. Confine 1. Target"));
    EXPECT_TEXT_EQ(Form()->txtRating()->Text(), QString());
    ClickCell(Grid(), 3, 1);
    EXPECT_TEXT_EQ(Form()->lblOutcome()->text(), QStringLiteral("Worst Case"));
    // Back on the first row, the text typed before must return.
    ClickCell(Grid(), 1, 1);
    EXPECT_TEXT_EQ(Form()->txtRating()->Text(), QStringLiteral("Spotters above the line"));
}

TEST_F(SafetyRatingsWorksheet, ShowingStoredRationalesWritesNothing)
{
    ShowRatings();
    const qint32 rocks = IssueKey(QStringLiteral("Rolling rocks"));
    // Inserted while a form is already open, which knows nothing of this row; that is why the form
    // is destroyed and shown again below.
    Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                        "VALUES (?1, ?2, 4, 'Loose slope')"),
         {OutcomeKey(2, 1), rocks});
    const QString count = QStringLiteral("SELECT COUNT(*) FROM Scores");
    // Counted after the insert, so that a row written by mere viewing would raise the number.
    const int rows = Value(count).toInt();
    form.reset();
    ShowForm<frm52SafetyRatings>();
    ClickCell(Grid(), 2, 1);
    EXPECT_TEXT_EQ(Form()->txtRating()->Text(), QStringLiteral("Loose slope"));
    EXPECT_FALSE(Form()->Rating(2)->IsDirty());
    // Changing the row, then the issue, then saving passes through the occasions on which the
    // worksheet could write.
    ClickCell(Grid(), 1, 1);
    ClickEntry(Form()->lstObjectives(), QStringLiteral("    Night operations"));
    Form()->SaveChanges();
    EXPECT_EQ(Value(count).toInt(), rows);
    EXPECT_EQ(Stored(OutcomeKey(2, 1), rocks).toDouble(), 4.0);
}

TEST_F(SafetyRatingsWorksheet, PickingTheRootShowsTheIssueBelowAndValuesComeBack)
{
    ShowRatings();
    NarrowBar();
    // 1200 / 150 sets 8 for the second outcome, a value to recognise after switching issues and
    // back.
    PressCell(Grid(), 2, BarCol, 1200);
    ReleaseCell(Grid(), 2, BarCol, 1200);
    ClickEntry(Form()->lstObjectives(), QStringLiteral("    Night operations"));
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Night operations"));
    EXPECT_EQ(Grid()->TextMatrix(2, NumberCol), QStringLiteral("0"));
    EXPECT_EQ(Grid()->Row(), 1);
    // The root cannot be rated itself, so picking it moves the choice to entry 1, the first issue
    // below.
    ClickEntry(Form()->lstObjectives(), QStringLiteral("Safety Issues"));
    EXPECT_EQ(Form()->lstObjectives()->ListIndex(), 1);
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Rolling rocks"));
    EXPECT_EQ(Grid()->TextMatrix(2, NumberCol), QStringLiteral("8"));
    EXPECT_EQ(Grid()->CellFloodPercent(2, BarCol), 80);
}

TEST_F(SafetyRatingsWorksheet, WithoutIssuesTheOutcomesShowEmptyAndNothingCanBeRated)
{
    // The braces pass an empty list, so the default issues are not used and the root remains the
    // single entry.
    ShowRatings({});
    EXPECT_EQ(Form()->lstObjectives()->ListCount(), 1);
    EXPECT_FALSE(Form()->lstObjectives()->isEnabled());
    EXPECT_FALSE(Grid()->isEnabled());
    EXPECT_FALSE(Form()->txtRating()->isEnabled());
    // The header and three outcomes still show, though without an issue their ratings are blank
    // and not 0.
    EXPECT_EQ(Grid()->Rows(), 4);
    EXPECT_TEXT_EQ(Column(Grid(), NumberCol), (QStringList{QString(), QString(), QString()}));
    // Saving with no issue chosen must pass quietly.
    Form()->SaveChanges();
}

TEST_F(SafetyRatingsWorksheet, WithoutAlternativesAtLevelThreeTheGridIsEmpty)
{
    // At level 3 no row for the shared worst case appears, so without alternatives the header is
    // all that is left.
    OpenAnalysis({}, 3);
    AddSafetyIssues({QStringLiteral("Rolling rocks")});
    ShowForm<frm52SafetyRatings>();
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Rolling rocks"));
    // With no outcome row there is no current rating; code that uses it has to allow for null.
    EXPECT_EQ(Form()->CurrentRating(), nullptr);
    Form()->SaveChanges();
}

TEST_F(SafetyRatingsWorksheet, TheWorstCaseRowRatesTheSharedWorstCaseUnderItsOwnKey)
{
    OpenAnalysis({QStringLiteral("Direct attack")});
    AddSafetyIssues({QStringLiteral("Rolling rocks")});
    // A file whose shared worst case is not row 1.
    Exec(QStringLiteral("UPDATE Outcomes SET ItemKey = 900 WHERE ParentKey = 0"));
    // The zone shares refer to the outcome by key and must move with it, or they would belong to
    // no outcome.
    Exec(QStringLiteral("UPDATE OutcomeFMZs SET OutcomeKey = 900 WHERE OutcomeKey = 1"));
    // Objects read earlier still carry the old key, so they are dropped before the form is shown.
    a1Tovala::ClearCollections();
    ShowForm<frm52SafetyRatings>();
    ASSERT_EQ(Grid()->TextMatrix(2, 0), QStringLiteral("Worst Case"));
    NarrowBar();
    // One alternative at level 1 leaves the worst case in row 2; 900 / 150 = 6.
    PressCell(Grid(), 2, BarCol, 900);
    ReleaseCell(Grid(), 2, BarCol, 900);
    Form()->SaveChanges();
    const qint32 rocks = IssueKey(QStringLiteral("Rolling rocks"));
    EXPECT_EQ(Stored(900, rocks).toDouble(), 6.0);
    // Nothing may be stored under key 1, which a form that took the worst case's key for granted
    // would have used.
    EXPECT_FALSE(Stored(1, rocks).isValid());
    // Makes the score below come from the file and not from an outcome cached before the save.
    a1Tovala::ClearCollections();
    EXPECT_EQ(g53Outcomes::GetWorstCaseOutcome()->RawSafetyScore(rocks), 6.0f);
}

TEST_F(SafetyRatingsWorksheet, TheFrameStoresARatingWhenTheUserMovesOnAndScoresFollow)
{
    OpenAnalysis({QStringLiteral("Direct attack")});
    AddSafetyIssues({QStringLiteral("Rolling rocks")});
    // The fixture's own hold on the file ends here, before the program's window starts to work
    // with it.
    u11Datafile::CloseDatafile();
    StartWindow();
    ShowWorksheet(5, 2);
    auto* grid = Control<FlexGrid>(QStringLiteral("Grid1"));
    ASSERT_NE(grid, nullptr);
    TypeInCell(grid, 1, NumberCol, QStringLiteral("8"));
    // The rating is still the form's own; the cached outcome scores what was saved before.
    const qint32 rocks = IssueKey(QStringLiteral("Rolling rocks"));
    // Moving to another worksheet is the step that saves; no SaveChanges is called in this test.
    ShowWorksheet(5, 3);
    EXPECT_EQ(Stored(OutcomeKey(1, 1), rocks).toDouble(), 8.0);
    // The outcome's score must follow the save without the test dropping the collections.
    EXPECT_EQ(g51Alternatives::GetAlternatives()->At(1)->Outcome(1)->RawSafetyScore(rocks), 8.0f);
    // Read once more after the program has ended, to show that the rating is in the file itself
    // and not just in the running program.
    ExitProgram();
    EXPECT_EQ(
        ClosedFileValue(QStringLiteral("SELECT Value FROM Scores WHERE CriterionKey = ?1"), {rocks})
            .toDouble(),
        8.0);
}

} // namespace
