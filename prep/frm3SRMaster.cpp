/*
 * Shows the suppression resources in an editable grid and writes them back as a whole list.
 * LoadGrid fills the grid; edits, moves and inserts then change just the grid until UpdateTable
 * gathers its rows for PrepSRMaster, while a deletion goes to PrepSRMaster at once. Row 0 is the
 * heading, and the methods keep the position column equal to the row number. The source note takes
 * its own way: PrepProperties gets it as the user types, and SaveChanges stores it.
 */
#include "prep/frm3SRMaster.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/ListPositions.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "prep/CellNumber.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepProperties.h"
#include "prep/PrepSRMaster.h"
#include "prep/frm3SRMasterAdd.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/setupshared/SRMasterListGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

using grid::FlexGrid;
using widgets::RectFromTwips;
namespace Column = setupshared::MasterListColumn;

namespace vure {

namespace {

// The note box and its three hints keep to the right of the list.
constexpr int NoteLeft = 8580;
// The notes span 8580 to 11580. The list ends at 240 + 8100 = 8340, which leaves a gap of 240.
constexpr int NoteWidth = 3000;

} // namespace

frm3SRMaster::frm3SRMaster(QWidget* parent) : WorksheetForm(QStringLiteral("SRM"), parent)
{
    SetHelpContextID(230);
    m_grdMasterList = new FlexGrid(this);
    m_grdMasterList->setObjectName(QStringLiteral("grdMasterList"));
    m_grdMasterList->setGeometry(RectFromTwips(240, 240, 8100, 4440));
    m_grdMasterList->SetEditable(true);
    m_cmdAdd = new QPushButton(QStringLiteral("&Add Item"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setGeometry(RectFromTwips(240, 4800, 1455, 375));
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete Item"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(1815, 4800, 1455, 375));

    // Gathers the hints and the source box, so that one loop below can give them all the same
    // stretch rule.
    std::vector<QWidget*> notes;
    auto hint = [this, &notes](int index, const QString& text, int top, int height) {
        QLabel* label = MakeLabel(QStringLiteral("Label1(%1)").arg(index), text, NoteLeft, top,
                                  NoteWidth, height);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        notes.push_back(label);
    };
    hint(0, QStringLiteral("Source of data"), 240, 255);
    m_txtSource = new MultiLineTextBox(this);
    m_txtSource->setObjectName(QStringLiteral("txtSource"));
    m_txtSource->setGeometry(RectFromTwips(NoteLeft, 495, NoteWidth, 1545));
    notes.push_back(m_txtSource);
    hint(1, QStringLiteral("It is recommended that cost data be updated annually."), 2160, 495);
    hint(2,
         QStringLiteral("List specific fire management resources available in your area and "
                        "current costs for those resources.  Cost data can be found in the "
                        "agency's fire business management handbook."),
         2700, 1560);
    hint(3,
         QStringLiteral("If you modify the list, provide the source for the data, the date, and "
                        "your name in the box above."),
         4320, 735);

    SetupGrid();
    // The list takes the room beyond the design; the note and its hints keep to its right.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_grdMasterList, StretchLayout::Grow);
    layout->Add(m_cmdAdd, StretchLayout::MoveDown);
    layout->Add(m_cmdDelete, StretchLayout::MoveDown);
    for (QWidget* note : notes)
        layout->Add(note, StretchLayout::MoveRight);

    connect(m_grdMasterList, &FlexGrid::EnterCell, this, &frm3SRMaster::grdMasterList_EnterCell);
    connect(m_grdMasterList, &FlexGrid::BeforeEdit, this, [this](int, int col, bool&) {
        setupshared::grdMasterList_BeforeEdit(*m_grdMasterList, col);
    });
    connect(m_grdMasterList, &FlexGrid::KeyPressEdit, this,
            &frm3SRMaster::grdMasterList_KeyPressEdit);
    connect(m_grdMasterList, &FlexGrid::AfterEdit, this, &frm3SRMaster::grdMasterList_AfterEdit);
    connect(m_txtSource, &MultiLineTextBox::Change, this, &frm3SRMaster::txtSource_Change);
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm3SRMaster.cmdAdd_Click"), [this] { cmdAdd_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm3SRMaster.cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
}

frm3SRMaster::~frm3SRMaster()
{
    // The dialog may still be open when the worksheet goes. Deleting a null pointer does nothing,
    // so the case without a dialog needs no check.
    delete m_pendingAdd.data();
}

void frm3SRMaster::Setup()
{
    u91Trace::TraceLine(QStringLiteral("Setup"));
    SetupFrame();
    StretchLayout::ApplyTo(this);
    // Setting the source text below raises its Change signal; in program mode the handler ignores
    // it and doesn't hand the text straight back to PrepProperties.
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    LoadGrid();
    m_txtSource->SetText(PrepProperties::GetSRDataSource());
}

void frm3SRMaster::SetupGrid()
{
    setupshared::SetupMasterListGrid(*m_grdMasterList, 1500);
}

int frm3SRMaster::ResourceCount() const
{
    // Leaves out the heading row, so the result is also the number of the last resource row, and 0
    // for an empty list.
    return m_grdMasterList->Rows() - 1;
}

void frm3SRMaster::LoadGrid()
{
    u91Trace::TraceLine(QStringLiteral("LoadGrid"));
    const std::vector<PrepSRMaster::Row> resources = PrepSRMaster::ReadRows();
    // Shrinking to the heading first drops the old rows with their texts; the next call adds blank
    // ones. Twelve resources give 13 rows.
    m_grdMasterList->SetRows(1);
    m_grdMasterList->SetRows(int(resources.size()) + 1);
    int row = 0;
    for (const PrepSRMaster::Row& resource : resources) {
        // Counted up before use, because row 0 is the heading. A third resource whose stored
        // position is 0 therefore shows 3.
        ++row;
        // A row the list gained without a position takes its place: the next commit stores it.
        m_grdMasterList->SetTextMatrix(
            row, Column::Position,
            QString::number(resource.position != 0 ? resource.position : row));
        m_grdMasterList->SetTextMatrix(row, Column::LongName, resource.longName);
        m_grdMasterList->SetTextMatrix(row, Column::ShortName, resource.shortName);
        m_grdMasterList->SetTextMatrix(row, Column::Units, resource.units);
        m_grdMasterList->SetTextMatrix(row, Column::Cost, numtext::SingleText(resource.cost));
        // The key ties the grid row to its record: GridRow hands it back for writing, and Delete
        // uses it to name the resource.
        m_grdMasterList->SetTextMatrix(row, Column::Key, QString::number(resource.key));
    }
}

void frm3SRMaster::grdMasterList_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdMasterList_EnterCell"));
    // Opens the cell for typing as soon as it is entered; the heading row is left out.
    if (m_grdMasterList->Row() >= 1)
        m_grdMasterList->EditCell();
}

void frm3SRMaster::grdMasterList_KeyPressEdit(int, int col, int& keyAscii)
{
    // keyAscii is a reference, and setting it to 0 discards the key. The text columns accept any
    // key.
    if ((col == Column::Position || col == Column::Cost) && !CellNumber::IsNumberKey(keyAscii))
        keyAscii = 0;
}

void frm3SRMaster::grdMasterList_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(QStringLiteral("grdMasterList_AfterEdit"));
    if (row < 1)
        return;
    const QString text = m_grdMasterList->TextMatrix(row, col);
    if (col == Column::Cost) {
        // The cell shows the cost it stands for, not the text it was read from.
        m_grdMasterList->SetTextMatrix(row, col,
                                       numtext::SingleText(float(numtext::TypedCurrency(text))));
        return;
    }
    if (col != Column::Position)
        return;
    // The corrected number is put back in the cell before the comparison, so the cell shows a
    // valid position even when the row stays where it is.
    const int position = ListPositions::Clamp(numtext::TypedWhole(text), ResourceCount());
    m_grdMasterList->SetTextMatrix(row, col, QString::number(position));
    if (position != row)
        MoveRow(row, position);
}

// The rows between the old and the new place close up; the moved row, holding its new
// position, lands there when the rows are sorted by position.
void frm3SRMaster::MoveRow(int from, int to)
{
    u91Trace::TraceLine(QStringLiteral("MoveRow"));
    // Moving row 5 to 2: row 5 already holds 2 from the edit, and rows 2, 3 and 4 get 3, 4 and 5.
    // The positions are then 1, 3, 4, 5, 2, and the sort brings the moved row to second place.
    for (const auto& [r, position] : ListPositions::Move(from, to))
        m_grdMasterList->SetTextMatrix(r, Column::Position, QString::number(position));
    // The sort has to be numeric, since as text 10 would come before 2.
    m_grdMasterList->Sort(grid::SortOrder::NumericAscending, Column::Position);
}

void frm3SRMaster::Renumber(int first)
{
    // Writes the row number as position from the given row down. The lower bound of 1 protects the
    // heading if a caller passes 0.
    for (int r = std::max(first, 1); r <= ResourceCount(); ++r)
        m_grdMasterList->SetTextMatrix(r, Column::Position, QString::number(r));
}

void frm3SRMaster::InsertResourceRow(int position, const QString& longName,
                                     const QString& shortName, const QString& units, float cost,
                                     qint32 key)
{
    // One past the last row is allowed and means append. With 12 resources, position 40 becomes 13
    // and position 0 becomes 1.
    const int row = std::clamp(position, 1, ResourceCount() + 1);
    m_grdMasterList->AddItem(QString(), row);
    m_grdMasterList->SetTextMatrix(row, Column::Position, QString::number(row));
    m_grdMasterList->SetTextMatrix(row, Column::LongName, longName);
    m_grdMasterList->SetTextMatrix(row, Column::ShortName, shortName);
    m_grdMasterList->SetTextMatrix(row, Column::Units, units);
    m_grdMasterList->SetTextMatrix(row, Column::Cost, numtext::SingleText(cost));
    m_grdMasterList->SetTextMatrix(row, Column::Key, QString::number(key));
    // Rows above the new one keep their numbers; those pushed down by it each move up by one, so
    // numbering from the new row is enough.
    Renumber(row);
    m_grdMasterList->setFocus();
    m_grdMasterList->Select(row, Column::LongName);
}

void frm3SRMaster::txtSource_Change()
{
    if (UIMode::InUserMode())
        PrepProperties::SetSRDataSource(m_txtSource->Text());
}

void frm3SRMaster::cmdAdd_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAdd_Click"));
    // Ending an open edit can move rows through AfterEdit, so it comes before the current row is
    // read.
    m_grdMasterList->CommitPendingEdit();
    // A dialog that has closed is only waiting to be deleted.
    if (m_pendingAdd && m_pendingAdd->isVisible())
        return;
    // The position offered is the row after the current one: row 4 gives 5, and no current row or
    // the heading gives 1. The dialog is opened with show, which doesn't wait, so the button can
    // be clicked again meanwhile; the check above then keeps a second dialog from opening.
    auto* dialog = new frm3SRMasterAdd(this);
    // Just below the current row.
    dialog->txtPosition()->setText(QString::number(std::max(0, m_grdMasterList->Row()) + 1));
    m_pendingAdd = dialog;
    dialog->show();
}

void frm3SRMaster::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click"));
    m_grdMasterList->CommitPendingEdit();
    const int row = m_grdMasterList->Row();
    // Rules out the heading, an empty list and the lack of a current row.
    if (row < 1 || row > ResourceCount())
        return;
    if (!u92Utilities::ConfirmDelete(m_grdMasterList->TextMatrix(row, Column::LongName)))
        return;
    // The record goes first. If that fails, the grid row stays, so the list doesn't hide a
    // resource that is still stored.
    if (!PrepSRMaster::DeleteResource(m_grdMasterList->TextMatrix(row, Column::Key).toInt()))
        return;
    m_grdMasterList->RemoveItem(row);
    // Closes the gap in the grid's numbering; the new positions reach the file with the next
    // UpdateTable.
    Renumber(1);
}

void frm3SRMaster::SaveChanges()
{
    // Stores the source note alone; the grid rows are written by UpdateTable.
    PrepProperties::SaveSRDataSource();
}

void frm3SRMaster::UpdateTable()
{
    u91Trace::TraceLine(QStringLiteral("UpdateTable"));
    // Takes in a cell still being edited, whose text would otherwise be missing from the rows read
    // below.
    m_grdMasterList->CommitPendingEdit();
    std::vector<PrepSRMaster::Row> rows;
    for (int row = 1; row <= ResourceCount(); ++row)
        rows.push_back(GridRow(row));
    PrepSRMaster::WriteRows(rows);
}

// The reverse of LoadGrid for one row, with numbers read back from the cell texts. A key text that
// isn't a number gives 0, as toInt does on failure.
PrepSRMaster::Row frm3SRMaster::GridRow(int row) const
{
    PrepSRMaster::Row values;
    values.key = m_grdMasterList->TextMatrix(row, Column::Key).toInt();
    values.position = numtext::TypedWhole(m_grdMasterList->TextMatrix(row, Column::Position));
    values.longName = m_grdMasterList->TextMatrix(row, Column::LongName);
    values.shortName = m_grdMasterList->TextMatrix(row, Column::ShortName);
    values.units = m_grdMasterList->TextMatrix(row, Column::Units);
    values.cost = float(numtext::TypedCurrency(m_grdMasterList->TextMatrix(row, Column::Cost)));
    return values;
}

void frm3SRMaster::Form_Unload()
{
    // The rows are read from the grid, so they are written before the base class unloads the form,
    // and just while a file is open to take them.
    if (PrepDatafile::DatabaseLoaded())
        Handle(QStringLiteral("frm3SRMaster.Form_Unload"), [this] { UpdateTable(); });
    WorksheetForm::Form_Unload();
}

} // namespace vure
