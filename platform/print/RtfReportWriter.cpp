#include "platform/print/RtfReportWriter.h"

#include "platform/print/LayoutEngine.h"
#include "platform/rtf/Rtf.h"
#include "platform/text/WholeFile.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace print {

namespace {

// The RTF writer measures lengths in screen pixels of 15 twips.
constexpr double kTwipsPerWriterPixel = 15.0;
constexpr long kPadX = long(LayoutEngine::CellPaddingX);
constexpr long kPadY = long(LayoutEngine::CellPaddingY);
const QByteArray kDefaultFontEntry = "\\fswiss\\fcharset0\\fprq2 Arial";

QByteArray Num(long value)
{
    return QByteArray::number(qlonglong(value));
}

QByteArray Latin1(const QString& text)
{
    return text.toLatin1();
}

QTextCharFormat CharFormat(const TextFont& font)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{font.name});
    f.setFontPointSize(font.size);
    f.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic);
    return f;
}

// Gives the unset font properties of text read from a fragment the font around it.
void FillFont(QTextDocument& doc, const TextFont& font, bool bare)
{
    QTextCursor cursor(&doc);
    auto fill = [&](QTextCharFormat f) {
        const QStringList families = f.fontFamilies().toStringList();
        if (families.isEmpty() || families.front().isEmpty())
            f.setFontFamilies(QStringList{font.name});
        if (!f.hasProperty(QTextFormat::FontPointSize) || f.fontPointSize() <= 0)
            f.setFontPointSize(font.size);
        if (bare && font.bold)
            f.setFontWeight(QFont::Bold);
        if (bare && font.italic)
            f.setFontItalic(true);
        return f;
    };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(fill(fragment.charFormat()));
        }
    }
}

// The runs as one document, the way the layout engine reads them.
void BuildDocument(QTextDocument& doc, const std::vector<TextRun>& runs)
{
    doc.setUndoRedoEnabled(false);
    if (runs.size() == 1 && runs.front().rich) {
        ReadRichRun(runs.front().text, doc);
        FillFont(doc, runs.front().font, !runs.front().text.startsWith(QLatin1String("{\\rtf")));
        return;
    }
    QTextCursor cursor(&doc);
    bool first = true;
    for (const TextRun& run : runs) {
        if (run.rich) {
            QTextDocument part;
            ReadRichRun(run.text, part);
            FillFont(part, run.font, !run.text.startsWith(QLatin1String("{\\rtf")));
            cursor.insertFragment(QTextDocumentFragment(&part));
        } else {
            if (first)
                cursor.setBlockCharFormat(CharFormat(run.font));
            cursor.insertText(PlainRunText(run.text), CharFormat(run.font));
        }
        first = false;
    }
}

// Keeps the text from..to (to -1: the end) of the document, as the runs read. A line break
// the kept text would end with goes too: the part ends with its last line. A part that begins
// inside a paragraph goes on in its format without the first line's indent and the space
// before.
void KeepPart(QTextDocument& doc, int from, int to)
{
    QTextCursor cursor(&doc);
    const int end = doc.characterCount() - 1;
    if (to >= 0 && to < end) {
        int cut = std::max(from, to);
        const QChar before = doc.characterAt(cut - 1);
        if (cut > from && (before == QChar::LineSeparator || before == QChar::ParagraphSeparator))
            --cut;
        cursor.setPosition(cut);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (from <= 0)
        return;
    const QTextBlock block = doc.findBlock(from);
    const bool inside = from > block.position();
    QTextBlockFormat format = block.blockFormat();
    const QTextCharFormat charFormat = block.charFormat();
    cursor.setPosition(0);
    cursor.setPosition(std::min(from, doc.characterCount() - 1), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The first paragraph left is the one the part begins in, in its own format.
    if (inside) {
        format.setTextIndent(0);
        format.setTopMargin(0);
    }
    cursor.setPosition(0);
    cursor.setBlockFormat(format);
    cursor.setBlockCharFormat(charFormat);
}

long BorderWidth(double width)
{
    return std::lround(std::max(1.0, width));
}

QByteArray Border(const char* side, double width)
{
    return QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw" + Num(BorderWidth(width));
}

// The width in EMUs (635 to the twip) of a line the print draws with a pen of the width in
// twips. The print draws a pen thinner than a dot of the printer as the printer's thinnest
// line, and a pen of 2 twips or less is that on a printer of 600 dots to the inch: such a line
// is a hairline (0), which a word processor draws as its thinnest line too.
long LineWidth(long penTwips)
{
    return penTwips <= 2 ? 0 : penTwips * 635;
}

// The number after a control word in the words of a shape ("\\shpleft" in "\\shpleft-220"), 0
// when the word is not there.
long ShapeNumber(const QByteArray& words, const QByteArray& word)
{
    qsizetype from = words.indexOf(word);
    if (from < 0)
        return 0;
    from += word.size();
    qsizetype to = from;
    while (to < words.size() && (words.at(to) == '-' || std::isdigit(uchar(words.at(to)))))
        ++to;
    return words.mid(from, to - from).toLong();
}

// The paragraphs of a kept row's cells keep with the next; their words begin "\intbl\keepn",
// which no escaped text holds, so the keep can be taken off a row again.
const QByteArray kKeepWithNext = "\\keepn";
const QByteArray kKeptCell = "\\intbl\\keepn";

// A paragraph that a word processor hides: it holds a section break where no text paragraph
// can, and it opens a page that begins with a table, whose section break a word processor
// would otherwise pass over.
const QByteArray kHiddenParagraph = "\\pard\\plain\\v\\fs2";

} // namespace

RtfReportWriter::RtfReportWriter() = default;
RtfReportWriter::~RtfReportWriter() = default;

int RtfReportWriter::FontIndex(const QByteArray& entry)
{
    const auto found = m_fontIndex.constFind(entry);
    if (found != m_fontIndex.constEnd())
        return *found;
    m_fonts << entry;
    const int index = int(m_fonts.size()) - 1;
    m_fontIndex.insert(entry, index);
    return index;
}

void RtfReportWriter::DoStartDocument()
{
    m_sections.clear();
    m_section = Section();
    m_last = LastBlock();
    m_document.clear();
    m_fonts.clear();
    m_fontIndex.clear();
    m_colors.clear();
    m_colorIndex.clear();
    m_cellPieces.clear();
    m_shapeCount = 0;
    FontIndex(kDefaultFontEntry);
    m_docLeft = LeftMargin();
    m_docTop = TopMargin();
    m_docRight = RightMargin();
    m_docBottom = BottomMargin();
}

void RtfReportWriter::AutomaticPageEnd(const FlowBreak& place)
{
    QByteArray& body = m_section.body;
    if (place.at == FlowBreak::At::Text && m_last.kind == LastBlock::Kind::Paragraph) {
        const int at = std::max(m_last.from, place.position);
        body.truncate(m_last.start);
        if (at > m_last.from)
            body += ParagraphPiece(m_last.style, m_last.runs, false, {}, m_last.from, at);
        FinishSection();
        m_last.start = 0;
        m_last.from = at;
        m_section.body = ParagraphPiece(m_last.style, m_last.runs, false, {}, at);
        return;
    }
    if (place.at == FlowBreak::At::Row && m_last.kind == LastBlock::Kind::Table && place.row >= 0 &&
        size_t(place.row) < m_last.rows.size()) {
        const size_t at = size_t(place.row);
        const qsizetype cut = m_last.rows[at];
        if (!m_last.pageTopRows[at].isEmpty()) {
            const qsizetype end = at + 1 < m_last.rows.size() ? m_last.rows[at + 1] : body.size();
            const qsizetype longer = m_last.pageTopRows[at].size() - (end - cut);
            body.replace(cut, end - cut, m_last.pageTopRows[at]);
            for (size_t r = at + 1; r < m_last.rows.size(); ++r)
                m_last.rows[r] += longer;
        }
        QByteArray rest = body.mid(cut);
        body.truncate(cut);
        // The page ends after the row before: kept with the next or not, it is the page's last.
        if (at > 0 && m_last.rows[at - 1] >= 0) {
            const qsizetype last = m_last.rows[at - 1];
            body = body.left(last) + body.mid(last).replace(kKeptCell, "\\intbl");
        }
        FinishSection();
        m_section.body = std::move(rest);
        for (qsizetype& row : m_last.rows)
            row -= cut;
        m_last.start = 0;
        return;
    }
    if (place.at == FlowBreak::At::WithinRow && m_last.kind == LastBlock::Kind::Table &&
        place.row >= 0 && size_t(place.row) < m_last.rows.size()) {
        // The row runs onto the next page: it may break across pages.
        static const QByteArray definition = "\\trowd";
        static const QByteArray kept = "\\trkeep";
        const qsizetype at = m_last.rows[size_t(place.row)] + definition.size();
        if (body.mid(at, kept.size()) == kept) {
            body.remove(at, kept.size());
            for (size_t r = size_t(place.row) + 1; r < m_last.rows.size(); ++r)
                m_last.rows[r] -= kept.size();
        }
    }
    if (!m_section.hasFirstHeader) {
        m_section.firstHeader = PageHeader();
        m_section.hasFirstHeader = true;
    }
}

void RtfReportWriter::FinishSection()
{
    m_section.header = PageHeader();
    m_sections.push_back(std::move(m_section));
    m_section = Section();
}

void RtfReportWriter::DoNewPage()
{
    m_drawnLine.reset();
    m_last = LastBlock();
    FinishSection();
}

void RtfReportWriter::DoEndDocument()
{
    FinishSection();
    Assemble();
}

QByteArray RtfReportWriter::Piece(const QTextDocument& doc, bool inCell,
                                  const QByteArray& paragraphWords, double emptyPoints)
{
    const QByteArray rtf = rtf::WriteRtf(doc);
    // The writer's own font and colour tables, in its numbering.
    QList<int> fontMap;
    const qsizetype fontTable = rtf.indexOf("{\\fonttbl");
    qsizetype pos = fontTable < 0 ? 0 : fontTable + 9;
    while (fontTable >= 0 && pos < rtf.size() && rtf.at(pos) == '{') {
        const qsizetype end = rtf.indexOf(";}", pos);
        if (end < 0)
            break;
        qsizetype word = pos + 3; // past "{\f"
        while (word < end && std::isdigit(static_cast<unsigned char>(rtf.at(word))))
            ++word;
        fontMap << FontIndex(rtf.mid(word, end - word));
        pos = end + 2;
    }
    QList<int> colorMap{0};
    const qsizetype colorTable = rtf.indexOf("{\\colortbl;", pos);
    qsizetype bodyStart = pos;
    if (colorTable >= 0) {
        const qsizetype end = rtf.indexOf('}', colorTable);
        const QByteArray entries = rtf.mid(colorTable + 11, end - colorTable - 11);
        for (const QByteArray& entry : entries.split(';')) {
            if (entry.isEmpty())
                continue;
            auto found = m_colorIndex.constFind(entry);
            if (found == m_colorIndex.constEnd()) {
                m_colors << entry;
                found = m_colorIndex.insert(entry, int(m_colors.size()));
            }
            colorMap << *found;
        }
        bodyStart = end + 1;
    }
    const QByteArray opening = "\\plain\\f0\\fs20 \\pard ";
    if (rtf.mid(bodyStart, opening.size()) == opening)
        bodyStart += opening.size();
    const qsizetype bodyEnd = rtf.lastIndexOf('}');
    const QByteArray body = rtf.mid(bodyStart, bodyEnd - bodyStart);

    // The RTF writer's text begins in 10 points; a paragraph without text is as high as the font
    // of its mark, which takes the size given.
    const long halfPoints = doc.isEmpty() ? std::lround(emptyPoints * 2) : 20;
    QByteArray out = "\\pard\\plain" + paragraphWords + "\\f" + Num(fontMap.value(0)) + "\\fs" +
                     Num(halfPoints) + ' ';
    for (qsizetype i = 0; i < body.size();) {
        const char c = body.at(i);
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < body.size() && !std::isalpha(static_cast<unsigned char>(body.at(i + 1)))) {
            const int length = body.at(i + 1) == '\'' ? 4 : 2;
            out += body.mid(i, length);
            i += length;
            continue;
        }
        qsizetype j = i + 1;
        while (j < body.size() && std::isalpha(static_cast<unsigned char>(body.at(j))))
            ++j;
        const QByteArray word = body.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < body.size() && body.at(k) == '-')
            ++k;
        while (k < body.size() && std::isdigit(static_cast<unsigned char>(body.at(k))))
            ++k;
        const QByteArray param = body.mid(j, k - j);
        if ((word == "f" || word == "pnf") && !param.isEmpty())
            out += "\\" + word + Num(fontMap.value(param.toInt()));
        else if (word == "cf" && !param.isEmpty())
            out += "\\cf" + Num(colorMap.value(param.toInt()));
        else
            out += body.mid(i, k - i);
        if (word == "pard")
            out += paragraphWords;
        i = k;
    }
    if (inCell && out.endsWith("\\par "))
        out.chop(5);
    if (inCell)
        out += "\\cell ";
    return out;
}

QByteArray RtfReportWriter::ParagraphPiece(const ParagraphStyle& style,
                                           const std::vector<TextRun>& runs, bool inCell,
                                           const QByteArray& words, int from, int to)
{
    QTextDocument doc;
    BuildDocument(doc, runs);
    if (from > 0 || to >= 0)
        KeepPart(doc, from, to);
    const bool ownAlignment = runs.size() == 1 && runs.front().rich;
    const double left = inCell ? 0 : double(style.left - m_docLeft);
    const double first = inCell ? 0 : double(style.firstX - style.left);
    const double right = inCell ? 0 : (PageWidth() - m_docRight) - style.right;
    QTextCursor cursor(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (!ownAlignment || !f.hasProperty(QTextFormat::BlockAlignment))
            f.setAlignment(QtAlignment(HorizontalPlace(style.alignment)));
        f.setLeftMargin(std::max(0.0, f.leftMargin() + left / kTwipsPerWriterPixel));
        f.setRightMargin(std::max(0.0, f.rightMargin() + right / kTwipsPerWriterPixel));
        if (b == doc.begin() && from <= 0) {
            f.setTextIndent(f.textIndent() + first / kTwipsPerWriterPixel);
            f.setTopMargin(f.topMargin() + style.before / kTwipsPerWriterPixel);
        }
        if (b == doc.lastBlock() && to < 0)
            f.setBottomMargin(f.bottomMargin() + style.after / kTwipsPerWriterPixel);
        cursor.setPosition(b.position());
        cursor.setBlockFormat(f);
    }
    QByteArray paragraphWords = (inCell ? "\\intbl" : "") + words;
    if (style.lineSpacing == 2)
        paragraphWords += "\\sl480\\slmult1";
    double emptyPoints = doc.begin().charFormat().fontPointSize();
    if (emptyPoints <= 0)
        emptyPoints = runs.empty() ? 10 : runs.front().font.size;
    return Piece(doc, inCell, paragraphWords, emptyPoints);
}

void RtfReportWriter::DoParagraph(const ParagraphStyle& style, const std::vector<TextRun>& runs)
{
    m_drawnLine.reset();
    m_last = LastBlock{LastBlock::Kind::Paragraph, m_section.body.size(), style, runs, 0, {}, {}};
    m_section.body += ParagraphPiece(style, runs, false);
    MoveBelow(CurrentY());
}

void RtfReportWriter::DoMeasure(const ParagraphStyle&, const std::vector<TextRun>&) {}

void RtfReportWriter::DoTable(const ReportTable& table, long x)
{
    m_drawnLine.reset();
    const int columns = table.ColumnCount();
    const long firstRow = table.FirstRow();
    const long lastRow = table.BodyRows();
    if (columns == 0 || lastRow < firstRow)
        return;
    std::vector<long> edge(columns + 1, x - m_docLeft);
    for (int c = 0; c < columns; ++c)
        edge[c + 1] = edge[c] + table.Columns()[c].width;
    auto number = [&](TableCell s, long r, long c) {
        const auto v = table.Get(s, r, c);
        return v ? v->toLong() : 0L;
    };
    const long rowCount = lastRow - firstRow + 1;
    // The cell that covers each place: (anchor row, anchor column) or none.
    std::vector<std::vector<std::pair<long, int>>> owner(
        rowCount, std::vector<std::pair<long, int>>(columns, {-1, -1}));
    std::vector<std::vector<std::pair<int, int>>> spans(rowCount,
                                                        std::vector<std::pair<int, int>>(columns));
    for (long ri = 0; ri < rowCount; ++ri) {
        const long r = firstRow + ri;
        for (int c = 0; c < columns; ++c) {
            if (owner[ri][c].first >= 0)
                continue;
            const int cs =
                int(std::clamp(number(TableCell::ColumnSpan, r, c + 1), 1L, long(columns - c)));
            const int rs = int(std::clamp(number(TableCell::RowSpan, r, c + 1), 1L, rowCount - ri));
            spans[ri][c] = {cs, rs};
            for (int dr = 0; dr < rs; ++dr)
                for (int dc = 0; dc < cs; ++dc)
                    owner[ri + dr][c + dc] = {ri, c};
        }
    }
    // A column-group mark rules the right edge of its column from its row to the table's end:
    // the first marked row of each column.
    std::vector<long> firstMark(columns, lastRow + 1);
    for (int c = 0; c < columns; ++c)
        for (long r = firstRow; r <= lastRow; ++r)
            if (number(TableCell::ColumnGroupMark, r, c + 1) != 0) {
                firstMark[c] = r;
                break;
            }
    const int border = table.border;
    QByteArray out;
    // Row ri as written, or as written at the top of a page: there a cell over rows that began
    // above begins again over the rows of it from there, with its text, as the print draws it.
    auto writeRow = [&](long ri, bool pageTop) {
        const long r = firstRow + ri;
        const long spacing = std::max(0L, number(TableCell::RowSpacing, r, 0));
        QByteArray row;
        // A kept row's paragraphs keep with the next, which word processors read as the row
        // kept with the next one.
        const bool keep = number(TableCell::KeepWithNext, r, 0) != 0;
        // The widest rules above and below the row's cells: a word processor adds them to the
        // row's height, which the print does not.
        long ruleTop = 0;
        long ruleBottom = 0;
        const double ruleAbove = number(TableCell::RuleAbove, r, 0);
        const double ruleBelow = number(TableCell::RuleBelow, r, 0);
        const bool category = number(TableCell::CategoryRow, r, 0) != 0;
        QByteArray cellsText;
        for (int c = 0; c < columns;) {
            const auto [anchorRow, anchorColumn] = owner[ri][c];
            const auto [cs, spanned] = spans[anchorRow][anchorColumn];
            const int lastColumn = anchorColumn + cs - 1;
            const bool again = pageTop && anchorRow < ri;
            const bool covered = anchorRow != ri && !again;
            const int rs = again ? int(anchorRow + spanned - ri) : spanned;
            const bool firstOfTable = ri == 0;
            const bool lastOfTable = anchorRow + spanned - 1 == rowCount - 1;
            bool top = border == 7 ||
                       ((border == 2 || border == 3 || border == 6 || border == 4) && firstOfTable);
            bool bottom =
                border == 7 ||
                ((border == 1 || border == 3 || border == 6 || border == 4) && lastOfTable);
            bool leftSide = border == 7 || (border == 4 && anchorColumn == 0);
            const bool rightSide = border == 7 || (border == 4 && lastColumn == columns - 1) ||
                                   ((border == 5 || border == 6) && lastColumn < columns - 1) ||
                                   table.Columns()[lastColumn].rule || firstMark[lastColumn] <= r;
            double topWidth = 10;
            double bottomWidth = 10;
            if (!covered && (ruleAbove > 0 || category)) {
                top = true;
                topWidth = std::max(ruleAbove, category ? 10.0 : 0.0);
            }
            if (ruleBelow > 0) {
                bottom = true;
                bottomWidth = ruleBelow;
            }
            if (rs > 1 || covered)
                row += covered ? "\\clvmrg" : "\\clvmgf";
            if (top) {
                row += Border("t", topWidth);
                ruleTop = std::max(ruleTop, BorderWidth(topWidth));
            }
            if (leftSide)
                row += Border("l", 10);
            if (bottom) {
                row += Border("b", bottomWidth);
                ruleBottom = std::max(ruleBottom, BorderWidth(bottomWidth));
            }
            if (rightSide)
                row += Border("r", 10);
            const long anchorR = firstRow + anchorRow;
            const auto align = table.Get(TableCell::CellAlignment, anchorR, anchorColumn + 1);
            bool rich = false;
            const QString text = covered ? QString() : table.Text(anchorR, anchorColumn + 1, &rich);
            if (align) {
                const VPlace v = VerticalPlace(int(align->toLong()));
                if (v == VPlace::Middle)
                    row += "\\clvertalc";
                else if (v == VPlace::Bottom)
                    row += "\\clvertalb";
            }
            if (number(TableCell::RotatedText, anchorR, anchorColumn + 1) != 0)
                row += "\\cltxbtlr";
            row += "\\cellx" + Num(edge[lastColumn + 1]);

            // A cell without text is as high as a line of the table's font.
            TextFont font = table.font;
            if (const auto size = table.Get(TableCell::FontSize, anchorR, anchorColumn + 1);
                size && size->number > 0 && !text.isEmpty())
                font.size = float(size->number);
            if (const auto bold = table.Get(TableCell::Bold, anchorR, anchorColumn + 1))
                font.bold = bold->toBool();
            ParagraphStyle style;
            const char mark = table.Columns()[anchorColumn].align;
            const HPlace place = align         ? HorizontalPlace(int(align->toLong()))
                                 : mark == '^' ? HPlace::Centre
                                 : mark == '>' ? HPlace::Right
                                 : mark == '<' ? HPlace::Left
                                 : !rich && LooksNumeric(text) ? HPlace::Right
                                                               : HPlace::Left;
            style.alignment = place == HPlace::Centre ? 1 : place == HPlace::Right ? 2 : 0;
            // The fonts and colours of a piece written before are in the tables already, so a
            // text repeated in the document is the same piece.
            QByteArray& piece = m_cellPieces[{text, rich, font.name, font.size, font.bold,
                                              font.italic, style.alignment, keep}];
            if (piece.isEmpty())
                piece = ParagraphPiece(style, {TextRun{text, rich, font}}, true,
                                       keep ? kKeepWithNext : QByteArray());
            cellsText += piece;
            c = lastColumn + 1;
        }
        // No row breaks across pages: the print moves a row that does not fit whole to the next
        // page, and splits only a row taller than a page, which the row's break then marks.
        QByteArray definition = "\\trowd\\trkeep\\trgaph" + Num(kPadX) + "\\trleft" + Num(edge[0]) +
                                "\\trpaddl" + Num(kPadX) + "\\trpaddr" + Num(kPadX) + "\\trpaddt" +
                                Num(std::max(0L, kPadY + spacing + table.spacingBefore - ruleTop)) +
                                "\\trpaddb" +
                                Num(std::max(0L, kPadY + table.spacingAfter - ruleBottom)) +
                                "\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3";
        if (const long fixed = number(TableCell::RowHeight, r, 0); fixed > 0)
            definition += "\\trrh-" + Num(fixed);
        if (keep)
            definition += "\\trkeepfollow";
        return definition + row + ' ' + cellsText + "\\row ";
    };
    m_last = LastBlock{LastBlock::Kind::Table, m_section.body.size(), {}, {}, 0, {}, {}};
    m_last.rows.reserve(size_t(rowCount));
    for (long ri = 0; ri < rowCount; ++ri) {
        m_last.rows.push_back(m_last.start + out.size());
        out += writeRow(ri, false);
        const bool continues = ri > 0 && std::any_of(owner[ri].cbegin(), owner[ri].cend(),
                                                     [&](const auto& o) { return o.first < ri; });
        m_last.pageTopRows.push_back(continues ? writeRow(ri, true) : QByteArray());
    }
    m_section.body += out;
}

void RtfReportWriter::DoTextBox(const TextBoxRequest& box)
{
    m_drawnLine.reset();
    const long left = box.left - m_docLeft;
    const long top = box.top - m_docTop;
    // CR LF, a lone CR and a lone LF each start a line, as in the text written into the box.
    const long lines = WithLineSeparators(box.text).count(QChar::LineSeparator) + 1;
    const long height =
        box.height > 0 ? box.height : long(std::lround(lines * box.font.size * 20 * 1.2));
    const bool filled = box.fill && box.brushPattern != 1;
    const bool outlined = box.fill && box.penStyle != 5;
    QByteArray shape = "{\\shp{\\*\\shpinst\\shpleft" + Num(left) + "\\shptop" + Num(top) +
                       "\\shpright" + Num(left + box.width) + "\\shpbottom" + Num(top + height) +
                       NextShapeAnchor();
    shape += "{\\sp{\\sn shapeType}{\\sv " + QByteArray(box.text.isEmpty() ? "1" : "202") + "}}";
    shape += "{\\sp{\\sn fFilled}{\\sv " + QByteArray(filled ? "1" : "0") + "}}";
    if (filled)
        shape += "{\\sp{\\sn fillColor}{\\sv " + Num(box.brushColor) + "}}";
    shape += "{\\sp{\\sn fLine}{\\sv " + QByteArray(outlined ? "1" : "0") + "}}";
    if (outlined)
        shape += "{\\sp{\\sn lineColor}{\\sv " + Num(box.penColor) +
                 "}}{\\sp{\\sn lineWidth}{\\sv " + Num(LineWidth(box.penWidth)) + "}}";
    if (box.height <= 0 && !box.text.isEmpty())
        shape += "{\\sp{\\sn fFitShapeToText}{\\sv 1}}";
    shape += "{\\sp{\\sn dxTextLeft}{\\sv 0}}{\\sp{\\sn dxTextRight}{\\sv 0}}"
             "{\\sp{\\sn dyTextTop}{\\sv 0}}{\\sp{\\sn dyTextBottom}{\\sv 0}}";
    if (!box.text.isEmpty()) {
        ParagraphStyle style;
        style.alignment = box.alignment % 3;
        shape += "{\\shptxt " + ParagraphPiece(style, {TextRun{box.text, false, box.font}}, true);
        // A text box holds paragraphs, not cells.
        shape.replace("\\intbl", "");
        if (shape.endsWith("\\cell "))
            shape.chop(6);
        shape += "\\par }";
    }
    shape += "}}";
    m_section.shapes += shape;
}

void RtfReportWriter::DoLine(long x1, long y1, long x2, long y2)
{
    // Lines reach the rich text only as the shape text the program writes for them, next.
    m_drawnLine = DrawnLine{std::abs(x2 - x1), std::abs(y2 - y1), PenWidth()};
}

QByteArray RtfReportWriter::NextShapeAnchor()
{
    const QByteArray anchor = "\\shpfhdr0\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore"
                              "\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" +
                              Num(m_shapeCount) + "\\shplid" + Num(1025 + m_shapeCount);
    ++m_shapeCount;
    return anchor;
}

void RtfReportWriter::DoRawExportText(const QString& rtf)
{
    QByteArray text = Latin1(rtf);
    // A drawing shape given as "{\shp{\shpleft..\shpbottom..{\sp..}..}}" is read by no word
    // processor we know without its instruction group: LibreOffice drops it. It is written as
    // "{\shp{\*\shpinst\shpleft..}}". A shape that names no anchoring gets that of the page's
    // other shapes (the column and the page's first paragraph, in front of the text, stacked in
    // the order drawn), so it keeps its place among them.
    static const QByteArray shape = "{\\shp{";
    static const QByteArray instruction = "\\*\\shpinst";
    if (text.startsWith(shape + "\\shpleft") ||
        text.startsWith(shape + instruction + "\\shpleft")) {
        qsizetype place = shape.size();
        if (text.mid(place, instruction.size()) == instruction)
            place += instruction.size();
        qsizetype properties = text.indexOf("{\\sp{", place);
        if (properties < 0)
            properties = text.size();
        QByteArray words = text.mid(place, properties - place);
        if (!words.contains("\\shpbx") && !words.contains("\\shpby"))
            words += NextShapeAnchor();
        text = shape + instruction + words + text.mid(properties);
        // The shape of the line just drawn, as long and as high as that line, is written in the
        // width the print draws the line in.
        static const QByteArray line = "{\\sp{\\sn shapeType}{\\sv 20}}";
        static const QByteArray width = "{\\sp{\\sn lineWidth}{\\sv ";
        const qsizetype at = text.indexOf(width) + width.size();
        const qsizetype end = at < width.size() ? -1 : text.indexOf('}', at);
        if (m_drawnLine && text.contains(line) && end > 0 &&
            ShapeNumber(words, "\\shpright") - ShapeNumber(words, "\\shpleft") ==
                m_drawnLine->width &&
            ShapeNumber(words, "\\shpbottom") - ShapeNumber(words, "\\shptop") ==
                m_drawnLine->height)
            text.replace(at, end - at, Num(LineWidth(m_drawnLine->pen)));
    }
    m_drawnLine.reset();
    m_section.shapes += text;
}

namespace {

bool HasHeader(const QStringList& parts)
{
    return std::any_of(parts.cbegin(), parts.cbegin() + std::min<qsizetype>(3, parts.size()),
                       [](const QString& p) { return !p.isEmpty(); });
}

} // namespace

int RtfReportWriter::HeaderFontIndex()
{
    // Only a header that is printed puts its font into the table.
    const bool printed = std::any_of(m_sections.cbegin(), m_sections.cend(), [](const Section& s) {
        const QStringList& first = s.hasFirstHeader ? s.firstHeader : s.header;
        return HasHeader(s.header) || (first != s.header && HasHeader(first));
    });
    if (!printed)
        return 0;
    const TextFont font = HeaderFont();
    return font.name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
               ? 0
               : FontIndex("\\fnil\\fcharset0 " + Latin1(RtfEscape(font.name)));
}

QByteArray RtfReportWriter::HeaderGroup(const char* word, const QStringList& given, int fontIndex)
{
    QStringList parts = given;
    while (parts.size() < 3)
        parts << QString();
    QByteArray group = QByteArray("{\\") + word + "\\pard\\plain";
    if (!HasHeader(parts))
        return group + "\\par}";
    const long width = long(PageWidth()) - m_docLeft - m_docRight;
    group += "\\tqc\\tx" + Num(width / 2) + "\\tqr\\tx" + Num(width);
    if (HeaderBorder() != 0)
        group += "\\brdrb\\brdrs\\brdrw10\\brsp40";
    const TextFont font = HeaderFont();
    group += "\\f" + Num(fontIndex) + "\\fs" + Num(std::lround(font.size * 2));
    if (font.bold)
        group += "\\b";
    group += ' ';
    group += Latin1(RtfEscape(parts[0])) + "\\tab " + Latin1(RtfEscape(parts[1])) + "\\tab ";
    const QStringList right = parts[2].split(QStringLiteral("%d"));
    for (qsizetype i = 0; i < right.size(); ++i) {
        if (i > 0)
            group += "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}";
        group += Latin1(RtfEscape(right[i]));
    }
    return group + "\\par}";
}

void RtfReportWriter::Assemble()
{
    // The header font goes into the font table before the table is written.
    const int headerFont = HeaderFontIndex();
    QByteArray& doc = m_document;
    doc = "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i)
        doc += "{\\f" + Num(i) + m_fonts[i] + ";}";
    doc += "}{\\colortbl;";
    for (const QByteArray& colour : m_colors)
        doc += colour + ';';
    doc += "}\n\\paperw" + Num(std::lround(PageWidth())) + "\\paperh" +
           Num(std::lround(PageHeight())) + "\\margl" + Num(m_docLeft) + "\\margr" +
           Num(m_docRight) + "\\margt" + Num(m_docTop) + "\\margb" + Num(m_docBottom) + "\n";
    // The document is written once, in place, and each section's text let go as it is copied:
    // a long report's text is held about once, not three times.
    qsizetype size = doc.size() + 1;
    for (const Section& section : m_sections)
        size += section.body.size() + section.shapes.size() + 1024;
    doc.reserve(size);
    for (size_t i = 0; i < m_sections.size(); ++i) {
        Section& section = m_sections[i];
        const QStringList first = section.hasFirstHeader ? section.firstHeader : section.header;
        doc += "\\sectd\\sbkpage\\headery360";
        if (first != section.header)
            doc += "\\titlepg";
        doc += HeaderGroup("header", section.header, headerFont);
        if (first != section.header)
            doc += HeaderGroup("headerf", first, headerFont);
        doc += '\n';
        QByteArray text = std::move(section.body);
        if (!section.shapes.isEmpty())
            doc += "\\pard\\plain\\fs2 " + section.shapes + "\\par ";
        else if (i > 0 && text.startsWith("\\trowd"))
            doc += kHiddenParagraph + "\\par ";
        section = Section();
        if (i + 1 < m_sections.size()) {
            if (text.endsWith("\\par "))
                text.chop(5), text += "\\sect ";
            else
                text += kHiddenParagraph + "\\sect ";
        } else if (text.isEmpty()) {
            text = "\\pard\\plain\\par ";
        }
        doc += text;
        doc += '\n';
    }
    m_sections.clear();
    doc += '}';
}

void RtfReportWriter::WriteFile(const QString& path) const
{
    const QString reason = text::WriteWholeFile(path, m_document);
    if (!reason.isEmpty())
        throw PrintError(QStringLiteral("The report could not be saved as \"%1\": %2")
                             .arg(path, reason.endsWith(QLatin1Char('.')) ? reason : reason + '.'));
}

} // namespace print
