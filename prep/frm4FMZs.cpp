/*
 * Edits a list of zones in a grid that doubles as the working copy: a data row holds a zone's name
 * and location count, and its row data holds the stored key. FMZ_Setup lays out the grid and fills
 * it from the recordset. Edits stay in the cells until FMZ_Update gathers the rows through
 * RowZone, hands them to PrepRows::WriteZones in one call and puts the resulting keys back on the
 * rows. Adding a zone takes the same path for its one row. RowCount limits a count on its way to
 * the file, whether it was typed or loaded.
 */
#include "prep/frm4FMZs.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"
#include "platform/text/NumberText.h"
#include "prep/CellNumber.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"
#include "prep/mImport.h"
#include "worksheets/common/StretchLayout.h"

#include <QPushButton>

#include <algorithm>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace vure {

namespace {

constexpr int NameCol = 0;
constexpr int CountCol = 1;

const QString Name = QStringLiteral("Name");
const QString RLCount = QStringLiteral("RLCount");

} // namespace

frm4FMZs::frm4FMZs(QWidget* parent) : WorksheetForm(QStringLiteral("FMZ"), parent)
{
    SetHelpContextID(240);
    setWindowTitle(QStringLiteral("Fire Management Zones"));
    resize(widgets::SizeFromTwips(9360, 5970));
    m_grdFMZs = new FlexGrid(this);
    m_grdFMZs->setObjectName(QStringLiteral("grdFMZs"));
    m_grdFMZs->setGeometry(RectFromTwips(2280, 480, 4695, 3675));
    m_grdFMZs->SetEditable(true);
    // Tab goes on to the next cell while zones are typed, and reaches the buttons only after
    // the last one.
    m_grdFMZs->SetTabBehavior(grid::TabBehavior::Cells);
    m_cmdImport = new QPushButton(QStringLiteral("&Import from UXMA..."), this);
    m_cmdImport->setObjectName(QStringLiteral("cmdImport"));
    m_cmdImport->setGeometry(RectFromTwips(2280, 4620, 2280, 435));
    m_cmdAdd = new QPushButton(QStringLiteral("&Add Item"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setGeometry(RectFromTwips(4695, 4620, 2280, 435));

    // The zone names take the room the window gives beyond the design.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_grdFMZs, StretchLayout::Grow);
    layout->Add(m_cmdImport, StretchLayout::MoveDown);
    layout->Add(m_cmdAdd, StretchLayout::MoveDown);

    connect(m_grdFMZs, &FlexGrid::EnterCell, this, &frm4FMZs::grdFMZs_EnterCell);
    connect(m_grdFMZs, &FlexGrid::BeforeEdit, this, &frm4FMZs::grdFMZs_BeforeEdit);
    connect(m_grdFMZs, &FlexGrid::KeyPressEdit, this, &frm4FMZs::grdFMZs_KeyPressEdit);
    connect(m_grdFMZs, &FlexGrid::AfterEdit, this, &frm4FMZs::grdFMZs_AfterEdit);
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm4FMZs.cmdAdd_Click"), [this] { cmdAdd_Click(); });
    });
    connect(m_cmdImport, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm4FMZs.cmdImport_Click"), [this] { cmdImport_Click(); });
    });
}

// The columns and the heading row have to be set up before FMZ_LoadGrid sizes the grid and fills
// the cells by column.
void frm4FMZs::FMZ_Setup()
{
    u91Trace::TraceLine(QStringLiteral("frm4FMZs.Setup"));
    SetupFrame();
    StretchLayout::ApplyTo(this);
    SetupGrid();
    FMZ_LoadGrid();
}

void frm4FMZs::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    m_grdFMZs->SetCols(2);
    m_grdFMZs->SetFixedRows(1);
    // No column is fixed, because the names sit in column 0 and have to be editable.
    m_grdFMZs->SetFixedCols(0);
    m_grdFMZs->SetTextMatrix(0, NameCol, QStringLiteral("Fire Management Zone"));
    m_grdFMZs->SetTextMatrix(0, CountCol, QStringLiteral("# RLs"));
    m_grdFMZs->SetColWidth(NameCol, 3600);
    m_grdFMZs->SetColAlignment(NameCol, grid::Alignment::LeftCenter);
    m_grdFMZs->SetColWidth(CountCol, 720);
    m_grdFMZs->SetColDataType(CountCol, grid::DataType::Long);
    m_grdFMZs->SetColFormat(CountCol, QStringLiteral("#"));
    m_grdFMZs->SetColAlignment(CountCol, grid::Alignment::CenterCenter);
    m_grdFMZs->SetFixedAlignment(CountCol, grid::Alignment::CenterCenter);
    m_grdFMZs->SetStretchCol(NameCol);
}

void frm4FMZs::FMZ_LoadGrid()
{
    u91Trace::TraceLine(QStringLiteral("FMZ_LoadGrid"));
    dao::Recordset& zones = PrepDatatables::FMZListRS();
    // Down to the heading first, so that no row of an earlier load stays.
    m_grdFMZs->SetRows(1);
    m_grdFMZs->SetRows(zones.RecordCount() + 1);
    if (zones.RecordCount() <= 0)
        return;
    int row = 0;
    // With 3 zones the grid has 4 rows and the loop fills rows 1 to 3. The row test stops it at
    // the last grid row even if the recordset yields more records than it counted.
    for (zones.MoveFirst(); !zones.IsEOF() && row + 1 < m_grdFMZs->Rows(); zones.MoveNext()) {
        ++row;
        m_grdFMZs->SetTextMatrix(row, NameCol, u19RowData::FieldString(zones, Name));
        m_grdFMZs->SetTextMatrix(row, CountCol,
                                 QString::number(u19RowData::FieldLong(zones, RLCount)));
        // The key ties the row to its stored zone. RowZone sends it back with the commit, where 0
        // stands for a zone that is not stored yet.
        m_grdFMZs->SetRowData(row, u19RowData::FieldLong(zones, QStringLiteral("Key")));
    }
}

// Opens the editor as soon as a data cell becomes current, so the user can type straight away; the
// heading row is left out.
void frm4FMZs::grdFMZs_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdFMZs_EnterCell"));
    if (m_grdFMZs->Row() >= 1)
        m_grdFMZs->EditCell();
}

// Three characters let a count up to 999 be typed, more than a zone may have, so grdFMZs_AfterEdit
// still has to limit it.
void frm4FMZs::grdFMZs_BeforeEdit(int, int col, bool&)
{
    if (col == NameCol)
        m_grdFMZs->SetEditMaxLength(46);
    else if (col == CountCol)
        m_grdFMZs->SetEditMaxLength(3);
}

void frm4FMZs::grdFMZs_KeyPressEdit(int, int col, int& keyAscii)
{
    if (col == CountCol && !CellNumber::IsNumberKey(keyAscii))
        keyAscii = 0;
}

// Corrects a typed count in its cell at once: with a limit of 99, 0 becomes 1 and 150 becomes 99,
// both with a message. A count within the range is just written back as a plain whole number.
void frm4FMZs::grdFMZs_AfterEdit(int row, int col)
{
    if (col != CountCol || row < 1)
        return;
    const qint32 typed = numtext::TypedWhole(m_grdFMZs->TextMatrix(row, CountCol));
    const qint32 count = std::clamp<qint32>(typed, 1, PrepRows::MaxLocations);
    m_grdFMZs->SetTextMatrix(row, CountCol, QString::number(count));
    if (count != typed)
        TellCount(row, count);
}

// Applies the same limit as grdFMZs_AfterEdit once more, because a count loaded from the file has
// not passed through an edit. Besides returning the count it may rewrite the cell and note the row
// in m_toldCounts, which FMZ_Update empties after telling the user.
qint32 frm4FMZs::RowCount(int row)
{
    const qint32 typed = numtext::TypedWhole(m_grdFMZs->TextMatrix(row, CountCol));
    const qint32 count = std::clamp<qint32>(typed, 1, PrepRows::MaxLocations);
    if (m_grdFMZs->TextMatrix(row, CountCol) != QString::number(count))
        m_grdFMZs->SetTextMatrix(row, CountCol, QString::number(count));
    // A count that came in by the import is told once the commit has stored it.
    if (count != typed)
        m_toldCounts.push_back(row);
    return count;
}

void frm4FMZs::TellCount(int row, qint32 count)
{
    ui::MsgBox(QStringLiteral("A zone has from 1 to %1 representative locations: the number of "
                              "\"%2\" is set to %3.")
                   .arg(PrepRows::MaxLocations)
                   .arg(m_grdFMZs->TextMatrix(row, NameCol))
                   .arg(count));
}

void frm4FMZs::cmdAdd_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAdd_Click"));
    m_grdFMZs->CommitPendingEdit();
    // Row 0 is the heading, so the old row count is the index of the new last row: with 3 zones it
    // is 4.
    const int row = m_grdFMZs->Rows();
    m_grdFMZs->SetRows(row + 1);
    // The count is set before the record is written, so that RowCount finds a value in range and
    // notes nothing to tell.
    m_grdFMZs->SetTextMatrix(row, CountCol, QStringLiteral("1"));
    FMZ_CreateRecord(row);
    m_grdFMZs->setFocus();
    m_grdFMZs->Select(row, NameCol);
}

void frm4FMZs::cmdImport_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdImport_Click"));
    // What was typed since the last commit is stored first, so the reload after the import
    // shows it with the new zones.
    FMZ_Update();
    if (mImport::UXMA_CopyFMZs() == mImport::ZonesAppended)
        FMZ_LoadGrid();
}

void frm4FMZs::FMZ_Update()
{
    u91Trace::TraceLine(QStringLiteral("FMZ_Update"));
    m_grdFMZs->CommitPendingEdit();
    // A commit that fails in WriteZones does not reach the clear at the end, so rows it noted are
    // dropped here.
    m_toldCounts.clear();
    std::vector<PrepRows::Zone> zones;
    for (int row = 1; row < m_grdFMZs->Rows(); ++row) {
        u91Trace::TraceLine(m_grdFMZs->RowData(row).toInt() != 0
                                ? QStringLiteral("FMZ_UpdateRecord %1").arg(row)
                                : QStringLiteral("FMZ_CreateRecord %1").arg(row));
        zones.push_back(RowZone(row));
    }
    PrepRows::WriteZones(zones);
    // New zones have their keys by now. Without this step the next commit would send them with key
    // 0 again, as if they were still to be created. Grid row 1 belongs to zones[0].
    for (int row = 1; row < m_grdFMZs->Rows(); ++row)
        m_grdFMZs->SetRowData(row, zones[size_t(row - 1)].key);
    // RowCount has already put the corrected count in the cell, so the message can take it from
    // there.
    for (const int row : m_toldCounts)
        TellCount(row, numtext::TypedWhole(m_grdFMZs->TextMatrix(row, CountCol)));
    m_toldCounts.clear();
}

// Writes a single row and keeps its new key; edits still waiting in other rows stay in the grid
// until FMZ_Update.
void frm4FMZs::FMZ_CreateRecord(int row)
{
    u91Trace::TraceLine(QStringLiteral("FMZ_CreateRecord %1").arg(row));
    std::vector<PrepRows::Zone> zones{RowZone(row)};
    PrepRows::WriteZones(zones);
    m_grdFMZs->SetRowData(row, zones.front().key);
}

PrepRows::Zone frm4FMZs::RowZone(int row)
{
    PrepRows::Zone zone;
    zone.key = m_grdFMZs->RowData(row).toInt();
    zone.name = m_grdFMZs->TextMatrix(row, NameCol);
    zone.locationCount = RowCount(row);
    return zone;
}

void frm4FMZs::Form_Unload()
{
    // The rows are written before the base class unloads the form, while the grid still holds
    // them.
    if (PrepDatafile::DatabaseLoaded())
        Handle(QStringLiteral("frm4FMZs.Form_Unload"), [this] { FMZ_Update(); });
    WorksheetForm::Form_Unload();
}

} // namespace vure
