/*
 * Checks the shell of the prep program's main window: its title, menus, start screen and step
 * strip, and the order in which a step is committed and unloaded. SetUp wires the program, puts
 * recording worksheets in the places of SRM and FMZ and starts the window without a file; Load
 * then attaches a newly built file and brings up the first step. The recording worksheets write
 * each call of the dispatch to a shared log, which the tests compare as a whole. Wiring, data
 * file, current worksheet and program folder are program-wide, so TearDown resets them.
 */
#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/WorksheetDispatch.h"
#include "platform/dao/Database.h"
#include "platform/ui/ScopedFakeServices.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepDatatables.h"
#include "frame/PrepSchema.h"
#include "prep/a1Prep.h"
#include "prep/frm0Start.h"
#include "prep/frm0_Prep.h"
#include "prep/frmTabs.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One log for all recording steps, since they are created through the dispatch and the tests keep
// no pointers to them. It lasts as long as the process, so SetUp empties it.
QStringList& EventLog()
{
    static QStringList log;
    return log;
}

// A prep worksheet that records the procedures the dispatch calls.
class RecordingStep : public Worksheet
{
public:
    RecordingStep(const QString& id, QWidget* parent) : Worksheet(id, parent) {}
    void Setup() override { SetupFrame(); }
    // This and the overrides below log the procedure and the worksheet's id, as in "SaveChanges
    // SRM", and do not call the base class.
    void SaveChanges() override { EventLog() << QStringLiteral("SaveChanges ") + WorksheetID(); }
    void UpdateTable() override { EventLog() << QStringLiteral("UpdateTable ") + WorksheetID(); }
    void FMZ_Update() override { EventLog() << QStringLiteral("FMZ_Update ") + WorksheetID(); }
    void Form_Unload() override { EventLog() << QStringLiteral("Unload ") + WorksheetID(); }
};

// The prep program's main window started as its main starts it; Load brings it into the
// working state on a prep file of the current layout, as a successful New or Open does.
class VureShell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProgramFolder::SetPath(folder.path());
        EventLog().clear();
        // Clears whatever wiring an earlier test in the same process may have left.
        ProgramWiring::Unwire();
        ProgramWiring::WireVure();
        // Comes after WireVure so that these forms, and not the program's own, serve the two ids.
        for (const char* id : {"SRM", "FMZ"})
            WorksheetDispatch::RegisterForm<RecordingStep>(
                QString::fromLatin1(id), [id](QWidget* parent) {
                    // The captured id is a copied pointer to a string literal, so it is still
                    // valid when the dispatch calls this long after the loop.
                    return new RecordingStep(QString::fromLatin1(id), parent);
                });
        window = std::make_unique<vure::frm0_Prep>();
        window->Start(QString());
        window->show();
    }
    void TearDown() override
    {
        if (window) {
            // The window goes first, because closing it commits and unloads the current step, and
            // that needs the data file still open.
            window->close();
            window.reset();
        }
        PrepDatatables::CloseDatafile();
        WorksheetDispatch::CurrentWorksheet.clear();
        PrepDatafile::PrepFileName.clear();
        ProgramWiring::Unwire();
        // The temporary folder disappears with the fixture, so the program must not keep its path.
        ProgramFolder::SetPath(QString());
    }
    void Load()
    {
        std::unique_ptr<dao::Database> db =
            dao::Database::Create(folder.filePath(QStringLiteral("MTF04.FCD")));
        PrepSchema::CreateTables(*db);
        PrepSchema::WriteTemplateRows(*db);
        // Ownership of the connection moves to u11Datafile; db is not to be used after this.
        u11Datafile::AttachDatafile(std::move(db));
        // A failed ASSERT in a helper leaves just the helper: the test that called Load goes on,
        // with the failure recorded.
        ASSERT_EQ(PrepDatatables::OpenRecordsets(), PrepDatatables::Opened);
        // Set before LoadFromFile, which puts this name in the window title.
        PrepDatafile::PrepFileName = QStringLiteral("MTF04.FCD");
        a1Prep::LoadFromFile();
    }
    widgets::IndexTab* Steps() const
    {
        // The strip exists just while a file is loaded. Before Load or after a restart findChild
        // gives null, so this must not be called then.
        return window->findChild<vure::frmTabs*>(QStringLiteral("frmTabs"))->vsTab1();
    }
    // Asks the menu's action, because a QMenu itself is visible just while it is popped up.
    bool MenuShown(int top) const { return window->mnuTop(top)->menuAction()->isVisible(); }

    ui::ScopedFakeServices fake;
    QTemporaryDir folder;
    std::unique_ptr<vure::frm0_Prep> window;
};

TEST_F(VureShell, StartsOnTheStartScreenWithTheFileAndHelpMenusOnly)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala Vure 04"));
    EXPECT_TRUE(MenuShown(1));
    EXPECT_FALSE(MenuShown(3));
    EXPECT_FALSE(MenuShown(4));
    EXPECT_TRUE(MenuShown(9));
    auto* start = window->findChild<vure::frm0Start*>(QStringLiteral("frm0Start"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->geometry(), window->ClientArea()->rect());
    // Caption returns the text with its layout marks, such as |CR| and |BEFORE:180|, still in it.
    EXPECT_EQ(start->findChild<widgets::FLabel*>(QStringLiteral("flbStart"))->Caption(),
              QStringLiteral("To create a new data file,|CR|click the New button."
                             "|BEFORE:180||CR|To review or update an existing data file,"
                             "|BEFORE:0||CR|click the Open button."));
    EXPECT_EQ(window->findChild<vure::frmTabs*>(), nullptr);
}

TEST_F(VureShell, LoadingShowsStepOneWithTheFileAndUnitNamesInTheCaption)
{
    Load();
    // A file without a unit name gets one.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala Vure:  [MTF04.FCD]  No Name"));
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("UnitName")), QStringLiteral("No Name"));
    EXPECT_TRUE(MenuShown(3));
    EXPECT_TRUE(MenuShown(4));
    // The leading bar makes an empty entry 0, so tab numbers equal step numbers: Introduction is 1
    // and Suppression Cost / Acre is 6.
    EXPECT_EQ(Steps()->Caption(),
              QStringLiteral("|Introduction|Management Goals|Suppression "
                             "Resources|FMZs|NVC Table|Suppression Cost / Acre"));
    EXPECT_EQ(Steps()->CurrTab(), 1);
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("INT"));
    const Worksheet* intro = WorksheetDispatch::CurrentForm();
    EXPECT_EQ(intro->objectName(), QStringLiteral("frm1Intro"));
    EXPECT_EQ(intro->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
              QStringLiteral("Instructions for creating a Tovala Vure file"));
    EXPECT_EQ(intro->HelpContextID(), 210);
    EXPECT_TRUE(window->mnuStep(1)->isChecked());
    // The ampersand marks Z as the menu letter; it is part of the text but is not shown as a
    // character.
    EXPECT_EQ(window->mnuStep(4)->text(), QStringLiteral("Fire Management &Zones"));
    // At the top left, as wide as the client area, down to the strip.
    EXPECT_EQ(intro->pos(), QPoint(0, 0));
    EXPECT_EQ(intro->width(), window->ClientArea()->width());
    EXPECT_EQ(widgets::PixelsToTwips(intro->height()),
              widgets::PixelsToTwips(window->ClientArea()->height()) -
                  widgets::PixelsToTwips(window->TabWindow()->height()));
}

TEST_F(VureShell, NetValueChangeAndCostStepsNeedAZone)
{
    Load();
    // Tries both ways to a step, the menu for 5 and the strip for 6. Both are refused, and the
    // strip goes back to tab 1.
    window->mnuStep_Click(5);
    Steps()->SetCurrTab(6);
    EXPECT_EQ(Steps()->CurrTab(), 1);
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("INT"));
    EXPECT_EQ(fake.MessageTexts(),
              (QStringList{QStringLiteral("Must have at least one FMZ to edit impacts."),
                           QStringLiteral("Must have at least one FMZ to edit suppression cost per "
                                          "acre.")}));
    // Written straight to the open file with no reload, so the next attempt has to look at the
    // table afresh.
    u11Datafile::DatafileDB()->Execute(
        QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('North', 1)"));
    window->mnuStep_Click(5);
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("NVC"));
    // Still the two messages from before: the step opened without a new one.
    EXPECT_EQ(fake.Messages().size(), 2u);
}

TEST_F(VureShell, EachStepIsCommittedByTheProceduresOfItsRowBeforeItIsUnloaded)
{
    Load();
    // Leaving SRM runs SaveChanges and UpdateTable, leaving FMZ just FMZ_Update, and the unload
    // comes last each time. The first step is not a recording one, so it adds nothing to the log.
    window->mnuStep_Click(3);
    window->mnuStep_Click(4);
    window->mnuStep_Click(1);
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("SaveChanges SRM"), QStringLiteral("UpdateTable SRM"),
                           QStringLiteral("Unload SRM"), QStringLiteral("FMZ_Update FMZ"),
                           QStringLiteral("Unload FMZ")}));
}

TEST_F(VureShell, RestartReturnsToTheStartScreenWithoutStripOrFileMenus)
{
    Load();
    // Called directly, with the file loaded and the first step on screen.
    a1Prep::FCD_Restart();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovala Vure"));
    auto* start = window->findChild<vure::frm0Start*>(QStringLiteral("frm0Start"));
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(start->InBackground());
    EXPECT_TRUE(start->findChild<QPushButton*>(QStringLiteral("cmdOpen"))->isVisible());
    EXPECT_EQ(window->findChild<vure::frmTabs*>(), nullptr);
    EXPECT_FALSE(MenuShown(3));
    EXPECT_FALSE(MenuShown(4));
}

// The menu commits, then the unload of the main window commits once more and unloads the
// step, both before the file is closed.
TEST_F(VureShell, ExitCommitsAndUnloadsTheStepWhileItsFileIsOpen)
{
    Load();
    window->mnuStep_Click(4);
    // Emptied so that the comparison covers just what the exit itself calls.
    EventLog().clear();
    window->mnuExit_Click();
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("FMZ_Update FMZ"), QStringLiteral("FMZ_Update FMZ"),
                           QStringLiteral("Unload FMZ")}));
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    // The window is closed but not destroyed here, so it can still be asked; TearDown destroys it.
    EXPECT_FALSE(window->isVisible());
}

} // namespace
