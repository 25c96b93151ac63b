/*
 * Starts the plan program's main window in a temporary program folder and checks what the menus,
 * tab strips, titles and worksheets show after each step. The tests click menu items through the
 * window and read the result from its actions, from the current section, worksheet and form in
 * WorksheetDispatch, and from the trace log. The wiring, the dispatch state and the open data file
 * belong to the whole process, so SetUp and TearDown reset them around each test. Tests that
 * switch sections or worksheets first call StartLoaded, which builds a data file and loads it.
 */
#include "tests/support/TraceLog.h"
#include "apps/ProgramWiring.h"
#include "frame/DataFileSchema.h"
#include "frame/ModelSteps.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/PlaceholderWorksheet.h"
#include "frame/ui/WorksheetDispatch.h"
#include "plan/Marvikforms.h"
#include "plan/a1Marvik.h"
#include "plan/frm01Start.h"
#include "plan/frm0_Marvik.h"
#include "plan/frm11Intro.h"
#include "plan/frmTabs.h"
#include "platform/dao/Database.h"
#include "platform/ui/ScopedFakeServices.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Worksheets are created by the dispatcher, out of a test's reach, so they report into this one
// list. Each entry names the call and the worksheet, which lets a test check the order of calls as
// well as their number. SetUp empties it.
QStringList& EventLog()
{
    static QStringList log;
    return log;
}

// A plan worksheet that holds a typed text and writes it in its Update.
class PendingWorksheet : public Worksheet
{
public:
    PendingWorksheet(const QString& id, QWidget* parent) : Worksheet(id, parent) {}
    void Setup() override { SetupFrame(); }
    void Update() override { EventLog() << QStringLiteral("Update ") + WorksheetID(); }
    void Form_Unload() override { EventLog() << QStringLiteral("Unload ") + WorksheetID(); }
};

// The plan program's main window, started as its main starts it, in a program folder of its
// own; Load brings it into the working state on a data file of the current format.
class MarvikShell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Set before the wiring and the window, so that the trace log TraceLines reads is the one
        // in this test's own folder and starts without lines of another test.
        ProgramFolder::SetPath(folder.path());
        EventLog().clear();
        ProgramWiring::Unwire();
        ProgramWiring::WireMarvik();
        // The window title shows this name after the file name, as in "[Fire.tvl]  Elk Creek".
        ModelSteps::RegisterFireName([] { return QStringLiteral("Elk Creek"); });
    }
    void TearDown() override
    {
        // The window goes first, while a data file may still be open, because leaving a worksheet
        // can write to it. The pointer is empty when a test ended before Start, and the file is
        // already closed after the test of Exit.
        if (window) {
            window->close();
            window.reset();
        }
        if (u11Datafile::DatabaseLoaded())
            u11Datafile::CloseDatafile();
        WorksheetDispatch::CurrentWorksheet.clear();
        ProgramWiring::Unwire();
        ProgramFolder::SetPath(QString());
    }
    void Start()
    {
        // The names in pending must be set before Start, as the forms are registered here, after
        // the wiring of SetUp and before the window exists. The lambda copies the id, since it
        // runs long after this loop has ended.
        for (const QString& id : pending)
            WorksheetDispatch::RegisterForm<PendingWorksheet>(
                id, [id](QWidget* parent) { return new PendingWorksheet(id, parent); });
        window = std::make_unique<marvik::frm0_Marvik>();
        window->Start(QString());
        window->show();
    }
    // Starts, then loads a data file as every successful open does.
    void StartLoaded()
    {
        Start();
        const QString path = folder.filePath(QStringLiteral("Fire.tvl"));
        std::unique_ptr<dao::Database> db = dao::Database::Create(path);
        {
            dao::Transaction build(*db); // one commit, not one disk sync a table
            DataFileSchema::CreateCurrentTables(*db);
            build.Commit();
        }
        // The file is attached first, then given its path, then loaded. After the move db is
        // empty, so later code reaches the file only through u11Datafile.
        u11Datafile::AttachDatafile(std::move(db));
        u14Properties::Property_Set(QStringLiteral("FullFileName"), path);
        a1Marvik::LoadFromFile();
    }
    // vsTab1 is the strip of the sections and vsTab2 that of the worksheets in the current
    // section.
    widgets::IndexTab* Sections() const { return window->Tabs()->vsTab1(); }
    widgets::IndexTab* Worksheets() const { return window->Tabs()->vsTab2(); }
    // Call this only while a form with a label named lblTitle is current, because both lookups are
    // followed directly.
    QString CurrentTitle() const
    {
        return WorksheetDispatch::CurrentForm()
            ->findChild<QLabel*>(QStringLiteral("lblTitle"))
            ->text();
    }
    QStringList TraceLines(const QString& containing) const
    {
        return TraceLogLines(ProgramFolder::FilePath(QStringLiteral("Tovala.LOG")), containing);
    }

    // Members are destroyed from the last up, so the window goes before the folder that holds its
    // files and the fake services that answer its dialogs.
    ui::ScopedFakeServices fake;
    QTemporaryDir folder;
    QStringList pending;
    std::unique_ptr<marvik::frm0_Marvik> window;
};

TEST_F(MarvikShell, EmptyCommandLineShowsTheStartScreenWithTheMenusOff)
{
    Start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik"));
    auto* start = window->findChild<marvik::frm01Start*>(QStringLiteral("frm01Start"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
              QStringLiteral("Marvik"));
    EXPECT_EQ(start->findChild<widgets::FLabel*>(QStringLiteral("flbStart"))->Caption(),
              QStringLiteral("To create a new Marvik file,|CR|click the New button.|BEFORE:180||CR|"
                             "To review or update an existing Marvik file, click the Open "
                             "button."));
    EXPECT_FALSE(window->mnuFile(4)->isEnabled());
    for (int top : {2, 3, 4})
        EXPECT_FALSE(window->mnuTop(top)->menuAction()->isEnabled()) << top;
    EXPECT_EQ(window->mnuFile(8)->text(), QStringLiteral("Go to &Tovala"));
    EXPECT_EQ(window->mnuSection(5)->text(), QStringLiteral("&Periodic Assessment"));
    // The log starts empty in the new folder, so a count of 1 shows that the start ran once and
    // reached its end.
    EXPECT_EQ(TraceLines(QStringLiteral("Start Marvik 04.4")).size(), 1);
    EXPECT_EQ(TraceLines(QStringLiteral("Finished Loading Marvik")).size(), 1);

    // New asks for the new file's name; cancelled, nothing changes.
    fake.QueueCancel();
    start->findChild<QPushButton*>(QStringLiteral("cmdNew"))->click();
    ASSERT_EQ(fake.Dialogs().size(), 1u);
    EXPECT_EQ(fake.Dialogs()[0].dialog.title, QStringLiteral("Create new Tovala Devi file"));
    // Cancelling the dialog is no error, so no message may follow it.
    EXPECT_TRUE(fake.Messages().empty());
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_TRUE(start->isVisible());
}

TEST_F(MarvikShell, LoadingShowsTheStageIIntroductionAndTheFireName)
{
    StartLoaded();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik:  [Fire.tvl]  Elk Creek"));
    EXPECT_EQ(WorksheetDispatch::CurrentSection, 1);
    // The id joins section and tab: w11 is section 1, tab 1, and w43 further down is section 4,
    // tab 3.
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w11"));
    EXPECT_EQ(CurrentTitle(), QStringLiteral("Marvik - Stage I: Initial Assessment Section"));
    EXPECT_EQ(WorksheetDispatch::CurrentForm()->HelpContextID(), 3110);
    EXPECT_TRUE(window->mnuSection(1)->isChecked());
    EXPECT_TRUE(window->mnuWorksheet(1)->isChecked());
    EXPECT_TRUE(window->mnuFile(4)->isEnabled());
    EXPECT_TRUE(window->mnuTop(2)->menuAction()->isEnabled());
    // This menu stays off on the introduction even with a file loaded; it goes on for a worksheet
    // such as w13.
    EXPECT_FALSE(window->mnuTop(4)->menuAction()->isEnabled());
    // The start screen is not destroyed by loading but stays as a child of the window, behind the
    // worksheet.
    EXPECT_TRUE(
        window->findChild<marvik::frm01Start*>(QStringLiteral("frm01Start"))->InBackground());
    // The leading bar leaves the entry before it empty, so the sections count from 1, as the menu
    // items do.
    EXPECT_EQ(Sections()->Caption(),
              QStringLiteral("|Stage I: Assess|Stage II: Short-term|Stage III: Long-term|Report|"
                             "Periodic Assessment"));
}

TEST_F(MarvikShell, EachSectionSetsItsWorksheetTabsAndMenuItems)
{
    // One row for each section, checked on its introduction. The help numbers follow 3000 + 100 x
    // section + 10 x tab, so section 2 on tab 1 has 3210. A section with fewer tabs hides the menu
    // items left over: section 3 has three tabs, so items 4 to 6 are "-".
    struct Case
    {
        int section;
        const char* captions;
        const char* menu; // items 2 to 6, "-" for a hidden one
        const char* title;
        int help;
    } cases[] = {
        {1,
         "|Introduction|General Information|Describe Conditions|Risk Chart|Response Decision|Next "
         "Step",
         "&2 General Information|&3 Describe Conditions|&4 Risk Chart|&5 Response Decision|&6 "
         "Next Step",
         "Marvik - Stage I: Initial Assessment Section", 3110},
        {2,
         "|Introduction|Short-term Actions|Complexity Analysis|Stage III Need Assessment|Next "
         "Step",
         "&2 Short-term Actions|&3 Complexity Analysis|&4 Stage III Need Assessment|&5 Next "
         "Step|-",
         "Marvik - Stage II: Short-term Implementation Actions", 3210},
        {3, "|Introduction|Long-term Implementation Actions|Import / Export",
         "&2 Long-term Implementation Actions|&3 Import / Export|-|-|-",
         "Marvik - Stage III: Long-term Implementation Actions", 3310},
        {4, "|Introduction|Table of Contents|Preview and Print",
         "&2 Table of Contents|&3 Preview and Print|-|-|-", "Marvik Report Section", 3410},
        {5, "|Introduction|Revalidation|Next Step|Stage III Need Assessment|Next Step",
         "&2 Revalidation|&3 Next Step|&4 Stage III Need Assessment|&5 Next Step|-",
         "Periodic Fire Assessment Section", 3510},
    };
    StartLoaded();
    // The first pass goes from 5 down to 1 and the second from 1 up to 5, so sections 2 to 4 are
    // entered from both sides. A caption or menu item left over from a section with more tabs
    // would show up in one of the passes.
    for (int pass = 0; pass < 2; ++pass) {
        // From section 5 back to 1 as well, so that section 1 is entered from another one.
        for (const Case& c : pass == 0 ? std::vector<Case>(std::rbegin(cases), std::rend(cases))
                                       : std::vector<Case>(std::begin(cases), std::end(cases))) {
            SCOPED_TRACE(c.section);
            window->mnuSection_Click(c.section);
            EXPECT_EQ(Worksheets()->Caption(), QString::fromLatin1(c.captions));
            QStringList menu;
            for (int item = 2; item <= 6; ++item)
                menu << (window->mnuWorksheet(item)->isVisible()
                             ? window->mnuWorksheet(item)->text()
                             : QStringLiteral("-"));
            EXPECT_EQ(menu.join(QLatin1Char('|')), QString::fromLatin1(c.menu));
            EXPECT_EQ(CurrentTitle(), QString::fromLatin1(c.title));
            EXPECT_EQ(WorksheetDispatch::CurrentForm()->HelpContextID(), c.help);
            EXPECT_TRUE(window->mnuSection(c.section)->isChecked());
        }
    }
}

// Unlike Tovala, the section strip's own switch commits only on the introduction: from another
// tab, the worksheet strip's switch commits and unloads the worksheet once.
TEST_F(MarvikShell, SectionChangeFromAWorksheetCommitsItOnceThroughItsUpdate)
{
    // Has to stand before StartLoaded, which registers the form; w13 is then the logging worksheet
    // and not the program's own.
    pending = {QStringLiteral("w13")};
    StartLoaded();
    window->mnuWorksheet_Click(3);
    ASSERT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w13"));
    EXPECT_TRUE(window->mnuWorksheet(3)->isChecked());
    EXPECT_TRUE(window->mnuTop(4)->menuAction()->isEnabled());
    // The number of commits logged so far. Loading and the switch to w13 may have written some,
    // and mid(before) below leaves them out, so that only those of the section change are
    // compared.
    const qsizetype before = TraceLines(QStringLiteral("Marvik_Update")).size();
    window->mnuSection_Click(2);
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("Update w13"), QStringLiteral("Unload w13")}));
    EXPECT_EQ(CurrentTitle(),
              QStringLiteral("Marvik - Stage II: Short-term Implementation Actions"));
    EXPECT_EQ(TraceLines(QStringLiteral("Marvik_Update")).mid(before),
              QStringList{QStringLiteral("Marvik_Update w13")});
}

TEST_F(MarvikShell, NextStepPageShowsTheResultPairOfItsTab)
{
    // The same page serves four tabs with two pairs of results: the first pair ends section 1 and
    // follows the revalidation in section 5, the second follows the need assessment in sections 2
    // and 5.
    struct Case
    {
        int section, tab, menuItem;
        const char* title1;
        const char* title2;
        bool namesTovala;
        int help;
    } cases[] = {
        {1, 6, 6, "Result: Manage for Benefits", "Result: Suppression-oriented Response", true,
         3160},
        {2, 5, 5, "Result: Stage III Needed", "Result: Continue with current plan", false, 3250},
        {5, 3, 3, "Result: Manage for Benefits", "Result: Suppression-oriented Response", true,
         3530},
        {5, 5, 5, "Result: Stage III Needed", "Result: Continue with current plan", false, 3550},
    };
    StartLoaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("section %1 tab %2").arg(c.section).arg(c.tab).toStdString());
        window->mnuSection_Click(c.section);
        window->mnuWorksheet_Click(c.tab);
        // All four tabs give the id w19, so the id does not tell them apart; the titles, the help
        // number and the ticked menu item have to.
        ASSERT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w19"));
        Worksheet* page = WorksheetDispatch::CurrentForm();
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lblTitle(1)"))->text(),
                  QString::fromLatin1(c.title1));
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lblTitle(2)"))->text(),
                  QString::fromLatin1(c.title2));
        const QString second =
            page->findChild<widgets::FLabel*>(QStringLiteral("flbDescription(2)"))->Caption();
        EXPECT_EQ(second.contains(QStringLiteral("Go to Tovala")), c.namesTovala);
        EXPECT_EQ(page->HelpContextID(), c.help);
        // Goes through all six items to catch a tick left from the case before: item 6 of section
        // 1 must be off once section 2 ticks item 5.
        for (int item = 1; item <= 6; ++item)
            EXPECT_EQ(window->mnuWorksheet(item)->isChecked(), item == c.menuItem) << item;
        EXPECT_FALSE(window->mnuTop(4)->menuAction()->isEnabled());
    }
}

TEST_F(MarvikShell, UnbuiltWorksheetsShowThePlaceholder)
{
    // Every worksheet of the plan program is built: a build without the report's form shows the
    // placeholder in its place.
    WorksheetDispatch::ClearRegistrations();
    // Only the introduction is put back, as loading opens on it. This comes before StartLoaded,
    // and w43 is left without a form.
    WorksheetDispatch::RegisterForm<marvik::frm11Intro>(QStringLiteral("w11"));
    StartLoaded();
    window->mnuSection_Click(4);
    window->mnuWorksheet_Click(3);
    auto* report = qobject_cast<PlaceholderWorksheet*>(WorksheetDispatch::CurrentForm());
    ASSERT_NE(report, nullptr);
    // The placeholder carries the object name of the form it replaces, and the dispatcher still
    // counts w43 as current, so menu and tabs behave as with the real form.
    EXPECT_EQ(report->objectName(), QStringLiteral("frm43Report"));
    EXPECT_TRUE(report->Text().contains(QStringLiteral("Preview and Print")));
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w43"));
    EXPECT_TRUE(window->mnuWorksheet(3)->isChecked());
}

TEST_F(MarvikShell, WorksheetKeepsItsPlaceAboveTheTabStripWhenTheWindowIsResized)
{
    StartLoaded();
    // One width well above the limit of 400 twips tested below and one under it.
    for (int widthTwips : {9000, 390}) {
        SCOPED_TRACE(widthTwips);
        window->resize(widgets::SizeFromTwips(widthTwips, 7000));
        // Delivers the pending resize events, since the positions are read right after.
        QApplication::processEvents();
        const QWidget* form = WorksheetDispatch::CurrentForm();
        const QWidget* client = window->ClientArea();
        EXPECT_EQ(form->pos(), widgets::PointFromTwips(120, 30));
        // The room is taken from the client area and not from widthTwips, because the platform may
        // give the window another size than the one asked for.
        EXPECT_EQ(widgets::PixelsToTwips(form->height()),
                  widgets::PixelsToTwips(client->height()) - 15 -
                      widgets::PixelsToTwips(window->TabWindow()->height()));
        // The form starts 120 twips from the left and keeps as much free on the right, hence 240:
        // a client area of 9000 gives a form of 8760. In a narrower area the width is left
        // unchecked.
        if (widgets::PixelsToTwips(client->width()) > 400) {
            EXPECT_EQ(widgets::PixelsToTwips(form->width()),
                      widgets::PixelsToTwips(client->width()) - 240);
        }
        EXPECT_EQ(window->TabWindow()->width(), client->width());
    }
    EXPECT_FALSE(TraceLines(QStringLiteral("ScaleHeight = ")).isEmpty());
}

// The menu commits first, then the unload once more (the worksheet writes only what is still
// pending), and both while the file is open.
TEST_F(MarvikShell, ExitCommitsTheWorksheetBeforeClosingTheFileAndEndsTheTrace)
{
    pending = {QStringLiteral("w12")};
    StartLoaded();
    window->mnuWorksheet_Click(2);
    window->mnuFile_Click(9);
    // There is no Unload entry here, unlike after a change of section: both commits on exit arrive
    // as plain calls of Update.
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("Update w12"), QStringLiteral("Update w12")}));
    // Exit itself has closed the file, so TearDown finds nothing left to close.
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(TraceLines(QStringLiteral("Marvik")).last(), QStringLiteral("Marvik"));
}

} // namespace
