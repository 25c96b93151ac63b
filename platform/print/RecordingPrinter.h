#pragma once

#include "platform/print/ForwardingPrinter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace print {

class LayoutEngine;

// One call made on the printer, as the recording printer keeps it: the role's name
// ("PrintParagraph", "SetFontSize", "TableString", "SetTableCell", "TextBox" ...), its text, its
// numbers in the order of the arguments, and for tables the cells as lists. Two entries are the
// printer's own: "PageEnd" (a page was finished; `header` is the page header in force then,
// `numbers` its page number) and "NewPageEvent" (the new-page event ran for the page in `numbers`).
struct RecordedCall
{
    RecordedCall() = default;
    RecordedCall(QString role_, QString text_ = {}, QList<double> numbers_ = {},
                 TableRow header_ = {})
        : role(std::move(role_)), text(std::move(text_)), numbers(std::move(numbers_)),
          header(std::move(header_))
    {
    }

    QString role;
    QString text;
    QList<double> numbers;
    TableRow header;
    TableRows rows;
    TableCell setting = TableCell::RowCount;
    CellRange range;
    CellValue value;

    // The call on one line, for comparing runs: "SetFontSize: 11", "PrintParagraph: Title",
    // "TableString: 7800|>2100|^800; [a|b|c]", "PageEnd 2: Tovala No. 7|Ridge|Page %d".
    QString Line() const;
};

// The printer for the producers' tests: passes every call on to a printer that lays it out (its
// own layout engine unless given one), so positions, measurements and page breaks are real, and
// logs every call that writes or acts, in order, with the header in force at each page end.
class RecordingPrinter : public ForwardingPrinter
{
public:
    // Records onto its own layout engine.
    RecordingPrinter();
    // Records onto the given printer (not owned).
    explicit RecordingPrinter(ReportPrinter& target);
    ~RecordingPrinter() override;

    const std::vector<RecordedCall>& Calls() const { return m_calls; }
    // The calls of one role, in order.
    std::vector<RecordedCall> CallsOf(const QString& role) const;
    // The texts of the calls of one role, in order.
    QStringList TextsOf(const QString& role) const;
    // Every call's Line(), in order.
    QStringList Lines() const;
    // The header parts in force at each page end, page 1 first.
    QList<QStringList> PageHeaders() const;
    void Clear() { m_calls.clear(); }
    // The layout engine of the first constructor; nullptr when recording onto another printer.
    LayoutEngine* Engine() const { return m_engine.get(); }

    void StartDocument() override;
    void EndDocument() override;
    void SetNewPageHandler(std::function<void()> handler) override;
    void SetLeftMargin(long value) override;
    void SetTopMargin(long value) override;
    void SetRightMargin(long value) override;
    void SetBottomMargin(long value) override;
    void SetCurrentX(long value) override;
    void SetCurrentY(long value) override;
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
    void SetHeaderFontSize(float value) override;
    void SetHeaderBold(bool value) override;
    void SetHeaderBorder(int value) override;
    void SetPreviewMode(bool value) override;
    void SetExportFormat(int value) override;
    void DrawShape(int value) override;
    void SetFontName(const QString& text) override;
    void SetHeaderFontName(const QString& text) override;
    void PrintParagraph(const QString& text) override;
    void PrintText(const QString& text) override;
    void MeasureParagraph(const QString& text) override;
    void SetExportFile(const QString& text) override;
    void SetRawExportText(const QString& text) override;
    void NewPage() override;
    void ColumnBreak() override;
    void BeginTable() override;
    void EndTable() override;
    void PrintPage() override;
    void TableString(const QString& format, const TableRows& rows) override;
    void AddTable(const QString& format, const TableRow& header, const TableRows& body) override;
    void SetTableCell(TableCell setting, const CellRange& range, const CellValue& value) override;
    void DrawLine(long x1, long y1, long x2, long y2) override;
    void SetLineCorners(long x1, long y1, long x2, long y2) override;
    void TextBox(const QString& text, long left, long top, long width, long height,
                 bool fill = false) override;
    void SetPageHeader(const QStringList& parts) override;

private:
    // Takes the engine it records onto.
    explicit RecordingPrinter(LayoutEngine* engine);
    void Log(RecordedCall call);
    void OnNewPage();

    std::unique_ptr<LayoutEngine> m_engine;
    std::vector<RecordedCall> m_calls;
    std::function<void()> m_handler;
};

} // namespace print
