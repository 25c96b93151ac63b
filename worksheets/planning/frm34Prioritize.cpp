/*
 * Shows safety issues and objectives in two grids and lets the user set a priority by typing a
 * number or dragging a bar. One set of handlers serves both grids, with a GridSide telling them
 * which grid, current object and kind of node they deal with. Either way of entry puts the value
 * into the row's c41Objective and then refreshes the percentages of the whole grid. The change is
 * committed by SaveChanges, which the handlers call before they make another object current. Row
 * objects come from the vectors filled by the display methods, so those must run before a grid can
 * be edited.
 */
#include "worksheets/planning/frm34Prioritize.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "model/c41Objective.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/WorksheetForm.h"

#include <QFont>
#include <QStyle>

#include <algorithm>

using grid::FlexGrid;

namespace tovala {

namespace {

constexpr int NameCol = 0;
// The number and the bar have to stay neighbours, because their header cells hold the same text
// and are merged into one.
constexpr int NumberCol = 1;
constexpr int BarCol = 2;
constexpr int PercentCol = 3;
const QString MemberIndent = QStringLiteral("    ");
const QString PriorityHeader = QStringLiteral("Priority (0 low, 10 high)");

// The priority a typed text stands for: its leading number as a whole number (halves to
// even), kept within 0 to 10.
qint32 TypedPriority(const QString& text)
{
    // Halves go to the even neighbour, so 6.5 gives 6 and 7.5 gives 8, while 12 is cut to 10.
    // ChangeEdit and AfterEdit both convert through here, which keeps the stored priority and the
    // number shown alike.
    return numtext::RoundToLong(FloodBar::TypedValue(text));
}

// The worksheets' handling of an error in an event handler, for this form, which traces under a
// name of its own and so is no WorksheetForm.
struct Handler : WorksheetForm
{
    using WorksheetForm::Handle;
};

void Handle(const QString& handler, const std::function<void()>& action)
{
    // Called as a static function through the derived struct, so no WorksheetForm is created.
    Handler::Handle(handler, action);
}

const QString TraceName = QStringLiteral("frmPrioritize");

} // namespace

frm34Prioritize::frm34Prioritize(QWidget* parent) : Worksheet(QStringLiteral("w34"), parent)
{
    u91Trace::TraceFormLoad(TraceName);
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPointSizeF(8.25);
    formFont.setBold(true);
    setFont(formFont);

    m_grdSafety = new FlexGrid(this);
    m_grdSafety->setObjectName(QStringLiteral("grdSafety"));
    m_grdSafety->setGeometry(widgets::RectFromTwips(600, 540, 4995, 6255));
    m_grid1 = new FlexGrid(this);
    m_grid1->setObjectName(QStringLiteral("Grid1"));
    m_grid1->setGeometry(widgets::RectFromTwips(6300, 540, 4995, 6255));

    // The two grids share the room beyond the design side by side and take its whole height.
    StretchLayout* layout = StretchLayout::ForForm(this);
    // The shares are for left, width, top and height. With 200 units of extra width the left grid
    // widens by 100, and the right one moves by 100 and widens by 100, so the gap between them
    // stays the same.
    layout->Add(m_grdSafety, {0, 0.5, 0, 1});
    layout->Add(m_grid1, {0.5, 0.5, 0, 1});

    // The pointers lead to members of this form, so the copies of a GridSide kept in the
    // connections stay valid as long as the form does.
    ConnectGrid({m_grdSafety, &m_currentSafety, &m_safetyRows, true, QStringLiteral("grdSafety")});
    ConnectGrid({m_grid1, &m_currentObjective, &m_objectiveRows, false, QStringLiteral("Grid1")});
}

// Taken by value because the lambdas outlive this call; each keeps its own copy.
void frm34Prioritize::ConnectGrid(GridSide side)
{
    FlexGrid* g = side.grid;
    connect(g, &FlexGrid::EnterCell, this, [this, side] {
        Handle(side.name + QStringLiteral("_EnterCell"), [this, side] { EnterCell(side); });
    });
    connect(g, &FlexGrid::BeforeEdit, this, [this, side](int row, int col, bool& cancel) {
        // Captures by reference so that the handler's decision in cancel gets back to the grid.
        Handle(side.name + QStringLiteral("_BeforeEdit"),
               [&, this] { BeforeEdit(side, row, col, cancel); });
    });
    // Stops a decimal point as it is typed, since priorities are whole numbers.
    connect(g, &FlexGrid::KeyPressEdit, this,
            [](int, int, int& keyAscii) { FloodBar::FilterKey(keyAscii, /*allowPoint*/ false); });
    connect(g, &FlexGrid::ChangeEdit, this, [this, side] {
        Handle(side.name + QStringLiteral("_ChangeEdit"), [this, side] { ChangeEdit(side); });
    });
    connect(g, &FlexGrid::AfterEdit, this, [this, side](int row, int col) {
        Handle(side.name + QStringLiteral("_AfterEdit"),
               [this, side, row, col] { AfterEdit(side, row, col); });
    });
    connect(g, &FlexGrid::MouseDown, this, [this, side](int button, int, float x, float) {
        Handle(side.name + QStringLiteral("_MouseDown"),
               [this, side, button, x] { MouseDown(side, button, x); });
    });
    connect(g, &FlexGrid::MouseMove, this, [this, side](int button, int, float x, float) {
        Handle(side.name + QStringLiteral("_MouseMove"),
               [this, side, button, x] { MouseMove(side, button, x); });
    });
    connect(g, &FlexGrid::MouseUp, this, [this, side](int button, int, float x, float) {
        Handle(side.name + QStringLiteral("_MouseUp"),
               [this, side, button, x] { MouseUp(side, button, x); });
    });
}

void frm34Prioritize::Setup()
{
    u91Trace::TraceLine(QStringLiteral("frmPrioritize.Setup"));
    SetupFrame();
    // The grids take their room before their columns are set to it.
    StretchLayout::ApplyTo(this);
    UIMode::ProgramModeGuard programMode;
    SetupGrid(m_grdSafety, QStringLiteral("Safety Issue"));
    SetupGrid(m_grid1, QStringLiteral("Objective"));
    DisplaySafetyPriorities();
    DisplayObjectivePriorities();
}

void frm34Prioritize::Form_Unload()
{
    u91Trace::TraceFormUnload(TraceName);
}

void frm34Prioritize::SaveChanges()
{
    // Saves both sides whichever grid called, so moving from one grid to the other also commits
    // the first. A side with nothing current is skipped.
    if (m_currentSafety)
        m_currentSafety->SaveChanges();
    if (m_currentObjective)
        m_currentObjective->SaveChanges();
}

std::shared_ptr<c41Objective> frm34Prioritize::RowObject(FlexGrid* grid, int row) const
{
    // Both vectors are indexed by grid row, with an empty entry at 0 for the header.
    const auto& rows = grid == m_grdSafety ? m_safetyRows : m_objectiveRows;
    if (row < 1 || row >= int(rows.size()))
        return nullptr;
    return rows[size_t(row)];
}

bool frm34Prioritize::TakesPriority(const GridSide& side, int row) const
{
    const auto object = RowObject(side.grid, row);
    if (!object)
        return false;
    // Group rows have an object too, but fail this test, so they cannot be given a priority.
    return side.safety ? object->bSafetyIssue() : object->bObjective();
}

void frm34Prioritize::SetupGrid(FlexGrid* grid, const QString& header)
{
    grid->SetCols(4);
    // Only the header row for now; the display methods add the data rows.
    grid->SetRows(1);
    grid->SetFixedRows(1);
    grid->SetFixedCols(0);
    grid->SetColWidth(NameCol, 2460);
    grid->SetColWidth(NumberCol, 480);
    grid->SetColWidth(BarCol, 1440);
    // The percent column keeps the default width, but no wider than what is left in view, so
    // the weights show beside their bars without scrolling.
    // (The grid's inside width less a vertical scroll bar: its viewport is sized only once the
    // form is on screen.)
    const int inside =
        grid->contentsRect().width() - grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For example, with 15 twips to the pixel and 320 pixels inside, 4800 - 4380 leaves 420 twips
    // for the percent column. If nothing is left, the default width stays.
    const int room = inside * widgets::TwipsPerPixel - 2460 - 480 - 1440;
    if (room > 0 && room < grid->ColWidth(PercentCol))
        grid->SetColWidth(PercentCol, room);
    grid->SetColAlignment(NameCol, grid::Alignment::LeftCenter);
    grid->SetColAlignment(NumberCol, grid::Alignment::RightCenter);
    grid->SetColAlignment(BarCol, grid::Alignment::General);
    grid->SetColAlignment(PercentCol, grid::Alignment::RightCenter);
    grid->SetColDataType(PercentCol, grid::DataType::Single);
    grid->SetMergeCells(grid::MergeMode::Free);
    // Merges neighbouring header cells with equal text, which is why PriorityHeader is given twice
    // below.
    grid->SetMergeRow(0, true);
    grid->SetMergeCol(NameCol, true);
    FloodBar::SetUpGrid(*grid);
    // Opens the whole grid to editing; BeforeEdit then refuses everything but the number cells of
    // rows that take a priority.
    grid->SetEditable(true);
    const QString headers[] = {header, PriorityHeader, PriorityHeader, QStringLiteral("%")};
    for (int col = 0; col < 4; ++col) {
        grid->SetFixedAlignment(col, grid::Alignment::CenterCenter);
        grid->SetTextMatrix(0, col, headers[col]);
    }
    // The names take the room the other columns leave; the priority header, wider than the
    // number and the bar it spans, wraps onto a second line of the header.
    grid->SetStretchCol(NameCol);
    grid->SetWordWrap(true);
    // Comes last because the height depends on the header texts, the column widths and the
    // wrapping.
    grid->AutoSizeRow(0);
}

void frm34Prioritize::DisplaySafetyPriorities()
{
    UIMode::ProgramModeGuard programMode;
    const auto issues = g42SafetyIssues::AllSafetyIssues();
    const int count = issues->Count();
    // One row more than there are members, for the header: three members need four rows, and
    // member i sits in row i. An empty list leaves the header alone.
    m_grdSafety->SetRows(count + 1);
    m_safetyRows.assign(size_t(count + 1), nullptr);
    for (int i = 1; i <= count; ++i) {
        const auto& member = issues->At(i);
        if (member->bSafetyRoot()) {
            m_grdSafety->SetCellBackColor(i, NameCol, i, PercentCol, FormColors::LightGreen);
            m_grdSafety->SetTextMatrix(i, NameCol, member->ItemName());
        } else {
            m_grdSafety->SetTextMatrix(i, NameCol, MemberIndent + member->ItemName());
            m_grdSafety->SetTextMatrix(i, NumberCol, QString::number(member->Priority()));
            // The bar is filled in percent, so a priority of 7 fills 70.
            m_grdSafety->SetCellFloodPercent(i, BarCol, 10 * member->Priority());
        }
        m_grdSafety->SetRowData(i, member->ItemKey());
        m_safetyRows[size_t(i)] = member;
    }
    // Has to follow the loop, because it finds the objects through m_safetyRows.
    ShowPercents(m_grdSafety);
}

void frm34Prioritize::DisplayObjectivePriorities()
{
    UIMode::ProgramModeGuard programMode;
    const auto objectives = g41Objectives::AllObjectives();
    const int count = objectives->Count();
    // Member 1, the root, is not shown: member i fills row i - 1.
    m_grid1->SetRows(std::max(count, 1));
    m_objectiveRows.assign(size_t(std::max(count, 1)), nullptr);
    for (int i = 2; i <= count; ++i) {
        const auto& member = objectives->At(i);
        const int row = i - 1;
        if (member->bCategory() || member->bRoot()) {
            m_grid1->SetCellBackColor(row, NameCol, row, PercentCol, FormColors::LightGreen);
            m_grid1->SetTextMatrix(row, NameCol, member->ItemName());
        } else {
            m_grid1->SetTextMatrix(row, NameCol, MemberIndent + member->ItemName());
            m_grid1->SetTextMatrix(row, NumberCol, QString::number(member->Priority()));
            m_grid1->SetCellFloodPercent(row, BarCol, 10 * member->Priority());
        }
        m_grid1->SetRowData(row, member->ItemKey());
        m_objectiveRows[size_t(row)] = member;
    }
    ShowPercents(m_grid1);
}

void frm34Prioritize::ShowPercents(FlexGrid* grid)
{
    u91Trace::TraceLine(QStringLiteral("ShowPercents"));
    const bool safety = grid == m_grdSafety;
    // All rows are redone after a single change, because a weight is a share among the objects of
    // its kind and moves with the others' priorities.
    for (int row = 1; row < grid->Rows(); ++row) {
        const auto object = RowObject(grid, row);
        if (!object || !(safety ? object->bSafetyIssue() : object->bObjective()))
            continue;
        // A weight of 0.125 becomes 12.5 and shows as 13. Each row is rounded by itself, so the
        // column need not add up to 100: three equal weights show 33 each.
        const float percent = object->Weight() * 100.0f;
        grid->SetTextMatrix(row, PercentCol,
                            QString::number(numtext::RoundHalfUpToLong(double(percent))));
    }
}

void frm34Prioritize::EnterCell(const GridSide& side)
{
    // Saves before the current object is replaced; afterwards the old one could no longer be
    // reached from here.
    SaveChanges();
    *side.current = RowObject(side.grid, side.grid->Row());
    // Entering a number cell opens it for typing at once, without a further key or click.
    if (side.grid->Col() == NumberCol && TakesPriority(side, side.grid->Row()))
        side.grid->EditCell();
}

void frm34Prioritize::BeforeEdit(const GridSide& side, int row, int col, bool& cancel)
{
    // Makes the edited row's object current before any text changes, since ChangeEdit writes to
    // the current object and does not look at the row.
    SaveChanges();
    *side.current = RowObject(side.grid, row);
    if (col != NumberCol || !TakesPriority(side, row)) {
        cancel = true;
        return;
    }
    side.grid->SetEditMaxLength(4);
}

void frm34Prioritize::ChangeEdit(const GridSide& side)
{
    // Text changes count only while a cell is being edited and there is an object to receive the
    // value.
    if (!*side.current || !side.grid->IsEditing())
        return;
    // Runs on every change of the text, so the bar, the object and the percentages follow the
    // typing. The cell's own text is left alone until AfterEdit.
    const qint32 v = TypedPriority(side.grid->EditText());
    side.grid->SetCellFloodPercent(side.grid->EditRow(), BarCol, v * 10);
    (*side.current)->SetPriority(v);
    ShowPercents(side.grid);
}

void frm34Prioritize::AfterEdit(const GridSide& side, int row, int col)
{
    u91Trace::TraceLine(side.name + QStringLiteral("_AfterEdit"));

    // Replaces what was typed with the value it was taken for, so a typed 12 ends up showing 10,
    // as ChangeEdit stored it.
    side.grid->SetTextMatrix(row, col,
                             QString::number(TypedPriority(side.grid->TextMatrix(row, col))));
}

void frm34Prioritize::SetPriorityFromMouse(float x, const GridSide& side)
{
    FlexGrid* grid = side.grid;
    // The current row is used, not the one under the pointer, so a drag that strays up or down
    // still changes the row it belongs to.
    const int row = grid->Row();
    const auto object = RowObject(grid, row);
    // Without an object there is nothing to set, and without a cell width the pointer's position
    // cannot be turned into a value.
    if (!object || grid->CellWidth() <= 0)
        return;
    const qint32 value = FloodBar::ValueFromPointer(*grid, x);
    // Many pointer positions give the same value, so the cells are rewritten only when the number
    // differs from the one shown.
    if (grid->ValueMatrix(row, NumberCol) != double(value)) {
        grid->SetTextMatrix(row, NumberCol, QString::number(value));
        grid->SetCellFloodPercent(row, BarCol, value * 10);
    }
    object->SetPriority(value);
    ShowPercents(grid);
}

void frm34Prioritize::MouseDown(const GridSide& side, int button, float x)
{
    Q_UNUSED(button);
    FlexGrid* grid = side.grid;
    // The same change of current object as in EnterCell, needed here because dragging a bar opens
    // no edit.
    SaveChanges();
    *side.current = RowObject(grid, grid->Row());
    // The bar is told whether the row takes a priority, since SetPriorityFromMouse checks only
    // that there is an object. The callback holds side by reference and is good only during this
    // call, so it must not be kept for later; the same goes for the two handlers below.
    m_floodBar.MouseDown(*grid, TakesPriority(side, grid->Row()),
                         [this, x, &side] { SetPriorityFromMouse(x, side); });
}

void frm34Prioritize::MouseMove(const GridSide& side, int button, float x)
{
    // The button state is passed on, and m_floodBar decides whether the movement belongs to a drag
    // and the callback runs.
    m_floodBar.MouseMove(*side.grid, button, [this, x, &side] { SetPriorityFromMouse(x, side); });
}

void frm34Prioritize::MouseUp(const GridSide& side, int button, float x)
{
    m_floodBar.MouseUp(*side.grid, button, [this, x, &side] { SetPriorityFromMouse(x, side); });
}

} // namespace tovala
