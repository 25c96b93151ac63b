#pragma once

#include "platform/print/ReportPage.h"
#include "platform/print/ReportPrinterBase.h"
#include "platform/print/StoredPage.h"

#include <functional>
#include <stdexcept>
#include <vector>

class QPrinter;

namespace print {

// A document that could not be printed or saved: the message says what and why.
class PrintError : public std::runtime_error
{
public:
    explicit PrintError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Throws PrintError saying that no printer is set up, and how to choose one, when the printer
// has neither a printer nor a file to print to.
void RequirePrinter(const QPrinter& printer);

// Where a paragraph or table that the engine broke goes on on the page it started itself.
struct FlowBreak
{
    enum class At {
        Text,      // the paragraph goes on from `position` in its text (0: all of it moved)
        Row,       // the table goes on from the row `row` (counted from its first printed row)
        WithinRow, // the row `row`, taller than the room left, goes on between its lines
    };
    At at = At::Text;
    long row = 0;
    int position = 0;
    bool operator==(const FlowBreak&) const = default;
};

// The report printer as pages: lays every call out with Qt's text layout and keeps the pages,
// for the preview, for printing and for images. Paragraphs and tables flow from the current
// position down to the bottom margin and continue on a new page (between the lines of a
// paragraph, between table rows, and between the lines of a row taller than a page); the page
// header in force when a page is finished is printed in its top margin with the page number,
// across the width between the margins the document started with, each part in its third.
class LayoutEngine : public ReportPrinterBase
{
public:
    LayoutEngine();

    // The pages of the document: the finished ones and the one being filled. The engine keeps
    // its finished pages packed; asked for them all, it holds every page whole from then on.
    const std::vector<ReportPage>& Pages() const;
    long PageCount() const { return long(m_stored.size() + m_pages.size()); }
    // Page `number` (from 1) of the document.
    ReportPage Page(long number) const;
    // Whether the page being filled was started by a break of the engine's own (a paragraph or
    // table running past the bottom margin) rather than by NewPage or ColumnBreak.
    bool AutomaticBreak() const { return m_automatic; }
    // While the new-page event of a page the engine started runs: where the paragraph or table
    // being laid out goes on.
    const FlowBreak& BreakPlace() const { return m_breakPlace; }
    // Prints pages first..last (from 1) on the printer, measured from the paper's corner;
    // `printing`, when given, is told the number of each page as it starts. Throws PrintError
    // when there is no printer (RequirePrinter) or it cannot be opened.
    void PrintPages(QPrinter& printer, long first, long last,
                    const std::function<void(long page)>& printing = {}) const;

    // The gap between a cell's edge and its text.
    static constexpr double CellPaddingX = 60;
    static constexpr double CellPaddingY = 15;

protected:
    void DoStartDocument() override;
    void DoEndDocument() override;
    void DoNewPage() override;
    void DoPageStarted() override;
    void DoParagraph(const ParagraphStyle& style, const std::vector<TextRun>& runs) override;
    void DoOpenLine(const ParagraphStyle& style, const std::vector<TextRun>& runs) override;
    void DoMeasure(const ParagraphStyle& style, const std::vector<TextRun>& runs) override;
    void DoTable(const ReportTable& table, long x) override;
    void DoTextBox(const TextBoxRequest& box) override;
    void DoLine(long x1, long y1, long x2, long y2) override;

private:
    struct ParagraphFrame
    {
        double x = 0;
        BlockLayout layout;
    };
    ParagraphFrame FrameOf(const ParagraphStyle& style, const std::vector<TextRun>& runs) const;
    ReportPage& Current();
    double BodyBottom() const;
    bool Fresh(double y) const;
    // A break the engine makes itself, the block going on from the place; returns the y where
    // output continues.
    double BreakPage(const FlowBreak& place);
    void FinishPage();
    // Prints the page header in force on the page.
    void PutHeader(ReportPage& page);
    void AddText(std::shared_ptr<const TextBlock> block, double x, double y, double from, double to,
                 const QRectF& clip = {});
    void AddLine(double x1, double y1, double x2, double y2, const draw::Pen& pen);

    // The finished pages, packed, and after them the pages held whole: the one being filled,
    // or every page once Pages() was asked for.
    mutable std::vector<StoredPage> m_stored;
    mutable std::vector<ReportPage> m_pages;
    mutable bool m_whole = false;
    // The header runs between the margins the document started with, on every page.
    double m_headerLeft = 720;
    double m_headerRight = 12240 - 720;
    bool m_automatic = false;
    FlowBreak m_breakPlace;
    double m_pageStartY = 0;
    bool m_finished = false;
};

} // namespace print
