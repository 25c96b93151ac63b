/*
 * Turns a QTextDocument into RTF bytes in two walks over the text. The first gives every font and
 * colour in use a number; the second builds the body, which refers to those numbers, and the
 * header with the tables is then put in front of it. While the body is built, the last written
 * character and paragraph formatting is remembered, so a control word is written only when the
 * formatting changes. That memory starts out equal to the formatting the header sets up, so the
 * header and the defaults of CharOut and ParaOut have to change together.
 */
#include "CodePage1252.h"
#include "Rtf.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rtf {

namespace {

// RTF measures in twips, 1440 to the inch, so this factor takes a pixel as 1/96 inch.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kTableWidthTwips = 9360; // 6.5 inches: the text width of a Letter page
const QString kDefaultFamily = QStringLiteral("Arial");
// Half points, so 20 means 10 point text. It has to agree with the \fs20 that ends the header,
// because text of this size gets no size word of its own.
constexpr int kDefaultHalfPoints = 20;
// Positions in the written colour table, where 0 is the automatic colour. The matching value in
// m_colors sits one place lower.
constexpr int kBlack = 1;
constexpr int kWhite = 2;

// The character formatting as rich text sees it; the state after RtfHeader is the default.
struct CharOut
{
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    bool operator==(const CharOut&) const = default;
};

enum class ListOut { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

// The paragraph formatting last written, with lengths in twips. The defaults are what \pard leaves
// behind, which lets ParaProps leave them out. Equality alone decides whether a block writes its
// properties, so a new field needs both a place here and output in ParaProps.
struct ParaOut
{
    char align = 'l';
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    QList<QTextOption::Tab> tabs;
    ListOut list = ListOut::None;
    bool inTable = false;
    bool operator==(const ParaOut&) const = default;
};

// Rounds to the nearest twip, halves away from zero: 40 pixels give 600, and half a pixel gives 8.
int Twips(qreal pixels)
{
    return int(std::lround(pixels * kTwipsPerPixel));
}

// Takes the first name of the family list, then the single family property, then the default, so
// the result is never empty.
QString FamilyOf(const QTextCharFormat& f)
{
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.front().isEmpty())
        return families.front();
    const QString single = f.property(QTextFormat::FontFamily).toString();
    if (!single.isEmpty())
        return single;
    return kDefaultFamily;
}

// Both the table pass and ParaOf ask this function, so the Symbol font is registered whenever a
// bullet is going to be written. Discs, circles, squares and any style not named here become
// bullets.
ListOut ListOf(const QTextBlock& b)
{
    const QTextList* list = b.textList();
    if (!list)
        return ListOut::None;
    switch (list->format().style()) {
    case QTextListFormat::ListDecimal:
        return ListOut::Decimal;
    case QTextListFormat::ListLowerAlpha:
        return ListOut::LowerAlpha;
    case QTextListFormat::ListUpperAlpha:
        return ListOut::UpperAlpha;
    case QTextListFormat::ListLowerRoman:
        return ListOut::LowerRoman;
    case QTextListFormat::ListUpperRoman:
        return ListOut::UpperRoman;
    default:
        return ListOut::Bullet;
    }
}

// Collects the blocks of a frame in reading order, nested frames flattened.
void CollectBlocks(QTextFrame* frame, std::vector<QTextBlock>& out)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        // A table nested in a cell also lands here, so its cells come out as ordinary paragraphs
        // of the outer cell.
        if (QTextFrame* child = it.currentFrame())
            CollectBlocks(child, out);
        else if (it.currentBlock().isValid())
            out.push_back(it.currentBlock());
    }
}

class Writer
{
public:
    explicit Writer(const QTextDocument& doc) : m_doc(doc) {}

    // Meant for one call per Writer: the formatting memory and m_started are not reset, and m_out
    // points at a local buffer that is gone after the return. The closing brace ends the group
    // that Header opens.
    QByteArray Write()
    {
        CollectTables();
        QByteArray body;
        m_out = &body;
        WriteFrame(m_doc.rootFrame());
        QByteArray out = Header();
        out += body;
        out += '}';
        return out;
    }

private:
    // Fonts and colours are numbered as they first appear, after the fixed entries of the header.
    void CollectTables()
    {
        m_fonts = {kDefaultFamily};
        m_colors = {QColor(0, 0, 0).rgb(), QColor(255, 255, 255).rgb()};
        m_colorIndex = {{m_colors[0], kBlack}, {m_colors[1], kWhite}};
        // Walks the blocks of the whole document, table cells included, whatever the frame
        // structure.
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
            if (ListOf(b) == ListOut::Bullet)
                m_needSymbol = true;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                // Called only for its side effect of entering the font and colour in the tables;
                // the result is dropped.
                if (frag.isValid())
                    CharOf(frag.charFormat());
            }
        }
        // Registered after the text fonts. If some text already uses Symbol, its existing number
        // is shared.
        if (m_needSymbol)
            m_symbolFont = FontIndex(QStringLiteral("Symbol"));
    }

    // Returns the font's place in m_fonts, adding it on first sight: with only Arial present, a
    // new family gets 1. Arial in any letter case is 0 and never enters the hash; other names are
    // matched exactly.
    int FontIndex(const QString& family)
    {
        if (family.compare(kDefaultFamily, Qt::CaseInsensitive) == 0)
            return 0;
        auto it = m_fontIndex.constFind(family);
        if (it != m_fontIndex.constEnd())
            return *it;
        m_fonts.push_back(family);
        const int index = int(m_fonts.size()) - 1;
        m_fontIndex.insert(family, index);
        return index;
    }

    // Text without a foreground, or with an empty brush, gets 0 so the reader picks the colour. An
    // explicit black is 1 instead. Transparency is dropped by rgb().
    int ColorIndex(const QTextCharFormat& f)
    {
        if (!f.hasProperty(QTextFormat::ForegroundBrush))
            return 0;
        const QBrush brush = f.foreground();
        if (brush.style() == Qt::NoBrush)
            return 0;
        const QRgb rgb = brush.color().rgb();
        auto it = m_colorIndex.constFind(rgb);
        if (it != m_colorIndex.constEnd())
            return *it;
        m_colors.push_back(rgb);
        // The size after the push is the number: with black and white present, the third colour
        // becomes 3.
        const int index = int(m_colors.size()); // entry 0 is the automatic colour
        m_colorIndex.insert(rgb, index);
        return index;
    }

    CharOut CharOf(const QTextCharFormat& f)
    {
        CharOut c;
        c.font = FontIndex(FamilyOf(f));
        // Without a positive point size the default stays. Otherwise 10.5 points become 21 half
        // points, and the clamp keeps the value between 1 and 1638 points.
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
            c.halfPoints = std::clamp(int(std::lround(f.fontPointSize() * 2)), 2, 3276);
        c.bold = f.fontWeight() >= QFont::DemiBold;
        c.italic = f.fontItalic();
        c.underline = f.fontUnderline();
        c.strike = f.fontStrikeOut();
        c.color = ColorIndex(f);
        return c;
    }

    ParaOut ParaOf(const QTextBlock& b, bool inTable) const
    {
        const QTextBlockFormat f = b.blockFormat();
        ParaOut p;
        // Left is the default and also covers a format with no horizontal flag set.
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            p.align = 'c';
        else if (a & Qt::AlignJustify)
            p.align = 'j';
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            p.align = 'r';
        p.left = Twips(f.leftMargin());
        p.right = Twips(f.rightMargin());
        p.first = Twips(f.textIndent());
        p.before = Twips(f.topMargin());
        p.after = Twips(f.bottomMargin());
        p.tabs = f.tabPositions();
        p.list = ListOf(b);
        p.inTable = inTable;
        return p;
    }

    QByteArray Header() const
    {
        QByteArray h = "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl";
        for (size_t i = 0; i < m_fonts.size(); ++i) {
            if (i == 0) {
                h += "{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}";
                continue;
            }
            // Symbol needs charset 2, because the bullet byte b7 is a position in that font and
            // not a code page 1252 character.
            const bool symbol = m_needSymbol && int(i) == m_symbolFont;
            h += "{\\f" + QByteArray::number(qulonglong(i)) +
                 (symbol ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ");
            AppendText(h, m_fonts[i]);
            h += ";}";
        }
        // The lone semicolon is entry 0, the automatic colour, which shifts the entries of
        // m_colors up by one.
        h += "}{\\colortbl;";
        for (QRgb rgb : m_colors)
            h += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                 QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) + ";";
        // Puts the reader in the state that a fresh CharOut and ParaOut describe.
        h += "}\\plain\\f0\\fs20 \\pard ";
        return h;
    }

    void WriteFrame(QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child))
                    WriteTable(table);
                else
                    WriteFrame(child);
            } else if (it.currentBlock().isValid()) {
                WriteBlock(it.currentBlock(), false, "\\par ");
            }
        }
    }

    void WriteTable(QTextTable* table)
    {
        const int rows = table->rows();
        const int columns = std::max(1, table->columns());
        // Columns share the width equally, whatever the document says. Three columns end at 3120,
        // 6240 and 9360; with seven, integer division leaves the last edge at 9359.
        const int width = kTableWidthTwips / columns;
        for (int r = 0; r < rows; ++r) {
            *m_out += "\\trowd\\trgaph108";
            for (int col = 0; col < columns; ++col)
                *m_out += "\\cellx" + QByteArray::number(width * (col + 1));
            *m_out += ' ';
            for (int col = 0; col < columns; ++col) {
                const QTextTableCell cell = table->cellAt(r, col);
                // For a merged area cellAt returns the same cell at each covered position. Its
                // text is written only at the top left one, and the others get an empty cell so
                // that the number of \cell marks matches the \cellx edges of the row.
                if (!cell.isValid() || cell.row() != r || cell.column() != col) {
                    WriteEmptyCell();
                    continue;
                }
                std::vector<QTextBlock> blocks;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (QTextFrame* child = it.currentFrame())
                        CollectBlocks(child, blocks);
                    else if (it.currentBlock().isValid())
                        blocks.push_back(it.currentBlock());
                }
                if (blocks.empty()) {
                    WriteEmptyCell();
                    continue;
                }
                // \cell itself ends the last paragraph, so a cell with two blocks gets one \par
                // and then \cell. A \par before \cell would add an empty line.
                for (size_t i = 0; i < blocks.size(); ++i)
                    WriteBlock(blocks[i], true, i + 1 == blocks.size() ? "\\cell " : "\\par ");
            }
            *m_out += "\\row ";
        }
    }

    void WriteEmptyCell()
    {
        // Inside a table the current properties can stay. Coming from outside, \intbl has to be
        // set first, and m_para must record it so the next block compares against what was really
        // written.
        if (!m_para.inTable) {
            *m_out += "\\pard\\intbl ";
            m_para = ParaOut{};
            m_para.inTable = true;
        }
        *m_out += "\\cell ";
    }

    void WriteBlock(const QTextBlock& b, bool inTable, const char* mark)
    {
        const ParaOut p = ParaOf(b, inTable);
        // Paragraph properties carry over \par and \cell, so a block like its predecessor writes
        // none. Any difference resets with \pard and writes the full set; this is also how \intbl
        // ends after a table.
        if (!(p == m_para)) {
            QByteArray props = ParaProps(p);
            if (m_started)
                props.prepend("\\pard");
            // A blank ends a control word; after a group it would be text.
            if (!props.isEmpty() && !props.endsWith('}'))
                props += ' ';
            *m_out += props;
            m_para = p;
        }
        // The first block needs no \pard, since the header ends with one.
        m_started = true;
        if (p.list != ListOut::None)
            WriteListText(b, p.list);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const CharOut c = CharOf(frag.charFormat());
            // m_char lives on across paragraphs because \pard does not touch character formatting.
            if (!(c == m_char)) {
                *m_out += CharChange(m_char, c) + ' ';
                m_char = c;
            }
            AppendText(*m_out, frag.text());
        }
        *m_out += mark;
    }

    // The list mark as text, for readers that do not number paragraphs themselves.
    void WriteListText(const QTextBlock& b, ListOut kind)
    {
        // The font change sits inside the group and is undone at its closing brace, so m_char
        // stays correct.
        if (kind == ListOut::Bullet) {
            *m_out += "{\\pntext\\f" + QByteArray::number(m_symbolFont) + "\\'b7\\tab}";
            return;
        }
        QString mark = b.textList() ? b.textList()->itemText(b) : QString();
        *m_out += "{\\pntext ";
        AppendText(*m_out, mark);
        *m_out += "\\tab}";
    }

    // Lists every property that differs from the \pard state, not from the previous paragraph.
    // With a list and nothing after it the result ends in a brace, a case WriteBlock checks for.
    QByteArray ParaProps(const ParaOut& p) const
    {
        QByteArray s;
        if (p.inTable)
            s += "\\intbl";
        if (p.list != ListOut::None) {
            // The star lets readers that do not know \pn skip the group; they use the \pntext mark
            // instead.
            s += "{\\*\\pn";
            switch (p.list) {
            case ListOut::Bullet:
                s += "\\pnlvlblt\\pnf" + QByteArray::number(m_symbolFont) +
                     "\\pnindent0{\\pntxtb\\'b7}}";
                break;
            default:
                s += "\\pnlvlbody";
                s += p.list == ListOut::Decimal      ? "\\pndec"
                     : p.list == ListOut::LowerAlpha ? "\\pnlcltr"
                     : p.list == ListOut::UpperAlpha ? "\\pnucltr"
                     : p.list == ListOut::LowerRoman ? "\\pnlcrm"
                                                     : "\\pnucrm";
                s += "\\pnstart1\\pnindent0{\\pntxta .}}";
                break;
            }
        }
        if (p.align != 'l')
            s += QByteArray("\\q") + p.align;
        auto num = [&s](const char* word, int v) {
            if (v != 0)
                s += QByteArray("\\") + word + QByteArray::number(v);
        };
        num("li", p.left);
        num("ri", p.right);
        num("fi", p.first);
        num("sb", p.before);
        num("sa", p.after);
        // The kind of a tab stop has to come before its \tx; a left tab has no word. A stop at 80
        // pixels gives \tx1200, and negative positions become 0.
        for (const QTextOption::Tab& t : p.tabs) {
            if (t.type == QTextOption::RightTab)
                s += "\\tqr";
            else if (t.type == QTextOption::CenterTab)
                s += "\\tqc";
            else if (t.type == QTextOption::DelimiterTab)
                s += "\\tqdec";
            s += "\\tx" + QByteArray::number(std::max(0, Twips(t.position)));
        }
        return s;
    }

    // Writes only the fields that differ, switching off explicitly: from bold to bold italic gives
    // just \i. A field missing here would be recorded as written without reaching the output.
    static QByteArray CharChange(const CharOut& from, const CharOut& to)
    {
        QByteArray s;
        if (from.font != to.font)
            s += "\\f" + QByteArray::number(to.font);
        if (from.halfPoints != to.halfPoints)
            s += "\\fs" + QByteArray::number(to.halfPoints);
        if (from.bold != to.bold)
            s += to.bold ? "\\b" : "\\b0";
        if (from.italic != to.italic)
            s += to.italic ? "\\i" : "\\i0";
        if (from.underline != to.underline)
            s += to.underline ? "\\ul" : "\\ulnone";
        if (from.strike != to.strike)
            s += to.strike ? "\\strike" : "\\strike0";
        if (from.color != to.color)
            s += "\\cf" + QByteArray::number(to.color);
        return s;
    }

    // Also used for font names and list marks. Braces and backslashes are escaped because they are
    // RTF syntax, so a{b becomes a\{b. The blank after \tab and \line ends the control word and
    // does not show as text.
    static void AppendText(QByteArray& out, const QString& text)
    {
        for (QChar qc : text) {
            const char16_t ch = qc.unicode();
            switch (ch) {
            case '\\':
            case '{':
            case '}':
                out += '\\';
                out += char(ch);
                continue;
            case '\t':
                out += "\\tab ";
                continue;
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
            case '\n':
                out += "\\line ";
                continue;
            case QChar::ObjectReplacementCharacter:
                continue; // images and other objects are not written
            default:
                break;
            }
            // Other control characters, carriage return among them, are dropped.
            if (ch < 0x20)
                continue;
            if (ch < 0x80)
                out += char(ch);
            else
                cp1252::AppendEscaped(out, ch);
        }
    }

    // Held by reference, so the document has to outlive the Writer.
    const QTextDocument& m_doc;
    QByteArray* m_out = nullptr;
    std::vector<QString> m_fonts;
    std::vector<QRgb> m_colors;
    QHash<QString, int> m_fontIndex;
    QHash<QRgb, int> m_colorIndex;
    bool m_needSymbol = false;
    int m_symbolFont = 0;
    CharOut m_char;
    ParaOut m_para;
    bool m_started = false;
};

} // namespace

QByteArray WriteRtf(const QTextDocument& doc)
{
    return Writer(doc).Write();
}

} // namespace rtf
