/*
 * Prints the situation section into a printer that records its calls, then checks either that
 * record or the pages laid out from it. The tests first change the stored data, by item number or
 * as topics under item 22, and print afterwards. Where rows are changed with SQL, Reload runs
 * before printing so that the section sees them. The last two tests print through
 * ProduceSelectedSections, and first end and clear the open document so that only the new pages
 * count.
 */
#include "ReportFixtureA.h"

#include "platform/print/LayoutEngine.h"
#include "platform/rtf/Rtf.h"
#include "reports/ReportSections.h"
#include "reports/r2Situation.h"

#include <gtest/gtest.h>

#include <algorithm>

using print::TableCell;

class r2SituationTest : public ReportFixtureA
{
};

TEST_F(r2SituationTest, TheTitleTableShowsTheFactsUnderBoldLabelsWithTheValuesEscaped)
{
    SetSituationItem(221, QStringLiteral("7"));
    SetSituationItem(11, QStringLiteral("Ridge {North} \\ Fire"));
    // The empty date shows in the expected cell as four spaces before 0800: two follow the label
    // and two join date and time.
    SetSituationItem(222, QString());
    SetSituationItem(223, QStringLiteral("0800"));
    SetSituationItem(216, QStringLiteral("Sequoia"));
    r2Situation::PrintSituation(printer, options);

    const auto adds = printer.CallsOf(QStringLiteral("AddTable"));
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].text, QStringLiteral("5400|5400;"));
    EXPECT_EQ(adds[0].header, (print::TableRow{QStringLiteral("Tovalysis\r\n"), QString()}));
    const auto cells = TableCells(0);
    EXPECT_EQ(cells.at({1, 1}), QStringLiteral("Tovala Information"));
    EXPECT_EQ(cells.at({3, 1}), QStringLiteral("Fire Situation"));
    // Braces and backslashes in a typed value must be escaped, or RTF would read them as its own
    // syntax. Each label sits in a group of its own, so the bold ends at the closing brace and the
    // value stays plain.
    EXPECT_EQ(cells.at({2, 1}),
              QStringLiteral("{\\par\\b Tovala Number:}  7{\\par\\par\\b Fire Name:}  Ridge "
                             "\\{North\\} \\\\ Fire{\\par\\par\\b Incident Number:}  "
                             "{\\par\\par\\b Date/Time Prepared:}    0800{\\par\\par}"));
    EXPECT_EQ(cells.at({2, 2}),
              QStringLiteral("{\\par\\b Jurisdiction(s):}  {\\par\\par\\b Geographic Area:}  "
                             "{\\par\\par\\b Unit:}  Sequoia{\\par\\par\\b Accounting or "
                             "Management Code:}  {\\par\\par}"));
    // Row 0 is the header. Rows 0, 1 and 3 span both columns, while row 2 keeps two cells for the
    // facts.
    EXPECT_EQ(TableSettings(0, TableCell::ColumnSpan),
              (QStringList{"0,1,-1,-1=2", "1,1,-1,-1=2", "3,1,-1,-1=2"}));
    EXPECT_EQ(TableSettings(0, TableCell::RuleAbove), (QStringList{"1,0,-1,-1=7", "3,0,-1,-1=7"}));
    EXPECT_EQ(TableSettings(0, TableCell::FontSize),
              (QStringList{"0,1,-1,-1=14", "1,1,-1,-1=12", "3,1,-1,-1=12"}));
    EXPECT_EQ(TableSettings(0, TableCell::RowCount), QStringList{"-1,0,-1,-1=3"});

    // The page shows the user's text as typed, and no header.
    const QString page = PageText(1);
    EXPECT_TRUE(page.contains(QStringLiteral("Fire Name:  Ridge {North} \\ Fire")))
        << page.toStdString();
    printer.EndDocument();
    EXPECT_TRUE(printer.PageHeaders().value(0).isEmpty());
}

TEST_F(r2SituationTest, TheFactsStandAsFarFromTheRuleBelowThemAsFromTheRuleAbove)
{
    SetSituationItem(221, QStringLiteral("2024-117"));
    SetSituationItem(222, QStringLiteral("08/14/2024"));
    SetSituationItem(214, QStringLiteral("USFS"));
    r2Situation::PrintSituation(printer, options);
    printer.EndDocument();
    const print::ReportPage& page = printer.Engine()->Pages()[0];
    // The rules across the table, top to bottom: above and below "Tovala Information", above
    // and below "Fire Situation".
    std::vector<double> rules;
    // The table is 10800 wide (5400 + 5400), so the limit of 10000 keeps the rules that cross all
    // of it and passes over shorter lines.
    for (const print::PageItem* line : page.ItemsOfKind(print::PageItem::Kind::Line))
        if (line->y1 == line->y2 && line->x2 - line->x1 > 10000)
            rules.push_back(line->y1);
    ASSERT_EQ(rules.size(), 4u);
    // Once sorted, rules[1] lies just above the facts and rules[2] just below them, whatever order
    // the page keeps its items in.
    std::sort(rules.begin(), rules.end());
    // The text lines of the facts cells: the first and the last line with text.
    double firstTop = 1e9;
    double lastBottom = 0;
    for (const print::PageItem* item : page.ItemsOfKind(print::PageItem::Kind::Text)) {
        if (!item->Text().contains(QStringLiteral("Tovala Number:")) &&
            !item->Text().contains(QStringLiteral("Jurisdiction(s):")))
            continue;
        // Line positions count from the top of the block, so item->y is added to them. The cells
        // begin and end with empty paragraphs; counting those would measure the gap to blank space
        // instead of to the text.
        for (const auto& [top, bottom] : item->block->Lines()) {
            if (item->block->TextBetween(top, bottom).trimmed().isEmpty())
                continue;
            firstTop = std::min(firstTop, item->y + top);
            lastBottom = std::max(lastBottom, item->y + bottom);
        }
    }
    const double above = firstTop - rules[1];
    const double below = rules[2] - lastBottom;
    // Two equal gaps near zero would satisfy the next check, so this one asks for real space
    // first.
    EXPECT_GT(above, 150);
    EXPECT_NEAR(below, above, 30) << "above " << above << ", below " << below;
}

TEST_F(r2SituationTest, TheFireSituationFollowsWithItsLinesAndTheTopicsInOrder)
{
    SetSituationItem(212, QStringLiteral("08/12/2024"));
    SetSituationItem(213, QStringLiteral("1430"));
    SetSituationItem(224, QString());
    Exec(QStringLiteral("DELETE FROM Items WHERE ParentKey = 22"));
    const qint32 second = AddTopic(22, QStringLiteral("Weather"), RichBody(QStringLiteral("Hot")));
    const qint32 first = AddTopic(22, QStringLiteral("Fuels"), RichBody(QStringLiteral("Dry")));
    // Weather is created first but gets the higher index, so the expected order, Fuels before
    // Weather, shows that ChildIndex decides and not the order of creation.
    Exec(QStringLiteral("UPDATE Items SET ChildIndex = 9 WHERE ItemKey = ?1"), {second});
    Exec(QStringLiteral("UPDATE Items SET ChildIndex = 1 WHERE ItemKey = ?1"), {first});
    Reload();
    r2Situation::PrintSituation(printer, options);

    const QStringList lines = LinesFrom(QStringLiteral("EndTable"));
    ASSERT_FALSE(lines.isEmpty());
    // Date and time are joined by two spaces. The empty fire size leaves just the space before
    // "acres".
    const QStringList expected = {
        QStringLiteral("EndTable"),
        QStringLiteral("PrintParagraph"),
        QStringLiteral("SetLineSpacing: 2"),
        QStringLiteral("SetBold: 1"),
        QStringLiteral("PrintText: Start Date/Time:   "),
        QStringLiteral("SetBold: 0"),
        QStringLiteral("PrintParagraph: 08/12/2024  1430"),
        QStringLiteral("PrintParagraph"),
        QStringLiteral("SetBold: 1"),
        QStringLiteral("PrintText: Current Fire Size:   "),
        QStringLiteral("SetBold: 0"),
        QStringLiteral("PrintParagraph:  acres"),
    };
    // The top margin moves to the end of the title table, between its empty line and the lines.
    QStringList seen = lines.mid(0, 2);
    // The margin depends on where the table ends, so the call is checked without its number and
    // then left out of the comparison: two entries before it and ten after it make up the twelve
    // expected.
    ASSERT_TRUE(lines.value(2).startsWith(QStringLiteral("SetTopMargin: ")));
    seen += lines.mid(3, expected.size() - 2);
    EXPECT_EQ(seen, expected);
    // Six paragraphs come before the topics: two ahead of EndTable and the four listed above. Each
    // topic then adds an empty line, its heading and its body.
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).mid(6),
              (QStringList{QString(), QStringLiteral("Fuels"), RichBody(QStringLiteral("Dry")),
                           QString(), QStringLiteral("Weather"), RichBody(QStringLiteral("Hot"))}));
    // Everything the section set is undone.
    EXPECT_EQ(printer.LineSpacing(), 0);
    EXPECT_EQ(printer.TopMargin(), 720);
    EXPECT_EQ(printer.FontSize(), 10);
}

TEST_F(r2SituationTest, ATopicHeadingMovesOnByTheFullPageHeightNotTheBottomMargin)
{
    Exec(QStringLiteral("DELETE FROM Items WHERE ParentKey = 22"));
    AddTopic(22, QStringLiteral("Fuels"), RichBody(QStringLiteral("Dry")));
    Reload();
    printer.SetFontSize(11);
    printer.SetLineSpacing(2);
    printer.SetCurrentY(1000);
    printer.MeasureParagraph(QString());
    // The height of an empty paragraph at this font size and spacing, needed below to place a line
    // by where it ends.
    const long line = printer.OutputExtent().y2 - printer.OutputExtent().y1;
    // The heading moves when the empty line before it ends below page height - 1080.
    const struct
    {
        long bottomMargin;
        long lineEnd;
        bool moves;
    } cases[] = {{720, 14760, false}, {720, 14761, true}, {360, 14761, true}, {360, 14760, false}};
    // The limit is 15840 - 1080 = 14760, and a line ending exactly there stays. Both margins are
    // tried on both sides of it, because a limit taken from the bottom margin would differ between
    // 720 and 360.
    for (const auto& c : cases) {
        printer.StartDocument();
        printer.SetBottomMargin(c.bottomMargin);
        printer.SetCurrentY(c.lineEnd - line);
        // Clearing after the setup leaves only the calls of ShowSituationTopics to be counted,
        // while the position set above still holds.
        printer.Clear();
        r2Situation::ShowSituationTopics(printer);
        EXPECT_EQ(printer.CallsOf(QStringLiteral("ColumnBreak")).size(), c.moves ? 1u : 0u)
            << c.bottomMargin << " " << c.lineEnd;
    }
}

TEST_F(r2SituationTest, TheUntouchedTopicsOfANewFileEndTheSectionOnItsOnePage)
{
    printer.EndDocument();
    printer.Clear();
    std::vector<bool> ticks(reports::ReportSections().size(), false);
    ticks[0] = ticks[1] = true;
    reports::ProduceSelectedSections(printer, reports::SelectSections(ticks), options);
    // Two sections are ticked, so two pages mean one each. A situation section that spilled over
    // would push Decision Summary to page 3.
    ASSERT_EQ(printer.Engine()->PageCount(), 2);
    EXPECT_TRUE(PageText(1).contains(QStringLiteral("National and Regional Fire Preparedness")));
    EXPECT_TRUE(PageText(2).startsWith(QStringLiteral("Decision Summary")))
        << PageText(2).toStdString();
}

// A topic the editor shows with its "too long" notice prints the same way: a topic of more
// than twenty thousand empty paragraphs gives its heading and the notice, not pages of nothing.
TEST_F(r2SituationTest, ATopicBeyondTheLimitsOfABodyPrintsItsHeadingAndTheNotice)
{
    const QByteArray body = rtf::RtfHeader() + QByteArray("\\par ").repeated(20001) + "}";
    AddTopic(22, QStringLiteral("Smoke"), QString::fromLatin1(body));
    printer.EndDocument();
    printer.Clear();
    std::vector<bool> ticks(reports::ReportSections().size(), false);
    ticks[0] = true;
    reports::ProduceSelectedSections(printer, reports::SelectSections(ticks), options);
    ASSERT_LE(printer.Engine()->PageCount(), 2);
    // The heading may have moved on to a second page, so the last page is the one to read.
    const QString last = PageText(printer.Engine()->PageCount());
    EXPECT_TRUE(last.contains(QStringLiteral("Smoke\nThe rest of this text is too long to be "
                                             "printed here.")))
        << last.toStdString();
}
