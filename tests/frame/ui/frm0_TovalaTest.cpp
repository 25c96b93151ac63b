/*
 * Checks the main window around the worksheets: menu captions and states, title bar, start screen,
 * Help and About, the Edit commands, the layout on resize and the choice of window size. Tests
 * that need a particular worksheet register their own form for its id before the program starts
 * and keep the pointer their factory hands out. The Edit commands are called by number and act on
 * the control that has the focus, so focus and selection are set first. Clipboard, messages, help
 * calls and file choice go through the fake, which presets answers and records what was written.
 */
#include "FrameFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm01Start.h"
#include "frame/ui/frm02Tabs.h"
#include "frame/ui/u21Display.h"
#include "platform/grid/FlexGrid.h"
#include "platform/richedit/RichEdit.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

using tovala::frm01Start;
using tovala::frm02Tabs;
using tovala::frm0_Tovala;

namespace {

using MainWindow = FrameFixture;

TEST_F(MainWindow, MenusCarryTheirCaptionsAndStartStates)
{
    StartProgram();
    const struct
    {
        // Points to one of the window's menu accessors, so a single table can cover several menus;
        // n is the number passed to it.
        QAction* (frm0_Tovala::*array)(int) const;
        int n;
        const char* caption;
        // The state of the item itself. Cut, Copy and Paste are enabled here although the Edit
        // menu that holds them is not, as the end of the test shows. The Worksheet captions are
        // those from before a file is loaded: item 3 says Management Goals and later becomes
        // Resource Objectives.
        bool enabled;
    } items[] = {
        {&frm0_Tovala::mnuFile, 1, "&New", true},
        {&frm0_Tovala::mnuFile, 2, "&Open", true},
        {&frm0_Tovala::mnuFile, 4, "&Save As...", false},
        {&frm0_Tovala::mnuFile, 6, "Printer Setup", true},
        {&frm0_Tovala::mnuFile, 8, "Go to &Marvik", true},
        {&frm0_Tovala::mnuFile, 9, "E&xit", true},
        {&frm0_Tovala::mnuSection, 1, "Set&up", true},
        {&frm0_Tovala::mnuSection, 2, "&Situation", true},
        {&frm0_Tovala::mnuSection, 3, "&Objectives", true},
        {&frm0_Tovala::mnuSection, 4, "&Alternatives", true},
        {&frm0_Tovala::mnuSection, 5, "Anal&ysis", true},
        {&frm0_Tovala::mnuSection, 6, "&Comparison", true},
        {&frm0_Tovala::mnuSection, 7, "&Report", true},
        {&frm0_Tovala::mnuSection, 8, "Comple&xity Analysis", true},
        {&frm0_Tovala::mnuWorksheet, 1, "&1 Introduction", true},
        {&frm0_Tovala::mnuWorksheet, 2, "&2 Import Data", true},
        {&frm0_Tovala::mnuWorksheet, 3, "&3 Management Goals", true},
        {&frm0_Tovala::mnuWorksheet, 4, "&4 NVC Table", true},
        {&frm0_Tovala::mnuWorksheet, 5, "&5 Suppression Resources", true},
        {&frm0_Tovala::mnuWorksheet, 6, "&6 Cost / Acre", true},
        {&frm0_Tovala::mnuEdit, 2, "Cut", true},
        {&frm0_Tovala::mnuEdit, 3, "Copy", true},
        {&frm0_Tovala::mnuEdit, 4, "Paste", true},
        // Hidden until the resource-use worksheet shows it, and so not available.
        {&frm0_Tovala::mnuEdit, 8, "&Copy resource list from ...", false},
        {&frm0_Tovala::mnuHelp, 1, "Current &Worksheet   F1", true},
        {&frm0_Tovala::mnuHelp, 2, "&Contents", true},
        {&frm0_Tovala::mnuHelp, 9, "&About ...", true},
    };
    for (const auto& item : items) {
        // The member pointer is bound to the window and then called with the item number; the
        // parentheses are needed because the call would otherwise bind first.
        QAction* action = (window.get()->*item.array)(item.n);
        ASSERT_NE(action, nullptr) << item.caption;
        EXPECT_EQ(action->text(), QString::fromLatin1(item.caption));
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.caption;
    }
    EXPECT_EQ(window->mnuEdit(2)->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_FALSE(window->mnuEdit(8)->isVisible());
    // Items 5 and 7 are separators, which is why the table skips these numbers.
    EXPECT_TRUE(window->mnuFile(5)->isSeparator());
    EXPECT_TRUE(window->mnuFile(7)->isSeparator());
    const char* const tops[] = {"&File", "&Section", "&Worksheet", "&Edit", "&Help"};
    // Help has number 9, not 5, so the top menus cannot be counted straight through.
    const int numbers[] = {1, 2, 3, 4, 9};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->mnuTop(numbers[i])->title(), QString::fromLatin1(tops[i]));
    // Section, Worksheet and Edit stay closed until a file is loaded. The state sits on the menu's
    // own action, so the entries inside need no change.
    for (int top : {2, 3, 4})
        EXPECT_FALSE(window->mnuTop(top)->menuAction()->isEnabled()) << top;
}

TEST_F(MainWindow, TitleBarNamesTheFileAndTheCallersText)
{
    StartWithDatafile(QStringLiteral("Cedar.tvl"));
    window->SetTitleBar(QStringLiteral("Cedar Creek Fire"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala:  [Cedar.tvl]  Cedar Creek Fire"));
    // The first window has to go before the edition changes, since the program is started afresh
    // for the second title.
    window->close();
    window.reset();
    UseEdition(Edition::Basic);
    StartWithDatafile(QStringLiteral("Pine.tvl"));
    window->SetTitleBar(QStringLiteral("Pine"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala Basic:  [Pine.tvl]  Pine"));
}

TEST_F(MainWindow, StartScreenTextsFollowTheEdition)
{
    for (const char* edition : {"Standard", "Basic"}) {
        SCOPED_TRACE(edition);
        UseEdition(*EditionFromStamp(QString::fromLatin1(edition)));
        StartProgram();
        // Taken after the edition is set; the label, the overview and the notice are all compared
        // with this one title.
        const QString title = ui::ProgramTitle();
        EXPECT_EQ(Find<QLabel>(QStringLiteral("lblTitle"))->text(), title);
        const auto* overview = Find<widgets::FLabel>(QStringLiteral("flbOverview"));
        EXPECT_TRUE(overview->Caption().startsWith(QStringLiteral("|CR||BEFORE:90|") + title +
                                                   QStringLiteral(" 04 assists in preparing a ")));
        // The leading paragraph mark leaves an empty first paragraph.
        EXPECT_EQ(overview->Paragraphs().size(), 4u);
        const auto* start = Find<widgets::FLabel>(QStringLiteral("flbStart"));
        EXPECT_EQ(start->Caption(),
                  QStringLiteral("To create a new Tovala file,|CR|click the New button."
                                 "|BEFORE:180||CR|To review or update an existing Tovala file, "
                                 "click the Open button."));
        EXPECT_TRUE(Find<QLabel>(QStringLiteral("lblNotice"))->text().startsWith(title));
        // Clears the window away so that the next round can start the program in the other
        // edition.
        window->close();
        window.reset();
    }
}

TEST_F(MainWindow, HelpOpensTheWorksheetTopicOrTheContents)
{
    StartWithDatafile();
    // Puts an introduction on screen, so the help topic has to come from the section and not from
    // the worksheet id, which is w11 in each of them.
    window->Tabs()->vsTab1()->SetCurrTab(2);
    const QString helpFile = ProgramFolder::FilePath(QStringLiteral("TovalaPlus.hlp"));
    window->mnuHelp(1)->trigger();
    window->mnuHelp(2)->trigger();
    ASSERT_EQ(fake.HelpCalls().size(), 2u);
    EXPECT_EQ(fake.HelpCalls()[0].helpFile, helpFile);
    // The topic of the Situation introduction; the F1 test further down expects 4810 for the
    // introduction of section 7.
    EXPECT_EQ(fake.HelpCalls()[0].context, 4210);
    // Context 0 is how the contents page is asked for.
    EXPECT_EQ(fake.HelpCalls()[1].context, 0);
}

TEST_F(MainWindow, AboutBoxNamesTheProgramVersionAndNotice)
{
    StartProgram();
    window->mnuHelp(9)->trigger();
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("Tovala 04.4\r\nTovalysis, 2004 Edition, Version 4\r\n\r\n") +
                  u21Display::NoticeText());
    EXPECT_EQ(fake.Messages()[0].buttons, ui::Buttons::OK);
    // The notice names the edition, so the About text differs between the two programs.
    EXPECT_TRUE(u21Display::NoticeText().contains(QStringLiteral("Standard Edition")));
}

// A worksheet with one text box, for the Edit menu.
class TextBoxWorksheet : public Worksheet
{
public:
    explicit TextBoxWorksheet(QWidget* parent) : Worksheet(QStringLiteral("w22"), parent)
    {
        box = new QLineEdit(QStringLiteral("Cedar Creek"), this);
        box->setObjectName(QStringLiteral("txtName"));
        (new QVBoxLayout(this))->addWidget(box);
    }
    // SetupFrame gives the form its place in the window; a form that throws before calling it
    // never becomes current.
    void Setup() override { SetupFrame(); }
    QLineEdit* box = nullptr;
};

TEST_F(MainWindow, EditCommandsWorkOnTheSelectedTextOfTheTextBox)
{
    TextBoxWorksheet* form = nullptr;
    // The factory runs when the worksheet is first shown, not at registration, so form stays null
    // until the Worksheet menu item is triggered. It is captured by reference to let the test see
    // the form the program made.
    a3Tovalaforms::RegisterForm<TextBoxWorksheet>(QStringLiteral("w22"), [&form](QWidget* parent) {
        form = new TextBoxWorksheet(parent);
        return form;
    });
    StartWithDatafile();
    window->mnuSection(2)->trigger();
    window->mnuWorksheet(2)->trigger();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(window->mnuTop(4)->menuAction()->isEnabled());
    form->box->setFocus();
    // The focus widget of the window is known even when the window is not the active one, so this
    // holds on platforms that never activate it.
    ASSERT_EQ(window->focusWidget(), form->box);

    // Nothing selected: Cut changes neither the text nor the clipboard.
    form->box->deselect();
    // The numbers are those of the Edit menu: 2 is Cut, 3 is Copy and 4 is Paste.
    window->mnuEdit_Click(2);
    EXPECT_EQ(form->box->text(), QStringLiteral("Cedar Creek"));
    EXPECT_TRUE(fake.ClipboardWrites().isEmpty());

    // Six characters take in the space, so the clipboard gets "Cedar " and exactly "Creek" is left
    // in the box.
    form->box->setSelection(0, 6);
    window->mnuEdit_Click(2);
    EXPECT_EQ(form->box->text(), QStringLiteral("Creek"));
    EXPECT_EQ(fake.ClipboardWrites(), QStringList{QStringLiteral("Cedar ")});

    form->box->setSelection(0, 5);
    window->mnuEdit_Click(3);
    EXPECT_EQ(form->box->text(), QStringLiteral("Creek"));
    EXPECT_EQ(fake.ClipboardWrites().last(), QStringLiteral("Creek"));

    fake.PresetClipboard(QStringLiteral("Rock "));
    // With the cursor at the start and nothing selected, Paste inserts and replaces nothing: "Rock
    // " goes in front of "Creek".
    form->box->setCursorPosition(0);
    window->mnuEdit_Click(4);
    EXPECT_EQ(form->box->text(), QStringLiteral("Rock Creek"));
}

// A worksheet with a grid of two data rows and a rich-text body, for the Edit menu and for
// the cell edit that is still open when the user leaves the worksheet.
class GridWorksheet : public Worksheet
{
public:
    explicit GridWorksheet(QWidget* parent) : Worksheet(QStringLiteral("w14"), parent)
    {
        grid = new grid::FlexGrid(this);
        grid->setObjectName(QStringLiteral("grdNVC"));
        // Row 0 is the heading row and stays empty; the data is in rows 1 and 2.
        grid->SetRows(3);
        grid->SetCols(2);
        grid->SetEditable(true);
        grid->SetTextMatrix(1, 0, QStringLiteral("Timber"));
        grid->SetTextMatrix(1, 1, QStringLiteral("-120"));
        grid->SetTextMatrix(2, 0, QStringLiteral("Range"));
        grid->SetTextMatrix(2, 1, QStringLiteral("15"));
        connect(grid, &grid::FlexGrid::AfterEdit, this, [this](int row, int col) {
            // The text is read back from the grid, so the entry shows what the cell holds when the
            // signal arrives. Ending an edit with 40 in row 2, column 1 gives "AfterEdit 2 1 40".
            EventLog() << QStringLiteral("AfterEdit %1 %2 ").arg(row).arg(col) +
                              grid->TextMatrix(row, col);
        });
        body = new richedit::RichEdit(this);
        body->setObjectName(QStringLiteral("txtBody"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        layout->addWidget(body);
    }
    void Setup() override { SetupFrame(); }
    void SaveChanges() override { EventLog() << QStringLiteral("SaveChanges w14"); }
    grid::FlexGrid* grid = nullptr;
    richedit::RichEdit* body = nullptr;
};

// Keeps the pointer to the grid worksheet as a member, because the factory that sets it is
// registered in one function and the tests use the form in others.
class GridEditing : public FrameFixture
{
protected:
    // Starts with the grid worksheet on screen (Setup section, tab 4).
    void ShowGridWorksheet()
    {
        a3Tovalaforms::RegisterForm<GridWorksheet>(QStringLiteral("w14"), [this](QWidget* parent) {
            form = new GridWorksheet(parent);
            return form;
        });
        StartWithDatafile();
        window->mnuWorksheet(4)->trigger();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
        // Forgets what the start logged, so a test compares just its own events.
        EventLog().clear();
    }
    GridWorksheet* form = nullptr;
};

// Copy takes the selected cells; Cut leaves them alone, since cells changed behind the
// worksheet's edit events would not reach its data.
TEST_F(GridEditing, CopyTakesTheSelectedCellsAndCutLeavesThemAlone)
{
    ShowGridWorksheet();
    form->grid->setFocus();
    form->grid->Select(1, 0, 2, 1);
    window->mnuEdit_Click(3);
    // Columns are parted by a tab and rows by a lone carriage return, with nothing after the last
    // row.
    EXPECT_EQ(fake.ClipboardWrites(), QStringList{QStringLiteral("Timber\t-120\rRange\t15")});
    window->mnuEdit_Click(2);
    // Still one write: Cut did not even copy the cells it refuses to empty.
    EXPECT_EQ(fake.ClipboardWrites().size(), 1);
    EXPECT_EQ(form->grid->TextMatrix(1, 0), QStringLiteral("Timber"));
    EXPECT_EQ(form->grid->TextMatrix(2, 1), QStringLiteral("15"));
}

// In the cell editor the commands work on the editor's text, within the cell's length limit.
TEST_F(GridEditing, CommandsInTheOpenCellEditorKeepItsLengthLimit)
{
    ShowGridWorksheet();
    fake.PresetClipboard(QStringLiteral("-9500"));
    form->grid->setFocus();
    form->grid->Select(1, 1);
    window->mnuEdit_Click(4);
    // Without an open editor Paste ignores the grid, so the selected cell keeps its value.
    EXPECT_EQ(form->grid->TextMatrix(1, 1), QStringLiteral("-120"));

    form->grid->EditCell();
    ASSERT_NE(form->grid->Editor(), nullptr);
    form->grid->SetEditMaxLength(4);
    form->grid->Editor()->setFocus();
    // Selects the two characters after the sign. Cutting them from "-120" puts "12" on the
    // clipboard and leaves "-0".
    form->grid->Editor()->setSelection(1, 2);
    window->mnuEdit_Click(2);
    EXPECT_EQ(fake.ClipboardWrites(), QStringList{QStringLiteral("12")});
    EXPECT_EQ(form->grid->EditText(), QStringLiteral("-0"));
    // The Cut above has overwritten the clipboard, so the text to paste is set again.
    fake.PresetClipboard(QStringLiteral("-9500"));
    form->grid->Editor()->selectAll();
    window->mnuEdit_Click(4);
    // The five characters of "-9500" are cut to the limit of four, and since the whole text was
    // selected nothing of "-0" remains.
    EXPECT_EQ(form->grid->EditText(), QStringLiteral("-950"));
}

TEST_F(GridEditing, RichTextCommandsUseTheControlsOwnClipboardWork)
{
    ShowGridWorksheet();
    form->body->SetText(QStringLiteral("Cedar\r\nCreek"));
    form->body->setFocus();
    form->body->selectAll();
    window->mnuEdit_Click(3);
    // Paragraphs reach the clipboard as line ends, not as the editor's paragraph marks.
    EXPECT_EQ(fake.ClipboardWrites(), QStringList{QStringLiteral("Cedar\nCreek")});
}

// The tab strips take no focus, so a cell being edited is still open when the user leaves.
TEST_F(GridEditing, LeavingTheWorksheetEndsTheOpenCellEditBeforeTheCommit)
{
    ShowGridWorksheet();
    form->grid->setFocus();
    form->grid->Select(2, 1);
    form->grid->EditCell();
    ASSERT_NE(form->grid->Editor(), nullptr);
    // The new text is still in the editor alone; the cell itself holds 15 until the edit ends.
    form->grid->SetEditText(QStringLiteral("40"));
    window->Tabs()->vsTab2()->SetCurrTab(5);
    // AfterEdit comes first and already finds 40 in the cell. Were the commit to run first, the
    // worksheet would save the old 15.
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("AfterEdit 2 1 40"), QStringLiteral("SaveChanges w14")}));
}

TEST_F(MainWindow, CopyResourceListRunsOnlyOnTheResourceUseWorksheet)
{
    ResourceUseWorksheet* form = nullptr;
    a3Tovalaforms::RegisterForm<ResourceUseWorksheet>(QStringLiteral("w45"),
                                                      [&form](QWidget* parent) {
                                                          form = new ResourceUseWorksheet(parent);
                                                          return form;
                                                      });
    StartWithDatafile();
    // Called on the introduction, before the resource-use form exists; it has to pass without
    // effect. The command is called directly because its menu item is hidden there.
    window->mnuEdit_Click(8);
    window->mnuSection(4)->trigger();
    window->mnuWorksheet(5)->trigger();
    ASSERT_NE(form, nullptr);
    window->mnuEdit_Click(8);
    // Two calls, one copy: the count shows that the first was ignored and not merely put off.
    EXPECT_EQ(form->copies, 1);
}

TEST_F(MainWindow, WorksheetFillsTheClientAreaAboveTheTabStrip)
{
    recorded = {QStringLiteral("w22")};
    StartWithDatafile();
    window->mnuSection(2)->trigger();
    window->mnuWorksheet(2)->trigger();
    // The second size is smaller than the first, so the form has to follow a shrinking window as
    // well.
    for (const QSize size : {QSize(900, 700), QSize(640, 480)}) {
        window->showNormal();
        window->resize(size);
        // Lets the pending resize events reach the window before its layout is measured.
        QApplication::processEvents();
        const QWidget* client = Client();
        const QWidget* tabs = window->Tabs();
        const QWidget* form = a3Tovalaforms::CurrentForm();
        ASSERT_NE(form, nullptr);
        SCOPED_TRACE(client->width());
        EXPECT_EQ(form->pos(), widgets::PointFromTwips(120, 30));
        // The form keeps 120 twips free at the left, and taking 240 off the width leaves the same
        // 120 at the right.
        EXPECT_EQ(widgets::PixelsToTwips(form->width()),
                  widgets::PixelsToTwips(client->width()) - 240);
        // With the top at 30 and this height, the lower edge comes to client height minus strip
        // height plus 15, so the form reaches 15 twips past the top of the strips.
        EXPECT_EQ(widgets::PixelsToTwips(form->height()),
                  widgets::PixelsToTwips(client->height()) - 15 -
                      widgets::PixelsToTwips(tabs->height()));
        EXPECT_EQ(tabs->geometry().bottom(), client->rect().bottom());
        EXPECT_EQ(tabs->width(), client->width());
        // The start form fills the whole client area and remains behind the worksheet.
        EXPECT_EQ(Find<QWidget>(QStringLiteral("frm01Start"))->geometry(), client->rect());
    }
}

TEST_F(MainWindow, NoDarkLineRunsDownBesideTheWorksheetsRightEdge)
{
    recorded = {QStringLiteral("w22")};
    StartWithDatafile();
    window->mnuSection(2)->trigger();
    window->mnuWorksheet(2)->trigger();
    window->resize(900, 700);
    QApplication::processEvents();
    const QWidget* form = a3Tovalaforms::CurrentForm();
    ASSERT_NE(form, nullptr);
    const QImage client = Client()->grab().toImage();
    // The start form lies behind the worksheet, so its window colour is what the margin beside the
    // form must show.
    const QColor backdrop =
        Find<QWidget>(QStringLiteral("frm01Start"))->palette().color(QPalette::Window);
    const int y = form->geometry().center().y();
    // QRect::right() is the last column inside the form, so the scan starts one further on and
    // runs to the edge of the client area at half the form's height.
    for (int x = form->geometry().right() + 1; x < client.width(); ++x)
        EXPECT_EQ(client.pixelColor(x, y), backdrop) << "x " << x << " of " << client.width();
}

TEST_F(MainWindow, DispatchIgnoresWorksheetsNotInTheTable)
{
    StartWithDatafile();
    window->mnuSection(2)->trigger();
    // Section 2 has tabs 1 to 3 and the strip offers no tab 5, so the dispatch is called directly.
    // The introduction has to stay current.
    a3Tovalaforms::DisplayWorksheet(5);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    a3Tovalaforms::UnloadCurrentWorksheet();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
    // With no worksheet loaded there is nothing to commit, which counts as success, and the second
    // unload below must change nothing.
    EXPECT_TRUE(a3Tovalaforms::UpdateCurrentWorksheet());
    a3Tovalaforms::UnloadCurrentWorksheet();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
    EXPECT_TRUE(EventLog().filter(QStringLiteral("Unload")).isEmpty());
}

TEST_F(MainWindow, DisplaySizeFollowsTheScreenHeight)
{
    StartProgram();
    window->showNormal();
    // One twip above the limit of 9120 gives the window its fixed size in the top left corner;
    // exactly 9120, at the end of the test, maximizes it instead.
    u21Display::CheckDisplaySize(window.get(), 9121);
    // The outer size, frame included.
    EXPECT_EQ(window->frameGeometry().size(), widgets::SizeFromTwips(12120, 9120));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(fake.Messages().empty());
    // Well below the limit the user gets a warning, and the test expects it exactly once.
    u21Display::CheckDisplaySize(window.get(), 8000);
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("This program is designed for display at 800 x 600 resolution or "
                             "higher.\r\nYou may have difficulty using the program with your "
                             "current display settings."));
    u21Display::CheckDisplaySize(window.get(), 9120);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

} // namespace

namespace {

using Display = FrameFixture;

TEST_F(Display, ResizeWithoutAWorksheetMovesOnlyTheStartForm)
{
    StartWithDatafile();
    // The file is never created, so opening it fails after the first file's worksheet has been
    // taken down, and no worksheet is current.
    const QString bad = folder.filePath(QStringLiteral("Missing.tvl"));
    fake.QueueFile(bad);
    window->mnuFile(2)->trigger();
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
    window->showNormal();
    window->resize(700, 500);
    QApplication::processEvents();
    // Noted after the first resize, so a strip that followed the second one would show a
    // difference.
    const QRect tabs = window->Tabs()->geometry();
    window->resize(900, 650);
    QApplication::processEvents();
    EXPECT_EQ(window->Tabs()->geometry(), tabs);
    EXPECT_EQ(Find<QWidget>(QStringLiteral("frm01Start"))->geometry(), Client()->rect());
}

TEST_F(Display, CenterFormPlacesADialogOverTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 50, 600, 400);
    QWidget dialog;
    dialog.resize(200, 101);
    u21Display::CenterForm(&dialog, &main);
    const QRect outer = main.frameGeometry();
    // The distance at the left is half the difference in width: (600 - 200) / 2 = 200, which added
    // to the main window's left edge of 100 puts the dialog at 300 when there is no frame.
    EXPECT_EQ(dialog.frameGeometry().left(), outer.left() + (outer.width() - 200) / 2);
    // Centring must move the dialog without resizing it, also with an odd height.
    EXPECT_EQ(dialog.size(), QSize(200, 101));
}

TEST_F(Display, F1OpensTheHelpOfTheWorksheetOnScreen)
{
    StartWithDatafile();
    window->mnuSection(7)->trigger();
    window->activateWindow();
    // Key shortcuts need an active window. A platform that cannot activate one would fail here for
    // a reason of its own, so the test is skipped.
    if (!QTest::qWaitForWindowActive(window.get()))
        GTEST_SKIP() << "no active window on this platform";
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(fake.HelpCalls().size(), 1u);
    EXPECT_EQ(fake.HelpCalls().back().context, 4810);
}

} // namespace
