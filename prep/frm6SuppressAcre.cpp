/*
 * Shows and edits one zone's suppression costs per acre in a grid. Choosing a zone saves the table
 * being left, loads a new one into m_table and fills the grid from it. Typing goes from the grid
 * into m_table at every change, and the end of an edit writes the stored value back to the cell;
 * SaveChanges then has the table write itself. The code holds program mode while it fills controls
 * itself, and the handlers test UIMode::InUserMode to tell the user's actions from its own.
 */
#include "prep/frm6SuppressAcre.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "prep/CellNumber.h"
#include "model/c35AACTable.h"
#include "prep/mFMZs.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/setupshared/CostPerAcreGrid.h"
#include "worksheets/setupshared/GridFit.h"

#include <QLabel>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace vure {

frm6SuppressAcre::frm6SuppressAcre(QWidget* parent)
    : WorksheetForm(QStringLiteral("SCA"), parent, QStringLiteral("frmSuppressAcre"))
{
    SetHelpContextID(260);
    setWindowTitle(QStringLiteral("Edit suppression costs per acre"));
    resize(widgets::SizeFromTwips(9360, 5970));
    MakeLabel(QStringLiteral("lblFMZ"), QStringLiteral("FMZ"), 420, 720, 555, 255);
    m_cboFMZs = new ItemComboBox(this);
    m_cboFMZs->setObjectName(QStringLiteral("cboFMZs"));
    m_cboFMZs->setGeometry(RectFromTwips(1020, 660, 3915, 315));

    m_grdCosts = new FlexGrid(this);
    m_grdCosts->setObjectName(QStringLiteral("grdCosts"));
    m_grdCosts->SetEditable(true);
    setupshared::SetupCostGrid(*m_grdCosts);
    m_grdCosts->move(widgets::TwipsToPixels(2160), widgets::TwipsToPixels(1800));
    setupshared::FitGridToCells(*m_grdCosts);

    connect(m_cboFMZs, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm6SuppressAcre.cboFMZs_Click"), [this] { cboFMZs_Click(); });
    });
    connect(m_grdCosts, &FlexGrid::EnterCell, this, &frm6SuppressAcre::grdCosts_EnterCell);
    connect(m_grdCosts, &FlexGrid::BeforeEdit, this, [this](int, int, bool& cancel) {
        setupshared::grdCosts_BeforeEdit(*m_grdCosts, cancel);
    });
    connect(m_grdCosts, &FlexGrid::KeyPressEdit, this, &frm6SuppressAcre::grdCosts_KeyPressEdit);
    connect(m_grdCosts, &FlexGrid::ChangeEdit, this, &frm6SuppressAcre::grdCosts_ChangeEdit);
    connect(m_grdCosts, &FlexGrid::AfterEdit, this, &frm6SuppressAcre::grdCosts_AfterEdit);
}

frm6SuppressAcre::~frm6SuppressAcre() = default;

void frm6SuppressAcre::Setup()
{
    u91Trace::TraceLine(QStringLiteral("frmSuppressAcre.Setup"));
    SetupFrame();
    // Program mode lasts to the end of Setup, so a Click raised by choosing the first zone loads
    // that zone without saving a table held from before.
    UIMode::ProgramModeGuard programMode;
    setupshared::SetupCostGrid(*m_grdCosts);
    mFMZs::LoadFMZs(*m_cboFMZs);
    PlaceZoneBox();
    m_cboFMZs->SetListIndex(0);
}

void frm6SuppressAcre::PlaceZoneBox()
{
    m_cboFMZs->FitToEntries(widgets::TwipsToPixels(3915),
                            width() - widgets::TwipsToPixels(120) - m_cboFMZs->x());
}

void frm6SuppressAcre::resizeEvent(QResizeEvent* event)
{
    WorksheetForm::resizeEvent(event);
    PlaceZoneBox();
}

void frm6SuppressAcre::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("frmSuppressAcre.SaveChanges"));
    // An edit still open in a cell is ended first, so its handlers have run before the table is
    // written.
    m_grdCosts->CommitPendingEdit();
    if (m_table)
        m_table->SaveChanges();
}

void frm6SuppressAcre::cboFMZs_Click()
{
    u91Trace::TraceLine(QStringLiteral("frmCostPerAcre.cboFMZs_Click"));
    // The save must come before m_table is replaced, since it writes the table of the zone being
    // left.
    if (UIMode::InUserMode())
        SaveChanges();
    // The new table is initialized before it takes the old one's place, so m_table keeps the
    // earlier zone if Initialize throws.
    auto table = std::make_unique<c35AACTable>();
    table->Initialize(u92Utilities::ComboItemData(*m_cboFMZs));
    m_table = std::move(table);
    DisplayData();
}

void frm6SuppressAcre::DisplayData()
{
    UIMode::ProgramModeGuard programMode;
    const c35AACTable& table = *m_table;
    setupshared::DisplayCosts(
        *m_grdCosts, [&table](int sizeClass) { return table.TopSize(sizeClass); },
        [&table](int sizeClass) { return table.Cost(sizeClass); });
}

void frm6SuppressAcre::grdCosts_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("frmSuppressAcre.grdCosts_EnterCell"));
    // From follows from the class before and is not stored, so that column does not open for
    // editing; neither do the rows above the first cost row.
    if (UIMode::InUserMode() && m_grdCosts->Col() != setupshared::CostColumn::From &&
        m_grdCosts->Row() >= setupshared::FirstCostRow)
        m_grdCosts->EditCell();
}

void frm6SuppressAcre::grdCosts_KeyPressEdit(int, int, int& keyAscii)
{
    // A key code of zero drops the key, so it does not reach the cell.
    if (!CellNumber::IsNumberKey(keyAscii))
        keyAscii = 0;
}

void frm6SuppressAcre::grdCosts_ChangeEdit()
{
    if (!UIMode::InUserMode() || !m_table)
        return;
    setupshared::StoreTypedCost(*m_grdCosts, *m_table);
}

void frm6SuppressAcre::grdCosts_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(
        QStringLiteral("frmSuppressAcre.grdCosts_AfterEdit %1, %2").arg(row).arg(col));
    if (!m_table)
        return;
    // Program mode keeps grdCosts_ChangeEdit from storing the redisplayed text as if it had been
    // typed.
    UIMode::ProgramModeGuard programMode;
    setupshared::ShowStoredCost(*m_grdCosts, row, col, *m_table);
}

} // namespace vure
