/*
 * Checks the general worksheet of the plan program from both ends: what its boxes show after
 * Setup, and what reaches the Properties and Items tables once a box or the worksheet is left.
 * Most tests open a file, build the form through ShowForm and compare box texts with values read
 * back by SQL; one goes through the main window instead. Rows a test prepares have to be in place
 * before ShowForm, because Setup fills the boxes from them.
 */
#include "PlanFixture.h"

#include "frame/u14Properties.h"
#include "frame/u92Utilities.h"
#include "frame/ui/WorksheetDispatch.h"
#include "model/g2Situation.h"
#include "plan/PlanDates.h"
#include "plan/frm12General.h"
#include "platform/dao/FaultInjection.h"
#include "tests/support/TestClock.h"
#include "worksheets/common/TextBox.h"

#include <QApplication>

namespace {

class General : public PlanFixture
{
protected:
    void SetUp() override { PlanFixture::SetUp(); }
    void TearDown() override
    {
        // The form is a member and would outlive TearDown, so it is destroyed here, before the
        // base fixture takes down what it set up.
        form.reset();
        PlanFixture::TearDown();
    }
    void ShowForm()
    {
        form = std::make_unique<marvik::frm12General>();
        form->Setup();
    }
    TextBox* Box(const char* name) const { return form->Box(QString::fromLatin1(name)); }
    QVariant Stored(const char* key)
    {
        // A missing row gives an invalid QVariant, an emptied property a valid one with empty
        // text; the tests rely on the difference.
        return Value("SELECT Value FROM Properties WHERE Property = ?1",
                     {QString::fromLatin1(key)});
    }

    // A fixed moment makes the stored texts predictable: 4 July 2004, 14:35 becomes 07, 04 and 04
    // between separators, and 1435.
    TestClock clock{QDateTime(QDate(2004, 7, 4), QTime(14, 35))};
    std::unique_ptr<marvik::frm12General> form;
};

TEST_F(General, TheFirstShowingStoresThePlanDateAndTimeAndLaterShowingsKeepThem)
{
    OpenFile();
    // Without this precondition the checks below could pass on a date the file already held.
    ASSERT_FALSE(Stored("MarvikDate").isValid());
    ShowForm();
    const QString sep = u92Utilities::DateSeparator();
    const QString today =
        QStringLiteral("07") + sep + QStringLiteral("04") + sep + QStringLiteral("04");
    EXPECT_EQ(Stored("MarvikDate").toString(), today);
    EXPECT_EQ(Stored("MarvikTime").toString(), QStringLiteral("1435"));
    EXPECT_EQ(Box("txtCurrentDate")->Text(), today);
    EXPECT_EQ(Box("txtCurrentTime")->Text(), QStringLiteral("1435"));
    // The clock moves on to 5 July, so a form that stored the date again would show 05 as the day.
    clock.now = clock.now.addDays(1);
    ShowForm();
    EXPECT_EQ(Box("txtCurrentDate")->Text(), today);
    EXPECT_EQ(Box("txtCurrentTime")->Text(), QStringLiteral("1435"));
}

TEST_F(General, EachBoxShowsItsItemOrPropertyAndShowingWritesNothing)
{
    OpenFile();
    const std::pair<const char*, qint32> items[] = {
        {"txtName", 11},  {"txtStartDate", 212}, {"txtStartTime", 213}, {"txtJurisdiction", 214},
        {"txtArea", 215}, {"txtUnit", 216},      {"txtCode", 217}};
    // Each item gets a text made from its own key, such as i212 for txtStartDate, so a box bound
    // to another item shows the wrong number.
    for (const auto& [box, key] : items)
        Exec("UPDATE Items SET Body = ?1 WHERE ItemKey = ?2",
             {QStringLiteral("i%1").arg(key), key});
    const std::pair<const char*, const char*> properties[] = {{"txtIncident", "IncidentNumber"},
                                                              {"txtFMPUnit", "FMPUnit"},
                                                              {"txtDiscoveryDate", "DiscoveryDate"},
                                                              {"txtDiscoveryTime", "DiscoveryTime"},
                                                              {"txtCurrentDate", "MarvikDate"},
                                                              {"txtCurrentTime", "MarvikTime"},
                                                              {"txtSize", "CurrentFireSize"},
                                                              {"txtCause", "Cause"},
                                                              {"txtLocation", "Location"}};
    // MarvikDate and MarvikTime are among these keys, which matters for the write count: with both
    // present, showing the form has no plan date or time to store.
    for (const auto& [box, key] : properties)
        u14Properties::Property_Set(QString::fromLatin1(key), QString::fromLatin1(key) + "!");
    // Reset after the preparation, so that the count covers Setup and Update alone.
    dao::faults::ResetCount();
    ShowForm();
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w12"));
    for (const auto& [box, key] : items) {
        EXPECT_EQ(Box(box)->Text(), QStringLiteral("i%1").arg(key)) << box;
        // Filling a box from the store must not pass for typing, which would leave the item marked
        // as changed.
        EXPECT_FALSE(g2Situation::GetSituationItem(key)->IsDirty()) << box;
    }
    for (const auto& [box, key] : properties)
        EXPECT_EQ(Box(box)->Text(), QString::fromLatin1(key) + "!") << box;
    form->Update();
    EXPECT_EQ(dao::faults::WritesSeen(), 0);
}

TEST_F(General, TheFireNameRetitlesAsTypedAndTheIncidentNumberStaysApartFromTheMainProgramsOne)
{
    StartWindow();
    auto* general = static_cast<marvik::frm12General*>(ShowWorksheet(1, 2));
    Type(general->Box(QStringLiteral("txtName")), QStringLiteral("Elk"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik:  [Fire.tvl]  Elk"));
    Type(general->Box(QStringLiteral("txtName")), QStringLiteral(" Creek"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik:  [Fire.tvl]  Elk Creek"));
    // Read before the incident number is typed, to compare with at the end: the number goes to the
    // IncidentNumber property and item 211 keeps its body.
    const QVariant mainIncident = Value("SELECT Body FROM Items WHERE ItemKey = 211");
    Type(general->Box(QStringLiteral("txtIncident")), QStringLiteral("CA-KNF-123"));
    // Written when the worksheet is left.
    EXPECT_NE(Value("SELECT Body FROM Items WHERE ItemKey = 11").toString(),
              QStringLiteral("Elk Creek"));
    // Going to another worksheet is what triggers the writes; general is not used after this.
    ShowWorksheet(1, 3);
    EXPECT_EQ(Value("SELECT Body FROM Items WHERE ItemKey = 11").toString(),
              QStringLiteral("Elk Creek"));
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("IncidentNumber")),
              QStringLiteral("CA-KNF-123"));
    EXPECT_EQ(Value("SELECT Body FROM Items WHERE ItemKey = 211"), mainIncident);
}

TEST_F(General, EnterFollowsTheChainAndLeavingABoxWritesItsProperty)
{
    OpenFile();
    ShowForm();
    if (!ShowActive(form.get()))
        GTEST_SKIP() << "no focus on this platform";
    // These are separate steps and not one walk: each round sets the focus itself, so a wrong step
    // does not upset the ones after it.
    const std::pair<const char*, const char*> chain[] = {
        {"txtName", "txtIncident"},         {"txtIncident", "txtStartDate"},
        {"txtCurrentTime", "txtSize"},      {"txtSize", "txtCause"},
        {"txtLocation", "txtJurisdiction"}, {"txtCode", "txtStartDate"},
        {"txtFMPUnit", "txtArea"},          {"txtDiscoveryTime", "txtSize"},
    };
    for (const auto& [from, to] : chain) {
        Box(from)->setFocus();
        Press(Box(from), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Box(to)) << from;
    }
    // The size box selects its whole text on entry, the incident box does not.
    Box("txtSize")->SetText(QStringLiteral("120"));
    Box("txtIncident")->SetText(QStringLiteral("A-1"));
    // The loop ends with the focus in txtSize, and setFocus on a box that already has it raises no
    // focus event. Going through txtCause first makes the next line a real entry.
    Box("txtCause")->setFocus();
    Box("txtSize")->setFocus();
    EXPECT_EQ(Box("txtSize")->selectedText(), QStringLiteral("120"));
    Box("txtIncident")->setFocus();
    EXPECT_TRUE(Box("txtIncident")->selectedText().isEmpty());

    // A property typed is written when its box loses the focus; emptied, the row stays.
    Box("txtCause")->setFocus();
    Type(Box("txtCause"), QStringLiteral("Lightning"));
    Box("txtLocation")->setFocus();
    EXPECT_EQ(Stored("Cause").toString(), QStringLiteral("Lightning"));
    Box("txtCause")->setFocus();
    Box("txtCause")->selectAll();
    Press(Box("txtCause"), Qt::Key_Delete);
    Box("txtLocation")->setFocus();
    EXPECT_TRUE(Stored("Cause").isValid());
    EXPECT_EQ(Stored("Cause").toString(), QString());
}

} // namespace
