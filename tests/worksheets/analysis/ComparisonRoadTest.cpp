/*
 * Walks the comparison, decision and complexity worksheets in the main window, over the small
 * analysis with its known figures. The analysis is written and the file closed before the window
 * starts. One case shows each worksheet in turn and compares the tables before and after; another
 * makes changes as a user would, leaves the program and looks for them after a second start; the
 * last measures captions. The table of places drives the first and the last, while the second goes
 * by tab clicks.
 */
#include "ComparisonFixture.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm02Tabs.h"
#include "platform/chart/BarChart.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/draw/DrawSurface.h"
#include "platform/grid/FlexGrid.h"
#include "platform/richedit/RichEdit.h"
#include "platform/rtf/Rtf.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

namespace {

using namespace SmallAnalysisSteps;

class ComparisonRoad : public ComparisonFixture
{
protected:
    // The small analysis at level 3 in the main window, on the Comparison section.
    void StartOnTheSmallAnalysis()
    {
        OpenSmallAnalysis(3);
        // Gives B a text of its own, which the decision worksheet has to show later.
        Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey = ?2"),
             {QString::fromLatin1(rtf::PlainTextToRtf(QStringLiteral("Hold the ridges"))), keyB});
        // The file is closed here so that the window starts without what the setup had open.
        u11Datafile::CloseDatafile();
        StartWindow();
    }
    widgets::IndexTab* Sections() const { return window->Tabs()->vsTab1(); }
    widgets::IndexTab* Worksheets() const { return window->Tabs()->vsTab2(); }
    void GoTo(int section, int tab, const char* id)
    {
        // The section is clicked only when another one is current; the worksheet's tab is clicked
        // each time.
        if (Sections()->CurrTab() != section)
            ClickTab(Sections(), section);
        ClickTab(Worksheets(), tab);
        ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QString::fromLatin1(id));
    }
    // Every row of the tables these worksheets read or write, as text.
    QString Snapshot()
    {
        // Rows come in the order the database gives them and a null reads as empty text. That is
        // enough to compare the same file with itself before and after.
        QString all;
        for (const char* table : {"Properties", "Items", "Outcomes", "Scores", "ItemImpacts",
                                  "ComplexityFactors", "ComplexityCategories"}) {
            auto rs = u11Datafile::DatafileDB()->OpenRecordset(QStringLiteral("SELECT * FROM ") +
                                                               QLatin1String(table));
            while (!rs->IsEOF()) {
                for (const QString& field : rs->FieldNames())
                    all += rs->Field(field).toString() + QLatin1Char('|');
                all += QLatin1Char('\n');
                rs->MoveNext();
            }
        }
        return all;
    }
    QStringList CheckedWorksheetItems() const
    {
        // Returns the numbers of all checked items, so that comparing it with a single number also
        // catches a second item left checked.
        QStringList checked;
        for (int n = 1; n <= 6; ++n)
            if (window->mnuWorksheet(n)->isChecked())
                checked << QString::number(n);
        return checked;
    }
};

// Where a worksheet sits (section and tab, as the window numbers them), the id and form name it
// must report, and whether the window's fourth top menu is enabled on it.
struct Place
{
    int section;
    int tab;
    const char* id;
    const char* form;
    bool editMenu;
};

// Each worksheet is listed once, since the first case expects exactly one unloading of each form.
const Place Places[] = {
    {6, 2, "w62", "frm62Graph", false},        {6, 3, "w63", "frm63DecisionTree", true},
    {6, 4, "w64", "frm64Matrix", false},       {6, 5, "w65", "frm65Decision", true},
    {8, 2, "w72", "frm72Complexity", true},    {8, 3, "w73", "frm73Guide", false},
    {8, 4, "w74", "frm74ComplexityType", true}};

TEST_F(ComparisonRoad, EachWorksheetTakesItsPlaceInTheWindowAndWritesNothingUnasked)
{
    StartOnTheSmallAnalysis();
    // Taken after the start, so that only what showing the worksheets writes could make a
    // difference.
    const QString before = Snapshot();
    for (const Place& place : Places) {
        SCOPED_TRACE(place.id);
        // Messages from the start do not count; the number must merely not grow while this
        // worksheet is shown.
        const size_t messages = fake.Messages().size();
        ShowWorksheet(place.section, place.tab);
        ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QString::fromLatin1(place.id));
        Worksheet* form = a3Tovalaforms::CurrentForm();
        // The checks below use the form, so the case stops here without one.
        ASSERT_NE(form, nullptr);
        EXPECT_TEXT_EQ(form->objectName(), QString::fromLatin1(place.form));
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(CheckedWorksheetItems(), QStringList{QString::number(place.tab)});
        EXPECT_EQ(window->mnuTop(4)->isEnabled(), place.editMenu);
        EXPECT_EQ(fake.Messages().size(), messages);
        EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Default);
    }
    // Leaves the last place too; otherwise its form would still be loaded and have no line in the
    // trace.
    ShowWorksheet(6, 1);
    for (const Place& place : Places)
        EXPECT_EQ(TraceLines(QStringLiteral("Unloaded ") + QLatin1String(place.form)).size(), 1)
            << place.form;
    // Showing the worksheets wrote nothing to the file.
    EXPECT_TEXT_EQ(Snapshot(), before);
}

TEST_F(ComparisonRoad, ATeamComparesDecidesAndRatesComplexityAndFindsItAllAfterARestart)
{
    StartOnTheSmallAnalysis();
    fake.SetStrict(true);
    // What the fake reports as a failure becomes a failure of this case.
    fake.SetFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });

    // A's target is rated again on keeping costs down: 10 in place of 8.
    GoTo(5, 3, "w53");
    // This one change feeds the matrix below and is looked for again at the very end.
    TypeInCell(Control<grid::FlexGrid>(QStringLiteral("Grid1")), 1, 3, QStringLiteral("10"));

    // The matrix, the tree and the graphs show the model's figures.
    GoTo(6, 4, "w64");
    auto* matrix = Control<grid::FlexGrid>(QStringLiteral("Grid1"));
    EXPECT_TEXT_EQ(matrix->TextMatrix(4, 3), QStringLiteral("$444,000"));
    // 70% of 10, 18% of 5 and 12% of 2.
    EXPECT_TEXT_EQ(matrix->TextMatrix(10, 3), QStringLiteral("10"));
    // 7 + 0.9 + 0.24 = 8.14, shown as 8.1. With the old rating of 8 it would be 6.74, so the
    // figure proves that the new rating arrived.
    EXPECT_TEXT_EQ(matrix->TextMatrix(10, 6), QStringLiteral("8.1"));
    GoTo(6, 3, "w63");
    // B's costs weighted by its chances: 80% of 250,000, 10% of 500,000 and 10% of 900,000 make
    // 200,000 + 50,000 + 90,000 = 340,000.
    EXPECT_TRUE(Control<draw::DrawSurface>(QStringLiteral("picDecisionTree(2)"))
                    ->Texts()
                    .contains(QStringLiteral("Expected Cost:  $340,000")));
    GoTo(6, 2, "w62");
    // The same expected cost of B, in thousands and with its sign turned.
    EXPECT_TEXT_EQ(Control<chart::BarChart>(QStringLiteral("chtCosts"))->Data(2, 3),
                   QStringLiteral("-340"));

    // The decision: B, with the team's rationale.
    GoTo(6, 5, "w65");
    ChooseEntry(Control<ItemComboBox>(QStringLiteral("cboAlternatives")), LabelB);
    // The topic is chosen before typing, because the one text box serves the alternative's own
    // text as well as its topics.
    ClickEntry(Control<ItemListBox>(QStringLiteral("lstTopics")),
               QStringLiteral("Rationale for selecting this Alternative"));
    QTest::keyClicks(Control<richedit::RichEdit>(QStringLiteral("txtBody")),
                     QStringLiteral("Least cost, and the highway stays open"));

    // The complexity: two of the four fire behaviour elements apply.
    GoTo(8, 2, "w72");
    auto* elements = Control<grid::FlexGrid>(QStringLiteral("grdFactors"));
    // Rows 0 and 2 are ticked and row 1 between them is left alone, so that the check after the
    // restart can tell the right rows from merely two rows.
    ClickCell(elements, 0, 0);
    ClickCell(elements, 2, 0);
    EXPECT_TEXT_EQ(Control<QLabel>(QStringLiteral("lblCategoryComplexity(1)"))->text(),
                   QStringLiteral("Med    2/4"));
    GoTo(8, 4, "w74");
    EXPECT_TEXT_EQ(Control<QLabel>(QStringLiteral("lblFactors(2)"))->text(), QStringLiteral("2"));
    ReplaceText(Control<TextBox>(QStringLiteral("txtTeam")), QStringLiteral("3"));

    // Exit, and start again with the file.
    ExitProgram();
    // Read while the program is closed, so the value can only come from the file and not from a
    // worksheet or a cache.
    EXPECT_TEXT_EQ(ClosedFileValue(QStringLiteral("SELECT Value FROM Properties WHERE Property = "
                                                  "'OverheadTeam'"))
                       .toString(),
                   QStringLiteral("3"));
    StartWindow();
    GoTo(6, 5, "w65");
    EXPECT_TEXT_EQ(Control<ItemComboBox>(QStringLiteral("cboAlternatives"))->currentText(), LabelB);
    // Before a topic is clicked the box shows B's own text from the setup, so the rationale typed
    // earlier has not overwritten it.
    EXPECT_TEXT_EQ(Control<richedit::RichEdit>(QStringLiteral("txtBody"))->Text(),
                   QStringLiteral("Hold the ridges"));
    ClickEntry(Control<ItemListBox>(QStringLiteral("lstTopics")),
               QStringLiteral("Rationale for selecting this Alternative"));
    EXPECT_TEXT_EQ(Control<richedit::RichEdit>(QStringLiteral("txtBody"))->Text(),
                   QStringLiteral("Least cost, and the highway stays open"));
    GoTo(8, 2, "w72");
    // The grid is looked up anew; the earlier pointer belongs to the window that was closed.
    auto* again = Control<grid::FlexGrid>(QStringLiteral("grdFactors"));
    EXPECT_TRUE(again->CellChecked(0, 0));
    EXPECT_FALSE(again->CellChecked(1, 0));
    EXPECT_TRUE(again->CellChecked(2, 0));
    GoTo(8, 4, "w74");
    EXPECT_TEXT_EQ(Control<TextBox>(QStringLiteral("txtTeam"))->Text(), QStringLiteral("3"));
    EXPECT_TEXT_EQ(Control<QLabel>(QStringLiteral("lblCategories(1)"))->text(),
                   QStringLiteral("1"));
    // The rating is still there, and the matrix shows it.
    GoTo(6, 4, "w64");
    // Worked out again from the stored ratings: 8.1 needs the 10 typed before the restart.
    EXPECT_TEXT_EQ(Control<grid::FlexGrid>(QStringLiteral("Grid1"))->TextMatrix(10, 6),
                   QStringLiteral("8.1"));
}

} // namespace

namespace {

TEST_F(ComparisonRoad, EveryCaptionShowsWholeInItsControl)
{
    StartOnTheSmallAnalysis();
    for (const Place& place : Places) {
        SCOPED_TRACE(place.id);
        // Captions are measured on the current form, so each worksheet has to be brought up first.
        ShowWorksheet(place.section, place.tab);
        ExpectCaptionsFit(a3Tovalaforms::CurrentForm());
    }
}

} // namespace
