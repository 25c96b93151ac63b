/*
 * Shows the contents table as an outline in a grid and writes ticks, names, additions and
 * deletions back through ContentsTree. BuildContentsMap reads the table into m_map and
 * DisplayOutline copies the map into the grid, so grid row n shows map entry n and row 0 holds the
 * headings. That match must hold whenever a handler runs, which is why an addition or deletion
 * rebuilds both in this order. Typed names wait in m_pendingName until Update writes them, and the
 * buttons call Update before they change the outline.
 */
#include "plan/frm42Contents.h"

#include "frame/UIMode.h"
#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using grid::FlexGrid;

namespace marvik {

namespace {

constexpr int NameCol = 0;
constexpr int NeededCol = 1;
constexpr int CompletedCol = 2;
// Put before a product's name for display and taken off again in Update; its length also enters
// the edit limit in Grid1_BeforeEdit.
const QString Indent = QStringLiteral("    ");
// The longest name the table keeps.
constexpr int NameLength = 255;

// Fetched anew at each use; the form keeps no recordset of its own.
dao::Recordset& Contents()
{
    return Marvikdata::Recordset(Marvikdata::PlanTable::Contents);
}

dao::Database& Datafile()
{
    return *u11Datafile::DatafileDB();
}

} // namespace

frm42Contents::frm42Contents(QWidget* parent) : WorksheetForm(QStringLiteral("w42"), parent)
{
    SetHelpContextID(3420);
    m_grid = new FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setGeometry(widgets::RectFromTwips(120, 360, 6495, 5055));
    m_cmdAdd = new QPushButton(QStringLiteral("&Add Subsection"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setGeometry(widgets::RectFromTwips(780, 5520, 1395, 315));
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete Subsection"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(widgets::RectFromTwips(3000, 5520, 1455, 315));

    // The captions show whole at the font in use.
    for (QPushButton* button : {m_cmdAdd, m_cmdDelete})
        button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
    // The checklist takes the room the frame gives; the buttons stay below it.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_grid, StretchLayout::Grow);
    layout->Add(m_cmdAdd, StretchLayout::MoveDown);
    layout->Add(m_cmdDelete, StretchLayout::MoveDown);

    // Handlers that can write to the table, and Grid1_EnterCell, run through Handle under their
    // own names. Grid1_BeforeEdit and Grid1_ChangeEdit touch just the editor and the pending name
    // and are connected directly.
    connect(m_grid, &FlexGrid::EnterCell, this,
            [this] { Handle(QStringLiteral("Grid1_EnterCell"), [this] { Grid1_EnterCell(); }); });
    connect(m_grid, &FlexGrid::BeforeEdit, this,
            [this](int row, int col, bool& cancel) { Grid1_BeforeEdit(row, col, cancel); });
    connect(m_grid, &FlexGrid::ChangeEdit, this, [this] { Grid1_ChangeEdit(); });
    connect(m_grid, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        Handle(QStringLiteral("Grid1_AfterEdit"), [this, row, col] { Grid1_AfterEdit(row, col); });
    });
    connect(m_cmdAdd, &QPushButton::clicked, this,
            [this] { Handle(QStringLiteral("cmdAdd_Click"), [this] { cmdAdd_Click(); }); });
    connect(m_cmdDelete, &QPushButton::clicked, this,
            [this] { Handle(QStringLiteral("cmdDelete_Click"), [this] { cmdDelete_Click(); }); });
}

// The grid needs its columns before the outline fills them, the map must be read before it is
// shown, and the Delete button is set last because it depends on the map.
void frm42Contents::Setup()
{
    BeginSetup();
    SetupGrid();
    BuildContentsMap();
    DisplayOutline();
    SetDeleteMode();
}

// The pending name is written before the base class unloads the form.
void frm42Contents::Form_Unload()
{
    Handle(QStringLiteral("frm42Contents.Form_Unload"), [this] { Update(); });
    WorksheetForm::Form_Unload();
}

void frm42Contents::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    UIMode::ProgramModeGuard programMode;
    m_grid->SetCols(3);
    m_grid->SetRows(1);
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(0);
    const QString headers[] = {QStringLiteral("Documentation Product"), QStringLiteral("Needed"),
                               QStringLiteral("Completed")};
    for (int col = 0; col < 3; ++col) {
        m_grid->SetTextMatrix(0, col, headers[col]);
        m_grid->SetFixedAlignment(col, grid::Alignment::CenterCenter);
    }
    m_grid->SetColAlignment(NameCol, grid::Alignment::LeftCenter);
    m_grid->SetColDataType(NeededCol, grid::DataType::Boolean);
    m_grid->SetColDataType(CompletedCol, grid::DataType::Boolean);
    m_grid->SetColAlignment(NeededCol, grid::Alignment::CenterCenter);
    m_grid->SetColAlignment(CompletedCol, grid::Alignment::CenterCenter);
    // The columns share the grid's width as 80 : 14 : 9; the tick columns are never narrower
    // than their headings, and the names take what is left.
    const int inside = (m_grid->contentsRect().width() -
                        m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent)) *
                       widgets::TwipsPerPixel;
    // The shares add up to 103. With 6180 twips inside and short headings, Needed gets 6180 * 14 /
    // 103 = 840, Completed 540 and the names the remaining 4800. Multiplying before dividing keeps
    // the integer division from losing the share.
    const int needed = std::max(inside * 14 / 103, m_grid->TextWidth(0, NeededCol));
    const int completed = std::max(inside * 9 / 103, m_grid->TextWidth(0, CompletedCol));
    m_grid->SetColWidth(NeededCol, needed);
    m_grid->SetColWidth(CompletedCol, completed);
    // The names keep at least 1440 twips, even if the three columns together are then wider than
    // the grid.
    m_grid->SetColWidth(NameCol, std::max(1440, inside - needed - completed));
    m_grid->SetStretchCol(NameCol);
    m_grid->SetEditable(true);
}

void frm42Contents::BuildContentsMap()
{
    m_map = ContentsTree::BuildContentsMap(Contents());
}

void frm42Contents::DisplayOutline()
{
    u91Trace::TraceLine(QStringLiteral("DisplayOutline"));
    UIMode::ProgramModeGuard programMode;
    // Entry 0 of the map stands for the heading row, so the map's size is also the row count. An
    // empty map still leaves one row, the heading.
    m_grid->SetRows(std::max<int>(1, int(m_map.size())));
    for (int row = 1; row < int(m_map.size()); ++row) {
        const ContentsTree::ContentsMapEntry& entry = m_map[size_t(row)];
        const bool section = entry.IsSection();
        m_grid->SetTextMatrix(row, NameCol, section ? entry.Name : Indent + entry.Name);
        // Tick cells take their state as text, "-1" for ticked and "0" for clear.
        m_grid->SetTextMatrix(row, NeededCol,
                              entry.Needed ? QStringLiteral("-1") : QStringLiteral("0"));
        m_grid->SetTextMatrix(row, CompletedCol,
                              entry.Completed ? QStringLiteral("-1") : QStringLiteral("0"));
        // The colour is set for products too, with -1, because a row that showed a section before
        // a rebuild may now show a product.
        m_grid->SetCellBackColor(row, NameCol, row, CompletedCol,
                                 section ? FormColors::LightGreen : -1);
        // The key travels with the row, so the edit handlers can find the table's record without
        // going through the name.
        m_grid->SetRowData(row, entry.Key);
    }
}

// Gives -1 when the map has no such row: a map of size 1 holds no entry to show, so row 1 is
// already out of range. Callers must test the result before they index the map.
int frm42Contents::CurrentEntry() const
{
    const int row = m_grid->Row() >= 1 ? m_grid->Row() : 1;
    return row < int(m_map.size()) ? row : -1;
}

void frm42Contents::SetDeleteMode()
{
    u91Trace::TraceLine(QStringLiteral("SetDeleteMode"));
    const int i = CurrentEntry();
    // Only a product that has a row of its own can go; the sections stay.
    m_cmdDelete->setEnabled(i >= 1 && m_map[size_t(i)].ParentKey > ContentsTree::RootKey);
}

void frm42Contents::Grid1_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("Grid1_EnterCell"));
    SetDeleteMode();
    // Entering a name cell opens its editor at once, so the user can type without a further click.
    // Tick cells and the heading row are left alone.
    if (m_grid->Col() == NameCol && m_grid->Row() >= 1) {
        m_grid->EditCell();
        QCoreApplication::processEvents();
    }
}

void frm42Contents::Grid1_BeforeEdit(int row, int col, bool&)
{
    if (col != NameCol || row < 1 || row >= int(m_map.size()))
        return;
    // A product's editor also contains the four blanks of the indent, so it may hold 259
    // characters for a name of 255; a section's may hold 255.
    m_grid->SetEditMaxLength(m_map[size_t(row)].IsSection() ? NameLength
                                                            : NameLength + int(Indent.size()));
}

// Records the whole edit afresh at each change, so the latest text wins. The key is stored rather
// than the row, which lets Update write the name without asking the grid where the row is now.
void frm42Contents::Grid1_ChangeEdit()
{
    if (m_grid->EditCol() != NameCol)
        return;
    const int row = m_grid->EditRow();
    if (row < 1 || row >= int(m_map.size()))
        return;
    m_pendingName.pending = true;
    m_pendingName.key = m_grid->RowData(row).toInt();
    m_pendingName.indented = !m_map[size_t(row)].IsSection();
    m_pendingName.text = m_grid->EditText();
}

void frm42Contents::Grid1_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(QStringLiteral("Grid1_AfterEdit %1, %2").arg(row).arg(col));
    if (row < 1 || row >= int(m_map.size()))
        return;
    const qint32 key = m_grid->RowData(row).toInt();
    switch (col) {
    case NeededCol:
        // The table is written first and the map second, so a write that throws leaves the map
        // with the old tick.
        ContentsTree::SetNeeded(Contents(), key, m_grid->CellChecked(row, col));
        m_map[size_t(row)].Needed = m_grid->CellChecked(row, col);
        break;
    case CompletedCol:
        ContentsTree::SetCompleted(Contents(), key, m_grid->CellChecked(row, col));
        m_map[size_t(row)].Completed = m_grid->CellChecked(row, col);
        break;
    case NameCol:
        // Update takes key and text from m_pendingName; a name edit that ended without typing has
        // nothing pending and writes nothing.
        Update();
        break;
    default:
        break;
    }
}

void frm42Contents::Update()
{
    if (!m_pendingName.pending)
        return;
    QString name = m_pendingName.text;
    // The indent belongs to the display, not to the name.
    if (m_pendingName.indented && name.startsWith(Indent))
        name.remove(0, Indent.size());
    ContentsTree::SetName(Contents(), m_pendingName.key, name);
    const int i = ContentsTree::FindEntry(m_map, m_pendingName.key);
    if (i > 0)
        m_map[size_t(i)].Name = name;
    // Cleared after the write, so a name whose write throws stays pending.
    m_pendingName = PendingName();
}

void frm42Contents::cmdAdd_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAdd_Click"));
    Update();
    const int i = CurrentEntry();
    if (i < 1)
        return;
    const ContentsTree::ContentsMapEntry& current = m_map[size_t(i)];
    // Under the current section, or beside the current product.
    const qint32 parent = current.IsSection() ? current.Key : current.ParentKey;
    if (parent <= 0)
        return;
    const qint32 key = ContentsTree::KB_NewSubsection(Datafile(), Contents(), parent);
    BuildContentsMap();
    DisplayOutline();
    const int row = ContentsTree::FindEntry(m_map, key);
    if (row > 0) {
        m_grid->Select(row, NameCol);
        // Select may already have opened the editor through Grid1_EnterCell; the test keeps it
        // from being opened a second time.
        if (!m_grid->IsEditing())
            m_grid->EditCell();
        QCoreApplication::processEvents();
    }
    SetDeleteMode();
}

void frm42Contents::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click"));
    // Writes the name first, so no pending edit is left that carries the key of a deleted product.
    Update();
    const int i = CurrentEntry();
    if (i < 1 || m_map[size_t(i)].ParentKey <= ContentsTree::RootKey)
        return;
    // When the product was kept, the outline hasn't changed and neither map nor grid is rebuilt.
    if (ContentsTree::KB_DeleteSubsection(Datafile(), Contents(), m_map[size_t(i)].Key) ==
        ContentsTree::Kept)
        return;
    BuildContentsMap();
    DisplayOutline();
    SetDeleteMode();
}

} // namespace marvik
