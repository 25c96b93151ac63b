/*
 * Runs the layout engine and the parts around it, from table formats, cell limits and fonts to
 * recorded calls and packed pages, and checks the page items they produce. Most layout tests start
 * a document, set margins or a position, print, end it and then read Pages(), where an item is a
 * text, line or box in twips, marked as header or body. BodyTexts, PageText and the header helpers
 * pick out what a test compares; a few tests paint a page to an image and look at pixels. Many
 * tests measure a line or row first and derive their positions from it, so they do not depend on
 * the exact font.
 */
#include "SampleReport.h"

#include "platform/print/LayoutEngine.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/ReportFonts.h"
#include "platform/print/ReportTable.h"
#include "platform/print/StoredPage.h"
#include "platform/print/TextBlock.h"
#include "platform/rtf/Rtf.h"

#include <QImage>
#include <QRegularExpression>

#include <array>
#include <bit>
#include <limits>

#include <gtest/gtest.h>

using namespace print;

namespace {

// The result points into page.items, so the page must outlive it and its items must not be added
// to meanwhile.
std::vector<const PageItem*> BodyTexts(const ReportPage& page)
{
    std::vector<const PageItem*> texts;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Kind::Text && !item.header)
            texts.push_back(&item);
    return texts;
}

// Joins the body texts in the order of the page's items, with the line breaks of the layout inside
// each. A page without body text gives an empty string.
QString PageText(const ReportPage& page)
{
    QStringList parts;
    for (const PageItem* item : BodyTexts(page))
        parts << item->Text();
    return parts.join(QLatin1Char('\n'));
}

// How dark a page image is around a point in twips (0 white .. 255 black).
int Darkness(const QImage& image, double x, double y, double dpi)
{
    const int px = int(x * dpi / 1440);
    const int py = int(y * dpi / 1440);
    int darkest = 0;
    // Looks at the 3 by 3 pixels around the point and takes the darkest, because rounding can put
    // a thin line one pixel away. The point must lie at least one pixel inside the image.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            darkest = std::max(darkest, 255 - qGray(image.pixel(px + dx, py + dy)));
    return darkest;
}

} // namespace

TEST(ReportTableTest, ColumnFormatsReadMarksWidthsAndClampNegativeWidths)
{
    const auto columns = ParseTableFormat(QStringLiteral("7800|>2100!|^800|-50|<x;ignored|9"));
    // The semicolon ends the format, so "ignored|9" adds no column. The marks < > ^ in front are
    // kept, "!" sets the last field, -50 becomes 0, and "<x" has no digits and also gets width 0.
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(columns[0], (TableColumn{7800, 0, false}));
    EXPECT_EQ(columns[1], (TableColumn{2100, '>', true}));
    EXPECT_EQ(columns[2], (TableColumn{800, '^', false}));
    EXPECT_EQ(columns[3].width, 0);
    EXPECT_EQ(columns[4], (TableColumn{0, '<', false}));
}

// A cell of a row that carries no running text holds a name or a figure: a text of any length
// there is cut to about a page, in characters and in lines; a row of running text keeps it all.
TEST(ReportTableTest, APlainCellIsCutToABoundedLengthUnlessItsRowCarriesRunningText)
{
    QString longName;
    // Numbered words, so that a cut at the wrong place or a piece left out would show in the
    // comparison.
    for (int i = 0; longName.size() < 100000; ++i)
        longName += QStringLiteral("name%1 ").arg(i);
    QStringList lineList;
    for (int i = 1; i <= 1000; ++i)
        lineList << QStringLiteral("Line %1").arg(i);
    const QString manyLines = lineList.join(QStringLiteral("\r\n"));
    ReportTable table(QStringLiteral("2000|2000;"), {}, {{longName, manyLines}, {longName, "x"}});
    // Marks row 2 as running text. Its first cell holds the same long text as row 1, so the mark
    // alone decides whether it is cut.
    table.Set(TableCell::TextRow, CellRange(2, 0), CellValue{1});
    const QString cut = table.Text(1, 1);
    EXPECT_EQ(cut.size(), ReportTable::MaxCellCharacters);
    // The ellipsis counts towards the limit: MaxCellCharacters - 1 characters of the text are kept
    // and one place goes to the ellipsis.
    EXPECT_EQ(cut.chopped(1), longName.left(ReportTable::MaxCellCharacters - 1));
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    const QString fewer = table.Text(1, 2);
    EXPECT_EQ(fewer.count(QStringLiteral("\r\n")) + 1, ReportTable::MaxCellLines);
    EXPECT_TRUE(fewer.startsWith(QStringLiteral("Line 1\r\n")));
    EXPECT_TRUE(fewer.endsWith(QStringLiteral("Line 200") + QChar(0x2026)));
    EXPECT_EQ(table.Text(2, 1), longName);
}

TEST(ReportFontsTest, ArialIsOfferedThroughItsMetricCompatibleStandIn)
{
    ASSERT_FALSE(fonts::Substitute(QStringLiteral("Arial")).isEmpty())
        << "fonts-liberation2 (scripts/install-deps) provides the stand-in";
    EXPECT_TRUE(fonts::PrinterFonts().contains(QStringLiteral("Arial")));
    // The layout must use the family that is really installed, while the report and the font list
    // go on saying Arial.
    EXPECT_NE(fonts::LayoutFamily(QStringLiteral("Arial")), QStringLiteral("Arial"));
    LayoutEngine engine;
    // An index equal to the count is past the end and gives an empty name.
    EXPECT_EQ(engine.Fonts(engine.FontCount()), QString());
}

TEST(LayoutEngineTest, ParagraphsBreakPagesAtTheirMeasuredHeight)
{
    LayoutEngine engine;
    engine.StartDocument();
    const QString text = QStringLiteral("A paragraph long enough to wrap over several lines of "
                                        "the page, as the topics of the report do. ")
                             .repeated(3);
    long breaks = 0;
    for (int i = 0; i < 120; ++i) {
        // Measuring sets the output extent but prints nothing, so the same text can be printed
        // from the same position afterwards.
        engine.MeasureParagraph(text);
        const Extent measured = engine.OutputExtent();
        // Noted before printing, since the print may move the engine to the next page.
        const long page = engine.CurrentPage();
        engine.PrintParagraph(text);
        const bool fits = measured.y2 <= engine.PageHeight() - engine.BottomMargin();
        // A paragraph that fits by its measurement prints on the page and ends where measured.
        if (fits) {
            EXPECT_EQ(engine.CurrentPage(), page);
            EXPECT_EQ(engine.OutputExtent().y2, measured.y2);
        } else {
            // The text is only a few lines long, so it passes at most one page end, whether it
            // moves whole or is split.
            EXPECT_EQ(engine.CurrentPage(), page + 1);
            ++breaks;
        }
    }
    engine.EndDocument();
    EXPECT_GT(breaks, 2);
    // Every page after the first was started by a paragraph that did not fit, so no page is blank
    // and none is counted twice.
    EXPECT_EQ(engine.PageCount(), breaks + 1);
    for (const ReportPage& page : engine.Pages())
        for (const PageItem* item : BodyTexts(page)) {
            EXPECT_GE(item->y, engine.TopMargin() - 1);
            // from and to bound the part of the block that this item shows, so y + to - from is
            // its lower edge. One twip is allowed for rounding.
            EXPECT_LE(item->y + item->to - item->from, page.height - engine.BottomMargin() + 1);
        }
}

// A line that ends exactly at the foot of the page fits: whether the block fits whole or is
// split between its lines; one twip lower and the line goes to the next page.
TEST(LayoutEngineTest, ALineEndingExactlyAtThePageFootStaysOnThePage)
{
    const QString text = QStringLiteral("One\r\nTwo\r\nThree\r\nFour");
    // Prints nothing and only measures, so that the line height in the cases below is that of the
    // installed font.
    LayoutEngine probe;
    probe.StartDocument();
    probe.SetCurrentY(1000);
    probe.MeasureParagraph(text);
    const long line = (probe.OutputExtent().y2 - 1000) / 4;
    // The four lines must be equal and whole twips high; otherwise the exact positions below would
    // not fall on line edges.
    ASSERT_EQ(probe.OutputExtent().y2 - 1000, 4 * line);
    const long foot = long(probe.PageHeight()) - probe.BottomMargin();
    const struct
    {
        long above;        // the start's distance above the foot
        const char* first; // the lines on the first page
    } cases[] = {{4 * line, "One\nTwo\nThree\nFour"},
                 {4 * line - 1, "One\nTwo\nThree"},
                 {2 * line, "One\nTwo"},
                 {2 * line - 1, "One"}};
    // The start is set so far above the foot that the first n lines just fit. With 2 * line of
    // room two lines stay; with 2 * line - 1 the second no longer fits and one stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.above);
        LayoutEngine engine;
        engine.StartDocument();
        engine.SetCurrentY(foot - c.above);
        engine.PrintParagraph(text);
        // The expected text separates its lines by a newline, so their number is the count of
        // newlines plus one.
        const long onFirst = long(QString::fromLatin1(c.first).count(QLatin1Char('\n'))) + 1;
        EXPECT_EQ(PageText(engine.Pages()[0]), QString::fromLatin1(c.first));
        if (onFirst == 4) {
            EXPECT_EQ(engine.CurrentPage(), 1);
            // A page filled exactly to the foot starts no new page by itself; that waits for the
            // next output.
            EXPECT_EQ(engine.CurrentY(), foot);
        } else {
            EXPECT_EQ(engine.CurrentPage(), 2);
            // The lines left over stand at the top of page 2: with one line on page 1, the
            // position is three lines below the top margin.
            EXPECT_EQ(engine.CurrentY(), engine.TopMargin() + (4 - onFirst) * line);
        }
        engine.EndDocument();
    }
}

TEST(LayoutEngineTest, BlankLinesPastThePageFootStartNoPageOfTheirOwn)
{
    // A stored body that is only an empty paragraph, as an untouched topic is, after text that
    // fills the page: the section ends on that page, and the next section's page follows it.
    const QString emptyBody =
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\plain\\f0\\fs20 \\pard \\par }");
    for (const QString& blank : {QString(), QStringLiteral("   "), emptyBody}) {
        LayoutEngine engine;
        engine.StartDocument();
        engine.SetLineSpacing(2);
        // Fills the page until 600 twips or less are left, so that the six blank paragraphs at
        // double spacing run past the foot.
        while (engine.CurrentY() + 600 < engine.PageHeight() - engine.BottomMargin())
            engine.PrintParagraph(QStringLiteral("Fuel conditions"));
        for (int i = 0; i < 6; ++i)
            engine.PrintParagraph(blank);
        EXPECT_EQ(engine.CurrentPage(), 1) << blank.toStdString();
        // Must open page 2. Had the blank lines already started a page, this text would stand on
        // page 3 and the count below would be wrong.
        engine.NewPage();
        engine.PrintParagraph(QStringLiteral("Decision Summary"));
        engine.EndDocument();
        ASSERT_EQ(engine.PageCount(), 2) << blank.toStdString();
        EXPECT_EQ(PageText(engine.Pages()[1]), QStringLiteral("Decision Summary"));
    }
    // Text after the blank lines still goes to the next page, at its top.
    LayoutEngine engine;
    engine.StartDocument();
    while (engine.CurrentY() + 200 < engine.PageHeight() - engine.BottomMargin())
        engine.PrintParagraph(QStringLiteral("Topography"));
    for (int i = 0; i < 6; ++i)
        engine.PrintParagraph(QString());
    engine.PrintParagraph(QStringLiteral("Weather"));
    engine.EndDocument();
    ASSERT_EQ(engine.PageCount(), 2);
    const auto texts = BodyTexts(engine.Pages()[1]);
    // One text item means that none of the blank lines was carried over to the new page in front
    // of the text.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text(), QStringLiteral("Weather"));
    EXPECT_NEAR(texts[0]->y, engine.TopMargin(), 1);
}

// A word longer than any name (only a file another program wrote holds one) prints cut to the
// length of a name, in the preview and on paper, instead of as pages of one word.
TEST(LayoutEngineTest, AWordLongerThanAnyNameIsPrintedCutToOne)
{
    LayoutEngine engine;
    engine.StartDocument();
    engine.PrintParagraph(QStringLiteral("Named ") + QString(500000, QChar('N')) +
                          QStringLiteral(" here"));
    engine.EndDocument();
    ASSERT_EQ(engine.PageCount(), 1);
    // The cut word still wraps over lines, and where it does depends on the font, so the newlines
    // are taken out before comparing.
    const QString shown = PageText(engine.Pages()[0]).remove(QLatin1Char('\n'));
    // 254 characters and the ellipsis make 255 in all; the words before and after the cut one stay
    // whole.
    EXPECT_EQ(shown, QStringLiteral("Named ") + QString(254, QChar('N')) + QChar(0x2026) +
                         QStringLiteral(" here"));
}

// A stored body keeps to the limits of a body in the report as in the editor: it prints up to
// them, ending after its last line of text with a notice; twenty thousand empty paragraphs and
// a word of half a million characters each take one line and the notice. A body with text
// nested too deeply says so in the same place.
TEST(LayoutEngineTest, ABodyBeyondTheLimitsOfABodyPrintsUpToThemAndSaysSo)
{
    const QString notice = QStringLiteral("The rest of this text is too long to be printed here.");
    // The header leaves the document's outer group open, which is why each body below ends with a
    // closing brace.
    const QByteArray header = rtf::RtfHeader();
    const struct
    {
        const char* what;
        // The stored RTF, handed to PrintParagraph like any body.
        QByteArray body;
        // The expected text with its notice. Line breaks are ignored in the comparison, so they
        // need not match the wrapping.
        QString shown;
    } cases[] = {
        {"empty paragraphs",
         header + "First line\\par " + QByteArray("\\par ").repeated(25000) + "Last\\par }",
         "First line\n" + notice},
        {"a long word", header + "A word: " + QByteArray(500000, 'N') + "\\par }",
         "A word: " + QString(rtf::BodyLimits.longestRun, QChar('N')) + "\n" + notice},
        // The text nested deeper than the reader follows is passed over, what follows it is not.
        {"text nested too deeply",
         header + "Shown " + QByteArray(250, '{') + "Hidden" + QByteArray(250, '}') +
             "after\\par \\par }",
         QStringLiteral("Shown after\nPart of this text is nested too deeply to be printed here.")},
    };
    for (const auto& c : cases) {
        LayoutEngine engine;
        engine.StartDocument();
        engine.PrintParagraph(QString::fromLatin1(c.body));
        engine.EndDocument();
        EXPECT_EQ(engine.PageCount(), 1) << c.what;
        const auto texts = BodyTexts(engine.Pages()[0]);
        // The body and its notice form a single text block, not two items.
        ASSERT_EQ(texts.size(), 1u) << c.what;
        // The lines of the long word are as many as its characters need, and no more.
        EXPECT_LT(texts[0]->block->Lines().size(), 30u) << c.what;
        // Both sides are copied before the newlines are removed, because remove changes the string
        // it is called on and the case is const.
        EXPECT_EQ(QString(texts[0]->Text()).remove(QLatin1Char('\n')),
                  QString(c.shown).remove(QLatin1Char('\n')))
            << c.what;
    }
}

// Qt's line breaking measures the rest of the word at every line, so a text holding a word of
// hundreds of characters breaks its lines anywhere: each line is full, the one before the word
// too, and the work stays that of its characters.
TEST(LayoutEngineTest, ATextHoldingAWordOfHundredsOfCharactersBreaksAnywhere)
{
    // One length on each side of the point where the breaking changes: with 150 the word still
    // moves to a line of its own, with 250 it is broken from where it stands.
    for (const int length : {150, 250}) {
        LayoutEngine engine;
        engine.StartDocument();
        // Leaves a text width of exactly 1440 twips, one inch, since the left margin and this
        // right margin take all the rest of the page.
        engine.SetRightMargin(engine.PageWidth() - engine.LeftMargin() - 1440);
        engine.PrintParagraph(
            QString::fromLatin1(rtf::RtfHeader() + "Fire " + QByteArray(length, 'x') + "\\par }"));
        engine.EndDocument();
        const QString first = PageText(engine.Pages()[0]).section(QLatin1Char('\n'), 0, 0);
        // The 200 just tells the two samples apart. The engine's own limit is checked here no
        // closer than between 150 and 250.
        if (length < 200)
            EXPECT_EQ(first, QStringLiteral("Fire"));
        else
            EXPECT_TRUE(first.startsWith(QStringLiteral("Fire x"))) << first.toStdString();
    }
}

TEST(LayoutEngineTest, EveryPageCarriesTheHeaderInForceWhenItIsFinished)
{
    LayoutEngine engine;
    engine.StartDocument();
    // An empty header for the title page, set before that page is finished.
    engine.SetPageHeader({});
    engine.PrintParagraph(QStringLiteral("Title page"));
    engine.NewPage();
    // Set after the page started: still the header of this page.
    engine.SetPageHeader(
        {QStringLiteral("Tovala No. 7"), QStringLiteral("Fire %d"), QStringLiteral("Page %d")});
    engine.PrintParagraph(QStringLiteral("Page two"));
    engine.NewPage();
    engine.PrintParagraph(QStringLiteral("Page three"));
    engine.EndDocument();
    ASSERT_EQ(engine.PageCount(), 3);
    // An empty header is stored as three empty parts, so the pages all have the same shape of
    // header.
    EXPECT_EQ(engine.Pages()[0].header, (QStringList{QString(), QString(), QString()}));
    // "%d" in the fire name is the fire's name, not a page number.
    EXPECT_EQ(engine.Pages()[1].header, (QStringList{"Tovala No. 7", "Fire %d", "Page 2"}));
    EXPECT_EQ(engine.Pages()[2].header.value(2), QStringLiteral("Page 3"));
    QStringList shown;
    for (const PageItem& item : engine.Pages()[2].items)
        if (item.header && item.kind == PageItem::Kind::Text)
            shown << item.Text();
    EXPECT_EQ(shown, (QStringList{"Tovala No. 7", "Fire %d", "Page 3"}));
    // The paragraph is the only item: empty header parts put no items on the page.
    EXPECT_TRUE(engine.Pages()[0].items.size() == 1);
}

namespace {

// The header's rule and its parts' text items on a page.
const PageItem* HeaderRule(const ReportPage& page)
{
    for (const PageItem& item : page.items)
        if (item.header && item.kind == PageItem::Kind::Line)
            return &item;
    // No rule on the page gives null, and the caller has to check that before reading the line.
    return nullptr;
}

// The tests read the result by place: 0 left, 1 middle, 2 right. That holds when all three parts
// have text, because an empty part adds no item.
std::vector<const PageItem*> HeaderTexts(const ReportPage& page)
{
    std::vector<const PageItem*> texts;
    for (const PageItem& item : page.items)
        if (item.header && item.kind == PageItem::Kind::Text)
            texts.push_back(&item);
    return texts;
}

} // namespace

TEST(LayoutEngineTest, TheHeaderRunsBetweenTheMarginsTheDocumentStartedWithOnEveryPage)
{
    LayoutEngine engine;
    engine.StartDocument();
    engine.SetPageHeader(
        {QStringLiteral("Tovala No. 7"), QStringLiteral("Ridge"), QStringLiteral("Page %d")});
    engine.SetHeaderBorder(2);
    engine.PrintParagraph(QStringLiteral("Page one"));
    // A section's own margins are in force when its pages are finished.
    engine.SetRightMargin(2160);
    engine.NewPage();
    engine.SetLeftMargin(2880);
    engine.PrintParagraph(QStringLiteral("Page two"));
    engine.NewPage();
    engine.SetLeftMargin(720);
    engine.SetRightMargin(720);
    engine.PrintParagraph(QStringLiteral("Page three"));
    engine.EndDocument();
    ASSERT_EQ(engine.PageCount(), 3);
    for (const ReportPage& page : engine.Pages()) {
        const PageItem* rule = HeaderRule(page);
        ASSERT_NE(rule, nullptr) << page.number;
        EXPECT_EQ(rule->x1, 720) << page.number;
        // The page is 12240 wide and the document started with margins of 720, so the rule ends at
        // 12240 - 720 = 11520.
        EXPECT_EQ(rule->x2, 11520) << page.number;
        const auto texts = HeaderTexts(page);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0]->x, 720) << page.number;
        // The last part is set against the right margin, so the right end of its frame is
        // compared, with one twip for rounding.
        EXPECT_NEAR(texts[2]->x + texts[2]->block->FrameWidth(), 11520, 1) << page.number;
    }
}

TEST(LayoutEngineTest, EachHeaderPartKeepsToItsThirdCutWithAnEllipsis)
{
    LayoutEngine engine;
    engine.StartDocument();
    const QString longName = QStringLiteral("Cedar Ridge and North Fork Complex of the Upper "
                                            "Kern River Drainage, Sequoia National Forest");
    const QString longNumber = QStringLiteral("Tovala No. CA-SQF-2024-000117-CONVERTED-FROM-300");
    engine.SetPageHeader({longNumber, longName, QStringLiteral("Page %d")});
    engine.PrintParagraph(QStringLiteral("Page one"));
    engine.EndDocument();
    const auto texts = HeaderTexts(engine.Pages()[0]);
    ASSERT_EQ(texts.size(), 3u);
    // The width between the margins is 10800, so each part gets 3600 and the parts start at 720,
    // 4320 and 7920.
    const double third = (11520.0 - 720) / 3;
    for (int i = 0; i < 3; ++i) {
        const PageItem& part = *texts[size_t(i)];
        // A part that is too long is shortened, not wrapped; a second line would run into the rule
        // or the body.
        EXPECT_EQ(part.block->Lines().size(), 1u) << i;
        EXPECT_NEAR(part.x, 720 + i * third, 0.5) << i;
        EXPECT_LE(part.block->NaturalWidth(), third) << i;
    }
    EXPECT_TRUE(texts[0]->Text().endsWith(QChar(0x2026))) << texts[0]->Text().toStdString();
    EXPECT_TRUE(texts[0]->Text().startsWith(QStringLiteral("Tovala No. CA-SQF")));
    EXPECT_TRUE(texts[1]->Text().endsWith(QChar(0x2026))) << texts[1]->Text().toStdString();
    EXPECT_TRUE(texts[1]->Text().startsWith(QStringLiteral("Cedar Ridge")));
    EXPECT_EQ(texts[2]->Text(), QStringLiteral("Page 1"));
    // The page keeps the header as it was set.
    EXPECT_EQ(engine.Pages()[0].header.value(1), longName);
}

TEST(LayoutEngineTest, TheNewPageEventRunsBeforeAnyOutputOfTheNewPage)
{
    LayoutEngine engine;
    QList<long> events;
    // The handler prints while the new page is being started, so the engine must have finished the
    // old page before calling it and must place the interrupted output after what it prints.
    engine.SetNewPageHandler([&] {
        events << engine.CurrentPage();
        // True once, on page 2: the margin of 5000 is set after page 1 has had its event, and the
        // handler then lowers it to 1440 for the pages that follow.
        if (engine.TopMargin() > 4300) {
            engine.SetTopMargin(1440);
            // The page has already begun when the handler runs, so the position is moved along
            // with the margin.
            engine.SetCurrentY(1440);
        }
        engine.PrintParagraph(QStringLiteral("continued"));
    });
    engine.StartDocument();
    engine.SetTopMargin(5000);
    for (int i = 0; i < 120; ++i)
        engine.PrintParagraph(QStringLiteral("Line %1").arg(i));
    engine.EndDocument();
    ASSERT_GE(engine.PageCount(), 3);
    // Page 1 raises the event too, from StartDocument, so there are as many events as pages.
    EXPECT_EQ(events.size(), engine.PageCount());
    // Starts with page 2, because page 1 had its event before the margin was changed and
    // "continued" stands at another height there.
    for (long p = 2; p <= engine.PageCount(); ++p) {
        const auto texts = BodyTexts(engine.Pages()[p - 1]);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front()->Text(), QStringLiteral("continued"));
        EXPECT_EQ(texts.front()->y, 1440);
    }
}

TEST(LayoutEngineTest, KeptRowsMoveToTheNextPageTogether)
{
    LayoutEngine engine;
    engine.StartDocument();
    // Leaves 1000 twips above the bottom margin of 720, room for some of the rows but not for all
    // seven.
    engine.SetCurrentY(long(engine.PageHeight()) - 720 - 1000);
    engine.BeginTable();
    engine.AddTable(QStringLiteral("3000|3000;"), {QStringLiteral("Heading")}, {});
    // The count leaves out the heading, which is row 0: six body rows, numbered from 1.
    engine.SetTableCell(TableCell::RowCount, {}, 6);
    for (long r = 1; r <= 6; ++r)
        engine.SetTableCell(TableCell::CellText, {r, 1}, QStringLiteral("Row %1").arg(r));
    // Rows 0 to 5 are each kept with the next one, which ties the heading and all six rows into
    // one run.
    engine.SetTableCell(TableCell::KeepWithNext, {0, 0, 5, 0}, true);
    engine.EndTable();
    engine.EndDocument();
    ASSERT_EQ(engine.PageCount(), 2);
    // The run moves as a whole, so page 1 is left with no text at all.
    EXPECT_EQ(PageText(engine.Pages()[0]), QString());
    EXPECT_EQ(PageText(engine.Pages()[1]),
              QStringLiteral("Heading\nRow 1\nRow 2\nRow 3\nRow 4\nRow 5\nRow 6"));

    // Without the marks the table breaks where the page ends.
    LayoutEngine plain;
    plain.StartDocument();
    // The same starting height as above, so the marks make the difference between the two results.
    plain.SetCurrentY(long(plain.PageHeight()) - 720 - 1000);
    plain.TableString(QStringLiteral("3000;"),
                      {{"Row 1"}, {"Row 2"}, {"Row 3"}, {"Row 4"}, {"Row 5"}, {"Row 6"}});
    plain.EndDocument();
    ASSERT_EQ(plain.PageCount(), 2);
    EXPECT_TRUE(PageText(plain.Pages()[0]).startsWith(QStringLiteral("Row 1")));
}

// A page the engine starts itself says, while its new-page event runs, where the paragraph or
// table it was laying out goes on: the text position of the page's first line, the row the page
// begins with (the first of the kept rows moved with it), or the row split between its lines.
TEST(LayoutEngineTest, APageTheEngineStartsSaysWhereTheBlockGoesOn)
{
    LayoutEngine engine;
    std::vector<FlowBreak> places;
    engine.SetNewPageHandler([&] {
        // Leaves out the pages begun by StartDocument and NewPage, where no block goes on and no
        // place is to be told.
        if (engine.AutomaticBreak())
            places.push_back(engine.BreakPlace());
    });
    engine.StartDocument();
    QStringList words;
    for (int i = 1; i <= 3000; ++i)
        words << QStringLiteral("w%1").arg(i);
    const QString text = words.join(QLatin1Char(' '));
    engine.PrintParagraph(text);
    ASSERT_GE(engine.PageCount(), 3);
    // The paragraph starts on page 1, and each page after it was begun by the engine, so there is
    // one place fewer than there are pages.
    ASSERT_EQ(places.size(), size_t(engine.PageCount() - 1));
    for (long p = 2; p <= engine.PageCount(); ++p) {
        const QString first =
            PageText(engine.Pages()[size_t(p - 1)]).section(QLatin1Char(' '), 0, 0);
        // The space after the word keeps "w1" from being found inside "w10". The place counts
        // characters from the start of the whole paragraph, not of the page.
        EXPECT_EQ(places[size_t(p - 2)],
                  (FlowBreak{FlowBreak::At::Text, 0, int(text.indexOf(first + QLatin1Char(' ')))}))
            << "page " << p << " begins with " << first.toStdString();
    }

    // Rows 2 to 4 kept with the next: the page that row 4 does not fit on ends before row 2.
    engine.NewPage();
    places.clear();
    engine.TableString(QStringLiteral("3000;"), {{QStringLiteral("measure")}});
    // The height of a row is taken from a printed one-row table, since it depends on the font.
    const long rowHeight = engine.OutputExtent().y2 - engine.OutputExtent().y1;
    // Leaves room for three and a half rows: rows 1 to 3 fit and row 4 does not.
    engine.SetCurrentY(long(engine.PageHeight()) - engine.BottomMargin() - 7 * rowHeight / 2);
    engine.BeginTable();
    engine.AddTable(QStringLiteral("3000;"), {}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}});
    engine.SetTableCell(TableCell::KeepWithNext, {2, 0, 4, 0}, true);
    engine.EndTable();
    // The break falls before row 2, because rows 2 and 3 are tied to row 4. Rows in a place count
    // from 0, so the second row is 1.
    EXPECT_EQ(places, (std::vector<FlowBreak>{{FlowBreak::At::Row, 1, 0}}));
    EXPECT_EQ(PageText(engine.Pages().back()), QStringLiteral("2\n3\n4\n5\n6"));

    // A row taller than a page goes on between its lines; the row after it starts a page.
    places.clear();
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    engine.TableString(QStringLiteral("3000;"),
                       {{QStringLiteral("before")}, {lines.join(QStringLiteral("\r\n"))}});
    ASSERT_GE(places.size(), 2u);
    // The tall row does not fit under "before", so it first moves to a page of its own; the splits
    // between its lines come after that.
    EXPECT_EQ(places.front(), (FlowBreak{FlowBreak::At::Row, 1, 0}));
    for (size_t i = 1; i < places.size(); ++i)
        EXPECT_EQ(places[i], (FlowBreak{FlowBreak::At::WithinRow, 1, 0}));
    engine.EndDocument();
}

// Every odd row kept with the next: the walk back from the row that does not fit looks at the
// row before it, so a page never ends between a kept pair.
TEST(LayoutEngineTest, ARowKeptWithTheNextNeverEndsAPage)
{
    LayoutEngine engine;
    engine.StartDocument();
    engine.BeginTable();
    engine.AddTable(QStringLiteral("3000;"), {}, {});
    engine.SetTableCell(TableCell::RowCount, {}, 150);
    for (long r = 1; r <= 150; ++r) {
        engine.SetTableCell(TableCell::CellText, {r, 1}, QString::number(r));
        // Marks the odd rows, which ties the pairs 1-2, 3-4 and so on up to 149-150.
        if (r % 2)
            engine.SetTableCell(TableCell::KeepWithNext, {r, 0, r, 0}, true);
    }
    engine.EndTable();
    engine.EndDocument();
    ASSERT_GE(engine.PageCount(), 3);
    QStringList all;
    for (const ReportPage& page : engine.Pages()) {
        const QStringList rows = PageText(page).split(QLatin1Char('\n'));
        // A page may end after an even row only; an odd one at the end would have lost its partner
        // to the next page.
        EXPECT_EQ(rows.last().toInt() % 2, 0) << rows.last().toStdString();
        all << rows;
    }
    QStringList expected;
    for (int r = 1; r <= 150; ++r)
        expected << QString::number(r);
    // Moving rows back to the next page must neither repeat nor drop any, so all pages together
    // give 1 to 150 in order.
    EXPECT_EQ(all, expected);
}

TEST(LayoutEngineTest, AKeptTableTallerThanAPageStillBreaks)
{
    LayoutEngine engine;
    engine.StartDocument();
    engine.BeginTable();
    engine.AddTable(QStringLiteral("3000;"), {}, {});
    engine.SetTableCell(TableCell::RowCount, {}, 200);
    // One run of 200 rows that fits on no page. The engine has to give up the keeping and break
    // it, not look for a page large enough without end.
    engine.SetTableCell(TableCell::KeepWithNext, {1, 0, 200, 0}, true);
    for (long r = 1; r <= 200; ++r)
        engine.SetTableCell(TableCell::CellText, {r, 1}, QString::number(r));
    engine.EndTable();
    engine.EndDocument();
    EXPECT_GE(engine.PageCount(), 3);
    // The upper limit catches a layout that goes on but puts only a few rows on each page.
    EXPECT_LE(engine.PageCount(), 6);
    QStringList all;
    for (const ReportPage& page : engine.Pages())
        all << PageText(page);
    EXPECT_EQ(all.join(QLatin1Char('\n')).split(QLatin1Char('\n')).size(), 200);
}

TEST(LayoutEngineTest, ARowTallerThanAPageIsSplitBetweenItsLinesAndNothingIsLost)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    LayoutEngine engine;
    engine.StartDocument();
    engine.PrintParagraph(QStringLiteral("Before"));
    engine.BeginTable();
    engine.AddTable(QStringLiteral("4000|2000;"), {}, {{lines.join("\r\n"), "short"}});
    engine.EndTable();
    engine.PrintParagraph(QStringLiteral("After"));
    engine.EndDocument();
    ASSERT_GE(engine.PageCount(), 3);
    ASSERT_LE(engine.PageCount(), 5);
    QStringList shown;
    // Each part of the split row is an item of its own whose Text() holds just the lines shown
    // there, so the parts joined must give the list back without gaps or repeats.
    for (const ReportPage& page : engine.Pages())
        for (const PageItem* item : BodyTexts(page))
            shown << item->Text().split(QLatin1Char('\n'));
    shown.removeAll(QStringLiteral("Before"));
    shown.removeAll(QStringLiteral("After"));
    // The second cell and the paragraphs around the table are taken out, which leaves the lines of
    // the tall cell.
    shown.removeAll(QStringLiteral("short"));
    EXPECT_EQ(shown, lines);
}

TEST(LayoutEngineTest, RowsOfFixedHeightTallerThanAPageAreClippedNotRepeated)
{
    LayoutEngine engine;
    engine.StartDocument();
    engine.BeginTable();
    engine.AddTable(QStringLiteral("3000;"), {}, {{"tall"}, {"next"}});
    // 40000 twips are nearly 28 inches. A fixed height leaves nothing to split, so the row is cut
    // off at the foot of its page and the next row begins page 2.
    engine.SetTableCell(TableCell::RowHeight, {1}, 40000);
    engine.EndTable();
    engine.EndDocument();
    EXPECT_EQ(engine.PageCount(), 2);
    EXPECT_EQ(PageText(engine.Pages()[1]), QStringLiteral("next"));
}

TEST(LayoutEngineTest, SpansPastTheTableAndNegativeSizesAreClamped)
{
    LayoutEngine engine;
    engine.StartDocument();
    engine.BeginTable();
    engine.AddTable(QStringLiteral("-100|2000|1000;"), {QStringLiteral("Title")}, {{"a", "b"}});
    // The span of 12 reaches past the three columns and the row span of 40 past the single row;
    // both must end at the table's edge.
    engine.SetTableCell(TableCell::ColumnSpan, {0, 1}, 12);
    engine.SetTableCell(TableCell::RowSpan, {1, 2}, 40);
    engine.SetTableCell(TableCell::RowHeight, {1}, -300);
    engine.SetTableCell(TableCell::ColumnSpan, {1, 3}, -5);
    engine.EndTable();
    engine.EndDocument();
    const Extent extent = engine.OutputExtent();
    // The negative column counts as 0 wide, so the table is 0 + 2000 + 1000 = 3000 wide.
    EXPECT_EQ(extent.x2 - extent.x1, 3000);
    const QString text = PageText(engine.Pages()[0]);
    EXPECT_EQ(text, QStringLiteral("Title\na\nb"));
}

TEST(LayoutEngineTest, TableCellsAreListsSoSeparatorsInUserTextStayInTheirCell)
{
    RecordingPrinter recorder;
    recorder.StartDocument();
    recorder.TableString(QStringLiteral("3000|3000;"),
                         {{QStringLiteral("North | South; Zone"), QStringLiteral("8")}});
    recorder.EndDocument();
    const auto calls = recorder.CallsOf(QStringLiteral("TableString"));
    ASSERT_EQ(calls.size(), 1u);
    // The recorder keeps the rows as they were passed, and it also lays them out, so the same call
    // can be checked in both forms.
    EXPECT_EQ(calls[0].rows, (TableRows{{"North | South; Zone", "8"}}));
    const auto texts = BodyTexts(recorder.Engine()->Pages()[0]);
    // Two cells give two texts; splitting at the bar or semicolon would have given more.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Text(), QStringLiteral("North | South; Zone"));
    // A number in a column without a mark is set against the right edge.
    EXPECT_GT(texts[1]->block->NaturalWidth(), 0);
}

TEST(RecordingPrinterTest, RecordsCallsAndTheHeaderAtEachPageEnd)
{
    RecordingPrinter recorder;
    int events = 0;
    recorder.SetNewPageHandler([&] { ++events; });
    recorder.StartDocument();
    recorder.SetPageHeader({});
    recorder.SetFontSize(11);
    recorder.PrintParagraph(QStringLiteral("One"));
    recorder.NewPage();
    recorder.SetPageHeader({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Page %d")});
    recorder.BeginTable();
    recorder.AddTable(QStringLiteral("1000|1000;"), {QStringLiteral("H")}, {});
    recorder.SetTableCell(TableCell::ColumnSpan, {0, 1}, 2);
    recorder.EndTable();
    recorder.TextBox(QStringLiteral("box"), 100, 200, 300, 0, true);
    recorder.DrawLine(1, 2, 3, 4);
    recorder.EndDocument();
    // One event from StartDocument for page 1 and one from NewPage for page 2.
    EXPECT_EQ(events, 2);
    // The recorder notes the header in force when each page ends, with "%d" not yet replaced,
    // unlike the pages of the engine.
    EXPECT_EQ(recorder.PageHeaders(),
              (QList<QStringList>{QStringList{}, QStringList{"A", "B", "Page %d"}}));
    const QStringList lines = recorder.Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("SetFontSize: 11")));
    EXPECT_TRUE(lines.contains(QStringLiteral("PrintParagraph: One")));
    EXPECT_TRUE(lines.contains(QStringLiteral("AddTable: 1000|1000; [H]")));
    // Parts of the cell range that were not given are recorded as -1.
    EXPECT_TRUE(lines.contains(QStringLiteral("SetTableCell: ColumnSpan (0,1,-1,-1) = 2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("TextBox: box 100 200 300 0 1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("DrawLine: 1 2 3 4")));
    // Page 1 is closed, and its header noted, directly before the event of page 2.
    EXPECT_EQ(lines.indexOf(QStringLiteral("PageEnd 1: ")) + 1,
              lines.indexOf(QStringLiteral("NewPageEvent 2")));
}

TEST(LayoutEngineTest, TextBoxesBarsAndLinesLandAtTheirCoordinates)
{
    LayoutEngine engine;
    engine.StartDocument();
    engine.SetPenWidth(30);
    engine.DrawLine(1440, 3000, 8640, 3000);
    // The low byte is red, the other way round from a QRgb, so this is pure red, as the pixel
    // check below confirms.
    engine.SetBrushColor(0x0000FF);
    engine.SetBrushPattern(0);
    engine.TextBox(QString(), 2000, 4000, 800, 1200, true);
    engine.SetBrushPattern(3);
    engine.TextBox(QString(), 4000, 4000, 800, 1200, true);
    engine.SetTextAlignment(8);
    engine.TextBox(QStringLiteral("WWWW"), 6000, 7000, 2000, 0);
    engine.EndDocument();
    // At 72 dpi a pixel is 20 twips, so the page of 12240 twips is 612 pixels wide.
    const double dpi = 72;
    const QImage image = PageImage(engine.Pages()[0], dpi);
    EXPECT_EQ(image.width(), 612);
    EXPECT_GT(Darkness(image, 5000, 3000, dpi), 100);
    EXPECT_EQ(Darkness(image, 5000, 3300, dpi), 0);
    // The solid bar is red inside; the hatched one is partly paper.
    const QRgb solid = image.pixel(int(2400 * dpi / 1440), int(4600 * dpi / 1440));
    EXPECT_GT(qRed(solid), 200);
    EXPECT_LT(qGreen(solid), 50);
    int paper = 0;
    // Walks along one pixel row inside the hatched bar, from 202 to 236 and so clear of its
    // outline, and counts the pixels that are nearly white.
    for (int x = int(4050 * dpi / 1440); x < int(4750 * dpi / 1440); ++x)
        paper += qGray(image.pixel(x, int(4600 * dpi / 1440))) > 240;
    EXPECT_GT(paper, 3);
    // Right-aligned text ends at the box's right edge, not at its left.
    EXPECT_EQ(Darkness(image, 6100, 7100, dpi), 0);
    const auto texts = BodyTexts(engine.Pages()[0]);
    ASSERT_EQ(texts.size(), 1u);
    // The item keeps the left edge of the box as its x; the alignment is applied within the block.
    EXPECT_EQ(texts[0]->x, 6000);
    EXPECT_EQ(texts[0]->y, 7000);
}

// At the preview's scale a line of a few twips is still as dark as a printer draws its thinnest
// line, not a faint grey.
TEST(LayoutEngineTest, LinesThinnerThanAPixelAreDrawnOnePixelWideAtFullColour)
{
    LayoutEngine engine;
    engine.StartDocument();
    engine.SetPenWidth(1);
    engine.DrawLine(1440, 3000, 8640, 3000);
    engine.SetLineCorners(1440, 5000, 1440, 9000);
    engine.DrawShape(1);
    engine.EndDocument();
    // At 60 dpi a pixel is 24 twips, so a pen of 1 twip covers a small part of it and plain
    // smoothing would leave it almost white.
    const double dpi = 60;
    const QImage image = PageImage(engine.Pages()[0], dpi);
    EXPECT_GT(Darkness(image, 5000, 3000, dpi), 215);
    // The middle of the vertical line between the two corners, so lines drawn as shapes are held
    // to the same rule as those from DrawLine.
    EXPECT_GT(Darkness(image, 1440, 7000, dpi), 215);
}

TEST(LayoutEngineTest, TheSampleReportRendersEveryRoleOnFourPages)
{
    RecordingPrinter recorder;
    sample::WriteSampleReport(recorder);
    const LayoutEngine& engine = *recorder.Engine();
    ASSERT_EQ(engine.PageCount(), 4);
    EXPECT_EQ(engine.Pages()[0].header, (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(engine.Pages()[3].header.value(2), QStringLiteral("Page 4"));
    const QString first = PageText(engine.Pages()[0]);
    EXPECT_TRUE(first.contains(QStringLiteral("Fire Name:  Ridge {North} \\ 100% Fuego")));
    EXPECT_TRUE(first.contains(QStringLiteral("Start Date/Time:   07/14/2024  13:05")));
    EXPECT_TRUE(PageText(engine.Pages()[1]).contains(QStringLiteral("Valley Zone")));
    EXPECT_EQ(engine.Pages()[3].ItemsOfKind(PageItem::Kind::Box).size(), 5u);
}

namespace {

// Every field of two items alike, each number to the bit (a -0 is no 0).
void ExpectSameItem(const PageItem& a, const PageItem& b)
{
    // Comparing the bits tells -0.0 from 0, which == does not.
    const auto bits = [](double v) { return std::bit_cast<quint64>(v); };
    EXPECT_EQ(a.kind, b.kind);
    // Blocks are compared as pointers: a page given back must share the very block, not hold an
    // equal copy.
    EXPECT_EQ(a.block, b.block);
    const auto numbers = [](const PageItem& item) {
        // A number added to PageItem has to be added here too, and the 13 raised, or the tests
        // will not notice when packing loses it.
        return std::array<double, 13>{item.x,
                                      item.y,
                                      item.from,
                                      item.to,
                                      item.rotation,
                                      item.clip.x(),
                                      item.clip.y(),
                                      item.clip.width(),
                                      item.clip.height(),
                                      item.x1,
                                      item.y1,
                                      item.x2,
                                      item.y2};
    };
    const auto as = numbers(a);
    const auto bs = numbers(b);
    for (size_t i = 0; i < as.size(); ++i)
        EXPECT_EQ(bits(as[i]), bits(bs[i])) << "number " << i << ": " << as[i] << " " << bs[i];
    EXPECT_EQ(a.pen, b.pen);
    EXPECT_EQ(a.brush, b.brush);
    EXPECT_EQ(a.header, b.header);
}

} // namespace

TEST(StoredPageTest, APackedPageGivesBackEveryItemWithEveryNumberAsItWas)
{
    ReportPage page;
    page.number = 12;
    page.width = 15840;
    // A height with a fraction, so that rounding the page size would be noticed.
    page.height = 12240.5;
    page.header = QStringList{QStringLiteral("Tovala No. 7"), QString(), QStringLiteral("Page 12")};
    BlockLayout layout;
    layout.width = 3000;
    const auto block = TextBlock::Make({TextRun{QStringLiteral("Valley Zone"), false, {}}}, layout);
    const auto other = TextBlock::Make({TextRun{QStringLiteral("Ridge"), false, {}}}, layout);
    // Values that a compact number format could get wrong: both zeros, a half, -32769 just below
    // the 16-bit range, 2147483648 just above the 32-bit one, fractions without an exact binary
    // form, very large and very small numbers, and infinity.
    const double odd[] = {0,
                          -0.0,
                          1,
                          -1,
                          127.5,
                          -32769,
                          2147483648.0,
                          1.0 / 3,
                          253.484375,
                          1e300,
                          -1e-300,
                          std::numeric_limits<double>::infinity(),
                          0.1};
    // Each field takes its value one step further along the list, wrapping at the end, so over the
    // 13 rounds each coordinate meets each value. In the last round x is 0.1 and y is 0 again.
    for (size_t i = 0; i < std::size(odd); ++i) {
        PageItem text;
        // Two blocks take turns, so the same block returns in many items and must be found again
        // correctly for each.
        text.block = i % 2 ? block : other;
        text.x = odd[i];
        text.y = odd[(i + 1) % std::size(odd)];
        text.from = odd[(i + 2) % std::size(odd)];
        text.to = odd[(i + 3) % std::size(odd)];
        text.rotation = i == 3 ? -90 : 0;
        text.clip = QRectF(odd[(i + 4) % std::size(odd)], odd[(i + 5) % std::size(odd)],
                           odd[(i + 6) % std::size(odd)], odd[(i + 7) % std::size(odd)]);
        text.header = i % 3 == 0;
        page.items.push_back(text);
        PageItem line;
        // Lines and boxes alternate between the texts, so items of all three kinds follow each
        // other on the page.
        line.kind = i % 2 ? PageItem::Kind::Line : PageItem::Kind::Box;
        line.x1 = odd[(i + 8) % std::size(odd)];
        line.y1 = odd[(i + 9) % std::size(odd)];
        line.x2 = odd[(i + 10) % std::size(odd)];
        line.y2 = odd[(i + 11) % std::size(odd)];
        // The second number of the pen runs from -3 to 9, so negative values are packed as well.
        line.pen = {long(i) * 0x10203, int(i) - 3, draw::PenStyle(i % 6)};
        line.brush = {0xFFFFFF - long(i), draw::BrushStyle(i % 8)};
        page.items.push_back(line);
    }
    page.items.emplace_back(); // an item of nothing but defaults
    // The StoredPage is gone after this line, so the page given back must not depend on it.
    const ReportPage back = StoredPage(page).Unpacked();
    EXPECT_EQ(back.number, page.number);
    EXPECT_EQ(back.width, page.width);
    EXPECT_EQ(back.height, page.height);
    EXPECT_EQ(back.header, page.header);
    ASSERT_EQ(back.items.size(), page.items.size());
    for (size_t i = 0; i < page.items.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameItem(back.items[i], page.items[i]);
    }
}

TEST(LayoutEngineTest, EachPageKeptPackedIsThePageThatTheListOfAllPagesHolds)
{
    RecordingPrinter recorder;
    sample::WriteLongReport(recorder, 6);
    const LayoutEngine& engine = *recorder.Engine();
    ASSERT_GT(engine.PageCount(), 4);
    std::vector<ReportPage> one;
    // The pages are fetched one at a time before Pages() is first called, so they are unpacked
    // singly and not taken from the full list.
    for (long p = 1; p <= engine.PageCount(); ++p)
        one.push_back(engine.Page(p));
    const std::vector<ReportPage>& all = engine.Pages();
    ASSERT_EQ(long(all.size()), engine.PageCount());
    for (size_t p = 0; p < all.size(); ++p) {
        SCOPED_TRACE(p);
        // Page numbers start at 1, the places in the list at 0.
        EXPECT_EQ(one[p].number, long(p) + 1);
        EXPECT_EQ(one[p].header, all[p].header);
        ASSERT_EQ(one[p].items.size(), all[p].items.size());
        for (size_t i = 0; i < all[p].items.size(); ++i)
            ExpectSameItem(one[p].items[i], all[p].items[i]);
    }
    // Asks for a single page once more after the full list was made: fetching one must still work
    // then.
    EXPECT_EQ(engine.Page(engine.PageCount()).items.size(), all.back().items.size());
}
