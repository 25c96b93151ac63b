#include "FrameFixture.h"

#include "frame/ui/PlaceholderWorksheet.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm02Tabs.h"
#include "platform/widgets/IndexTab.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

// The dispatch's own steps and the forms' calls, in the order they ran.
const QStringList kSteps = {QStringLiteral("UpdateCurrentWorksheet"),
                            QStringLiteral("UnloadCurrentWorksheet"),
                            QStringLiteral("DisplayWorksheet"), QStringLiteral("frm11Intro.Setup")};

class TabStrips : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        recorded = {QStringLiteral("w14"), QStringLiteral("w22"), QStringLiteral("w23"),
                    QStringLiteral("w33"), QStringLiteral("w34"), QStringLiteral("w42"),
                    QStringLiteral("w54"), QStringLiteral("w55"), QStringLiteral("w72")};
    }
    widgets::IndexTab* Sections() const { return window->Tabs()->vsTab1(); }
    widgets::IndexTab* Worksheets() const { return window->Tabs()->vsTab2(); }
    // Goes to a section and worksheet, then forgets what that did.
    void GoTo(int section, int tab)
    {
        Sections()->SetCurrTab(section);
        Worksheets()->SetCurrTab(tab);
        EventLog().clear();
        m_traceStart = TraceLines(kSteps).size();
    }
    // The dispatch steps since the last GoTo, without their details.
    QStringList StepsSince() const
    {
        QStringList steps = TraceLines(kSteps).mid(m_traceStart);
        for (QString& step : steps)
            step = step.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 0, 0);
        return steps;
    }
    qsizetype m_traceStart = 0;
};

TEST_F(TabStrips, ClickingTheCurrentWorksheetTabDoesNothing)
{
    StartWithDatafile();
    GoTo(2, 2);
    QTest::mouseClick(Worksheets(), Qt::LeftButton, {}, Worksheets()->TabRect(2).center());
    EXPECT_TRUE(EventLog().isEmpty());
    EXPECT_TRUE(StepsSince().isEmpty());
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
}

TEST_F(TabStrips, ClickingAWorksheetTabCommitsUnloadsThenDisplays)
{
    StartWithDatafile();
    GoTo(2, 2);
    QTest::mouseClick(Worksheets(), Qt::LeftButton, {}, Worksheets()->TabRect(3).center());
    EXPECT_EQ(EventLog(), (QStringList{QStringLiteral("commit g2Situation.SaveSituationItems"),
                                       QStringLiteral("Unload w22"), QStringLiteral("Setup w23")}));
    EXPECT_EQ(StepsSince(), (QStringList{QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.UnloadCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.DisplayWorksheet")}));
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w23"));
    EXPECT_TRUE(window->mnuWorksheet(3)->isChecked());
    EXPECT_FALSE(window->mnuWorksheet(2)->isChecked());
    EXPECT_TRUE(window->mnuTop(4)->menuAction()->isEnabled());
    EXPECT_TRUE(window->Tabs()->isEnabled());
}

// Which caches go after which worksheet: the release steps run after the unload, in order.
TEST_F(TabStrips, LeavingAWorksheetReleasesItsCachesAfterTheUnload)
{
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
        Worksheets()->SetCurrTab(1);
        EXPECT_EQ(EventLog(), c.events);
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    }
}

TEST_F(TabStrips, SectionChangeFromTheIntroductionCommitsOnceAndShowsTheNewIntroductionOnce)
{
    StartWithDatafile();
    GoTo(2, 1);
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
    EXPECT_EQ(StepsSince(), (QStringList{QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.UnloadCurrentWorksheet"),
                                         QStringLiteral("a3Tovalaforms.DisplayWorksheet"),
                                         QStringLiteral("frm11Intro.Setup"),
                                         QStringLiteral("a3Tovalaforms.DisplayWorksheet"),
                                         QStringLiteral("frm11Intro.Setup")}));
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
    RecordingWorksheet::FailCommit = true;
    Worksheets()->SetCurrTab(5);
    EXPECT_EQ(Worksheets()->CurrTab(), 4);
    Sections()->SetCurrTab(2);
    EXPECT_EQ(Sections()->CurrTab(), 1);
    EXPECT_EQ(a3Tovalaforms::CurrentSection, 1);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
    EXPECT_FALSE(EventLog().contains(QStringLiteral("Unload w14")));
    ASSERT_EQ(fake.Messages().size(), 2u);
    EXPECT_EQ(fake.Messages()[0].text, QStringLiteral("The disk is full."));

    RecordingWorksheet::FailCommit = false;
    Worksheets()->SetCurrTab(5);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w15"));
}

// Section by section: the worksheet strip's captions and which Worksheet menu items show.
TEST_F(TabStrips, EachSectionSetsItsWorksheetTabsAndMenuItems)
{
    struct Case
    {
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
    a3Tovalaforms::RegisterFMZCount([&zones] { return zones; });
    StartWithDatafile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions);
        zones = c.zones;
        Sections()->SetCurrTab(c.section == 1 ? 2 : 1);
        Sections()->SetCurrTab(c.section);
        EXPECT_EQ(Worksheets()->Caption(), QString::fromLatin1(c.captions));
        EXPECT_EQ(window->mnuWorksheet(1)->text(), QStringLiteral("&1 Introduction"));
        const QStringList menu = QString::fromLatin1(c.menu).split(QLatin1Char('|'));
        for (int item = 2; item <= 6; ++item) {
            const QString expected = menu[item - 2];
            QAction* action = window->mnuWorksheet(item);
            EXPECT_EQ(action->isVisible(), expected != QLatin1String("-")) << item;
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
    EXPECT_TRUE(window->mnuWorksheet(2)->isChecked());
    EXPECT_TRUE(window->mnuSection(2)->isChecked());
}

TEST_F(TabStrips, UnbuiltWorksheetShowsAPlaceholderThatCommitsNothing)
{
    recorded.clear();
    StartWithDatafile();
    GoTo(2, 2);
    auto* placeholder = qobject_cast<PlaceholderWorksheet*>(a3Tovalaforms::CurrentForm());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(placeholder->objectName(), QStringLiteral("frm22General"));
    EXPECT_TRUE(
        placeholder->Text().contains(QStringLiteral("\"General Information\" is not built yet")));
    EXPECT_TRUE(window->mnuWorksheet(2)->isChecked());
    Worksheets()->SetCurrTab(3);
    EXPECT_TRUE(EventLog().isEmpty());
}

// A loaded file always starts on the first section's introduction, wherever the strips were.
TEST_F(TabStrips, LoadingAnotherFileReturnsToTheFirstIntroduction)
{
    StartWithDatafile();
    GoTo(5, 4);
    fake.QueueFile(MakeDatafile(QStringLiteral("Other.tvl")));
    window->mnuFile(2)->trigger();
    EXPECT_EQ(Sections()->CurrTab(), 1);
    EXPECT_EQ(Worksheets()->CurrTab(), 1);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    EXPECT_EQ(Worksheets()->Caption(), QStringLiteral("|Introduction|Import Data|Resource "
                                                      "Objectives|NVC Table|Suppression Resource "
                                                      "List|Cost / Acre"));
}

class BasicTabStrips : public TabStrips
{
protected:
    void SetUp() override
    {
        TabStrips::SetUp();
        UseEdition(QStringLiteral("Basic"));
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
    EXPECT_EQ(window->mnuSection(6)->text(), QStringLiteral("&Compare"));
    const struct
    {
        int section;
        const char* captions;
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

TEST_F(BasicTabStrips, OnlyTheAnalysisRatingsAndLossesReleaseTheAlternatives)
{
    StartWithDatafile();
    GoTo(5, 4);
    Worksheets()->SetCurrTab(5);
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

TEST_F(BasicTabStrips, DecisionTreeIsTheSecondComparisonWorksheet)
{
    recorded << QStringLiteral("w63");
    StartWithDatafile();
    Sections()->SetCurrTab(6);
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
    void Setup() override { throw std::runtime_error("No current record."); }
};

TEST_F(TabStrips, WorksheetThatCannotBeShownSaysSoAndLeavesNothingBehind)
{
    recorded.removeAll(QStringLiteral("w23"));
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w23"),
                                     [](QWidget* parent) { return new BrokenWorksheet(parent); });
    StartWithDatafile();
    GoTo(2, 2);
    Worksheets()->SetCurrTab(3);
    ASSERT_FALSE(fake.Messages().empty());
    EXPECT_EQ(fake.Messages().back().text, QStringLiteral("No current record."));
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString());
    EXPECT_EQ(a3Tovalaforms::LoadedForm(QStringLiteral("w23")), nullptr);
    EXPECT_TRUE(window->Tabs()->isEnabled());
    // The user can still move on.
    Worksheets()->SetCurrTab(2);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
}

} // namespace
