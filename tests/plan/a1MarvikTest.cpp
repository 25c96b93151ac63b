/*
 * Tests the life of a data file in the main window: opening it from the command line or the menu,
 * making a new one, saving under another name, and handing over to Tovala. Each test starts the
 * window, triggers File menu entries with queued answers, and checks that the loaded file, the
 * plan tables, the current worksheet, the navigation and the title agree. Because the open file
 * and the item cache are global, helper files are made before the window starts, and stored values
 * are read after the file is closed.
 */
#include "PlanFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/WorksheetDispatch.h"
#include "model/g0Items.h"
#include "model/g2Situation.h"
#include "plan/Marvikdata.h"
#include "plan/frm01Start.h"
#include "plan/frm12General.h"
#include "plan/frm13Situation.h"
#include "plan/frmTabs.h"
#include "platform/dao/Database.h"
#include "platform/ui/ScopedFakeServices.h"
#include "platform/widgets/IndexTab.h"
#include "worksheets/common/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QtTest/QTest>

namespace {

class StartUp : public PlanFixture
{
protected:
    // A second data file from the template, with a fire name of its own.
    QString MakeFile(const QString& name, const QString& fireName)
    {
        const QString file = folder.filePath(name);
        // QFile::copy fails if the target exists, so each name can be used once in a test.
        EXPECT_TRUE(QFile::copy(PlanTemplatePath(), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        // Opening through u11Datafile also upgrades the copy from the template's older layout.
        EXPECT_TRUE(u11Datafile::OpenDatafile(file));
        // Item 11 carries the fire name that the window title and the box txtName show. SetBody
        // changes the item in memory; the save below puts it into the file.
        g2Situation::GetSituationItem(11)->SetBody(fireName);
        g2Situation::SaveSituationItems();
        u11Datafile::CloseDatafile();
        // The items are cached outside the file, so without this the next file opened could be
        // shown with the values of this one.
        g0Items::ReleaseItemCache();
        return file;
    }
    bool NavigationEnabled() const
    {
        // True only if all three entries are enabled, the last of them Save As; false therefore
        // says that at least one is disabled.
        return window->mnuTop(2)->menuAction()->isEnabled() &&
               window->mnuTop(3)->menuAction()->isEnabled() && window->mnuFile(4)->isEnabled();
    }
    marvik::frm01Start* Start() const { return Find<marvik::frm01Start>("frm01Start"); }
};

} // namespace

namespace {

TEST_F(StartUp, ACommandLineFileOpensWithItsPlanTablesAndShowsTheStageIIntroduction)
{
    {
        // A file of the main program.
        std::unique_ptr<dao::Database> db = dao::Database::Open(path);
        // The stamp of the other program is put in before the start, to see whether opening
        // changes it.
        db->Execute("INSERT INTO Properties (Property, Value) VALUES ('ProgramID', 'Standard')");
        db->Close();
    }
    StartWindow();
    EXPECT_TRUE(Marvikdata::TablesOpen());
    // The title ends in two blanks: the fire name would follow them and is empty in the template.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik:  [Fire.tvl]  "));
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w11"));
    EXPECT_EQ(WorksheetDispatch::CurrentSection, 1);
    EXPECT_TRUE(NavigationEnabled());
    // The start screen still exists while a file is loaded; it lies behind the worksheet.
    EXPECT_TRUE(Start()->InBackground());
    // The path of the file is recorded in its own properties when it is opened.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FullFileName")),
              u11Datafile::DatafilePath());
    // The open upgraded the older layout and left the edition stamp as it was.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("DataFormatID")),
              QStringLiteral("04.01.01"));
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("ProgramID")), QStringLiteral("Standard"));
    // The start took the way for a file given on the command line, and took it once.
    EXPECT_EQ(TraceLines("a1Marvik.StartWithFile ").size(), 1);
}

TEST_F(StartUp, ACommandLineFileThatDoesNotOpenLeavesTheStartScreen)
{
    // A file of the current layout without a plan table, and a file that is not there.
    const QString damaged = folder.filePath(QStringLiteral("NoPlan.tvl"));
    {
        ASSERT_TRUE(QFile::copy(PlanTemplatePath(), damaged));
        QFile::setPermissions(damaged, QFile::ReadOwner | QFile::WriteOwner);
        std::unique_ptr<dao::Database> db = dao::Database::Open(damaged);
        // One missing plan table is enough for the whole file to be refused.
        db->DeleteTable(QStringLiteral("MarvikRevalidation"));
        db->Close();
    }
    // Each case pairs a path with the message it must lead to: a damaged file and a missing one
    // are told apart.
    const struct
    {
        QString path;
        const char* message;
    } cases[] = {
        {damaged, "The file does not appear to be a valid Tovala Devi file.\r\nIt cannot be "
                  "opened."},
        {folder.filePath(QStringLiteral("Gone.tvl")),
         "The file cannot be found.\r\nIt cannot be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        StartWindow(c.path);
        ASSERT_FALSE(fake.Messages().empty());
        EXPECT_EQ(fake.Messages().back().text, QString::fromLatin1(c.message));
        // The refusal opens over the main window, on screen already.
        EXPECT_EQ(fake.MessageParents().back().window, window.get());
        EXPECT_TRUE(fake.MessageParents().back().shown);
        EXPECT_FALSE(u11Datafile::DatabaseLoaded());
        // No connection may remain after the refusal, since later code takes the pointer as the
        // sign of an open file.
        EXPECT_EQ(u11Datafile::DatafileDB(), nullptr);
        EXPECT_FALSE(Marvikdata::TablesOpen());
        // The start screen must exist before it is asked whether it is visible.
        ASSERT_NE(Start(), nullptr);
        EXPECT_TRUE(Start()->isVisible());
        EXPECT_FALSE(Start()->InBackground());
        EXPECT_FALSE(NavigationEnabled());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik"));
        // The next case starts a window of its own, so this one has to end within the loop.
        ExitProgram();
    }
}

// A file whose plan tables the plan cannot read is refused by every way of opening it before
// anything is written to it: no upgrade, no recorded path.
TEST_F(StartUp, AFileWhosePlanTableLacksAFieldIsRefusedAndStaysAsItWas)
{
    const QString older = folder.filePath(QStringLiteral("Older.tvl"));
    const QString current = folder.filePath(QStringLiteral("Current.tvl"));
    for (const QString& file : {older, current}) {
        ASSERT_TRUE(QFile::copy(PlanTemplatePath(), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        // The template is of the older layout; this one is brought to the current format.
        ASSERT_TRUE(u11Datafile::OpenDatafile(current));
        // The open alone brought the file to the current format, so it can be closed again at
        // once.
        u11Datafile::CloseDatafile();
        g0Items::ReleaseItemCache();
    }
    for (const QString& file : {older, current}) {
        std::unique_ptr<dao::Database> db = dao::Database::Open(file);
        // Two kinds of damage: the older file loses a field, while the current one keeps the name
        // but gets another type.
        if (file == older) {
            db->DeleteField(QStringLiteral("Marvik2Topics"), QStringLiteral("Body"));
        } else {
            // Deleted and added again as a text of 10 characters, so a check for the name alone
            // would let the file pass.
            db->DeleteField(QStringLiteral("MarvikRisk"), QStringLiteral("Value"));
            db->AddField(QStringLiteral("MarvikRisk"),
                         {QStringLiteral("Value"), dao::FieldType::Text, 10});
        }
        db->Close();
    }
    // Reads the whole file, so that any change to it shows, be it an upgraded layout or a recorded
    // path.
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString refused = QStringLiteral("The file does not appear to be a valid Tovala Devi "
                                           "file.\r\nIt cannot be opened.");
    for (const bool commandLine : {true, false}) {
        for (const QString& file : {older, current}) {
            SCOPED_TRACE((commandLine ? "command line " : "File Open ") + file.toStdString());
            // Taken after the damage was done and its connection closed, and again for each way of
            // opening.
            const QByteArray before = bytes(file);
            if (commandLine) {
                StartWindow(file);
            } else {
                // The second way starts with the fixture's file loaded and then picks the damaged
                // one from the menu.
                StartWindow();
                fake.QueueFile(file);
                window->mnuFile(2)->trigger();
            }
            ASSERT_FALSE(fake.Messages().empty());
            EXPECT_EQ(fake.Messages().back().text, refused);
            EXPECT_FALSE(u11Datafile::DatabaseLoaded());
            EXPECT_FALSE(Marvikdata::TablesOpen());
            // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
            EXPECT_TRUE(bytes(file) == before) << "the file was changed";
            ExitProgram();
        }
    }
}

TEST_F(StartUp, NewCancelledChangesNothingButTheWorksheetWasCommitted)
{
    StartWindow();
    auto* situation = static_cast<marvik::frm13Situation*>(ShowWorksheet(1, 3));
    // The box has the focus when the menu is triggered, so the typed text has not yet been stored
    // by leaving the box.
    situation->Box(QStringLiteral("FuelConditions"))->setFocus();
    Type(situation->Box(QStringLiteral("FuelConditions")), QStringLiteral("Grass"));
    // The cancel is meant for the file dialog that New opens.
    fake.QueueCancel();
    window->mnuFile(1)->trigger();
    // The worksheet is stored before the dialog opens, so the typed value is kept even though New
    // is given up.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("FuelConditions")),
              QStringLiteral("Grass"));
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w13"));
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
}

TEST_F(StartUp, NewMakesAPlanFileFromTheTemplateAndTitlesItNew)
{
    StartWindow();
    const QString made = folder.filePath(QStringLiteral("Elk.tvl"));
    fake.QueueFile(made);
    window->mnuFile(1)->trigger();
    // The checks below ask the loaded file for its name and properties, so they need one.
    ASSERT_TRUE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(u11Datafile::DatafileName(), QStringLiteral("Elk.tvl"));
    // "New" stands where the title of another file shows its fire name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik:  [Elk.tvl]  New"));
    // A file made here carries this program's own stamp, unlike one of the main program, which
    // keeps "Standard".
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("ProgramID")), QStringLiteral("Marvik"));
    EXPECT_TRUE(Marvikdata::TablesOpen());
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w11"));
}

TEST_F(StartUp, ASecondFileNeverShowsTheFirstFilesValues)
{
    // Made before the window starts, because MakeFile opens and closes the global data file.
    const QString second = MakeFile(QStringLiteral("Second.tvl"), QStringLiteral("Bear Gulch"));
    StartWindow();
    auto* general = static_cast<marvik::frm12General*>(ShowWorksheet(1, 2));
    TextBox* name = general->Box(QStringLiteral("txtName"));
    name->setFocus();
    // Typed but not confirmed: opening the next file has to store it in the first one.
    Type(name, QStringLiteral("Elk Creek"));
    fake.QueueFile(second);
    window->mnuFile(2)->trigger();
    ASSERT_EQ(u11Datafile::DatafileName(), QStringLiteral("Second.tvl"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik:  [Second.tvl]  Bear Gulch"));
    // Fetched again instead of using the pointer from before, as the worksheets were closed
    // together with the first file.
    general = static_cast<marvik::frm12General*>(ShowWorksheet(1, 2));
    EXPECT_EQ(general->Box(QStringLiteral("txtName"))->Text(), QStringLiteral("Bear Gulch"));
    // The first file kept what was typed in it.
    CloseFile();
    EXPECT_EQ(ClosedFileValue("SELECT Body FROM Items WHERE ItemKey = 11").toString(),
              QStringLiteral("Elk Creek"));
}

// A failed open after the loaded file was closed leaves no file, and nothing that could show a
// worksheet on it.
TEST_F(StartUp, AFailedOpenLeavesTheFrameWithoutFileOrNavigation)
{
    const QString notData = folder.filePath(QStringLiteral("Notes.tvl"));
    {
        QFile file(notData);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a data file");
    }
    StartWindow();
    // A worksheet other than the first is on screen, so there is something to take down when the
    // open fails.
    ShowWorksheet(1, 3);
    fake.QueueFile(notData);
    window->mnuFile(2)->trigger();
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_FALSE(Marvikdata::TablesOpen());
    // An empty name and a null form go together: no worksheet is left that could write to a closed
    // file.
    EXPECT_TRUE(WorksheetDispatch::CurrentWorksheet.isEmpty());
    EXPECT_EQ(WorksheetDispatch::CurrentForm(), nullptr);
    EXPECT_FALSE(NavigationEnabled());
    // NavigationEnabled does not look at this menu, so it is checked by itself.
    EXPECT_FALSE(window->mnuTop(4)->menuAction()->isEnabled());
    EXPECT_FALSE(window->Tabs()->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik"));
    // Opening a good file brings everything back.
    fake.QueueFile(path);
    // Starts from the state without a file, so it also shows that the failed open left nothing in
    // the way.
    window->mnuFile(2)->trigger();
    EXPECT_TRUE(NavigationEnabled());
    EXPECT_TRUE(window->Tabs()->isVisible());
    // The new start is at the first worksheet, not at the one shown before the failure.
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w11"));
}

TEST_F(StartUp, SaveAsContinuesInTheCopy)
{
    StartWindow();
    const QString copy = folder.filePath(QStringLiteral("Copy.tvl"));
    fake.QueueFile(copy);
    window->mnuFile(4)->trigger();
    // The copy is now the loaded file, so what is typed from here on belongs to it.
    ASSERT_EQ(u11Datafile::DatafileName(), QStringLiteral("Copy.tvl"));
    ASSERT_TRUE(Marvikdata::TablesOpen());
    auto* situation = static_cast<marvik::frm13Situation*>(ShowWorksheet(1, 3));
    situation->Box(QStringLiteral("Resources"))->setFocus();
    Type(situation->Box(QStringLiteral("Resources")), QStringLiteral("Two engines"));
    // Ending the program stores the text still in the box and closes the copy, which is read next.
    ExitProgram();
    // The last argument names the copy; without it the fixture's own file is read, as in the check
    // that follows.
    EXPECT_EQ(ClosedFileValue("SELECT Value FROM Properties WHERE Property = 'Resources'", {}, copy)
                  .toString(),
              QStringLiteral("Two engines"));
    // An invalid value means that there is no such row: the first file did not get the text.
    EXPECT_FALSE(
        ClosedFileValue("SELECT Value FROM Properties WHERE Property = 'Resources'").isValid());
}

// Services whose program start tries to open the file handed over, as the started program
// will.
class HandOverServices : public ui::ScopedFakeServices
{
public:
    // Does the usual recording and then tries the file at the very moment of the start, since a
    // check made afterwards could not tell whether it had been closed in time.
    bool StartProgram(const QString& program, const QStringList& arguments) override
    {
        // The base class records the start and supplies the result set by the test, which is
        // returned unchanged.
        const bool started = ui::FakeServices::StartProgram(program, arguments);
        if (!arguments.isEmpty()) {
            try {
                // An exclusive open fails while this program still holds the file. It is closed at
                // once, so that the file can be loaded again if the start fails.
                dao::Database::Open(arguments.first(), dao::OpenMode::Exclusive)->Close();
                fileFree = true;
            } catch (...) {
                fileFree = false;
            }
        }
        return started;
    }
    // Stays false as well when no start with an argument took place, so true proves both the start
    // and the closed file.
    bool fileFree = false;
};

TEST_F(StartUp, GoToTovalaClosesTheFileStartsTovalaWithItsPathAndEnds)
{
    // Created before the window, so that everything the window does goes to these services and not
    // to the fixture's.
    HandOverServices services;
    StartWindow();
    // Remembered now, because the file is closed by the time the start is checked.
    const QString opened = u11Datafile::DatafilePath();
    auto* situation = static_cast<marvik::frm13Situation*>(ShowWorksheet(1, 3));
    situation->Box(QStringLiteral("WeatherConditions"))->setFocus();
    Type(situation->Box(QStringLiteral("WeatherConditions")), QStringLiteral("Dry"));
    // This entry stores the worksheet, closes the file, starts Tovala and ends the program, in
    // that order.
    window->mnuFile(8)->trigger();
    ASSERT_EQ(services.ProgramStarts().size(), 1u);
    EXPECT_EQ(services.ProgramStarts()[0].program,
              ProgramFolder::FilePath(QStringLiteral("Tovala")));
    // The path is the single argument, so Tovala opens the file that was being worked on.
    EXPECT_EQ(services.ProgramStarts()[0].arguments, QStringList{opened});
    EXPECT_TRUE(services.fileFree);
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_FALSE(window->isVisible());
    // The window is destroyed before the file is read from outside.
    window.reset();
    EXPECT_EQ(ClosedFileValue("SELECT Value FROM Properties WHERE Property = "
                              "'WeatherConditions'")
                  .toString(),
              QStringLiteral("Dry"));
    EXPECT_EQ(TraceLines("Marvik").last(), QStringLiteral("Marvik"));
}

TEST_F(StartUp, GoToTovalaWithoutAFileStartsItWithNoArgument)
{
    HandOverServices services;
    // An empty path starts the program without a file.
    StartWindow(QString());
    window->mnuFile(8)->trigger();
    ASSERT_EQ(services.ProgramStarts().size(), 1u);
    // The list itself is empty; an argument without text would be taken for a file name.
    EXPECT_TRUE(services.ProgramStarts()[0].arguments.isEmpty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StartUp, WhenTovalaCannotBeStartedTheFileIsLoadedAgainAndMarvikStays)
{
    HandOverServices services;
    // The start is recorded but reported as failed, which sends the program down the way back.
    services.SetStartProgramResult(false);
    StartWindow();
    window->mnuFile(8)->trigger();
    ASSERT_FALSE(services.Messages().empty());
    EXPECT_EQ(services.Messages().back().text, QStringLiteral("Tovala could not be started."));
    EXPECT_TRUE(window->isVisible());
    // The file had already been closed for the hand-over, so being loaded here means it was opened
    // again.
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    EXPECT_TRUE(Marvikdata::TablesOpen());
    // Loading again begins at the first worksheet, as any open does.
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w11"));
    EXPECT_TRUE(NavigationEnabled());

    // Without a file, nothing is there to load again.
    window->mnuFile(9)->trigger();
    window.reset();
    StartWindow(QString());
    window->mnuFile(8)->trigger();
    EXPECT_EQ(services.Messages().back().text, QStringLiteral("Tovala could not be started."));
    // Without a file there is still a message, and the window stays open.
    EXPECT_TRUE(window->isVisible());
}

} // namespace
