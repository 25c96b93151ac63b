#pragma once

#include "platform/ui/ClipboardControl.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

class QLineEdit;

namespace grid {

// Cell alignments, numbered as the grid's own constants.
enum class Alignment {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9 // numbers right, other text left, centred vertically
};

// Column data types. A Boolean column shows a tick box: -1 ticked, 0 not.
enum class DataType { Empty, String, Boolean, Long, Single, Double, Currency, Date };

// Merging of equal neighbouring cells in the rows and columns whose merging is switched on.
enum class MergeMode {
    Never = 0,
    Free = 1,     // any cells
    FixedOnly = 5 // header cells only
};

// How the selection extends: Free, a block of cells; ByRow, whole rows.
enum class SelectionMode { Free = 0, ByRow = 1 };

// What Tab does in the grid: Controls, it moves the focus to the next control at once; Cells,
// it moves to the next cell (the first of the next row after a row's last) and leaves the grid
// only from its last cell, Shift+Tab likewise backwards from the first.
enum class TabBehavior { Controls = 0, Cells = 1 };

enum class SortOrder {
    GenericAscending = 1, // numerically when both texts are numbers, else as text
    GenericDescending = 2,
    NumericAscending = 3,
    NumericDescending = 4,
    StringNoCaseAscending = 5,
    StringNoCaseDescending = 6,
    StringAscending = 7,
    StringDescending = 8
};

// A block of cells, corners included.
struct CellRange
{
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;
    bool operator==(const CellRange&) const = default;
    bool Contains(int row, int col) const
    {
        return row >= row1 && row <= row2 && col >= col1 && col <= col2;
    }
};

// The worksheets' grid: rows and columns of text cells with fixed header rows and columns,
// per-cell colours, fonts and flood bars, tick-box columns, merging of equal neighbours,
// sorting, a cell editor and the events the worksheets handle.
//
// Sizes and positions are twips (15 to a pixel); colours are &HBBGGRR longs. Row and column
// numbers count from 0, header rows and columns included.
//
// Events are signals. Those with a reference argument (the cancel flag of BeforeEdit, the key
// of KeyPressEdit, KeyUpEdit and KeyDown) are raised synchronously: connect them directly (the
// default within the UI thread) and change the argument in the slot.
//
// Order of events:
// - The current cell changes (a click, a key, or code setting Row, Col or Select): a pending
//   edit is committed first (AfterEdit), then LeaveCell with the old cell still current, then
//   EnterCell with the new one. Setting the cell that is already current raises nothing.
// - A mouse press on a data cell makes that cell current (its EnterCell handling runs) before
//   MouseDown is raised; while the button stays down the current cell stays the pressed one
//   (dragging only extends the selection). After MouseDown, a left press on a tick box
//   toggles it (BeforeEdit, the new value, AfterEdit), and a left press on the cell that was
//   already current starts the editor when the grid is Editable.
// - An edit: BeforeEdit (cancel: no edit), then per typed key KeyPressEdit (KeyAscii 0 drops
//   the key, another code types that character instead), ChangeEdit after every change of the
//   editor text, KeyUpEdit at every key release, and AfterEdit when the edit ends (Enter, an
//   arrow up or down, another cell, the focus leaving the grid, CommitPendingEdit). Escape
//   puts the original text back into the editor (raising ChangeEdit when it differs, so that
//   handlers that follow every keystroke follow it back too) and ends the edit without
//   AfterEdit.
// Structural changes made by code (Rows, Cols, RemoveItem, AddItem, Sort) raise no cell
// events; an open edit they would disturb is committed first.
//
// A new grid has one row and one column, one fixed row, no fixed column, no current cell
// (Row and Col -1 until code or a click sets one) and is not Editable.
class FlexGrid : public QAbstractScrollArea, public ui::ClipboardControl
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Layout.
    int Rows() const { return int(m_rows.size()); }
    void SetRows(int rows);
    int Cols() const { return m_cols; }
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int cols);
    // Column width in twips; -1 gives the default width.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    // Row height in twips; -1 gives the default height.
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    // The inner size of the grid in twips (without frame and scroll bars).
    int ClientWidth() const;
    int ClientHeight() const;
    // The column that takes the room the other columns leave in the grid's width, shown never
    // narrower than its ColWidth, which keeps the width that was set; -1 (the default) for none.
    void SetStretchCol(int col);
    // Whether cell texts wrap at word boundaries to their cell's width, in cells with room for
    // more than one line (a header row made taller by AutoSizeRow); in a row of one line a
    // text too wide is cut all the same.
    void SetWordWrap(bool wrap);
    // Makes the row as high as the texts of its cells need at their widths (a merged block as
    // one cell), and never lower than the default height.
    void AutoSizeRow(int row);

    // Content.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // The cell's numeric value: the leading number of its text (0 when there is none).
    double ValueMatrix(int row, int col) const;
    // The current cell's text.
    QString Text() const;
    void SetText(const QString& text);
    // The text as the cell shows it: the column's display pattern applied to data cells;
    // empty for a tick box.
    QString DisplayText(int row, int col) const;
    // Whether the cell's text (of its merged block) does not show whole in it at the grid's
    // font. A cut text shows its beginning and an ellipsis, and shows whole as the tooltip of
    // its cell.
    bool IsTextCut(int row, int col) const;
    // The width in twips a cell needs for its text on one line, margins included.
    int TextWidth(int row, int col) const;
    // The same for a text in a cell of the grid's font (to size a column for what it may show).
    int TextWidth(const QString& text) const;
    // The width in twips the column needs to show the text of each of its cells on one line;
    // a block merged across several columns does not count.
    int ColTextWidth(int col) const;
    // The width a column is shown at, in twips: 0 when hidden, the stretch column's share.
    int ShownColWidth(int col) const;
    QVariant RowData(int row) const;
    void SetRowData(int row, const QVariant& data);
    // Adds a row (at `index`, or at the end when -1) with tab-separated cell texts.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int row);

    // Columns.
    Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Alignment alignment);
    // Alignment of the column's header cells.
    Alignment FixedAlignment(int col) const;
    void SetFixedAlignment(int col, Alignment alignment);
    DataType ColDataType(int col) const;
    void SetColDataType(int col, DataType type);
    QString ColFormat(int col) const;
    void SetColFormat(int col, const QString& format);

    // Cells. A cell's own alignment and colours override those of its column and grid; a
    // colour of -1 clears the cell's own.
    Alignment CellAlignment(int row, int col) const;
    void SetCellAlignment(int row, int col, Alignment alignment);
    void SetCellAlignment(int row1, int col1, int row2, int col2, Alignment alignment);
    long CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, long colour);
    void SetCellBackColor(int row1, int col1, int row2, int col2, long colour);
    long CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, long colour);
    void SetCellForeColor(int row1, int col1, int row2, int col2, long colour);
    // Percentage 0-100 of the cell's width filled from its left edge in the flood colour.
    int CellFloodPercent(int row, int col) const;
    void SetCellFloodPercent(int row, int col, int percent);
    // Whether the cell is ticked (a tick box shows -1 ticked, 0 not).
    bool CellChecked(int row, int col) const;

    // Grid colours.
    long BackColor() const { return m_backColour; }
    void SetBackColor(long colour);
    void SetForeColor(long colour);
    // The colour of the fixed rows' and columns' backs, the system's button colour.
    long BackColorFixed() const { return m_backColourFixed; }
    long FloodColor() const { return m_floodColour; }
    void SetFloodColor(long colour);

    // Merging: equal, non-empty neighbouring texts in a row whose MergeRow is set join into one
    // cell, and likewise down a column whose MergeCol is set; recomputed from the content.
    void SetMergeCells(MergeMode mode);
    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void SetMergeCol(int col, bool merge);
    // The block of cells shown as one with the given cell (the cell alone when unmerged).
    CellRange MergedRange(int row, int col) const;

    // Current cell and selection. Row and Col are -1 while no data cell is current.
    int Row() const { return m_row; }
    void SetRow(int row);
    int Col() const { return m_col; }
    void SetCol(int col);
    // Makes (row, col) current (one LeaveCell/EnterCell pair) and selects up to (rowSel, colSel)
    // (-1: the cell alone).
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    // The selected block, corners sorted (in ByRow mode across all data columns).
    CellRange Selection() const;
    // ByRow: the selection is whole rows, drawn highlighted with the current row among them
    // whether or not the grid has the focus, so that the row the other controls of a form edit
    // stays in sight. Free (the default): a block, highlighted when it is more than one cell.
    void SetSelectionMode(SelectionMode mode);
    // Whether the user extends the selection beyond the current cell by dragging, Shift+click
    // and Shift with the arrow keys (the default). A grid whose drags set values of its own
    // (a flood bar) keeps its selection to the current cell. Code can still select a block.
    void SetAllowSelection(bool allow);
    // Controls, the default, or Cells; a move by Tab raises the events of any move of the
    // current cell, the open edit committed first.
    void SetTabBehavior(TabBehavior behavior) { m_tabBehavior = behavior; }
    // The cell under the pointer at the last mouse event, -1 outside the cells.
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // Left edge and width of the current cell (its merged block) in twips, in the grid's
    // coordinates, as the mouse events give the pointer.
    int CellLeft() const;
    int CellWidth() const;
    // Left edge of a column and top of a row in twips, in the grid's coordinates.
    int ColPos(int col) const;
    int RowPos(int row) const;
    // Scrolls so that the cell is in view.
    void ShowCell(int row, int col);

    // The selected cells as text: cells separated by tabs, rows by carriage returns. Setting it
    // fills the selected cells from such a text; cells the text does not reach become empty,
    // so setting an empty text clears the selection.
    QString Clip() const;
    void SetClip(const QString& text);
    // The main window's Edit menu on the grid (1 cut, 2 copy, 3 paste). Without an open editor
    // only Copy acts: cells changed behind the worksheet's edit events would not reach its data
    // objects. With the editor open the menu works on the editor's text instead.
    void EditClipboard(int action) override;

    // Sorts the data rows by a column; rows keep their colours, data and flood bars, and equal
    // keys keep their order. The current row follows its row.
    void Sort(SortOrder order, int col);

    // Editing. An Editable grid opens its editor when the user types into a data cell, presses
    // F2, double-clicks or clicks the current cell, and toggles tick boxes on a click or the
    // space bar; EditCell opens the editor on the current cell in any grid.
    bool Editable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }
    void EditCell();
    bool IsEditing() const { return m_editing; }
    int EditRow() const { return m_editRow; }
    int EditCol() const { return m_editCol; }
    // The most characters the user can type into the editor; 0 for no limit. Usually set in
    // BeforeEdit. Text already in the cell is never cut.
    int EditMaxLength() const { return m_editMaxLength; }
    void SetEditMaxLength(int length) { m_editMaxLength = length; }
    QString EditText() const;
    void SetEditText(const QString& text);
    // Replaces the selected text of the open editor (a paste).
    void SetEditSelText(const QString& text);
    // Ends an open edit as if the user pressed Enter: the editor's text goes into the cell and
    // AfterEdit is raised. Does nothing when no edit is open. The frame calls it before it
    // commits a worksheet.
    void CommitPendingEdit();
    // CommitPendingEdit of every grid on a form.
    static void CommitPendingEdits(QWidget* form);

    // The editor widget while an edit is open (for tests and focus handling), else nullptr.
    QLineEdit* Editor() const;
    // The grid a widget belongs to: the grid itself, or the grid whose cell editor it is
    // (the Edit menu finds the grid of the focused control this way); else nullptr.
    static FlexGrid* FromWidget(QWidget* widget);

    QSize sizeHint() const override;

signals:
    void EnterCell();
    void LeaveCell();
    void BeforeEdit(int row, int col, bool& cancel);
    void KeyPressEdit(int row, int col, int& keyAscii);
    void KeyUpEdit(int row, int col, int& keyCode, int shift);
    void ChangeEdit();
    void AfterEdit(int row, int col);
    // A key pressed while the grid itself (not the editor) has the focus; keyCode 0 consumes it.
    void KeyDown(int& keyCode, int shift);
    void Click();
    void DblClick();
    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in twips.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Tab and Shift+Tab in the grid and in its editor come here.
    bool focusNextPrevChild(bool next) override;

private:
    struct Cell
    {
        QString text;
        long backColour = -1;
        long foreColour = -1;
        int alignment = -1; // -1: the column's
        int flood = 0;
    };
    struct RowInfo
    {
        std::vector<Cell> cells;
        QVariant data;
        int height = -1;
        bool merge = false;
    };
    struct ColInfo
    {
        int width = -1;
        bool hidden = false;
        Alignment alignment = Alignment::General;
        Alignment fixedAlignment = Alignment::General;
        DataType type = DataType::Empty;
        QString format;
        bool merge = false;
    };

    bool ValidCell(int row, int col) const;
    bool IsFixed(int row, int col) const;
    bool IsDataCell(int row, int col) const;
    const Cell* CellAt(int row, int col) const;
    Cell* CellAt(int row, int col);
    template <typename Change>
    void ForEachCell(int row1, int col1, int row2, int col2, Change change);
    void MoveCurrent(int row, int col, int rowSel, int colSel);
    void ClampCurrent();
    bool StartEdit(bool selectAll);
    void EndEdit(bool commit, bool moveFocusToGrid);
    void ToggleCheck(int row, int col);
    bool HandleEditorKey(QKeyEvent* event);
    void InsertIntoEditor(const QString& text);
    void Relayout();
    // A column's width reaches no row: only the column edges are laid out again.
    void RelayoutColumns();
    void LayOutColumns();
    void LayOutRows();
    // What follows a layout: the scroll bars, the editor and a repaint.
    void AfterLayout();
    // A row's height in twips, the default one given.
    int RowHeightOr(int row, int defaultTwips) const;
    void UpdateScrollBars();
    void PlaceEditor();
    int DefaultRowHeightPx() const;
    int ColWidthPx(int col) const;
    // How a cell's text is drawn: its Qt text flags in a room of the height.
    int TextFlags(int row, int col, const QString& text, int height) const;
    // The room for the text inside a cell's rectangle.
    static QRect TextRoom(const QRect& cellRect);
    int RowHeightPx(int row) const;
    // Left of a column and top of a row in viewport pixels, scrolling included.
    int ColX(int col) const;
    int RowY(int row) const;
    QRect CellRect(int row, int col) const;
    QRect RangeRect(const CellRange& range) const;
    void HitTest(const QPoint& pos, int& row, int& col) const;
    const std::vector<CellRange>& MergeMap() const;
    void InvalidateMerge();
    int ButtonOf(Qt::MouseButton button) const;

    std::vector<RowInfo> m_rows;
    std::vector<ColInfo> m_colInfo;
    int m_cols = 0;
    int m_fixedRows = 1;
    int m_fixedCols = 0;
    int m_row = -1;
    int m_col = -1;
    int m_rowSel = -1;
    int m_colSel = -1;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    bool m_editable = false;
    int m_stretchCol = -1;
    bool m_wordWrap = false;
    SelectionMode m_selectionMode = SelectionMode::Free;
    bool m_allowSelection = true;
    TabBehavior m_tabBehavior = TabBehavior::Controls;
    MergeMode m_mergeMode = MergeMode::Never;
    long m_backColour;
    long m_foreColour;
    long m_backColourFixed;
    long m_foreColourFixed;
    long m_floodColour = 0xFF0000;

    // Editing state.
    QLineEdit* m_editor = nullptr;
    bool m_editing = false;
    int m_editRow = -1;
    int m_editCol = -1;
    int m_editMaxLength = 0;
    QString m_editOriginal;

    // Mouse state.
    bool m_pressed = false;

    // Pixel edges of the columns and rows before scrolling (size count + 1).
    std::vector<int> m_colEdges;
    std::vector<int> m_rowEdges;

    // Merge map cache: for every cell index its block; rebuilt when content or settings change.
    mutable std::vector<CellRange> m_mergeMap;
    mutable bool m_mergeValid = false;

    // The widths TextWidth measured by text, in the font they were measured in: sizing columns
    // measures the same figures cell after cell, and a measure lays the text out. A font is
    // compared, not hashed, at each look-up.
    mutable QFont m_textWidthsFont;
    mutable QHash<QString, int> m_textWidths;
};

} // namespace grid
