/*
 * Edits the master list of suppression resources in a grid whose rows carry their c38SRType
 * objects as row data. Typing changes the row's object at once, and the end of an edit saves the
 * list. Rows stand in order of position, counting from 1, and typing another position moves the
 * row. Moves and deletions are made by g38SRTypes on the list in grid order, after which the grid
 * is brought into line; if one fails, LoadGrid shows the list afresh and the error is passed on. A
 * text box beside the grid holds the source of the data.
 */
#include "worksheets/setup/frm15SRMaster.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/ListPositions.h"
#include "model/c38SRType.h"
#include "model/g38SRTypes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/setup/frm15zSRMAdd.h"
#include "worksheets/setupshared/SRMasterListGrid.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using grid::FlexGrid;
using widgets::RectFromTwips;
namespace Column = setupshared::MasterListColumn;

// Lets a QVariant carry the shared pointer, which LoadRow stores and RowType reads back. The macro
// has to stand outside the namespaces.
Q_DECLARE_METATYPE(std::shared_ptr<c38SRType>)

namespace tovala {

namespace {

constexpr int GridLeft = 240;
constexpr int GridTop = 240;
constexpr int NoteLeft = 8640;
constexpr int NoteWidth = 3120;

} // namespace

frm15SRMaster::frm15SRMaster(QWidget* parent) : WorksheetForm(QStringLiteral("w15"), parent)
{
    m_grdMasterList = new FlexGrid(this);
    m_grdMasterList->setObjectName(QStringLiteral("grdMasterList"));
    m_grdMasterList->setGeometry(RectFromTwips(GridLeft, GridTop, 8100, 5040));
    m_grdMasterList->SetEditable(true);

    m_cmdAdd = new QPushButton(QStringLiteral("&Add Item"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setGeometry(RectFromTwips(GridLeft, GridTop + 5160, 1455, 375));
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete Item"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(GridLeft + 1575, GridTop + 5160, 1455, 375));

    MakeLabel(QStringLiteral("Label1(0)"), QStringLiteral("Source of data"), NoteLeft, GridTop,
              NoteWidth, 255);
    m_txtSource = new MultiLineTextBox(this);
    m_txtSource->setObjectName(QStringLiteral("txtSource"));
    m_txtSource->setGeometry(RectFromTwips(NoteLeft, GridTop + 255, NoteWidth, 1665));
    struct Note
    {
        int index;
        QString caption;
        int top;
        int height;
    };
    // Tops and heights leave 60 twips between the notes: the first ends at 2280 + 900 = 3180 and
    // the second starts at 3240. The index goes into the label's object name.
    const Note notes[] = {
        {1,
         QStringLiteral("It is recommended that cost data be updated annually using the Tovala "
                        "Vure part of the Tovala Devi program."),
         2280, 900},
        {2,
         QStringLiteral("List specific fire management resources available in your area and "
                        "current costs for those resources.  Current costs can be found in the "
                        "agency's handbook of fire business management."),
         3240, 1500},
        {3,
         QStringLiteral("If you modify the list, provide the source for the data, the date, and "
                        "your name in the box above."),
         4800, 900},
    };
    for (const Note& note : notes) {
        QLabel* label = MakeLabel(QStringLiteral("Label1(%1)").arg(note.index), note.caption,
                                  NoteLeft, note.top, NoteWidth, note.height);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    SetupGrid();

    // The list takes the room beyond the design; the note and its labels keep to its right.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_grdMasterList, StretchLayout::Grow);
    layout->Add(m_cmdAdd, StretchLayout::MoveDown);
    layout->Add(m_cmdDelete, StretchLayout::MoveDown);
    layout->Add(m_txtSource, StretchLayout::MoveRight);
    // Takes in the labels made above without naming them, so it has to follow the last MakeLabel.
    for (QLabel* label : findChildren<QLabel*>())
        layout->Add(label, StretchLayout::MoveRight);

    connect(m_grdMasterList, &FlexGrid::EnterCell, this, &frm15SRMaster::grdMasterList_EnterCell);
    connect(m_grdMasterList, &FlexGrid::BeforeEdit, this, &frm15SRMaster::grdMasterList_BeforeEdit);
    connect(m_grdMasterList, &FlexGrid::ChangeEdit, this, &frm15SRMaster::grdMasterList_ChangeEdit);
    connect(m_grdMasterList, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        Handle(QStringLiteral("frm15SRMaster.grdMasterList_AfterEdit"),
               [this, row, col] { grdMasterList_AfterEdit(row, col); });
    });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm15SRMaster.cmdAdd_Click"), [this] { cmdAdd_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm15SRMaster.cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
    connect(m_txtSource, &MultiLineTextBox::Change, this, &frm15SRMaster::txtSource_Change);
}

frm15SRMaster::~frm15SRMaster() = default;

void frm15SRMaster::Setup()
{
    BeginSetup();
    SetupGrid();
    LoadGrid();
    // In user mode, as the form always filled it: the note counts as set to its own value,
    // which the save writes only when it differs from the stored one.
    m_txtSource->SetText(g38SRTypes::GetSRDataSource());
}

void frm15SRMaster::SaveChanges()
{
    // The edit in progress is closed first, so that its text is in the object before the objects
    // are saved. The loop starts at 1 because row 0 is the header.
    m_grdMasterList->CommitPendingEdit();
    for (int r = 1; r < m_grdMasterList->Rows(); ++r)
        if (const std::shared_ptr<c38SRType> type = RowType(r))
            type->SaveChanges();
    g38SRTypes::SaveSRDataSource();
}

void frm15SRMaster::SetupGrid()
{
    setupshared::SetupMasterListGrid(*m_grdMasterList, 1440);
}

void frm15SRMaster::LoadGrid()
{
    u91Trace::TraceLine(QStringLiteral("LoadGrid"));
    UIMode::ProgramModeGuard programMode;
    m_type.reset();
    const SRTypeCollection types = g38SRTypes::TakeSRTypes();
    // Down to the header first, so that no row stays current from before.
    m_grdMasterList->SetRows(1);
    m_grdMasterList->SetRows(types.Count() + 1);
    int row = 0;
    for (const auto& type : types)
        LoadRow(++row, type);
}

// The row must exist already. Besides the visible texts it gets the object itself, through which
// later edits, saves and moves find their type.
void frm15SRMaster::LoadRow(int row, const std::shared_ptr<c38SRType>& type)
{
    m_grdMasterList->SetTextMatrix(row, Column::Position, QString::number(type->Index()));
    m_grdMasterList->SetTextMatrix(row, Column::LongName, type->LongName());
    m_grdMasterList->SetTextMatrix(row, Column::ShortName, type->ShortName());
    m_grdMasterList->SetTextMatrix(row, Column::Units, type->UnitName());
    m_grdMasterList->SetTextMatrix(row, Column::Cost, numtext::SingleText(type->UnitCost()));
    m_grdMasterList->SetTextMatrix(row, Column::Key, QString::number(type->ItemKey()));
    m_grdMasterList->SetRowData(row, QVariant::fromValue(type));
}

// Gives null for the header, for a row outside the grid and for a row without an object, so
// callers test the result instead of the row number.
std::shared_ptr<c38SRType> frm15SRMaster::RowType(int row) const
{
    if (row < 1 || row >= m_grdMasterList->Rows())
        return nullptr;
    return m_grdMasterList->RowData(row).value<std::shared_ptr<c38SRType>>();
}

int frm15SRMaster::TypeCount() const
{
    return m_grdMasterList->Rows() - 1;
}

void frm15SRMaster::grdMasterList_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdMasterList_EnterCell"));
    m_type = RowType(m_grdMasterList->Row());
    if (m_type)
        m_grdMasterList->EditCell();
}

void frm15SRMaster::grdMasterList_BeforeEdit(int row, int col, bool& cancel)
{
    if (!RowType(row)) {
        cancel = true;
        return;
    }
    setupshared::grdMasterList_BeforeEdit(*m_grdMasterList, col);
}

void frm15SRMaster::grdMasterList_ChangeEdit()
{
    if (!UIMode::InUserMode())
        return;
    // The row being edited, not the current one, says whose object gets the text. Nothing is saved
    // or moved yet: typing 12 as a position sets the index to 1 and then to 12, and the row moves
    // once grdMasterList_AfterEdit runs.
    const std::shared_ptr<c38SRType> type = RowType(m_grdMasterList->EditRow());
    if (!type)
        return;
    const QString text = m_grdMasterList->EditText();
    switch (m_grdMasterList->EditCol()) {
    case Column::Position:
        type->SetIndex(numtext::TypedWhole(text));
        break;
    case Column::LongName:
        type->SetLongName(text);
        break;
    case Column::ShortName:
        type->SetShortName(text);
        break;
    case Column::Units:
        type->SetUnitName(text);
        break;
    case Column::Cost:
        type->SetUnitCost(float(numtext::TypedCurrency(text)));
        break;
    default:
        break;
    }
}

void frm15SRMaster::grdMasterList_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(QStringLiteral("grdMasterList_AfterEdit %1, %2").arg(row).arg(col));
    const std::shared_ptr<c38SRType> type = RowType(row);
    if (type && col == Column::Position) {
        // The position is limited by the number of rows: 15 in a list of 10 becomes 10. The object
        // is set again below, since it still has the 15 from the typing.
        const qint32 position = ListPositions::Clamp(
            numtext::TypedWhole(m_grdMasterList->TextMatrix(row, Column::Position)), TypeCount());
        // The cell holds the whole position, so the sort of a move orders the rows by it.
        m_grdMasterList->SetTextMatrix(row, Column::Position, QString::number(position));
        type->SetIndex(position);
        // A position equal to the row number means that the row already stands where it belongs.
        if (position != row)
            MoveRow(row, position);
    } else if (type && col == Column::Cost) {
        // The cell shows the cost stored, not the text it was read from.
        m_grdMasterList->SetTextMatrix(row, Column::Cost, numtext::SingleText(type->UnitCost()));
    }
    SaveChanges();
}

// The vector counts from 0, so the type of row 1 is element 0. The row numbers passed with it to
// g38SRTypes still count from 1.
SRTypeRows frm15SRMaster::TypeRows() const
{
    SRTypeRows rows;
    for (int r = 1; r < m_grdMasterList->Rows(); ++r)
        rows.push_back(RowType(r));
    return rows;
}

void frm15SRMaster::ShowPositions()
{
    for (int r = 1; r < m_grdMasterList->Rows(); ++r)
        if (const std::shared_ptr<c38SRType> type = RowType(r))
            m_grdMasterList->SetTextMatrix(r, Column::Position, QString::number(type->Index()));
}

void frm15SRMaster::MoveRow(int from, int to)
{
    u91Trace::TraceLine(QStringLiteral("MoveRow"));
    try {
        g38SRTypes::MoveSRType(TypeRows(), from, to);
    } catch (...) {
        // The grid shows the file's list again.
        LoadGrid();
        // Thrown again, so that grdMasterList_AfterEdit ends before its SaveChanges.
        throw;
    }
    // The sort goes by the Position cells, so they are refreshed from the objects first. It is
    // numeric: as text, 10 would come before 9.
    ShowPositions();
    m_grdMasterList->Sort(grid::SortOrder::NumericAscending, Column::Position);
}

void frm15SRMaster::InsertTypeRow(const std::shared_ptr<c38SRType>& type)
{
    // One past the last row is allowed and appends: with 10 types the new row lies between 1 and
    // 11.
    const int row = std::clamp(int(type->Index()), 1, TypeCount() + 1);
    m_grdMasterList->AddItem(QString(), row);
    // The object has to be in the row before Select, so that grdMasterList_EnterCell finds a type
    // and opens the editor on the new name. ShowPositions then rewrites the positions of the other
    // rows too.
    LoadRow(row, type);
    ShowPositions();
    m_grdMasterList->setFocus();
    m_grdMasterList->Select(row, Column::LongName);
}

void frm15SRMaster::cmdAdd_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAdd_Click"));
    SaveChanges();
    // While an add dialog is pending, a further click saves but opens no second one.
    if (m_pendingAdd)
        return;
    auto* dialog = new frm15zSRMAdd(this);
    // Proposes the place after the current row: row 3 gives 4. With the header current it gives 1,
    // and so does a negative row, which counts as 0.
    dialog->txtPosition()->setText(QString::number(std::max(0, m_grdMasterList->Row()) + 1));
    m_pendingAdd = dialog;
    dialog->show();
}

void frm15SRMaster::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click"));
    SaveChanges();
    const int row = m_grdMasterList->Row();
    const std::shared_ptr<c38SRType> type = RowType(row);
    if (!type)
        return;
    if (g38SRTypes::IsSRTypeInUse(type->ItemKey())) {
        ui::MsgBox(QStringLiteral("Cannot delete resource that is in use"), ui::Buttons::OK);
        return;
    }
    if (!u92Utilities::ConfirmDelete(type->LongName()))
        return;
    // The grid loses its row after the deletion has gone through; until then a failure can reload
    // the list and leave nothing half done on screen.
    SRTypeRows rows = TypeRows();
    try {
        g38SRTypes::DeleteListedSRType(rows, row);
    } catch (...) {
        LoadGrid();
        throw;
    }
    m_grdMasterList->RemoveItem(row);
    // Removing the row may already have moved m_type on through grdMasterList_EnterCell, so it is
    // dropped here just when it is still the deleted type. At the end it is set from the row now
    // current.
    if (m_type == type)
        m_type.reset();
    ShowPositions();
    m_type = RowType(m_grdMasterList->Row());
}

// There is no test for user mode here, unlike in the grid's handler, so the text that Setup fills
// in passes through as well. Writing waits for SaveChanges.
void frm15SRMaster::txtSource_Change()
{
    g38SRTypes::SetSRDataSource(m_txtSource->Text());
}

} // namespace tovala
