#pragma once

#include "platform/print/ForwardingPrinter.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/RtfReportWriter.h"

#include <functional>

class QPrinter;

namespace print {

// The report printer control of the preview form: every call is laid out by its layout engine
// (which answers every read), and while a document is exported the same calls also go to the
// rich-text writer. At the end of a document the control writes the export file (only), or
// prints the pages on the printer when the preview mode is off, or keeps them for the preview.
// The printer is the program's one printer (ui::printer(), set up by the printer setup
// dialog) unless another is given.
class PrinterControl : public ForwardingPrinter
{
public:
    PrinterControl();
    ~PrinterControl() override;

    const LayoutEngine& Engine() const { return m_engine; }
    const RtfReportWriter& Writer() const { return m_writer; }
    // The printer the pages go to; nullptr: ui::printer().
    void SetPrinter(QPrinter* printer) { m_printer = printer; }
    QPrinter& Printer() const;
    // The page the preview shows, from 1; Print Page prints it.
    long PreviewPage() const { return m_previewPage; }
    void SetPreviewPage(long page);
    // Called when a document has ended, so that a preview shows its pages.
    void SetDocumentHandler(std::function<void()> handler)
    {
        m_documentHandler = std::move(handler);
    }
    // How far a document got: the pages laid out so far and, while they go to the printer at
    // its end, the page being printed of how many (0 of 0 until then).
    struct Progress
    {
        long laidOut = 0;
        long printing = 0;
        long toPrint = 0;
    };
    // Told as every page is begun and as every page is printed.
    void SetProgressHandler(std::function<void(const Progress&)> handler)
    {
        m_progressHandler = std::move(handler);
    }

    // A document for the printer (preview mode off, no export) throws PrintError when no
    // printer is set up (RequirePrinter), before anything is laid out.
    void StartDocument() override;
    void EndDocument() override;
    // Ends the document being built without output, as a run that failed must: no export file
    // is written and nothing goes to the printer; the pages made so far stay for the preview.
    void KillDocument();
    void NewPage() override;
    void ColumnBreak() override;
    void SetNewPageHandler(std::function<void()> handler) override;
    void PrintPage() override;
    void SetLeftMargin(long value) override;
    void SetTopMargin(long value) override;
    void SetRightMargin(long value) override;
    void SetBottomMargin(long value) override;
    void SetCurrentX(long value) override;
    void SetCurrentY(long value) override;
    void SetFontName(const QString& value) override;
    void SetFontSize(float value) override;
    void SetBold(bool value) override;
    void SetItalic(bool value) override;
    void SetTextAlignment(int value) override;
    void SetLineSpacing(int value) override;
    void SetLeftIndent(long value) override;
    void SetSecondIndent(long value) override;
    void SetThirdIndent(long value) override;
    void SetSpacingBefore(long value) override;
    void SetSpacingAfter(long value) override;
    void SetTableBorder(int value) override;
    void SetPenColor(long value) override;
    void SetPenWidth(long value) override;
    void SetPenStyle(int value) override;
    void SetBrushColor(long value) override;
    void SetBrushPattern(int value) override;
    void SetPageHeader(const QStringList& value) override;
    void SetHeaderFontName(const QString& value) override;
    void SetHeaderFontSize(float value) override;
    void SetHeaderBold(bool value) override;
    void SetHeaderBorder(int value) override;
    void SetPreviewMode(bool value) override;
    void SetExportFile(const QString& value) override;
    void SetExportFormat(int value) override;
    void PrintParagraph(const QString& text) override;
    void PrintText(const QString& text) override;
    void MeasureParagraph(const QString& text) override;
    void TableString(const QString& format, const TableRows& rows) override;
    void BeginTable() override;
    void AddTable(const QString& format, const TableRow& header, const TableRows& body) override;
    void SetTableCell(TableCell setting, const CellRange& range, const CellValue& value) override;
    void EndTable() override;
    void DrawLine(long x1, long y1, long x2, long y2) override;
    void SetLineCorners(long x1, long y1, long x2, long y2) override;
    void DrawShape(int shape) override;
    void TextBox(const QString& text, long left, long top, long width, long height,
                 bool fill = false) override;
    void SetRawExportText(const QString& rtf) override;

private:
    void OnEngineNewPage();

    LayoutEngine m_engine;
    RtfReportWriter m_writer;
    QPrinter* m_printer = nullptr;
    bool m_exporting = false;
    QString m_exportPath;
    long m_previewPage = 1;
    std::function<void()> m_handler;
    std::function<void()> m_documentHandler;
    std::function<void(const Progress&)> m_progressHandler;
};

} // namespace print
