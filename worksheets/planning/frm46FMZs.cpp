/*
 * Lets the user share out an outcome's burned area among the zones, one outcome at a time. Setup
 * builds one grid row per zone, and choosing an outcome then loads its burned areas into
 * m_burnAreas, which runs parallel to the grid rows. The edit handlers reach the object behind a
 * cell through that vector, so it must be sized to the grid before an outcome is shown. A typed
 * portion goes into the burned area at once; SaveChanges later has the outcome save it, which must
 * happen before m_outcome is replaced.
 */
#include "worksheets/planning/frm46FMZs.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "model/c33FMZ.h"
#include "model/c53Outcome.h"
#include "model/c64BurnArea.h"
#include "model/g33FMZs.h"
#include "model/g53Outcomes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"

#include <QLabel>
#include <algorithm>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace tovala {

namespace {

constexpr int ColZone = 0;
constexpr int ColPortion = 1;
// The most characters a portion takes.
constexpr int PortionLength = 4;
// The key code of the minus sign in the editor.
constexpr int KeyMinus = 45;

} // namespace

frm46FMZs::frm46FMZs(QWidget* parent) : WorksheetForm(QStringLiteral("w46"), parent)
{
    MakeLabel(QStringLiteral("Label1(7)"), QStringLiteral("Outcome"), 120, 120, 4800, 255);
    m_lstOutcomes = new ItemListBox(this);
    m_lstOutcomes->setObjectName(QStringLiteral("lstOutcomes"));
    m_lstOutcomes->setGeometry(RectFromTwips(120, 375, 4800, 4500));

    m_grdFMZs = new FlexGrid(this);
    m_grdFMZs->setObjectName(QStringLiteral("grdFMZs"));
    m_grdFMZs->setGeometry(RectFromTwips(5160, 375, 5160, 4500));
    m_grdFMZs->SetEditable(true);

    // The list and the grid share the room beyond the design side by side.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_lstOutcomes, {0, 0.5, 0, 1});
    layout->Add(m_grdFMZs, {0.5, 0.5, 0, 1});

    connect(m_lstOutcomes, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm46FMZs.lstOutcomes_Click"), [this] { lstOutcomes_Click(); });
    });
    connect(m_grdFMZs, &FlexGrid::EnterCell, this, [this] { grdFMZs_EnterCell(); });
    connect(m_grdFMZs, &FlexGrid::BeforeEdit, this, &frm46FMZs::grdFMZs_BeforeEdit);
    connect(m_grdFMZs, &FlexGrid::KeyPressEdit, this, &frm46FMZs::grdFMZs_KeyPressEdit);
    connect(m_grdFMZs, &FlexGrid::ChangeEdit, this, [this] { grdFMZs_ChangeEdit(); });
    connect(m_grdFMZs, &FlexGrid::AfterEdit, this, &frm46FMZs::grdFMZs_AfterEdit);
}

frm46FMZs::~frm46FMZs() = default;

void frm46FMZs::Setup()
{
    BeginSetup();
    // Held until Setup returns, so that filling the controls is not taken for user input:
    // lstOutcomes_Click and grdFMZs_ChangeEdit both test for user mode before they save or store
    // anything.
    UIMode::ProgramModeGuard programMode;
    g53Outcomes::FillOutcomeList(*m_lstOutcomes);
    SetupGrid();
    // The zone rows and m_burnAreas must exist before the first outcome is selected below, because
    // ShowOutcomePortions writes to one vector entry for each zone row.
    DisplayFMZs();
    if (m_lstOutcomes->ListCount() > 0)
        m_lstOutcomes->SetListIndex(0);
}

void frm46FMZs::SaveChanges()
{
    m_grdFMZs->CommitPendingEdit();
    // There is no outcome to save until one has been selected, and with an empty list there never
    // is one.
    if (m_outcome)
        m_outcome->SaveZoneShares();
}

void frm46FMZs::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    m_grdFMZs->SetCols(2);
    m_grdFMZs->SetFixedCols(0);
    m_grdFMZs->SetFixedRows(1);
    m_grdFMZs->SetRows(1);
    m_grdFMZs->SetColWidth(ColZone, 3600);
    m_grdFMZs->SetColWidth(ColPortion, 1200);
    m_grdFMZs->SetColAlignment(ColZone, grid::Alignment::LeftCenter);
    m_grdFMZs->SetColAlignment(ColPortion, grid::Alignment::RightCenter);
    m_grdFMZs->SetFixedAlignment(ColZone, grid::Alignment::CenterCenter);
    m_grdFMZs->SetFixedAlignment(ColPortion, grid::Alignment::CenterCenter);
    m_grdFMZs->SetTextMatrix(0, ColZone, QStringLiteral("FMZ"));
    m_grdFMZs->SetTextMatrix(0, ColPortion, QStringLiteral("Percent"));
    // The zone names take the room the portions leave.
    m_grdFMZs->SetStretchCol(ColZone);
}

void frm46FMZs::DisplayFMZs()
{
    u91Trace::TraceLine(QStringLiteral("DisplayFMZs"));
    const FMZCollection& zones = g33FMZs::GetFMZs();
    m_grdFMZs->SetRows(1 + zones.Count());
    int r = 0;
    for (const auto& zone : zones) {
        ++r;
        m_grdFMZs->SetTextMatrix(r, ColZone, zone->ItemName());
        // The zone's key travels with its row; ShowOutcomePortions reads it back to find the
        // burned area belonging to that row.
        m_grdFMZs->SetRowData(r, zone->ItemKey());
    }
    // One entry more than there are zones, so that a grid row number is directly an index: three
    // zones give rows 1 to 3 and four entries, with entry 0 standing for the header. The entries
    // stay null until an outcome is shown, and a null entry makes its row read-only.
    m_burnAreas.assign(size_t(zones.Count()) + 1, nullptr);
}

void frm46FMZs::lstOutcomes_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstOutcomes_Click ") + m_lstOutcomes->Text());
    // Saving comes before the switch, since both the open edit and SaveChanges still refer to the
    // outcome being left.
    if (UIMode::InUserMode())
        SaveChanges();
    m_outcome = g53Outcomes::GetListedOutcome(*m_lstOutcomes);
    ShowOutcomePortions();
}

void frm46FMZs::ShowOutcomePortions()
{
    for (int r = 1; r < m_grdFMZs->Rows(); ++r) {
        const qint32 zoneKey = m_grdFMZs->RowData(r).toInt();
        // The outcome may have no burned area for a zone. The null is stored as well, replacing
        // the previous outcome's entry, so the row turns blank and cannot be edited.
        const std::shared_ptr<c64BurnArea> burnArea = m_outcome->BurnArea(zoneKey);
        m_burnAreas[size_t(r)] = burnArea;
        ShowPortion(r);
    }
}

void frm46FMZs::ShowPortion(int row)
{
    const std::shared_ptr<c64BurnArea>& burnArea = m_burnAreas[size_t(row)];
    m_grdFMZs->SetTextMatrix(row, ColPortion,
                             burnArea ? QString::number(burnArea->FMZPortion()) : QString());
}

void frm46FMZs::grdFMZs_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdFMZs_EnterCell"));
    // The editor opens as soon as the cell is entered, so a portion can be typed without a further
    // key or click. BeforeEdit still decides whether the edit is allowed.
    if (m_grdFMZs->Col() == ColPortion)
        m_grdFMZs->EditCell();
}

void frm46FMZs::grdFMZs_BeforeEdit(int row, int col, bool& cancel)
{
    // Refuses the zone names, the header and rows without a burned area. The range is tested
    // before the vector is indexed.
    if (col != ColPortion || row < 1 || size_t(row) >= m_burnAreas.size() ||
        !m_burnAreas[size_t(row)]) {
        cancel = true;
        return;
    }
    m_grdFMZs->SetEditMaxLength(PortionLength);
}

// A zone's portion is an amount of burned area: a minus sign is refused.
void frm46FMZs::grdFMZs_KeyPressEdit(int /*row*/, int /*col*/, int& keyAscii)
{
    if (keyAscii == KeyMinus)
        keyAscii = 0;
}

void frm46FMZs::grdFMZs_ChangeEdit()
{
    // Text changes made by the program must not alter the burned area.
    if (!UIMode::InUserMode())
        return;
    const int row = m_grdFMZs->EditRow();
    if (row < 1 || size_t(row) >= m_burnAreas.size() || !m_burnAreas[size_t(row)])
        return;
    // A pasted minus sign passes the key filter; the portion is then 0.
    const qint32 portion = std::max(0, numtext::TypedWhole(m_grdFMZs->EditText()));
    // Stored with each change rather than at the end of the edit: typing 40 into an empty cell
    // stores 4 and then 40. The cell text itself is tidied later, in AfterEdit.
    m_burnAreas[size_t(row)]->SetFMZPortion(portion);
}

void frm46FMZs::grdFMZs_AfterEdit(int row, int col)
{
    // The text typed gives way to the whole number it was read as ("12.5" is 12, "7x" 7).
    if (col == ColPortion && row >= 1 && size_t(row) < m_burnAreas.size())
        ShowPortion(row);
}

} // namespace tovala
