/*
 * Runs the prioritize form with its two grids, safety issues and objectives, and checks that a
 * priority stays the same in the row's object, the number cell, the bar and the percent column.
 * Priorities are changed by typing into the number cell or by mouse events sent to the bar cell,
 * and StoredPriority then tells whether the change has reached the Objectives table. Most data is
 * prepared in the model or by SQL and the loaded objects released before the form is built, so
 * that the form reads stored values. Two tests go through the main window instead, to cover what
 * happens when the user leaves the worksheet.
 */
#include "PlanningFixture.h"

#include "frame/UIMode.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c41Objective.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "worksheets/planning/PlanningWorksheets.h"
#include "worksheets/planning/frm34Prioritize.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest/QTest>

using namespace tovala;

using grid::FlexGrid;

namespace {

// Red and blue are both C0, so the value means the same colour whether it is read in RGB or BGR
// order.
constexpr long LightGreen = 0xC0FFC0;

class PrioritizeWorksheet : public PlanningFixture
{
protected:
    // The base fixture is set up first and the worksheets registered after it, before a test body
    // runs, so they are known by the time a test opens one through the window.
    void SetUp() override
    {
        PlanningFixture::SetUp();
        worksheets_planning::RegisterWorksheets();
    }
    void TearDown() override
    {
        form.reset();
        PlanningFixture::TearDown();
    }

    // The open file with safety issues of these priorities ("Issue 1" ...); with none given,
    // the issues keep the priority a new issue gets.
    void OpenFileWithIssues(const std::vector<int>& priorities, int count = -1)
    {
        // A count of -1 means one issue for each priority given. A larger count adds issues that
        // keep their initial priority: ({}, 2) makes two issues of priority 10.
        OpenFile();
        const int n = count >= 0 ? count : int(priorities.size());
        for (int i = 0; i < n; ++i) {
            const auto issue =
                g42SafetyIssues::NewSafetyIssue(QStringLiteral("Issue %1").arg(i + 1), 2);
            if (i < int(priorities.size())) {
                issue->SetPriority(priorities[size_t(i)]);
                issue->SaveChanges();
            }
        }
        // Lets go of the objects made above, so that the form works from what was stored and not
        // from these instances.
        g42SafetyIssues::ReleaseSafetyIssues();
    }
    // The form is sized and shown before Setup, because the mouse and editor tests need cells that
    // have a real place on screen.
    void ShowForm()
    {
        form = std::make_unique<frm34Prioritize>();
        form->resize(800, 500);
        form->show();
        form->Setup();
    }
    FlexGrid* Safety() const { return form->grdSafety(); }
    FlexGrid* Objectives() const { return form->Grid1(); }
    // Starts at row 1 by default to leave out the header. Tests on safety issues pass 2 to leave
    // out the root row as well, whose number and percent are blank.
    static QStringList Column(FlexGrid* g, int col, int from = 1)
    {
        QStringList texts;
        for (int row = from; row < g->Rows(); ++row)
            texts << g->TextMatrix(row, col);
        return texts;
    }
    // The first row of Grid1 that shows an objective of the category with the name.
    int ObjectiveRow(int nth) const
    {
        // Counts objectives from one in grid order, across categories; category rows are passed
        // over. With eighteen objectives ObjectiveRow(18) is the last, and a number beyond that
        // gives -1.
        int seen = 0;
        for (int row = 1; row < Objectives()->Rows(); ++row) {
            const auto object = form->RowObject(Objectives(), row);
            if (object && object->bObjective() && ++seen == nth)
                return row;
        }
        return -1;
    }
    // A mouse event on the grid at a point so many twips into a cell of the row.
    static void Mouse(FlexGrid* g, QEvent::Type type, int row, int col, int twipsIn,
                      Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // Cell positions are in twips, 15 to the pixel, and the division drops the remainder. In a
        // cell that starts on a whole pixel, 1439 twips becomes 95 pixels, which is 1425 twips.
        // The three extra pixels put the point inside the row and off its top border.
        const QPoint pos((g->ColPos(col) + twipsIn) / 15, g->RowPos(row) / 15 + 3);
        QMouseEvent event(type, QPointF(pos), QPointF(g->viewport()->mapToGlobal(pos)), button,
                          buttons, Qt::NoModifier);
        // The event goes to the viewport, where a scrolling widget receives its mouse input.
        // sendEvent returns after the handlers have run, so a test can check the result on the
        // next line, and it leaves ownership of the event here.
        QApplication::sendEvent(g->viewport(), &event);
    }
    static void Press(FlexGrid* g, int row, int col, int twipsIn,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(g, QEvent::MouseButtonPress, row, col, twipsIn, button, button);
    }
    static void Drag(FlexGrid* g, int row, int col, int twipsIn)
    {
        // Qt reports a move with no button of its own and the held ones in the second argument. A
        // release is the reverse: it names the button that went up and no longer lists it as held.
        Mouse(g, QEvent::MouseMove, row, col, twipsIn, Qt::NoButton, Qt::LeftButton);
    }
    static void Release(FlexGrid* g, int row, int col, int twipsIn)
    {
        Mouse(g, QEvent::MouseButtonRelease, row, col, twipsIn, Qt::LeftButton, Qt::NoButton);
    }
    // Starts the editor in the number cell of the row and types the text into it.
    static void TypeInNumberCell(FlexGrid* g, int row, const QString& text)
    {
        // Moving to a number cell opens its editor, but selecting the cell that is already current
        // is no move, so there the editor has to be started explicitly.
        if (g->Row() == row && g->Col() == 1)
            g->EditCell();
        else
            g->Select(row, 1);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(g->IsEditing());
        // With the old number selected, the first key replaces it. An empty text types nothing and
        // leaves the selection standing, ready for a Backspace.
        g->Editor()->selectAll();
        ::Type(g->Editor(), text);
    }
    // Reads the table and not the object, so it shows what has really been written. A key without
    // a row also gives 0, so a test expecting 0 should first see another value there.
    qint32 StoredPriority(qint32 key)
    {
        return Value(QStringLiteral("SELECT Priority FROM Objectives WHERE Key = ?1"), {key})
            .toInt();
    }

    // Stays null in the tests that use the main window, where the window holds the form and the
    // test looks it up.
    std::unique_ptr<frm34Prioritize> form;
};

TEST_F(PrioritizeWorksheet, BothGridsShowTheirTreesWithPrioritiesBarsAndPercents)
{
    OpenFileWithIssues({}, 2);
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w34"));
    EXPECT_TRUE(form->font().bold());
    for (FlexGrid* g : {Safety(), Objectives()}) {
        EXPECT_EQ(g->Cols(), 4);
        EXPECT_EQ(g->ColWidth(0), 2460);
        EXPECT_EQ(g->ColWidth(1), 480);
        EXPECT_EQ(g->ColWidth(2), 1440);
        EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Priority (0 low, 10 high)"));
        EXPECT_EQ(g->TextMatrix(0, 2), QStringLiteral("Priority (0 low, 10 high)"));
        EXPECT_EQ(g->TextMatrix(0, 3), QStringLiteral("%"));
        // One heading spans the number and bar columns, which is why both cells carry the same
        // text.
        EXPECT_EQ(g->MergedRange(0, 1), (grid::CellRange{0, 1, 0, 2}));
        EXPECT_EQ(g->ColDataType(3), grid::DataType::Single);
        EXPECT_EQ(g->FloodColor(), 0xFF0000);
    }
    EXPECT_EQ(Safety()->TextMatrix(0, 0), QStringLiteral("Safety Issue"));
    EXPECT_EQ(Objectives()->TextMatrix(0, 0), QStringLiteral("Objective"));

    // The root, then the issues a new issue's priority 10 brought in.
    EXPECT_EQ(Column(Safety(), 0),
              (QStringList{QStringLiteral("Safety Issues"), QStringLiteral("    Issue 1"),
                           QStringLiteral("    Issue 2")}));
    EXPECT_EQ(Column(Safety(), 1),
              (QStringList{QString(), QStringLiteral("10"), QStringLiteral("10")}));
    EXPECT_EQ(Safety()->CellFloodPercent(2, 2), 100);
    // Each issue has 10 of a total of 20. The root row takes no part in the sum and its percent is
    // blank.
    EXPECT_EQ(Column(Safety(), 3),
              (QStringList{QString(), QStringLiteral("50"), QStringLiteral("50")}));
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(Safety()->CellBackColor(1, col), LightGreen) << col;
    EXPECT_NE(Safety()->CellBackColor(2, 0), LightGreen);

    // The objectives root is not shown: the first row is the first category.
    const auto all = g41Objectives::AllObjectives();
    // The header adds a row and the hidden root takes one away, so the row count equals the number
    // of nodes.
    EXPECT_EQ(Objectives()->Rows(), all->Count());
    EXPECT_EQ(Objectives()->TextMatrix(1, 0), QStringLiteral("Economic"));
    EXPECT_EQ(Objectives()->TextMatrix(1, 1), QString());
    EXPECT_EQ(Objectives()->CellBackColor(1, 3), LightGreen);
    EXPECT_EQ(Objectives()->TextMatrix(2, 0), QStringLiteral("    Minimize suppression cost"));
    EXPECT_EQ(Objectives()->TextMatrix(2, 1), QStringLiteral("5"));
    EXPECT_EQ(Objectives()->CellFloodPercent(2, 2), 50);
    // 18 objectives of priority 5: 5.56 percent each.
    EXPECT_EQ(Objectives()->TextMatrix(2, 3), QStringLiteral("6"));
    // At() counts from one and starts with the root: At(1) is the root, At(2) the first category,
    // At(3) the first objective. Grid row r therefore shows At(r + 1).
    EXPECT_EQ(form->RowObject(Objectives(), 2), all->At(3));

    // Filling the grids must not mark a node as changed, or opening the worksheet would cause
    // writes.
    for (const auto& node : *all)
        EXPECT_FALSE(node->IsDirty());
    for (const auto& node : *g42SafetyIssues::AllSafetyIssues())
        EXPECT_FALSE(node->IsDirty());
    EXPECT_EQ(form->CurrentSafetyIssue(), nullptr);
    EXPECT_EQ(form->CurrentObjective(), nullptr);
    // The trace uses the name frmPrioritize, without the number that the class name has.
    EXPECT_EQ(
        TraceLines(QStringLiteral("frmPrioritize")),
        (QStringList{QStringLiteral("Load frmPrioritize"), QStringLiteral("frmPrioritize.Setup")}));
}

// One safety issue is made for each priority, and percents holds the texts expected in the same
// order from row 2 down.
struct PercentCase
{
    std::vector<int> priorities;
    QStringList percents;
};

class PriorityPercents : public PrioritizeWorksheet,
                         public ::testing::WithParamInterface<PercentCase>
{
};

TEST_P(PriorityPercents, ShowEachIssuesShareRoundedHalvesUp)
{
    OpenFileWithIssues(GetParam().priorities);
    ShowForm();
    EXPECT_EQ(Column(Safety(), 3, 2), GetParam().percents);
}

// Shares are rounded one by one, so they need not add up to 100: 1 and 7 give 12.5 and 87.5, shown
// as 13 and 88, and three equal issues show 33 each. When the total is zero there is nothing to
// divide by, and the issues share equally, 25 each for four.
INSTANTIATE_TEST_SUITE_P(Cases, PriorityPercents,
                         ::testing::Values(PercentCase{{5, 3, 2}, {"50", "30", "20"}},
                                           PercentCase{{1, 1, 1}, {"33", "33", "33"}},
                                           PercentCase{{1, 7}, {"13", "88"}},
                                           PercentCase{{0, 0, 0, 0}, {"25", "25", "25", "25"}},
                                           PercentCase{{0, 4}, {"0", "100"}}));

TEST_F(PrioritizeWorksheet, TypingAPriorityFollowsEveryKeyAndIsCappedAtTen)
{
    OpenFileWithIssues({5, 5});
    ShowForm();
    TypeInNumberCell(Safety(), 2, QStringLiteral("7"));
    const auto issue = form->RowObject(Safety(), 2);
    EXPECT_EQ(form->CurrentSafetyIssue(), issue);
    EXPECT_EQ(issue->Priority(), 7);
    EXPECT_EQ(Safety()->CellFloodPercent(2, 2), 70);
    // 7 of 12 is 58.3 percent and 5 of 12 is 41.7. The other issue's percent changes too, although
    // the edit is still open.
    EXPECT_EQ(Column(Safety(), 3, 2), (QStringList{QStringLiteral("58"), QStringLiteral("42")}));

    Safety()->Editor()->selectAll();
    // The keys arrive one at a time, so the priority passes through 1 before 15 is cut to 10.
    // After the commit the cell shows the capped value, not the text as typed.
    Type(Safety()->Editor(), QStringLiteral("15"));
    EXPECT_EQ(issue->Priority(), 10);
    EXPECT_EQ(Safety()->CellFloodPercent(2, 2), 100);
    Safety()->CommitPendingEdit();
    EXPECT_EQ(Safety()->TextMatrix(2, 1), QStringLiteral("10"));
    EXPECT_FALSE(TraceLines(QStringLiteral("grdSafety_AfterEdit")).isEmpty());

    // Types nothing and leaves the old number selected, so the Backspace empties the editor. An
    // empty editor counts as priority 0, and the commit writes that 0 into the cell.
    TypeInNumberCell(Safety(), 2, QString());
    ::Press(Safety()->Editor(), Qt::Key_Backspace);
    EXPECT_EQ(issue->Priority(), 0);
    EXPECT_EQ(Safety()->CellFloodPercent(2, 2), 0);
    Safety()->CommitPendingEdit();
    EXPECT_EQ(Safety()->TextMatrix(2, 1), QStringLiteral("0"));
}

TEST_F(PrioritizeWorksheet, OnlyDigitsCanBeTypedAndAtMostFour)
{
    OpenFileWithIssues({5});
    ShowForm();
    TypeInNumberCell(Safety(), 2, QStringLiteral("a-.+ 3x"));
    EXPECT_EQ(Safety()->EditText(), QStringLiteral("3"));
    // The editor already holds "3", so three of the five zeros fit before the limit of four
    // characters.
    Type(Safety()->Editor(), QStringLiteral("00000"));
    EXPECT_EQ(Safety()->EditText(), QStringLiteral("3000"));
}

TEST_F(PrioritizeWorksheet, NoEditorOpensOnGroupRowsOrOutsideTheNumberColumn)
{
    OpenFileWithIssues({5});
    ShowForm();
    struct Place
    {
        FlexGrid* grid;
        int row;
        int col;
    };
    const int objective = ObjectiveRow(1);
    const Place places[] = {{Safety(), 1, 1},
                            {Objectives(), 1, 1},
                            {Safety(), 2, 0},
                            {Safety(), 2, 2},
                            {Safety(), 2, 3},
                            {Objectives(), objective, 0},
                            {Objectives(), objective, 2},
                            {Objectives(), objective, 3}};
    // Both ways into the editor are tried on each cell, selecting it and asking for the editor
    // outright, because a refusal has to hold for both.
    for (const Place& p : places) {
        p.grid->Select(p.row, p.col);
        p.grid->EditCell();
        EXPECT_FALSE(p.grid->IsEditing())
            << p.grid->objectName().toStdString() << " " << p.row << "," << p.col;
    }
    // The counterpart to the refusals: on the same objective row the number column does open, and
    // by selection alone.
    Objectives()->Select(objective, 1);
    EXPECT_TRUE(Objectives()->IsEditing());
}

TEST_F(PrioritizeWorksheet, ChangingAnObjectiveRewritesEveryObjectivesPercentAndNoIssues)
{
    OpenFileWithIssues({5, 3});
    ShowForm();
    const QStringList issuesBefore = Column(Safety(), 3);
    const int first = ObjectiveRow(1);
    const int last = ObjectiveRow(18);
    TypeInNumberCell(Objectives(), first, QStringLiteral("10"));
    // 10 of 95, and 5 of 95 for the other seventeen, in every category.
    EXPECT_EQ(Objectives()->TextMatrix(first, 3), QStringLiteral("11"));
    // 5 of 95 is 5.26 percent and shows as 5, whereas 5 of 90 showed as 6 before the edit. A row
    // that was not rewritten would therefore be noticed.
    EXPECT_EQ(Objectives()->TextMatrix(ObjectiveRow(2), 3), QStringLiteral("5"));
    EXPECT_EQ(Objectives()->TextMatrix(last, 3), QStringLiteral("5"));
    EXPECT_EQ(Objectives()->TextMatrix(1, 3), QString());
    EXPECT_EQ(Column(Safety(), 3), issuesBefore);
}

TEST_F(PrioritizeWorksheet, PressingAndDraggingTheBarSetsThePriorityInTenths)
{
    OpenFileWithIssues({5, 5});
    ShowForm();
    FlexGrid* g = Safety();
    const auto issue = form->RowObject(g, 2);
    struct Step
    {
        int twips;
        int value;
    };
    // The bar cell is 1440 twips wide: 360 is a quarter (0.25 rounds up to 0.3).
    const Step presses[] = {{0, 0}, {360, 3}, {345, 2}, {1439, 10}, {720, 5}};
    // Each press asks for a value different from the one before it, starting from 5, so a press
    // that had no effect would fail. The release ends the drag before the next press.
    for (const Step& s : presses) {
        Press(g, 2, 2, s.twips);
        EXPECT_EQ(issue->Priority(), s.value) << s.twips;
        EXPECT_EQ(g->TextMatrix(2, 1), QString::number(s.value)) << s.twips;
        EXPECT_EQ(g->CellFloodPercent(2, 2), 10 * s.value) << s.twips;
        Release(g, 2, 2, s.twips);
    }
    EXPECT_EQ(form->CurrentSafetyIssue(), issue);

    // Once started on the bar, the drag follows the pointer outside it and stops at the ends: to
    // the right of the bar gives 10, to the left 0. Back inside, 1080 of 1440 is 0.75, which
    // rounds up to 8.
    Press(g, 2, 2, 720);
    Drag(g, 2, 3, 600);
    EXPECT_EQ(issue->Priority(), 10);
    Drag(g, 2, 0, 100);
    EXPECT_EQ(issue->Priority(), 0);
    Drag(g, 2, 2, 1080);
    Release(g, 2, 2, 1080);
    EXPECT_EQ(issue->Priority(), 8);
    // 8 of 13 is 61.5 percent and 5 of 13 is 38.5; both are rounded from the exact share, 61.54
    // and 38.46.
    EXPECT_EQ(Column(g, 3, 2), (QStringList{QStringLiteral("62"), QStringLiteral("38")}));
    // This move still reports the left button as held, but the release has ended the drag, so the
    // value stays.
    Drag(g, 2, 2, 200);
    EXPECT_EQ(issue->Priority(), 8);
}

// A drag that leaves the bar for the name and percent cells, in both grids, moves the bar and
// highlights nothing: the selection stays the bar cell, as it does for a Shift+click.
TEST_F(PrioritizeWorksheet, ADragOnABarChangesTheBarOnlyAndSelectsNoCells)
{
    OpenFileWithIssues({5, 5});
    ShowForm();
    for (FlexGrid* g : {Safety(), Objectives()}) {
        SCOPED_TRACE(g->objectName().toStdString());
        const int row = g == Safety() ? 2 : ObjectiveRow(1);
        Press(g, row, 2, 720);
        Drag(g, row, 0, 100);
        // The pointer is now in the row below, yet the drag goes on changing the row where it
        // began. Being right of the bar, it gives that row 10.
        Drag(g, row + 1, 3, 100);
        Release(g, row + 1, 3, 100);
        EXPECT_EQ(form->RowObject(g, row)->Priority(), 10);
        const grid::CellRange selection = g->Selection();
        EXPECT_EQ(
            std::vector<int>({selection.row1, selection.col1, selection.row2, selection.col2}),
            std::vector<int>({row, 2, row, 2}));
        // Samples a point two pixels into the name cell at half its height, ahead of the indented
        // text, so that the colour read is the cell's background.
        const QPoint nameCell(widgets::TwipsToPixels(g->ColPos(0)) + 2,
                              widgets::TwipsToPixels(g->RowPos(row) + g->RowHeight(row) / 2));
        EXPECT_NE(g->viewport()->grab().toImage().pixelColor(nameCell),
                  g->palette().color(QPalette::Active, QPalette::Highlight));

        const QPoint percentCell(widgets::TwipsToPixels(g->ColPos(3)) + 4,
                                 widgets::TwipsToPixels(g->RowPos(row) + g->RowHeight(row) / 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, percentCell);
        EXPECT_EQ(g->Selection(), (grid::CellRange{g->Row(), g->Col(), g->Row(), g->Col()}));
    }
}

TEST_F(PrioritizeWorksheet, TheMouseOutsideABarChangesNothing)
{
    OpenFileWithIssues({5, 5});
    ShowForm();
    FlexGrid* g = Safety();
    const auto issue = form->RowObject(g, 2);
    // A drag belongs to the cell where the button went down. Pressed on the name, it does not take
    // hold of the bar when the pointer crosses it.
    Press(g, 2, 0, 100);
    Drag(g, 2, 2, 1400);
    Release(g, 2, 2, 1400);
    EXPECT_EQ(issue->Priority(), 5);
    // The root's bar takes no priority.
    Press(g, 1, 2, 1400);
    EXPECT_EQ(form->RowObject(g, 1)->Priority(), 10);
    EXPECT_EQ(g->TextMatrix(1, 1), QString());
    Release(g, 1, 2, 1400);
    // A right press sets the value once; moving after it does not drag.
    Press(g, 2, 2, 1440 / 10 * 3, Qt::RightButton);
    EXPECT_EQ(issue->Priority(), 3);
    // Had the right button started a drag, this position near the bar's end would have set 10.
    Mouse(g, QEvent::MouseMove, 2, 2, 1400, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(issue->Priority(), 3);
}

TEST_F(PrioritizeWorksheet, APriorityIsWrittenWhenTheUserMovesOnInEitherGrid)
{
    OpenFileWithIssues({5, 5});
    ShowForm();
    const auto issue = form->RowObject(Safety(), 2);
    TypeInNumberCell(Safety(), 2, QStringLiteral("2"));
    // Typing changes the object at once but not the table, which still has the old 5. Moving to
    // another row, even in the other grid, is what writes it.
    EXPECT_EQ(StoredPriority(issue->ItemKey()), 5);
    Objectives()->Select(ObjectiveRow(1), 0);
    EXPECT_EQ(StoredPriority(issue->ItemKey()), 2);
    EXPECT_FALSE(issue->IsDirty());

    const int row = ObjectiveRow(3);
    const auto objective = form->RowObject(Objectives(), row);
    // A press at the very start of the bar sets 0. The table keeps 5 until the press in the safety
    // grid moves the user on.
    Press(Objectives(), row, 2, 0);
    Release(Objectives(), row, 2, 0);
    EXPECT_EQ(StoredPriority(objective->ItemKey()), 5);
    Press(Safety(), 3, 2, 1439);
    EXPECT_EQ(StoredPriority(objective->ItemKey()), 0);
}

TEST_F(PrioritizeWorksheet, AFileWithoutIssuesOrObjectivesShowsEmptyGrids)
{
    OpenFile();
    Exec(QStringLiteral("DELETE FROM Objectives WHERE Key > 2"));
    // The remaining rows must not point to children that have just been deleted. The release after
    // it makes the model read the changed table.
    Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 0"));
    g41Objectives::ReleaseObjectives();
    ShowForm();
    // The safety grid keeps its header and root row, while the objectives grid, which does not
    // show its root, is left with the header.
    EXPECT_EQ(Safety()->Rows(), 2);
    EXPECT_EQ(Objectives()->Rows(), 1);
    Press(Safety(), 1, 2, 700);
    Release(Safety(), 1, 2, 700);
    // With no issue or objective to store, saving has to pass without a message.
    form->SaveChanges();
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(PrioritizeWorksheet, LeavingDirectlyAfterADragStoresThePriority)
{
    StartWindow();
    ShowWorksheet(3, 4);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w34"));
    EXPECT_FALSE(window->mnuTop(4)->isEnabled());
    EXPECT_TRUE(window->mnuWorksheet(4)->isChecked());
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(window->mnuWorksheet(n)->isChecked(), n == 4) << n;
    auto* shown = FindInWindow<frm34Prioritize>(QStringLiteral("frm34Prioritize"));
    ASSERT_NE(shown, nullptr);
    FlexGrid* g = shown->Grid1();
    // The key is taken now because leaving the worksheet unloads the form, after which shown must
    // not be used.
    const qint32 key = shown->RowObject(g, 2)->ItemKey();
    Press(g, 2, 2, 200);
    // 1300 twips falls on pixel 86, or 1290 twips; of 1440 that is 0.896, so the priority becomes
    // 9.
    Drag(g, 2, 2, 1300);
    Release(g, 2, 2, 1300);
    EXPECT_EQ(shown->RowObject(g, 2)->Priority(), 9);

    // Nothing else in the grid is touched between the release and this call, so leaving the
    // worksheet has to do the storing itself.
    ShowWorksheet(4, 2);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w42"));
    EXPECT_EQ(StoredPriority(key), 9);
    EXPECT_EQ(
        TraceLines(QStringLiteral("frmPrioritize")),
        (QStringList{QStringLiteral("Load frmPrioritize"), QStringLiteral("frmPrioritize.Setup"),
                     QStringLiteral("Unloaded frmPrioritize")}));
}

TEST_F(PrioritizeWorksheet, PriorityTypedJustBeforeMovingOnIsStoredByTheFrame)
{
    StartWindow();
    ShowWorksheet(3, 4);
    auto* shown = FindInWindow<frm34Prioritize>(QStringLiteral("frm34Prioritize"));
    ASSERT_NE(shown, nullptr);
    FlexGrid* g = shown->grdSafety();
    ASSERT_EQ(g->Rows(), 2);
    g = shown->Grid1();
    const qint32 key = shown->RowObject(g, 3)->ItemKey();
    TypeInNumberCell(g, 3, QStringLiteral("8"));
    // The editor is deliberately left open: the test commits nothing, so the typed 8 reaches the
    // table only if changing worksheets finishes the edit first.
    ASSERT_TRUE(g->IsEditing());

    ShowWorksheet(3, 3);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w33"));
    EXPECT_EQ(StoredPriority(key), 8);
}

TEST_F(PrioritizeWorksheet, APressExactlyHalfwayBetweenTwoTenthsRoundsUp)
{
    OpenFileWithIssues({5, 5});
    ShowForm();
    FlexGrid* g = Safety();
    // A bar 1500 twips wide, so that the presses fall on whole pixels at these fractions.
    g->SetColWidth(2, 1500);
    const auto issue = form->RowObject(g, 2);
    struct Step
    {
        int twips;
        int value;
    };
    // The first seven presses lie exactly between two tenths, such as 75 of 1500 at 0.05 and 675
    // at 0.45, and all go up; rounding halves to the even digit would give 0 and 4. The last two,
    // 0.34 and 0.94, lie just below a half and go down.
    const Step presses[] = {{75, 1},   {375, 3},   {525, 4}, {675, 5}, {975, 7},
                            {1125, 8}, {1425, 10}, {510, 3}, {1410, 9}};
    for (const Step& s : presses) {
        Press(g, 2, 2, s.twips);
        EXPECT_EQ(issue->Priority(), s.value) << s.twips << " of 1500";
        EXPECT_EQ(g->CellFloodPercent(2, 2), 10 * s.value) << s.twips << " of 1500";
        Release(g, 2, 2, s.twips);
    }
}

TEST_F(PrioritizeWorksheet, ANewObjectiveArrivesWithPriorityZero)
{
    OpenFileWithIssues({4});
    const auto all = g41Objectives::AllObjectives();
    const auto category = all->At(2);
    ASSERT_TRUE(category->bCategory());
    // Only the key is kept, since the loaded objectives are released next and the form works with
    // newly read ones.
    const qint32 key =
        g41Objectives::NewObjective(QStringLiteral("Protect the trailhead"), category->ItemKey())
            ->ItemKey();
    g41Objectives::ReleaseObjectives();
    ShowForm();
    int row = -1;
    // The row is searched for by key, so the test does not depend on where in its category a new
    // objective is placed. Row 0 is the header, hence the check for a row above 0.
    for (int r = 1; r < Objectives()->Rows(); ++r)
        if (form->RowObject(Objectives(), r)->ItemKey() == key)
            row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(Objectives()->TextMatrix(row, 0), QStringLiteral("    Protect the trailhead"));
    EXPECT_EQ(Objectives()->TextMatrix(row, 1), QStringLiteral("0"));
    EXPECT_EQ(Objectives()->CellFloodPercent(row, 2), 0);
    EXPECT_EQ(Objectives()->TextMatrix(row, 3), QStringLiteral("0"));
    // The eighteen objectives of priority 5 keep their share: 5 of 90 is 5.56 percent.
    EXPECT_EQ(Objectives()->TextMatrix(2, 3), QStringLiteral("6"));
}

} // namespace
