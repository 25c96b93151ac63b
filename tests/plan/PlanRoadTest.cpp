/*
 * Works through the plan's worksheets as a person does, by typing and clicking in the main window,
 * and follows the values into the data file and back. An entry stays pending in its worksheet
 * until a commit, which a File command, a change of worksheet or the end of the program sets off.
 * The tests read the file with SQL to see what has been stored, or start the program again and
 * read the worksheets. ShowWorksheet comes before the work on a form, since it opens the form and
 * returns it.
 */
#include "PlanFixture.h"

#include "frame/u14Properties.h"
#include "frame/ui/WorksheetDispatch.h"
#include "plan/frm12General.h"
#include "plan/frm13Situation.h"
#include "plan/frm14Risk.h"
#include "plan/frm15Assessment.h"
#include "plan/frm22Action.h"
#include "plan/frm23Complexity.h"
#include "plan/frm24Need.h"
#include "plan/frm32Plan.h"
#include "plan/frm52Periodic1.h"
#include "platform/dao/FaultInjection.h"
#include "platform/richedit/RichEdit.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest/QTest>

namespace {

// A form of another type is recorded as a failure, but the null pointer is still returned and the
// callers use it at once. The section and tab passed to ShowWorksheet must therefore match the
// type asked for.
template <typename Form> Form* As(Worksheet* form)
{
    auto* typed = dynamic_cast<Form*>(form);
    EXPECT_NE(typed, nullptr);
    return typed;
}

// Sends a mouse press and release, so a disabled button stays as it is, which setChecked() would
// not show.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

class PlanRoad : public PlanFixture
{
};

// What a worksheet holds pending reaches the file through the frame's commit, which every File
// command runs first; the worksheet stays on screen.
TEST_F(PlanRoad, TheFramesCommitWritesWhatEachWorksheetHoldsPending)
{
    // One row per worksheet: where it is, how to leave one change pending in it, and how to read
    // that change from the file. A new row needs a value that the file does not hold yet, because
    // the test first checks that it is not there.
    struct Case
    {
        int section, tab;
        // Serves both as the expected current worksheet and as the end of the trace line that is
        // counted.
        const char* id;
        // Only makes the entry and must not commit it, as the check before the File command
        // expects the old value in the file.
        std::function<void(Worksheet*)> type;
        const char* sql;
        const char* stored;
    } cases[] = {
        {1, 2, "w12",
         [](Worksheet* f) { Type(As<marvik::frm12General>(f)->Box("txtFMPUnit"), "North"); },
         "SELECT Value FROM Properties WHERE Property = 'FMPUnit'", "North"},
        {1, 3, "w13",
         [](Worksheet* f) { Type(As<marvik::frm13Situation>(f)->Box("FuelConditions"), "Timber"); },
         "SELECT Value FROM Properties WHERE Property = 'FuelConditions'", "Timber"},
        {1, 5, "w15",
         [](Worksheet* f) {
             auto* form = As<marvik::frm15Assessment>(f);
             // Selects what the box holds so that the typed date replaces it instead of being
             // added to it.
             form->txtDate()->selectAll();
             Type(form->txtDate(), "07/09/04");
         },
         "SELECT Value FROM Properties WHERE Property = 'MarvikDate'", "07/09/04"},
        {2, 2, "w22",
         [](Worksheet* f) { Type(As<marvik::frm22Action>(f)->txtBody(), "Hold the ridge"); },
         "SELECT Body FROM Marvik2Topics WHERE Key = 1", "Hold the ridge"},
        {3, 2, "w32",
         [](Worksheet* f) {
             auto* form = As<marvik::frm32Plan>(f);
             form->txtHeading()->selectAll();
             Type(form->txtHeading(), "Objectives");
         },
         "SELECT Heading FROM Marvik3Topics WHERE Key = 1", "Objectives"},
        {5, 2, "w52",
         [](Worksheet* f) {
             auto* form = As<marvik::frm52Periodic1>(f);
             form->txtDate()->selectAll();
             Type(form->txtDate(), "08/10/04");
         },
         "SELECT Value FROM Properties WHERE Property = 'AssessDate'", "08/10/04"},
    };
    StartWindow();
    // A printer request from the File command is answered with false, which leaves the commit
    // before it as the part under test.
    fake.SetPrinterResult(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Worksheet* form = ShowWorksheet(c.section, c.tab);
        ASSERT_EQ(WorksheetDispatch::CurrentWorksheet, QString::fromLatin1(c.id));
        c.type(form);
        // Shows that typing alone writes nothing. Without this, a value stored too early would
        // pass the check after the commit.
        EXPECT_NE(Value(QString::fromLatin1(c.sql)).toString(), QString::fromLatin1(c.stored));
        window->mnuFile_Click(6);
        EXPECT_EQ(Value(QString::fromLatin1(c.sql)).toString(), QString::fromLatin1(c.stored));
        // The same form object is still current, so the commit neither closed the worksheet nor
        // opened it anew.
        EXPECT_EQ(WorksheetDispatch::CurrentForm(), form);
        // One line for this id means that the command committed the worksheet once, not twice.
        EXPECT_EQ(TraceLines(QStringLiteral("Marvik_Update ") + c.id).size(), 1);
    }
}

// A commit that fails part-way leaves the file as it was and the worksheet's changes pending,
// so the next commit writes all of them.
TEST_F(PlanRoad, ACommitThatFailsKeepsTheChangesForTheNextOne)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "the data layer counts no writes in this build";
    StartWindow();
    auto* general = As<marvik::frm12General>(ShowWorksheet(1, 2));
    // The two entries go to different tables, the unit to Properties and the name to Items, so a
    // commit cut short could leave one without the other.
    Type(general->Box("txtFMPUnit"), "North");
    Type(general->Box("txtName"), "Elk Creek");
    // The failing commit shows a message, and its answer has to be waiting before the command
    // runs.
    fake.QueueAnswer(ui::Answer::OK);
    {
        // The fault lasts only as long as this block, so the commit set off by the next change of
        // worksheet can succeed.
        dao::faults::ScopedFault fault(1);
        window->mnuFile_Click(6);
    }
    EXPECT_EQ(fake.Messages().size(), 1u);
    // An invalid value means that no row was found at all, not that an empty one was written.
    EXPECT_FALSE(Value("SELECT Value FROM Properties WHERE Property = 'FMPUnit'").isValid());
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w12"));
    // Leaving the worksheet is the next commit. Nothing is typed again, so both values must come
    // from what was still pending.
    ShowWorksheet(1, 3);
    EXPECT_EQ(Value("SELECT Value FROM Properties WHERE Property = 'FMPUnit'").toString(),
              QStringLiteral("North"));
    EXPECT_EQ(Value("SELECT Body FROM Items WHERE ItemKey = 11").toString(),
              QStringLiteral("Elk Creek"));
}

// A person fills every worksheet of the plan, exits, starts the program again on the file and
// finds every value where it was entered.
TEST_F(PlanRoad, EveryValueOfThePlanIsThereAfterARestart)
{
    // No commit is called for by name in this test. Each ShowWorksheet leaves the worksheet before
    // it, and the last one, w52, has only the exit to save it.
    StartWindow();
    {
        // The block ends the life of these pointers before the program exits, so the checks after
        // the restart have to fetch the forms anew.
        auto* general = As<marvik::frm12General>(ShowWorksheet(1, 2));
        Type(general->Box("txtName"), "Elk Creek");
        Type(general->Box("txtIncident"), "CA-KNF-7");
        Type(general->Box("txtStartDate"), "07/01/04");
        Type(general->Box("txtSize"), "320");
        auto* situation = As<marvik::frm13Situation>(ShowWorksheet(1, 3));
        Type(situation->Box("WeatherConditions"), "Hot, dry");
        auto* risk = As<marvik::frm14Risk>(ShowWorksheet(1, 4));
        // The tens digit is the row and the units digit the choice, so 12, 21, 30 and 41 choose 2,
        // 1, 0 and 1, the arguments given to ComputeRisk after the restart.
        for (int n : {12, 21, 30, 41})
            Click(risk->optValue(n));
        auto* assessment = As<marvik::frm15Assessment>(ShowWorksheet(1, 5));
        // Clicks 12, 22, 32, 42 and 52, the same choice for each of the five questions.
        for (int key = 1; key <= 5; ++key)
            Click(assessment->optAnswer(10 * key + 2));
        auto* actions = As<marvik::frm22Action>(ShowWorksheet(2, 2));
        // The text box shows the body of the section selected in the list, so the selection comes
        // before the typing here and before the reading after the restart.
        actions->lstSections()->SetListIndex(2);
        Type(actions->txtBody(), "Neighbours told");
        auto* complexity = As<marvik::frm23Complexity>(ShowWorksheet(2, 3));
        complexity->txtValue(4)->selectAll();
        Type(complexity->txtValue(4), "5");
        auto* need = As<marvik::frm24Need>(ShowWorksheet(2, 4));
        Click(need->optValue(32));
        Click(need->optMarvik());
        auto* plan = As<marvik::frm32Plan>(ShowWorksheet(3, 2));
        plan->lstSections()->SetListIndex(13);
        Type(plan->txtBody(), "Daily flights");
        auto* periodic = As<marvik::frm52Periodic1>(ShowWorksheet(5, 2));
        Click(periodic->optAnswer(61));
    }
    ExitProgram();

    StartWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvik:  [Fire.tvl]  Elk Creek"));
    auto* general = As<marvik::frm12General>(ShowWorksheet(1, 2));
    EXPECT_EQ(general->Box("txtName")->Text(), QStringLiteral("Elk Creek"));
    EXPECT_EQ(general->Box("txtIncident")->Text(), QStringLiteral("CA-KNF-7"));
    EXPECT_EQ(general->Box("txtStartDate")->Text(), QStringLiteral("07/01/04"));
    EXPECT_EQ(general->Box("txtSize")->Text(), QStringLiteral("320"));
    auto* situation = As<marvik::frm13Situation>(ShowWorksheet(1, 3));
    EXPECT_EQ(situation->Box("WeatherConditions")->Text(), QStringLiteral("Hot, dry"));
    auto* risk = As<marvik::frm14Risk>(ShowWorksheet(1, 4));
    for (int n : {12, 21, 30, 41})
        EXPECT_TRUE(risk->optValue(n)->isChecked()) << n;
    // The rating is compared with the rule's own result for the four choices, so it must follow
    // from the restored buttons whatever the wording is.
    EXPECT_EQ(risk->lblRisk()->text(), PlanRules::ComputeRisk(2, 1, 0, 1));
    auto* assessment = As<marvik::frm15Assessment>(ShowWorksheet(1, 5));
    // The result text is not entered by hand but follows from the answers, so it shows that they
    // took effect and not just that they were stored.
    EXPECT_EQ(assessment->lblResult()->text(),
              QStringLiteral("Continue with wildland fire use implementation process"));
    auto* actions = As<marvik::frm22Action>(ShowWorksheet(2, 2));
    actions->lstSections()->SetListIndex(2);
    EXPECT_EQ(actions->txtBody()->Text(), QStringLiteral("Neighbours told"));
    auto* complexity = As<marvik::frm23Complexity>(ShowWorksheet(2, 3));
    EXPECT_EQ(complexity->txtValue(4)->Text(), QStringLiteral("5"));
    EXPECT_EQ(complexity->lblTotal()->text(), QStringLiteral("20"));
    auto* need = As<marvik::frm24Need>(ShowWorksheet(2, 4));
    EXPECT_TRUE(need->optValue(32)->isChecked());
    EXPECT_TRUE(need->optMarvik()->isChecked());
    auto* plan = As<marvik::frm32Plan>(ShowWorksheet(3, 2));
    plan->lstSections()->SetListIndex(13);
    EXPECT_EQ(plan->txtBody()->Text(), QStringLiteral("Daily flights"));
    auto* periodic = As<marvik::frm52Periodic1>(ShowWorksheet(5, 2));
    EXPECT_TRUE(periodic->optAnswer(61)->isChecked());
    EXPECT_EQ(periodic->lblResult()->text(), QStringLiteral("Initiate a Tovalysis"));
    // Covers both runs of the program, so a fault reported while filling, leaving or reading the
    // plan fails the test even if the values match.
    EXPECT_TRUE(fake.Messages().empty());
}

} // namespace
