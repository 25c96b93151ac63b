/*
 * Lays out paragraphs, boxes, lines and tables in twips as items on report pages, and paints those
 * pages on a printer. Flowing content is measured as TextBlocks, placed from CurrentY down and
 * continued through BreakPage where the body is full; MoveBelow then hands the new position on.
 * The page being filled is the last of m_pages, while finished ones are packed into m_stored until
 * Pages() asks for the whole list. A page gets its header when it is finished, so FinishPage has
 * to run before the page is packed or the document is marked as ended.
 */
#include "platform/print/LayoutEngine.h"

#include "platform/printload/PrintLoad.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

namespace print {

namespace {

constexpr double kRuleWidth = 10;      // table borders and the header rule, in twips
constexpr double kHeaderTop = 360;     // the page header stands this far below the paper's top
constexpr double kHeaderGap = 90;      // at least this far above the top margin
constexpr double kHeaderPartGap = 120; // between two parts of the header at least

draw::Pen RulePen(double width = kRuleWidth)
{
    draw::Pen pen;
    pen.width = int(std::lround(width));
    return pen;
}

draw::Pen PenOf(long colour, long width, int style)
{
    draw::Pen pen;
    pen.colour = colour;
    pen.width = int(std::max(0L, width));
    // The cast is valid for codes 0 to 5; another code, such as 9 or -1, draws a solid line. A
    // negative width becomes 0 in the same spirit.
    pen.style = style >= 0 && style <= 5 ? draw::PenStyle(style) : draw::PenStyle::Solid;
    return pen;
}

draw::Brush BrushOf(long colour, int pattern)
{
    draw::Brush brush;
    brush.colour = colour;
    brush.style =
        pattern >= 0 && pattern <= 7 ? draw::BrushStyle(pattern) : draw::BrushStyle::Solid;
    return brush;
}

HPlace ColumnPlace(char mark, const QString& text, bool rich)
{
    switch (mark) {
    case '<':
        return HPlace::Left;
    case '^':
        return HPlace::Centre;
    case '>':
        return HPlace::Right;
    default:
        // Without an explicit mark the content decides: "12.5" goes right and "Total" left. Rich
        // text is not tested and goes left.
        return !rich && LooksNumeric(text) ? HPlace::Right : HPlace::Left;
    }
}

} // namespace

LayoutEngine::LayoutEngine() = default;

const std::vector<ReportPage>& LayoutEngine::Pages() const
{
    // Merging moves the open page into the new list behind the unpacked ones, so page order is
    // kept and m_pages.back() is still the page being filled.
    if (!m_stored.empty()) {
        std::vector<ReportPage> pages;
        pages.reserve(m_stored.size() + m_pages.size());
        for (const StoredPage& stored : m_stored)
            pages.push_back(stored.Unpacked());
        std::move(m_pages.begin(), m_pages.end(), std::back_inserter(pages));
        m_pages = std::move(pages);
        m_stored.clear();
    }
    // From here on DoNewPage leaves finished pages in m_pages. Without this flag it would pack the
    // last page and clear the list, losing the other pages just unpacked.
    m_whole = true;
    return m_pages;
}

ReportPage LayoutEngine::Page(long number) const
{
    // Numbers start at 1 and the packed pages come first: with three packed and one open, Page(4)
    // has index 3 and reads m_pages.at(0). Page(0) wraps round to a huge index, for which at()
    // throws std::out_of_range.
    const auto index = size_t(number - 1);
    return index < m_stored.size() ? m_stored[index].Unpacked()
                                   : m_pages.at(index - m_stored.size());
}

// Makes the first page on demand, so items can be added without a check. The reference holds until
// the page list changes; after a page break it must be fetched again.
ReportPage& LayoutEngine::Current()
{
    if (m_pages.empty()) {
        ReportPage page;
        page.number = PageCount() + 1;
        page.width = PageWidth();
        page.height = PageHeight();
        m_pages.push_back(page);
    }
    return m_pages.back();
}

void LayoutEngine::DoStartDocument()
{
    // The header's left and right edges are taken once per document, so margins changed later for
    // the body do not shift it. Its height on the page still follows the top margin at the time a
    // page is finished.
    m_headerLeft = LeftMargin();
    m_headerRight = PageWidth() - RightMargin();
    m_stored.clear();
    m_pages.clear();
    m_whole = false;
    m_finished = false;
    m_automatic = false;
    // Comes after the lists are cleared, so the first page is made anew with the present paper
    // size.
    Current();
}

void LayoutEngine::DoEndDocument()
{
    // Must come before m_finished is set: FinishPage returns at once on a finished document, and
    // the last page would stay without its header.
    FinishPage();
    m_finished = true;
}

void LayoutEngine::DoNewPage()
{
    FinishPage();
    // A finished page takes no more items: a long report keeps thousands of pages, packed.
    if (!m_whole && !m_pages.empty()) {
        m_stored.emplace_back(m_pages.back());
        m_pages.clear();
    }
    ReportPage page;
    page.number = PageCount() + 1;
    page.width = PageWidth();
    page.height = PageHeight();
    m_pages.push_back(page);
}

// Fresh compares with the position noted here, so whatever moves the position down afterwards
// makes the page count as used.
void LayoutEngine::DoPageStarted()
{
    m_pageStartY = CurrentY();
}

double LayoutEngine::BodyBottom() const
{
    return PageHeight() - BottomMargin();
}

bool LayoutEngine::Fresh(double y) const
{
    // Half a twip of slack absorbs rounding between the fractional y of a layout and the whole
    // twips of CurrentY: with a start of 1440, 1440.5 is still fresh and 1441 is not.
    return y <= m_pageStartY + 0.5;
}

// The place and the flag are set before StartNextPage, so that code running during the break can
// tell where the content goes on and that no caller asked for the page. The caller's old y is void
// afterwards; it goes on from the returned one.
double LayoutEngine::BreakPage(const FlowBreak& place)
{
    m_breakPlace = place;
    m_automatic = true;
    StartNextPage();
    m_automatic = false;
    return CurrentY();
}

void LayoutEngine::FinishPage()
{
    // Once the document has ended the last page already has its header, and a second pass would
    // add the items again.
    if (m_pages.empty() || m_finished)
        return;
    ReportPage& page = Current();
    PutHeader(page);
    page.items.shrink_to_fit();
}

void LayoutEngine::PutHeader(ReportPage& page)
{
    // Fewer than three parts are filled up with empty ones and extra parts are dropped. The page
    // number replaces "%d" in the third part alone.
    QStringList parts = PageHeader();
    while (parts.size() < 3)
        parts << QString();
    parts[2].replace(QLatin1String("%d"), QString::number(page.number));
    page.header = parts.mid(0, 3);
    const bool none = std::all_of(page.header.cbegin(), page.header.cend(),
                                  [](const QString& p) { return p.isEmpty(); });
    // With three empty parts not even the border rule is drawn.
    if (none)
        return;
    // Each part keeps to its third of the width, cut where it is longer: a long fire name never
    // runs into the number or the page.
    const double left = m_headerLeft;
    const double right = m_headerRight;
    // Margins that meet or cross still give a positive width. For a header 9000 twips wide a third
    // is 3000, and a text is cut at 2880 to leave the gap to its neighbour.
    const double third = std::max(1.0, right - left) / 3;
    double top = kHeaderTop;
    double height = 0;
    const HPlace places[3] = {HPlace::Left, HPlace::Centre, HPlace::Right};
    std::shared_ptr<TextBlock> blocks[3];
    for (int i = 0; i < 3; ++i) {
        BlockLayout layout;
        layout.width = third;
        layout.align = places[i];
        layout.font = HeaderFont();
        const QString shown = ElidedText(page.header[i], HeaderFont(), third - kHeaderPartGap);
        blocks[i] = TextBlock::Make({TextRun{shown, false, HeaderFont()}}, layout);
        height = std::max(height, blocks[i]->Height());
    }
    // The height of the tallest part pushes the header up when the margin is small: with a height
    // of 240, a top margin of 1440 leaves it at 360, while a margin of 600 gives 600 - 90 - 240 =
    // 270. It does not go above the paper's edge.
    top = std::max(0.0, std::min(top, TopMargin() - kHeaderGap - height));
    for (int i = 0; i < 3; ++i) {
        if (page.header[i].isEmpty())
            continue;
        PageItem item;
        item.kind = PageItem::Kind::Text;
        item.block = blocks[i];
        item.x = left + i * third;
        item.y = top;
        item.to = blocks[i]->Height();
        item.header = true;
        page.items.push_back(item);
    }
    if (HeaderBorder() != 0) {
        PageItem rule;
        rule.kind = PageItem::Kind::Line;
        rule.x1 = left;
        rule.x2 = right;
        rule.y1 = rule.y2 = top + height + kHeaderGap / 2;
        rule.pen = RulePen();
        rule.header = true;
        page.items.push_back(rule);
    }
}

// from and to are heights inside the block, and y is where the slice beginning at from lands on
// the page. A paragraph continued on a new page therefore passes that page's y together with a
// from above 0.
void LayoutEngine::AddText(std::shared_ptr<const TextBlock> block, double x, double y, double from,
                           double to, const QRectF& clip)
{
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.block = std::move(block);
    item.x = x;
    item.y = y;
    item.from = from;
    item.to = to;
    item.clip = clip;
    Current().items.push_back(item);
}

void LayoutEngine::AddLine(double x1, double y1, double x2, double y2, const draw::Pen& pen)
{
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.pen = pen;
    Current().items.push_back(item);
}

// The frame starts at the leftmost of the first line and the other lines, which keeps both offsets
// at 0 or more. With firstX 1440 and left 1800, a hanging indent, x is 1440, firstOffset 0 and
// leftOffset 360.
LayoutEngine::ParagraphFrame LayoutEngine::FrameOf(const ParagraphStyle& style,
                                                   const std::vector<TextRun>& runs) const
{
    ParagraphFrame frame;
    frame.x = std::min(style.firstX, style.left);
    frame.layout.width = std::max(1.0, double(style.right) - frame.x);
    frame.layout.firstOffset = style.firstX - frame.x;
    frame.layout.leftOffset = style.left - frame.x;
    frame.layout.align = HorizontalPlace(style.alignment);
    frame.layout.lineSpacing = style.lineSpacing;
    frame.layout.font = runs.empty() ? CurrentFont() : runs.front().font;
    return frame;
}

// Lays the whole paragraph out once and then deals it out over pages: from is the height already
// placed, and each turn either places the rest, places the lines that fit, or breaks the page and
// tries again.
void LayoutEngine::DoParagraph(const ParagraphStyle& style, const std::vector<TextRun>& runs)
{
    const ParagraphFrame frame = FrameOf(style, runs);
    const auto block = TextBlock::Make(runs, frame.layout);
    double y = CurrentY() + style.before;
    const double startY = y;
    const double height = block->Height();
    double from = 0;
    auto goOn = [&] {
        return FlowBreak{FlowBreak::At::Text, 0, from > 0 ? block->TextPositionAt(from) : 0};
    };
    while (true) {
        const double avail = BodyBottom() - y;
        // The half twip keeps a rounding difference from pushing a paragraph that just fits onto
        // another page.
        if (height - from <= avail + 0.5) {
            AddText(block, frame.x, y, from, height);
            y += height - from;
            break;
        }
        if (!block->HasTextBetween(from, height)) {
            // Blank lines that reach past the foot of the page start no page of their own: a
            // page that held nothing else would print empty. What follows starts the next page.
            y = std::max(y, BodyBottom());
            break;
        }
        double cut = block->BreakAtOrBefore(from, from + avail);
        if (cut <= from) {
            // No line fits below earlier content, so the page is broken with from unchanged and
            // the same lines are tried again at the top of the next one.
            if (!Fresh(y)) {
                y = BreakPage(goOn());
                continue;
            }
            // Not even one line fits on an empty page: it goes here, past the margin, so the
            // document still moves on.
            cut = block->NextLineEnd(from);
        }
        AddText(block, frame.x, y, from, cut);
        from = cut;
        if (from >= height - 0.5) {
            y += cut - from;
            break;
        }
        y = BreakPage(goOn());
    }
    y += style.after;
    // The top is the paragraph's first text line, below the space before it. After a break that
    // top still refers to the page where the paragraph began, while the bottom is on the page
    // where it ended.
    SetExtent({long(frame.x), long(std::lround(startY)), style.right, long(std::lround(y))});
    MoveBelow(long(std::lround(y)));
}

// Lays the text out just to learn where it ends and moves the position there; no item is added to
// the page.
void LayoutEngine::DoOpenLine(const ParagraphStyle& style, const std::vector<TextRun>& runs)
{
    const ParagraphFrame frame = FrameOf(style, runs);
    const auto block = TextBlock::Make(runs, frame.layout);
    const QPointF end = block->EndOfText();
    PlaceAt(long(std::lround(frame.x + end.x())), long(std::lround(CurrentY() + end.y())));
}

// Reports the room a paragraph would take without adding items, breaking the page or moving the
// position. The height is that of the unbroken paragraph with the space before and after, so the
// bottom may lie below the page's body.
void LayoutEngine::DoMeasure(const ParagraphStyle& style, const std::vector<TextRun>& runs)
{
    const ParagraphFrame frame = FrameOf(style, runs);
    const auto block = TextBlock::Make(runs, frame.layout);
    const double top = CurrentY();
    SetExtent({long(frame.x), long(top), style.right,
               long(std::lround(top + style.before + block->Height() + style.after))});
}

void LayoutEngine::DoTextBox(const TextBoxRequest& box)
{
    BlockLayout layout;
    layout.width = std::max(1L, box.width);
    layout.align = HorizontalPlace(box.alignment);
    layout.font = box.font;
    const auto block = TextBlock::Make({TextRun{box.text, false, box.font}}, layout);
    // A height of 0 or less means as tall as the text.
    const double height = box.height > 0 ? double(box.height) : block->Height();
    // The filled box enters the item list before the text, so that painting in list order puts the
    // text on top of it.
    if (box.fill) {
        PageItem item;
        item.kind = PageItem::Kind::Box;
        item.x1 = box.left;
        item.y1 = box.top;
        item.x2 = box.left + box.width;
        item.y2 = box.top + height;
        item.brush = BrushOf(box.brushColor, box.brushPattern);
        item.pen = PenOf(box.penColor, box.penWidth, box.penStyle);
        Current().items.push_back(item);
    }
    if (box.text.isEmpty())
        return;
    double offset = 0;
    const VPlace v = VerticalPlace(box.alignment);
    // For a box of 600 and a text of 240 the offset is 180 in the middle and 360 at the bottom. A
    // text taller than its box starts at the top edge instead of above it.
    if (v == VPlace::Middle)
        offset = std::max(0.0, (height - block->Height()) / 2);
    else if (v == VPlace::Bottom)
        offset = std::max(0.0, height - block->Height());
    AddText(block, box.left, box.top + offset, 0, block->Height());
}

void LayoutEngine::DoLine(long x1, long y1, long x2, long y2)
{
    AddLine(x1, y1, x2, y2, PenOf(PenColor(), PenWidth(), PenStyle()));
}

void RequirePrinter(const QPrinter& printer)
{
    const printsupport::PrintSupport& support = printsupport::Loaded();
    // Output to a file needs no printer name, so it takes both being empty to refuse.
    if (support.PrinterName(printer).isEmpty() && support.OutputFileName(printer).isEmpty())
        throw PrintError(QStringLiteral("No printer is set up. Choose a printer with Printer "
                                        "Setup, then print again."));
}

void LayoutEngine::PrintPages(QPrinter& printer, long first, long last,
                              const std::function<void(long page)>& printing) const
{
    // The range is cut to the pages that exist: 0 to 99 in a report of 5 pages prints 1 to 5. An
    // empty range returns before the printer is even checked.
    first = std::max(1L, first);
    last = std::min(last, PageCount());
    if (first > last)
        return;
    RequirePrinter(printer);
    const printsupport::PrintSupport& support = printsupport::Loaded();
    // Item positions count from the paper's edge, so the device must use the full page and not
    // begin at the printable area.
    support.SetFullPage(printer, true);
    QPagedPaintDevice& device = support.Device(printer);
    QPainter painter;
    if (!painter.begin(&device)) {
        const QString name = support.PrinterName(printer);
        throw PrintError(QStringLiteral("The report could not be sent to the printer \"%1\".")
                             .arg(name.isEmpty() ? support.OutputFileName(printer) : name));
    }
    // There are 1440 twips to the inch: at 600 dots per inch a twip is about 0.417 units, and 1440
    // twips make 600.
    const double unitsPerTwip = support.Resolution(printer) / 1440.0;
    // A text drawn on several pages (a figure repeated, a row going on) is laid out once for
    // them all while it keeps being drawn.
    LaidOutTexts texts;
    for (long p = first; p <= last; ++p) {
        if (printing)
            printing(p);
        // Beginning to paint has already opened the first sheet; a new page before it would put
        // out a blank one.
        if (p > first)
            device.newPage();
        // Page() unpacks a copy of this one page, so printing a long report does not unpack all of
        // it at once.
        PaintPage(painter, Page(p), unitsPerTwip, texts);
        texts.PageDone();
    }
    painter.end();
}

// --- Tables

namespace {

// One cell with its spans settled. row is the table's own row number and column counts from 1, as
// in the table's settings; block stays null for a cell without text.
struct CellLayout
{
    long row = 0;
    long column = 1;
    int columnSpan = 1;
    int rowSpan = 1;
    double left = 0;
    double width = 0;
    std::shared_ptr<TextBlock> block;
    bool rotated = false;
    HPlace hPlace = HPlace::Left;
    VPlace vPlace = VPlace::Top;
    double need = 0; // height the cell's text needs, padding included
};

struct RowLayout
{
    long row = 0;
    double spacing = 0; // row spacing above the text
    double height = 0;  // the row's box, spacing included
    bool fixed = false;
    bool keep = false;
    // Cleared for a row with a fixed height or a rotated cell, which cannot be cut between lines.
    bool splittable = true;
    double ruleAbove = 0;
    double ruleBelow = 0;
    bool category = false;
    std::vector<int> cells; // cells that begin in this row
};

struct PlacedRow
{
    size_t index = 0; // into the rows
    double top = 0;   // box top on the page
    double height = 0;
    // Where this row's items begin in the page's list, so the row and those after it can be taken
    // off the page again.
    size_t firstItem = 0;
};

// The cells of a table repeat a few texts in the same font and width (levels, zeros, units,
// captions): each different one is laid out once for the table and its block shared by its
// cells, as a block never changes once made.
class CellBlocks
{
public:
    std::shared_ptr<TextBlock> Get(const QString& text, bool rich, const BlockLayout& layout)
    {
        const TextFont& f = layout.font;
        // Whatever changes the laid-out result has to be part of the key. A layout setting left
        // out would let cells that differ in it share one block.
        Key key{text,
                rich,
                f.name,
                f.size,
                f.bold,
                f.italic,
                layout.width,
                layout.firstOffset,
                layout.leftOffset,
                int(layout.align),
                layout.lineSpacing,
                layout.wrap};
        // A new key inserts a null pointer, and the reference lets the block made next fill that
        // same entry.
        std::shared_ptr<TextBlock>& block = m_blocks[std::move(key)];
        if (!block)
            block = TextBlock::Make({TextRun{text, rich, layout.font}}, layout);
        return block;
    }

private:
    using Key = std::tuple<QString, bool, QString, float, bool, bool, double, double, double, int,
                           int, bool>;
    std::map<Key, std::shared_ptr<TextBlock>> m_blocks;
};

} // namespace

// Works in two stages. First the cells are laid out and the row heights found; then rows are
// placed from the top down, with flushPage adding spanning cells and borders for the rows on a
// page just before it is left.
void LayoutEngine::DoTable(const ReportTable& table, long x)
{
    const int columns = table.ColumnCount();
    const long firstRow = table.FirstRow();
    const long lastRow = table.BodyRows();
    double y = CurrentY();
    const double startY = y;
    if (columns == 0 || lastRow < firstRow) {
        SetExtent({x, long(y), x, long(y)});
        MoveBelow(long(y));
        return;
    }
    // Column c runs from edge[c] to edge[c + 1]: widths of 1000 and 1500 at x 720 give 720, 1720
    // and 3220.
    std::vector<double> edge(columns + 1, double(x));
    for (int c = 0; c < columns; ++c)
        edge[c + 1] = edge[c] + table.Columns()[c].width;
    const double tableRight = edge[columns];
    const double padX = CellPaddingX;
    const double padY = CellPaddingY;
    const double before = table.spacingBefore;
    const double after = table.spacingAfter;

    auto setting = [&](TableCell s, long r, long c) { return table.Get(s, r, c); };
    auto number = [&](TableCell s, long r, long c) {
        const auto v = setting(s, r, c);
        return v ? v->toLong() : 0L;
    };

    // Which cell covers each place; cells clamped to the table's columns and rows.
    const long rowCount = lastRow - firstRow + 1;
    // Holds indexes into cells, with -1 for a place not yet taken. The scan goes row by row from
    // the left, so a spanning cell claims its places before they are reached.
    std::vector<std::vector<int>> owner(rowCount, std::vector<int>(columns, -1));
    std::vector<CellLayout> cells;
    std::vector<RowLayout> rows(rowCount);
    CellBlocks blocks;
    // Gives a cell without text the height of one line in the table's font, so an empty row does
    // not collapse.
    const auto emptyLine = TextBlock::Make({TextRun{QString(), false, table.font}},
                                           BlockLayout{1, 0, 0, HPlace::Left, 0, table.font, true});
    for (long ri = 0; ri < rowCount; ++ri) {
        const long r = firstRow + ri;
        RowLayout& row = rows[ri];
        row.row = r;
        row.spacing = std::max(0L, number(TableCell::RowSpacing, r, 0));
        row.keep = number(TableCell::KeepWithNext, r, 0) != 0;
        row.ruleAbove = std::max(0L, number(TableCell::RuleAbove, r, 0));
        row.ruleBelow = std::max(0L, number(TableCell::RuleBelow, r, 0));
        row.category = number(TableCell::CategoryRow, r, 0) != 0;
        const long fixed = number(TableCell::RowHeight, r, 0);
        row.fixed = fixed > 0;
        for (int c = 0; c < columns; ++c) {
            if (owner[ri][c] >= 0)
                continue;
            CellLayout cell;
            cell.row = r;
            cell.column = c + 1;
            // A span past the edge is cut back: in the third of four columns a span of 5 becomes
            // 2, and a missing setting, read as 0, becomes 1. This also keeps the indexes into
            // edge and owner in range.
            cell.columnSpan =
                int(std::clamp(number(TableCell::ColumnSpan, r, c + 1), 1L, long(columns - c)));
            cell.rowSpan =
                int(std::clamp(number(TableCell::RowSpan, r, c + 1), 1L, long(rowCount - ri)));
            cell.left = edge[c];
            cell.width = edge[c + cell.columnSpan] - edge[c];
            bool rich = false;
            const QString text = table.Text(r, c + 1, &rich);
            TextFont font = table.font;
            if (const auto size = setting(TableCell::FontSize, r, c + 1); size && size->number > 0)
                font.size = float(size->number);
            if (const auto bold = setting(TableCell::Bold, r, c + 1))
                font.bold = bold->toBool();
            cell.rotated = number(TableCell::RotatedText, r, c + 1) != 0;
            const auto align = setting(TableCell::CellAlignment, r, c + 1);
            // A cell's own alignment sets both directions and overrides the column's mark; without
            // one the text stands at the top.
            cell.hPlace = align ? HorizontalPlace(int(align->toLong()))
                                : ColumnPlace(table.Columns()[c].align, text, rich);
            cell.vPlace = align ? VerticalPlace(int(align->toLong())) : VPlace::Top;
            BlockLayout layout;
            layout.font = font;
            layout.align = cell.hPlace;
            // Rotated text runs along the row's height, so its line length comes from the fixed
            // height. Without a fixed height it is not wrapped, and its natural length then sets
            // the height of the row.
            if (cell.rotated) {
                layout.wrap = row.fixed;
                layout.width = std::max(1.0, double(fixed) - 2 * padY);
            } else {
                layout.width = std::max(1.0, cell.width - 2 * padX);
            }
            if (!text.isEmpty())
                cell.block = blocks.Get(text, rich, layout);
            const double content =
                !cell.block    ? emptyLine->Height()
                : cell.rotated ? (row.fixed ? cell.block->FrameWidth() : cell.block->NaturalWidth())
                               : cell.block->Height();
            cell.need = content + 2 * padY;
            const int index = int(cells.size());
            for (int dr = 0; dr < cell.rowSpan; ++dr)
                for (int dc = 0; dc < cell.columnSpan; ++dc)
                    owner[ri + dr][c + dc] = index;
            cells.push_back(cell);
            row.cells.push_back(index);
            if (cell.rotated)
                row.splittable = false;
        }
        // A row is at least one line high. Cells over several rows are left out here, as they can
        // also use the rows below, and a fixed height overrides what the text needs.
        double content = emptyLine->Height() + 2 * padY;
        for (int index : row.cells)
            if (cells[index].rowSpan == 1)
                content = std::max(content, cells[index].need);
        if (row.fixed) {
            content = double(fixed);
            row.splittable = false;
        }
        row.height = row.spacing + content;
    }
    // A cell over several rows that needs more room than they give makes the last one taller.
    for (const CellLayout& cell : cells) {
        if (cell.rowSpan <= 1)
            continue;
        const long ri = cell.row - firstRow;
        double sum = 0;
        for (int dr = 0; dr < cell.rowSpan; ++dr)
            sum += rows[ri + dr].height;
        RowLayout& last = rows[ri + cell.rowSpan - 1];
        // Two rows of 300 under a cell that needs 900 make the last row 600. A last row with a
        // fixed height keeps it, and the text is then clipped to its box.
        if (sum < cell.need && !last.fixed)
            last.height += cell.need - sum;
    }

    const int border = table.border;
    const bool gridAll = border == 7;
    auto addBox = [&](double l, double t, double r, double b) {
        AddLine(l, t, r, t, RulePen());
        AddLine(l, b, r, b, RulePen());
        AddLine(l, t, l, b, RulePen());
        AddLine(r, t, r, b, RulePen());
    };
    auto drawCellText = [&](const CellLayout& cell, double boxTop, double boxBottom, double textTop,
                            double from, double to) {
        if (!cell.block)
            return;
        const QRectF clip(cell.left, boxTop, cell.width, std::max(0.0, boxBottom - boxTop));
        // Rotated text ignores from and to, since it is drawn whole. At -90 degrees it reads
        // upwards, so it is anchored at the foot of the box and its thickness takes up cell width.
        if (cell.rotated) {
            const double thickness = cell.block->Height();
            const double length = cell.block->FrameWidth();
            const double innerW = cell.width - 2 * padX;
            const double innerH = boxBottom - textTop - padY;
            const double h = cell.hPlace == HPlace::Centre  ? (innerW - thickness) / 2
                             : cell.hPlace == HPlace::Right ? innerW - thickness
                                                            : 0;
            // Moves the text up from the foot: with 1200 of inner height and a length of 800, top
            // placement lifts it by 400 and bottom placement by 0.
            const double v = cell.vPlace == VPlace::Middle ? (innerH - length) / 2
                             : cell.vPlace == VPlace::Top  ? innerH - length
                                                           : 0;
            PageItem item;
            item.kind = PageItem::Kind::Text;
            item.block = cell.block;
            item.x = cell.left + padX + std::max(0.0, h);
            item.y = boxBottom - padY - std::max(0.0, v);
            item.to = cell.block->Height();
            item.rotation = -90;
            item.clip = clip;
            Current().items.push_back(item);
            return;
        }
        AddText(cell.block, cell.left + padX, textTop, from, to, clip);
    };

    // The column-group marks, (row index, column index), in row order.
    std::vector<std::pair<size_t, int>> marks;
    for (long ri = 0; ri < rowCount; ++ri)
        for (int c = 0; c < columns; ++c)
            if (number(TableCell::ColumnGroupMark, firstRow + ri, c + 1) != 0)
                marks.emplace_back(size_t(ri), c);

    // Rows placed on the page being filled, and progress through rows split across pages.
    std::vector<PlacedRow> onPage;
    bool pageStartedFresh = Fresh(y);
    // For each cell of a row being split, by its index in cells, the text height already shown. An
    // empty map means that no row is partly printed.
    std::map<int, double> progress;

    // Has to run while the page it completes is still the current one, so it comes before
    // BreakPage. Clearing onPage at the end starts the next page's rows.
    auto flushPage = [&]() {
        if (onPage.empty())
            return;
        const double segTop = onPage.front().top;
        const double segBottom = onPage.back().top + onPage.back().height;
        // Cells over several rows, drawn over the rows of theirs that are on this page.
        for (size_t k = 0; k < cells.size(); ++k) {
            const CellLayout& cell = cells[k];
            if (cell.rowSpan <= 1)
                continue;
            const size_t firstIndex = size_t(cell.row - firstRow);
            const size_t lastIndex = firstIndex + cell.rowSpan - 1;
            // The box covers the cell's rows that stand on this page. The text is drawn from its
            // beginning, so a cell whose rows fall on two pages shows it on both.
            double top = -1;
            double bottom = -1;
            for (const PlacedRow& placed : onPage) {
                if (placed.index < firstIndex || placed.index > lastIndex)
                    continue;
                if (top < 0)
                    top = placed.top;
                bottom = placed.top + placed.height;
            }
            if (top < 0)
                continue;
            const double spacing = rows[firstIndex].spacing;
            drawCellText(cell, top, bottom, top + spacing + padY, 0,
                         cell.block ? cell.block->Height() : 0);
            if (gridAll)
                addBox(cell.left, top, cell.left + cell.width, bottom);
        }
        const bool startsTable = onPage.front().index == 0;
        // The last row may be here with just its first lines; progress then still has entries, and
        // the closing rule waits for the page where the row ends.
        const bool endsTable = onPage.back().index + 1 == rows.size() && progress.empty();
        // Codes 2, 3 and 6 rule the table's top and 1, 3 and 6 its bottom; 4 boxes the part on
        // each page, 5 and 6 rule between columns, and 7 boxes every cell.
        if ((border == 2 || border == 3 || border == 6) && startsTable)
            AddLine(x, segTop, tableRight, segTop, RulePen());
        if ((border == 1 || border == 3 || border == 6) && endsTable)
            AddLine(x, segBottom, tableRight, segBottom, RulePen());
        if (border == 4)
            addBox(x, segTop, tableRight, segBottom);
        if (border == 5 || border == 6)
            for (int c = 1; c < columns; ++c)
                AddLine(edge[c], segTop, edge[c], segBottom, RulePen());
        // Column-group marks: a rule right of the column from the marked row down.
        for (const auto& [ri, c] : marks) {
            // The rule starts at the first placed row at or after the marked one. A mark in row 2
            // thus runs from the top of the table part on a later page that begins with row 5.
            double top = -1;
            for (const PlacedRow& placed : onPage)
                if (placed.index >= ri) {
                    top = placed.top;
                    break;
                }
            if (top >= 0)
                AddLine(edge[c + 1], top, edge[c + 1], segBottom, RulePen());
        }
        onPage.clear();
    };

    // Draws (part of) row ri with its box from top, height tall; from/to per cell for parts.
    auto drawRow = [&](size_t ri, double top, double height, bool firstPart, bool lastPart,
                       const std::map<int, std::pair<double, double>>& parts) {
        const RowLayout& row = rows[ri];
        const double bottom = top + height;
        const double textTop = top + (firstPart ? row.spacing : 0) + padY;
        for (int index : row.cells) {
            const CellLayout& cell = cells[index];
            // Left to flushPage, which knows how many of the cell's rows ended up on this page.
            if (cell.rowSpan > 1)
                continue;
            if (cell.block) {
                double from = 0;
                double to = cell.block->Height();
                const auto part = parts.find(index);
                if (part != parts.end()) {
                    from = part->second.first;
                    to = part->second.second;
                }
                double offset = 0;
                // Vertical placing applies to a row drawn whole; the slices of a split row start
                // at the top so that their lines read on from page to page.
                if (parts.empty() && !cell.rotated) {
                    const double room = bottom - textTop - padY - (to - from);
                    if (cell.vPlace == VPlace::Middle)
                        offset = std::max(0.0, room / 2);
                    else if (cell.vPlace == VPlace::Bottom)
                        offset = std::max(0.0, room);
                }
                // A cell that ran out of lines on an earlier page has an empty slice here and
                // draws no text.
                if (to > from)
                    drawCellText(cell, top, bottom, textTop + offset, from, to);
            }
            if (gridAll)
                addBox(cell.left, top, cell.left + cell.width, bottom);
        }
        // "!" rules down the right edge of marked columns, where no cell spans across them.
        for (int c = 0; c < columns; ++c) {
            if (!table.Columns()[c].rule)
                continue;
            const int here = owner[ri][c];
            // The same owner on both sides means that one cell spans this edge, and a rule would
            // cut through its text.
            const bool inside = c + 1 < columns && owner[ri][c + 1] == here;
            if (!inside)
                AddLine(edge[c + 1], top, edge[c + 1], bottom, RulePen());
        }
        if (firstPart && row.category)
            AddLine(x, top, tableRight, top, RulePen());
        if (firstPart && row.ruleAbove > 0)
            AddLine(x, top, tableRight, top, RulePen(row.ruleAbove));
        if (lastPart && row.ruleBelow > 0)
            AddLine(x, bottom, tableRight, bottom, RulePen(row.ruleBelow));
    };

    size_t ri = 0;
    // Each turn places a row, breaks the page before it, draws an oversized row clipped, or places
    // the next lines of a split row. The cases are tried in this order.
    while (ri < rows.size()) {
        const RowLayout& row = rows[ri];
        const double total = before + row.height + after;
        const double bottom = BodyBottom();
        if (progress.empty() && y + total <= bottom + 0.5) {
            const size_t firstItem = Current().items.size();
            drawRow(ri, y + before, row.height, true, true, {});
            onPage.push_back({ri, y + before, row.height, firstItem});
            y += total;
            ++ri;
            continue;
        }
        const bool fresh = Fresh(y) && onPage.empty();
        if (progress.empty() && !fresh) {
            // Keep-with-next: move the chain of kept rows before this one to the next page,
            // unless it already starts at the top of this page.
            size_t start = ri;
            // If rows 4 and 5 are kept with the next and row 6 does not fit, start goes back to 4
            // and all three move on together.
            while (!onPage.empty() && start > onPage.front().index && rows[start - 1].keep)
                --start;
            // A chain that already fills a page from its top would meet the same end on the next
            // page, over and over; it stays, and the break falls before the row that does not fit.
            const bool movable = start < ri && (start > onPage.front().index || !pageStartedFresh);
            if (movable) {
                size_t keep = 0;
                while (keep < onPage.size() && onPage[keep].index < start)
                    ++keep;
                // Dropping the moved rows must come before flushPage, which appends borders and
                // spanning cells to the same list and works from onPage. Entry keep exists,
                // because start is below ri and the placed rows run up to ri - 1.
                Current().items.resize(onPage[keep].firstItem);
                onPage.resize(keep);
                ri = start;
            }
            flushPage();
            y = BreakPage({FlowBreak::At::Row, long(ri)});
            pageStartedFresh = true;
            continue;
        }
        // A row that does not fit on an empty page.
        if (!row.splittable) {
            const size_t firstItem = Current().items.size();
            drawRow(ri, y + before, row.height, true, true, {});
            // The overlong row is cut at the foot of the body. Items without a clip, such as
            // rules, get this one; texts keep the overlap with their cell's box.
            const QRectF clip(0, 0, PageWidth(), bottom);
            for (size_t i = firstItem; i < Current().items.size(); ++i)
                if (Current().items[i].clip.isEmpty())
                    Current().items[i].clip = clip;
                else
                    Current().items[i].clip &= clip;
            onPage.push_back(
                {ri, y + before, std::min(row.height, bottom - y - before), firstItem});
            y = bottom;
            ++ri;
            // The page is broken when more rows follow; after the table's last row a break here
            // could leave an empty page behind.
            if (ri < rows.size()) {
                flushPage();
                y = BreakPage({FlowBreak::At::Row, long(ri)});
                pageStartedFresh = true;
            }
            continue;
        }
        // Split the row between lines: each cell shows the lines that fit.
        const bool firstPart = progress.empty();
        const double textTop = y + before + (firstPart ? row.spacing : 0) + padY;
        // The height left for text lines, with the padding below them already taken off.
        const double room = bottom - textTop - padY;
        std::map<int, std::pair<double, double>> parts;
        double used = 0;
        bool done = true;
        for (int index : row.cells) {
            const CellLayout& cell = cells[index];
            if (cell.rowSpan > 1 || !cell.block)
                continue;
            const double from = progress.count(index) ? progress[index] : 0.0;
            double to = from;
            if (from < cell.block->Height() - 0.5) {
                to = cell.block->BreakAtOrBefore(from, from + room);
                // Takes at least one line even where none fits, so that each page makes progress
                // and the loop ends.
                if (to <= from)
                    to = cell.block->NextLineEnd(from);
                // A rest of half a twip or less counts as finished and is taken in whole, so no
                // page is started for a rounding remainder.
                if (cell.block->Height() - to <= 0.5)
                    to = cell.block->Height();
            }
            parts[index] = {from, to};
            // The tallest slice sets the height of this part. If one cell shows 2800 of its lines
            // and another ends after 500, the part is 2800 high plus padding, and the row goes on
            // for the first cell alone.
            used = std::max(used, to - from);
            progress[index] = to;
            if (to < cell.block->Height() - 0.5)
                done = false;
        }
        const double height = (firstPart ? row.spacing : 0) + 2 * padY + used;
        const size_t firstItem = Current().items.size();
        drawRow(ri, y + before, height, firstPart, done, parts);
        onPage.push_back({ri, y + before, height, firstItem});
        y += before + height;
        // A finished row leaves y on this page, so the next row can follow directly below it.
        if (done) {
            progress.clear();
            y += after;
            ++ri;
            continue;
        }
        // progress still has entries here, which tells flushPage that the table goes on and brings
        // the next turn back to splitting this row.
        flushPage();
        y = BreakPage({FlowBreak::At::WithinRow, long(ri)});
        pageStartedFresh = true;
    }
    // The last page has seen no break, so its spanning cells and closing borders are drawn here.
    flushPage();
    SetExtent({x, long(std::lround(startY)), long(std::lround(tableRight)), long(std::lround(y))});
    MoveBelow(long(std::lround(y)));
}

} // namespace print
