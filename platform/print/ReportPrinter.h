#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The report printer: the one control every report section writes into. It lays out
// paragraphs, tables, text boxes and lines on pages measured in twips (1440 to the inch) from
// the top-left corner of the paper; font sizes are in points. The same calls build pages for the
// preview, go to the printer, or are written to a rich-text file; what a run does is set on the
// control before the run.
//
// Implementations: LayoutEngine (the pages, laid out with Qt's text layout), RecordingPrinter
// (logs every call, for tests), RtfReportWriter (the rich-text file) and PrinterControl (the
// control of the preview form: the engine, printing and the export together).
namespace print {

// The rectangle the last printed or measured paragraph or table occupied, as two corners.
struct Extent
{
    long x1 = 0;
    long y1 = 0;
    long x2 = 0;
    long y2 = 0;
    bool operator==(const Extent&) const = default;
};

// The settings of a table under construction (begin table .. end table), set per cell, per row,
// per range or for the whole table.
enum class TableCell {
    RowCount,        // Long: the number of body rows
    CellText,        // String: plain text, shown as it stands; CR LF breaks the line
    CellRichText,    // String: rich text, a fragment in braces ("{\b Fire Name:}  ") or a stored
                     // body ("{\rtf1..."); user text inside it must be escaped (RtfEscape)
    ColumnSpan,      // Integer: the cell covers this many columns from its own
    RowSpan,         // Integer: the cell covers this many rows from its own
    FontSize,        // Integer, points
    Bold,            // Boolean
    RowHeight,       // Integer, twips: fixed height of the row
    CellAlignment,   // Integer: the alignment code (see TextAlignment)
    RotatedText,     // Boolean: the text runs upwards
    KeepWithNext,    // Boolean: no page break between this row and the next
    RowSpacing,      // Integer, twips: extra space above the row's text
    RuleAbove,       // Integer: width in twips of a rule above the row; 0 none
    RuleBelow,       // Integer: the same below the row
    TextRow,         // Boolean: the row carries running text
    CategoryRow,     // Integer: 1 on category rows, drawn with a thin rule above them
    ColumnGroupMark, // Integer: 1 draws a rule right of the cell's column from its row down
};

// Which cells a table setting reaches. Rows count from 1 (row 0 is the header row), columns
// from 1. Column 0 is every column of the row; row -1 every row of the table. lastRow and
// lastColumn below 0 mean the same as row and column.
struct CellRange
{
    long row = -1;
    long column = 0;
    long lastRow = -1;
    long lastColumn = -1;

    CellRange() = default;
    CellRange(long row_) : row(row_) {}
    CellRange(long row_, long column_) : row(row_), column(column_) {}
    CellRange(long row_, long column_, long lastRow_, long lastColumn_)
        : row(row_), column(column_), lastRow(lastRow_), lastColumn(lastColumn_)
    {
    }
    static CellRange WholeTable() { return CellRange(); }
};

// The value of a table setting: a number (Booleans as 1 and 0) or a text.
struct CellValue
{
    double number = 0;
    QString text;
    bool isText = false;

    CellValue() = default;
    CellValue(int value) : number(value) {}
    CellValue(long value) : number(double(value)) {}
    CellValue(double value) : number(value) {}
    CellValue(bool value) : number(value ? 1 : 0) {}
    CellValue(const QString& value) : text(value), isText(true) {}
    CellValue(const char* value) : text(QString::fromUtf8(value)), isText(true) {}

    long toLong() const { return isText ? text.toLong() : long(number); }
    bool toBool() const { return toLong() != 0; }
    bool operator==(const CellValue&) const = default;
};

// A table row given as its cells: user text in a cell never splits it.
using TableRow = QStringList;
using TableRows = QList<TableRow>;

// Escapes plain text for a place inside rich text: "\", "{" and "}" get a backslash, line
// breaks (CR LF, CR or LF) become "\line ", characters above 127 their escapes (code page 1252,
// else Unicode). Producers build cell fragments with it: "{\b Fire Name:}  " + RtfEscape(name).
QString RtfEscape(const QString& text);

// The codes of the control:
// - text alignment and cell alignment: the code modulo 3 is the horizontal place (0 left,
//   1 centred, 2 right), the code divided by 3 the vertical place in a box or cell (0 top,
//   1 middle, 2 bottom): 0 the body text, 1 the headings, 6 left, 7 centred, 8 right at the
//   foot of a box. Codes outside 0..8 are the body alignment.
// - line spacing: 2 is double spacing; every other code single.
// - table border: 0 none, 1 a rule below the table, 2 above it, 3 above and below, 4 a box
//   round it, 5 rules between the columns, 6 those and 3, 7 every cell ruled.
// - header border: 0 none, any other value a rule under the header.
// - pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible.
// - brush pattern: 0 solid, 1 transparent, 2 horizontal, 3 vertical, 4 upward diagonal,
//   5 downward diagonal, 6 cross, 7 diagonal cross hatching.
// - draw shape: 1 a straight line between the line corners.
// - export format: 5 rich text (RTF), the only format written.
// - a column format entry: an optional "<", "^" or ">" (left, centred, right), the width in
//   twips, and an optional "!" that draws a rule down the right edge of the column. A column
//   without a mark right-aligns cells that hold a number and left-aligns the others.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;

    // --- Document and pages

    // Begins a new document at page 1 (raising the new-page event for it); everything until
    // EndDocument belongs to it.
    virtual void StartDocument() = 0;
    virtual void EndDocument() = 0;
    // Ends the current page and starts the next one, raising the new-page event.
    virtual void NewPage() = 0;
    // The pages have one column: output continues at the top of a new page.
    virtual void ColumnBreak() = 0;
    // The new-page event: called each time a page starts, after the previous page is finished
    // (its header fixed) and before any output goes to the new one. A new page asked for while
    // the handler runs is made, but raises no second event.
    virtual void SetNewPageHandler(std::function<void()> handler) = 0;
    // The number of the page being filled, from 1; 0 before the first document.
    virtual long CurrentPage() const = 0;
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    // Margins: a margin set while a page is filled applies from the next output on.
    virtual long LeftMargin() const = 0;
    virtual void SetLeftMargin(long twips) = 0;
    virtual long TopMargin() const = 0;
    virtual void SetTopMargin(long twips) = 0;
    virtual long RightMargin() const = 0;
    virtual void SetRightMargin(long twips) = 0;
    virtual long BottomMargin() const = 0;
    virtual void SetBottomMargin(long twips) = 0;
    // Where the next output starts. A current x that was set places the first line of the next
    // paragraph (or the next table) there; otherwise output starts at the left margin plus the
    // left indent. After a paragraph, current x is the left margin again.
    virtual long CurrentX() const = 0;
    virtual void SetCurrentX(long twips) = 0;
    virtual long CurrentY() const = 0;
    virtual void SetCurrentY(long twips) = 0;
    // The rectangle of the last paragraph or table printed or measured.
    virtual Extent OutputExtent() const = 0;

    // --- Text and fonts; each applies to all following output until changed

    virtual QString FontName() const = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual float FontSize() const = 0;
    virtual void SetFontSize(float points) = 0;
    virtual bool Bold() const = 0;
    virtual void SetBold(bool bold) = 0;
    virtual bool Italic() const = 0;
    virtual void SetItalic(bool italic) = 0;
    virtual int TextAlignment() const = 0;
    virtual void SetTextAlignment(int code) = 0;
    virtual int LineSpacing() const = 0;
    virtual void SetLineSpacing(int code) = 0;
    // The left indent shifts paragraphs and tables right of the left margin.
    virtual long LeftIndent() const = 0;
    virtual void SetLeftIndent(long twips) = 0;
    // Two further paragraph indents, kept with the settings; they move nothing.
    virtual long SecondIndent() const = 0;
    virtual void SetSecondIndent(long twips) = 0;
    virtual long ThirdIndent() const = 0;
    virtual void SetThirdIndent(long twips) = 0;
    // Extra space before (after) each following paragraph and table row.
    virtual long SpacingBefore() const = 0;
    virtual void SetSpacingBefore(long twips) = 0;
    virtual long SpacingAfter() const = 0;
    virtual void SetSpacingAfter(long twips) = 0;
    // Prints the text as a paragraph and ends the line; "" prints an empty line. A text that
    // begins "{\rtf" is a stored rich text and is rendered formatted; any other text is plain,
    // its CR LF pairs breaking lines.
    virtual void PrintParagraph(const QString& text) = 0;
    // Prints the text without ending the line: the next paragraph continues on it.
    virtual void PrintText(const QString& text) = 0;
    // Lays the text out as PrintParagraph would at the current position, without printing it
    // and without breaking it across pages; OutputExtent then holds where it would go.
    virtual void MeasureParagraph(const QString& text) = 0;

    // --- Tables

    // Prints a table at once: the column format ("7800|>2100|^800;") and its rows, each a list
    // of cells (missing trailing cells stay empty).
    virtual void TableString(const QString& format, const TableRows& rows) = 0;
    virtual int TableBorder() const = 0;
    virtual void SetTableBorder(int code) = 0;
    // The next AddTable and table settings build one table, printed at EndTable.
    virtual void BeginTable() = 0;
    // The column format, the header row's cells (an empty list: no header row) and the body
    // rows (empty when the rows come from the row count). The table takes the font, border and
    // spacing in force now.
    virtual void AddTable(const QString& format, const TableRow& header, const TableRows& body) = 0;
    virtual void SetTableCell(TableCell setting, const CellRange& range,
                              const CellValue& value) = 0;
    // A setting of the table under construction, as it stands for the range's first cell.
    virtual CellValue TableCellValue(TableCell setting, const CellRange& range) const = 0;
    // Prints the table at the current position, breaking it across pages between rows (a row
    // taller than a page is split between its lines, or clipped where it cannot be).
    virtual void EndTable() = 0;

    // --- Drawing (page coordinates in twips)

    virtual void DrawLine(long x1, long y1, long x2, long y2) = 0;
    virtual void SetLineCorners(long x1, long y1, long x2, long y2) = 0;
    virtual void DrawShape(int shape) = 0;
    // Colours are &H00BBGGRR references; pen widths in twips (0 the thinnest line).
    virtual long PenColor() const = 0;
    virtual void SetPenColor(long colour) = 0;
    virtual long PenWidth() const = 0;
    virtual void SetPenWidth(long twips) = 0;
    virtual int PenStyle() const = 0;
    virtual void SetPenStyle(int code) = 0;
    virtual long BrushColor() const = 0;
    virtual void SetBrushColor(long colour) = 0;
    virtual int BrushPattern() const = 0;
    virtual void SetBrushPattern(int code) = 0;
    // The text inside the rectangle, in the current font and text alignment; a height of 0
    // makes the box as tall as its text. With fill the box is filled with the brush and outlined
    // with the pen first. Moves neither current x nor current y.
    virtual void TextBox(const QString& text, long left, long top, long width, long height,
                         bool fill = false) = 0;

    // --- Page header: the one in force when a page is finished is printed on it

    // Up to three parts: left, centre, right; "%d" in the right part is the page number (the
    // left and centre parts are printed as they stand). No parts, or all empty: no header.
    virtual QStringList PageHeader() const = 0;
    virtual void SetPageHeader(const QStringList& parts) = 0;
    virtual QString HeaderFontName() const = 0;
    virtual void SetHeaderFontName(const QString& name) = 0;
    virtual float HeaderFontSize() const = 0;
    virtual void SetHeaderFontSize(float points) = 0;
    virtual bool HeaderBold() const = 0;
    virtual void SetHeaderBold(bool bold) = 0;
    virtual int HeaderBorder() const = 0;
    virtual void SetHeaderBorder(int code) = 0;

    // --- Output mode and export

    // True: the document builds pages for the preview; false: the finished document goes to
    // the printer.
    virtual bool PreviewMode() const = 0;
    virtual void SetPreviewMode(bool preview) = 0;
    // While it names a file, the document started is written to that file (only), in the
    // export format, when it ends.
    virtual QString ExportFile() const = 0;
    virtual void SetExportFile(const QString& path) = 0;
    virtual int ExportFormat() const = 0;
    virtual void SetExportFormat(int code) = 0;
    // Rich text put into the export as it stands, on the page being filled.
    virtual void SetRawExportText(const QString& rtf) = 0;
    // Prints the page shown in the preview.
    virtual void PrintPage() = 0;

    // --- The printer's fonts

    virtual long FontCount() const = 0;
    // The name of font i, from 0.
    virtual QString Fonts(long index) const = 0;
};

} // namespace print
