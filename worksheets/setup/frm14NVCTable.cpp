/*
 * Edits a grid of values per acre, resources down and levels across, for one fire management zone
 * at a time, and shows a total under each level. ShowNVCTable loads the zone's table into m_table
 * and the grid; typed values go into m_table as they are entered, and SaveChanges writes it out,
 * in particular before cboFMZ_Click moves to another zone. The two options decide whether gains
 * count, which affects the colours and the totals but not the values. Column widths depend on the
 * texts shown, so PlaceControls runs again after a load or an edit.
 */
#include "worksheets/setup/frm14NVCTable.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c34NVCTable.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/setupshared/GridFit.h"
#include "worksheets/setupshared/NVCGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <limits>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace tovala {

namespace {

// Resource and level numbers serve directly as grid rows and columns, counting from 1; column 0
// holds the names.
constexpr int Resources = c34NVCTable::ResourceCount;
constexpr int Levels = c34NVCTable::LevelCount;

constexpr int GridLeft = 240;
constexpr int GridTop = 600;
constexpr int NameWidth = 2640;
constexpr int LevelWidth = 1020;
// The zones' list as designed.
constexpr int ZoneListWidth = 3915;

constexpr long Black = 0x000000;
constexpr long Grey = 0x808080;

// The most characters of a resource name, as its column in the data file holds.
constexpr int NameLength = 50;

const QString UseNVCGains = QStringLiteral("UseNVCGains");
const QString LossCaption = QStringLiteral("Loss per acre");
const QString GainCaption = QStringLiteral("Gain or loss per acre");

QLabel* MakePanel(QWidget* parent, const QString& name)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return panel;
}

} // namespace

frm14NVCTable::frm14NVCTable(QWidget* parent) : WorksheetForm(QStringLiteral("w14"), parent)
{
    setWindowTitle(QStringLiteral("Net Value Change"));
    m_lblFMZ = MakeLabel(QStringLiteral("lblFMZ"), QStringLiteral("FMZ"), GridLeft, 180, 555, 255);
    m_cboFMZ = new ItemComboBox(this);
    m_cboFMZ->setObjectName(QStringLiteral("cboFMZ"));
    m_cboFMZ->setGeometry(RectFromTwips(GridLeft + 600, 120, ZoneListWidth, 315));

    m_grdNVC = new FlexGrid(this);
    m_grdNVC->setObjectName(QStringLiteral("grdNVC"));
    m_grdNVC->SetEditable(true);

    m_pnlLabel = MakePanel(this, QStringLiteral("pnlLabel"));
    m_pnlLabel->setFrameStyle(QFrame::NoFrame);
    // Element 0 of the array stays null, so that a level number is both the index and the grid
    // column.
    for (int level = 1; level <= Levels; ++level)
        m_pnlAcreImpact[size_t(level)] =
            MakePanel(this, QStringLiteral("pnlAcreImpact(%1)").arg(level));

    m_pnlHeader = new QGroupBox(this);
    m_pnlHeader->setObjectName(QStringLiteral("pnlHeader(1)"));
    m_optNVC = new QRadioButton(QStringLiteral("Use Net Value Change (NVC): Gains minus Losses"),
                                m_pnlHeader);
    m_optNVC->setObjectName(QStringLiteral("optNVC"));
    m_optNVC->setGeometry(RectFromTwips(120, 120, 6600, 315));
    m_optLoss = new QRadioButton(
        QStringLiteral("Use Losses only, as the agency's fire management policy prescribes"),
        m_pnlHeader);
    m_optLoss->setObjectName(QStringLiteral("optLoss"));
    m_optLoss->setGeometry(RectFromTwips(120, 480, 6600, 315));

    m_lblMinus = MakeLabel(QStringLiteral("lblMinus"),
                           QStringLiteral("Be sure to include a minus sign (-) for losses."), 0, 0,
                           2400, 555);
    m_lblMinus->setWordWrap(true);
    m_lblMinus->setAlignment(Qt::AlignCenter);
    FormColors::SetBackColor(m_lblMinus, 0x00FFFF);
    m_lblMinus->hide();
    m_minus = setupshared::MinusReminder(m_lblMinus);

    SetupGrid();
    PlaceControls();

    connect(m_cboFMZ, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm14NVCTable.cboFMZ_Click"), [this] { cboFMZ_Click(); });
    });
    // toggled fires for the option that loses the selection as well as for the one that gains it;
    // the flag is passed on so that Option_Click can drop the first.
    connect(m_optLoss, &QRadioButton::toggled, this, [this](bool selected) {
        Handle(QStringLiteral("frm14NVCTable.optLoss_Click"),
               [this, selected] { Option_Click(selected, false); });
    });
    connect(m_optNVC, &QRadioButton::toggled, this, [this](bool selected) {
        Handle(QStringLiteral("frm14NVCTable.optNVC_Click"),
               [this, selected] { Option_Click(selected, true); });
    });
    connect(m_grdNVC, &FlexGrid::EnterCell, this, &frm14NVCTable::grdNVC_EnterCell);
    connect(m_grdNVC, &FlexGrid::BeforeEdit, this, &frm14NVCTable::grdNVC_BeforeEdit);
    connect(m_grdNVC, &FlexGrid::KeyPressEdit, this, &frm14NVCTable::grdNVC_KeyPressEdit);
    connect(m_grdNVC, &FlexGrid::ChangeEdit, this, &frm14NVCTable::grdNVC_ChangeEdit);
    connect(m_grdNVC, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        Handle(QStringLiteral("frm14NVCTable.grdNVC_AfterEdit"),
               [this, row, col] { grdNVC_AfterEdit(row, col); });
    });
}

frm14NVCTable::~frm14NVCTable() = default;

// Without zones there is one table, under key 0, which is shown straight away. With zones the
// first entry is chosen, and its table arrives by way of cboFMZ_Click, which also sets m_zoneKey.
void frm14NVCTable::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    if (g33FMZs::FMZCount() == 0) {
        m_zoneKey = 0;
        m_lblFMZ->hide();
        m_cboFMZ->hide();
        ShowNVCTable();
    } else {
        g33FMZs::FillFMZList(*m_cboFMZ);
        // Long zone names whole, where the form has room.
        m_cboFMZ->FitToEntries(widgets::TwipsToPixels(ZoneListWidth),
                               width() - m_cboFMZ->x() - widgets::TwipsToPixels(120));
        m_cboFMZ->SetListIndex(0);
    }
    PlaceControls();
}

// The open edit is closed first, so that its text is in the table before the table is written.
// m_table is null until a first table has been shown, as on the first pass through cboFMZ_Click.
void frm14NVCTable::SaveChanges()
{
    m_grdNVC->CommitPendingEdit();
    g34NVCResources::SaveResourceNames();
    if (m_table)
        m_table->SaveChanges();
}

void frm14NVCTable::SetupGrid()
{
    setupshared::SetupNVCGrid(*m_grdNVC);
}

// The names column as wide as its longest name and each level's as its values and total, the
// grid as large as its cells, the totals under its value columns and the options below.
void frm14NVCTable::PlaceControls()
{
    m_grdNVC->SetColWidth(0, setupshared::ColumnWidthForTexts(*m_grdNVC, 0, NameWidth));
    for (int level = 1; level <= Levels; ++level) {
        // A total may be wider than the values above it, so its label's width counts too: a label
        // of 1200 twips makes the column at least 1200, one of 900 leaves the least width at 1020.
        const int total =
            widgets::PixelsToTwips(m_pnlAcreImpact[size_t(level)]->sizeHint().width());
        m_grdNVC->SetColWidth(
            level, setupshared::ColumnWidthForTexts(*m_grdNVC, level, std::max(LevelWidth, total)));
    }
    m_grdNVC->move(widgets::TwipsToPixels(GridLeft), widgets::TwipsToPixels(GridTop));
    setupshared::FitGridToCells(*m_grdNVC);
    // ColPos counts from inside the grid's frame, so the frame's width is added to line the totals
    // up with their columns.
    const int inside = m_grdNVC->x() + m_grdNVC->frameWidth();
    const int totalsTop = m_grdNVC->geometry().bottom() + widgets::TwipsToPixels(60);
    const int height = widgets::TwipsToPixels(315);
    m_pnlLabel->setGeometry(m_grdNVC->x(), totalsTop,
                            widgets::TwipsToPixels(m_grdNVC->ColWidth(0) - 120), height);
    for (int level = 1; level <= Levels; ++level)
        m_pnlAcreImpact[size_t(level)]->setGeometry(
            inside + widgets::TwipsToPixels(m_grdNVC->ColPos(level)), totalsTop,
            widgets::TwipsToPixels(m_grdNVC->ColWidth(level)), height);
    const int optionsTop = widgets::PixelsToTwips(totalsTop + height) + 240;
    m_pnlHeader->setGeometry(RectFromTwips(GridLeft, optionsTop, 6840, 900));
    m_lblMinus->setGeometry(RectFromTwips(GridLeft + 7080, optionsTop + 120, 2400, 660));
}

// In loss-only mode -50 is black and 120 is grey; so is 0, since the test is for values below
// zero. When gains count the table is not read; otherwise m_table must be set.
void frm14NVCTable::ColourCell(int row, int col, bool gainsCount)
{
    const bool counts = gainsCount || m_table->NVCCellValue(row, col) < 0.0f;
    m_grdNVC->SetCellForeColor(row, col, counts ? Black : Grey);
}

void frm14NVCTable::ShowNVCTable()
{
    u91Trace::TraceLine(QStringLiteral("ShowNVCTable "));
    // m_zoneKey must already name the zone wanted. The former table is let go here, so changes to
    // it have to be saved before.
    m_table = g33FMZs::GetNVCTable(m_zoneKey);
    const bool gains = c34NVCTable::GainsCount();
    UIMode::ProgramModeGuard programMode;
    for (int resource = 1; resource <= Resources; ++resource) {
        m_grdNVC->SetTextMatrix(resource, 0, g34NVCResources::GetResourceName(resource));
        for (int level = 1; level <= Levels; ++level) {
            m_grdNVC->SetTextMatrix(resource, level,
                                    numtext::SingleText(m_table->NVCCellValue(resource, level)));
            ColourCell(resource, level, gains);
        }
    }
    // Checking an option fires toggled, but in program mode Option_Click stops before it writes
    // the property, so merely opening a zone leaves the file's choice alone. The caption is
    // therefore set here.
    if (gains) {
        m_optNVC->setChecked(true);
        m_pnlLabel->setText(GainCaption);
    } else {
        m_optLoss->setChecked(true);
        m_pnlLabel->setText(LossCaption);
    }
    // The totals read the option just checked, and the column widths read the totals, hence this
    // order.
    ShowColumnTotals();
    PlaceControls();
}

// The totals are those of the table, under the option selected.
void frm14NVCTable::ShowColumnTotals()
{
    if (!m_table)
        return;
    // The option on screen decides here, not the stored property. Totals show no decimals: 12500
    // reads $12,500.
    const bool gainsCount = !m_optLoss->isChecked();
    for (int level = 1; level <= Levels; ++level)
        m_pnlAcreImpact[size_t(level)]->setText(
            numtext::Format(m_table->LevelSum(level, gainsCount), QStringLiteral("$#,0")));
}

void frm14NVCTable::ToggleGains()
{
    const bool gains = c34NVCTable::GainsCount();
    for (int resource = 1; resource <= Resources; ++resource)
        for (int level = 1; level <= Levels; ++level)
            ColourCell(resource, level, gains);
}

void frm14NVCTable::cboFMZ_Click()
{
    u91Trace::TraceLine(QStringLiteral("cboFMZ_Click ") + m_cboFMZ->Text());
    // The save has to come first, while m_table is still the former zone's. Were the key and the
    // table changed before it, an edit still open would end up in the wrong zone.
    SaveChanges();
    m_zoneKey = u92Utilities::ComboItemData(*m_cboFMZ);
    ShowNVCTable();
}

// The options' Click: it follows each time an option becomes selected, by the user or by
// code; only the user's choice changes the mode, which is written at once.
void frm14NVCTable::Option_Click(bool selected, bool gains)
{
    // When the user turns from NVC to losses, the call for NVC comes with selected false and ends
    // here; the call for losses does the work.
    if (!selected)
        return;
    u91Trace::TraceLine(gains ? QStringLiteral("optNVC_Click") : QStringLiteral("optLoss_Click"));
    if (!UIMode::InUserMode())
        return;
    m_pnlLabel->setText(gains ? GainCaption : LossCaption);
    // Stored before ToggleGains, which asks GainsCount for the mode in force.
    u14Properties::Property_Set(UseNVCGains, gains ? QStringLiteral("Yes") : QStringLiteral("No"));
    ToggleGains();
    ShowColumnTotals();
}

void frm14NVCTable::grdNVC_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdNVC_EnterCell"));
    m_grdNVC->EditCell();
}

void frm14NVCTable::grdNVC_BeforeEdit(int /*row*/, int col, bool& /*cancel*/)
{
    // A value cell takes any text; a name no more than its column stores.
    m_grdNVC->SetEditMaxLength(col == 0 ? NameLength : 0);
}

void frm14NVCTable::grdNVC_KeyPressEdit(int /*row*/, int /*col*/, int& keyAscii)
{
    // No key is refused; the reminder watches the cell the grid stands on.
    const int row = m_grdNVC->Row();
    const int col = m_grdNVC->Col();
    // The range test leaves out the header row and the names, and it comes first so that
    // ValueMatrix is asked about value cells alone.
    const bool valueCell = row >= 1 && row <= Resources && col >= 1 && col <= Levels;
    m_minus.KeyTyped(keyAscii, valueCell && m_grdNVC->ValueMatrix(row, col) == 0.0);
}

// Every change of the editor's text reaches the table at once, typed or pasted, and the
// totals follow.
void frm14NVCTable::grdNVC_ChangeEdit()
{
    if (!UIMode::InUserMode() || !m_table)
        return;
    // The value goes into the table before the totals are added up from it. The typed text is
    // copied into the cell during the edit, so that grdNVC_KeyPressEdit finds the current value
    // there and not the one from before the edit.
    setupshared::StoreTypedNVC(*m_grdNVC, [this](int row, int col, float value) {
        m_table->SetNVCCellValue(row, col, value);
        m_grdNVC->SetTextMatrix(row, col, m_grdNVC->EditText());
        ShowColumnTotals();
    });
}

void frm14NVCTable::grdNVC_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(QStringLiteral("grdNVC_AfterEdit %1, %2").arg(row).arg(col));
    if (row > 0 && col > 0 && m_table) {
        // The cell shows the value stored, not the text it was read from ("12abc").
        m_grdNVC->SetTextMatrix(row, col, numtext::SingleText(m_table->NVCCellValue(row, col)));
        // The sign may have changed: -5 overtyped with 5 turns grey. With gains counted the values
        // are black whatever their sign, so nothing needs recolouring.
        if (!c34NVCTable::GainsCount()) {
            ColourCell(row, col, false);
            m_minus.Forget();
        }
    }
    ShowColumnTotals();
    // A longer name, value or total widens its column.
    PlaceControls();
}

} // namespace tovala
