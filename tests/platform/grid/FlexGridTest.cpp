/*
 * Drives a FlexGrid through its public calls and through simulated mouse, key and focus events,
 * then checks the signals it raises, the texts it keeps and the pixels it paints. Many tests share
 * a fixture whose cells have a known pixel size, so that a cell can be turned into a click
 * position or a pixel to probe. A log attached to a grid turns its signals into text lines; a test
 * creates it after the steps it wants left out, acts, and compares what the log hands over. Grid
 * positions are in twips, 15 to a pixel, while Qt events and images use pixels, so the tests
 * convert by 15 between them.
 */
#include "platform/grid/FlexGrid.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QToolTip>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using grid::Alignment;
using grid::CellRange;
using grid::DataType;
using grid::FlexGrid;
using grid::MergeMode;
using grid::SortOrder;

namespace {

// Records every event of a grid as one line, in the order they come.
class EventLog
{
public:
    // Keeps a reference to the grid, so the grid has to outlive the log. Only what happens after
    // construction is recorded: a Select before it leaves no EnterCell line, one after it does.
    explicit EventLog(FlexGrid& grid) : m_grid(grid)
    {
        // The signal carries no cell, so the handler asks the grid. The line thereby also shows
        // that Row and Col already name the new cell when EnterCell is raised.
        QObject::connect(&grid, &FlexGrid::EnterCell, [this] {
            m_lines << QStringLiteral("EnterCell %1,%2").arg(m_grid.Row()).arg(m_grid.Col());
        });
        // Read the same way, but here the expected lines name the old cell: LeaveCell has to be
        // raised before Row and Col change.
        QObject::connect(&grid, &FlexGrid::LeaveCell, [this] {
            m_lines << QStringLiteral("LeaveCell %1,%2").arg(m_grid.Row()).arg(m_grid.Col());
        });
        // The line is written before the hook runs, so an edit that the hook cancels is still
        // recorded. cancel is passed on by reference, which is how the hook's answer gets back to
        // the grid.
        QObject::connect(&grid, &FlexGrid::BeforeEdit, [this](int row, int col, bool& cancel) {
            m_lines << QStringLiteral("BeforeEdit %1,%2").arg(row).arg(col);
            if (onBeforeEdit)
                onBeforeEdit(row, col, cancel);
        });
        // Logs the key as it was typed; the hook may then replace it or set it to 0 through the
        // reference, and that change shows only in the editor's text.
        QObject::connect(&grid, &FlexGrid::KeyPressEdit, [this](int, int, int& key) {
            m_lines << QStringLiteral("KeyPressEdit %1").arg(key);
            if (onKeyPress)
                onKeyPress(key);
        });
        // EditText is read while the signal is being raised, so the line proves that the editor
        // already holds the new text by then.
        QObject::connect(&grid, &FlexGrid::ChangeEdit,
                         [this] { m_lines << QStringLiteral("ChangeEdit ") + m_grid.EditText(); });
        // Takes the text from the cell, not from the editor: the line is right only if the grid
        // stores the text before it raises AfterEdit.
        QObject::connect(&grid, &FlexGrid::AfterEdit, [this](int row, int col) {
            m_lines << QStringLiteral("AfterEdit %1,%2 %3")
                           .arg(row)
                           .arg(col)
                           .arg(m_grid.TextMatrix(row, col));
        });
        // Besides the position in twips, the current cell is written down, so that a test can tell
        // whether the grid moved it before or after raising MouseDown.
        QObject::connect(&grid, &FlexGrid::MouseDown, [this](int button, int, float x, float y) {
            m_lines << QStringLiteral("MouseDown %1 at %2,%3 current %4,%5")
                           .arg(button)
                           .arg(x)
                           .arg(y)
                           .arg(m_grid.Row())
                           .arg(m_grid.Col());
        });
        QObject::connect(&grid, &FlexGrid::MouseUp, [this](int button, int, float, float) {
            m_lines << QStringLiteral("MouseUp %1 current %2,%3")
                           .arg(button)
                           .arg(m_grid.Row())
                           .arg(m_grid.Col());
        });
    }

    // Hands over the lines and empties the log, so each comparison covers just the events since
    // the one before it.
    QStringList Take()
    {
        QStringList lines = m_lines;
        m_lines.clear();
        return lines;
    }

    // Both hooks are empty until a test sets them, and the handlers test for that before calling.
    // They can be set or replaced at any time after construction, since the handlers look them up
    // at each event.
    std::function<void(int, int, bool&)> onBeforeEdit;
    std::function<void(int&)> onKeyPress;

private:
    FlexGrid& m_grid;
    QStringList m_lines;
};

// A shown grid of 4 rows (one header) and 3 columns of 1500 twips (100 pixels), rows 300 twips
// (20 pixels), editable.
class GridTest : public ::testing::Test
{
protected:
    // Three columns of 100 pixels and four rows of 20 take 300 by 80 pixels, which fits the 400 by
    // 200 widget, so nothing is scrolled at the start. The wait is needed because the mouse and
    // painting tests work on a window that is really shown.
    void SetUp() override
    {
        grid.SetRows(4);
        grid.SetCols(3);
        for (int c = 0; c < 3; ++c)
            grid.SetColWidth(c, 1500);
        for (int r = 0; r < 4; ++r)
            grid.SetRowHeight(r, 300);
        grid.SetEditable(true);
        grid.resize(400, 200);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // The centre of a cell in viewport pixels.
    QPoint CellCentre(int row, int col) const
    {
        // Divides twips by 15 to get pixels, then adds half of a 100 by 20 pixel cell. Column 1
        // starts at 1500 twips, so x is 1500 / 15 + 50 = 150. With other column widths or row
        // heights the point is no longer the centre.
        return QPoint(grid.ColPos(col) / 15 + 50, grid.RowPos(row) / 15 + 10);
    }

    FlexGrid grid;
};

// Return is reported as key 13 but causes no ChangeEdit; it ends the edit, and AfterEdit comes
// last. No LeaveCell precedes the first EnterCell. The typed letters arrive as character codes, 97
// for a and 98 for b.
TEST_F(GridTest, TypingRaisesBeforeEditKeyPressChangeAndAfterEditInOrder)
{
    EventLog log(grid);
    grid.Select(1, 1);
    grid.EditCell();
    ASSERT_NE(grid.Editor(), nullptr);
    QTest::keyClicks(grid.Editor(), "ab");
    QTest::keyClick(grid.Editor(), Qt::Key_Return);

    EXPECT_EQ(log.Take(), (QStringList{"EnterCell 1,1", "BeforeEdit 1,1", "KeyPressEdit 97",
                                       "ChangeEdit a", "KeyPressEdit 98", "ChangeEdit ab",
                                       "KeyPressEdit 13", "AfterEdit 1,1 ab"}));
    EXPECT_EQ(grid.TextMatrix(1, 1), "ab");
    EXPECT_FALSE(grid.IsEditing());
}

TEST_F(GridTest, KeyReleasesInTheEditorReachKeyUpEditWithTheKeyCode)
{
    QList<int> codes;
    QObject::connect(&grid, &FlexGrid::KeyUpEdit, [&](int, int, int& code, int) { codes << code; });
    grid.Select(1, 0);
    grid.EditCell();
    QTest::keyClicks(grid.Editor(), "5-");
    // KeyUpEdit gives the code of the key, not of the character: the minus key comes as 189,
    // whereas its character code would be 45. For digits the two are the same.
    EXPECT_EQ(codes, (QList<int>{'5', 189}));

    grid.CommitPendingEdit();
    grid.SetEditable(true);
    codes.clear();
    // Press and release both go to the grid itself. The press opens the editor, so the release
    // arrives at a widget other than the editor and still has to be reported as KeyUpEdit.
    QTest::keyClick(&grid, '7'); // opens the editor; the release still counts
    EXPECT_EQ(codes, (QList<int>{'7'}));
}

TEST_F(GridTest, CodeMovingTheCurrentCellRaisesLeaveThenEnterAndCommitsAnOpenEdit)
{
    grid.Select(1, 1);
    EventLog log(grid);
    grid.EditCell();
    QTest::keyClicks(grid.Editor(), "x");
    // Moving the current cell by code must first close the editor. AfterEdit comes before
    // LeaveCell, so its handler still runs while 1,1 is the current cell.
    grid.SetRow(2);
    EXPECT_EQ(log.Take(), (QStringList{"BeforeEdit 1,1", "KeyPressEdit 120", "ChangeEdit x",
                                       "AfterEdit 1,1 x", "LeaveCell 1,1", "EnterCell 2,1"}));
    // Row 2 and cell 2,1 are already current. Both calls have to notice this, or a handler that
    // sets the current cell again would set off needless LeaveCell and EnterCell events.
    grid.SetRow(2);
    grid.Select(2, 1);
    EXPECT_TRUE(log.Take().isEmpty()) << "setting the current cell again raises nothing";
    grid.SetCol(2);
    EXPECT_EQ(log.Take(), (QStringList{"LeaveCell 2,1", "EnterCell 2,2"}));
}

// A MouseDown handler commonly asks the grid which cell was hit, so the move to that cell, with
// its LeaveCell and EnterCell, has to be finished first.
TEST_F(GridTest, AMousePressMakesThePressedCellCurrentBeforeTheMouseDownHandlerRuns)
{
    grid.Select(1, 0);
    EventLog log(grid);
    const QPoint press = CellCentre(2, 1);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, press);
    // The expected position is the pixel position times 15. The centre of column 1 is 150 pixels
    // from the left, so x reads 2250.
    const QString twips = QStringLiteral("%1,%2").arg(press.x() * 15).arg(press.y() * 15);
    EXPECT_EQ(log.Take(), (QStringList{"LeaveCell 1,0", "EnterCell 2,1",
                                       "MouseDown 1 at " + twips + " current 2,1"}));

    // While the button is held the pressed cell stays current, wherever the pointer goes.
    QMouseEvent move(QEvent::MouseMove, QPointF(CellCentre(3, 2)),
                     grid.viewport()->mapToGlobal(QPointF(CellCentre(3, 2))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // The event says that the left button is held, which makes it a drag. It goes straight to the
    // viewport, the widget that also gets the press and the release.
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    // Neither the drag nor the release over 3,2 may add an EnterCell line; Row and Col keep naming
    // the cell of the press until the next one.
    EXPECT_EQ(log.Take(), (QStringList{"MouseUp 1 current 2,1"}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(GridTest, ThePointerPositionAndTheCellEdgesUseTheSameTwips)
{
    // No real position is -1, so the comparison fails if MouseDown never comes.
    float pressX = -1;
    QObject::connect(&grid, &FlexGrid::MouseDown, [&](int, int, float x, float) { pressX = x; });
    // The very first pixel of column 2, at 3000 / 15 = 200. It must count as part of column 2, not
    // of column 1, and give back exactly CellLeft when turned into twips.
    const QPoint leftEdge(grid.ColPos(2) / 15, CellCentre(1, 2).y());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, leftEdge);
    EXPECT_EQ(pressX, float(grid.CellLeft()));
    EXPECT_EQ(grid.CellWidth(), 1500);
    EXPECT_EQ(grid.CellLeft(), 3000);
    EXPECT_EQ(grid.MouseRow(), 1);
    EXPECT_EQ(grid.MouseCol(), 2);
}

TEST_F(GridTest, AScrolledGridGivesThePointerAndTheCellEdgesInTheSameCoordinates)
{
    grid.SetCols(12);
    grid.SetFixedCols(1);
    grid.SetRows(40);
    // Without this the scroll bars would appear only after Select has scrolled, and the room it
    // reckoned with would be too large.
    QCoreApplication::processEvents(); // the scroll bars take their place
    grid.Select(35, 10);
    EXPECT_LT(grid.ColPos(10), 10 * 1500) << "scrolled into view";
    // The fixed column keeps its 1500 twips at the left while the rest scrolls, so a cell starting
    // before that would be partly covered by it.
    EXPECT_GE(grid.ColPos(10), 1500);
    EXPECT_LE(grid.RowPos(35) + grid.RowHeight(35), grid.ClientHeight());
    float pressX = -1;
    QObject::connect(&grid, &FlexGrid::MouseDown, [&](int, int, float x, float) { pressX = x; });
    // A point 25 pixels right of the cell's left edge and 5 below its top. The press must then be
    // reported 25 * 15 = 375 twips from CellLeft, however far the grid is scrolled.
    const QPoint inside(grid.ColPos(10) / 15 + 25, grid.RowPos(35) / 15 + 5);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(grid.Row(), 35);
    EXPECT_EQ(grid.Col(), 10);
    EXPECT_EQ(pressX - grid.CellLeft(), 25 * 15);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, inside);
    // Five pixels from the left lies within the fixed column, which is 100 pixels wide and does
    // not scroll.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, grid.RowPos(35) / 15 + 5));
    EXPECT_EQ(grid.Col(), 10) << "a press on a fixed column leaves the current cell";
}

TEST_F(GridTest, ClickingAnotherCellCommitsTheEditBeforeLeavingTheCell)
{
    grid.Select(1, 1);
    grid.EditCell();
    QTest::keyClicks(grid.Editor(), "typed");
    // Created only now, so that the events of opening the editor and typing are left out and the
    // commit is the first line.
    EventLog log(grid);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 0));
    const QStringList lines = log.Take();
    // Stops the test before the lines are indexed if there are too few. More than three may come,
    // since the press raises MouseDown as well.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "AfterEdit 1,1 typed");
    EXPECT_EQ(lines[1], "LeaveCell 1,1");
    EXPECT_EQ(lines[2], "EnterCell 3,0");
}

// Needs a window of its own with a second control that can take the focus. The window must be
// active, because Qt gives widgets the keyboard focus only in an active window.
TEST(GridFocus, MovingTheFocusToAnotherControlEndsTheEditWithAfterEdit)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new FlexGrid;
    auto* button = new QPushButton("&Add Element");
    layout->addWidget(grid);
    layout->addWidget(button);
    grid->SetRows(3);
    grid->SetCols(2);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EventLog log(*grid);
    grid->Select(1, 1);
    // SetEditable has not been called here. EditCell opens the editor for code all the same; the
    // setting decides whether the user's own typing does.
    grid->EditCell();
    QTest::keyClicks(grid->Editor(), "name");
    // The editor loses the focus to the button, and that loss alone must commit the text: nothing
    // else in the test ends the edit.
    button->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_TRUE(log.Take().endsWith("AfterEdit 1,1 name"));
    EXPECT_EQ(grid->TextMatrix(1, 1), "name");
}

// A window with a button, a grid of two data rows and three columns (the middle one hidden) and
// a button after it, in that focus order.
class GridTabbing : public ::testing::Test
{
protected:
    // With the header row and the hidden column 1 left out, the cells that Tab can visit are 1,0,
    // 1,2, 2,0 and 2,2. The focus order of the controls follows the order in which they are added
    // here.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QPushButton("Before");
        grid = new FlexGrid;
        after = new QPushButton("After");
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->SetRows(3);
        grid->SetCols(3);
        grid->SetColHidden(1, true);
        grid->SetEditable(true);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Tab (or Shift+Tab) where the focus is.
    void Tab(bool back = false)
    {
        // Sends the key to the focused widget, not to the grid, because while a cell is edited it
        // is the editor that gets Tab. A widget must have the focus, so tests set it first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // The current cell while the grid (or its editor) has the focus, else the focused button.
    std::string Place() const
    {
        // FromWidget leads from the cell editor back to its grid, so the answer is the same
        // whether or not a cell is being edited. Anything other than the grid and a button gives
        // "elsewhere", which matches no expected place.
        QWidget* focus = QApplication::focusWidget();
        if (FlexGrid::FromWidget(focus) == grid)
            return std::to_string(grid->Row()) + "," + std::to_string(grid->Col());
        auto* button = qobject_cast<QPushButton*>(focus);
        return button ? button->text().toStdString() : "elsewhere";
    }

    QWidget window;
    // The layout makes the window the parent of the three controls, and the window deletes them
    // with itself; these pointers own nothing.
    QPushButton* before = nullptr;
    FlexGrid* grid = nullptr;
    QPushButton* after = nullptr;
};

// Unless told otherwise, a grid counts as one stop: Tab goes on to the next control although cells
// remain after the current one.
TEST_F(GridTabbing, TabLeavesAGridOfControlsAtOnce)
{
    grid->setFocus(Qt::TabFocusReason);
    grid->Select(1, 0);
    Tab();
    EXPECT_EQ(Place(), "After");
}

TEST_F(GridTabbing, TabMovesFromCellToCellAndLeavesAfterTheLastOrBeforeTheFirst)
{
    grid->SetTabBehavior(grid::TabBehavior::Cells);
    grid->setFocus(Qt::TabFocusReason);
    grid->Select(1, 0);
    // The text typed in a cell is in it when Tab moves on.
    grid->EditCell();
    QTest::keyClicks(grid->Editor(), "north");
    // The editor is open, so it receives the Tab. It must commit "north" and pass the move on to
    // the grid, which then skips the hidden column and goes from 1,0 to 1,2.
    Tab();
    EXPECT_EQ(grid->TextMatrix(1, 0), "north");
    EXPECT_EQ(Place(), "1,2");
    Tab();
    EXPECT_EQ(Place(), "2,0");
    grid->EditCell();
    // The same from an editor in which nothing was typed: the move must not depend on a changed
    // text.
    Tab();
    EXPECT_EQ(Place(), "2,2");
    Tab();
    EXPECT_EQ(Place(), "After");
    // Leaving the grid does not reset the current cell. It is still 2,2, so going backwards starts
    // there and the first Shift+Tab reaches 2,0.
    EXPECT_EQ(grid->Row(), 2);

    grid->setFocus(Qt::BacktabFocusReason);
    Tab(true);
    EXPECT_EQ(Place(), "2,0");
    Tab(true);
    EXPECT_EQ(Place(), "1,2");
    Tab(true);
    EXPECT_EQ(Place(), "1,0");
    Tab(true);
    EXPECT_EQ(Place(), "Before");
}

// The editor is opened from within the grid's own handling of the press. What is left of that
// press, and the release after it, must neither close the editor nor open it on another cell.
TEST_F(GridTest, AnEnterCellHandlerCanOpenTheEditorForTheClickedCell)
{
    QObject::connect(&grid, &FlexGrid::EnterCell, [this] {
        if (grid.Col() == 1)
            grid.EditCell();
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.EditRow(), 2);
    QTest::keyClicks(grid.Editor(), "12");
    grid.CommitPendingEdit();
    EXPECT_EQ(grid.TextMatrix(2, 1), "12");
}

// Gives code that only knows the focused widget a way to find the grid it works in. The grid leads
// to itself, and a line edit that belongs to no grid gives null.
TEST_F(GridTest, TheCellEditorLeadsBackToItsGrid)
{
    grid.Select(1, 1);
    grid.EditCell();
    EXPECT_EQ(FlexGrid::FromWidget(grid.Editor()), &grid);
    EXPECT_EQ(FlexGrid::FromWidget(&grid), &grid);
    QLineEdit other;
    EXPECT_EQ(FlexGrid::FromWidget(&other), nullptr);
}

// A handler run during destruction could reach for a form that is half gone. So deleting the grid
// drops the open edit instead of committing it, unlike a loss of focus.
TEST(GridLifetime, DestroyingAGridWithAnOpenEditRaisesNothing)
{
    QWidget window;
    auto* grid = new FlexGrid(&window);
    grid->SetRows(2);
    grid->SetCols(2);
    window.show();
    int afterEdits = 0;
    QObject::connect(grid, &FlexGrid::AfterEdit, [&](int, int) { ++afterEdits; });
    grid->Select(1, 1);
    grid->EditCell();
    QTest::keyClicks(grid->Editor(), "x");
    delete grid;
    EXPECT_EQ(afterEdits, 0);
}

TEST_F(GridTest, CancelInBeforeEditOpensNoEditorAndKeepsTheText)
{
    grid.SetTextMatrix(1, 1, "kept");
    EventLog log(grid);
    // Sets cancel to true for column 1 and to false for the rest, so one handler covers both
    // outcomes.
    log.onBeforeEdit = [](int, int col, bool& cancel) { cancel = col == 1; };
    grid.Select(1, 1);
    grid.EditCell();
    EXPECT_FALSE(grid.IsEditing());
    // Typing on the grid is the second way to open an editor. It has to ask BeforeEdit just as
    // EditCell does, or a locked column could be edited from the keyboard.
    QTest::keyClicks(&grid, "zz");
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.TextMatrix(1, 1), "kept");
    grid.SetCol(2);
    grid.EditCell();
    EXPECT_TRUE(grid.IsEditing()) << "other columns still edit";
}

TEST_F(GridTest, KeyPressEditCanDropOrChangeATypedKey)
{
    EventLog log(grid);
    // A point becomes a comma, and any other character from 32 up that is no digit is dropped by
    // setting it to 0. Codes below 32 are left alone. Typing 1a-2.5 thus gives 1, nothing,
    // nothing, 2, a comma and 5.
    log.onKeyPress = [](int& key) {
        if (key == '.')
            key = ',';
        else if (key >= 32 && !(key >= '0' && key <= '9'))
            key = 0;
    };
    grid.Select(1, 2);
    grid.EditCell();
    QTest::keyClicks(grid.Editor(), "1a-2.5");
    EXPECT_EQ(grid.EditText(), "12,5");
    QTest::keyClick(grid.Editor(), Qt::Key_Backspace);
    EXPECT_EQ(grid.EditText(), "12,") << "control keys pass the filter";
}

TEST_F(GridTest, TheEditorTakesNoMoreThanItsMaximumLengthButNeverCutsStoredText)
{
    ui::ScopedFakeServices services;
    services.PresetClipboard("98765");
    EventLog log(grid);
    // The limit is set while BeforeEdit runs, that is, before the editor exists, and it must still
    // apply to the editor that this event is about to open.
    log.onBeforeEdit = [this](int, int, bool&) { grid.SetEditMaxLength(4); };
    grid.Select(1, 1);
    grid.EditCell();
    QTest::keyClicks(grid.Editor(), "123456");
    EXPECT_EQ(grid.EditText(), "1234");
    QTest::keyClick(grid.Editor(), Qt::Key_Backspace);
    // After Backspace the text is 123, which leaves room for one character under the limit of 4,
    // so only the 9 of 98765 gets in.
    QTest::keySequence(grid.Editor(), QKeySequence::Paste);
    EXPECT_EQ(grid.EditText(), "1239") << "a paste comes from the services and is cut to fit";
    grid.CommitPendingEdit();

    grid.SetTextMatrix(2, 1, "a long stored name");
    grid.SetRow(2);
    grid.EditCell();
    EXPECT_EQ(grid.EditText(), "a long stored name");
    // The editor opens with its text selected, so a key typed at once would replace it all. End
    // drops that selection, and x is then an insertion, which the limit refuses because the 18
    // characters already exceed 4.
    QTest::keyClick(grid.Editor(), Qt::Key_End);
    QTest::keyClicks(grid.Editor(), "x");
    EXPECT_EQ(grid.EditText(), "a long stored name");
}

TEST_F(GridTest, CommittingAPendingEditKeepsTheTypedTextAndRaisesAfterEdit)
{
    grid.Select(2, 2);
    grid.EditCell();
    QTest::keyClicks(grid.Editor(), "half typed");
    EventLog log(grid);
    // Lets code read the cells while a user is still typing, for example before saving: the text
    // is stored and the editor closed without any key or change of focus.
    grid.CommitPendingEdit();
    EXPECT_EQ(log.Take(), (QStringList{"AfterEdit 2,2 half typed"}));
    EXPECT_EQ(grid.TextMatrix(2, 2), "half typed");
    EXPECT_FALSE(grid.IsEditing());
    grid.CommitPendingEdit();
    EXPECT_TRUE(log.Take().isEmpty()) << "nothing to commit";
}

// CommitPendingEdits takes the form and finds the grids in it. The first grid has no open edit and
// must not get in the way of the second. The form is never shown, so this works without visible
// widgets.
TEST(GridCommit, CommittingAFormCommitsTheOpenEditOfEachOfItsGrids)
{
    QWidget form;
    auto* first = new FlexGrid(&form);
    auto* second = new FlexGrid(&form);
    for (FlexGrid* grid : {first, second}) {
        grid->SetRows(2);
        grid->SetCols(2);
    }
    second->Select(1, 0);
    second->EditCell();
    // Puts a text in the editor by code, with no keys sent.
    second->SetEditText("pending");
    FlexGrid::CommitPendingEdits(&form);
    EXPECT_FALSE(second->IsEditing());
    EXPECT_EQ(second->TextMatrix(1, 0), "pending");
}

// Typing 9 replaces the selected 7. On Escape, key 27 is reported first, then the editor gets the
// old text back, which counts as a change and raises ChangeEdit 7. AfterEdit is left out, so
// handlers that store values do not run.
TEST_F(GridTest, EscapePutsTheOriginalTextBackWithoutAfterEdit)
{
    grid.SetTextMatrix(1, 1, "7");
    grid.Select(1, 1);
    EventLog log(grid);
    grid.EditCell();
    QTest::keyClicks(grid.Editor(), "9");
    QTest::keyClick(grid.Editor(), Qt::Key_Escape);
    EXPECT_EQ(log.Take(), (QStringList{"BeforeEdit 1,1", "KeyPressEdit 57", "ChangeEdit 9",
                                       "KeyPressEdit 27", "ChangeEdit 7"}));
    EXPECT_EQ(grid.TextMatrix(1, 1), "7");
    EXPECT_FALSE(grid.IsEditing());
}

TEST_F(GridTest, TypingIntoAnEditableGridOpensTheEditorOnTheTypedKey)
{
    grid.SetTextMatrix(1, 0, "old");
    grid.Select(1, 0);
    EventLog log(grid);
    // The key goes to the grid, which opens the editor and passes the key on. It must arrive
    // exactly once, replace "old", and raise the same events as a key typed into an editor already
    // open.
    QTest::keyClicks(&grid, "n");
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.EditText(), "n");
    EXPECT_EQ(log.Take(), (QStringList{"BeforeEdit 1,0", "KeyPressEdit 110", "ChangeEdit n"}));

    // A new grid is not editable, and a typed key then leaves its editor closed.
    FlexGrid readOnly;
    readOnly.SetRows(2);
    readOnly.SetCols(2);
    readOnly.Select(1, 1);
    QTest::keyClicks(&readOnly, "n");
    EXPECT_FALSE(readOnly.IsEditing());
}

TEST_F(GridTest, ClickingTheCurrentCellOfAnEditableGridStartsTheEditor)
{
    grid.Select(1, 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    EXPECT_TRUE(grid.IsEditing());
}

// The key code is passed by reference, and a handler that sets it to 0 keeps the grid from acting
// on the key.
TEST_F(GridTest, KeyDownCanConsumeAKeyBeforeTheGridMoves)
{
    QList<int> codes;
    bool consume = true;
    QObject::connect(&grid, &FlexGrid::KeyDown, [&](int& code, int) {
        codes << code;
        if (consume)
            code = 0;
    });
    grid.Select(1, 0);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 1);
    consume = false;
    QTest::keyClick(&grid, Qt::Key_Delete);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    // The codes are 40 for Down and 46 for Delete. The first 40 is recorded because the handler
    // notes the code before it clears it, although that key never moved the grid.
    EXPECT_EQ(codes, (QList<int>{40, 46, 40}));
}

// A ticked box holds -1 and an unticked one 0. Toggling opens no text editor but goes through the
// same BeforeEdit and AfterEdit, so code that checks or stores edits needs no special case.
TEST_F(GridTest, ATickBoxToggleIsAnEditBetweenMinusOneAndZero)
{
    grid.SetColDataType(0, DataType::Boolean);
    grid.SetTextMatrix(1, 0, "0");
    grid.SetTextMatrix(2, 0, "-1");
    EventLog log(grid);
    // One click does it all, though 1,0 was not the current cell: the cell is entered, MouseDown
    // is raised, and only then does the toggle begin.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 0));
    EXPECT_EQ(grid.TextMatrix(1, 0), "-1");
    EXPECT_TRUE(grid.CellChecked(1, 0));
    EXPECT_EQ(grid.ValueMatrix(1, 0), -1);
    const QStringList lines = log.Take();
    ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "EnterCell 1,0");
    EXPECT_TRUE(lines[1].startsWith("MouseDown"));
    EXPECT_EQ(lines[2], "BeforeEdit 1,0");
    EXPECT_EQ(lines[3], "AfterEdit 1,0 -1");

    grid.Select(2, 0);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.TextMatrix(2, 0), "0");
    EXPECT_EQ(grid.DisplayText(2, 0), "") << "a tick box shows no text";

    // A hook that cancels every edit also has to stop the Space key, so a locked tick box cannot
    // be changed from the keyboard.
    log.onBeforeEdit = [](int, int, bool& cancel) { cancel = true; };
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.TextMatrix(2, 0), "0") << "a cancelled toggle changes nothing";
}

// ----- merging -----

struct MergeCase
{
    const char* name;
    MergeMode mode;
    // Indexes of the rows and columns switched to merging. Rows switched on join cells sideways
    // and columns switched on join them downwards, as far as the mode allows.
    std::vector<int> mergeRows;
    std::vector<int> mergeCols;
    // (row, col) and the block it belongs to.
    int row;
    int col;
    // First row, first column, last row, last column, all inclusive: {0, 2, 1, 2} is column 2 over
    // rows 0 and 1. A cell that merges with nothing is a block of itself.
    CellRange expected;
};

class GridMergeTest : public ::testing::TestWithParam<MergeCase>
{
};

// GoogleTest finds this function through the type's namespace and uses it to show a case by its
// name. In another namespace it would not be found.
void PrintTo(const MergeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Rows: header "Fire size" "Fire size" "Cost"; header "From" "To" "Cost";
// data "A" "A" ""; data "A" "B" ""; data "" "" "x". Two fixed rows.
TEST_P(GridMergeTest, EqualNeighboursMergeWhereMergingIsOn)
{
    // The case asks for one cell, but the answer must be its whole block, whichever of the block's
    // cells is asked: 0,1 gives the block that starts at 0,0.
    const MergeCase& c = GetParam();
    FlexGrid grid;
    grid.SetRows(5);
    grid.SetCols(3);
    grid.SetFixedRows(2);
    const char* texts[5][3] = {{"Fire size", "Fire size", "Cost"},
                               {"From", "To", "Cost"},
                               {"A", "A", ""},
                               {"A", "B", ""},
                               {"", "", "x"}};
    for (int r = 0; r < 5; ++r)
        for (int col = 0; col < 3; ++col)
            grid.SetTextMatrix(r, col, texts[r][col]);
    grid.SetMergeCells(c.mode);
    for (int r : c.mergeRows)
        grid.SetMergeRow(r, true);
    for (int col : c.mergeCols)
        grid.SetMergeCol(col, true);
    EXPECT_EQ(grid.MergedRange(c.row, c.col), c.expected) << c.name;
}

// Two cases differ only in whether row 2 merges. When it does, its two A cells form a block two
// columns wide, the single A below does not match that width, and 3,0 stays alone. When it does
// not, the A cells of column 0 join downwards into {2, 0, 3, 0}. FixedOnly ignores switched-on
// rows and columns for data cells, and two empty neighbours stay apart although their texts are
// equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridMergeTest,
    ::testing::Values(
        MergeCase{"header texts merge across", MergeMode::FixedOnly, {0}, {2}, 0, 1, {0, 0, 0, 1}},
        MergeCase{"header merges down a merged column",
                  MergeMode::FixedOnly,
                  {0},
                  {2},
                  1,
                  2,
                  {0, 2, 1, 2}},
        MergeCase{"fixed-only leaves data cells alone",
                  MergeMode::FixedOnly,
                  {2},
                  {0},
                  2,
                  0,
                  {2, 0, 2, 0}},
        MergeCase{"free merging joins data cells", MergeMode::Free, {2}, {}, 2, 1, {2, 0, 2, 1}},
        MergeCase{"never merges nothing", MergeMode::Never, {0}, {2}, 0, 0, {0, 0, 0, 0}},
        MergeCase{"a row without merging stays apart", MergeMode::Free, {}, {}, 2, 0, {2, 0, 2, 0}},
        MergeCase{"empty cells do not merge", MergeMode::Free, {4}, {2}, 4, 0, {4, 0, 4, 0}},
        MergeCase{"a column joins only blocks of the same width",
                  MergeMode::Free,
                  {2},
                  {0},
                  3,
                  0,
                  {3, 0, 3, 0}},
        MergeCase{"down a column when the rows do not merge",
                  MergeMode::Free,
                  {},
                  {0},
                  3,
                  0,
                  {2, 0, 3, 0}},
        MergeCase{
            "header and data cells never join", MergeMode::Free, {}, {2}, 1, 2, {0, 2, 1, 2}}));

TEST(GridMerge, MergingFollowsTheContent)
{
    FlexGrid grid;
    grid.SetRows(2);
    grid.SetCols(3);
    grid.SetMergeCells(MergeMode::Free);
    grid.SetMergeRow(1, true);
    for (int c = 0; c < 3; ++c)
        grid.SetTextMatrix(1, c, "$100");
    EXPECT_EQ(grid.MergedRange(1, 2), (CellRange{1, 0, 1, 2}));
    // Changing the middle text after a block has been asked for must split it. Cells 0 and 2 still
    // hold equal texts, but they are no longer neighbours, so each stands alone.
    grid.SetTextMatrix(1, 1, "$200");
    EXPECT_EQ(grid.MergedRange(1, 0), (CellRange{1, 0, 1, 0}));
    EXPECT_EQ(grid.MergedRange(1, 2), (CellRange{1, 2, 1, 2}));
}

// ----- flood bars -----

TEST_F(GridTest, AFloodBarFillsItsPercentageOfTheCellFromTheLeftInTheFloodColour)
{
    grid.SetFloodColor(0xFF0000); // pure blue as &HBBGGRR
    grid.SetCellBackColor(1, 1, 0xFFFFFF);
    grid.SetCellFloodPercent(1, 1, 30);
    grid.SetCellFloodPercent(2, 1, 100);
    grid.SetCellBackColor(2, 1, 0xC0FFC0);
    grid.SetCellFloodPercent(3, 1, 0);
    grid.SetCellBackColor(3, 1, 0xC0FFC0);
    // The probes below use viewport pixels as image pixels, so they hold where the two are the
    // same size. The cells hold no text that could cover a probed pixel.
    const QImage image = grid.viewport()->grab().toImage();
    const int left = grid.ColPos(1) / 15;
    const int y1 = CellCentre(1, 1).y();
    EXPECT_EQ(image.pixelColor(left + 5, y1), QColor(0, 0, 255));
    // The bar takes 30 of the cell's 100 pixels. The probes at 28 and 32 lie on either side of its
    // end, without depending on the exact edge pixel.
    EXPECT_EQ(image.pixelColor(left + 28, y1), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(left + 32, y1), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(left + 90, y1), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(left + 95, CellCentre(2, 1).y()), QColor(0, 0, 255));
    // A bar of 0 percent paints nothing, not even at the left edge, so the cell's own colour shows
    // there.
    EXPECT_EQ(image.pixelColor(left + 5, CellCentre(3, 1).y()), QColor(192, 255, 192))
        << "&HC0FFC0 is light green";
    EXPECT_EQ(grid.CellFloodPercent(1, 1), 30);
    // A percentage above 100 is stored as 100, so the bar cannot run out of its cell.
    grid.SetCellFloodPercent(1, 1, 130);
    EXPECT_EQ(grid.CellFloodPercent(1, 1), 100);
}

// ----- sorting -----

TEST(GridSort, RowsSortByTextOrNumberAndTakeTheirSettingsAlong)
{
    FlexGrid grid;
    grid.SetRows(5);
    grid.SetCols(2);
    const char* names[] = {"b.fcd", "A.fcd", "c.fcd", "a2.fcd"};
    const char* numbers[] = {"10", "9", "100", "9"};
    for (int i = 0; i < 4; ++i) {
        grid.SetTextMatrix(i + 1, 0, names[i]);
        grid.SetTextMatrix(i + 1, 1, numbers[i]);
        // Remembers each row's place before sorting, so that a row can be recognised wherever it
        // ends up. The first data row also gets a colour and a flood bar, and is made current.
        grid.SetRowData(i + 1, i);
    }
    grid.SetCellBackColor(1, 0, 0xFFFF);
    grid.SetCellFloodPercent(1, 1, 40);
    grid.Select(1, 0);

    // Reads a column from row 1 down, leaving out the header, which sorting does not move.
    auto column = [&](int col) {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    };
    // By number the values 10, 9, 100, 9 become 9, 9, 10, 100. The two 9 rows keep their order, A
    // before a2, and the marked row with 10 goes from 1 to 3, taking its data, colour, bar and the
    // current cell along.
    grid.Sort(SortOrder::NumericAscending, 1);
    EXPECT_EQ(column(1), (QStringList{"9", "9", "10", "100"}));
    EXPECT_EQ(column(0), (QStringList{"A.fcd", "a2.fcd", "b.fcd", "c.fcd"})) << "stable";
    EXPECT_EQ(grid.RowData(3).toInt(), 0);
    EXPECT_EQ(grid.CellBackColor(3, 0), 0xFFFF);
    EXPECT_EQ(grid.CellFloodPercent(3, 1), 40);
    EXPECT_EQ(grid.Row(), 3) << "the current row follows its row";

    // As text the digits are compared one by one, so 100 comes before 9.
    grid.Sort(SortOrder::StringAscending, 1);
    EXPECT_EQ(column(1), (QStringList{"10", "100", "9", "9"}));
    grid.Sort(SortOrder::NumericDescending, 1);
    EXPECT_EQ(column(1), (QStringList{"100", "10", "9", "9"}));
    // Without regard to case, A.fcd and a2.fcd differ first at the point and the 2, and the point
    // has the lower code. With case, the capital A already comes first, so the next sort gives the
    // same order.
    grid.Sort(SortOrder::StringNoCaseAscending, 0);
    EXPECT_EQ(column(0), (QStringList{"A.fcd", "a2.fcd", "b.fcd", "c.fcd"}));
    grid.Sort(SortOrder::StringAscending, 0);
    EXPECT_EQ(column(0), (QStringList{"A.fcd", "a2.fcd", "b.fcd", "c.fcd"}));
    grid.Sort(SortOrder::StringNoCaseDescending, 0);
    EXPECT_EQ(column(0), (QStringList{"c.fcd", "b.fcd", "a2.fcd", "A.fcd"}));
    EXPECT_EQ(grid.TextMatrix(0, 0), "") << "the header row stays";
}

// ----- clip -----

TEST(GridClip, TheSelectionReadsAsTabbedCellsAndCarriageReturnedRows)
{
    FlexGrid grid;
    grid.SetRows(4);
    grid.SetCols(3);
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    // The arguments are first row, first column, last row, last column. Tabs and carriage returns
    // only separate, so none follows the last cell or the last row.
    grid.Select(1, 1, 2, 2);
    EXPECT_EQ(grid.Clip(), "11\t12\r21\t22");
    grid.Select(3, 2, 2, 1);
    EXPECT_EQ(grid.Clip(), "21\t22\r31\t32") << "the selection may run backwards";

    // The selection is still rows 2 and 3, columns 1 and 2. The second row of the clip has one
    // cell only, and the cell left over, 3,2, is emptied.
    grid.SetClip("a\tb\rc");
    EXPECT_EQ(grid.TextMatrix(2, 1), "a");
    EXPECT_EQ(grid.TextMatrix(2, 2), "b");
    EXPECT_EQ(grid.TextMatrix(3, 1), "c");
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
    // An empty clip empties all four selected cells, and reading them back leaves just the
    // separators.
    grid.SetClip("");
    EXPECT_EQ(grid.Clip(), "\t\r\t");
    EXPECT_EQ(grid.TextMatrix(1, 1), "11") << "cells outside the selection stay";

    FlexGrid empty;
    EXPECT_EQ(empty.Clip(), "") << "no current cell, no clip text";
}

// ----- rows added and removed by code -----

TEST(GridRows, RemovingRowsKeepsTheCurrentPlaceAndRaisesNoEvents)
{
    FlexGrid grid;
    grid.SetCols(1);
    for (int i = 1; i <= 3; ++i)
        grid.AddItem(QStringLiteral("row %1").arg(i));
    // Three added rows make four, because a new grid already has its header row.
    ASSERT_EQ(grid.Rows(), 4);
    grid.Select(2, 0);
    EventLog log(grid);
    // The row below moves up into place 2, so the current index stays the same while its text
    // changes from row 2 to row 3.
    grid.RemoveItem(2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Text(), "row 3") << "the next row is current";
    grid.RemoveItem(2);
    EXPECT_EQ(grid.Row(), 1) << "after the last row the one above";
    // The new row goes in at index 1 and pushes "row 1" down to 2. The current cell goes with its
    // row, so Text does not change.
    grid.AddItem("first", 1);
    EXPECT_EQ(grid.Text(), "row 1") << "an insertion above moves the current row along";
    EXPECT_TRUE(log.Take().isEmpty());

    grid.SetRows(1);
    EXPECT_EQ(grid.Row(), -1) << "cut down to the header: no data cell is current";
    grid.SetRows(2);
    // Growing the grid again made no cell current, so there is none to leave and EnterCell is the
    // only event. Cutting the rows down raised nothing either, or it would show up here.
    grid.SetRow(1);
    EXPECT_EQ(log.Take(), (QStringList{"EnterCell 1,0"}));
}

TEST(GridRows, CellsTakeColumnSettingsUnlessTheirOwnAreSet)
{
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetCols(2);
    // The format rounds to whole units and groups thousands: 1803.75 shows as $1,804. It applies
    // only to data cells that hold a number, so n/a passes through unchanged.
    grid.SetColFormat(1, "$#,0");
    grid.SetColAlignment(1, Alignment::RightCenter);
    grid.SetFixedAlignment(1, Alignment::CenterCenter);
    grid.SetTextMatrix(0, 1, "1803.75");
    grid.SetTextMatrix(1, 1, "1803.75");
    grid.SetTextMatrix(2, 1, "n/a");
    EXPECT_EQ(grid.DisplayText(0, 1), "1803.75") << "header cells are not formatted";
    EXPECT_EQ(grid.DisplayText(1, 1), "$1,804");
    EXPECT_EQ(grid.DisplayText(2, 1), "n/a");
    EXPECT_EQ(grid.TextMatrix(1, 1), "1803.75") << "the cell keeps what was put in";
    EXPECT_EQ(grid.CellAlignment(0, 1), Alignment::CenterCenter);
    EXPECT_EQ(grid.CellAlignment(1, 1), Alignment::RightCenter);
    // A cell's own setting goes before that of its column, and the column's before the grid's
    // default.
    grid.SetCellAlignment(1, 1, Alignment::LeftCenter);
    EXPECT_EQ(grid.CellAlignment(1, 1), Alignment::LeftCenter);
    EXPECT_EQ(grid.CellBackColor(1, 0), grid.BackColor());
    EXPECT_EQ(grid.CellBackColor(0, 0), grid.BackColorFixed());
    // This form colours a block, from 1,0 to 2,1.
    grid.SetCellBackColor(1, 0, 2, 1, 0xE0FFFF);
    EXPECT_EQ(grid.CellBackColor(2, 1), 0xE0FFFF);
    // A colour of -1 takes the cell's own colour away, and the grid's background shows again.
    grid.SetCellBackColor(2, 1, -1);
    EXPECT_EQ(grid.CellBackColor(2, 1), grid.BackColor());
}

} // namespace

namespace {

TEST_F(GridTest, TheEditMenuCopiesTheSelectionButChangesNoCellWithoutAnOpenEditor)
{
    ui::ScopedFakeServices services;
    grid.SetTextMatrix(1, 1, "alpha");
    grid.SetTextMatrix(1, 2, "beta");
    grid.Select(1, 1, 1, 2);
    // As the calls here and in the next test show, 1 cuts, 2 copies and 3 pastes. Copying takes
    // the selection in the form that Clip gives.
    grid.EditClipboard(2);
    ASSERT_EQ(services.ClipboardWrites(), QStringList{"alpha\tbeta"});
    services.PresetClipboard("gamma");
    // With no editor open, cutting and pasting would change cells without BeforeEdit or AfterEdit,
    // so both must leave the texts alone.
    grid.EditClipboard(1);
    grid.EditClipboard(3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "alpha");
    EXPECT_EQ(grid.TextMatrix(1, 2), "beta");
}

TEST_F(GridTest, TheEditMenuWorksOnTheOpenEditorsText)
{
    ui::ScopedFakeServices services;
    grid.Select(1, 1);
    grid.EditCell();
    QTest::keyClicks(grid.Editor(), "north");
    // The cut takes only what is selected in the editor, so everything is selected first.
    grid.Editor()->selectAll();
    grid.EditClipboard(1);
    EXPECT_EQ(services.ClipboardWrites().value(0), "north");
    EXPECT_EQ(grid.EditText(), "");
    services.PresetClipboard("south");
    grid.EditClipboard(3);
    EXPECT_EQ(grid.EditText(), "south");
}

// ----- fit: cut texts, the stretch column, wrapped headers, the highlighted row -----

// The tooltip the grid shows where the pointer rests on a cell.
QString TipOver(FlexGrid& grid, const QPoint& at)
{
    // Sends the event that Qt would send after the pointer has rested for a while, which saves the
    // wait. An empty result means that no tooltip is showing.
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(GridTest, ATextTooLongForItsCellIsCutAndShowsWholeAsTheCellsTooltip)
{
    const QString name = QStringLiteral("    Minimize suppression costs of the fire as a whole");
    grid.SetTextMatrix(1, 0, name);
    grid.SetTextMatrix(2, 0, QStringLiteral("    Short"));
    grid.SetTextMatrix(0, 1, QStringLiteral("A heading much too long for its column"));
    EXPECT_TRUE(grid.IsTextCut(1, 0));
    EXPECT_FALSE(grid.IsTextCut(2, 0));
    // Header cells are measured against their column in the same way as data cells.
    EXPECT_TRUE(grid.IsTextCut(0, 1));
    EXPECT_FALSE(grid.IsTextCut(3, 0)) << "an empty cell";
    EXPECT_EQ(TipOver(grid, CellCentre(1, 0)), name.trimmed()) << "without the indent";
    EXPECT_EQ(TipOver(grid, CellCentre(0, 1)),
              QStringLiteral("A heading much too long for its column"));
    // Wide enough, the same text shows whole.
    grid.SetColWidth(0, grid.TextWidth(1, 0));
    EXPECT_FALSE(grid.IsTextCut(1, 0));
}

TEST_F(GridTest, TheLeastWidthOfATextShowsItWholeAndAPixelLessCutsIt)
{
    for (const char* heading : {"Time", "Contain", "Control", "Priority (0 low, 10 high)"}) {
        SCOPED_TRACE(heading);
        grid.SetTextMatrix(0, 2, QString::fromLatin1(heading));
        // The width is taken from the grid's own measure, so the test holds for any font. It must
        // include whatever margins the painting needs, or the text would be cut at its own width.
        grid.SetColWidth(2, grid.TextWidth(0, 2));
        EXPECT_FALSE(grid.IsTextCut(0, 2));
        grid.SetColWidth(2, grid.TextWidth(0, 2) - 2 * 15);
        EXPECT_TRUE(grid.IsTextCut(0, 2));
    }
}

// Measuring before and after each change of font shows that a width found earlier is not reused
// for a different font. The text overload has to agree with the one that takes a cell.
TEST_F(GridTest, TheWidthOfATextMeasuredBeforeFollowsAChangeOfTheGridsFont)
{
    const QString text = QStringLiteral("Priority (0 low, 10 high)");
    grid.SetTextMatrix(0, 2, text);
    grid.SetTextMatrix(1, 2, text);
    const int plain = grid.TextWidth(1, 2);
    EXPECT_EQ(grid.TextWidth(0, 2), plain) << "the same text in the same font";
    EXPECT_EQ(grid.TextWidth(text), plain);
    QFont larger = grid.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    grid.setFont(larger);
    const int wider = grid.TextWidth(1, 2);
    EXPECT_GT(wider, plain);
    EXPECT_EQ(grid.TextWidth(text), wider);
    grid.setFont(QFont(larger.family(), 6));
    EXPECT_LT(grid.TextWidth(1, 2), plain);
}

TEST_F(GridTest, TheStretchColumnTakesTheRoomTheOthersLeaveButNeverLessThanItsWidth)
{
    grid.SetStretchCol(0);
    // The other two columns take 3000 twips, and column 0 gets the rest. With a client width of
    // 5970, for example, column 1 would start at 2970.
    EXPECT_EQ(grid.ColPos(1), grid.ClientWidth() - 3000);
    EXPECT_EQ(grid.ColPos(2) + 1500, grid.ClientWidth());
    EXPECT_EQ(grid.ColWidth(0), 1500) << "the width set is kept";
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    // A grid resized follows; one narrower than the columns keeps the column's width.
    grid.resize(600, 200);
    EXPECT_EQ(grid.ColPos(1), grid.ClientWidth() - 3000);
    // At 200 pixels the grid has at most 3000 twips, less than the 4500 of the three columns. The
    // stretch column then falls back to its own 1500 and the grid scrolls instead.
    grid.resize(200, 200);
    EXPECT_EQ(grid.ColPos(1), 1500);
    // No stretch column: the widths as set.
    grid.resize(600, 200);
    grid.SetStretchCol(-1);
    EXPECT_EQ(grid.ColPos(1), 1500);
}

TEST_F(GridTest, AWrappingHeaderRowMadeTallShowsWholeWhileOneLineRowsStillCut)
{
    const QString heading = QStringLiteral("Priority (0 low, 10 high)");
    grid.SetWordWrap(true);
    grid.SetTextMatrix(0, 1, heading);
    grid.SetTextMatrix(1, 1, heading);
    ASSERT_TRUE(grid.IsTextCut(0, 1)) << "one line of 100 pixels is too narrow";
    // Adds the height that the wrapped lines need. Row 1 holds the same text and also has word
    // wrap on, but it keeps its one-line height and so stays cut.
    grid.AutoSizeRow(0);
    EXPECT_GT(grid.RowHeight(0), 300);
    EXPECT_FALSE(grid.IsTextCut(0, 1));
    EXPECT_TRUE(grid.IsTextCut(1, 1)) << "a data row of one line does not wrap";
    // A row whose texts fit keeps the default height.
    grid.SetTextMatrix(2, 1, QStringLiteral("5"));
    // A height of -1 puts the row back to the default height, which the next line reads as the
    // measure.
    grid.SetRowHeight(2, -1);
    const int standard = grid.RowHeight(2);
    grid.AutoSizeRow(2);
    EXPECT_EQ(grid.RowHeight(2), standard);
}

TEST_F(GridTest, ByRowTheCurrentRowStaysHighlightedWhileAnotherControlHasTheFocus)
{
    const QColor highlight = grid.palette().color(QPalette::Active, QPalette::Highlight);
    // Probes a pixel 40 to the left of the centre, 10 from the cell's left edge, in a fresh
    // picture of the viewport each time.
    auto colourAt = [this](int row, int col) {
        return grid.viewport()->grab().toImage().pixelColor(CellCentre(row, col) + QPoint(-40, 0));
    };
    grid.Select(2, 1);
    // A single current cell is no highlighted selection.
    EXPECT_NE(colourAt(2, 1), highlight);
    // Changing the mode has to widen the existing selection to the whole row at once, with no new
    // Select.
    grid.SetSelectionMode(grid::SelectionMode::ByRow);
    EXPECT_EQ(grid.Selection(), (CellRange{2, 0, 2, 2}));
    grid.clearFocus();
    ASSERT_FALSE(grid.hasFocus());
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(colourAt(2, col), highlight) << col;
        EXPECT_NE(colourAt(1, col), highlight) << col;
    }
    grid.Select(3, 0);
    EXPECT_EQ(colourAt(3, 2), highlight);
    EXPECT_NE(colourAt(2, 2), highlight);
}

// Without AllowSelection the user's drags, Shift+clicks and Shift+arrows move no selection
// beyond the current cell; with it (the default) each extends a block.
TEST_F(GridTest, WithoutAllowSelectionTheSelectionStaysOnTheCurrentCell)
{
    // The same user actions run under both settings, so the blocks seen when selecting is allowed
    // prove that the actions do try to extend a selection.
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allowed" : "not allowed");
        grid.SetAllowSelection(allow);
        grid.Select(1, 0);
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 0));
        QMouseEvent move(QEvent::MouseMove, QPointF(CellCentre(2, 1)),
                         QPointF(grid.viewport()->mapToGlobal(CellCentre(2, 1))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &move);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
        EXPECT_EQ(grid.Selection(), allow ? (CellRange{1, 0, 2, 1}) : (CellRange{1, 0, 1, 0}));
        // With selecting allowed, the block still starts at 1,0, the cell of the first press.
        // Without it, Shift is ignored and the click makes 3,2 current like any other.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(3, 2));
        EXPECT_EQ(grid.Selection(), allow ? (CellRange{1, 0, 3, 2}) : (CellRange{3, 2, 3, 2}));
        grid.Select(1, 0);
        // Likewise, Shift+Down either extends the block by a row or just moves the current cell
        // from 1,0 to 2,0.
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(grid.Selection(), allow ? (CellRange{1, 0, 2, 0}) : (CellRange{2, 0, 2, 0}));
    }
}

} // namespace
