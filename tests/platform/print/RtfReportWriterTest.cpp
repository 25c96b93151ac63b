#include "platform/print/RtfReportWriter.h"
#include "platform/rtf/Rtf.h"
#include "tests/support/PdfTools.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace print;

namespace {

// The rows of a rich-text document: each row's definition ("\trowd" up to its first cell text)
// and its text up to "\row".
struct RtfRow
{
    QByteArray definition;
    QByteArray cells;
};

std::vector<RtfRow> Rows(const QByteArray& rtf)
{
    std::vector<RtfRow> rows;
    for (qsizetype at = rtf.indexOf("\\trowd"); at >= 0; at = rtf.indexOf("\\trowd", at + 1)) {
        const qsizetype end = rtf.indexOf("\\row ", at);
        const qsizetype text = rtf.indexOf("\\pard", at);
        rows.push_back({rtf.mid(at, text - at), rtf.mid(text, end - text)});
    }
    return rows;
}

// The numbers after each occurrence of a control word, in order ("cellx" in "\cellx1200").
std::vector<long> Numbers(const QByteArray& rtf, const char* word)
{
    std::vector<long> numbers;
    const QRegularExpression pattern(QStringLiteral("\\\\%1(-?\\d+)").arg(QLatin1String(word)));
    for (const auto& match : pattern.globalMatch(QString::fromLatin1(rtf)))
        numbers.push_back(match.captured(1).toLong());
    return numbers;
}

// The sections of a document: the text from each "\sectd" to the next.
QList<QByteArray> Sections(const QByteArray& rtf)
{
    QList<QByteArray> sections;
    for (qsizetype at = rtf.indexOf("\\sectd"); at >= 0;) {
        const qsizetype next = rtf.indexOf("\\sectd", at + 1);
        sections << rtf.mid(at, next < 0 ? -1 : next - at);
        at = next;
    }
    return sections;
}

// The character format of the first text that contains `text`, read back from the document.
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    ADD_FAILURE() << "no text " << text.toStdString();
    return {};
}

} // namespace

// Cells end at the sum of the column widths from where the table starts, less the document's
// margin; a cell spanning columns ends at its last column's edge, and one spanning rows is
// continued by empty merged cells in the rows below.
TEST(RtfReportWriterTest, TablesAreRowsWithTheirColumnEdgesAndSpans)
{
    RtfReportWriter writer;
    writer.StartDocument();
    writer.SetCurrentX(1000);
    writer.BeginTable();
    writer.AddTable(QStringLiteral("1000|2000|1500;"), {QStringLiteral("Zone"), QString(), {}},
                    {{QStringLiteral("North"), QStringLiteral("12"), QStringLiteral("left")},
                     {QString(), QStringLiteral("7"), QStringLiteral("right")},
                     {QStringLiteral("South"), QStringLiteral("3"), QStringLiteral("4")}});
    writer.SetTableCell(TableCell::ColumnSpan, {0, 1}, 3);
    writer.SetTableCell(TableCell::RowSpan, {1, 1}, 2);
    writer.SetTableCell(TableCell::RowHeight, {3}, 400);
    writer.SetTableCell(TableCell::KeepWithNext, {1}, 1);
    writer.EndTable();
    writer.EndDocument();
    const std::vector<RtfRow> rows = Rows(writer.Document());
    ASSERT_EQ(rows.size(), 4u) << writer.Document().constData();
    for (const RtfRow& row : rows)
        EXPECT_EQ(Numbers(row.definition, "trleft"), std::vector<long>{280});
    struct Case
    {
        std::vector<long> edges;
        int cells;
        QByteArray has;
        QByteArray text;
    };
    const Case cases[] = {
        {{4780}, 1, "", "Zone"},
        {{1280, 3280, 4780}, 3, "\\clvmgf\\cellx1280\\trkeepfollow", "North"},
        {{1280, 3280, 4780}, 3, "\\clvmrg", "right"},
        {{1280, 3280, 4780}, 3, "\\trrh-400", "South"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(Numbers(rows[i].definition, "cellx"), c.edges) << "row " << i;
        EXPECT_EQ(rows[i].cells.count("\\cell "), c.cells) << "row " << i;
        EXPECT_TRUE(rows[i].cells.contains(c.text)) << "row " << i;
        for (const QByteArray& word : c.has.split('\\')) {
            if (!word.isEmpty()) {
                EXPECT_TRUE(rows[i].definition.contains("\\" + word))
                    << "row " << i << ": " << word.constData() << " in "
                    << rows[i].definition.constData();
            }
        }
    }
    // The continued cell of a row span carries no text of its own.
    EXPECT_TRUE(rows[2].cells.startsWith("\\pard\\plain\\intbl")) << rows[2].cells.constData();
    EXPECT_FALSE(rows[2].cells.left(rows[2].cells.indexOf("\\cell ")).contains("North"));
}

// Rows as high as printed: a word processor adds a cell's rules to its row's height and gives a
// paragraph without text the size of its mark, so a ruled row gives up the rule's width from
// its padding, and an empty cell or paragraph is a line of the table's or paragraph's font.
TEST(RtfReportWriterTest, RowsAndEmptyParagraphsAreAsHighAsPrinted)
{
    RtfReportWriter writer;
    writer.StartDocument();
    writer.SetFontSize(8);
    writer.BeginTable();
    writer.AddTable(QStringLiteral("3000|2000;"), {},
                    {{"ruled", "x"}, {"category", "x"}, {"plain"}});
    writer.SetTableCell(TableCell::RuleAbove, {1}, 7);
    writer.SetTableCell(TableCell::RuleBelow, {1}, 20);
    writer.SetTableCell(TableCell::CategoryRow, {2}, 1);
    writer.SetTableCell(TableCell::FontSize, {3, 2}, 14);
    writer.EndTable();
    writer.SetTableBorder(7);
    writer.TableString(QStringLiteral("3000;"), {{"boxed"}});
    writer.SetFontSize(12);
    writer.PrintParagraph(QString());
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    const std::vector<RtfRow> rows = Rows(rtf);
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<long> top[] = {{8}, {5}, {15}, {5}};
    const std::vector<long> bottom[] = {{0}, {15}, {15}, {5}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Numbers(rows[i].definition, "trpaddt"), top[i]) << i;
        EXPECT_EQ(Numbers(rows[i].definition, "trpaddb"), bottom[i]) << i;
    }
    EXPECT_TRUE(rows[2].cells.contains("\\fs16 \\cell ")) << rows[2].cells.constData();
    EXPECT_TRUE(rtf.contains("\\pard\\plain\\f0\\fs24 \\par")) << rtf.constData();
}

// A table split inside a cell over several rows begins that cell again, with its text, on the
// next page, as the print draws it there.
TEST(RtfReportWriterTest, ACellOverRowsBeginsAgainWithItsTextOnThePageARowOfItStarts)
{
    RtfReportWriter writer;
    writer.StartDocument();
    writer.BeginTable();
    writer.AddTable(QStringLiteral("2000|1000;"), {},
                    {{"Zone 11", "1"}, {"", "2"}, {"", "3"}, {"", "4"}, {"Zone 12", "1"}});
    writer.SetTableCell(TableCell::RowSpan, {1, 1}, 4);
    writer.EndTable();
    writer.AutomaticPageEnd({FlowBreak::At::Row, 2, 0});
    writer.AutomaticPageEnd({FlowBreak::At::Row, 3, 0});
    writer.EndDocument();
    const QList<QByteArray> sections = Sections(writer.Document());
    ASSERT_EQ(sections.size(), 3);
    struct Case
    {
        QByteArrayList starts; // the first cell's definition words, row by row
        QByteArrayList texts;  // the first cell's text, row by row
    };
    const Case cases[] = {{{"\\clvmgf", "\\clvmrg"}, {"Zone 11", ""}},
                          {{"\\clvmgf"}, {"Zone 11"}},
                          {{"\\cellx", "\\cellx"}, {"Zone 11", "Zone 12"}}};
    for (int i = 0; i < 3; ++i) {
        const std::vector<RtfRow> rows = Rows(sections[i]);
        ASSERT_EQ(rows.size(), size_t(cases[i].texts.size())) << sections[i].constData();
        for (size_t r = 0; r < rows.size(); ++r) {
            const QByteArray cellWords =
                rows[r].definition.mid(rows[r].definition.indexOf("\\trpaddfb3") + 10);
            EXPECT_TRUE(cellWords.startsWith(cases[i].starts[qsizetype(r)]))
                << "page " << i + 1 << " row " << r << ": " << cellWords.constData();
            const QByteArray first = rows[r].cells.left(rows[r].cells.indexOf("\\cell "));
            EXPECT_EQ(first.contains("Zone"), !cases[i].texts[qsizetype(r)].isEmpty());
            EXPECT_TRUE(first.contains(cases[i].texts[qsizetype(r)]));
        }
    }
}

// Every page asked for is a section of its own with the header in force when it was finished;
// a section that runs over further pages (a row the print splits between its lines), whose
// first page carried another header, marks a title page and gives that page its own header;
// "%d" is the page field.
TEST(RtfReportWriterTest, PagesAreSectionsWithTheirHeadersAndThePageField)
{
    RtfReportWriter writer;
    writer.StartDocument();
    writer.SetPageHeader({QStringLiteral("Fire"), QString(), QStringLiteral("Page %d of %d")});
    writer.PrintParagraph(QStringLiteral("one"));
    writer.NewPage();
    writer.SetPageHeader({});
    writer.PrintParagraph(QStringLiteral("two"));
    writer.NewPage();
    writer.SetPageHeader({QStringLiteral("Old")});
    writer.TableString(QStringLiteral("3000;"), {{QStringLiteral("three")}});
    // The row runs onto a further page, which the word processor breaks.
    writer.AutomaticPageEnd({FlowBreak::At::WithinRow, 0, 0});
    writer.SetPageHeader({QStringLiteral("New")});
    writer.PrintParagraph(QStringLiteral("four"));
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    const QList<QByteArray> sections = Sections(rtf);
    ASSERT_EQ(sections.size(), 3) << rtf.constData();
    const QByteArray field = "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}";
    EXPECT_TRUE(sections[0].contains("Fire\\tab \\tab Page " + field + " of " + field + "\\par}"))
        << sections[0].constData();
    EXPECT_TRUE(sections[1].contains("{\\header\\pard\\plain\\par}"));
    EXPECT_FALSE(sections[0].contains("\\titlepg") || sections[1].contains("\\titlepg"));
    EXPECT_TRUE(sections[2].contains("\\titlepg"));
    const qsizetype header = sections[2].indexOf("{\\header\\");
    const qsizetype first = sections[2].indexOf("{\\headerf\\");
    ASSERT_TRUE(header >= 0 && first > header) << sections[2].constData();
    EXPECT_TRUE(sections[2].mid(header, first - header).contains("New\\tab"));
    EXPECT_TRUE(sections[2].mid(first).contains("Old\\tab"));
    // Each section but the last ends with a section break; the text stays in its page.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sections[i].count("\\sect "), i < 2 ? 1 : 0) << "section " << i;
        EXPECT_TRUE(sections[i].contains(QByteArray("\\sbkpage")));
    }
    EXPECT_TRUE(sections[2].contains("three") && sections[2].contains("four"));
    EXPECT_TRUE(sections[2].contains("\\trowd\\trgaph")) << "the split row may break";
    EXPECT_EQ(rtf::PlainText(rtf).count(QStringLiteral("two")), 1);
}

// A page the layout starts where a block no longer fits ends a section where the printed page
// ends: a paragraph is split at the text its next page begins with, the rest going on without
// the first line's indent and the space before; a table is split before the row its next page
// begins with, and a page that begins with a table opens with a hidden paragraph, which holds
// the section break a word processor would pass over before a table.
TEST(RtfReportWriterTest, APageTheLayoutStartsEndsASectionWhereThePrintedPageEnds)
{
    RtfReportWriter writer;
    writer.StartDocument();
    writer.SetSpacingBefore(120);
    writer.SetSpacingAfter(240);
    writer.SetCurrentX(1440);
    const QString text = QStringLiteral("Fuels are dry\r\nand winds gusty on the ridge");
    writer.PrintParagraph(text);
    writer.AutomaticPageEnd({FlowBreak::At::Text, 0, int(text.indexOf(QLatin1String("and")) - 1)});
    writer.AutomaticPageEnd(
        {FlowBreak::At::Text, 0, int(text.indexOf(QLatin1String("winds")) - 1)});
    writer.SetSpacingBefore(0);
    writer.SetSpacingAfter(0);
    writer.BeginTable();
    writer.AddTable(QStringLiteral("3000|2000;"), {QStringLiteral("Zone"), QStringLiteral("Acres")},
                    {{"North", "10"}, {"South \\intbl\\keepn", "20"}, {"East", "30"}});
    writer.SetTableCell(TableCell::KeepWithNext, {0, 0, 2, 0}, true);
    writer.EndTable();
    writer.AutomaticPageEnd({FlowBreak::At::Row, 2, 0});
    writer.AutomaticPageEnd({FlowBreak::At::Row, 3, 0});
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    const QList<QByteArray> sections = Sections(rtf);
    ASSERT_EQ(sections.size(), 5) << rtf.constData();
    // The first line, its indent and space before on the first page; no line break ends it.
    EXPECT_TRUE(sections[0].contains("\\fi720") && sections[0].contains("\\sb120"))
        << sections[0].constData();
    EXPECT_TRUE(sections[0].contains("Fuels are dry\\sect "));
    EXPECT_FALSE(sections[0].contains("\\sa240") || sections[0].contains("\\line"));
    // The paragraph goes on at the margin; the space after ends its last part.
    for (int i : {1, 2}) {
        EXPECT_FALSE(sections[i].contains("\\fi720") || sections[i].contains("\\sb120"))
            << sections[i].constData();
        EXPECT_EQ(sections[i].contains("\\sa240"), i == 2) << sections[i].constData();
    }
    EXPECT_TRUE(sections[1].contains("and \\sect ")) << sections[1].constData();
    EXPECT_TRUE(sections[2].contains("winds gusty on the ridge")) << sections[2].constData();
    EXPECT_EQ(rtf::PlainText(rtf).simplified(),
              QStringLiteral("Fuels are dry and winds gusty on the ridge Zone\tAcres\r\n"
                             "North\t10\r\nSouth \\intbl\\keepn\t20\r\nEast\t30")
                  .simplified());
    // The heading and North on the page of the table's start; South and East each on a page of
    // their own.
    const QList<QByteArrayList> rowsOfSection = [&] {
        QList<QByteArrayList> all;
        for (const QByteArray& section : sections) {
            QByteArrayList rows;
            for (const RtfRow& row : Rows(section))
                rows << row.cells;
            all << rows;
        }
        return all;
    }();
    ASSERT_EQ(rowsOfSection[2].size(), 2);
    EXPECT_TRUE(rowsOfSection[2][0].contains("Zone") && rowsOfSection[2][1].contains("North"));
    ASSERT_EQ(rowsOfSection[3].size(), 1);
    EXPECT_TRUE(rowsOfSection[3][0].contains("South"));
    ASSERT_EQ(rowsOfSection[4].size(), 1);
    EXPECT_TRUE(rowsOfSection[4][0].contains("East"));
    for (int i : {3, 4}) {
        const qsizetype header = sections[i].indexOf("\\par}");
        EXPECT_TRUE(
            sections[i].mid(header + 5).trimmed().startsWith("\\pard\\plain\\v\\fs2\\par \\trowd"))
            << sections[i].constData();
    }
    EXPECT_TRUE(sections[2].endsWith("\\row \\pard\\plain\\v\\fs2\\sect \n"))
        << sections[2].constData();
    // No row breaks across pages; the kept rows keep their paragraphs with the next, but for a
    // page's last row, which nothing follows on its page (the text typed stays as typed).
    for (const QByteArray& section : sections)
        for (const RtfRow& row : Rows(section)) {
            EXPECT_TRUE(row.definition.startsWith("\\trowd\\trkeep\\"))
                << row.definition.constData();
            EXPECT_EQ(row.cells.count("\\pard\\plain\\intbl\\keepn"),
                      row.cells.contains("Zone") ? 2 : 0)
                << row.cells.constData();
        }
}

// Stored bodies and cell fragments each come with the fonts and colours they use; in the
// document every one is in its one font and colour table once, and the text reads back in its
// own font and colour wherever it stood.
TEST(RtfReportWriterTest, BodiesAndFragmentsKeepTheirFontsAndColoursInTheMergedTables)
{
    const QByteArray red = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                           "{\\f1\\froman Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}"
                           "\\pard\\f1\\cf1 Red serif\\par }";
    const QByteArray green = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}"
                             "{\\colortbl;\\red0\\green128\\blue0;\\red255\\green0\\blue0;}"
                             "\\pard\\f0\\cf1 Green mono \\cf2 red mono\\par }";
    RtfReportWriter writer;
    writer.StartDocument();
    writer.SetFontName(QStringLiteral("Georgia"));
    writer.PrintParagraph(QString::fromLatin1(red));
    writer.BeginTable();
    writer.AddTable(QStringLiteral("3000|3000;"), {}, {});
    writer.SetTableCell(TableCell::RowCount, {}, 1);
    writer.SetTableCell(TableCell::CellRichText, {1, 1}, QString::fromLatin1(green));
    writer.SetTableCell(TableCell::CellRichText, {1, 2},
                        QStringLiteral("{\\b Bold part:} plain part"));
    writer.EndTable();
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    for (const char* entry : {"Times New Roman;", "Courier New;", "Georgia;",
                              "\\red255\\green0\\blue0;", "\\red0\\green128\\blue0;"})
        EXPECT_EQ(rtf.count(entry), 1) << entry << " in " << rtf.constData();

    QTextDocument read;
    ASSERT_TRUE(rtf::ReadRtf(rtf, read));
    struct Case
    {
        QString text;
        QString family;
        QColor colour;
        bool bold;
    };
    const Case cases[] = {
        {QStringLiteral("Red serif"), QStringLiteral("Times New Roman"), Qt::red, false},
        {QStringLiteral("Green mono"), QStringLiteral("Courier New"), QColor(0, 128, 0), false},
        {QStringLiteral("red mono"), QStringLiteral("Courier New"), Qt::red, false},
        // A fragment names no font: it is written in the table's.
        {QStringLiteral("Bold part:"), QStringLiteral("Georgia"), Qt::black, true},
        {QStringLiteral("plain part"), QStringLiteral("Georgia"), Qt::black, false},
    };
    for (const Case& c : cases) {
        const QTextCharFormat f = FormatOf(read, c.text);
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), c.family) << c.text.toStdString();
        const QColor colour =
            f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
        EXPECT_EQ(colour, c.colour) << c.text.toStdString();
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, c.bold) << c.text.toStdString();
    }
}

// User text in paragraphs, text boxes and headers is escaped: it reads back as typed, and
// cannot open a group or a control word of its own.
TEST(RtfReportWriterTest, UserTextIsEscapedInParagraphsAndTextBoxes)
{
    const QString typed = QStringLiteral("Ridge {north} \\par 50% ñ");
    RtfReportWriter writer;
    writer.StartDocument();
    writer.PrintParagraph(typed);
    writer.TextBox(typed, 1000, 1000, 3000, 0);
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    EXPECT_EQ(rtf.count("Ridge \\{north\\} \\\\par 50% \\'f1"), 2) << rtf.constData();
    EXPECT_TRUE(rtf::PlainText(rtf).contains(typed)) << rtf::PlainText(rtf).toStdString();
    // The braces of the document balance.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}') {
            --depth;
            ASSERT_GE(depth, 0) << "at " << i;
        }
    }
    EXPECT_EQ(depth, 0);
}

// A line break typed on any system is one break in the rich text: in a fragment built with
// RtfEscape and in the writer's paragraphs, cells and text boxes, and a text box is as high as
// its lines.
TEST(RtfReportWriterTest, EveryKindOfLineBreakGivesExactlyOneBreak)
{
    const auto boxHeight = [](const QByteArray& rtf) {
        return Numbers(rtf, "shpbottom").at(0) - Numbers(rtf, "shptop").at(0);
    };
    RtfReportWriter oneLine;
    oneLine.StartDocument();
    oneLine.TextBox(QStringLiteral("North"), 1000, 1000, 3000, 0);
    oneLine.EndDocument();
    const long lineHeight = boxHeight(oneLine.Document());
    for (const char* separator : {"\r\n", "\r", "\n"}) {
        SCOPED_TRACE(QByteArray(separator).toHex().constData());
        const QString text =
            QStringLiteral("North") + QLatin1String(separator) + QStringLiteral("South");
        EXPECT_EQ(RtfEscape(text), QStringLiteral("North\\line South"));
        RtfReportWriter writer;
        writer.StartDocument();
        writer.PrintParagraph(text);
        writer.TableString(QStringLiteral("3000;"), {{text}});
        writer.TextBox(text, 1000, 1000, 3000, 0);
        writer.EndDocument();
        const QByteArray rtf = writer.Document();
        EXPECT_EQ(rtf.count("North\\line South"), 3) << rtf.constData();
        EXPECT_EQ(rtf.count("\\line"), 3);
        EXPECT_EQ(boxHeight(rtf), 2 * lineHeight);
    }
}

// The lines the reports draw reach the rich text as line shapes; Writer draws them where they
// were drawn on the page, whether the shape came in its instruction group or bare.
TEST(RtfReportWriterTest, DrawnLinesAreShapesWriterShows)
{
    for (const char* tool : {"pdftoppm", "soffice"})
        ASSERT_FALSE(pdftools::Tool(tool).isEmpty())
            << tool << " is missing: the test command installs it (scripts/install-deps --tests)";
    // A thick horizontal line 2 inches below the top margin, and a vertical one 3 inches right
    // of the left margin (the shape words count from the margins).
    const QString properties =
        QStringLiteral("{\\sp{\\sn shapeType}{\\sv 20}}"
                       "{\\sp{\\sn fFlipH}{\\sv 0}}{\\sp{\\sn fFlipV}{\\sv 0}}"
                       "{\\sp{\\sn lineColor}{\\sv 0}}"
                       "{\\sp{\\sn lineWidth}{\\sv 38100}}");
    RtfReportWriter writer;
    writer.StartDocument();
    writer.PrintParagraph(QStringLiteral("Lines"));
    writer.SetRawExportText(
        QStringLiteral("{\\shp{\\*\\shpinst\\shpleft0\\shptop2880\\shpright4320\\shpbottom2880") +
        properties + QStringLiteral("}}"));
    writer.SetRawExportText(
        QStringLiteral("{\\shp{\\shpleft4320\\shptop4320\\shpright4320\\shpbottom7200") +
        properties + QStringLiteral("}}"));
    writer.EndDocument();
    QTemporaryDir dir;
    const QString rtfPath = dir.filePath(QStringLiteral("lines.rtf"));
    writer.WriteFile(rtfPath);
    const QString pdf = pdftools::ConvertWithWriter(rtfPath, dir.path());
    ASSERT_TRUE(QFileInfo::exists(pdf)) << "LibreOffice did not convert the rich text";
    ASSERT_EQ(pdftools::PdfPages(pdf), 1);
    // At 72 dots per inch a dot is 20 twips; the shapes count from the 720-twip margins.
    pdftools::RunTool(pdftools::Tool("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                       QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                       dir.filePath(QStringLiteral("page"))});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    auto dark = [&](long xTwips, long yTwips) {
        const int x = int((xTwips + 720) / 20);
        const int y = int((yTwips + 720) / 20);
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, qGray(page.pixel(x + dx, y + dy)));
        return darkest < 128;
    };
    for (long x : {720L, 2160L, 3600L})
        EXPECT_TRUE(dark(x, 2880)) << "the horizontal line at " << x;
    for (long y : {5040L, 6480L})
        EXPECT_TRUE(dark(4320, y)) << "the vertical line at " << y;
    EXPECT_FALSE(dark(2160, 5040)) << "nothing between the lines";
}
