/*
 * Keeps the state shared by the report printers (position, fonts, margins, the open line, the
 * table under construction) and turns the public calls into Do... hooks that produce the output.
 * Printing, drawing and page calls start a document when none is running, whereas measuring does
 * not. Pieces from PrintText gather in m_openLine and reach DoParagraph as one paragraph, either
 * with the next PrintParagraph or when a call that moves the position, prints a table or ends the
 * page or document flushes them. Table settings go to m_table between AddTable and EndTable, which
 * hands the finished table to DoTable.
 */
#include "platform/print/ReportPrinterBase.h"

#include "platform/print/ReportFonts.h"
#include "platform/rtf/CodePage1252.h"

#include <stdexcept>

namespace print {

// Works one UTF-16 unit at a time. For example, a{b, CR LF, c becomes a\{b\line c; the space after
// \line and \tab ends the control word, so it does not show as text.
QString RtfEscape(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == '\r' || ch == '\n') {
            // Skips the LF of a CR LF pair so that the pair gives one break; LF followed by CR
            // still gives two.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += "\\line ";
        } else if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += char(ch);
        } else if (ch == '\t') {
            out += "\\tab ";
        } else if (ch < 0x20) {
            // Other control characters are dropped.
            continue;
        } else if (ch < 0x80) {
            out += char(ch);
        } else {
            rtf::cp1252::AppendEscaped(out, ch);
        }
    }
    return QString::fromLatin1(out);
}

ReportPrinterBase::ReportPrinterBase()
{
    m_headerFont.size = 10;
}

void ReportPrinterBase::SetPageSize(double width, double height)
{
    m_pageWidth = width;
    m_pageHeight = height;
}

void ReportPrinterBase::SetNewPageHandler(std::function<void()> handler)
{
    m_newPageHandler = std::move(handler);
}

// The flag stops a page started inside the handler from calling it again. It is cleared on an
// exception too, otherwise no later page would raise the event.
void ReportPrinterBase::RaiseNewPage()
{
    if (!m_newPageHandler || m_inNewPageHandler)
        return;
    m_inNewPageHandler = true;
    try {
        m_newPageHandler();
    } catch (...) {
        m_inNewPageHandler = false;
        throw;
    }
    m_inNewPageHandler = false;
}

// Drops an open line or unfinished table without printing it. m_inDocument is set before the
// handler runs, so output from the handler joins this document instead of starting another.
void ReportPrinterBase::StartDocument()
{
    m_openLine.clear();
    m_table.reset();
    m_tableBegun = false;
    m_inDocument = true;
    m_page = 1;
    m_currentX = m_leftMargin;
    m_currentY = m_topMargin;
    m_currentXSet = false;
    m_extent = {};
    DoStartDocument();
    RaiseNewPage();
    DoPageStarted();
}

void ReportPrinterBase::EndDocument()
{
    // Flushed while the document is still running, so the last open line belongs to it.
    FlushOpenLine();
    if (!m_inDocument)
        return;
    m_inDocument = false;
    DoEndDocument();
}

// With no document running, this starts one at page 1 and then moves on, leaving page 2 current.
void ReportPrinterBase::NewPage()
{
    FlushOpenLine();
    if (!m_inDocument)
        StartDocument();
    StartNextPage();
}

void ReportPrinterBase::StartNextPage()
{
    // Runs before the counter and position change, so the hook still sees the number of the page
    // being finished.
    DoNewPage();
    ++m_page;
    m_currentX = m_leftMargin;
    m_currentY = m_topMargin;
    m_currentXSet = false;
    RaiseNewPage();
    DoPageStarted();
}

void ReportPrinterBase::DoPageStarted() {}

void ReportPrinterBase::ColumnBreak()
{
    NewPage();
}

void ReportPrinterBase::SetCurrentX(long twips)
{
    // The flush comes first because it clears m_currentXSet and prints at the old position; done
    // later, it would undo the x set here.
    FlushOpenLine();
    m_currentX = twips;
    m_currentXSet = true;
}

void ReportPrinterBase::SetCurrentY(long twips)
{
    FlushOpenLine();
    m_currentY = twips;
}

// Moves the position without flushing the open line or marking x as set.
void ReportPrinterBase::PlaceAt(long x, long y)
{
    m_currentX = x;
    m_currentY = y;
}

void ReportPrinterBase::SetFontSize(float points)
{
    // Zero or a negative size keeps the size in force.
    m_font.size = points > 0 ? points : m_font.size;
}

void ReportPrinterBase::SetHeaderFontSize(float points)
{
    m_headerFont.size = points > 0 ? points : m_headerFont.size;
}

// With a page width of 12240, both margins 1440 and a left indent of 720, text runs from 2160 to
// 10800. An x that was set moves only the first line.
ParagraphStyle ReportPrinterBase::CurrentStyle() const
{
    ParagraphStyle style;
    style.left = m_leftMargin + m_leftIndent;
    style.right = long(m_pageWidth) - m_rightMargin;
    style.firstX = m_currentXSet ? m_currentX : style.left;
    style.alignment = m_alignment;
    style.lineSpacing = m_lineSpacing;
    style.before = m_spacingBefore;
    style.after = m_spacingAfter;
    return style;
}

// The run takes a copy of the font, so pieces of one line can differ in font.
TextRun ReportPrinterBase::MakeRun(const QString& text) const
{
    return {text, text.startsWith(QLatin1String("{\\rtf")), m_font};
}

void ReportPrinterBase::PrintText(const QString& text)
{
    if (!m_inDocument)
        StartDocument();
    // The first piece fixes the indents, alignment and spacing of the whole line; changes made
    // before later pieces do not reach it.
    if (m_openLine.empty())
        m_openLineStyle = CurrentStyle();
    m_openLine.push_back(MakeRun(text));
    // The hook gets all pieces gathered so far, not just the new one.
    DoOpenLine(m_openLineStyle, m_openLine);
    // Lets MeasureParagraph start from the current x while the line is open; ending the line
    // clears the mark.
    m_currentXSet = true;
}

void ReportPrinterBase::PrintParagraph(const QString& text)
{
    if (!m_inDocument)
        StartDocument();
    std::vector<TextRun> runs;
    ParagraphStyle style = CurrentStyle();
    if (!m_openLine.empty()) {
        // Emptying m_openLine before DoParagraph keeps calls made during that hook from printing
        // the same pieces again.
        runs.swap(m_openLine);
        style = m_openLineStyle;
    }
    runs.push_back(MakeRun(text));
    m_currentXSet = false;
    DoParagraph(style, runs);
}

void ReportPrinterBase::FlushOpenLine()
{
    if (m_openLine.empty())
        return;
    std::vector<TextRun> runs;
    runs.swap(m_openLine);
    m_currentXSet = false;
    DoParagraph(m_openLineStyle, runs);
}

void ReportPrinterBase::MeasureParagraph(const QString& text)
{
    DoMeasure(CurrentStyle(), {MakeRun(text)});
}

void ReportPrinterBase::DoOpenLine(const ParagraphStyle&, const std::vector<TextRun>&) {}

void ReportPrinterBase::MoveBelow(long bottom)
{
    m_currentY = bottom;
    m_currentX = m_leftMargin;
    m_currentXSet = false;
}

void ReportPrinterBase::TableString(const QString& format, const TableRows& rows)
{
    FlushOpenLine();
    if (!m_inDocument)
        StartDocument();
    ReportTable table(format, {}, rows);
    table.font = m_font;
    table.border = m_tableBorder;
    table.spacingBefore = m_spacingBefore;
    table.spacingAfter = m_spacingAfter;
    // Read after the flush, which clears the mark left by PrintText, so the table does not start
    // at the end of the open line.
    const long x = m_currentXSet ? m_currentX : m_leftMargin + m_leftIndent;
    DoTable(table, x);
}

void ReportPrinterBase::BeginTable()
{
    m_tableBegun = true;
    m_table.reset();
}

// Replaces a table already under construction. Font, border and spacing are copied now, so later
// changes to the printer's settings do not affect this table.
void ReportPrinterBase::AddTable(const QString& format, const TableRow& header,
                                 const TableRows& body)
{
    m_tableBegun = true;
    m_table = std::make_unique<ReportTable>(format, header, body);
    m_table->font = m_font;
    m_table->border = m_tableBorder;
    m_table->spacingBefore = m_spacingBefore;
    m_table->spacingAfter = m_spacingAfter;
}

void ReportPrinterBase::SetTableCell(TableCell setting, const CellRange& range,
                                     const CellValue& value)
{
    if (!m_table)
        throw std::logic_error("A table setting was made with no table under construction.");
    m_table->Set(setting, range, value);
}

CellValue ReportPrinterBase::TableCellValue(TableCell setting, const CellRange& range) const
{
    // Reading with no table gives the number 0, while setting throws.
    return m_table ? m_table->Value(setting, range) : CellValue();
}

void ReportPrinterBase::EndTable()
{
    // Taken out of m_table first, because StartDocument below resets that member and would destroy
    // the table before it is printed.
    std::unique_ptr<ReportTable> table = std::move(m_table);
    m_tableBegun = false;
    if (!table)
        return;
    FlushOpenLine();
    if (!m_inDocument)
        StartDocument();
    const long x = m_currentXSet ? m_currentX : m_leftMargin + m_leftIndent;
    DoTable(*table, x);
}

void ReportPrinterBase::DrawLine(long x1, long y1, long x2, long y2)
{
    if (!m_inDocument)
        StartDocument();
    DoLine(x1, y1, x2, y2);
}

void ReportPrinterBase::SetLineCorners(long x1, long y1, long x2, long y2)
{
    m_lineX1 = x1;
    m_lineY1 = y1;
    m_lineX2 = x2;
    m_lineY2 = y2;
}

// Other codes do nothing and do not start a document.
void ReportPrinterBase::DrawShape(int shape)
{
    // Shape 1, the straight line, is the only shape the reports draw.
    if (shape == 1)
        DrawLine(m_lineX1, m_lineY1, m_lineX2, m_lineY2);
}

void ReportPrinterBase::TextBox(const QString& text, long left, long top, long width, long height,
                                bool fill)
{
    if (!m_inDocument)
        StartDocument();
    TextBoxRequest box;
    box.text = text;
    box.left = left;
    box.top = top;
    box.width = std::max(0L, width);
    // A negative height becomes 0, which asks for a box as tall as its text.
    box.height = std::max(0L, height);
    box.fill = fill;
    box.font = m_font;
    box.alignment = m_alignment;
    box.penColor = m_penColor;
    box.penWidth = m_penWidth;
    box.penStyle = m_penStyle;
    box.brushColor = m_brushColor;
    box.brushPattern = m_brushPattern;
    DoTextBox(box);
}

void ReportPrinterBase::SetRawExportText(const QString& rtf)
{
    DoRawExportText(rtf);
}

void ReportPrinterBase::DoRawExportText(const QString&) {}

void ReportPrinterBase::PrintPage()
{
    DoPrintPage();
}

void ReportPrinterBase::DoPrintPage() {}

long ReportPrinterBase::FontCount() const
{
    return long(fonts::PrinterFonts().size());
}

QString ReportPrinterBase::Fonts(long index) const
{
    const QStringList list = fonts::PrinterFonts();
    // An index outside the list gives an empty name.
    return index >= 0 && index < list.size() ? list[index] : QString();
}

} // namespace print
