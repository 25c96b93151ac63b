/*
 * Hands printing calls through to a target printer given at construction, so that a derived class
 * can change a few of them and leave the rest alone. No document state lives here: position,
 * fonts, margins and table settings are written to the target and read back from it. Calls the
 * target makes on itself while it works stay inside the target and do not come back through a
 * derived class's overrides. An override that still wants the usual effect calls the version here
 * or goes through Target().
 */
#pragma once

#include "platform/print/ReportPrinter.h"

namespace print {

// Passes every call on to another printer; a decorator overrides the calls it adds to.
class ForwardingPrinter : public ReportPrinter
{
public:
    // The object keeps a reference and owns nothing, so the target must outlive it.
    explicit ForwardingPrinter(ReportPrinter& target) : m_target(target) {}

    void StartDocument() override { m_target.StartDocument(); }
    void EndDocument() override { m_target.EndDocument(); }
    // An override here sees the pages asked for through this object; a page the target starts by
    // itself in the middle of a paragraph does not pass this way.
    void NewPage() override { m_target.NewPage(); }
    void ColumnBreak() override { m_target.ColumnBreak(); }
    // No copy of the handler stays here, so it is not this object that runs it. Where the handler
    // prints is fixed by what it captured: for its output to pass through a decorator, it must be
    // bound to the decorator and not to the target.
    void SetNewPageHandler(std::function<void()> handler) override
    {
        m_target.SetNewPageHandler(handler);
    }
    // The getters ask the target at each call, because position and page move on inside it while
    // it prints; a value cached here would go stale.
    long CurrentPage() const override { return m_target.CurrentPage(); }
    double PageWidth() const override { return m_target.PageWidth(); }
    double PageHeight() const override { return m_target.PageHeight(); }
    long LeftMargin() const override { return m_target.LeftMargin(); }
    void SetLeftMargin(long twips) override { m_target.SetLeftMargin(twips); }
    long TopMargin() const override { return m_target.TopMargin(); }
    void SetTopMargin(long twips) override { m_target.SetTopMargin(twips); }
    long RightMargin() const override { return m_target.RightMargin(); }
    void SetRightMargin(long twips) override { m_target.SetRightMargin(twips); }
    long BottomMargin() const override { return m_target.BottomMargin(); }
    void SetBottomMargin(long twips) override { m_target.SetBottomMargin(twips); }
    long CurrentX() const override { return m_target.CurrentX(); }
    void SetCurrentX(long twips) override { m_target.SetCurrentX(twips); }
    long CurrentY() const override { return m_target.CurrentY(); }
    void SetCurrentY(long twips) override { m_target.SetCurrentY(twips); }
    Extent OutputExtent() const override { return m_target.OutputExtent(); }
    QString FontName() const override { return m_target.FontName(); }
    void SetFontName(const QString& name) override { m_target.SetFontName(name); }
    float FontSize() const override { return m_target.FontSize(); }
    void SetFontSize(float points) override { m_target.SetFontSize(points); }
    bool Bold() const override { return m_target.Bold(); }
    void SetBold(bool bold) override { m_target.SetBold(bold); }
    bool Italic() const override { return m_target.Italic(); }
    void SetItalic(bool italic) override { m_target.SetItalic(italic); }
    int TextAlignment() const override { return m_target.TextAlignment(); }
    void SetTextAlignment(int code) override { m_target.SetTextAlignment(code); }
    int LineSpacing() const override { return m_target.LineSpacing(); }
    void SetLineSpacing(int code) override { m_target.SetLineSpacing(code); }
    long LeftIndent() const override { return m_target.LeftIndent(); }
    void SetLeftIndent(long twips) override { m_target.SetLeftIndent(twips); }
    long SecondIndent() const override { return m_target.SecondIndent(); }
    void SetSecondIndent(long twips) override { m_target.SetSecondIndent(twips); }
    long ThirdIndent() const override { return m_target.ThirdIndent(); }
    void SetThirdIndent(long twips) override { m_target.SetThirdIndent(twips); }
    long SpacingBefore() const override { return m_target.SpacingBefore(); }
    void SetSpacingBefore(long twips) override { m_target.SetSpacingBefore(twips); }
    long SpacingAfter() const override { return m_target.SpacingAfter(); }
    void SetSpacingAfter(long twips) override { m_target.SetSpacingAfter(twips); }
    void PrintParagraph(const QString& text) override { m_target.PrintParagraph(text); }
    void PrintText(const QString& text) override { m_target.PrintText(text); }
    // A decorator that alters the text in PrintParagraph has to alter it here in the same way, or
    // the measured height no longer matches what is printed.
    void MeasureParagraph(const QString& text) override { m_target.MeasureParagraph(text); }
    void TableString(const QString& format, const TableRows& rows) override
    {
        m_target.TableString(format, rows);
    }
    int TableBorder() const override { return m_target.TableBorder(); }
    void SetTableBorder(int code) override { m_target.SetTableBorder(code); }
    // A table is built over several calls up to EndTable and nothing of it is held here, so a
    // decorator that holds back one of these calls has to deal with the others as well.
    void BeginTable() override { m_target.BeginTable(); }
    void AddTable(const QString& format, const TableRow& header, const TableRows& body) override
    {
        m_target.AddTable(format, header, body);
    }
    void SetTableCell(TableCell setting, const CellRange& range, const CellValue& value) override
    {
        m_target.SetTableCell(setting, range, value);
    }
    CellValue TableCellValue(TableCell setting, const CellRange& range) const override
    {
        return m_target.TableCellValue(setting, range);
    }
    void EndTable() override { m_target.EndTable(); }
    void DrawLine(long x1, long y1, long x2, long y2) override
    {
        m_target.DrawLine(x1, y1, x2, y2);
    }
    void SetLineCorners(long x1, long y1, long x2, long y2) override
    {
        m_target.SetLineCorners(x1, y1, x2, y2);
    }
    void DrawShape(int shape) override { m_target.DrawShape(shape); }
    long PenColor() const override { return m_target.PenColor(); }
    void SetPenColor(long colour) override { m_target.SetPenColor(colour); }
    long PenWidth() const override { return m_target.PenWidth(); }
    void SetPenWidth(long twips) override { m_target.SetPenWidth(twips); }
    int PenStyle() const override { return m_target.PenStyle(); }
    void SetPenStyle(int code) override { m_target.SetPenStyle(code); }
    long BrushColor() const override { return m_target.BrushColor(); }
    void SetBrushColor(long colour) override { m_target.SetBrushColor(colour); }
    int BrushPattern() const override { return m_target.BrushPattern(); }
    void SetBrushPattern(int code) override { m_target.SetBrushPattern(code); }
    // A default argument comes from the static type of the call: through a ReportPrinter reference
    // the base's default applies, through this class the false written here. The two have to
    // agree, or the same call would fill or not depending on the type it is made through.
    void TextBox(const QString& text, long left, long top, long width, long height,
                 bool fill = false) override
    {
        m_target.TextBox(text, left, top, width, height, fill);
    }
    QStringList PageHeader() const override { return m_target.PageHeader(); }
    void SetPageHeader(const QStringList& parts) override { m_target.SetPageHeader(parts); }
    QString HeaderFontName() const override { return m_target.HeaderFontName(); }
    void SetHeaderFontName(const QString& name) override { m_target.SetHeaderFontName(name); }
    float HeaderFontSize() const override { return m_target.HeaderFontSize(); }
    void SetHeaderFontSize(float points) override { m_target.SetHeaderFontSize(points); }
    bool HeaderBold() const override { return m_target.HeaderBold(); }
    void SetHeaderBold(bool bold) override { m_target.SetHeaderBold(bold); }
    int HeaderBorder() const override { return m_target.HeaderBorder(); }
    void SetHeaderBorder(int code) override { m_target.SetHeaderBorder(code); }
    bool PreviewMode() const override { return m_target.PreviewMode(); }
    void SetPreviewMode(bool preview) override { m_target.SetPreviewMode(preview); }
    QString ExportFile() const override { return m_target.ExportFile(); }
    void SetExportFile(const QString& path) override { m_target.SetExportFile(path); }
    int ExportFormat() const override { return m_target.ExportFormat(); }
    void SetExportFormat(int code) override { m_target.SetExportFormat(code); }
    void SetRawExportText(const QString& rtf) override { m_target.SetRawExportText(rtf); }
    void PrintPage() override { m_target.PrintPage(); }
    long FontCount() const override { return m_target.FontCount(); }
    QString Fonts(long index) const override { return m_target.Fonts(index); }

protected:
    // Const, yet it hands out a changeable printer: constness covers the reference and not the
    // object behind it.
    ReportPrinter& Target() const { return m_target; }

private:
    // A reference cannot be bound again, so the target stays the same for the object's whole life.
    ReportPrinter& m_target;
};

} // namespace print
