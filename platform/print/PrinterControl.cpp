/*
 * Feeds report calls to two printers: the layout engine, which makes the pages, and a writer that
 * builds the export file. Settings go to both at any time, while output calls reach the writer
 * only during an export. The writer is called before the engine, because the engine may break a
 * page inside its call and OnEngineNewPage then tells the writer where. StartDocument chooses
 * between export, printing and preview, and EndDocument carries the choice out.
 */
#include "platform/print/PrinterControl.h"

#include "platform/printload/PrintLoad.h"
#include "platform/ui/Printer.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>

namespace print {

PrinterControl::PrinterControl() : ForwardingPrinter(m_engine)
{
    m_engine.SetNewPageHandler([this] { OnEngineNewPage(); });
}

PrinterControl::~PrinterControl() = default;

QPrinter& PrinterControl::Printer() const
{
    // Looked up on each call, so paper size, printer check and printing follow whichever printer
    // is set at that moment.
    return m_printer ? *m_printer : ui::printer();
}

void PrinterControl::SetPreviewPage(long page)
{
    // The inner max keeps the upper bound at 1 for an empty document, since std::clamp needs its
    // bounds in order. With 4 pages, 0 becomes 1 and 9 becomes 4.
    m_previewPage = std::clamp(page, 1L, std::max(1L, m_engine.PageCount()));
}

void PrinterControl::SetNewPageHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

void PrinterControl::OnEngineNewPage()
{
    // NewPage and ColumnBreak have already passed their breaks to the writer, so only the engine's
    // own are reported here, with the place where the paragraph or table goes on.
    if (m_exporting && m_engine.AutomaticBreak())
        m_writer.AutomaticPageEnd(m_engine.BreakPlace());
    // The count includes the page just started, so one less is finished: at the start of page 3
    // the handler is told 2. The first page reports nothing.
    if (m_progressHandler && m_engine.PageCount() > 1)
        m_progressHandler({m_engine.PageCount() - 1, 0, 0});
    if (m_handler)
        m_handler();
}

void PrinterControl::StartDocument()
{
    // The paper of the printer as set up, in the orientation chosen there.
    const QRectF paper =
        printsupport::Loaded().Device(Printer()).pageLayout().fullRect(QPageLayout::Point);
    // Points to twips, 20 to a point: Letter paper of 612 x 792 points becomes 12240 x 15840.
    const double width = std::round(paper.width() * 20);
    const double height = std::round(paper.height() * 20);
    m_engine.SetPageSize(width, height);
    m_writer.SetPageSize(width, height);
    // Taken once here: EndDocument writes to this path even if the export file setting changes
    // during the run.
    m_exportPath = m_engine.ExportFile();
    m_exporting = !m_exportPath.isEmpty();
    if (m_exporting && m_engine.ExportFormat() != 5)
        throw PrintError(QStringLiteral("Export format %1 is not one this program writes; rich "
                                        "text (format 5) is.")
                             .arg(m_engine.ExportFormat()));
    // A document for the printer asks for one before any page is laid out.
    if (!m_exporting && !m_engine.PreviewMode())
        RequirePrinter(Printer());
    // The writer starts first because the engine's start may already raise the new-page event,
    // whose handler can print.
    if (m_exporting)
        m_writer.StartDocument();
    m_previewPage = 1;
    m_engine.StartDocument();
}

// Closes both printers, then writes the file or prints; a preview without an export does neither,
// and an export is not printed as well. The engine ends before printing so that its last page is
// finished. If writing or printing throws, the document handler is not called.
void PrinterControl::EndDocument()
{
    if (m_exporting)
        m_writer.EndDocument();
    m_engine.EndDocument();
    const bool exported = m_exporting;
    // Cleared before the file is written, so an error from WriteFile does not leave later output
    // calls going to the writer.
    m_exporting = false;
    if (exported)
        m_writer.WriteFile(m_exportPath);
    else if (!m_engine.PreviewMode())
        m_engine.PrintPages(Printer(), 1, m_engine.PageCount(), [this](long page) {
            if (m_progressHandler)
                m_progressHandler({m_engine.PageCount(), page, m_engine.PageCount()});
        });
    if (m_documentHandler)
        m_documentHandler();
}

// Ends the run without closing the writer, writing a file or printing. The flag is cleared first
// so that a page event raised while the engine ends does not reach the writer.
void PrinterControl::KillDocument()
{
    m_exporting = false;
    m_engine.EndDocument();
    if (m_documentHandler)
        m_documentHandler();
}

// The writer must hear of the break first: text that the new-page handler prints during the
// engine's call belongs after it.
void PrinterControl::NewPage()
{
    if (m_exporting)
        m_writer.NewPage();
    m_engine.NewPage();
}

void PrinterControl::ColumnBreak()
{
    if (m_exporting)
        m_writer.ColumnBreak();
    m_engine.ColumnBreak();
}

void PrinterControl::PrintPage()
{
    m_engine.PrintPages(Printer(), m_previewPage, m_previewPage);
}

// This setter and those below with the same two calls update the writer outside an export too.
// Values may be set before StartDocument, when m_exporting is not yet decided, and would otherwise
// be missing from the file.
void PrinterControl::SetLeftMargin(long value)
{
    m_writer.SetLeftMargin(value);
    m_engine.SetLeftMargin(value);
}

void PrinterControl::SetTopMargin(long value)
{
    m_writer.SetTopMargin(value);
    m_engine.SetTopMargin(value);
}

void PrinterControl::SetRightMargin(long value)
{
    m_writer.SetRightMargin(value);
    m_engine.SetRightMargin(value);
}

void PrinterControl::SetBottomMargin(long value)
{
    m_writer.SetBottomMargin(value);
    m_engine.SetBottomMargin(value);
}

void PrinterControl::SetCurrentX(long value)
{
    m_writer.SetCurrentX(value);
    m_engine.SetCurrentX(value);
}

void PrinterControl::SetCurrentY(long value)
{
    m_writer.SetCurrentY(value);
    m_engine.SetCurrentY(value);
}

void PrinterControl::SetFontName(const QString& value)
{
    m_writer.SetFontName(value);
    m_engine.SetFontName(value);
}

void PrinterControl::SetFontSize(float value)
{
    m_writer.SetFontSize(value);
    m_engine.SetFontSize(value);
}

void PrinterControl::SetBold(bool value)
{
    m_writer.SetBold(value);
    m_engine.SetBold(value);
}

void PrinterControl::SetItalic(bool value)
{
    m_writer.SetItalic(value);
    m_engine.SetItalic(value);
}

void PrinterControl::SetTextAlignment(int value)
{
    m_writer.SetTextAlignment(value);
    m_engine.SetTextAlignment(value);
}

void PrinterControl::SetLineSpacing(int value)
{
    m_writer.SetLineSpacing(value);
    m_engine.SetLineSpacing(value);
}

void PrinterControl::SetLeftIndent(long value)
{
    m_writer.SetLeftIndent(value);
    m_engine.SetLeftIndent(value);
}

void PrinterControl::SetSecondIndent(long value)
{
    m_writer.SetSecondIndent(value);
    m_engine.SetSecondIndent(value);
}

void PrinterControl::SetThirdIndent(long value)
{
    m_writer.SetThirdIndent(value);
    m_engine.SetThirdIndent(value);
}

void PrinterControl::SetSpacingBefore(long value)
{
    m_writer.SetSpacingBefore(value);
    m_engine.SetSpacingBefore(value);
}

void PrinterControl::SetSpacingAfter(long value)
{
    m_writer.SetSpacingAfter(value);
    m_engine.SetSpacingAfter(value);
}

void PrinterControl::SetTableBorder(int value)
{
    m_writer.SetTableBorder(value);
    m_engine.SetTableBorder(value);
}

void PrinterControl::SetPenColor(long value)
{
    m_writer.SetPenColor(value);
    m_engine.SetPenColor(value);
}

void PrinterControl::SetPenWidth(long value)
{
    m_writer.SetPenWidth(value);
    m_engine.SetPenWidth(value);
}

void PrinterControl::SetPenStyle(int value)
{
    m_writer.SetPenStyle(value);
    m_engine.SetPenStyle(value);
}

void PrinterControl::SetBrushColor(long value)
{
    m_writer.SetBrushColor(value);
    m_engine.SetBrushColor(value);
}

void PrinterControl::SetBrushPattern(int value)
{
    m_writer.SetBrushPattern(value);
    m_engine.SetBrushPattern(value);
}

void PrinterControl::SetPageHeader(const QStringList& value)
{
    m_writer.SetPageHeader(value);
    m_engine.SetPageHeader(value);
}

void PrinterControl::SetHeaderFontName(const QString& value)
{
    m_writer.SetHeaderFontName(value);
    m_engine.SetHeaderFontName(value);
}

void PrinterControl::SetHeaderFontSize(float value)
{
    m_writer.SetHeaderFontSize(value);
    m_engine.SetHeaderFontSize(value);
}

void PrinterControl::SetHeaderBold(bool value)
{
    m_writer.SetHeaderBold(value);
    m_engine.SetHeaderBold(value);
}

void PrinterControl::SetHeaderBorder(int value)
{
    m_writer.SetHeaderBorder(value);
    m_engine.SetHeaderBorder(value);
}

// StartDocument reads the mode to decide whether a printer is required, and EndDocument reads it
// again to decide whether to print, so it must not change in between.
void PrinterControl::SetPreviewMode(bool value)
{
    m_writer.SetPreviewMode(value);
    m_engine.SetPreviewMode(value);
}

void PrinterControl::SetExportFile(const QString& value)
{
    m_writer.SetExportFile(value);
    m_engine.SetExportFile(value);
}

void PrinterControl::SetExportFormat(int value)
{
    m_writer.SetExportFormat(value);
    m_engine.SetExportFormat(value);
}

// If the paragraph runs past the bottom margin, the engine reports a position in its text during
// its own call, so the writer must have the paragraph by then.
void PrinterControl::PrintParagraph(const QString& text)
{
    if (m_exporting)
        m_writer.PrintParagraph(text);
    m_engine.PrintParagraph(text);
}

void PrinterControl::PrintText(const QString& text)
{
    if (m_exporting)
        m_writer.PrintText(text);
    m_engine.PrintText(text);
}

void PrinterControl::MeasureParagraph(const QString& text)
{
    if (m_exporting)
        m_writer.MeasureParagraph(text);
    m_engine.MeasureParagraph(text);
}

void PrinterControl::TableString(const QString& format, const TableRows& rows)
{
    if (m_exporting)
        m_writer.TableString(format, rows);
    m_engine.TableString(format, rows);
}

// m_exporting changes only when a document starts, ends or is killed, so a table begun and ended
// inside one document reaches the writer whole.
void PrinterControl::BeginTable()
{
    if (m_exporting)
        m_writer.BeginTable();
    m_engine.BeginTable();
}

void PrinterControl::AddTable(const QString& format, const TableRow& header, const TableRows& body)
{
    if (m_exporting)
        m_writer.AddTable(format, header, body);
    m_engine.AddTable(format, header, body);
}

void PrinterControl::SetTableCell(TableCell setting, const CellRange& range, const CellValue& value)
{
    if (m_exporting)
        m_writer.SetTableCell(setting, range, value);
    m_engine.SetTableCell(setting, range, value);
}

void PrinterControl::EndTable()
{
    if (m_exporting)
        m_writer.EndTable();
    m_engine.EndTable();
}

void PrinterControl::DrawLine(long x1, long y1, long x2, long y2)
{
    if (m_exporting)
        m_writer.DrawLine(x1, y1, x2, y2);
    m_engine.DrawLine(x1, y1, x2, y2);
}

void PrinterControl::SetLineCorners(long x1, long y1, long x2, long y2)
{
    if (m_exporting)
        m_writer.SetLineCorners(x1, y1, x2, y2);
    m_engine.SetLineCorners(x1, y1, x2, y2);
}

void PrinterControl::DrawShape(int shape)
{
    if (m_exporting)
        m_writer.DrawShape(shape);
    m_engine.DrawShape(shape);
}

void PrinterControl::TextBox(const QString& text, long left, long top, long width, long height,
                             bool fill)
{
    if (m_exporting)
        m_writer.TextBox(text, left, top, width, height, fill);
    m_engine.TextBox(text, left, top, width, height, fill);
}

// Unlike the font and margin setters, this reaches the writer only during an export, so text meant
// for the file has to be set after StartDocument.
void PrinterControl::SetRawExportText(const QString& rtf)
{
    if (m_exporting)
        m_writer.SetRawExportText(rtf);
    m_engine.SetRawExportText(rtf);
}

} // namespace print
