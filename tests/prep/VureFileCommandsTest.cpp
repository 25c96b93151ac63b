/*
 * Drives the prep program's main window through its file, step, help and exit commands and checks
 * the title, the current worksheet, the loaded file and the trace. The fixture writes a prep file
 * before each test; Start then creates the window and passes it a command line, so it comes before
 * any menu call. Answers to the open dialog are queued on the fake services ahead of the command
 * that asks for them. The loaded file and the current worksheet are program-wide state, so a
 * window that a test leaves open is closed before the base fixture is torn down.
 */
#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "platform/dao/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/IndexTab.h"
#include "prep/PrepDatafile.h"
#include "prep/frm0Start.h"
#include "prep/frm0_Prep.h"
#include "prep/frm4FMZs.h"
#include "prep/frmFCDName.h"
#include "prep/frmTabs.h"
#include "tests/prep/PrepFixture.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"
#include "worksheets/common/TextBox.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>

namespace {

using namespace SmallAnalysisSteps;

// The file commands of the prep program's main window, as a person uses them.
class VureFileCommandsTest : public PrepFixture
{
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        existing = CostsFile(QStringLiteral("MTF04.FCD"));
        MakePrepFile(existing, [](dao::Database& db) {
            // The doubled quote is SQL for a single one: the stored name is Mythical Forest '04,
            // as the window titles below show it.
            db.Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES "
                                      "('UnitName', 'Mythical Forest ''04')"));
        });
    }
    void TearDown() override
    {
        // Some tests have already destroyed their window. One that is left closes first, while
        // everything PrepFixture set up is still in place.
        if (window) {
            window->close();
            window.reset();
        }
        PrepFixture::TearDown();
    }
    void Start(const QString& commandLine)
    {
        // The new window is built before the assignment destroys an old one, so a test that starts
        // twice resets window in between; otherwise two main windows would exist at once.
        window = std::make_unique<vure::frm0_Prep>();
        window->resize(1200, 800);
        window->show();
        window->Start(commandLine);
    }
    // Gives the naming dialog now on screen, or null. The New command returns while the dialog is
    // still open, so a test can fetch it here and type into it.
    vure::frmFCDName* NamingDialog() const
    {
        // The dialog is a window of its own even with the main window as parent, so it is among
        // the top-level widgets. A hidden one is passed over, as it may be left from an earlier
        // command.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<vure::frmFCDName*>(w); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }
    vure::frm0Start* StartScreen() const
    {
        return window->findChild<vure::frm0Start*>(QStringLiteral("frm0Start"));
    }
    bool InEmptyState() const
    {
        // All three must hold: no file loaded, the start screen in front and no step strip left.
        // Needs a started window.
        return !PrepDatafile::DatabaseLoaded() && !StartScreen()->InBackground() &&
               window->findChild<vure::frmTabs*>() == nullptr;
    }

    QString existing;
    std::unique_ptr<vure::frm0_Prep> window;
};

TEST_F(VureFileCommandsTest, CommandLineOpensTheFileItNamesAsItStands)
{
    Start(existing);
    ASSERT_TRUE(PrepDatafile::DatabaseLoaded());
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Tovala Vure:  [MTF04.FCD]  Mythical Forest '04"));
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("INT"));
    // Destroys the first window so that the second start begins with no file loaded.
    window->close();
    window.reset();

    // Quotes are part of the name: no such file.
    Start(QLatin1Char('"') + existing + QLatin1Char('"'));
    EXPECT_TRUE(InEmptyState());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala Vure 04"));
    EXPECT_EQ(fake.MessageTexts(),
              QStringList{QStringLiteral("The file cannot be found.\r\nIt cannot be opened.")});
    EXPECT_TRUE(StartScreen()->isVisible());
}

TEST_F(VureFileCommandsTest, NewWithAFileLoadedCommitsItsZonesFirstAndShowsTheNewFile)
{
    Start(existing);
    window->mnuStep_Click(4);
    auto* zones = dynamic_cast<vure::frm4FMZs*>(WorksheetDispatch::CurrentForm());
    // The cast gives null if another worksheet is current, and the lines below use the pointer.
    ASSERT_NE(zones, nullptr);
    ClickButton(zones->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
    // The test asks for no save after this, so the look into the old file at the end shows whether
    // New commits the open worksheet.
    TypeInCell(zones->grdFMZs(), 1, 0, QStringLiteral("Typed before New"));

    window->mnuFile_Click(1);
    vure::frmFCDName* dialog = NamingDialog();
    ASSERT_NE(dialog, nullptr);
    // The naming dialog opens over the main window.
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_TRUE(window->frameGeometry().contains(dialog->frameGeometry().center()));
    QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("LNF"));
    QTest::keyClicks(dialog->txtState(), QStringLiteral("MT"));
    // Typed keys are added to the text already in the box, so it is emptied first to leave just
    // 06.
    dialog->txtYear()->SetText(QString());
    QTest::keyClicks(dialog->txtYear(), QStringLiteral("06"));
    // The test types no name: the dialog fills it in from the identifier and state, here LNF and
    // MT.
    EXPECT_EQ(dialog->txtUnitName()->Text(), QStringLiteral("Lolo National Forest"));
    ClickButton(dialog->cmdOK());

    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Tovala Vure:  [New]  Lolo National Forest '06"));
    // The file name is put together from the identifier, the state and the year: LNF, MT and 06
    // give LNFMT06.FCD.
    EXPECT_TRUE(u11Datafile::DatafilePath().endsWith(QStringLiteral("Costs/LNFMT06.FCD")));
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("INT"));
    EXPECT_EQ(window->Tabs()->vsTab1()->CurrTab(), 1);
    // The zone reached the file it was typed in, before that file was closed.
    std::unique_ptr<dao::Database> old = dao::Database::Open(existing, dao::OpenMode::ReadOnly);
    auto rs = old->OpenRecordset(QStringLiteral("SELECT Name FROM FMZList"));
    ASSERT_FALSE(rs->IsEOF());
    EXPECT_EQ(rs->Field(QStringLiteral("Name")).toString(), QStringLiteral("Typed before New"));
    rs->Close();
    old->Close();
}

TEST_F(VureFileCommandsTest, CancelledNewOrOpenChangesNothing)
{
    Start(existing);
    // Leaves the opening step on purpose. Loading a file shows INT, so finding RMA at the end
    // proves that nothing was loaded again.
    window->mnuStep_Click(2);
    window->mnuFile_Click(1);
    ASSERT_NE(NamingDialog(), nullptr);
    ClickButton(NamingDialog()->cmdCancel());
    // Queued before the command, because the fake open dialog takes its answer while mnuFile_Click
    // is still running.
    fake.QueueCancel();
    window->mnuFile_Click(2);
    EXPECT_TRUE(PrepDatafile::DatabaseLoaded());
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("RMA"));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Tovala Vure:  [MTF04.FCD]  Mythical Forest '04"));
}

// Without the template New says so before it closes anything.
TEST_F(VureFileCommandsTest, NewWithoutTheTemplateKeepsTheLoadedFileOnItsWorksheet)
{
    Start(existing);
    window->mnuStep_Click(4);
    // Removed after the start, so the loaded file is not affected and just the New command misses
    // the template.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("FCD.new"))));
    window->mnuFile_Click(1);
    QTest::keyClicks(NamingDialog()->txtUnitID(), QStringLiteral("BRF"));
    ClickButton(NamingDialog()->cmdOK());
    EXPECT_EQ(fake.MessageTexts().last(),
              QStringLiteral("Unable to create new Tovala Vure file.\r\nSource file FCD.new is "
                             "missing."));
    EXPECT_TRUE(PrepDatafile::DatabaseLoaded());
    // Still the step chosen above; a file that had been closed and loaded again would show INT.
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("FMZ"));
    EXPECT_TRUE(u11Datafile::DatafilePath().endsWith(QStringLiteral("MTF04.FCD")));
}

TEST_F(VureFileCommandsTest, OpenOfADamagedFileReturnsToTheEmptyState)
{
    Start(existing);
    const QString damaged = CostsFile(QStringLiteral("BAD.FCD"));
    // A complete prep file less one table: it still opens as a database, but the program refuses
    // it as a prep file.
    MakePrepFile(damaged,
                 [](dao::Database& db) { db.DeleteTable(QStringLiteral("NVCResources")); });
    fake.QueueFile(damaged);
    window->mnuFile_Click(2);
    // The open dialog and the refusal after it open over the main window.
    ASSERT_EQ(fake.Messages().size(), size_t(1));
    EXPECT_EQ(fake.MessageParents().back().window, window.get());
    EXPECT_EQ(fake.Dialogs().back().parent.window, window.get());
    EXPECT_TRUE(InEmptyState());
    // After a return to the start screen the title lacks the 04 that it has on a fresh start.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala Vure"));
    EXPECT_TRUE(StartScreen()->findChild<QPushButton*>(QStringLiteral("cmdOpen"))->isVisible());
    EXPECT_FALSE(window->mnuTop(3)->menuAction()->isVisible());

    // The start screen's Open loads another file.
    fake.QueueFile(existing);
    ClickButton(StartScreen()->findChild<QPushButton*>(QStringLiteral("cmdOpen")));
    EXPECT_TRUE(PrepDatafile::DatabaseLoaded());
    EXPECT_EQ(PrepDatafile::PrepFileName, QStringLiteral("MTF04.FCD"));
}

TEST_F(VureFileCommandsTest, ExitWritesTheWorksheetClosesTheFileAndEndsTheTrace)
{
    Start(existing);
    window->mnuStep_Click(4);
    auto* zones = dynamic_cast<vure::frm4FMZs*>(WorksheetDispatch::CurrentForm());
    ClickButton(zones->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
    TypeInCell(zones->grdFMZs(), 1, 0, QStringLiteral("Left at exit"));
    // No save comes before this, so the zone read back at the end was written on the way out.
    window->mnuExit_Click();
    EXPECT_FALSE(PrepDatafile::DatabaseLoaded());
    QFile log(TraceLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'));
    // The newline at the end of the log leaves an empty last item after the split. A null QString
    // equals an empty one, so this drops it and last() is a real line.
    lines.removeAll(QString());
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().contains(QStringLiteral("Program End")));
    // In the raw log something stands before the title, so just the end of the line is compared.
    EXPECT_TRUE(lines.at(lines.size() - 2).endsWith(QStringLiteral(" Tovala Vure")))
        << lines.at(lines.size() - 2).toStdString();
    std::unique_ptr<dao::Database> db = dao::Database::Open(existing, dao::OpenMode::ReadOnly);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM FMZList"));
    EXPECT_EQ(rs->Field(QStringLiteral("Name")).toString(), QStringLiteral("Left at exit"));
    rs->Close();
    db->Close();
}

// The trace ends with the program's end block, the window's forms unloaded before it, whether
// the program ends with a file loaded or from its start screen.
TEST_F(VureFileCommandsTest, TheFormsUnloadBeforeTheProgramsEndBlock)
{
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "with a file" : "from the start screen");
        Start(withFile ? existing : QString());
        window->mnuExit_Click();
        // The program's end destroys the window.
        window.reset();
        QStringList lines = TraceLines(QString());
        lines.removeAll(QString());
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines.last().contains(QStringLiteral("Program End")));
        // Index of the line before the last, where the end block begins: with 10 lines it is 8,
        // and each form must have unloaded at 0 to 7.
        const qsizetype end = lines.size() - 2;
        EXPECT_EQ(lines.at(end).toStdString(), "Tovala Vure");
        // The start screen exists in both rounds; the strip and the first step exist just when a
        // file is loaded.
        QStringList unloaded{QStringLiteral("Unloaded frm0Start")};
        if (withFile)
            unloaded << QStringLiteral("Unloaded frmTabs") << QStringLiteral("Unloaded frm1Intro");
        for (const QString& form : unloaded) {
            const qsizetype at = lines.indexOf(form);
            // indexOf gives -1 for a missing line, which would pass the comparison below, so
            // presence is checked on its own.
            EXPECT_GE(at, 0) << form.toStdString();
            EXPECT_LT(at, end) << form.toStdString();
        }
    }
}

TEST_F(VureFileCommandsTest, HelpOpensTheTopicOfTheStepOrDialogOnScreen)
{
    {
        // Steps 5 and 6 refuse to open without a zone, so one is written, and the file closed,
        // before the program starts.
        std::unique_ptr<dao::Database> db = dao::Database::Open(existing);
        db->Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('North', 1)"));
        db->Close();
    }
    Start(existing);
    const int topics[] = {210, 220, 230, 240, 250, 260};
    for (int step = 1; step <= 6; ++step) {
        window->mnuStep_Click(step);
        window->mnuHelp_Click(1);
        // Each request adds exactly one call, so after step 3 there are three, and the last one
        // has topics[2], which is 230.
        ASSERT_EQ(fake.HelpCalls().size(), size_t(step));
        EXPECT_EQ(fake.HelpCalls().back().context, topics[step - 1]) << step;
        EXPECT_TRUE(fake.HelpCalls().back().helpFile.endsWith(QStringLiteral("TovalaPlus.hlp")));
    }
    window->mnuFile_Click(1);
    // The key goes to a box of the dialog, so the dialog's topic is expected and not 260, that of
    // the step behind it.
    QTest::keyClick(NamingDialog()->txtUnitID(), Qt::Key_F1);
    EXPECT_EQ(fake.HelpCalls().back().context, 205);
    ClickButton(NamingDialog()->cmdCancel());
}

} // namespace
