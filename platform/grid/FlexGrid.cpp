/*
 * Shows and edits a scrollable table of text cells with fixed heading rows and columns. Cells live
 * in m_rows and column settings in m_colInfo; sizes are kept in twips and turned into the pixel
 * edges m_colEdges and m_rowEdges, which hit testing, scrolling, painting and the editor read. A
 * change of size or count must therefore end in Relayout or RelayoutColumns, and a change that can
 * alter which cells join must call InvalidateMerge. Keys, clicks and the setters move the current
 * cell through MoveCurrent; a text edit runs from StartEdit through HandleEditorKey to EndEdit.
 */
#include "FlexGrid.h"
#include "GridFormat.h"

#include "platform/draw/ColorRef.h"
#include "platform/ui/CutText.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Services.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace grid {

using draw::ColorFromRef;
using draw::RefFromColor;
using draw::TwipsPerPixel;

namespace {

// A colour as &HBBGGRR, or -1 for "none" (the grid's own colour).
long ColourOrNone(long colour)
{
    // A negative colour of whatever size becomes -1, because the readers take a value >= 0 as the
    // cell's own colour. Other values lose the bits above the low 24, so 0x1FF0000 becomes
    // 0xFF0000.
    return colour < 0 ? -1 : (colour & 0xFFFFFF);
}

constexpr int DefaultColWidthTwips = 960;
// The lines between the cells, light grey.
constexpr long GridLineColour = 0xC0C0C0;

// True for a key that gives a printable character. Backspace (8), Return (13), Escape (27) and
// Delete (127) can carry text in a key event too, so control codes are turned away by number, and
// shortcuts with Ctrl or Meta by their modifier. The first UTF-16 unit of the text decides.
bool IsTypedCharacter(const QKeyEvent* event)
{
    if (event->text().isEmpty())
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QChar ch = event->text().at(0);
    return ch.unicode() >= 32 && ch.unicode() != 127;
}

// The pair is replaced before the lone \r; in the other order one Windows line break would turn
// into two.
QString WithNewlines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

Qt::Alignment QtAlignment(Alignment alignment, bool number)
{
    switch (alignment) {
    case Alignment::LeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::LeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::LeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case Alignment::CenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::CenterCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::CenterBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case Alignment::RightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::RightCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::RightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    case Alignment::General:
        break;
    }
    // General follows the content: numbers stand at the right and other text at the left, both
    // centred vertically.
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Rounds to the nearest pixel at 15 twips each: 960 twips give 64 pixels, 967 still give 64 and
// 968 give 65.
int PixelsFromTwips(long twips)
{
    return int(std::lround(double(twips) / TwipsPerPixel));
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    m_backColour = RefFromColor(palette().color(QPalette::Base));
    m_foreColour = RefFromColor(palette().color(QPalette::Text));
    m_backColourFixed = RefFromColor(palette().color(QPalette::Button));
    m_foreColourFixed = RefFromColor(palette().color(QPalette::ButtonText));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and MouseMove would not be
    // raised for a plain hover.
    viewport()->setMouseTracking(true);
    // paintEvent fills the whole viewport itself, so a background painted by Qt first would be
    // wasted work.
    viewport()->setAutoFillBackground(false);

    m_editor = new QLineEdit(viewport());
    m_editor->setObjectName(QStringLiteral("gridEditor"));
    m_editor->setFrame(false);
    m_editor->setContextMenuPolicy(Qt::NoContextMenu);
    m_editor->hide();
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textChanged, this, [this] {
        if (m_editing)
            emit ChangeEdit();
    });

    // Starts as a grid of one cell. The two calls also build the edge arrays and the scroll ranges
    // that the event handlers index.
    SetCols(1);
    SetRows(1);
}

FlexGrid::~FlexGrid()
{
    // The editor is destroyed after this object; its focus loss must not raise events of a
    // grid that is half gone.
    m_editing = false;
    m_editor->removeEventFilter(this);
    m_editor->disconnect(this);
}

// Climbs from a widget through its parents to the nearest grid, so the editor or the viewport
// leads to the grid that holds it. An ancestor that is a window ends the search, but a starting
// widget that is itself a window, such as a popup, still passes it on to its parent. A null widget
// gives null.
FlexGrid* FlexGrid::FromWidget(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<FlexGrid*>(w))
            return grid;
        if (w != widget && w->isWindow())
            break;
    }
    return nullptr;
}

// ----- layout -----

void FlexGrid::SetRows(int rows)
{
    rows = std::max(0, rows);
    // An edit in a row that is about to go is committed while the row still exists; after the
    // resize EndEdit would find no cell to write to.
    if (m_editing && m_editRow >= rows)
        EndEdit(true, true);
    const int old = Rows();
    m_rows.resize(rows);
    // Each row must hold exactly m_cols cells, because CellAt checks the column against m_cols and
    // not against the row's own vector.
    for (int r = old; r < rows; ++r)
        m_rows[r].cells.resize(m_cols);
    ClampCurrent();
    InvalidateMerge();
    Relayout();
}

void FlexGrid::SetCols(int cols)
{
    cols = std::max(0, cols);
    if (m_editing && m_editCol >= cols)
        EndEdit(true, true);
    m_cols = cols;
    m_colInfo.resize(cols);
    for (RowInfo& row : m_rows)
        row.cells.resize(cols);
    ClampCurrent();
    InvalidateMerge();
    Relayout();
}

// The count is not held to the number of rows, so code that indexes m_rowEdges with it must cut it
// with std::min first, as UpdateScrollBars does. The merge map depends on it too, because a fixed
// cell does not join a data cell.
void FlexGrid::SetFixedRows(int rows)
{
    m_fixedRows = std::max(0, rows);
    InvalidateMerge();
    Relayout();
}

void FlexGrid::SetFixedCols(int cols)
{
    m_fixedCols = std::max(0, cols);
    InvalidateMerge();
    Relayout();
}

// A stored width below 0 means "not set" and reads as 960 twips, 64 pixels. A hidden column still
// reports its width here; ShownColWidth is the one that gives 0 for it.
int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    return m_colInfo[col].width < 0 ? DefaultColWidthTwips : m_colInfo[col].width;
}

void FlexGrid::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[col].width = twips < 0 ? -1 : twips;
    // Row edges do not depend on column widths, so the rows are not laid out again. A row sized to
    // its wrapped text keeps its height until AutoSizeRow is called again.
    RelayoutColumns();
}

bool FlexGrid::ColHidden(int col) const
{
    return col >= 0 && col < m_cols && m_colInfo[col].hidden;
}

void FlexGrid::SetColHidden(int col, bool hidden)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[col].hidden = hidden;
    RelayoutColumns();
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    return RowHeightOr(row, DefaultRowHeightPx() * TwipsPerPixel);
}

// The row must be valid; it is not checked here. The default comes in as an argument so that a
// loop over many rows need not ask the font each time.
int FlexGrid::RowHeightOr(int row, int defaultTwips) const
{
    return m_rows[row].height < 0 ? defaultTwips : m_rows[row].height;
}

void FlexGrid::SetRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows())
        return;
    m_rows[row].height = twips < 0 ? -1 : twips;
    Relayout();
}

int FlexGrid::ClientWidth() const
{
    return viewport()->width() * TwipsPerPixel;
}

int FlexGrid::ClientHeight() const
{
    return viewport()->height() * TwipsPerPixel;
}

// The width a column takes on screen in twips: 0 when hidden, and for the stretch column whatever
// the others leave, but not less than its own width. With a client width of 4800 and 3000 taken by
// the others, a stretch column of 960 gets 1800; with 4500 taken it keeps 960 and the grid
// scrolls.
int FlexGrid::ShownColWidth(int col) const
{
    if (col < 0 || col >= m_cols || m_colInfo[col].hidden)
        return 0;
    const int width = ColWidth(col);
    if (col != m_stretchCol)
        return width;
    int others = 0;
    for (int c = 0; c < m_cols; ++c)
        if (c != col && !m_colInfo[c].hidden)
            others += ColWidth(c);
    return std::max(width, ClientWidth() - others);
}

void FlexGrid::SetStretchCol(int col)
{
    // The column need not exist yet: a number past the last column matches nothing in
    // ShownColWidth until SetCols adds it.
    m_stretchCol = col >= 0 ? col : -1;
    RelayoutColumns();
}

void FlexGrid::SetWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    viewport()->update();
}

// Sets the height of a row from its tallest text, wrapped at the present column widths, and not
// below the default height. Blocks that span several rows are left out, since their text does not
// belong to one row.
void FlexGrid::AutoSizeRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    int needed = DefaultRowHeightPx();
    // The left edge of a column as the columns are shown now: while the grid is being resized
    // the laid-out edges still follow its old width.
    const auto edge = [this](int col) {
        long twips = 0;
        for (int c = 0; c < col; ++c)
            twips += ShownColWidth(c);
        return PixelsFromTwips(twips);
    };
    // A text of one line needs no more than the default height, whatever its font reports.
    const auto oneLine = [this](const QRect& room) {
        return QFontMetrics(font()).boundingRect(room, 0, QStringLiteral("X")).height();
    };
    for (int c = 0; c < m_cols; ++c) {
        const CellRange range = MergedRange(row, c);
        // A block is measured once, from its first cell, and only when it lies in this row.
        if (range.col1 != c || range.row1 != range.row2 || ColWidthPx(c) <= 0)
            continue;
        const QString text = WithNewlines(DisplayText(row, c));
        if (text.isEmpty())
            continue;
        // The width is the difference of two rounded edges, not a sum of rounded widths, so it
        // agrees with what the next layout gives the block.
        const int width = edge(range.col2 + 1) - edge(range.col1);
        const QRect room = TextRoom(QRect(0, 0, width, 1 << 20));
        // The room of 1 << 20 pixels is tall enough for TextFlags to allow wrapping whenever word
        // wrap is on, whatever height the row has now.
        const int flags = (TextFlags(row, c, text, room.height()) & ~int(Qt::AlignVertical_Mask)) |
                          int(Qt::AlignTop);
        // With a default height of 17 pixels and a single line of 13, a text that measures 39
        // needs 39 + 17 - 13 = 43 pixels.
        const QRect used = QFontMetrics(font()).boundingRect(room, flags, text);
        // The default height's air above and below the text is kept.
        needed = std::max(needed, used.height() + DefaultRowHeightPx() - oneLine(room));
    }
    // This is stored as a height of the row's own, so the row stops following the font's default
    // until SetRowHeight is given a negative value.
    m_rows[row].height = needed * TwipsPerPixel;
    Relayout();
}

// The font's height plus 4 pixels, but at least 17: a font 12 high gives 17, one 16 high gives 20.
int FlexGrid::DefaultRowHeightPx() const
{
    return std::max(17, fontMetrics().height() + 4);
}

// Both edge arrays must be ready before AfterLayout, because the scroll ranges and the editor's
// place are worked out from them.
void FlexGrid::Relayout()
{
    LayOutColumns();
    LayOutRows();
    AfterLayout();
}

void FlexGrid::RelayoutColumns()
{
    LayOutColumns();
    AfterLayout();
}

// Column c lies between edges c and c + 1, hence one entry more than there are columns. Widths are
// summed in twips and only the sum is rounded, so errors do not pile up: three columns of 100
// twips give edges 0, 7, 13 and 20, where rounding each width alone would end at 21.
void FlexGrid::LayOutColumns()
{
    m_colEdges.assign(m_cols + 1, 0);
    long twips = 0;
    for (int c = 0; c < m_cols; ++c) {
        twips += ShownColWidth(c);
        m_colEdges[c + 1] = PixelsFromTwips(twips);
    }
}

void FlexGrid::LayOutRows()
{
    m_rowEdges.assign(Rows() + 1, 0);
    // The font's height is read once for the rows that keep the default.
    const int defaultTwips = DefaultRowHeightPx() * TwipsPerPixel;
    long twips = 0;
    for (int r = 0; r < Rows(); ++r) {
        twips += RowHeightOr(r, defaultTwips);
        m_rowEdges[r + 1] = PixelsFromTwips(twips);
    }
}

void FlexGrid::AfterLayout()
{
    UpdateScrollBars();
    PlaceEditor();
    viewport()->update();
}

// Only the part beyond the fixed rows and columns scrolls, and the bars count in pixels. With a
// viewport 300 wide, 64 of it fixed, and 500 pixels of data columns, the view is 236 and the bar
// runs from 0 to 264. When the data fits, the range is 0 to 0.
void FlexGrid::UpdateScrollBars()
{
    const int fixedWidth = m_colEdges[std::min(m_fixedCols, m_cols)];
    const int dataWidth = m_colEdges[m_cols] - fixedWidth;
    const int fixedHeight = m_rowEdges[std::min(m_fixedRows, Rows())];
    const int dataHeight = m_rowEdges[Rows()] - fixedHeight;
    const int viewWidth = std::max(0, viewport()->width() - fixedWidth);
    const int viewHeight = std::max(0, viewport()->height() - fixedHeight);
    horizontalScrollBar()->setRange(0, std::max(0, dataWidth - viewWidth));
    horizontalScrollBar()->setPageStep(std::max(1, viewWidth));
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, dataHeight - viewHeight));
    verticalScrollBar()->setPageStep(std::max(1, viewHeight));
    verticalScrollBar()->setSingleStep(DefaultRowHeightPx());
}

// The column must lie in 0 to m_cols - 1; nothing is checked here. A hidden column gives 0, which
// the loops over columns use to skip it.
int FlexGrid::ColWidthPx(int col) const
{
    return m_colEdges[col + 1] - m_colEdges[col];
}

int FlexGrid::RowHeightPx(int row) const
{
    return m_rowEdges[row + 1] - m_rowEdges[row];
}

// Fixed columns stay put and the others move left by the scroll position. A scrolled data column
// can thus have an x inside the fixed area, so hit testing and painting must treat that area
// apart.
int FlexGrid::ColX(int col) const
{
    if (col < m_fixedCols)
        return m_colEdges[col];
    return m_colEdges[col] - horizontalScrollBar()->value();
}

int FlexGrid::RowY(int row) const
{
    if (row < m_fixedRows)
        return m_rowEdges[row];
    return m_rowEdges[row] - verticalScrollBar()->value();
}

QRect FlexGrid::CellRect(int row, int col) const
{
    return QRect(ColX(col), RowY(row), ColWidthPx(col), RowHeightPx(row));
}

// QRect counts both corners as inside, and CellRect's bottom right is the last pixel inside its
// cell, so the two cells join without a gap or an extra pixel.
QRect FlexGrid::RangeRect(const CellRange& range) const
{
    const QRect first = CellRect(range.row1, range.col1);
    const QRect last = CellRect(range.row2, range.col2);
    return QRect(first.topLeft(), last.bottomRight());
}

// Finds the cell under a viewport position, or gives -1 for both when there is none. The scan goes
// through the fixed columns and rows before the scrolled ones and passes over those of no size.
void FlexGrid::HitTest(const QPoint& pos, int& row, int& col) const
{
    row = -1;
    col = -1;
    const int fixedWidth = m_colEdges[std::min(m_fixedCols, m_cols)];
    const int fixedHeight = m_rowEdges[std::min(m_fixedRows, Rows())];
    for (int c = 0; c < m_cols; ++c) {
        if (ColWidthPx(c) <= 0)
            continue;
        // A position over the fixed columns belongs to them, even when a scrolled data column has
        // the same x underneath.
        if (c >= m_fixedCols && pos.x() < fixedWidth)
            break;
        const int x = ColX(c);
        if (pos.x() >= x && pos.x() < x + ColWidthPx(c)) {
            col = c;
            break;
        }
    }
    for (int r = 0; r < Rows(); ++r) {
        if (RowHeightPx(r) <= 0)
            continue;
        if (r >= m_fixedRows && pos.y() < fixedHeight)
            break;
        const int y = RowY(r);
        if (pos.y() >= y && pos.y() < y + RowHeightPx(r)) {
            row = r;
            break;
        }
    }
    // A position beside the last column but level with a row is no cell, so a half-found result is
    // dropped.
    if (row < 0 || col < 0) {
        row = -1;
        col = -1;
    }
}

// The whole viewport is repainted because the fixed rows and columns do not move with the rest,
// and an open editor has to follow its cell.
void FlexGrid::scrollContentsBy(int, int)
{
    PlaceEditor();
    viewport()->update();
}

void FlexGrid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Relayout(); // the default row height follows the font
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_stretchCol >= 0) {
        // The stretch column follows the new width.
        RelayoutColumns();
        return;
    }
    // Without a stretch column the edges do not depend on the viewport, so only the scroll ranges
    // and the editor need work.
    UpdateScrollBars();
    PlaceEditor();
}

bool FlexGrid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    int row = -1;
    int col = -1;
    HitTest(help->pos(), row, col);
    // Off the cells HitTest gives -1, -1. MergedRange hands that back unchanged, and ValidCell
    // then keeps the cell from being looked up and the tip empty.
    const CellRange range = MergedRange(row, col);
    const bool cut = ValidCell(row, col) && IsTextCut(row, col);
    ui::ShowTipWhenCut(help, this, cut ? DisplayText(range.row1, range.col1) : QString(), cut);
    return true;
}

QSize FlexGrid::sizeHint() const
{
    return QSize(320, 200);
}

// Scrolls by the least amount that brings the cell into view; fixed and missing rows or columns
// cause no scrolling. With a view of 100 at position 0, a row from 150 to 170 scrolls to min(150,
// 70) = 70, its bottom at the edge. A row from 150 to 300 does not fit, so min(150, 200) = 150
// shows its top.
void FlexGrid::ShowCell(int row, int col)
{
    if (row >= m_fixedRows && row < Rows()) {
        const int fixedHeight = m_rowEdges[std::min(m_fixedRows, Rows())];
        const int top = m_rowEdges[row] - fixedHeight;
        const int bottom = m_rowEdges[row + 1] - fixedHeight;
        const int view = std::max(0, viewport()->height() - fixedHeight);
        QScrollBar* bar = verticalScrollBar();
        if (top < bar->value())
            bar->setValue(top);
        else if (bottom > bar->value() + view)
            bar->setValue(std::min(top, bottom - view));
    }
    if (col >= m_fixedCols && col < m_cols) {
        const int fixedWidth = m_colEdges[std::min(m_fixedCols, m_cols)];
        const int left = m_colEdges[col] - fixedWidth;
        const int right = m_colEdges[col + 1] - fixedWidth;
        const int view = std::max(0, viewport()->width() - fixedWidth);
        QScrollBar* bar = horizontalScrollBar();
        if (left < bar->value())
            bar->setValue(left);
        else if (right > bar->value() + view)
            bar->setValue(std::min(left, right - view));
    }
}

// ----- content -----

bool FlexGrid::ValidCell(int row, int col) const
{
    return row >= 0 && row < Rows() && col >= 0 && col < m_cols;
}

// The indexes are not checked, and with a fixed row or column in the grid a -1 counts as fixed.
// Code that needs a real cell to edit asks IsDataCell.
bool FlexGrid::IsFixed(int row, int col) const
{
    return row < m_fixedRows || col < m_fixedCols;
}

bool FlexGrid::IsDataCell(int row, int col) const
{
    return ValidCell(row, col) && !IsFixed(row, col);
}

// Applies a change to every cell of a block given by two corners in any order, then repaints.
template <typename Change>
void FlexGrid::ForEachCell(int row1, int col1, int row2, int col2, Change change)
{
    // The block may reach outside the grid; CellAt gives null there and those positions are
    // skipped.
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
            if (Cell* cell = CellAt(r, c))
                change(*cell);
    viewport()->update();
}

const FlexGrid::Cell* FlexGrid::CellAt(int row, int col) const
{
    return ValidCell(row, col) ? &m_rows[row].cells[col] : nullptr;
}

// The pointer can go stale when rows or columns are added or removed, so it must not be kept
// across a signal whose handler may do that.
FlexGrid::Cell* FlexGrid::CellAt(int row, int col)
{
    return ValidCell(row, col) ? &m_rows[row].cells[col] : nullptr;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const Cell* cell = CellAt(row, col);
    return cell ? cell->text : QString();
}

// Ignores a cell outside the grid. An unchanged text returns early, which keeps the merge map
// valid and spares a repaint when a form fills in the same values again.
void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    Cell* cell = CellAt(row, col);
    if (!cell || cell->text == text)
        return;
    cell->text = text;
    InvalidateMerge();
    viewport()->update();
}

double FlexGrid::ValueMatrix(int row, int col) const
{
    return LeadingNumber(TextMatrix(row, col));
}

QString FlexGrid::Text() const
{
    return TextMatrix(m_row, m_col);
}

void FlexGrid::SetText(const QString& text)
{
    SetTextMatrix(m_row, m_col, text);
}

// The text as painted. The fixed test comes first so that the heading of a Boolean column still
// shows its words; the data cells of such a column give an empty text because a check box is
// painted instead. Headings skip the column's format.
QString FlexGrid::DisplayText(int row, int col) const
{
    const Cell* cell = CellAt(row, col);
    if (!cell)
        return {};
    if (IsFixed(row, col))
        return cell->text;
    if (m_colInfo[col].type == DataType::Boolean)
        return {};
    return FormatCellText(cell->text, m_colInfo[col].format);
}

int FlexGrid::TextFlags(int row, int col, const QString& text, int height) const
{
    // Only a cell with room for a second line wraps; in a row of one line a long text is cut.
    const bool wrap = m_wordWrap && height >= 2 * QFontMetrics(font()).height();
    // Whether the text is a number matters only under General alignment. The callers pass the
    // displayed text, so it is the formatted value that decides.
    return int(QtAlignment(CellAlignment(row, col), IsNumber(text))) |
           (wrap ? int(Qt::TextWordWrap) : 0);
}

// Leaves 2 pixels at the left, 3 at the right and 1 at the bottom, where the grid lines run: a
// cell of 64 by 17 has room for text of 59 by 16. TextWidth counts the same margins, so the two
// must change together.
QRect FlexGrid::TextRoom(const QRect& cellRect)
{
    return cellRect.adjusted(2, 0, -3, -1);
}

// Asks with the same room and flags that painting uses, so the tip appears for the texts that are
// shown cut. A merged block is judged by its first cell and its whole rectangle, whichever of its
// cells is given.
bool FlexGrid::IsTextCut(int row, int col) const
{
    if (!ValidCell(row, col))
        return false;
    const CellRange range = MergedRange(row, col);
    if (!IsFixed(range.row1, range.col1) && m_colInfo[range.col1].type == DataType::Boolean)
        return false;
    const QRect rect = RangeRect(range);
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    const QString text = WithNewlines(DisplayText(range.row1, range.col1));
    const QRect room = TextRoom(rect);
    return ui::TextIsCut(QFontMetrics(font()), room,
                         TextFlags(range.row1, range.col1, text, room.height()), text);
}

int FlexGrid::TextWidth(int row, int col) const
{
    return ValidCell(row, col) ? TextWidth(DisplayText(row, col)) : 0;
}

int FlexGrid::TextWidth(const QString& text) const
{
    // Kept small: a grid refilled with ever new texts measures afresh.
    constexpr qsizetype kMostKept = 4096;
    // The stored widths belong to one font, so a change of font empties the store before it is
    // read.
    if (!(m_textWidthsFont == font())) {
        m_textWidths.clear();
        m_textWidthsFont = font();
    }
    const auto found = m_textWidths.constFind(text);
    if (found != m_textWidths.constEnd())
        return *found;
    if (m_textWidths.size() >= kMostKept)
        m_textWidths.clear();
    // On one line (each line of a text of several): the margins of TextRoom, and a pixel for
    // the rounding of twips to pixels.
    const int margins = 2 + 3 + 1;
    const int width = QFontMetrics(font())
                          .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, WithNewlines(text))
                          .width();
    // A text 40 pixels wide gives (40 + 6) * 15 = 690 twips, a value that SetColWidth can take as
    // it is.
    const int twips = (width + margins) * TwipsPerPixel;
    m_textWidths.insert(text, twips);
    return twips;
}

// The widest text of a column, headings included. Cells in a block across several columns are left
// out, or one long title would set the width of the column below it. A column that does not exist
// gives 0, since its number is part of the loop's condition.
int FlexGrid::ColTextWidth(int col) const
{
    int widest = 0;
    for (int row = 0; row < Rows() && col >= 0 && col < m_cols; ++row) {
        const CellRange range = MergedRange(row, col);
        if (range.col1 == range.col2)
            widest = std::max(widest, TextWidth(row, col));
    }
    return widest;
}

QVariant FlexGrid::RowData(int row) const
{
    return row >= 0 && row < Rows() ? m_rows[row].data : QVariant();
}

void FlexGrid::SetRowData(int row, const QVariant& data)
{
    if (row >= 0 && row < Rows())
        m_rows[row].data = data;
}

// Inserts a row whose texts are separated by tabs: missing texts leave empty cells and surplus
// ones are dropped. An index below 0 or past the end appends the row.
void FlexGrid::AddItem(const QString& item, int index)
{
    if (index < 0 || index > Rows())
        index = Rows();
    // m_editRow is not shifted by the insertion, so an edit at or below that place is committed
    // first and reaches its own row.
    if (m_editing && m_editRow >= index)
        EndEdit(true, true);
    RowInfo row;
    row.cells.resize(m_cols);
    const QStringList texts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < m_cols && c < texts.size(); ++c)
        row.cells[c].text = texts[c];
    m_rows.insert(m_rows.begin() + index, std::move(row));
    // The current cell stays on the same content: with row 3 current, an insertion at 3 makes it
    // row 4. No LeaveCell or EnterCell is raised for that.
    if (m_row >= index)
        ++m_row;
    m_rowSel = m_row;
    m_colSel = m_col;
    InvalidateMerge();
    Relayout();
}

// A current row below the removed one moves up with its content. When the current row itself goes,
// the number stays and now names the row that followed; if it was the last, ClampCurrent steps
// back to the new last row, or to -1 when no data row is left.
void FlexGrid::RemoveItem(int row)
{
    if (row < 0 || row >= Rows())
        return;
    if (m_editing)
        EndEdit(true, true);
    m_rows.erase(m_rows.begin() + row);
    if (m_row > row)
        --m_row;
    ClampCurrent();
    m_rowSel = m_row;
    m_colSel = m_col;
    InvalidateMerge();
    Relayout();
}

// ----- columns and cells -----

Alignment FlexGrid::ColAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colInfo[col].alignment : Alignment::General;
}

void FlexGrid::SetColAlignment(int col, Alignment alignment)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[col].alignment = alignment;
    viewport()->update();
}

Alignment FlexGrid::FixedAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colInfo[col].fixedAlignment : Alignment::General;
}

void FlexGrid::SetFixedAlignment(int col, Alignment alignment)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[col].fixedAlignment = alignment;
    viewport()->update();
}

DataType FlexGrid::ColDataType(int col) const
{
    return col >= 0 && col < m_cols ? m_colInfo[col].type : DataType::Empty;
}

void FlexGrid::SetColDataType(int col, DataType type)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[col].type = type;
    viewport()->update();
}

QString FlexGrid::ColFormat(int col) const
{
    return col >= 0 && col < m_cols ? m_colInfo[col].format : QString();
}

void FlexGrid::SetColFormat(int col, const QString& format)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[col].format = format;
    viewport()->update();
}

// The cell's own alignment wins over the column's; a negative value means that none was set. Fixed
// and data cells of one column have separate defaults.
Alignment FlexGrid::CellAlignment(int row, int col) const
{
    const Cell* cell = CellAt(row, col);
    if (cell && cell->alignment >= 0)
        return Alignment(cell->alignment);
    return IsFixed(row, col) ? FixedAlignment(col) : ColAlignment(col);
}

void FlexGrid::SetCellAlignment(int row, int col, Alignment alignment)
{
    SetCellAlignment(row, col, row, col, alignment);
}

void FlexGrid::SetCellAlignment(int row1, int col1, int row2, int col2, Alignment alignment)
{
    ForEachCell(row1, col1, row2, col2, [&](Cell& cell) { cell.alignment = int(alignment); });
}

// The colour before any selection highlight: the cell's own, or else the grid's colour for fixed
// or for data cells.
long FlexGrid::CellBackColor(int row, int col) const
{
    const Cell* cell = CellAt(row, col);
    if (!cell)
        return m_backColour;
    if (cell->backColour >= 0)
        return cell->backColour;
    return IsFixed(row, col) ? m_backColourFixed : m_backColour;
}

void FlexGrid::SetCellBackColor(int row, int col, long colour)
{
    SetCellBackColor(row, col, row, col, colour);
}

void FlexGrid::SetCellBackColor(int row1, int col1, int row2, int col2, long colour)
{
    ForEachCell(row1, col1, row2, col2,
                [&](Cell& cell) { cell.backColour = ColourOrNone(colour); });
}

long FlexGrid::CellForeColor(int row, int col) const
{
    const Cell* cell = CellAt(row, col);
    if (!cell)
        return m_foreColour;
    if (cell->foreColour >= 0)
        return cell->foreColour;
    return IsFixed(row, col) ? m_foreColourFixed : m_foreColour;
}

void FlexGrid::SetCellForeColor(int row, int col, long colour)
{
    SetCellForeColor(row, col, row, col, colour);
}

void FlexGrid::SetCellForeColor(int row1, int col1, int row2, int col2, long colour)
{
    ForEachCell(row1, col1, row2, col2,
                [&](Cell& cell) { cell.foreColour = ColourOrNone(colour); });
}

int FlexGrid::CellFloodPercent(int row, int col) const
{
    const Cell* cell = CellAt(row, col);
    return cell ? cell->flood : 0;
}

void FlexGrid::SetCellFloodPercent(int row, int col, int percent)
{
    if (Cell* cell = CellAt(row, col)) {
        // The paint code fills this share of the cell's width, so a value above 100 would run over
        // the neighbouring cell.
        cell->flood = std::clamp(percent, 0, 100);
        viewport()->update();
    }
}

bool FlexGrid::CellChecked(int row, int col) const
{
    // A leading number other than 0 counts as checked, so "1" and "-1" both do.
    return LeadingNumber(TextMatrix(row, col)) != 0;
}

void FlexGrid::SetBackColor(long colour)
{
    // There is no "none" for the grid's own colour: -1 is cut to 0xFFFFFF, which is white.
    m_backColour = colour & 0xFFFFFF;
    viewport()->update();
}

void FlexGrid::SetForeColor(long colour)
{
    m_foreColour = colour & 0xFFFFFF;
    viewport()->update();
}

void FlexGrid::SetFloodColor(long colour)
{
    m_floodColour = colour & 0xFFFFFF;
    viewport()->update();
}

// ----- merging -----

void FlexGrid::SetMergeCells(MergeMode mode)
{
    m_mergeMode = mode;
    InvalidateMerge();
    viewport()->update();
}

bool FlexGrid::MergeRow(int row) const
{
    return row >= 0 && row < Rows() && m_rows[row].merge;
}

void FlexGrid::SetMergeRow(int row, bool merge)
{
    if (row < 0 || row >= Rows())
        return;
    m_rows[row].merge = merge;
    InvalidateMerge();
    viewport()->update();
}

bool FlexGrid::MergeCol(int col) const
{
    return col >= 0 && col < m_cols && m_colInfo[col].merge;
}

void FlexGrid::SetMergeCol(int col, bool merge)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[col].merge = merge;
    InvalidateMerge();
    viewport()->update();
}

// Marks the map as out of date without building it. Filling a thousand cells thus costs one
// rebuild, at the next call of MergedRange.
void FlexGrid::InvalidateMerge()
{
    m_mergeValid = false;
}

// The map holds, for each cell, the range of the whole block it belongs to, so any cell of a block
// leads to the same range. A position outside the grid comes back as its own range.
CellRange FlexGrid::MergedRange(int row, int col) const
{
    if (!ValidCell(row, col))
        return {row, col, row, col};
    return MergeMap()[size_t(row) * m_cols + col];
}

// Builds the map on demand and keeps it until InvalidateMerge. It starts with each cell as its own
// range, which is also the result when merging is off, and then joins equal neighbours in the rows
// and columns marked for merging.
const std::vector<CellRange>& FlexGrid::MergeMap() const
{
    if (m_mergeValid)
        return m_mergeMap;
    const int rows = Rows();
    m_mergeMap.assign(size_t(rows) * m_cols, CellRange{});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m_cols; ++c)
            m_mergeMap[size_t(r) * m_cols + c] = {r, c, r, c};
    m_mergeValid = true;
    if (m_mergeMode == MergeMode::Never)
        return m_mergeMap;

    // Outside Free mode only fixed cells merge. Empty cells do not join, so blank areas keep their
    // grid lines.
    auto mergeable = [&](int r, int c) {
        return (m_mergeMode == MergeMode::Free || IsFixed(r, c)) &&
               !m_rows[r].cells[c].text.isEmpty();
    };
    // The stored texts are compared, not the formatted ones, so two values that merely look alike
    // after formatting stay apart.
    auto joinable = [&](int r1, int c1, int r2, int c2) {
        return mergeable(r2, c2) && IsFixed(r1, c1) == IsFixed(r2, c2) &&
               m_rows[r1].cells[c1].text == m_rows[r2].cells[c2].text;
    };

    // Runs along the rows first; then down the columns, where a run only joins cells that
    // span the same columns.
    std::vector<CellRange> across = m_mergeMap;
    for (int r = 0; r < rows; ++r) {
        if (!m_rows[r].merge)
            continue;
        int c = 0;
        while (c < m_cols) {
            if (!mergeable(r, c)) {
                ++c;
                continue;
            }
            // The run grows while the next cell has the text of its first one. Texts A, A, B in
            // columns 0 to 2 give the range 0 to 1 for both A cells and leave B alone.
            int end = c;
            while (end + 1 < m_cols && joinable(r, c, r, end + 1))
                ++end;
            for (int k = c; k <= end; ++k)
                across[size_t(r) * m_cols + k] = {r, c, r, end};
            c = end + 1;
        }
    }
    // The row runs stay unchanged in `across` while the result is overwritten below, so the
    // comparison of spans does not see blocks already joined downwards.
    m_mergeMap = across;
    for (int c = 0; c < m_cols; ++c) {
        if (!m_colInfo[c].merge)
            continue;
        int r = 0;
        while (r < rows) {
            const CellRange span = across[size_t(r) * m_cols + c];
            if (!mergeable(r, c)) {
                ++r;
                continue;
            }
            int end = r;
            while (end + 1 < rows && joinable(r, c, end + 1, c)) {
                const CellRange next = across[size_t(end + 1) * m_cols + c];
                // The check keeps blocks rectangular. When row 0 spans columns 0 to 1 and row 1
                // only column 0, they stay apart although their texts in column 0 are equal.
                if (next.col1 != span.col1 || next.col2 != span.col2)
                    break;
                ++end;
            }
            // A run of one row is in the map already, from the pass along the rows.
            if (end > r)
                for (int rr = r; rr <= end; ++rr)
                    for (int cc = span.col1; cc <= span.col2; ++cc)
                        m_mergeMap[size_t(rr) * m_cols + cc] = {r, span.col1, end, span.col2};
            r = end + 1;
        }
    }
    return m_mergeMap;
}

// ----- current cell and selection -----

void FlexGrid::ClampCurrent()
{
    // A current row past the end moves to the last row, or to -1 when only fixed rows remain. The
    // column is treated alike, and no signals are raised.
    if (m_row >= Rows())
        m_row = Rows() > m_fixedRows ? Rows() - 1 : -1;
    if (m_col >= m_cols)
        m_col = m_cols > m_fixedCols ? m_cols - 1 : -1;
    // Without a current cell there is nothing to select, so the other end of the selection follows
    // it.
    if (m_row < 0 || m_col < 0) {
        m_rowSel = m_row;
        m_colSel = m_col;
    }
    m_rowSel = std::min(m_rowSel, Rows() - 1);
    m_colSel = std::min(m_colSel, m_cols - 1);
}

// Makes a cell current and sets the far end of the selection, where a negative end means the cell
// itself. Naming the cell that is already current changes the selection only: an edit goes on and
// no signals are raised. A cell outside the grid is ignored.
void FlexGrid::MoveCurrent(int row, int col, int rowSel, int colSel)
{
    if (!ValidCell(row, col))
        return;
    if (row == m_row && col == m_col) {
        m_rowSel = rowSel < 0 ? row : rowSel;
        m_colSel = colSel < 0 ? col : colSel;
        viewport()->update();
        return;
    }
    if (m_editing)
        EndEdit(true, true);
    // LeaveCell goes out while m_row and m_col still name the old cell, and after its edit is
    // committed, so a handler that reads Text() gets the final text of the cell being left.
    if (ValidCell(m_row, m_col))
        emit LeaveCell();
    m_row = row;
    m_col = col;
    m_rowSel = rowSel < 0 ? row : rowSel;
    m_colSel = colSel < 0 ? col : colSel;
    ShowCell(row, col);
    viewport()->update();
    // Raised last, when the cell, the selection and the scroll position are settled, because a
    // handler may itself move on to another cell.
    emit EnterCell();
}

void FlexGrid::SetRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Without a current column the first data column is taken, or column 0 when there are only
    // fixed ones.
    const int col = m_col >= 0 ? m_col : (m_fixedCols < m_cols ? m_fixedCols : 0);
    MoveCurrent(row, col, -1, -1);
}

void FlexGrid::SetCol(int col)
{
    if (col < 0 || col >= m_cols)
        return;
    const int row = m_row >= 0 ? m_row : (m_fixedRows < Rows() ? m_fixedRows : 0);
    MoveCurrent(row, col, -1, -1);
}

void FlexGrid::Select(int row, int col, int rowSel, int colSel)
{
    MoveCurrent(row, col, rowSel, colSel);
}

// Gives the corners in rising order whichever way the selection was made: current cell (5, 3) and
// far end (2, 1) give rows 2 to 5 and columns 1 to 3. By rows the columns widen to all data
// columns. Without a current cell every part is -1, which the callers test through row1.
CellRange FlexGrid::Selection() const
{
    if (!ValidCell(m_row, m_col))
        return {-1, -1, -1, -1};
    const int rowSel = m_rowSel < 0 ? m_row : m_rowSel;
    if (m_selectionMode == SelectionMode::ByRow)
        return {std::min(m_row, rowSel), m_fixedCols, std::max(m_row, rowSel), m_cols - 1};
    const int colSel = m_colSel < 0 ? m_col : m_colSel;
    return {std::min(m_row, rowSel), std::min(m_col, colSel), std::max(m_row, rowSel),
            std::max(m_col, colSel)};
}

void FlexGrid::SetSelectionMode(SelectionMode mode)
{
    m_selectionMode = mode;
    viewport()->update();
}

void FlexGrid::SetAllowSelection(bool allow)
{
    // This governs dragging and Shift in the mouse and key handlers. Select still sets a block for
    // the program when it is off.
    m_allowSelection = allow;
    if (!allow && ValidCell(m_row, m_col)) {
        m_rowSel = m_row;
        m_colSel = m_col;
        viewport()->update();
    }
}

// In twips from the viewport's left edge with scrolling taken into account, so it is negative for
// a cell that has moved out at the left. A merged cell counts as its whole block.
int FlexGrid::CellLeft() const
{
    if (!ValidCell(m_row, m_col))
        return 0;
    return RangeRect(MergedRange(m_row, m_col)).left() * TwipsPerPixel;
}

int FlexGrid::CellWidth() const
{
    if (!ValidCell(m_row, m_col))
        return 0;
    return RangeRect(MergedRange(m_row, m_col)).width() * TwipsPerPixel;
}

int FlexGrid::ColPos(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    return ColX(col) * TwipsPerPixel;
}

int FlexGrid::RowPos(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    return RowY(row) * TwipsPerPixel;
}

// ----- clip and sort -----

void FlexGrid::EditClipboard(int action)
{
    // With an open editor, 1 cuts, 2 copies and 3 pastes in its text.
    if (QLineEdit* editor = Editor()) {
        switch (action) {
        case 1:
            ui::services().SetClipboardText(editor->selectedText());
            SetEditSelText(QString());
            break;
        case 2:
            ui::services().SetClipboardText(editor->selectedText());
            break;
        case 3:
            SetEditSelText(ui::services().ClipboardText());
            break;
        default:
            break;
        }
        return;
    }
    // Without an editor only copying does something, and it takes the whole selection.
    if (action == 2)
        ui::services().SetClipboardText(Clip());
}

// Joins the stored texts, not the formatted ones, with tabs between cells and \r between rows, the
// form that SetClip reads back.
QString FlexGrid::Clip() const
{
    const CellRange range = Selection();
    if (range.row1 < 0)
        return {};
    QStringList lines;
    for (int r = range.row1; r <= range.row2; ++r) {
        QStringList cells;
        for (int c = range.col1; c <= range.col2; ++c)
            cells << TextMatrix(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

// Fills the selection and nothing beyond it: surplus lines and cells are dropped, and selected
// cells without a text are emptied. Pasting "a", a tab and "b" into two rows by two columns puts a
// and b in the first row and clears the second.
void FlexGrid::SetClip(const QString& text)
{
    const CellRange range = Selection();
    if (range.row1 < 0)
        return;
    QString normal = text;
    // The three kinds of line break become a single \r, the pair first so that it does not count
    // twice.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    normal.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList lines = normal.isEmpty() ? QStringList() : normal.split(QLatin1Char('\r'));
    for (int r = range.row1; r <= range.row2; ++r) {
        const int line = r - range.row1;
        const QStringList cells =
            line < lines.size() ? lines[line].split(QLatin1Char('\t')) : QStringList();
        for (int c = range.col1; c <= range.col2; ++c) {
            const int index = c - range.col1;
            m_rows[r].cells[c].text = index < cells.size() ? cells[index] : QString();
        }
    }
    InvalidateMerge();
    viewport()->update();
}

// Sorts the data rows by the texts of one column; fixed rows stay in place. Whole RowInfo records
// move, so heights, row data and colours travel with their texts.
void FlexGrid::Sort(SortOrder order, int col)
{
    if (col < 0 || col >= m_cols || Rows() <= m_fixedRows + 1)
        return;
    if (m_editing)
        EndEdit(true, true);
    // Row numbers are sorted instead of the rows themselves: the comparison can then read m_rows
    // undisturbed, and the current row can be found again afterwards.
    std::vector<int> order_(size_t(Rows() - m_fixedRows));
    std::iota(order_.begin(), order_.end(), m_fixedRows);
    auto text = [&](int r) -> const QString& { return m_rows[r].cells[col].text; };
    // Descending orders swap the operands instead of negating the result. Equal rows thus compare
    // as false both ways, which the sort requires.
    auto less = [&](int a, int b) {
        const QString& x = text(a);
        const QString& y = text(b);
        switch (order) {
        case SortOrder::NumericAscending:
            return LeadingNumber(x) < LeadingNumber(y);
        case SortOrder::NumericDescending:
            return LeadingNumber(y) < LeadingNumber(x);
        case SortOrder::StringNoCaseAscending:
            return x.compare(y, Qt::CaseInsensitive) < 0;
        case SortOrder::StringNoCaseDescending:
            return y.compare(x, Qt::CaseInsensitive) < 0;
        case SortOrder::StringAscending:
            return x.compare(y, Qt::CaseSensitive) < 0;
        case SortOrder::StringDescending:
            return y.compare(x, Qt::CaseSensitive) < 0;
        case SortOrder::GenericAscending:
        case SortOrder::GenericDescending: {
            const bool descending = order == SortOrder::GenericDescending;
            const QString& p = descending ? y : x;
            const QString& q = descending ? x : y;
            // Two numbers compare by value, so 9 comes before 10; other pairs compare as text
            // without regard to case.
            if (IsNumber(p) && IsNumber(q))
                return LeadingNumber(p) < LeadingNumber(q);
            return p.compare(q, Qt::CaseInsensitive) < 0;
        }
        }
        return false;
    };
    // A stable sort keeps equal rows in their earlier order, so sorting by one column and then by
    // another leaves the first order within equal values.
    std::stable_sort(order_.begin(), order_.end(), less);
    std::vector<RowInfo> sorted;
    sorted.reserve(order_.size());
    int newCurrent = m_row;
    for (size_t i = 0; i < order_.size(); ++i) {
        // Follows the current row to its new place: with one fixed row and the order 3, 1, 2, a
        // current row 3 becomes row 1.
        if (order_[i] == m_row)
            newCurrent = int(i) + m_fixedRows;
        sorted.push_back(std::move(m_rows[order_[i]]));
    }
    // The records were moved out into `sorted`, so they must all be moved back before anything
    // else reads the rows.
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + m_fixedRows);
    m_row = newCurrent;
    m_rowSel = m_row;
    m_colSel = m_col;
    InvalidateMerge();
    Relayout();
}

// ----- editing -----

QLineEdit* FlexGrid::Editor() const
{
    return m_editing ? m_editor : nullptr;
}

// An edit in another cell is committed first; an edit already open in the current cell simply goes
// on, since StartEdit returns at once.
void FlexGrid::EditCell()
{
    if (m_editing && (m_editRow != m_row || m_editCol != m_col))
        EndEdit(true, true);
    StartEdit(true);
}

// Opens the editor over the current cell and tells whether an edit is open afterwards. Check box
// cells and hidden columns refuse, and so can a BeforeEdit handler.
bool FlexGrid::StartEdit(bool selectAll)
{
    if (m_editing)
        return true;
    if (!IsDataCell(m_row, m_col) || m_colInfo[m_col].type == DataType::Boolean ||
        m_colInfo[m_col].hidden)
        return false;
    bool cancel = false;
    emit BeforeEdit(m_row, m_col, cancel);
    // The handler may have refused, opened an edit itself or removed the cell, so the conditions
    // are tested again after the signal.
    if (cancel || m_editing || !IsDataCell(m_row, m_col))
        return false;
    m_editRow = m_row;
    m_editCol = m_col;
    // The editor gets the stored text, not the formatted one; the copy is what Escape brings back.
    m_editOriginal = TextMatrix(m_row, m_col);
    {
        const QSignalBlocker blocker(m_editor);
        m_editor->setText(m_editOriginal);
    }
    m_editor->setFont(font());
    m_editor->setAlignment(QtAlignment(CellAlignment(m_row, m_col), IsNumber(m_editOriginal)) &
                           Qt::AlignHorizontal_Mask);
    // With the whole text selected the next typed character replaces it; otherwise the cursor goes
    // to the end, ready to add.
    if (selectAll)
        m_editor->selectAll();
    else
        m_editor->end(false);
    // This must be set before PlaceEditor, which does nothing while no edit is open.
    m_editing = true;
    PlaceEditor();
    m_editor->show();
    m_editor->raise();
    m_editor->setFocus(Qt::OtherFocusReason);
    viewport()->update();
    return true;
}

// Closes the edit, writing the text to the cell or dropping it. AfterEdit follows a commit only,
// even when the text did not change.
void FlexGrid::EndEdit(bool commit, bool moveFocusToGrid)
{
    if (!m_editing)
        return;
    // This runs while m_editing is still set, because the textChanged handler raises ChangeEdit
    // only then.
    if (!commit && m_editor->text() != m_editOriginal)
        m_editor->setText(m_editOriginal); // ChangeEdit follows the text back
    const QString text = m_editor->text();
    // The place and the text are copied and the state cleared before focus moves. Moving or hiding
    // the focused editor sends it a FocusOut, which would otherwise commit a second time.
    const int row = m_editRow;
    const int col = m_editCol;
    m_editing = false;
    m_editRow = -1;
    m_editCol = -1;
    if (moveFocusToGrid && m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    viewport()->update();
    if (!commit)
        return;
    // The cell is looked up again, because a handler run since the edit began may have removed it.
    if (Cell* cell = CellAt(row, col)) {
        cell->text = text;
        InvalidateMerge();
    }
    // Comes last, with the edit closed and the text stored, so a handler can read the cell or
    // start another edit.
    emit AfterEdit(row, col);
}

void FlexGrid::CommitPendingEdit()
{
    EndEdit(true, true);
}

// Commits the open edits of a whole form, so that its values can be read from the cells. The form
// may itself be a grid, and grids nested at any depth are found.
void FlexGrid::CommitPendingEdits(QWidget* form)
{
    if (!form)
        return;
    if (auto* grid = qobject_cast<FlexGrid*>(form))
        grid->CommitPendingEdit();
    for (FlexGrid* grid : form->findChildren<FlexGrid*>())
        grid->CommitPendingEdit();
}

QString FlexGrid::EditText() const
{
    return m_editing ? m_editor->text() : QString();
}

void FlexGrid::SetEditText(const QString& text)
{
    if (m_editing)
        m_editor->setText(text);
}

void FlexGrid::SetEditSelText(const QString& text)
{
    if (m_editing)
        InsertIntoEditor(text);
}

// Replaces the editor's selection and cuts the new text to the length limit; a limit of 0 means
// none. With a limit of 10, a text of 8 and 3 of them selected, 5 characters stay and 5 more fit.
void FlexGrid::InsertIntoEditor(const QString& text)
{
    QString insert = text;
    if (m_editMaxLength > 0) {
        const int kept = int(m_editor->text().size() - m_editor->selectedText().size());
        const int room = std::max(0, m_editMaxLength - kept);
        insert = insert.left(room);
        // When nothing fits, the insertion is skipped altogether; inserting an empty text would
        // delete the selection.
        if (insert.isEmpty() && !text.isEmpty())
            return;
    }
    m_editor->insert(insert);
}

void FlexGrid::PlaceEditor()
{
    if (!m_editing || !ValidCell(m_editRow, m_editCol))
        return;
    // The editor covers the whole merged block but leaves the last pixel at the right and bottom,
    // where the grid lines run.
    const QRect rect = RangeRect(MergedRange(m_editRow, m_editCol)).adjusted(0, 0, -1, -1);
    m_editor->setGeometry(rect);
}

// Flips a check box cell without an editor but with the same BeforeEdit and AfterEdit signals as a
// text edit, so a program can refuse or follow both in one place.
void FlexGrid::ToggleCheck(int row, int col)
{
    bool cancel = false;
    emit BeforeEdit(row, col, cancel);
    if (cancel || !ValidCell(row, col))
        return;
    m_rows[row].cells[col].text =
        CellChecked(row, col) ? QStringLiteral("0") : QStringLiteral("-1");
    InvalidateMerge();
    viewport()->update();
    emit AfterEdit(row, col);
}

// Takes a key before the line edit sees it. True means the key is used up; false lets the line
// edit handle it.
bool FlexGrid::HandleEditorKey(QKeyEvent* event)
{
    if (!m_editing)
        return false;
    // The clipboard is the programs' services' business, never the editor's own.
    if (event->matches(QKeySequence::Paste)) {
        InsertIntoEditor(ui::services().ClipboardText());
        return true;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        const QString selected = m_editor->selectedText();
        if (!selected.isEmpty()) {
            ui::services().SetClipboardText(selected);
            if (event->matches(QKeySequence::Cut))
                m_editor->del();
        }
        return true;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // Row and column are saved first because EndEdit sets both to -1. From the first or last
        // data row the edit is committed and the current cell stays.
        const int row = m_editRow + (event->key() == Qt::Key_Down ? 1 : -1);
        const int col = m_editCol;
        EndEdit(true, true);
        if (row >= m_fixedRows && row < Rows())
            MoveCurrent(row, col, -1, -1);
        return true;
    }
    int ascii = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ascii = 13;
    else if (event->key() == Qt::Key_Escape)
        ascii = 27;
    else if (event->key() == Qt::Key_Backspace)
        ascii = 8;
    else if (IsTypedCharacter(event))
        ascii = event->text().at(0).unicode();
    if (ascii == 0)
        return false; // cursor keys, Delete and the like work in the editor as usual

    int key = ascii;
    emit KeyPressEdit(m_editRow, m_editCol, key);
    // The handler gets the key by reference: 0 swallows it. It may also have closed the edit, and
    // then there is nothing left to type into.
    if (!m_editing || key == 0)
        return true;
    if (key == 13) {
        EndEdit(true, true);
        return true;
    }
    if (key == 27) {
        EndEdit(false, true);
        return true;
    }
    // The line edit does the deleting, since it knows the cursor and the selection.
    if (key == 8)
        return false;
    if (key < 32)
        return true;
    // Inserts the code as the handler left it, so one that turns 97 into 65 makes a typed "a"
    // appear as "A".
    InsertIntoEditor(QString(QChar(char16_t(key))));
    return true;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor)
        return QAbstractScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return HandleEditorKey(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_editing && !key->isAutoRepeat()) {
            int code = ui::VirtualKey(key);
            emit KeyUpEdit(m_editRow, m_editCol, code, ui::ShiftState(key->modifiers()));
        }
        return false;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup keeps the edit open. Other losses of
        // focus commit it, without calling the focus back from the widget that has just received
        // it.
        if (m_editing && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            EndEdit(true, false);
        return false;
    }
    case QEvent::MouseButtonPress:
        // The middle button would paste the desktop's selection past the services.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

// ----- mouse and keyboard -----

int FlexGrid::ButtonOf(Qt::MouseButton button) const
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    int row = -1;
    int col = -1;
    HitTest(pos, row, col);
    m_mouseRow = row;
    m_mouseCol = col;
    const int button = ButtonOf(event->button());
    const int shift = ui::ShiftState(event->modifiers());
    // Noted before the cell moves: a first click on a text cell makes it current, and a click on
    // the cell that already was current opens the editor.
    const bool wasCurrent = row == m_row && col == m_col;

    if (m_editing)
        EndEdit(true, true);
    setFocus(Qt::MouseFocusReason);
    if (IsDataCell(row, col)) {
        // With Shift the current cell stays and the far end of the selection moves to the clicked
        // cell.
        if ((shift & 1) && m_allowSelection && ValidCell(m_row, m_col)) {
            m_rowSel = row;
            m_colSel = col;
            viewport()->update();
        } else {
            MoveCurrent(row, col, -1, -1);
        }
    }
    m_pressed = true;
    emit MouseDown(button, shift, float(pos.x() * TwipsPerPixel), float(pos.y() * TwipsPerPixel));

    // The position is compared with the current cell again, because handlers of the signals raised
    // above may have moved it. A check box reacts to the first click; a text cell needs
    // wasCurrent.
    if (event->button() == Qt::LeftButton && m_editable && IsDataCell(row, col) && row == m_row &&
        col == m_col && !(shift & 1)) {
        if (m_colInfo[col].type == DataType::Boolean)
            ToggleCheck(row, col);
        else if (wasCurrent && !m_editing)
            StartEdit(true);
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    int row = -1;
    int col = -1;
    HitTest(pos, row, col);
    m_mouseRow = row;
    m_mouseCol = col;
    // Dragging moves the far end of the selection. The comparison with the present end avoids a
    // repaint for moves within one cell.
    if (m_pressed && m_allowSelection && (event->buttons() & Qt::LeftButton) &&
        IsDataCell(row, col) && ValidCell(m_row, m_col) && (row != m_rowSel || col != m_colSel)) {
        m_rowSel = row;
        m_colSel = col;
        viewport()->update();
    }
    // Adds up the buttons held down, with the same values that ButtonOf gives: left and right
    // together make 3.
    int buttons = 0;
    if (event->buttons() & Qt::LeftButton)
        buttons |= 1;
    if (event->buttons() & Qt::RightButton)
        buttons |= 2;
    if (event->buttons() & Qt::MiddleButton)
        buttons |= 4;
    emit MouseMove(buttons, ui::ShiftState(event->modifiers()), float(pos.x() * TwipsPerPixel),
                   float(pos.y() * TwipsPerPixel));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    HitTest(pos, m_mouseRow, m_mouseCol);
    m_pressed = false;
    emit MouseUp(ButtonOf(event->button()), ui::ShiftState(event->modifiers()),
                 float(pos.x() * TwipsPerPixel), float(pos.y() * TwipsPerPixel));
    // Click follows MouseUp, also when the release is off the cells; m_mouseRow and m_mouseCol are
    // then -1.
    if (event->button() == Qt::LeftButton)
        emit Click();
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so a check box
// has to be toggled here too or fast clicks would be lost.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    int row = -1;
    int col = -1;
    HitTest(pos, row, col);
    m_mouseRow = row;
    m_mouseCol = col;
    m_pressed = true;
    emit DblClick();
    if (event->button() == Qt::LeftButton && m_editable && IsDataCell(row, col) && row == m_row &&
        col == m_col) {
        if (m_colInfo[col].type == DataType::Boolean)
            ToggleCheck(row, col);
        else if (!m_editing)
            StartEdit(false);
    }
}

// Handles a key in stages: KeyDown goes to the program first, then navigation, then the keys that
// start an edit. What remains goes to the base class.
void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    const int shift = ui::ShiftState(event->modifiers());
    int code = ui::VirtualKey(event);
    if (code != 0) {
        emit KeyDown(code, shift);
        // A handler that sets the code to 0 has swallowed the key.
        if (code == 0) {
            event->accept();
            return;
        }
    }
    const bool extend = (shift & 1) && m_allowSelection;
    int row = m_row;
    int col = m_col;
    // Without a current cell movement starts from the first data cell, or from -1 when there is
    // none. While Shift extends, it starts from the far end of the selection.
    if (!ValidCell(row, col)) {
        row = m_fixedRows < Rows() ? m_fixedRows : -1;
        col = m_fixedCols < m_cols ? m_fixedCols : -1;
    } else if (extend) {
        row = m_rowSel;
        col = m_colSel;
    }
    // Finds the next column that is not hidden, or stays where it was. Home and End start one step
    // outside the data columns, so that the first or last one can itself be the result.
    auto nextCol = [&](int from, int step) {
        for (int c = from + step; c >= m_fixedCols && c < m_cols; c += step)
            if (!m_colInfo[c].hidden)
                return c;
        return from;
    };
    // Counts rows at the default height: a viewport of 200 pixels with rows of 17 and one fixed
    // row gives 11 - 1 = 10. At least 1, so that paging moves even in a very low grid.
    const int visibleRows = std::max(1, viewport()->height() / DefaultRowHeightPx() - m_fixedRows);
    bool navigate = true;
    switch (event->key()) {
    case Qt::Key_Up:
        row = std::max(m_fixedRows, row - (ValidCell(m_row, m_col) ? 1 : 0));
        break;
    case Qt::Key_Down:
        row = ValidCell(m_row, m_col) ? std::min(Rows() - 1, row + 1) : row;
        break;
    case Qt::Key_Left:
        col = nextCol(col, -1);
        break;
    case Qt::Key_Right:
        col = nextCol(col, 1);
        break;
    case Qt::Key_Home:
        col = nextCol(m_fixedCols - 1, 1);
        break;
    case Qt::Key_End:
        col = nextCol(m_cols, -1);
        break;
    case Qt::Key_PageUp:
        row = std::max(m_fixedRows, row - visibleRows);
        break;
    case Qt::Key_PageDown:
        row = std::min(Rows() - 1, row + visibleRows);
        break;
    default:
        navigate = false;
        break;
    }
    if (navigate) {
        if (ValidCell(row, col)) {
            if (extend && ValidCell(m_row, m_col)) {
                m_rowSel = row;
                m_colSel = col;
                viewport()->update();
            } else {
                MoveCurrent(row, col, -1, -1);
            }
        }
        // Accepted even when nothing moved, so that the key does not scroll the area or reach the
        // form.
        event->accept();
        return;
    }
    if (!m_editable || !IsDataCell(m_row, m_col)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Space toggles the box; the remaining keys are used up here, as there is no text to type
    // into.
    if (m_colInfo[m_col].type == DataType::Boolean) {
        if (event->key() == Qt::Key_Space)
            ToggleCheck(m_row, m_col);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F2) {
        StartEdit(false);
        event->accept();
        return;
    }
    // The opening key goes through HandleEditorKey like later ones, so KeyPressEdit can change or
    // refuse it too.
    if (IsTypedCharacter(event)) {
        // Typing into a cell opens the editor on its whole text, which the key then replaces.
        if (StartEdit(true))
            HandleEditorKey(event);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// With Cells behaviour Tab walks through the data cells and passes over hidden columns. With four
// columns, one of them fixed, Tab goes from (2, 3) to (3, 1) and Shift+Tab from (2, 1) to (1, 3).
// Past the last or before the first data row the focus leaves the grid.
bool FlexGrid::focusNextPrevChild(bool next)
{
    if (m_tabBehavior == TabBehavior::Cells && ValidCell(m_row, m_col)) {
        const int step = next ? 1 : -1;
        int row = m_row;
        int col = m_col;
        while (true) {
            col += step;
            if (col >= m_cols) {
                col = m_fixedCols;
                ++row;
            } else if (col < m_fixedCols) {
                col = m_cols - 1;
                --row;
            }
            if (row < m_fixedRows || row >= Rows())
                break;
            if (!m_colInfo[col].hidden) {
                MoveCurrent(row, col, -1, -1);
                return true;
            }
        }
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    // The release of the key that opened the editor may still come to the grid.
    if (m_editing && !event->isAutoRepeat()) {
        int code = ui::VirtualKey(event);
        emit KeyUpEdit(m_editRow, m_editCol, code, ui::ShiftState(event->modifiers()));
        event->accept();
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

// ----- painting -----

void FlexGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // This colour remains visible where the viewport reaches beyond the last row or column.
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    const int rows = Rows();
    const int fixedRows = std::min(m_fixedRows, rows);
    const int fixedCols = std::min(m_fixedCols, m_cols);
    const int fixedWidth = m_colEdges[fixedCols];
    const int fixedHeight = m_rowEdges[fixedRows];
    const QRect view = viewport()->rect();
    const CellRange selection = Selection();
    const bool byRow = m_selectionMode == SelectionMode::ByRow;
    // A single selected cell is not highlighted outside ByRow mode; the dotted frame marks it when
    // the grid has the focus.
    const bool multiSelection = selection.row1 >= 0 && (selection.row1 != selection.row2 ||
                                                        selection.col1 != selection.col2);
    const QColor gridLine = ColorFromRef(GridLineColour);
    const QColor fixedLine = palette().color(QPalette::Dark);

    // Paints one cell, or a merged block given by its first cell and full rectangle. The order
    // matters: background, flood bar, check box or text, and the lines last so that nothing covers
    // them.
    auto paintCell = [&](int r, int c, const QRect& rect) {
        const Cell& cell = m_rows[r].cells[c];
        const bool fixed = IsFixed(r, c);
        // Whole selected rows are highlighted current cell and all, with or without the focus.
        const bool selected = !fixed && selection.Contains(r, c) &&
                              (byRow || (multiSelection && !(r == m_row && c == m_col)));
        QColor back = ColorFromRef(CellBackColor(r, c));
        QColor fore = ColorFromRef(CellForeColor(r, c));
        if (selected) {
            back = palette().color(QPalette::Active, QPalette::Highlight);
            fore = palette().color(QPalette::Active, QPalette::HighlightedText);
        }
        painter.fillRect(rect, back);
        if (cell.flood > 0 && !fixed) {
            // At 50 percent a cell 64 pixels wide gets a bar of 32. It lies over the background,
            // so it stays visible in a selected row.
            const int width = int(std::lround(rect.width() * cell.flood / 100.0));
            painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height() - 1),
                             ColorFromRef(m_floodColour));
        }
        if (!fixed && m_colInfo[c].type == DataType::Boolean) {
            QStyleOptionButton option;
            option.initFrom(this);
            // The box is 13 pixels at most and shrinks with a small cell. General alignment
            // centres it, unlike text.
            const int size = std::min({13, rect.width() - 2, rect.height() - 2});
            const Qt::Alignment align = QtAlignment(CellAlignment(r, c), false);
            int x = rect.left() + (rect.width() - size) / 2;
            if (CellAlignment(r, c) != Alignment::General) {
                if (align & Qt::AlignLeft)
                    x = rect.left() + 2;
                else if (align & Qt::AlignRight)
                    x = rect.right() - size - 2;
            }
            option.rect = QRect(x, rect.top() + (rect.height() - size) / 2, size, size);
            // Replaces the state taken from the grid by initFrom, so the boxes do not look focused
            // or hovered whenever the grid is.
            option.state =
                QStyle::State_Enabled | (CellChecked(r, c) ? QStyle::State_On : QStyle::State_Off);
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
        } else {
            const QString lines = WithNewlines(DisplayText(r, c));
            if (!lines.isEmpty()) {
                painter.setFont(font());
                painter.setPen(fore);
                const QRect textRect = TextRoom(rect);
                int flags = TextFlags(r, c, lines, textRect.height());
                QString shown = lines;
                // A text too wide for its cell shows its beginning, as a left-aligned one, and
                // an ellipsis where it is cut.
                if (!(flags & Qt::TextWordWrap) &&
                    painter.fontMetrics().boundingRect(textRect, flags, lines).width() >
                        textRect.width()) {
                    flags = (flags & ~int(Qt::AlignHorizontal_Mask)) | int(Qt::AlignLeft);
                    // Lines are shortened one by one, so a short line beside a long one keeps its
                    // full text.
                    QStringList cut = lines.split(QLatin1Char('\n'));
                    for (QString& line : cut)
                        line = ui::ElidedText(painter.fontMetrics(), line, textRect.width());
                    shown = cut.join(QLatin1Char('\n'));
                }
                painter.drawText(textRect, flags, shown);
            }
        }
        painter.setPen(fixed ? fixedLine : gridLine);
        // A cell draws its right and bottom lines only; the other two sides come from its
        // neighbours.
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    };

    // Paints one region of the grid; a merged block is painted once, from its first cell.
    auto paintRegion = [&](int row1, int row2, int col1, int col2, const QRect& clip) {
        if (row1 >= row2 || col1 >= col2 || clip.isEmpty())
            return;
        painter.save();
        painter.setClipRect(clip);
        std::vector<CellRange> painted;
        for (int r = row1; r < row2; ++r) {
            // Row edges only grow, so nothing further down can be visible. Rows above the area are
            // merely passed over.
            if (RowY(r) > clip.bottom())
                break;
            if (RowY(r) + RowHeightPx(r) < clip.top() || RowHeightPx(r) <= 0)
                continue;
            for (int c = col1; c < col2; ++c) {
                if (ColX(c) > clip.right())
                    break;
                if (ColX(c) + ColWidthPx(c) < clip.left() || ColWidthPx(c) <= 0)
                    continue;
                // A block whose first cell has scrolled out is still found from any of its visible
                // cells, and the clip cuts what lies outside. The list keeps it from being painted
                // again for its other cells.
                const CellRange range = MergedRange(r, c);
                if (range.row1 != range.row2 || range.col1 != range.col2) {
                    if (std::find(painted.begin(), painted.end(), range) != painted.end())
                        continue;
                    painted.push_back(range);
                }
                paintCell(range.row1, range.col1, RangeRect(range));
            }
        }
        painter.restore();
    };

    const QRect dataArea(fixedWidth, fixedHeight, view.width() - fixedWidth,
                         view.height() - fixedHeight);
    // The four regions have clips that do not overlap, so scrolled data cells cannot paint over
    // the headings.
    paintRegion(fixedRows, rows, fixedCols, m_cols, dataArea);
    paintRegion(0, fixedRows, fixedCols, m_cols,
                QRect(fixedWidth, 0, view.width() - fixedWidth, fixedHeight));
    paintRegion(fixedRows, rows, 0, fixedCols,
                QRect(0, fixedHeight, fixedWidth, view.height() - fixedHeight));
    paintRegion(0, fixedRows, 0, fixedCols, QRect(0, 0, fixedWidth, fixedHeight));

    // The dotted frame marks the current cell while the grid has the focus. An open editor covers
    // the cell, so the frame is left out then.
    if (IsDataCell(m_row, m_col) && !m_editing && hasFocus()) {
        painter.save();
        painter.setClipRect(dataArea);
        QPen pen(palette().color(QPalette::Text));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(RangeRect(MergedRange(m_row, m_col)).adjusted(1, 1, -2, -2));
        painter.restore();
    }
}

} // namespace grid
