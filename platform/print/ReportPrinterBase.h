#pragma once

#include "platform/print/ReportPrinter.h"
#include "platform/print/ReportTable.h"
#include "platform/print/TextStyle.h"

#include <memory>
#include <vector>

namespace print {

// A piece of paragraph text with the font it was printed in; rich when it is a stored rich text.
struct TextRun
{
    QString text;
    bool rich = false;
    TextFont font;
    bool operator==(const TextRun&) const = default;
};

// Where and how a paragraph is laid out.
struct ParagraphStyle
{
    long left = 720;    // left margin plus left indent: where the lines start
    long right = 11520; // page width less the right margin: where they end
    long firstX = 720;  // where the first line starts
    int alignment = 0;
    int lineSpacing = 0;
    long before = 0;
    long after = 0;
};

struct TextBoxRequest
{
    QString text;
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    bool fill = false;
    TextFont font;
    int alignment = 0;
    long penColor = 0;
    long penWidth = 1;
    int penStyle = 0;
    long brushColor = 0xFFFFFF;
    int brushPattern = 0;
};

// The settings, the open line of PrintText and the table builder that every implementation
// shares. An implementation lays out or writes the finished pieces in the Do... functions.
class ReportPrinterBase : public ReportPrinter
{
public:
    ReportPrinterBase();

    void StartDocument() override;
    void EndDocument() override;
    void NewPage() override;
    void ColumnBreak() override;
    void SetNewPageHandler(std::function<void()> handler) override;
    long CurrentPage() const override { return m_page; }
    double PageWidth() const override { return m_pageWidth; }
    double PageHeight() const override { return m_pageHeight; }
    long LeftMargin() const override { return m_leftMargin; }
    void SetLeftMargin(long twips) override { m_leftMargin = twips; }
    long TopMargin() const override { return m_topMargin; }
    void SetTopMargin(long twips) override { m_topMargin = twips; }
    long RightMargin() const override { return m_rightMargin; }
    void SetRightMargin(long twips) override { m_rightMargin = twips; }
    long BottomMargin() const override { return m_bottomMargin; }
    void SetBottomMargin(long twips) override { m_bottomMargin = twips; }
    long CurrentX() const override { return m_currentX; }
    void SetCurrentX(long twips) override;
    long CurrentY() const override { return m_currentY; }
    void SetCurrentY(long twips) override;
    Extent OutputExtent() const override { return m_extent; }

    QString FontName() const override { return m_font.name; }
    void SetFontName(const QString& name) override { m_font.name = name; }
    float FontSize() const override { return m_font.size; }
    void SetFontSize(float points) override;
    bool Bold() const override { return m_font.bold; }
    void SetBold(bool bold) override { m_font.bold = bold; }
    bool Italic() const override { return m_font.italic; }
    void SetItalic(bool italic) override { m_font.italic = italic; }
    int TextAlignment() const override { return m_alignment; }
    void SetTextAlignment(int code) override { m_alignment = code; }
    int LineSpacing() const override { return m_lineSpacing; }
    void SetLineSpacing(int code) override { m_lineSpacing = code; }
    long LeftIndent() const override { return m_leftIndent; }
    void SetLeftIndent(long twips) override { m_leftIndent = twips; }
    long SecondIndent() const override { return m_secondIndent; }
    void SetSecondIndent(long twips) override { m_secondIndent = twips; }
    long ThirdIndent() const override { return m_thirdIndent; }
    void SetThirdIndent(long twips) override { m_thirdIndent = twips; }
    long SpacingBefore() const override { return m_spacingBefore; }
    void SetSpacingBefore(long twips) override { m_spacingBefore = twips; }
    long SpacingAfter() const override { return m_spacingAfter; }
    void SetSpacingAfter(long twips) override { m_spacingAfter = twips; }
    void PrintParagraph(const QString& text) override;
    void PrintText(const QString& text) override;
    void MeasureParagraph(const QString& text) override;

    void TableString(const QString& format, const TableRows& rows) override;
    int TableBorder() const override { return m_tableBorder; }
    void SetTableBorder(int code) override { m_tableBorder = code; }
    void BeginTable() override;
    void AddTable(const QString& format, const TableRow& header, const TableRows& body) override;
    void SetTableCell(TableCell setting, const CellRange& range, const CellValue& value) override;
    CellValue TableCellValue(TableCell setting, const CellRange& range) const override;
    void EndTable() override;

    void DrawLine(long x1, long y1, long x2, long y2) override;
    void SetLineCorners(long x1, long y1, long x2, long y2) override;
    void DrawShape(int shape) override;
    long PenColor() const override { return m_penColor; }
    void SetPenColor(long colour) override { m_penColor = colour; }
    long PenWidth() const override { return m_penWidth; }
    void SetPenWidth(long twips) override { m_penWidth = twips; }
    int PenStyle() const override { return m_penStyle; }
    void SetPenStyle(int code) override { m_penStyle = code; }
    long BrushColor() const override { return m_brushColor; }
    void SetBrushColor(long colour) override { m_brushColor = colour; }
    int BrushPattern() const override { return m_brushPattern; }
    void SetBrushPattern(int code) override { m_brushPattern = code; }
    void TextBox(const QString& text, long left, long top, long width, long height,
                 bool fill = false) override;

    QStringList PageHeader() const override { return m_header; }
    void SetPageHeader(const QStringList& parts) override { m_header = parts; }
    QString HeaderFontName() const override { return m_headerFont.name; }
    void SetHeaderFontName(const QString& name) override { m_headerFont.name = name; }
    float HeaderFontSize() const override { return m_headerFont.size; }
    void SetHeaderFontSize(float points) override;
    bool HeaderBold() const override { return m_headerFont.bold; }
    void SetHeaderBold(bool bold) override { m_headerFont.bold = bold; }
    int HeaderBorder() const override { return m_headerBorder; }
    void SetHeaderBorder(int code) override { m_headerBorder = code; }

    bool PreviewMode() const override { return m_previewMode; }
    void SetPreviewMode(bool preview) override { m_previewMode = preview; }
    QString ExportFile() const override { return m_exportFile; }
    void SetExportFile(const QString& path) override { m_exportFile = path; }
    int ExportFormat() const override { return m_exportFormat; }
    void SetExportFormat(int code) override { m_exportFormat = code; }
    void SetRawExportText(const QString& rtf) override;
    void PrintPage() override;

    long FontCount() const override;
    QString Fonts(long index) const override;

    // The paper, in twips; a document keeps the size it started with.
    void SetPageSize(double width, double height);

protected:
    virtual void DoStartDocument() = 0;
    virtual void DoEndDocument() = 0;
    // Finishes the page and starts the next (the base raises the event afterwards).
    virtual void DoNewPage() = 0;
    virtual void DoParagraph(const ParagraphStyle& style, const std::vector<TextRun>& runs) = 0;
    // The open line of PrintText changed; an implementation that tracks positions moves
    // current x and y to its end.
    virtual void DoOpenLine(const ParagraphStyle& style, const std::vector<TextRun>& runs);
    virtual void DoMeasure(const ParagraphStyle& style, const std::vector<TextRun>& runs) = 0;
    // The table at left edge x.
    virtual void DoTable(const ReportTable& table, long x) = 0;
    virtual void DoTextBox(const TextBoxRequest& box) = 0;
    virtual void DoLine(long x1, long y1, long x2, long y2) = 0;
    virtual void DoRawExportText(const QString& rtf);
    virtual void DoPrintPage();
    // A page has started and its new-page event has run.
    virtual void DoPageStarted();

    // Finishes the page and starts the next one, as NewPage does, for a break an
    // implementation makes itself.
    void StartNextPage();
    // Raises the new-page event for the page just started (not again while it runs).
    void RaiseNewPage();
    // The paragraph style of output starting now.
    ParagraphStyle CurrentStyle() const;
    // Prints the open line of PrintText, if any, as a finished paragraph.
    void FlushOpenLine();
    // After a paragraph or table: the position is below it, at the left margin.
    void MoveBelow(long bottom);
    void SetExtent(const Extent& extent) { m_extent = extent; }
    // The position as an implementation moves it, without ending the open line.
    void PlaceAt(long x, long y);
    const TextFont& CurrentFont() const { return m_font; }
    const TextFont& HeaderFont() const { return m_headerFont; }

private:
    TextRun MakeRun(const QString& text) const;

    double m_pageWidth = 12240;
    double m_pageHeight = 15840;
    bool m_inDocument = false;
    long m_page = 0;
    std::function<void()> m_newPageHandler;
    bool m_inNewPageHandler = false;

    long m_leftMargin = 720;
    long m_topMargin = 720;
    long m_rightMargin = 720;
    long m_bottomMargin = 720;
    long m_currentX = 720;
    long m_currentY = 720;
    bool m_currentXSet = false;
    Extent m_extent;

    TextFont m_font;
    int m_alignment = 0;
    int m_lineSpacing = 0;
    long m_leftIndent = 0;
    long m_secondIndent = 0;
    long m_thirdIndent = 0;
    long m_spacingBefore = 0;
    long m_spacingAfter = 0;
    std::vector<TextRun> m_openLine;
    ParagraphStyle m_openLineStyle;

    int m_tableBorder = 0;
    bool m_tableBegun = false;
    std::unique_ptr<ReportTable> m_table;

    long m_lineX1 = 0;
    long m_lineY1 = 0;
    long m_lineX2 = 0;
    long m_lineY2 = 0;
    long m_penColor = 0;
    long m_penWidth = 1;
    int m_penStyle = 0;
    long m_brushColor = 0xFFFFFF;
    int m_brushPattern = 0;

    QStringList m_header;
    TextFont m_headerFont;
    int m_headerBorder = 0;

    bool m_previewMode = true;
    QString m_exportFile;
    int m_exportFormat = 0;
};

} // namespace print
