/*
 * Moves the section strip and the worksheet strip and checks what the dispatch does, in the
 * Standard and the Basic edition. A test usually settles the edition and the ids to be recorded
 * first, then starts the program with a data file, moves a strip and compares two logs: the calls
 * on recording forms and data groups, and the dispatch steps filtered from the trace. Together
 * they pin the order commit, unload, release, set up. The current section, worksheet and form are
 * shared state in a3Tovalaforms, so each move starts from where the last one ended.
 */
#include "FrameFixture.h"

#include "frame/ui/PlaceholderWorksheet.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm02Tabs.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

using tovala::frm02Tabs;

namespace {

// The dispatch's own steps and the forms' calls, in the order they ran.
const QStringList kSteps = {QStringLiteral("UpdateCurrentWorksheet"),
                            QStringLiteral("UnloadCurrentWorksheet"),
                            QStringLiteral("DisplayWorksheet"), QStringLiteral("frm11Intro.Setup")};

// GoTo sets a starting position and discards what getting there wrote; EventLog and StepsSince
// then show just the effects of the test's next action.
class TabStrips : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Ids listed here get a form that logs its calls. An id left out, such as w12, writes no
        // Setup, SaveChanges or Unload, though the releases of the data groups still show up in
        // the log.
        recorded = {QStringLiteral("w14"), QStringLiteral("w22"), QStringLiteral("w23"),
                    QStringLiteral("w33"), QStringLiteral("w34"), QStringLiteral("w42"),
                    QStringLiteral("w54"), QStringLiteral("w55"), QStringLiteral("w72")};
    }
    widgets::IndexTab* Sections() const { return window->Tabs()->vsTab1(); }
    widgets::IndexTab* Worksheets() const { return window->Tabs()->vsTab2(); }
    // Goes to a section and worksheet, then forgets what that did.
    void GoTo(int section, int tab)
    {
        // The section goes first because changing it puts the worksheet strip back on tab 1, which
        // would undo a worksheet chosen before it.
        Sections()->SetCurrTab(section);
        Worksheets()->SetCurrTab(tab);
        EventLog().clear();
        // The trace is not emptied, so its present length serves as the mark: with 7 matching
        // lines so far, StepsSince starts reading at index 7.
        m_traceStart = TraceLines(kSteps).size();
    }
    // The dispatch steps since the last GoTo, without their details.
    QStringList StepsSince() const
    {
        QStringList steps = TraceLines(kSteps).mid(m_traceStart);
        // Cuts each line at its first space and then at its first comma, so that a line reading
        // "a3Tovalaforms.DisplayWorksheet 5, x" would come out as the bare step name and can be
        // compared exactly.
        for (QString& step : steps)
            step = step.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 0, 0);
        return steps;
    }
    // Stays zero until the first GoTo, and until then StepsSince returns the whole filtered trace.
    qsizetype m_traceStart = 0;
};

TEST_F(TabStrips, ClickingTheCurrentWorksheetTabDoesNothing)
{
    StartWithDatafile();
    GoTo(2, 2);
    // The click arrives as a mouse event on the strip itself. Tabs count from 1, so TabRect(2) is
    // the tab that GoTo has just made current.
    QTest::mouseClick(Worksheets(), Qt::LeftButton, {}, Worksheets()->TabRect(2).center());
    EXPECT_TRUE(EventLog().isEmpty());
    // An empty trace rules out a silent pass through the dispatch, which would unload and set up
    // again the form the user is working in.
    EXPECT_TRUE(StepsSince().isEmpty());
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
}

TEST_F(TabStrips, ClickingAWorksheetTabCommitsUnloadsThenDisplays)
{
    StartWithDatafile();
    GoTo(2, 2);
    QTest::mouseClick(Worksheets(), Qt::LeftButton, {}, Worksheets()->TabRect(3).center());
    // w22 logs no SaveChanges of its own: its data belongs to the group g2Situation, which commits
    // for it while the form is still loaded.
    EXPECT_EQ(EventLog(), (QStringList{QStringLiteral("commit g2Situation.SaveSituationItems"),
                                       QStringLiteral("Unload w22"), QStringLiteral("Setup w23")}));
    // The same click seen from the dispatch. The commit needs the form that holds the edits, so it
    // precedes the unload, and the next worksheet is displayed after the old one has gone.
    EXPECT_EQ(StepsSince(), (QStringList{QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.UnloadCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.DisplayWorksheet")}));
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w23"));
    EXPECT_TRUE(window->mnuWorksheet(3)->isChecked());
    EXPECT_FALSE(window->mnuWorksheet(2)->isChecked());
    // Top menu 4 is Edit, which depends on the worksheet on screen; w23 wants it enabled.
    EXPECT_TRUE(window->mnuTop(4)->menuAction()->isEnabled());
    // The strips must take input again once the change is over.
    EXPECT_TRUE(window->Tabs()->isEnabled());
}

// Which caches go after which worksheet: the release steps run after the unload, in order.
TEST_F(TabStrips, LeavingAWorksheetReleasesItsCachesAfterTheUnload)
{
    // Each row leaves one worksheet for the introduction and gives the complete log of doing so.
    // The w12 row starts with releases because w12 is not a recorded id. The rows for w14 and w72
    // show worksheets that release nothing.
    struct Case
    {
        int section, tab;
        QStringList events;
    } cases[] = {
        {3,
         3,
         {QStringLiteral("SaveChanges w33"), QStringLiteral("Unload w33"),
          QStringLiteral("release g41Objectives.ReleaseObjectives"),
          QStringLiteral("release g51Alternatives.ReleaseAlternatives")}},
        {3,
         4,
         {QStringLiteral("SaveChanges w34"), QStringLiteral("Unload w34"),
          QStringLiteral("release g51Alternatives.ReleaseAlternatives")}},
        {1,
         2,
         {QStringLiteral("release g33FMZs.ReleaseFMZs"),
          QStringLiteral("release g38SRTypes.ReleaseSRTypes"),
          QStringLiteral("release g51Alternatives.ReleaseAlternatives")}},
        {4,
         2,
         {QStringLiteral("commit g51Alternatives.SaveAlternatives"), QStringLiteral("Unload w42"),
          QStringLiteral("release g51Alternatives.ReleaseAlternatives")}},
        {1, 4, {QStringLiteral("SaveChanges w14"), QStringLiteral("Unload w14")}},
        {8, 2, {QStringLiteral("Update w72"), QStringLiteral("Unload w72")}},
    };
    StartWithDatafile();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("section %1 tab %2").arg(c.section).arg(c.tab).toStdString());
        GoTo(c.section, c.tab);
        // Tab 1 is the introduction in whichever section is current, and it adds no event of its
        // own, so the log ends with the last release or, without one, the unload.
        Worksheets()->SetCurrTab(1);
        EXPECT_EQ(EventLog(), c.events);
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    }
}

TEST_F(TabStrips, SectionChangeFromTheIntroductionCommitsOnceAndShowsTheNewIntroductionOnce)
{
    StartWithDatafile();
    GoTo(2, 1);
    // The worksheet strip already stands on tab 1, so the section strip is the one thing that
    // moves and the dispatch makes a single pass.
    Sections()->SetCurrTab(3);
    EXPECT_EQ(StepsSince(), (QStringList{QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.UnloadCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.DisplayWorksheet"),
                                         QStringLiteral("frm11Intro.Setup")}));
    EXPECT_EQ(a3Tovalaforms::CurrentSection, 3);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    EXPECT_TRUE(window->mnuSection(3)->isChecked());
    EXPECT_FALSE(window->mnuSection(2)->isChecked());
}

TEST_F(TabStrips, SectionChangeFromAWorksheetCommitsTwiceUnloadsOnceAndShowsTheIntroductionTwice)
{
    StartWithDatafile();
    GoTo(2, 3);
    Sections()->SetCurrTab(5);
    // The worksheet strip has to go from tab 3 back to tab 1 as well, and that change passes
    // through the dispatch too. Hence two commits and two displays, against one of each when the
    // section is left from its introduction.
    EXPECT_EQ(StepsSince(), (QStringList{QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.UnloadCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.DisplayWorksheet"),
                                         QStringLiteral("frm11Intro.Setup"),
                                         QStringLiteral("a3Tovalaforms.DisplayWorksheet"),
                                         QStringLiteral("frm11Intro.Setup")}));
    // Both commits come before the single unload, so the group is saved twice while w23 is still
    // loaded. A commit therefore has to bear being repeated.
    EXPECT_EQ(EventLog(), (QStringList{QStringLiteral("commit g2Situation.SaveSituationItems"),
                                       QStringLiteral("commit g2Situation.SaveSituationItems"),
                                       QStringLiteral("Unload w23")}));
    EXPECT_EQ(Worksheets()->CurrTab(), 1);
    EXPECT_EQ(Worksheets()->Caption(),
              QStringLiteral("|Introduction|Safety Ratings|Objective Ratings|FIL|Values "
                             "Threatened|Summary"));
}

// A commit that fails keeps the worksheet and its edits on screen instead of unloading it.
TEST_F(TabStrips, FailedCommitRefusesTheTabChange)
{
    StartWithDatafile();
    GoTo(1, 4);
    // The flag belongs to the class and not to one form, so it makes commits fail until it is
    // cleared further down.
    RecordingWorksheet::FailCommit = true;
    Worksheets()->SetCurrTab(5);
    // The strip has to fall back to tab 4; left on 5 it would name a worksheet other than the one
    // still on screen.
    EXPECT_EQ(Worksheets()->CurrTab(), 4);
    // A section change commits the current worksheet as well, so it is refused by the same
    // failure, and neither strip nor CurrentSection may move on.
    Sections()->SetCurrTab(2);
    EXPECT_EQ(Sections()->CurrTab(), 1);
    EXPECT_EQ(a3Tovalaforms::CurrentSection, 1);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
    EXPECT_FALSE(EventLog().contains(QStringLiteral("Unload w14")));
    // One message for each refused change, and none for putting a strip back. The assertion is
    // fatal because the next line reads the first entry.
    ASSERT_EQ(fake.Messages().size(), 2u);
    EXPECT_EQ(fake.Messages()[0].text, QStringLiteral("The disk is full."));

    // Once the commit works again the very same change goes through, so the two refusals have left
    // nothing locked.
    RecordingWorksheet::FailCommit = false;
    Worksheets()->SetCurrTab(5);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w15"));
}

// Section by section: the worksheet strip's captions and which Worksheet menu items show.
TEST_F(TabStrips, EachSectionSetsItsWorksheetTabsAndMenuItems)
{
    struct Case
    {
        // The zones value is the FMZ count the program is told. With 1 the Alternatives section
        // ends at tab 5; with 2 it gains tab 6, FMZs. Section 5 has no row, as its captions are
        // checked above in the section change from w23.
        int section, zones;
        const char* captions;
        const char* menu; // items 2 to 6, "-" for a hidden one
    } cases[] = {
        {1, 0,
         "|Introduction|Import Data|Resource Objectives|NVC Table|Suppression Resource List|Cost / "
         "Acre",
         "&2 Import Data|&3 Resource Objectives|&4 NVC Table|&5 Suppression Resource List|&6 Cost "
         "/ Acre"},
        {2, 0, "|Introduction|General Information|Conditions",
         "&2 General Information|&3 Conditions|-|-|-"},
        {3, 0, "|Introduction|Safety Issues|Describe Objectives|Prioritize Objectives",
         "&2 Safety Issues|&3 Describe Objectives|&4 Prioritize Objectives|-|-"},
        {4, 1, "|Introduction|Identify Alternatives|Outcomes|Probabilities|Suppression Resources",
         "&2 Identify Alternatives|&3 Outcomes|&4 Probabilities|&5 Suppression Resources|-"},
        {4, 2,
         "|Introduction|Identify Alternatives|Outcomes|Probabilities|Suppression Resources|FMZs",
         "&2 Identify Alternatives|&3 Outcomes|&4 Probabilities|&5 Suppression Resources|&6 FMZs"},
        {6, 0, "|Introduction|Graph|Decision Tree|Matrix|Decision",
         "&2 Graph|&3 Decision Tree|&4 Matrix|&5 Decision|-"},
        {7, 0, "|Introduction|Topics|Preview and Print", "&2 Topics|&3 Preview and Print|-|-|-"},
        {8, 0, "|Introduction|Complexity Analysis|Guidelines|Incident Type",
         "&2 Complexity Analysis|&3 Guidelines|&4 Incident Type|-|-"},
    };
    int zones = 0;
    // The counter reads the local by reference, so a row can change the answer while the program
    // keeps running.
    ModelSteps::RegisterFMZCount([&zones] { return zones; });
    StartWithDatafile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions);
        zones = c.zones;
        // Selecting the current section does nothing, so the strip first moves away: to 2 for
        // section 1, to 1 for the others. For the second row of section 4 this gives 4, 1, 4, and
        // the new zone count is taken up on the way back in.
        Sections()->SetCurrTab(c.section == 1 ? 2 : 1);
        Sections()->SetCurrTab(c.section);
        EXPECT_EQ(Worksheets()->Caption(), QString::fromLatin1(c.captions));
        EXPECT_EQ(window->mnuWorksheet(1)->text(), QStringLiteral("&1 Introduction"));
        const QStringList menu = QString::fromLatin1(c.menu).split(QLatin1Char('|'));
        for (int item = 2; item <= 6; ++item) {
            // Item 1 is the same in each section and is not in the row, hence the offset: item 2
            // reads menu[0] and item 6 reads menu[4]. A row needs five entries for this, with "-"
            // filling the places that are hidden.
            const QString expected = menu[item - 2];
            QAction* action = window->mnuWorksheet(item);
            EXPECT_EQ(action->isVisible(), expected != QLatin1String("-")) << item;
            // The row gives no text for a hidden item, so whatever caption it still carries is
            // left unchecked.
            if (expected != QLatin1String("-")) {
                EXPECT_EQ(action->text(), expected) << item;
            }
        }
    }
}

TEST_F(TabStrips, MenusSelectTabsAndTheStripsDoTheRest)
{
    StartWithDatafile();
    window->mnuSection(2)->trigger();
    EXPECT_EQ(Sections()->CurrTab(), 2);
    window->mnuWorksheet(2)->trigger();
    EXPECT_EQ(Worksheets()->CurrTab(), 2);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
    EventLog().clear();
    // Choosing what is already on screen does nothing and keeps the check marks.
    window->mnuWorksheet(2)->trigger();
    window->mnuSection(2)->trigger();
    EXPECT_TRUE(EventLog().isEmpty());
    // Qt toggles a checkable action when it is triggered, unless it belongs to an exclusive group.
    // A mark could thus drop out here although no tab moved, which is why both are checked after
    // the second choice.
    EXPECT_TRUE(window->mnuWorksheet(2)->isChecked());
    EXPECT_TRUE(window->mnuSection(2)->isChecked());
}

TEST_F(TabStrips, UnbuiltWorksheetShowsAPlaceholderThatCommitsNothing)
{
    // With no id recorded, no recording form takes the place of w22 and the program falls back on
    // its placeholder.
    recorded.clear();
    StartWithDatafile();
    GoTo(2, 2);
    auto* placeholder = qobject_cast<PlaceholderWorksheet*>(a3Tovalaforms::CurrentForm());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isVisible());
    // The placeholder goes by the object name of the form it replaces, and its text quotes the
    // caption of the tab.
    EXPECT_EQ(placeholder->objectName(), QStringLiteral("frm22General"));
    EXPECT_TRUE(
        placeholder->Text().contains(QStringLiteral("\"General Information\" is not built yet")));
    EXPECT_TRUE(window->mnuWorksheet(2)->isChecked());
    Worksheets()->SetCurrTab(3);
    // The commit of g2Situation, which normally goes with leaving w22, must stay away too, since a
    // placeholder has no edits to save.
    EXPECT_TRUE(EventLog().isEmpty());
}

// A loaded file always starts on the first section's introduction, wherever the strips were.
TEST_F(TabStrips, LoadingAnotherFileReturnsToTheFirstIntroduction)
{
    StartWithDatafile();
    // Both strips start away from tab 1, so the load has to bring back the two of them and the
    // captions of section 1.
    GoTo(5, 4);
    // The queued path is the answer to the file choice that File item 2, Open, asks for.
    fake.QueueFile(MakeDatafile(QStringLiteral("Other.tvl")));
    window->mnuFile(2)->trigger();
    EXPECT_EQ(Sections()->CurrTab(), 1);
    EXPECT_EQ(Worksheets()->CurrTab(), 1);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    EXPECT_EQ(Worksheets()->Caption(), QStringLiteral("|Introduction|Import Data|Resource "
                                                      "Objectives|NVC Table|Suppression Resource "
                                                      "List|Cost / Acre"));
}

// Every worksheet of both editions, as the user reaches it and leaves it again: its form, the
// Edit menu and check mark its Setup leaves, the hourglass of the decision tree, and what
// leaving it commits and releases, in order.
struct WorksheetCase
{
    const char* edition;
    int section, tab;
    // The digits of the id do not always match section and tab: section 7 holds w82 and w83,
    // section 8 holds w72 to w74, and in the Basic edition w63 is tab 2 of section 6.
    const char* id;
    const char* form;
    bool editMenu;
    QStringList leaving; // after "Unload <id>"; "commit ..." before it
};

const QString kAlternatives = QStringLiteral("release g51Alternatives.ReleaseAlternatives");
const QString kSituation = QStringLiteral("commit g2Situation.SaveSituationItems");
const QString kSummary = QStringLiteral("commit g8Summary.SaveSummaryItems");
// Written without an id, which LeavingEvents adds from the row.
const QString kSave = QStringLiteral("SaveChanges");

// Rows of one edition stand together because the test restarts the program whenever the edition
// changes from one row to the next. An id can differ between editions: w54 is frm54FIL and
// releases nothing in Standard, but is frm54ItemImpacts and releases the alternatives in Basic.
// Introductions have no row, as each row starts from one and returns to it. An empty last field
// means that leaving logs the unload alone.
const WorksheetCase kWorksheets[] = {
    {"Standard",
     1,
     2,
     "w12",
     "frm12Import",
     false,
     {QStringLiteral("release g33FMZs.ReleaseFMZs"),
      QStringLiteral("release g38SRTypes.ReleaseSRTypes"), kAlternatives}},
    {"Standard", 1, 3, "w13", "frm13RMAs", true, {QStringLiteral("commit g13RMAs.SaveRMAs")}},
    {"Standard", 1, 4, "w14", "frm14NVCTable", true, {kSave}},
    {"Standard",
     1,
     5,
     "w15",
     "frm15SRMaster",
     true,
     {kSave, QStringLiteral("release g38SRTypes.ReleaseSRTypes"), kAlternatives}},
    {"Standard", 1, 6, "w16", "frm16CostPerAcre", false, {kSave}},
    {"Standard", 2, 2, "w22", "frm22General", true, {kSituation}},
    {"Standard", 2, 3, "w23", "frm23Situation", true, {kSituation}},
    {"Standard", 3, 2, "w32", "frm32SafetyIssues", true, {kSave, kAlternatives}},
    {"Standard",
     3,
     3,
     "w33",
     "frm33Objectives",
     true,
     {kSave, QStringLiteral("release g41Objectives.ReleaseObjectives"), kAlternatives}},
    {"Standard", 3, 4, "w34", "frm34Prioritize", false, {kSave, kAlternatives}},
    {"Standard",
     4,
     2,
     "w42",
     "frm42Alternatives",
     true,
     {QStringLiteral("commit g51Alternatives.SaveAlternatives"), kAlternatives}},
    {"Standard", 4, 3, "w43", "frm43Outcomes", true, {kSave}},
    {"Standard", 4, 4, "w44", "frm44Probabilities", false, {kSave}},
    {"Standard", 4, 5, "w45", "frm45SRUseList", true, {kSave}},
    {"Standard", 4, 6, "w46", "frm46FMZs", false, {kSave}},
    {"Standard", 5, 2, "w52", "frm52SafetyRatings", false, {kSave, kAlternatives}},
    {"Standard", 5, 3, "w53", "frm53Ratings", false, {kSave, kAlternatives}},
    {"Standard", 5, 4, "w54", "frm54FIL", false, {kSave}},
    {"Standard", 5, 5, "w55", "frm55ItemImpacts", true, {kSave, kAlternatives}},
    {"Standard", 5, 6, "w56", "frm56Summary", false, {kSave}},
    {"Standard", 6, 2, "w62", "frm62Graph", false, {}},
    {"Standard", 6, 3, "w63", "frm63DecisionTree", true, {}},
    {"Standard", 6, 4, "w64", "frm64Matrix", false, {}},
    {"Standard", 6, 5, "w65", "frm65Decision", true, {kSummary}},
    {"Standard", 7, 2, "w82", "frm82Topics", true, {kSummary}},
    {"Standard", 7, 3, "w83", "frm83Print", false, {}},
    {"Standard", 8, 2, "w72", "frm72Complexity", true, {QStringLiteral("Update")}},
    {"Standard", 8, 3, "w73", "frm73Guide", false, {}},
    {"Standard", 8, 4, "w74", "frm74ComplexityType", true, {QStringLiteral("Update")}},
    {"Basic", 2, 2, "w22", "frm22General", true, {kSituation}},
    {"Basic", 2, 3, "w23", "frm23Situation", true, {kSituation}},
    {"Basic", 3, 2, "w32", "frm32SafetyIssues", true, {kSave, kAlternatives}},
    {"Basic", 3, 3, "w33", "frm33Objectives", true, {kSave}},
    {"Basic",
     4,
     2,
     "w42",
     "frm42Alternatives",
     true,
     {QStringLiteral("commit g51Alternatives.SaveAlternatives")}},
    {"Basic", 4, 3, "w43", "frm43Outcomes", true, {kSave}},
    {"Basic", 4, 4, "w44", "frm44Probabilities", false, {kSave}},
    {"Basic", 4, 5, "w45", "frm45SRUseList", true, {kSave}},
    {"Basic", 5, 2, "w52", "frm52SafetyRatings", false, {kSave, kAlternatives}},
    {"Basic", 5, 3, "w53", "frm53Ratings", false, {kSave, kAlternatives}},
    {"Basic", 5, 4, "w54", "frm54ItemImpacts", true, {kSave, kAlternatives}},
    {"Basic", 5, 5, "w55", "frm55Cost", false, {kSave}},
    {"Basic", 6, 2, "w63", "frm63DecisionTree", true, {}},
    {"Basic", 6, 3, "w65", "frm65Decision", true, {kSummary}},
    {"Basic", 7, 2, "w82", "frm82Topics", true, {kSummary}},
    {"Basic", 7, 3, "w83", "frm83Print", false, {}},
};

// The events of leaving a worksheet: its own commit ("SaveChanges"/"Update" name the form's),
// or a group commit, then the unload, then the releases.
QStringList LeavingEvents(const WorksheetCase& c)
{
    const QString id = QString::fromLatin1(c.id);
    QStringList events;
    QStringList releases;
    // For the Standard w33 the first step becomes "SaveChanges w33" and the two release steps are
    // held back, giving SaveChanges, Unload, objectives, alternatives. A step that is neither a
    // form's own commit nor a group commit counts as a release.
    for (const QString& step : c.leaving) {
        if (step == kSave || step == QLatin1String("Update"))
            events << step + QLatin1Char(' ') + id;
        else if (step.startsWith(QLatin1String("commit")))
            events << step;
        else
            releases << step;
    }
    // The sum binds tighter than the stream operator, so the id joins "Unload " before the text is
    // appended. For w62, with no steps, the result is just "Unload w62".
    return events << QStringLiteral("Unload ") + id << releases;
}

TEST_F(TabStrips, EveryWorksheetOfBothEditionsIsShownCommittedAndReleasedAsItsRowSays)
{
    // Two zones are needed for section 4 to have its sixth tab, or the w46 row could not be
    // reached.
    ModelSteps::RegisterFMZCount([] { return 2; });
    QString edition;
    for (const WorksheetCase& c : kWorksheets) {
        SCOPED_TRACE(QStringLiteral("%1 %2")
                         .arg(QString::fromLatin1(c.edition), QString::fromLatin1(c.id))
                         .toStdString());
        // The edition starts out empty, so the first row starts the program as well; at that point
        // there is no window to close yet.
        if (edition != QLatin1String(c.edition)) {
            if (window) {
                window->close();
                window.reset();
            }
            edition = QString::fromLatin1(c.edition);
            // The result is used without a check, so the edition texts in the table must be stamps
            // that EditionFromStamp knows.
            UseEdition(*EditionFromStamp(edition));
            recorded.clear();
            // Only ids that the new edition has rows for are recorded, and the list has to be
            // complete before the program starts.
            for (const WorksheetCase& w : kWorksheets)
                if (edition == QLatin1String(w.edition))
                    recorded << QString::fromLatin1(w.id);
            StartWithDatafile();
        }
        Sections()->SetCurrTab(c.section);
        // Drops what the section change may have logged, so that the next comparison sees nothing
        // but the arrival at the worksheet.
        EventLog().clear();
        const size_t pointers = fake.PointerChanges().size();
        Worksheets()->SetCurrTab(c.tab);
        // Fatal, because the following checks use the current form and would be about the wrong
        // worksheet.
        ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QString::fromLatin1(c.id));
        EXPECT_EQ(a3Tovalaforms::CurrentForm()->objectName(), QString::fromLatin1(c.form));
        EXPECT_EQ(EventLog(), QStringList{QStringLiteral("Setup ") + QString::fromLatin1(c.id)});
        EXPECT_EQ(window->mnuTop(4)->menuAction()->isEnabled(), c.editMenu);
        // Exactly one of the six items may be checked, so a mark left on the worksheet before
        // would fail here.
        for (int item = 1; item <= 6; ++item)
            EXPECT_EQ(window->mnuWorksheet(item)->isChecked(), item == c.tab) << item;
        // Copies just the pointer changes made since the count was taken, leaving out those of the
        // start and of earlier rows.
        const std::vector<ui::Pointer> changes(fake.PointerChanges().begin() + pointers,
                                               fake.PointerChanges().end());
        if (QLatin1String(c.id) == QLatin1String("w63"))
            EXPECT_EQ(changes,
                      (std::vector<ui::Pointer>{ui::Pointer::Hourglass, ui::Pointer::Default}));
        else
            EXPECT_TRUE(changes.empty());

        EventLog().clear();
        // Back to tab 1, which also gives the next row its starting point: if that row is in the
        // same section, the section strip does not move at all.
        Worksheets()->SetCurrTab(1);
        EXPECT_EQ(EventLog(), LeavingEvents(c));
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    }
}

// The section strip always spans the window; the worksheet strip keeps its width in a window
// too narrow to leave it any.
TEST_F(TabStrips, NarrowWindowLeavesTheWorksheetStripWidthUnchanged)
{
    StartWithDatafile();
    frm02Tabs* tabs = window->Tabs();
    tabs->resize(widgets::TwipsToPixels(1500), tabs->height());
    // The strip gives up 135 twips of the form's width, so 1500 leaves it 1365.
    EXPECT_EQ(Worksheets()->width(), widgets::TwipsToPixels(1500 - 135));
    EXPECT_EQ(Sections()->width(), tabs->width());
    // At 120 twips the same sum would come to -15, so the strip must keep the 1365 it had.
    tabs->resize(widgets::TwipsToPixels(120), tabs->height());
    EXPECT_EQ(Sections()->width(), tabs->width());
    EXPECT_EQ(Worksheets()->width(), widgets::TwipsToPixels(1500 - 135));
}

class BasicTabStrips : public TabStrips
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and the edition is changed after it, yet before a test starts
        // the program. The list of recorded ids is inherited unchanged.
        TabStrips::SetUp();
        UseEdition(Edition::Basic);
    }
};

TEST_F(BasicTabStrips, HasNoSetupOrComplexitySection)
{
    StartWithDatafile();
    EXPECT_FALSE(Sections()->TabVisible(1));
    EXPECT_FALSE(Sections()->TabVisible(8));
    for (int tab = 2; tab <= 7; ++tab)
        EXPECT_TRUE(Sections()->TabVisible(tab)) << tab;
    EXPECT_FALSE(window->mnuSection(1)->isVisible());
    EXPECT_FALSE(window->mnuSection(8)->isVisible());
    // The Standard edition has "&Comparison" here, so this caption also shows that the menu
    // follows the edition.
    EXPECT_EQ(window->mnuSection(6)->text(), QStringLiteral("&Compare"));
    const struct
    {
        int section;
        const char* captions;
        // The number of Worksheet menu items that show, counting the introduction; it equals the
        // number of captions in the row.
        int items;
    } cases[] = {
        {2, "|Introduction|General Information|Conditions", 3},
        {3, "|Introduction|Safety Issues|Describe Objectives", 3},
        {4, "|Introduction|Identify Alternatives|Outcomes|Probabilities|Suppression Resources", 5},
        {5, "|Introduction|Safety Ratings|Objective Ratings|Loss Analysis|Cost Analysis", 5},
        {6, "|Introduction|Decision Tree|Decision", 3},
        {7, "|Introduction|Topics|Preview and Print", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        Sections()->SetCurrTab(c.section);
        EXPECT_EQ(Worksheets()->Caption(), QString::fromLatin1(c.captions));
        for (int item = 1; item <= 6; ++item)
            EXPECT_EQ(window->mnuWorksheet(item)->isVisible(), item <= c.items) << item;
    }
}

TEST_F(BasicTabStrips, OnlyTheSafetyIssuesRatingsAndLossesReleaseTheAlternatives)
{
    StartWithDatafile();
    GoTo(5, 4);
    Worksheets()->SetCurrTab(5);
    // The release falls between the unload of w54 and the set-up of w55, so w55 is never set up
    // with the old alternatives still cached. In the Standard edition it is w55 and not w54 that
    // releases them.
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("SaveChanges w54"), QStringLiteral("Unload w54"),
                           QStringLiteral("release g51Alternatives.ReleaseAlternatives"),
                           QStringLiteral("Setup w55")}));
    EXPECT_TRUE(window->mnuWorksheet(5)->isChecked());
    EventLog().clear();
    Worksheets()->SetCurrTab(1);
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("SaveChanges w55"), QStringLiteral("Unload w55")}));
}

// The section strip already stands on Situation, so only the worksheet strip moves; the load
// still ends on the Situation introduction.
TEST_F(BasicTabStrips, LoadingAnotherFileOnTheSituationSectionShowsItsIntroduction)
{
    StartWithDatafile();
    // From tab 3 the worksheet strip has to move back. From tab 1 neither strip changes, so the
    // load cannot count on a tab change to bring up the introduction.
    for (int tab : {3, 1}) {
        SCOPED_TRACE(tab);
        GoTo(2, tab);
        fake.QueueFile(
            MakeDatafile(QStringLiteral("Other%1.tvl").arg(tab), QStringLiteral("Basic")));
        window->mnuFile(2)->trigger();
        EXPECT_EQ(a3Tovalaforms::CurrentSection, 2);
        EXPECT_EQ(Sections()->CurrTab(), 2);
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
        EXPECT_EQ(
            a3Tovalaforms::CurrentForm()->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
            QStringLiteral("Situation Section"));
        EXPECT_TRUE(window->mnuSection(2)->isChecked());
        EXPECT_TRUE(window->mnuWorksheet(1)->isChecked());
        // Tab 2 must count as a real change after the load, which shows that the strip itself
        // stands on tab 1 and not just the form above it.
        Worksheets()->SetCurrTab(2);
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
    }
}

// The graph and the matrix are part of the basic program without a tab: no menu item is theirs,
// and leaving them commits and releases nothing.
TEST_F(BasicTabStrips, GraphAndMatrixHaveNoTabButUnloadLikeAnyWorksheet)
{
    recorded << QStringLiteral("w62") << QStringLiteral("w64");
    StartWithDatafile();
    Sections()->SetCurrTab(6);
    EXPECT_EQ(Worksheets()->Caption(), QStringLiteral("|Introduction|Decision Tree|Decision"));
    for (const char* id : {"w62", "w64"}) {
        SCOPED_TRACE(id);
        // The form is loaded directly, past the strips, so whatever is on screen has to be
        // unloaded by hand. In the first round that is the introduction, in the second nothing is
        // left.
        a3Tovalaforms::UnloadCurrentWorksheet();
        EventLog().clear();
        Worksheet* form = a3Tovalaforms::LoadForm(QString::fromLatin1(id));
        ASSERT_NE(form, nullptr);
        form->Setup();
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString::fromLatin1(id));
        // With no menu item of its own, the worksheet leaves the check mark on the introduction.
        EXPECT_TRUE(window->mnuWorksheet(1)->isChecked());
        // Nothing to commit counts as success; a false result would stand for a refused change.
        EXPECT_TRUE(a3Tovalaforms::UpdateCurrentWorksheet());
        a3Tovalaforms::UnloadCurrentWorksheet();
        EXPECT_EQ(EventLog(), (QStringList{QStringLiteral("Setup ") + QString::fromLatin1(id),
                                           QStringLiteral("Unload ") + QString::fromLatin1(id)}));
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
    }
    EXPECT_EQ(a3Tovalaforms::LoadForm(QStringLiteral("w62"))->objectName(),
              QStringLiteral("frm62Graph"));
}

TEST_F(BasicTabStrips, DecisionTreeIsTheSecondComparisonWorksheet)
{
    recorded << QStringLiteral("w63");
    StartWithDatafile();
    Sections()->SetCurrTab(6);
    // Counts the pointer changes so far, so those made by starting the program stay out of the
    // comparison.
    const size_t before = fake.PointerChanges().size();
    Worksheets()->SetCurrTab(2);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w63"));
    EXPECT_TRUE(window->mnuWorksheet(2)->isChecked());
    // The decision tree is drawn under the hourglass.
    const std::vector<ui::Pointer> pointers(fake.PointerChanges().begin() + before,
                                            fake.PointerChanges().end());
    EXPECT_EQ(pointers, (std::vector<ui::Pointer>{ui::Pointer::Hourglass, ui::Pointer::Default}));
}

} // namespace

namespace {

// A worksheet whose Setup fails before it has taken its place.
class BrokenWorksheet : public Worksheet
{
public:
    explicit BrokenWorksheet(QWidget* parent) : Worksheet(QStringLiteral("w23"), parent) {}
    // Throws without calling SetupFrame, so the form exists but never becomes the current
    // worksheet.
    void Setup() override { throw std::runtime_error("No current record."); }
};

TEST_F(TabStrips, WorksheetThatCannotBeShownSaysSoAndLeavesNothingBehind)
{
    // Takes w23 off the recorded list so that the registration below is the one that counts for
    // this id.
    recorded.removeAll(QStringLiteral("w23"));
    a3Tovalaforms::RegisterForm<BrokenWorksheet>(QStringLiteral("w23"));
    StartWithDatafile();
    GoTo(2, 2);
    Worksheets()->SetCurrTab(3);
    ASSERT_FALSE(fake.Messages().empty());
    EXPECT_EQ(fake.Messages().back().text, QStringLiteral("No current record."));
    // w22 was already unloaded when the set-up failed, so there is no worksheet to go back to and
    // the current id is empty.
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
    EXPECT_EQ(a3Tovalaforms::LoadedForm(QStringLiteral("w23")), nullptr);
    EXPECT_TRUE(window->Tabs()->isEnabled());
    // The user can still move on.
    Worksheets()->SetCurrTab(2);
    // Choosing the current tab does nothing, so reaching w22 also shows that the strip did not
    // slip back to tab 2 after the failure.
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
}

} // namespace
