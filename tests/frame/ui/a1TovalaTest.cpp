/*
 * Drives the main window through start-up, the File menu and the hand-over to the partner program,
 * and checks that file, worksheet, tabs, menus and title agree afterwards. StartUp holds two
 * checks of the whole window, one for the start screen and one for a loaded file, and the other
 * two fixtures derive from it to use them. What a dialog would return is queued in the fake
 * services before the command runs; messages and program starts are read from there afterwards.
 * The loaded file and current worksheet are kept outside the window, so a case that starts the
 * program twice ends the first window before it makes the next.
 */
#include "FrameFixture.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm01Start.h"
#include "frame/ui/frm02Tabs.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/widgets/IndexTab.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

using tovala::frm01Start;
using tovala::frm02Tabs;

namespace {

const QString kNotATovalaFile =
    QStringLiteral("The file does not appear to be a Tovala Devi file.\r\nIt cannot be opened.");
const QString kCannotBeFound = QStringLiteral("The file cannot be found.\r\nIt cannot be opened.");

// The two checks below use ASSERT, which leaves only the helper it stands in. After a failed one
// the test itself goes on, so a later failure may just follow from the first.
class StartUp : public FrameFixture
{
protected:
    // The start screen: no file, the start form in start mode, no tab strip, the file menus off.
    void ExpectStartScreen()
    {
        EXPECT_FALSE(u11Datafile::DatabaseLoaded());
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
        auto* start = Find<frm01Start>(QStringLiteral("frm01Start"));
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(start->isVisible());
        EXPECT_TRUE(start->isEnabled());
        EXPECT_EQ(start->geometry(), Client()->rect());
        EXPECT_TRUE(Find<QPushButton>(QStringLiteral("cmdNew"))->isVisible());
        EXPECT_TRUE(Find<QPushButton>(QStringLiteral("cmdOpen"))->isVisible());
        EXPECT_TRUE(Find<QPushButton>(QStringLiteral("cmdExit"))->isVisible());
        // Both states are right here: the tab form may not have been made yet, or it may exist and
        // be hidden.
        const frm02Tabs* tabs = Find<frm02Tabs>(QStringLiteral("frm02Tabs"));
        EXPECT_TRUE(tabs == nullptr || !tabs->isVisible());
        EXPECT_FALSE(window->mnuFile(4)->isEnabled());
        // A menu is switched off through its action, the entry in the menu bar, so that is what is
        // checked for the three menus that need a loaded file.
        for (int top : {2, 3, 4})
            EXPECT_FALSE(window->mnuTop(top)->menuAction()->isEnabled()) << top;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala"));
    }

    // Working: the file loaded, the start form a disabled backdrop, the tabs on the first
    // section's introduction, the menus on.
    void ExpectWorking(int firstSection = 1)
    {
        EXPECT_TRUE(u11Datafile::DatabaseLoaded());
        auto* start = Find<frm01Start>(QStringLiteral("frm01Start"));
        ASSERT_NE(start, nullptr);
        // The start form is not destroyed when a file is loaded. It stays behind the tabs,
        // disabled and without its overview and button panels, and a later failed open still finds
        // it in this state.
        EXPECT_TRUE(start->InBackground());
        EXPECT_FALSE(start->isEnabled());
        EXPECT_FALSE(Find<QWidget>(QStringLiteral("pnlOverview"))->isVisible());
        EXPECT_FALSE(Find<QWidget>(QStringLiteral("pnlButtons"))->isVisible());
        EXPECT_TRUE(Find<QWidget>(QStringLiteral("linRight1b"))->isVisible());
        auto* tabs = Find<frm02Tabs>(QStringLiteral("frm02Tabs"));
        ASSERT_NE(tabs, nullptr);
        EXPECT_TRUE(tabs->isVisible());
        EXPECT_TRUE(tabs->isEnabled());
        // firstSection is 1 by default and 2 for the Basic edition. The worksheet tab is 1 and the
        // worksheet w11 in both cases.
        EXPECT_EQ(tabs->vsTab1()->CurrTab(), firstSection);
        EXPECT_EQ(tabs->vsTab2()->CurrTab(), 1);
        EXPECT_EQ(a3Tovalaforms::CurrentSection, firstSection);
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
        EXPECT_TRUE(window->mnuFile(4)->isEnabled());
        EXPECT_TRUE(window->mnuTop(2)->menuAction()->isEnabled());
        EXPECT_TRUE(window->mnuTop(3)->menuAction()->isEnabled());
        // The Edit menu stays off although a file is loaded, because the introduction has nothing
        // to edit. It comes on with a worksheet such as w14.
        EXPECT_FALSE(window->mnuTop(4)->menuAction()->isEnabled());
    }
};

TEST_F(StartUp, EmptyCommandLineShowsTheStartScreen)
{
    StartProgram();
    ExpectStartScreen();
    EXPECT_TRUE(fake.Messages().empty());
    EXPECT_EQ(TraceLines({QStringLiteral("Start Tovala 04.4")}).size(), 1);
    EXPECT_EQ(TraceLines({QStringLiteral("Finished Loading Tovala")}).size(), 1);
}

TEST_F(StartUp, CommandLineFileIsOpenedAndItsIntroductionShown)
{
    // The provider has to be registered before the start, which asks it for the name while it
    // builds the title. Two blanks separate the name from the bracketed file name.
    ModelSteps::RegisterFireName([] { return QStringLiteral("Cedar Creek"); });
    const QString path = MakeDatafile(QStringLiteral("Fire.tvl"));
    StartProgram(path);
    ExpectWorking();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), path);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala:  [Fire.tvl]  Cedar Creek"));
    EXPECT_TRUE(fake.Messages().empty());
}

// The shell splits a path with blanks; the program joins the pieces again.
TEST_F(StartUp, PathSplitAtBlanksIsJoinedAgain)
{
    // The first argument is the program itself and is dropped, so a list of one gives an empty
    // tail.
    EXPECT_EQ(ShellWindow::CommandLineTail({QStringLiteral("Tovala")}), QString());
    EXPECT_EQ(ShellWindow::CommandLineTail({QStringLiteral("Tovala"), QStringLiteral("/data/My"),
                                            QStringLiteral("Fire.tvl")}),
              QStringLiteral("/data/My Fire.tvl"));
    // The name has two blanks on purpose. Splitting "My  Fire.tvl" gives "My", an empty piece and
    // "Fire.tvl"; the join must keep the empty piece, or one blank is lost and the file is not
    // found.
    const QString path = MakeDatafile(QStringLiteral("My  Fire.tvl"));
    StartProgram(ShellWindow::CommandLineTail(QStringList{QStringLiteral("Tovala")} +
                                              path.split(QLatin1Char(' '))));
    ExpectWorking();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), path);
}

// Quotes are part of the path as given, so a quoted path does not open; nor does a missing
// file. Either way the open's message is shown and the start screen follows.
TEST_F(StartUp, QuotedOrMissingPathSaysTheFileCannotBeFoundAndShowsTheStartScreen)
{
    const QString existing = MakeDatafile(QStringLiteral("Fire.tvl"));
    const QString tails[] = {QLatin1Char('"') + existing + QLatin1Char('"'),
                             folder.filePath(QStringLiteral("Missing.tvl"))};
    for (const QString& tail : tails) {
        SCOPED_TRACE(tail.toStdString());
        // The fake services outlive both passes and keep their messages, so each pass counts from
        // where it began: 0 to 1, then 1 to 2.
        const size_t before = fake.Messages().size();
        StartProgram(tail);
        ASSERT_EQ(fake.Messages().size(), before + 1);
        EXPECT_EQ(fake.Messages().back().text, kCannotBeFound);
        // The refusal opens over the main window, on screen already.
        EXPECT_EQ(fake.MessageParents().back().window, window.get());
        EXPECT_TRUE(fake.MessageParents().back().shown);
        ExpectStartScreen();
        // The window must be gone before the next pass makes its own, since the fixture holds one
        // window at a time.
        window->close();
        window.reset();
    }
}

// The program's main begins the open of the command line's file before the window exists; the
// start takes it as an open of its own: the file is loaded, or what the open met is told over
// the window on screen, as ever.
TEST_F(StartUp, AnOpenBegunBeforeTheWindowIsTakenByTheStart)
{
    const QString path = MakeDatafile(QStringLiteral("Fire.tvl"));
    // The path given here and the one given to the start are the same, which lets the start take
    // over the open already begun.
    tovala::frm0_Tovala::OpenAhead(path);
    StartProgram(path);
    ExpectWorking();
    EXPECT_TRUE(fake.Messages().empty());
    window->close();
    window.reset();

    const QString missing = folder.filePath(QStringLiteral("Missing.tvl"));
    tovala::frm0_Tovala::OpenAhead(missing);
    StartProgram(missing);
    // Exactly one message: the open begun ahead keeps its failure to itself, and the start reports
    // it once, when there is a window to show it over.
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages().back().text, kCannotBeFound);
    EXPECT_EQ(fake.MessageParents().back().window, window.get());
    EXPECT_TRUE(fake.MessageParents().back().shown);
    ExpectStartScreen();
}

class FileCommands : public StartUp
{
protected:
    void Trigger(QAction* action) { action->trigger(); }
    // Puts the NVC table worksheet (Setup section, tab 4) on screen.
    void ShowRecordedWorksheet()
    {
        Find<frm02Tabs>(QStringLiteral("frm02Tabs"))->vsTab2()->SetCurrTab(4);
        ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
        // The log is emptied once the worksheet is up, so a case compares only what its own
        // command caused and not the releases of the load or the form's Setup.
        EventLog().clear();
    }
};

TEST_F(FileCommands, OpenFromTheStartScreenLoadsTheFileWithItsFireName)
{
    ModelSteps::RegisterFireName([] { return QStringLiteral("Rock Ridge"); });
    StartProgram();
    // The file is queued before the click because the open dialog takes its answer while the click
    // is still being handled.
    fake.QueueFile(MakeDatafile(QStringLiteral("Rock.tvl")));
    Find<QPushButton>(QStringLiteral("cmdOpen"))->click();
    ExpectWorking();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala:  [Rock.tvl]  Rock Ridge"));
    // Loading dropped every cache of the data model, in the fixed order.
    QStringList releases;
    for (ModelSteps::Release step : a1Tovala::ClearCollectionsSteps())
        releases << QStringLiteral("release ") + ModelSteps::Name(step);
    // The whole log is compared, so a release that is left out, run twice or run out of order
    // fails the case.
    EXPECT_EQ(EventLog(), releases);
}

TEST_F(FileCommands, CancelledNewChangesNothingButCommitsTheWorksheet)
{
    recorded = {QStringLiteral("w14")};
    StartWithDatafile();
    ShowRecordedWorksheet();
    const QString title = window->windowTitle();
    fake.QueueCancel();
    Trigger(window->mnuFile(1));
    // The commit runs before the dialog is answered, so a cancel does not take it back. No unload
    // follows, because the worksheet stays on screen.
    EXPECT_EQ(EventLog(), QStringList{QStringLiteral("SaveChanges w14")});
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(window->windowTitle(), title);
}

TEST_F(FileCommands, NewFileFromTheTemplateEndsTheTitleInNew)
{
    if (!CopyTemplate())
        GTEST_SKIP() << "the template TVL.new has not been generated (target templates)";
    StartProgram();
    const QString path = folder.filePath(QStringLiteral("Fire1.tvl"));
    fake.QueueFile(path);
    Trigger(window->mnuFile(1));
    ExpectWorking();
    // A new file has "New" where an opened one has its fire name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala:  [Fire1.tvl]  New"));
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("ProgramID")), QStringLiteral("Standard"));
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), path);
}

TEST_F(FileCommands, FailedOpenAfterTheLoadedFileClosedLeavesNoWorksheet)
{
    recorded = {QStringLiteral("w14")};
    StartWithDatafile();
    ShowRecordedWorksheet();
    const QString bad = folder.filePath(QStringLiteral("Notes.tvl"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a data file");
    }
    fake.QueueFile(bad);
    Trigger(window->mnuFile(2));
    EXPECT_EQ(fake.Messages().back().text, kNotATovalaFile);
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
    // The order matters: the edits are written while the old file is still open, and only then is
    // the form unloaded. The new file turns out to be bad after that, too late to return to the
    // old one.
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("SaveChanges w14"), QStringLiteral("Unload w14")}));
    // No worksheet can be reached until a file is loaded again; New and Open still can.
    EXPECT_FALSE(Find<frm02Tabs>(QStringLiteral("frm02Tabs"))->isEnabled());
    EXPECT_FALSE(window->mnuFile(4)->isEnabled());
    EXPECT_FALSE(window->mnuTop(2)->menuAction()->isEnabled());
    EXPECT_TRUE(window->mnuFile(2)->isEnabled());
    // The window does not go back to the start screen here, unlike after a failed open at
    // start-up. The start form remains a backdrop, and the File menu is the way on.
    EXPECT_TRUE(Find<frm01Start>(QStringLiteral("frm01Start"))->InBackground());

    fake.QueueFile(MakeDatafile(QStringLiteral("Good.tvl")));
    Trigger(window->mnuFile(2));
    ExpectWorking();
}

// With no file and no worksheet after a failed New or Open, the title names no file and the
// Edit menu has nothing to act on.
TEST_F(FileCommands, AfterAFailedNewOrOpenTheTitleNamesNoFileAndTheEditMenuIsOff)
{
    struct Case
    {
        const char* what;
        int item;
        QString file;
        QString message;
    };
    // The first case relies on the template not having been copied into the program folder; no
    // call of CopyTemplate may be added here. The second has no message of its own to compare.
    const Case cases[] = {
        {"New without the template", 1, folder.filePath(QStringLiteral("New.tvl")),
         QStringLiteral("Unable to create new file.\r\nSource file TVL.new is missing.")},
        {"Open of a file that is none", 2, folder.filePath(QStringLiteral("Missing.tvl")),
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorded = {QStringLiteral("w14")};
        StartWithDatafile();
        ShowRecordedWorksheet();
        // Edit has to be on at this point, or finding it off after the failure would prove
        // nothing.
        ASSERT_TRUE(window->mnuTop(4)->menuAction()->isEnabled()) << "the NVC table edits";
        ASSERT_TRUE(window->windowTitle().startsWith(QStringLiteral("Tovala:  [")));
        fake.QueueFile(c.file);
        Trigger(window->mnuFile(c.item));
        ASSERT_FALSE(u11Datafile::DatabaseLoaded());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(fake.Messages().back().text, c.message);
        }
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala"));
        EXPECT_FALSE(window->mnuTop(4)->menuAction()->isEnabled());
        // The menu itself is checked besides its action in the menu bar, since both have to be
        // off.
        EXPECT_FALSE(window->mnuTop(4)->isEnabled());
        // A file opened again names itself and takes the menus back.
        fake.QueueFile(MakeDatafile(QStringLiteral("Good.tvl")));
        Trigger(window->mnuFile(2));
        ExpectWorking();
        // No fire name is registered in this case, so the title ends in the two blanks that would
        // come before one.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala:  [Good.tvl]  "));
        window->close();
        window.reset();
    }
}

// The strips were on the first section's introduction, so loading raises no tab event: the
// load itself must make them usable again.
TEST_F(FileCommands, OpenAfterAFailedOpenFromTheIntroductionEnablesTheTabsAgain)
{
    StartWithDatafile();
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    fake.QueueFile(folder.filePath(QStringLiteral("Missing.tvl")));
    Trigger(window->mnuFile(2));
    ASSERT_FALSE(u11Datafile::DatabaseLoaded());
    // The disabled strip is the starting point that matters: the next load has to enable it
    // without the help of a tab change.
    ASSERT_FALSE(Find<frm02Tabs>(QStringLiteral("frm02Tabs"))->isEnabled());
    fake.QueueFile(MakeDatafile(QStringLiteral("Good.tvl")));
    Trigger(window->mnuFile(2));
    ExpectWorking();
}

TEST_F(FileCommands, SaveAsContinuesInTheCopy)
{
    StartWithDatafile();
    const QString copy = folder.filePath(QStringLiteral("Copy.tvl"));
    fake.QueueFile(copy);
    Trigger(window->mnuFile(4));
    ExpectWorking();
    // The recorded path follows the copy, so later commands such as the hand-over work on the copy
    // and not on the file it was made from.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), copy);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala:  [Copy.tvl]  "));
}

// A commit that fails must not be followed by closing the file: the edits would be lost.
TEST_F(FileCommands, FailedCommitStopsTheFileCommandAndKeepsTheWorksheet)
{
    recorded = {QStringLiteral("w14")};
    StartWithDatafile();
    ShowRecordedWorksheet();
    // The flag is static and makes each recording form's commit throw, so it is set only after the
    // file is loaded and w14 is on screen.
    RecordingWorksheet::FailCommit = true;
    // These are New, Open, Save As and the hand-over. Exit is left to a case of its own, because
    // there the user may still choose to close.
    for (int item : {1, 2, 4, 8}) {
        SCOPED_TRACE(item);
        Trigger(window->mnuFile(item));
        EXPECT_EQ(fake.Messages().back().text, QStringLiteral("The disk is full."));
        EXPECT_EQ(fake.Messages().back().icon, ui::Icon::Critical);
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
        EXPECT_TRUE(u11Datafile::DatabaseLoaded());
        EXPECT_TRUE(window->isVisible());
    }
    // The commit comes first in each command, so its failure has to stop it before a file dialog
    // opens or another program starts.
    EXPECT_TRUE(fake.Dialogs().empty());
    EXPECT_TRUE(fake.ProgramStarts().empty());
    EXPECT_FALSE(EventLog().contains(QStringLiteral("Unload w14")));
}

TEST_F(FileCommands, ExitCommitsClosesTheFileAndEndsTheTrace)
{
    recorded = {QStringLiteral("w14")};
    StartWithDatafile();
    ShowRecordedWorksheet();
    bool previewClosed = false;
    a1Tovala::RegisterPreviewClose([&previewClosed] { previewClosed = true; });
    Trigger(window->mnuFile(9));
    EXPECT_TRUE(previewClosed);
    // Only the first entry is compared. What matters is that the commit comes ahead of anything
    // else the exit does with the worksheet.
    EXPECT_EQ(EventLog().first(), QStringLiteral("SaveChanges w14"));
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(TraceLines({QStringLiteral("Program End")}).size(), 1);
}

TEST_F(FileCommands, ExitWithAFailingCommitAsksBeforeClosing)
{
    recorded = {QStringLiteral("w14")};
    StartWithDatafile();
    ShowRecordedWorksheet();
    RecordingWorksheet::FailCommit = true;
    // Two boxes appear in turn: OK answers the message about the failed commit, and No answers the
    // question whether to close all the same.
    fake.QueueAnswers({ui::Answer::OK, ui::Answer::No});
    Trigger(window->mnuFile(9));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(fake.Messages().back().buttons, ui::Buttons::YesNo);
    // Button 2 of Yes and No is No, so pressing Enter without reading keeps the window and the
    // edits.
    EXPECT_EQ(fake.Messages().back().defaultButton, 2);
}

TEST_F(FileCommands, ExitFromTheStartScreenCommitsNothingButTracesTheCommit)
{
    StartProgram();
    Find<QPushButton>(QStringLiteral("cmdExit"))->click();
    EXPECT_FALSE(window->isVisible());
    // The commit step is traced even though there is no worksheet, and it has to come after the
    // click that led to it.
    EXPECT_EQ(TraceLines({QStringLiteral("Start cmdExit_Click"),
                          QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet")}),
              (QStringList{QStringLiteral("Start cmdExit_Click"),
                           QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet")}));
    EXPECT_EQ(TraceLines({QStringLiteral("Program End")}).size(), 1);
}

// Start-up goes on past a failing step and logs the failure once, before it finishes.
TEST_F(StartUp, ErrorDuringStartupIsLoggedWithItsNumberShownAndClosesTheFile)
{
    // The fire name is asked for once the file is open, so the error strikes in the middle of the
    // start-up with a file loaded.
    ModelSteps::RegisterFireName(
        []() -> QString { throw dao::DaoError(3021, QStringLiteral("No current record.")); });
    StartProgram(MakeDatafile(QStringLiteral("Fire.tvl")));
    // Filtering by both texts gives their order in the log: the failure with its number 3021 comes
    // once, and the start still reaches its end.
    EXPECT_EQ(TraceLines({QStringLiteral("Error during startup"),
                          QStringLiteral("Finished Loading Tovala")}),
              (QStringList{QStringLiteral("Error during startup 3021"),
                           QStringLiteral("Finished Loading Tovala")}));
    EXPECT_EQ(fake.MessageTexts(), QStringList{QStringLiteral(
                                       "An error occurred during startup.\r\nNo current record.")});
    // Nothing can be written to a file the program could not show.
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_FALSE(window->mnuTop(2)->menuAction()->isEnabled());
}

TEST_F(FileCommands, PrinterSetupShowsThePrinterDialog)
{
    StartProgram();
    // A false result with no error text stands for a cancelled dialog, which must pass without a
    // message.
    fake.SetPrinterResult(false);
    Trigger(window->mnuFile(6));
    EXPECT_EQ(fake.PrinterDialogs(), 1);
    EXPECT_TRUE(fake.Messages().empty());
    // A failure is no cancel: the user is told, and the error log has it.
    fake.SetPrinterError(QStringLiteral("No printer is installed."));
    Trigger(window->mnuFile(6));
    EXPECT_EQ(fake.MessageTexts(),
              QStringList{QStringLiteral("The printer setup cannot be shown.\r\nNo printer is "
                                         "installed.")});
    EXPECT_EQ(TraceLines({QStringLiteral("Printer Setup: ")}),
              QStringList{QStringLiteral("Printer Setup: No printer is installed.")});
}

class HandOver : public StartUp
{
};

TEST_F(HandOver, WithAFileClosesItStartsMarvikWithThePathAndEnds)
{
    StartWithDatafile(QStringLiteral("My Fire.tvl"));
    // The path is read now because the hand-over closes the file, and the property can no longer
    // be read afterwards.
    const QString path = u14Properties::Property_Get(QStringLiteral("FullFileName"));
    window->mnuFile(8)->trigger();
    ASSERT_EQ(fake.ProgramStarts().size(), 1u);
    EXPECT_EQ(fake.ProgramStarts()[0].program, ProgramPath(QStringLiteral("Marvik")));
    // The path contains a blank and still has to arrive as one argument, not as two pieces.
    EXPECT_EQ(fake.ProgramStarts()[0].arguments, QStringList{path});
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_FALSE(window->isVisible());
}

// The worksheet commits before the file is closed; at the exit that follows it has nothing
// left to write to.
TEST_F(HandOver, WorksheetCommitsOnceBeforeTheFileIsClosed)
{
    recorded = {QStringLiteral("w14")};
    StartWithDatafile();
    window->Tabs()->vsTab2()->SetCurrTab(4);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
    EventLog().clear();
    window->mnuFile(8)->trigger();
    // A single entry shows that closing the window after the hand-over does not commit a second
    // time, when the file is already closed.
    EXPECT_EQ(EventLog(), QStringList{QStringLiteral("SaveChanges w14")});
    EXPECT_TRUE(fake.Messages().empty());
    EXPECT_FALSE(window->isVisible());
}

// The path a file was opened by (relative to the folder the program started in, through a
// link) is not the file's own: the file's full path is recorded, shown and handed over, and a
// FullFileName that names another file is not used.
TEST_F(HandOver, TheFilesOwnFullPathIsRecordedShownAndHandedOver)
{
    // The temporary folder may itself be reached through a link, so the expected path is resolved
    // in the same way as the program's.
    const QString path = QFileInfo(MakeDatafile(QStringLiteral("Fire.tvl"))).canonicalFilePath();
    {
        // The inner block releases this connection before the program opens the file.
        auto db = dao::Database::Open(path);
        db->Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES "
                                   "('FullFileName', '/elsewhere/Other.tvl')"));
    }
    ASSERT_TRUE(QFile::link(path, folder.filePath(QStringLiteral("Link.tvl"))));
    const QString previous = QDir::currentPath();
    for (const QString& given : {QStringLiteral("Fire.tvl"), QStringLiteral("./Link.tvl")}) {
        SCOPED_TRACE(given.toStdString());
        // The working folder is changed only for the start, which has to turn the relative path
        // into a full one. It is put back straight afterwards, so a path still relative by then
        // would no longer lead to the file.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        StartProgram(given);
        QDir::setCurrent(previous);
        EXPECT_EQ(u11Datafile::DatafilePath(), path);
        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), path);
        // When the file is opened as ./Link.tvl, the title still has to show Fire.tvl, the name of
        // the file the link leads to.
        EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Tovala:  [Fire.tvl]")));
        window->mnuFile(8)->trigger();
        ASSERT_FALSE(fake.ProgramStarts().empty());
        EXPECT_EQ(fake.ProgramStarts().back().arguments, QStringList{path});
        window.reset();
    }
}

TEST_F(StartUp, ADamagedFileSaysSoAndLeavesTheStartScreen)
{
    const QString path = MakeDatafile(QStringLiteral("Fire.tvl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(4096); // the header of the second page, a table's
    file.write(QByteArray(32, '\x5a'));
    file.close();
    // The damaged bytes are read back after the file is closed and before the program sees it. The
    // comparison at the end then shows that the refused open wrote nothing to the file.
    const QByteArray damaged = [&] {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();

    StartProgram(path);

    EXPECT_EQ(fake.MessageTexts(),
              QStringList{QStringLiteral("The file is damaged.\r\nIt cannot be opened.")});
    ExpectStartScreen();
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), damaged);
}

TEST_F(HandOver, WithoutAFileStartsMarvikWithNoArguments)
{
    StartProgram();
    window->mnuFile(8)->trigger();
    ASSERT_EQ(fake.ProgramStarts().size(), 1u);
    // The list has to be empty; a list holding one empty text would hand over an argument.
    EXPECT_EQ(fake.ProgramStarts()[0].arguments, QStringList());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HandOver, WhenMarvikCannotStartTheFileIsLoadedAgain)
{
    StartWithDatafile();
    const QString path = u14Properties::Property_Get(QStringLiteral("FullFileName"));
    // The file is already closed when the start of the other program fails, so staying in this
    // program means loading it again. That puts the user back on the introduction.
    fake.SetStartProgramResult(false);
    window->mnuFile(8)->trigger();
    EXPECT_EQ(fake.Messages().back().text, QStringLiteral("Marvik could not be started."));
    EXPECT_TRUE(window->isVisible());
    ExpectWorking();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")), path);
}

TEST_F(HandOver, BasicEditionHandsOverToTovala)
{
    // The edition has to be set before the start, because the window takes its menu texts and
    // first section from it.
    UseEdition(Edition::Basic);
    StartWithDatafile();
    EXPECT_EQ(window->mnuFile(8)->text(), QStringLiteral("Go to &Tovala"));
    window->mnuFile(8)->trigger();
    ASSERT_EQ(fake.ProgramStarts().size(), 1u);
    EXPECT_EQ(fake.ProgramStarts()[0].program, ProgramPath(QStringLiteral("Tovala")));
}

TEST_F(StartUp, BasicEditionStartsOnTheSituationSection)
{
    UseEdition(Edition::Basic);
    StartWithDatafile();
    // The Basic edition opens on section 2, and the Section menu has to tick the same one.
    ExpectWorking(2);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Tovala Basic:  [Fire.tvl]  ")));
    EXPECT_TRUE(window->mnuSection(2)->isChecked());
}

} // namespace
