/*
 * Lays report text out in Qt text documents in which one pixel stands for one twip, and keeps only
 * the measures of the result. Make stores the runs and the layout, has LaidOut build a document
 * and Measure read its lines, then lets the document go. Line ends and blanks are later answered
 * from those measures, while painting, TextPositionAt and TextBetween need a document again, so
 * whatever affects line breaking belongs in LaidOut. LaidOutTexts spares repeated painting that
 * work by sharing documents between equal texts; its PageDone drops the old ones.
 */
#include "platform/print/TextBlock.h"

#include "platform/print/ReportFonts.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/CutText.h"

#include <QAbstractTextDocumentLayout>
#include <QHashFunctions>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// The rich-text reader gives lengths in screen pixels of 15 twips.
constexpr double kTwipsPerReaderPixel = 15.0;
// The indent of one list level.
constexpr double kListIndent = 360.0;

// The longest run of characters a line cannot break in, in the document.
qsizetype LongestUnbrokenRun(const QTextDocument& doc)
{
    qsizetype longest = 0;
    // Taken paragraph by paragraph, as a paragraph end breaks a run too.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        longest = std::max(longest, ui::LongestUnbrokenRun(b.text()));
    return longest;
}

int PixelSize(double points)
{
    // A point is 20 twips, so 10 points give 200; the lower bound is there because Qt takes no
    // pixel size of 0 or less.
    return std::max(1, int(std::lround(points * 20.0)));
}

// The format of text in the font, sized in twips so that it lays out and paints the same on
// every device.
QTextCharFormat CharFormat(const TextFont& font)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{fonts::LayoutFamily(font.name)});
    f.setProperty(QTextFormat::FontPixelSize, PixelSize(font.size));
    f.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic);
    f.setFontHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Has to agree with CharFormat in family, size and hinting: ElidedText measures with this font,
// and a document falls back to it where a character format sets nothing.
QFont DefaultFont(const TextFont& font)
{
    QFont f(fonts::LayoutFamily(font.name));
    f.setPixelSize(PixelSize(font.size));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A char format of the reader, moved to twips and the layout family; properties the rich text
// leaves unset come from the font (a bare fragment takes the cell's font, and its bold too).
QTextCharFormat InTwips(QTextCharFormat f, const TextFont& font, bool bare)
{
    QString family;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.front().isEmpty())
        family = families.front();
    f.setFontFamilies(QStringList{fonts::LayoutFamily(family.isEmpty() ? font.name : family)});
    // 12 points set by the rich text become 240 twips; a size that is missing or 0 is taken from
    // the font.
    const double points = f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0
                              ? f.fontPointSize()
                              : font.size;
    // Only one size may stay in the format, or the point size would compete with the one in twips.
    f.clearProperty(QTextFormat::FontPointSize);
    f.setProperty(QTextFormat::FontPixelSize, PixelSize(points));
    if (bare && font.bold)
        f.setFontWeight(QFont::Bold);
    if (bare && font.italic)
        f.setFontItalic(true);
    f.setFontHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Moves a document the reader made to twips: margins, indents, tab stops and every font.
void ToTwips(QTextDocument& doc, const TextFont& font, bool bare)
{
    QTextCursor cursor(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat bf = b.blockFormat();
        // A margin of 48 reader pixels becomes 720 twips. The list level of the paragraph is left
        // as it is, since the document's indent width already gives it in twips.
        bf.setLeftMargin(bf.leftMargin() * kTwipsPerReaderPixel);
        bf.setRightMargin(bf.rightMargin() * kTwipsPerReaderPixel);
        bf.setTextIndent(bf.textIndent() * kTwipsPerReaderPixel);
        bf.setTopMargin(bf.topMargin() * kTwipsPerReaderPixel);
        bf.setBottomMargin(bf.bottomMargin() * kTwipsPerReaderPixel);
        QList<QTextOption::Tab> tabs = bf.tabPositions();
        for (QTextOption::Tab& t : tabs)
            t.position *= kTwipsPerReaderPixel;
        bf.setTabPositions(tabs);
        cursor.setPosition(b.position());
        cursor.setBlockFormat(bf);
        // An empty paragraph has no fragments and takes its line height from this format, so it
        // has to be in twips as well.
        cursor.setBlockCharFormat(InTwips(b.charFormat(), font, bare));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            // Selects exactly this fragment, so its neighbours keep their own formats.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(InTwips(fragment.charFormat(), font, bare));
        }
    }
}

std::unique_ptr<QTextDocument> NewDocument(const BlockLayout& layout)
{
    auto doc = std::make_unique<QTextDocument>();
    // The format changes that follow would otherwise all be recorded for undoing.
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(0);
    doc->setIndentWidth(kListIndent);
    doc->setDefaultFont(DefaultFont(layout.font));
    return doc;
}

std::unique_ptr<QTextDocument> RichDocument(const TextRun& run, const BlockLayout& layout)
{
    auto doc = NewDocument(layout);
    ReadRichRun(run.text, *doc);
    // Text without the RTF header counts as bare, so the bold and italic of the run's font are
    // added to it.
    ToTwips(*doc, run.font, !run.text.startsWith(QLatin1String("{\\rtf")));
    return doc;
}

// Equal texts in equal layouts must get equal hashes; the reverse is not needed. Bold and italic
// of the layout's font are left out, so layouts differing only there share a hash and are told
// apart by the comparison in LaidOutTexts::Of.
size_t HashOf(const std::vector<TextRun>& runs, const BlockLayout& layout)
{
    size_t hash =
        qHashMulti(0, layout.width, layout.firstOffset, layout.leftOffset, int(layout.align),
                   layout.lineSpacing, layout.font.name, layout.font.size, layout.wrap);
    for (const TextRun& run : runs)
        hash = qHashMulti(hash, run.text, run.rich, run.font.name, run.font.size, run.font.bold,
                          run.font.italic);
    return hash;
}

// The palette text is drawn in: black on every device, whatever the application's.
QPalette BlackText()
{
    QPalette palette;
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

} // namespace

// Goes through WithLineSeparators first so that a CR LF becomes one blank and not two. The font is
// sized in twips, so the width is in twips too; a negative one counts as 0.
QString ElidedText(const QString& text, const TextFont& font, double width)
{
    QString line = WithLineSeparators(text);
    line.replace(QChar::LineSeparator, QLatin1Char(' '));
    return QFontMetricsF(DefaultFont(font)).elidedText(line, Qt::ElideRight, std::max(0.0, width));
}

TextBlock::~TextBlock() = default;

std::shared_ptr<TextBlock> TextBlock::Make(const std::vector<TextRun>& runs,
                                           const BlockLayout& layout)
{
    std::shared_ptr<TextBlock> block(new TextBlock);
    block->m_runs = runs;
    block->m_layout = layout;
    block->m_layout.width = std::max(1.0, layout.width);
    // The document lives only to the end of this statement; Measure has to copy out everything
    // needed later.
    block->Measure(*block->LaidOut());
    return block;
}

std::unique_ptr<QTextDocument> TextBlock::LaidOut() const
{
    const std::vector<TextRun>& runs = m_runs;
    const BlockLayout& layout = m_layout;
    std::unique_ptr<QTextDocument> doc;
    // The block formats the rich text set itself; plain text takes the layout's alignment.
    std::vector<bool> ownAlignment;
    // A single rich run keeps the alignments it sets. With several runs ownAlignment stays empty,
    // so the layout's alignment also replaces what a rich fragment among them set.
    if (runs.size() == 1 && runs.front().rich) {
        doc = RichDocument(runs.front(), layout);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            ownAlignment.push_back(b.blockFormat().hasProperty(QTextFormat::BlockAlignment));
    } else {
        doc = NewDocument(layout);
        QTextCursor cursor(doc.get());
        bool first = true;
        for (const TextRun& run : runs) {
            if (run.rich) {
                auto part = RichDocument(run, layout);
                cursor.insertFragment(QTextDocumentFragment(part.get()));
            } else {
                const QTextCharFormat format = CharFormat(run.font);
                // The paragraph itself takes the first plain run's font, so that an empty text
                // still has a line of that font's height.
                if (first)
                    cursor.setBlockCharFormat(format);
                cursor.insertText(PlainRunText(run.text), format);
            }
            first = false;
        }
    }
    QTextCursor cursor(doc.get());
    int index = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++index) {
        QTextBlockFormat bf = b.blockFormat();
        const bool own = index < int(ownAlignment.size()) && ownAlignment[index];
        if (!own)
            bf.setAlignment(QtAlignment(layout.align));
        bf.setLeftMargin(bf.leftMargin() + layout.leftOffset);
        // The left margin moves every line by leftOffset, so the first line's indent has to take
        // it back: with leftOffset 300 and firstOffset 100 the indent is -200 and the first line
        // starts at 100. Only the first paragraph gets this.
        if (b == doc->begin())
            bf.setTextIndent(bf.textIndent() + layout.firstOffset - layout.leftOffset);
        if (layout.lineSpacing == 2)
            bf.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
        cursor.setPosition(b.position());
        cursor.setBlockFormat(bf);
    }
    if (layout.wrap) {
        // One overlong run switches the whole document to breaking between any two characters, its
        // other paragraphs included.
        if (LongestUnbrokenRun(*doc) > ui::MaxUnbrokenRun) {
            QTextOption option = doc->defaultTextOption();
            option.setWrapMode(QTextOption::WrapAnywhere);
            doc->setDefaultTextOption(option);
        }
        doc->setTextWidth(layout.width);
    } else {
        QTextOption option = doc->defaultTextOption();
        option.setWrapMode(QTextOption::NoWrap);
        doc->setDefaultTextOption(option);
        // Without a text width a line is as wide as its text; Measure then takes the natural width
        // as the frame width.
        doc->setTextWidth(-1);
    }
    // Lays the whole text out now, so its lines can be read.
    doc->documentLayout()->documentSize();
    return doc;
}

void TextBlock::Measure(const QTextDocument& doc)
{
    m_height = doc.documentLayout()->documentSize().height();
    m_naturalWidth = 0;
    m_lines.clear();
    m_lineHasText.clear();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl)
            continue;
        // Line positions count from their paragraph's layout, so its position is added to get the
        // block's coordinates.
        const QPointF at = tl->position();
        const QString text = b.text();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = at.y() + line.y();
            m_lines.emplace_back(top, top + line.height());
            // Kept within the paragraph's text, so the loop below cannot index past its end.
            const qsizetype end =
                std::min<qsizetype>(text.size(), line.textStart() + line.textLength());
            bool hasText = false;
            for (qsizetype k = line.textStart(); k < end && !hasText; ++k)
                hasText = !text.at(k).isSpace();
            // Pushed once for each entry of m_lines, as HasTextBetween reads both by the same
            // index.
            m_lineHasText.push_back(hasText);
            m_naturalWidth = std::max(m_naturalWidth, at.x() + line.x() + line.naturalTextWidth());
        }
    }
    m_lines.shrink_to_fit();
    m_lineHasText.shrink_to_fit();
    m_frameWidth = m_layout.wrap ? m_layout.width : std::max(1.0, m_naturalWidth);
    m_end = {};
    const QTextLayout* tl = doc.lastBlock().layout();
    if (tl && tl->lineCount() > 0) {
        const QTextLine line = tl->lineAt(tl->lineCount() - 1);
        // The top of the last line, not its bottom. If the last paragraph has no lines, the point
        // stays at (0, 0).
        m_end = {tl->position().x() + line.x() + line.naturalTextWidth(),
                 tl->position().y() + line.y()};
    }
}

double TextBlock::BreakAtOrBefore(double from, double y) const
{
    // The lines run downwards, so the last match is the lowest. With line ends at 240, 480 and
    // 720, from 240 and y 700 give 480; from 480 and y 700 give 480 again, which tells the caller
    // that no further line fits. The 0.01 absorbs rounding in the sums of line heights.
    double best = from;
    for (const auto& [top, bottom] : m_lines)
        if (bottom > from + 0.01 && bottom <= y + 0.01)
            best = bottom;
    return best;
}

bool TextBlock::HasTextBetween(double from, double to) const
{
    // Counts whole lines only, by the same tests as TextBetween; a line cut by either bound does
    // not count.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto& [top, bottom] = m_lines[i];
        if (m_lineHasText[i] && top + 0.01 >= from && bottom <= to + 0.01)
            return true;
    }
    return false;
}

double TextBlock::NextLineEnd(double from) const
{
    // Looks at no lower limit, so it gives a way on where BreakAtOrBefore returns `from`: with
    // ends at 240, 480 and 720, from 480 gives 720.
    for (const auto& [top, bottom] : m_lines)
        if (bottom > from + 0.01)
            return bottom;
    return m_height;
}

int TextBlock::TextPositionAt(double y) const
{
    const std::unique_ptr<QTextDocument> doc = LaidOut();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl)
            continue;
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            // Compares line tops: with tops at 0, 240 and 480, a y of 250 gives the start of the
            // line at 480, not of the one it falls in.
            if (tl->position().y() + line.y() + 0.01 >= y)
                return b.position() + line.textStart();
        }
    }
    // Qt counts the final paragraph end as a character, so an empty document has 1 and gives 0
    // here.
    return doc->characterCount() - 1;
}

struct LaidOutTexts::Text
{
    // Runs and layout are kept in full beside the document because equal hashes do not prove equal
    // texts.
    std::vector<TextRun> runs;
    BlockLayout layout;
    std::unique_ptr<QTextDocument> doc;
    long drawn = 0; // the page it was drawn on last
};

LaidOutTexts::LaidOutTexts() : m_palette(BlackText()) {}
// Defined after Text, since destroying the map's entries needs the complete type.
LaidOutTexts::~LaidOutTexts() = default;

// Finds the document of an equal text, even one made for another block, or lays it out and keeps
// it. The reference holds until PageDone drops the entry or the object goes; adding other texts
// does not move it.
const QTextDocument& LaidOutTexts::Of(const TextBlock& block)
{
    const size_t hash = HashOf(block.m_runs, block.m_layout);
    for (auto [at, end] = m_texts.equal_range(hash); at != end; ++at) {
        Text& text = *at->second;
        if (text.layout == block.m_layout && text.runs == block.m_runs) {
            // Marks the text as used on the current page, which is what PageDone judges by.
            text.drawn = m_page;
            return *text.doc;
        }
    }
    auto text = std::make_unique<Text>(Text{block.m_runs, block.m_layout, block.LaidOut(), m_page});
    const QTextDocument& doc = *text->doc;
    m_texts.emplace(hash, std::move(text));
    return doc;
}

void LaidOutTexts::PageDone()
{
    constexpr long kPagesKept = 10;
    constexpr size_t kMostKept = 1000;
    ++m_page;
    // After the page numbered 11, m_page is 12 and oldest is 2, so texts last drawn on pages 2 to
    // 11 stay.
    long oldest = m_page - kPagesKept;
    if (m_texts.size() > kMostKept) {
        std::vector<long> drawn;
        drawn.reserve(m_texts.size());
        for (const auto& [hash, text] : m_texts)
            drawn.push_back(text->drawn);
        // Puts the page of the 1000th most recently drawn text at `keep`; everything drawn on that
        // page or before goes. With 600 texts from page 6 and 600 from page 7, *keep is 6 and the
        // 600 of page 7 stay. If one page alone has more than 1000, all its texts go.
        const auto keep = drawn.end() - kMostKept;
        std::nth_element(drawn.begin(), keep, drawn.end());
        oldest = std::max(oldest, *keep + 1);
    }
    for (auto at = m_texts.begin(); at != m_texts.end();)
        at = at->second->drawn < oldest ? m_texts.erase(at) : std::next(at);
}

QRectF TextBlock::PartRect(double from, double to) const
{
    // Leaves 1000 twips free on each side. From top to bottom there is no such room, so lines next
    // to the part are not painted.
    const double width = std::max(m_frameWidth, m_naturalWidth) + 2000;
    return QRectF(-1000, from, width, std::max(0.0, to - from));
}

void TextBlock::DrawPart(QPainter& painter, double from, double to, LaidOutTexts* texts) const
{
    std::unique_ptr<QTextDocument> own;
    // Held in `own` until the drawing is done; a document from `texts` belongs to the cache.
    if (!texts)
        own = LaidOut();
    const QTextDocument* doc = texts ? &texts->Of(*this) : own.get();
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = PartRect(from, to);
    context.palette = texts ? texts->Palette() : BlackText();
    doc->documentLayout()->draw(&painter, context);
}

void TextBlock::Paint(QPainter& painter, QPointF origin, double from, double to,
                      LaidOutTexts* texts) const
{
    painter.save();
    // Brings `from` to the origin: a part from 480 painted at y 1000 is moved by 520. The clip
    // comes after this, as PartRect is in the block's coordinates, and it intersects so that the
    // caller's own clip still holds.
    painter.translate(origin.x(), origin.y() - from);
    painter.setClipRect(PartRect(from, to), Qt::IntersectClip);
    DrawPart(painter, from, to, texts);
    painter.restore();
}

QString TextBlock::TextBetween(double from, double to) const
{
    const std::unique_ptr<QTextDocument> doc = LaidOut();
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl)
            continue;
        const QString text = b.text();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = tl->position().y() + line.y();
            if (top + 0.01 < from || top + line.height() > to + 0.01)
                continue;
            QString part = text.mid(line.textStart(), line.textLength());
            // The join below supplies the line break, so the separator ending a line must not
            // appear as well. A blank line stays as an empty entry.
            part.replace(QChar::LineSeparator, QString());
            lines << part.trimmed();
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace print
