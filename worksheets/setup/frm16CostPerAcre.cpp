/*
 * Shows one zone's cost table in a grid and lets the user edit it, with the table object holding
 * typed values between writes. Picking a zone saves the table shown so far and then loads the
 * picked one; without zones, key 0 is used and the picker is hidden. Typed text goes to the table
 * on ChangeEdit, and AfterEdit redraws the cell from the table. Program mode, held by a guard
 * while code fills the controls, keeps the handlers from taking those changes for the user's.
 */
#include "worksheets/setup/frm16CostPerAcre.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c35AACTable.h"
#include "model/g33FMZs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/setupshared/CostPerAcreGrid.h"
#include "worksheets/setupshared/GridFit.h"

#include <QLabel>

using grid::FlexGrid;
using widgets::RectFromTwips;
namespace Column = setupshared::CostColumn;

namespace tovala {

namespace {

// In twips; the zone box and the grid share this left edge.
constexpr int GridLeft = 1020;
constexpr int GridTop = 1200;
// The zones' list as designed.
constexpr int ZoneListWidth = 3915;

} // namespace

frm16CostPerAcre::frm16CostPerAcre(QWidget* parent)
    : WorksheetForm(QStringLiteral("w16"), parent, QStringLiteral("frmCostPerAcre"))
{
    setWindowTitle(QStringLiteral("Edit suppression costs per acre"));
    m_lblFMZ = MakeLabel(QStringLiteral("lblFMZ"), QStringLiteral("FMZ"), 420, 720, 555, 255);
    m_cboFMZ = new ItemComboBox(this);
    m_cboFMZ->setObjectName(QStringLiteral("cboFMZ"));
    m_cboFMZ->setGeometry(RectFromTwips(GridLeft, 660, ZoneListWidth, 315));

    m_grdCosts = new FlexGrid(this);
    m_grdCosts->setObjectName(QStringLiteral("grdCosts"));
    m_grdCosts->SetEditable(true);
    setupshared::SetupCostGrid(*m_grdCosts);
    m_grdCosts->move(widgets::TwipsToPixels(GridLeft), widgets::TwipsToPixels(GridTop));
    // The size is summed from the rows and column widths, so this has to follow SetupCostGrid.
    setupshared::FitGridToCells(*m_grdCosts);

    connect(m_cboFMZ, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm16CostPerAcre.cboFMZ_Click"), [this] { cboFMZ_Click(); });
    });
    connect(m_grdCosts, &FlexGrid::EnterCell, this, &frm16CostPerAcre::grdCosts_EnterCell);
    connect(m_grdCosts, &FlexGrid::BeforeEdit, this, [this](int, int, bool& cancel) {
        setupshared::grdCosts_BeforeEdit(*m_grdCosts, cancel);
    });
    connect(m_grdCosts, &FlexGrid::ChangeEdit, this, &frm16CostPerAcre::grdCosts_ChangeEdit);
    connect(m_grdCosts, &FlexGrid::AfterEdit, this, &frm16CostPerAcre::grdCosts_AfterEdit);
}

frm16CostPerAcre::~frm16CostPerAcre() = default;

void frm16CostPerAcre::Setup()
{
    u91Trace::TraceLine(QStringLiteral("frmCostPerAcre.Setup"));
    SetupFrame();
    UIMode::ProgramModeGuard programMode;
    setupshared::SetupCostGrid(*m_grdCosts);
    if (g33FMZs::FMZCount() == 0) {
        m_zoneKey = 0;
        m_cboFMZ->hide();
        m_lblFMZ->hide();
        DisplayData();
    } else {
        g33FMZs::FillFMZList(*m_cboFMZ);
        // Long zone names whole, where the form has room.
        m_cboFMZ->FitToEntries(widgets::TwipsToPixels(ZoneListWidth),
                               width() - m_cboFMZ->x() - widgets::TwipsToPixels(120));
        // Selecting an entry runs cboFMZ_Click, which loads the first zone's table; program mode
        // is still on here, so that handler skips its save.
        m_cboFMZ->SetListIndex(0);
    }
}

// The table pointer is null until DisplayData has run once, so a save before then writes nothing.
void frm16CostPerAcre::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("frm16CostPerAcre.SaveChanges"));
    m_grdCosts->CommitPendingEdit();
    if (m_table)
        m_table->SaveChanges();
}

void frm16CostPerAcre::DisplayData()
{
    // The result is dereferenced below, so there has to be a table for the key, 0 included.
    m_table = g33FMZs::GetAACTable(m_zoneKey);
    UIMode::ProgramModeGuard programMode;
    setupshared::DisplayCosts(*m_grdCosts, *m_table);
}

void frm16CostPerAcre::cboFMZ_Click()
{
    u91Trace::TraceLine(QStringLiteral("frmCostPerAcre.cboFMZ_Click"));
    // The table still belongs to the zone being left, so the save must come before the key and the
    // table change.
    if (UIMode::InUserMode())
        SaveChanges();
    m_zoneKey = u92Utilities::ComboItemData(*m_cboFMZ);
    DisplayData();
}

void frm16CostPerAcre::grdCosts_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdCosts_EnterCell"));
    const int col = m_grdCosts->Col();
    // The editor opens as soon as the user enters a To or Cost cell; From is derived and gets
    // none.
    if (UIMode::InUserMode() && (col == Column::To || col == Column::Cost))
        m_grdCosts->EditCell();
}

void frm16CostPerAcre::grdCosts_ChangeEdit()
{
    if (!UIMode::InUserMode() || !m_table)
        return;
    setupshared::StoreTypedCost(*m_grdCosts, *m_table);
}

void frm16CostPerAcre::grdCosts_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(QStringLiteral("grdCosts_AfterEdit %1, %2").arg(row).arg(col));
    if (!m_table)
        return;
    UIMode::ProgramModeGuard programMode;
    // Replaces the typed text by the number the table took from it.
    setupshared::ShowStoredCost(*m_grdCosts, row, col, *m_table);
}

} // namespace tovala
