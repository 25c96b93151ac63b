#pragma once

#include "platform/print/ReportPrinterBase.h"
#include "platform/print/TextStyle.h"

#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextDocument;

namespace print {

// How a block of text is laid out: the frame width it wraps in (twips), where its first line
// and its further lines start within the frame, the alignment of plain text, the line spacing
// code and the font of text that names none.
struct BlockLayout
{
    double width = 1;
    double firstOffset = 0;
    double leftOffset = 0;
    HPlace align = HPlace::Left;
    int lineSpacing = 0;
    TextFont font;
    bool wrap = true;
    bool operator==(const BlockLayout&) const = default;
};

// A piece of report text laid out with Qt's text layout, in twips: measuring it and printing it
// use the same layout, so a measured height is the printed height. Rich text (a stored body or
// a fragment) is read with the RTF reader; plain text keeps its line breaks.
//
// A block keeps only its text and layout and the measures of its lines, not the laid-out text
// document (tens of kilobytes each, and a long report holds tens of thousands of blocks): the
// text is laid out again, from the same text and layout and so to the same lines, when it is
// painted or read back.
class LaidOutTexts;

class TextBlock
{
public:
    static std::shared_ptr<TextBlock> Make(const std::vector<TextRun>& runs,
                                           const BlockLayout& layout);
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    const BlockLayout& Layout() const { return m_layout; }
    double Height() const { return m_height; }
    // The width of the widest line (the natural width when laid out without wrapping).
    double NaturalWidth() const { return m_naturalWidth; }
    double FrameWidth() const { return m_frameWidth; }
    // The top and bottom of every line, in the block's coordinates, in order.
    const std::vector<std::pair<double, double>>& Lines() const { return m_lines; }
    // The largest line end at or above y that lies below `from`; `from` when there is none.
    double BreakAtOrBefore(double from, double y) const;
    // The end of the first line that ends below `from`, or the height.
    double NextLineEnd(double from) const;
    // The position in the text (as the runs read, a paragraph end counting one) where the first
    // line at or below y starts; the length of the text when no line does.
    int TextPositionAt(double y) const;
    // Where the text ends: the right end of the last line, and that line's top.
    QPointF EndOfText() const { return m_end; }
    // Paints the part from `from` to `to` with its top-left at `origin` of a painter in twips;
    // with `texts`, the text laid out for it is kept there for the block's next painting.
    void Paint(QPainter& painter, QPointF origin, double from, double to,
               LaidOutTexts* texts = nullptr) const;
    // The rectangle the part from `from` to `to` is clipped to, in the block's coordinates: its
    // lines, with room beside them for what a line draws beyond its ends.
    QRectF PartRect(double from, double to) const;
    // Draws the part from `from` to `to` on a painter already moved so that the block's top-left
    // is at (0, -from) and clipped to PartRect (or less).
    void DrawPart(QPainter& painter, double from, double to, LaidOutTexts* texts = nullptr) const;
    // Whether a line from `from` to `to` holds more than blanks, as TextBetween would show;
    // known from the measures, without laying the text out again.
    bool HasTextBetween(double from, double to) const;
    // The text of the lines from `from` to `to`, lines joined by "\n".
    QString TextBetween(double from, double to) const;
    QString Text() const { return TextBetween(0, m_height); }

private:
    friend class LaidOutTexts;
    TextBlock() = default;
    // The text laid out as the block was measured.
    std::unique_ptr<QTextDocument> LaidOut() const;
    void Measure(const QTextDocument& doc);

    std::vector<TextRun> m_runs;
    BlockLayout m_layout;
    double m_frameWidth = 1;
    double m_height = 0;
    double m_naturalWidth = 0;
    QPointF m_end;
    std::vector<std::pair<double, double>> m_lines;
    std::vector<bool> m_lineHasText; // parallel to m_lines
};

// The text on one line, cut at its end with "…" where it is wider than the width in the font;
// line breaks in it are blanks.
QString ElidedText(const QString& text, const TextFont& font, double width);

// The laid-out text of the blocks painted together, each text laid out once: the cells of a
// page share blocks of the same text, blocks made apart often hold the same text in the same
// layout (a figure repeated from table to table), and a page is painted whole.
class LaidOutTexts
{
public:
    LaidOutTexts();
    ~LaidOutTexts();
    LaidOutTexts(const LaidOutTexts&) = delete;
    LaidOutTexts& operator=(const LaidOutTexts&) = delete;
    const QTextDocument& Of(const TextBlock& block);
    // After each of the pages painted with the same texts: the texts not drawn on the last few
    // pages go, and beyond a few hundred those drawn longest ago.
    void PageDone();
    // The palette the texts are drawn in, made once for all of them.
    const QPalette& Palette() const { return m_palette; }

private:
    struct Text;
    // By the hash of the text and its layout.
    std::unordered_multimap<size_t, std::unique_ptr<Text>> m_texts;
    long m_page = 0;
    QPalette m_palette;
};

} // namespace print
