/*
 * Walks one analysis through the main window from an empty start to the report preview, then
 * checks the closed file and opens it again in the standard edition. The steps depend on each
 * other: the alternative has to be named before it can be chosen by its label, and values are
 * typed before the program ends and the file is read. GoTo moves by section and tab and names the
 * worksheet expected there. The message double is strict throughout, so a question without a
 * queued answer or an unexpected message fails the test.
 */
#include "BasicFixture.h"
#include "SmallAnalysisSteps.h"

#include "apps/ProgramWiring.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/frm02Tabs.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PrinterControl.h"
#include "platform/richedit/RichEdit.h"
#include "reports/forms/frmPreview.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

using grid::FlexGrid;
using namespace SmallAnalysisSteps;

namespace {

// A team on a small incident does the whole basic analysis in the main window of TovalaBasic,
// previews its report, and the file then opens in Tovala.
class BasicRoad : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        // Nothing on this road asks the user anything or fails: a member the basic edition
        // lacks would say so in a message.
        fake.SetStrict(true);
        fake.SetFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }
    void TearDown() override
    {
        // The preview is a window of its own and has to go before the base fixture takes down what
        // it was built on.
        tovala::frmPreview::Unload();
        BasicFixture::TearDown();
    }
    widgets::IndexTab* Sections() const { return window->Tabs()->vsTab1(); }
    void GoTo(int section, int tab, const char* id)
    {
        // The qualified name is needed, since this member hides the helper of the same name and
        // would otherwise be looked up first.
        SmallAnalysisSteps::GoTo(Sections(), window->Tabs()->vsTab2(), section, tab, id);
    }
    static void Replace(const char* name, const QString& text)
    {
        // Qualified for the same reason: BasicFixture has a Control of its own, which is not
        // static and so cannot be called from here.
        ReplaceText(SmallAnalysisSteps::Control<QLineEdit>(QString::fromLatin1(name)), text);
    }
    static FlexGrid* Grid(const char* name)
    {
        return SmallAnalysisSteps::Control<FlexGrid>(QString::fromLatin1(name));
    }
    static void RateFirstRow(const char* value)
    {
        FlexGrid* grid = Grid("Grid1");
        ClickCell(grid, 1, 3);
        // A failure here leaves only this helper; the test itself goes on with its next step.
        ASSERT_TRUE(grid->IsEditing());
        ReplaceText(grid->Editor(), QString::fromLatin1(value));
        // Return ends the edit, so the value is entered before the road moves to another
        // worksheet.
        QTest::keyClick(grid->Editor(), Qt::Key_Return);
    }
};

TEST_F(BasicRoad, ATeamDoesTheBasicAnalysisPreviewsItsReportAndTovalaOpensTheFile)
{
    StartWindow();
    EXPECT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w11"));
    EXPECT_EQ(Sections()->CurrTab(), 2);

    GoTo(2, 2, "w22");
    Replace("txtName", QStringLiteral("Bear Creek"));

    GoTo(3, 2, "w32");
    ClickButton(SmallAnalysisSteps::Control<QPushButton>(QStringLiteral("cmdAdd")));
    QTest::keyClicks(SmallAnalysisSteps::Control<TextBox>(QStringLiteral("txtName")),
                     QStringLiteral("Snags"));

    GoTo(3, 3, "w33");
    Replace("txtName", QStringLiteral("Keep costs down"));
    QTest::keyClicks(SmallAnalysisSteps::Control<richedit::RichEdit>(QStringLiteral("txtBody")),
                     QStringLiteral("Stay within the budget"));

    GoTo(4, 2, "w42");
    Replace("txtName", QStringLiteral("Direct attack"));

    GoTo(4, 3, "w43");
    Replace("txtSize", QStringLiteral("5000"));
    ChooseEntry(SmallAnalysisSteps::Control<QComboBox>(QStringLiteral("cboAlternatives")),
                QStringLiteral("A. Direct attack"));
    EXPECT_TEXT_EQ(
        SmallAnalysisSteps::Control<QComboBox>(QStringLiteral("cboOutcomes"))->currentText(),
        QStringLiteral("1. Target"));
    // This size is typed after alternative A and its target are chosen, and it is the one read
    // back at the end as the outcome's fire size.
    Replace("txtSize", QStringLiteral("400"));

    GoTo(5, 2, "w52");
    RateFirstRow("6");
    GoTo(5, 3, "w53");
    RateFirstRow("8");
    GoTo(5, 5, "w55");
    Replace("txtAdjustedCost", QStringLiteral("150000"));

    // Every other worksheet of the edition shows without a message.
    GoTo(4, 4, "w44");
    GoTo(4, 5, "w45");
    GoTo(5, 4, "w54");
    GoTo(2, 3, "w23");
    GoTo(6, 2, "w63");
    GoTo(6, 3, "w65");
    GoTo(7, 2, "w82");
    GoTo(7, 3, "w83");
    ClickButton(SmallAnalysisSteps::Control<QPushButton>(QStringLiteral("cmdPreview")));
    tovala::frmPreview* preview = tovala::frmPreview::Loaded();
    ASSERT_NE(preview, nullptr);
    // The preview holds the full report, with its ten sections each on a page of its own.
    EXPECT_GE(preview->VSPrinter1().Engine().PageCount(), 10);
    // The program has to end first: the checks below read the closed file, not the model.
    ExitProgram();

    // What the team entered is in the file, and nothing the basic edition lacks was written.
    const qint32 economic = 3;
    // Key 11 in Items is the row that holds the incident's name; in Scores and Outcomes below, 11
    // is the target outcome of alternative A.
    EXPECT_EQ(ClosedFileValue(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 11")),
              QStringLiteral("Bear Creek"));
    EXPECT_EQ(
        ClosedFileValue(QStringLiteral("SELECT Name FROM Objectives WHERE Key = ?1"), {economic}),
        QStringLiteral("Keep costs down"));
    EXPECT_EQ(ClosedFileValue(QStringLiteral("SELECT Value FROM Scores WHERE CriterionKey = ?1 "
                                             "AND OutcomeKey = 11"),
                              {economic})
                  .toDouble(),
              8.0);
    EXPECT_EQ(ClosedFileValue(QStringLiteral("SELECT AdjustedCost FROM Outcomes WHERE ItemKey = "
                                             "11"))
                  .toDouble(),
              150000.0);
    // No row at all, although the outcome worksheets were used: the edition does not store a
    // level.
    EXPECT_FALSE(ClosedFileValue(QStringLiteral("SELECT Value FROM Properties WHERE Property = "
                                                "'AnalysisLevel'"))
                     .isValid());
    EXPECT_EQ(ClosedFileValue(QStringLiteral("SELECT Value FROM Properties WHERE Property = "
                                             "'ProgramID'")),
              QStringLiteral("Basic"));

    // Tovala asks before it makes the file a standard one, and finds everything.
    ProgramWiring::Unwire();
    ProgramWiring::WireTovala(Edition::Standard);
    // Queued before the window starts, because the question comes up while the file is being
    // opened.
    fake.QueueAnswer(ui::Answer::Yes);
    StartWindow();
    // The same property read "Basic" in the closed file above, so the Yes has changed the file's
    // edition.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("ProgramID")), QStringLiteral("Standard"));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Bear Creek")));
    const auto a = g51Alternatives::GetAlternatives()->At(1);
    EXPECT_EQ(a->Label(), QStringLiteral("A. Direct attack"));
    EXPECT_EQ(a->Outcome(1)->FireSize(), QStringLiteral("400"));
    EXPECT_FLOAT_EQ(a->Outcome(1)->EstimatedCost(), 150000.0f);
    ShowWorksheet(4, 3);
    // The file carries no level, and the standard worksheet comes up with the option for level one
    // chosen.
    EXPECT_TRUE(
        SmallAnalysisSteps::Control<QRadioButton>(QStringLiteral("optOutcomes(1)"))->isChecked());
}

} // namespace
