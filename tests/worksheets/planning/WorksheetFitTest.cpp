/*
 * Opens a small analysis with long names in the main window and checks, at two window sizes, that
 * its texts fit. The fixture writes the analysis through the model, closes the datafile and only
 * then starts the window, so new test data belongs before the close. One test walks the Sheets
 * table and holds each worksheet to its row; the other opens frmCopy2 and then frmCopy1 from
 * worksheet w45 and checks their captions and cut texts.
 */
#include "frm45SRUseListFixture.h"
#include "WorksheetFitWalk.h"

#include "frame/u11Datafile.h"
#include "frame/ui/Worksheet.h"
#include "frame/ui/a1Tovala.h"
#include "model/c41Objective.h"
#include "model/g42SafetyIssues.h"
#include "model/g53Outcomes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/FLabel.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/frmCopy1.h"
#include "worksheets/planning/frmCopy2.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

using fitchecks::ExpectCutTextsShowWholeAsTips;
using fitchecks::ExpectTextsFit;
using fitchecks::ExpectTheRoomUsedToTheMargins;
using grid::FlexGrid;
using tovala::frmCopy1;
using tovala::frmCopy2;
using worksheetfit::Sheet;

// Each row gives the section and tab to open, the id that must then be current, and whether the
// worksheet has to use the extra width and the extra height. For example, w22 is held to neither
// and w44 to the height alone.
const Sheet Sheets[] = {
    {2, 2, "w22", false, false}, {2, 3, "w23", true, true},  {3, 2, "w32", true, true},
    {3, 3, "w33", true, true},   {3, 4, "w34", true, true},  {4, 2, "w42", true, true},
    {4, 3, "w43", true, true},   {4, 4, "w44", false, true}, {4, 5, "w45", true, true},
    {4, 6, "w46", true, true},
};

// A small analysis with long names, in the main window at a size a team works at.
class WorksheetFit : public ResourceFixture, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        OpenWithTypes();
        g53Outcomes::SetAnalysisLevel(3);
        Alternative(1)->SetHeading(
            QStringLiteral("Direct attack on both flanks with hand crews and engines"));
        g51Alternatives::NewAlternative(QStringLiteral("B"))
            ->SetHeading(QStringLiteral("Confine the fire to the ridges and the river"));
        g51Alternatives::SaveAlternatives();
        g42SafetyIssues::NewSafetyIssue(
            QStringLiteral("Crews working at night on steep and broken ground above the river"), 2);
        g33FMZs::NewFMZ(QStringLiteral("N"),
                        QStringLiteral("North zone of the forest above the river valley"));
        g33FMZs::NewFMZ(QStringLiteral("S"), QStringLiteral("South"));
        // Only the outcome of (1, 1) gets a list here; the dialog test relies on the second entry
        // of lstOutcomes having none.
        GiveList(OutcomeOf(1, 1), {EngineKey, SlingKey});
        // The close and the clearing stand between the model calls and StartWindow, so that the
        // window does not begin on the objects built above.
        u11Datafile::CloseDatafile();
        a1Tovala::ClearCollections();

        StartWindow();
        window->showNormal();
        window->resize(GetParam());
        QApplication::processEvents();
    }
};

TEST_P(WorksheetFit, EveryCaptionShowsWholeAndTheWorksheetsUseTheRoom)
{
    for (const Sheet& sheet : Sheets) {
        SCOPED_TRACE(sheet.id);
        ShowWorksheet(sheet.section, sheet.tab);
        ASSERT_EQ(a3Tovalaforms::CurrentWorksheet.toStdString(), sheet.id);
        QWidget* form = a3Tovalaforms::CurrentForm();
        ASSERT_NE(form, nullptr);
        // Pending layout and resize events run first, because the checks below read the geometry
        // the controls have at that moment.
        QApplication::processEvents();
        ExpectTextsFit(form);
        ExpectTheRoomUsedToTheMargins(form, sheet.wide, sheet.tall);
    }
}

TEST_P(WorksheetFit, TheResourceListDialogsShowTheirCaptionsAndHeadingsWhole)
{
    ShowWorksheet(4, 5);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w45"));
    window->mnuEdit(8)->trigger();
    auto* copy2 = FindInWindow<frmCopy2>(QStringLiteral("frmCopy2"));
    ASSERT_NE(copy2, nullptr);
    ExpectCaptionsFit(copy2);
    ExpectCutTextsShowWholeAsTips(copy2);
    copy2->cmdCancel_Click();

    // An empty list offers to start from another: the fallback of alternative A.
    auto* outcomes = FindInWindow<ItemListBox>(QStringLiteral("lstOutcomes"));
    ASSERT_NE(outcomes, nullptr);
    // The list counts from 0, so this picks the second entry, and the selection alone has to bring
    // up frmCopy1.
    outcomes->SetListIndex(1);
    auto* copy1 = FindInWindow<frmCopy1>(QStringLiteral("frmCopy1"));
    ASSERT_NE(copy1, nullptr);
    ASSERT_TRUE(copy1->isVisible());
    ExpectCaptionsFit(copy1);
    // The alternative's long name is cut in its field and shows whole as its tooltip.
    const auto* field = copy1->findChild<QLabel*>(QStringLiteral("lblAlternative"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->toolTip(), Alternative(1)->Label());
    // U+2026 is the single ellipsis character; a text ending in three full stops would fail.
    EXPECT_TRUE(field->text().endsWith(QChar(0x2026))) << field->text().toStdString();
    copy1->cmdCancel_Click();
}

// Two tests at two sizes make four runs, each with its own SetUp.
INSTANTIATE_TEST_SUITE_P(WindowSizes, WorksheetFit,
                         ::testing::Values(QSize(1024, 768), QSize(1600, 1000)),
                         fitchecks::WindowSizeName);

} // namespace
