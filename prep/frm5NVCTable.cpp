/*
 * Shows and edits the net value change table of one representative location of a zone, resources
 * down and levels across, with a total under each level. Choosing a zone fills the location box
 * and selects its first entry, whose click builds a new c34NVCTable in m_table and shows it. Typed
 * values go into m_table while the user types, and SaveChanges writes them. The click handlers
 * save the table being left before they replace it, but only in user mode, so filling the form
 * from code saves nothing. m_table is null when a zone has no locations, and the handlers that use
 * it check for that.
 */
#include "prep/frm5NVCTable.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "prep/CellNumber.h"
#include "prep/c34NVCTable.h"
#include "model/g34NVCResources.h"
#include "prep/mFMZs.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/setupshared/GridFit.h"
#include "worksheets/setupshared/NVCGrid.h"

#include <QLabel>

#include <algorithm>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace vure {

namespace {

constexpr int Resources = c34NVCTable::ResourceCount;
constexpr int Levels = c34NVCTable::LevelCount;
constexpr int NameCol = 0;
constexpr long Yellow = 0x00FFFF;

} // namespace

frm5NVCTable::frm5NVCTable(QWidget* parent) : WorksheetForm(QStringLiteral("NVC"), parent)
{
    SetHelpContextID(250);
    setWindowTitle(QStringLiteral("Net Value Change"));
    resize(widgets::SizeFromTwips(9360, 5970));
    MakeLabel(QStringLiteral("lblFMZ"), QStringLiteral("FMZ"), 180, 600, 675, 195)
        ->setAlignment(Qt::AlignCenter);
    m_cboFMZs = new ItemComboBox(this);
    m_cboFMZs->setObjectName(QStringLiteral("cboFMZs"));
    m_cboFMZs->setGeometry(RectFromTwips(840, 540, 3915, 315));
    m_lblRepLocs = MakeLabel(QStringLiteral("Label1"), QStringLiteral("Representative Location"),
                             5580, 600, 2475, 195);
    m_lblRepLocs->setAlignment(Qt::AlignCenter);
    m_cboRepLocs = new ItemComboBox(this);
    m_cboRepLocs->setObjectName(QStringLiteral("cboRepLocs"));
    m_cboRepLocs->setGeometry(RectFromTwips(8040, 540, 1035, 315));

    m_grdNVC = new FlexGrid(this);
    m_grdNVC->setObjectName(QStringLiteral("grdNVC"));
    m_grdNVC->setGeometry(RectFromTwips(240, 960, 8835, 3735));
    m_grdNVC->SetEditable(true);

    MakeLabel(QStringLiteral("pnlLabel"), QStringLiteral("Gain or loss per acre"), 570, 4740, 2295,
              255);
    // Each level's total under its column.
    for (int level = 1; level <= Levels; ++level) {
        // Starting places in twips: level 1 at 2940, level 2 at 3960, with 30 between neighbours.
        // PlaceControls later moves the totals under the real columns.
        QLabel* total = MakeLabel(QStringLiteral("pnlAcreImpact(%1)").arg(level), QString(),
                                  2940 + (level - 1) * 1020, 4740, 990, 255);
        total->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The labels are indexed by level from 1, like the grid columns, so the array needs room
        // for Levels + 1 entries.
        m_pnlAcreImpact[size_t(level)] = total;
    }

    m_lblMinus = MakeLabel(QStringLiteral("lblMinus"),
                           QStringLiteral("Be sure to include a minus sign (-) for losses."), 2220,
                           5040, 4875, 255);
    m_lblMinus->setAlignment(Qt::AlignCenter);
    FormColors::SetBackColor(m_lblMinus, Yellow);
    m_lblMinus->hide();
    m_minus = setupshared::MinusReminder(m_lblMinus);

    connect(m_cboFMZs, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm5NVCTable.cboFMZs_Click"), [this] { cboFMZs_Click(); });
    });
    connect(m_cboRepLocs, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm5NVCTable.cboRepLocs_Click"), [this] { cboRepLocs_Click(); });
    });
    connect(m_grdNVC, &FlexGrid::EnterCell, this, &frm5NVCTable::grdNVC_EnterCell);
    connect(m_grdNVC, &FlexGrid::BeforeEdit, this, &frm5NVCTable::grdNVC_BeforeEdit);
    connect(m_grdNVC, &FlexGrid::KeyPressEdit, this, &frm5NVCTable::grdNVC_KeyPressEdit);
    connect(m_grdNVC, &FlexGrid::ChangeEdit, this, &frm5NVCTable::grdNVC_ChangeEdit);
    connect(m_grdNVC, &FlexGrid::AfterEdit, this, &frm5NVCTable::grdNVC_AfterEdit);
}

// Defined here, where c34NVCTable is a complete type, so that the table owned by m_table can be
// deleted.
frm5NVCTable::~frm5NVCTable() = default;

void frm5NVCTable::Setup()
{
    u91Trace::TraceLine(QStringLiteral("frm5NVCTable.Setup"));
    SetupFrame();
    // The guard has to live until the first zone is selected below: the click handlers then see
    // that the user is not acting and skip SaveChanges.
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    mFMZs::LoadFMZs(*m_cboFMZs);
    // Selecting the entry starts the chain of click handlers that loads the locations and shows
    // the first table; nothing else here does.
    m_cboFMZs->SetListIndex(0);
}

void frm5NVCTable::SaveChanges()
{
    // A cell still open in the editor is committed first, so that its text is part of what is
    // saved.
    m_grdNVC->CommitPendingEdit();
    g34NVCResources::SaveResourceNames();
    // The resource names are saved even without a table, since they do not belong to a single
    // location.
    if (m_table)
        m_table->SaveChanges();
}

void frm5NVCTable::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    setupshared::SetupNVCGrid(*m_grdNVC);
}

void frm5NVCTable::cboFMZs_Click()
{
    u91Trace::TraceLine(QStringLiteral("cboFMZs_Click ") + m_cboFMZs->Text());
    // This has to come before the zone key and the location list change, while m_table still holds
    // the table the user was editing.
    if (UIMode::InUserMode())
        SaveChanges();
    m_zoneKey = u92Utilities::ComboItemData(*m_cboFMZs);
    mFMZs::LoadRepLocs(m_zoneKey, *m_cboRepLocs);
    if (m_cboRepLocs->ListCount() > 0) {
        // The click of the location box builds and shows the table, so there is nothing left to do
        // here.
        m_cboRepLocs->SetListIndex(0);
        return;
    }
    // A zone imported without locations has no table to show.
    m_table.reset();
    // Without a table the level cells come out empty and the totals as zero, while the resource
    // names still show.
    ShowNVCTable();
}

void frm5NVCTable::cboRepLocs_Click()
{
    u91Trace::TraceLine(QStringLiteral("cboRepLocs_Click ") + m_cboRepLocs->Text());
    if (UIMode::InUserMode())
        SaveChanges();
    auto table = std::make_unique<c34NVCTable>();
    // Locations count from 1 and list entries from 0, so the first entry is location 1. The table
    // is initialized before it goes into m_table, so if that throws, the earlier table stays in
    // place.
    table->Initialize(m_zoneKey, m_cboRepLocs->ListIndex() + 1);
    m_table = std::move(table);
    ShowNVCTable();
}

void frm5NVCTable::ShowNVCTable()
{
    u91Trace::TraceLine(QStringLiteral("ShowNVCTable"));
    // Keeps grdNVC_ChangeEdit from taking the cell texts written here for typed values and storing
    // them.
    UIMode::ProgramModeGuard programMode;
    for (int resource = 1; resource <= Resources; ++resource) {
        m_grdNVC->SetTextMatrix(resource, NameCol, g34NVCResources::GetResourceName(resource));
        for (int level = 1; level <= Levels; ++level)
            m_grdNVC->SetTextMatrix(
                resource, level,
                m_table ? numtext::SingleText(m_table->NVCCellValue(resource, level)) : QString());
    }
    ShowTotals();
}

// Lays out from the top down: column widths first, then the grid's size, then the totals, whose
// places are read from the finished grid. Grid measures are in twips and widget geometry in
// pixels, hence the conversions.
void frm5NVCTable::PlaceControls()
{
    PlaceZoneBoxes();
    m_grdNVC->SetColWidth(NameCol, setupshared::ColumnWidthForTexts(*m_grdNVC, NameCol, 2640));
    // A level's column shows its widest value and its total whole.
    for (int level = 1; level <= Levels; ++level)
        m_grdNVC->SetColWidth(
            level,
            std::max(setupshared::ColumnWidthForTexts(*m_grdNVC, level, 1020),
                     widgets::PixelsToTwips(m_pnlAcreImpact[size_t(level)]->sizeHint().width())));
    setupshared::FitGridToCells(*m_grdNVC);
    // Column positions count from inside the grid's frame, so the frame width is added to line the
    // totals up with their columns.
    const int inside = m_grdNVC->x() + m_grdNVC->frameWidth();
    const int top = m_grdNVC->geometry().bottom() + widgets::TwipsToPixels(60);
    const int height = widgets::TwipsToPixels(255);
    findChild<QLabel*>(QStringLiteral("pnlLabel"))
        ->setGeometry(m_grdNVC->x(), top, widgets::TwipsToPixels(m_grdNVC->ColWidth(NameCol)),
                      height);
    for (int level = 1; level <= Levels; ++level)
        m_pnlAcreImpact[size_t(level)]->setGeometry(
            inside + widgets::TwipsToPixels(m_grdNVC->ColPos(level)), top,
            widgets::TwipsToPixels(m_grdNVC->ColWidth(level)), height);
    m_lblMinus->move(m_lblMinus->x(), top + height + widgets::TwipsToPixels(60));
}

void frm5NVCTable::ShowTotals()
{
    u91Trace::TraceLine(QStringLiteral("ShowTotals"));
    for (int level = 1; level <= Levels; ++level)
        m_pnlAcreImpact[size_t(level)]->setText(
            numtext::Format(m_table ? m_table->LevelSum(level) : 0.0f, QStringLiteral("$#,0")));
    // A total wider than its column widens it.
    PlaceControls();
}

void frm5NVCTable::PlaceZoneBoxes()
{
    // The zone names show whole where the form has room; the location follows the zone box.
    const int left = m_cboFMZs->x();
    // In the design the zone box ends at 4755 twips (840 + 3915) and the location box at 9075
    // (8040 + 1035), so 4320 twips stay reserved to the right of the zone box.
    const int locationsRoom = widgets::TwipsToPixels(9075 - 4755);
    // The second width is the most the box may take. At the design width of 9360 twips that is
    // 9360 - 120 - 4320 - 840 = 4080, a little over the designed 3915.
    m_cboFMZs->FitToEntries(widgets::TwipsToPixels(3915),
                            width() - widgets::TwipsToPixels(120) - locationsRoom - left);
    // QRect::right() is the last pixel inside the box, so 1 is added to get the edge.
    const int right = m_cboFMZs->geometry().right() + 1;
    m_lblRepLocs->move(right + widgets::TwipsToPixels(5580 - 4755), m_lblRepLocs->y());
    m_cboRepLocs->move(right + widgets::TwipsToPixels(8040 - 4755), m_cboRepLocs->y());
}

// Only the zone and location boxes depend on the form's width; the grid and its totals are sized
// by their contents.
void frm5NVCTable::resizeEvent(QResizeEvent* event)
{
    WorksheetForm::resizeEvent(event);
    PlaceZoneBoxes();
}

void frm5NVCTable::grdNVC_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdNVC_EnterCell"));
    if (m_grdNVC->Row() >= 1)
        m_grdNVC->EditCell();
}

void frm5NVCTable::grdNVC_BeforeEdit(int, int col, bool& cancel)
{
    if (col == NameCol) {
        m_grdNVC->SetEditMaxLength(50);
        return;
    }
    // Without a table a typed value would have nowhere to go, so the level cells refuse the edit;
    // the names stay editable.
    if (!m_table) {
        cancel = true;
        return;
    }
    m_grdNVC->SetEditMaxLength(10);
}

void frm5NVCTable::grdNVC_KeyPressEdit(int row, int col, int& keyAscii)
{
    if (col == NameCol || row < 1 || !m_table)
        return;
    if (!CellNumber::IsNumberKey(keyAscii)) {
        keyAscii = 0;
        return;
    }
    // The reminder is told whether the stored value is zero before this key takes effect, as
    // grdNVC_ChangeEdit stores the value only after the text has changed.
    m_minus.KeyTyped(keyAscii, m_table->NVCCellValue(row, col) == 0.0f);
}

void frm5NVCTable::grdNVC_ChangeEdit()
{
    if (!UIMode::InUserMode())
        return;
    // Storing at every change keeps the totals in step with the typing, before the cell is left.
    setupshared::StoreTypedNVC(*m_grdNVC, [this](int row, int col, float value) {
        if (!m_table)
            return;
        m_table->SetNVCCellValue(row, col, value);
        ShowTotals();
    });
}

// The cell shows the value it stands for once the edit is over, not the text typed.
void frm5NVCTable::grdNVC_AfterEdit(int row, int col)
{
    if (col == NameCol || row < 1 || !m_table)
        return;
    const float value = numtext::TypedSingle(m_grdNVC->TextMatrix(row, col));
    // grdNVC_ChangeEdit has usually stored this value already, so it is set again only when the
    // final text reads differently.
    if (value != m_table->NVCCellValue(row, col))
        m_table->SetNVCCellValue(row, col, value);
    m_grdNVC->SetTextMatrix(row, col, numtext::SingleText(value));
    ShowTotals();
}

} // namespace vure
