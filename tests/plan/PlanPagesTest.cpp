/*
 * Prints the pages of the plan on a recording printer and compares the calls it received with the
 * expected text, tables and lines. A test first puts answers, items and properties into the open
 * plan file, then calls the page's own routine or PlanReport, and reads the recording back as
 * paragraphs, table rows, drawn lines or raw calls. Where a test prints more than once,
 * printer.Clear() drops the earlier calls, so that indexes and counts start again from the new
 * printing. The chart tests work with fixed page coordinates and also look at the finished page
 * items.
 */
#include "PlanReportFixture.h"

#include "frame/u14Properties.h"
#include "plan/Marvikdata.h"
#include "plan/PlanReport.h"
#include "plan/ChartCaptions.h"
#include "plan/PlanRules.h"
#include "plan/Reports.h"
#include "plan/r0DocChecklist.h"
#include "plan/r11Situation.h"
#include "plan/r12Assess.h"
#include "plan/r13Risk.h"
#include "plan/r21Shortterm.h"
#include "plan/r22Complexity.h"
#include "plan/r23Need.h"
#include "plan/r31Longterm.h"
#include "plan/r41Revalidation.h"
#include "plan/r42SignaturePage.h"
#include "platform/print/LayoutEngine.h"
#include "platform/rtf/Rtf.h"
#include "reports/u8Print.h"
#include "tests/support/TestClock.h"

#include <QDate>
#include <QPolygonF>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace marvik;

namespace {

using PlanPagesTest = PlanReportFixture;

QString Underscores(int n)
{
    return QString(n, QLatin1Char('_'));
}

// The numbers of an exported line shape, by name.
QMap<QString, long> ShapeNumbers(const QString& shape)
{
    QMap<QString, long> numbers;
    // Takes control words that end in a number: "\shpleft1560" gives shpleft = 1560, while
    // "\shpinst" has no digits and is passed over.
    static const QRegularExpression word(QStringLiteral("\\\\(shp[a-z]+)(-?\\d+)"));
    for (auto m = word.globalMatch(shape); m.hasNext();) {
        const auto match = m.next();
        numbers[match.captured(1)] = match.captured(2).toLong();
    }
    // Named properties come as a pair of groups, such as "{\sn lineWidth}{\sv 720}". They go into
    // the same map as the control words, so comparing the whole map also catches a number nobody
    // expected.
    static const QRegularExpression property(
        QStringLiteral("\\{\\\\sn ([A-Za-z]+)\\}\\{\\\\sv (-?\\d+)\\}"));
    for (auto m = property.globalMatch(shape); m.hasNext();) {
        const auto match = m.next();
        numbers[match.captured(1)] = match.captured(2).toLong();
    }
    return numbers;
}

} // namespace

TEST_F(PlanPagesTest, PageHeaderNumbersPagesFromThreeSectionsAndKeepsTheFireNameWhole)
{
    SetItem(11, QStringLiteral("Ridge"));
    // Size 9 and alignment 0 differ from what a heading would use, so the checks further down can
    // tell whether the title put them back.
    printer.SetFontSize(9);
    printer.SetTextAlignment(0);
    // With two sections the right part is a blank to be filled in by hand; with three, further
    // down, the pages are numbered.
    options.sectionsToPrintCount = 2;
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage I"),
                             QStringLiteral("Fire Situation"));
    EXPECT_EQ(printer.PageHeader(),
              (QStringList{QStringLiteral("Marvik - Stage I"), QStringLiteral("Ridge"),
                           QStringLiteral("Page ___")}));
    EXPECT_EQ(printer.HeaderBorder(), 2);
    EXPECT_EQ(printer.HeaderFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(printer.HeaderFontSize(), 10);
    // The title stands between one empty paragraph above and two below. These four paragraphs are
    // why other tests find the first content of a page at index 4.
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")),
              (QStringList{QString(), QStringLiteral("Fire Situation"), QString(), QString()}));
    // The title does not change the font of the text that follows it.
    EXPECT_EQ(printer.FontSize(), 9);
    EXPECT_FALSE(printer.Bold());
    EXPECT_EQ(printer.TextAlignment(), 0);

    // "%d" or "|" in the fire name is shown as it stands; only the right part numbers pages.
    SetItem(11, QStringLiteral("Ridge %d | 7"));
    options.sectionsToPrintCount = 3;
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage I"), QString());
    printer.NewPage();
    printer.NewPage();
    // Index 1 is the second page, so its right part reads "Page 2" while the centre keeps the "%d"
    // and the "|" of the name.
    EXPECT_EQ(printer.Engine()->Pages()[1].header,
              (QStringList{QStringLiteral("Marvik - Stage I"), QStringLiteral("Ridge %d | 7"),
                           QStringLiteral("Page 2")}));

    // A fire without a name leaves the centre part empty instead of showing some substitute.
    SetItem(11, QString());
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage I"), QString());
    EXPECT_EQ(printer.PageHeader().value(1), QString());
}

TEST_F(PlanPagesTest, LinesAreExportedAsShapesMeasuredFromTheMargins)
{
    // Margins other than zero are needed here, since the exported position is the page position
    // less the margin.
    printer.SetLeftMargin(1440);
    printer.SetTopMargin(1440);
    printer.SetPenColor(0);
    printer.SetPenWidth(1);
    Reports::DrawLine(printer, options, 3000, 3600, 9015, 3600);
    // Without exportRTF a line is only drawn; no shape text goes to the printer.
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("SetRawExportText")).empty());

    options.exportRTF = true;
    Reports::DrawLine(printer, options, 3000, 3600, 9015, 3600);
    // The same line from right to left. Its edges must stay in order, left before right, and only
    // the horizontal flip may tell the direction.
    Reports::DrawLine(printer, options, 9015, 3600, 3000, 3600);
    const QStringList shapes = Texts(QStringLiteral("SetRawExportText"));
    ASSERT_EQ(shapes.size(), 2);
    // Each edge is the page position less 1440: 3000 gives 1560, 9015 gives 7575, and 3600 gives
    // 2160 for top and bottom alike. A level line carries fFlipV = 1 in either direction.
    const QMap<QString, long> expected{{"shpleft", 1560},   {"shptop", 2160},  {"shpright", 7575},
                                       {"shpbottom", 2160}, {"shapeType", 20}, {"fFlipH", 0},
                                       {"fFlipV", 1},       {"lineColor", 0},  {"lineWidth", 720}};
    EXPECT_EQ(ShapeNumbers(shapes[0]), expected);
    EXPECT_TRUE(
        shapes[0].startsWith(QLatin1String("{\\shp{\\*\\shpinst\\shpleft1560\\shptop2160")));
    QMap<QString, long> flipped = expected;
    flipped["fFlipH"] = 1;
    EXPECT_EQ(ShapeNumbers(shapes[1]), flipped);

    printer.Clear();
    Reports::DrawBox(printer, options, 3000, 3600, 9015, 9615);
    // A box is four separate lines in the order top, left, bottom, right. As exportRTF is still
    // on, each of them also becomes a shape of its own.
    EXPECT_EQ(DrawnLines(), (QStringList{"3000,3600-9015,3600", "3000,3600-3000,9615",
                                         "3000,9615-9015,9615", "9015,3600-9015,9615"}));
    EXPECT_EQ(printer.CallsOf(QStringLiteral("SetRawExportText")).size(), 4u);
}

TEST_F(PlanPagesTest, TheChecklistPageIsATitlePageWithTheOutlineAsATable)
{
    SetItem(11, QStringLiteral("Elk Creek"));
    SetProperty(QStringLiteral("IncidentNumber"), QStringLiteral("MT-LNF-0042"));
    // The marks are stored as -1 for set and 0 for not set. Key 2 is a section and key 3 a product
    // below it, so both kinds of row are covered.
    Exec(QStringLiteral("UPDATE MarvikContents SET Needed = -1 WHERE Key IN (2, 3)"));
    // The "|" and ";" in the name are the characters that separate columns and end the format in a
    // table string, so a name pasted into that string would break its row apart.
    Exec(QStringLiteral("UPDATE MarvikContents SET Completed = -1, Name = 'Maps | fire; area' "
                        "WHERE Key = 3"));
    // A header left by an earlier section, which the title page has to blank; without it the check
    // for empty parts would prove nothing.
    printer.SetPageHeader({QStringLiteral("left"), QStringLiteral("centre"), QString()});
    PlanReport::ProduceSection(printer, 1, options);

    EXPECT_EQ(printer.PageHeader(), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(printer.HeaderBorder(), 0);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0), QStringLiteral("Marvikplan"));
    const auto tables = printer.CallsOf(QStringLiteral("TableString"));
    // Three tables come before the outline: fire name, incident number and column headings. The
    // other 23 are the rows of the outline, one table for each.
    ASSERT_EQ(tables.size(), 3u + 23u);
    EXPECT_EQ(tables[0].Line(),
              QStringLiteral("TableString: 1000|3000|6000; [|Fire Name:|Elk Creek]"));
    EXPECT_EQ(tables[1].Line(),
              QStringLiteral("TableString: 1000|3000|6000; [|Incident Number:|MT-LNF-0042]"));
    EXPECT_EQ(tables[2].Line(), QStringLiteral("TableString: 6600|^1440|^1440; "
                                               "[Documentation Product|Needed|Completed]"));
    // A section takes one column of 6600. A product splits the same width into an indent of 200
    // and a name of 6400, so the two mark columns line up in both kinds of row.
    EXPECT_EQ(tables[3].Line(), QStringLiteral("TableString: 6600|^1440|^1440; "
                                               "[Stage I: Initial Fire Assessment|x|]"));
    // The name's "|" and ";" stay in its cell.
    EXPECT_EQ(tables[4].rows, (print::TableRows{{QString(), QStringLiteral("Maps | fire; area"),
                                                 QStringLiteral("x"), QStringLiteral("x")}}));
    EXPECT_EQ(tables[4].text, QStringLiteral("200|6400|^1440|^1440;"));
    // The cells of a product are indent, name, Needed and Completed, so index 2 is the Needed
    // mark, empty for a product that was not marked.
    EXPECT_EQ(tables[5].rows.value(0).value(2), QString());

    // A section: an empty line, ruled, bold; a product: no empty line, plain.
    const QStringList lines = printer.Lines();
    // The calls just before a row show the format it was printed with, so the row is looked up in
    // the full recording and the test steps back from there.
    const qsizetype section = lines.indexOf(tables[3].Line());
    EXPECT_EQ(lines.mid(section - 3, 3),
              (QStringList{QStringLiteral("PrintParagraph"), QStringLiteral("SetTableBorder: 2"),
                           QStringLiteral("SetBold: 1")}));
    const qsizetype product = lines.indexOf(tables[4].Line());
    EXPECT_EQ(lines.mid(product - 2, 2),
              (QStringList{QStringLiteral("SetTableBorder: 0"), QStringLiteral("SetBold: 0")}));
    EXPECT_EQ(u8Print::SavedCount(), 0);

    // An outline of sections alone prints only bold rows.
    Exec(QStringLiteral("DELETE FROM MarvikContents WHERE ParentKey > 1"));
    // The sections are the children of key 1. Their ChildKey is cleared too, because the rows
    // below them have just been deleted.
    Exec(QStringLiteral("UPDATE MarvikContents SET ChildKey = 0 WHERE ParentKey = 1"));
    printer.Clear();
    r0DocChecklist::PR_DocChecklist(printer, options);
    EXPECT_TRUE(LinesStarting(QStringLiteral("TableString: 200|")).isEmpty());
    // The row of column headings has the same format as a section, so six rows are the headings
    // and five sections.
    EXPECT_EQ(LinesStarting(QStringLiteral("TableString: 6600|")).size(), 6);
}

// Each mark under its own column, for sections and products alike.
TEST_F(PlanPagesTest, TheChecklistMarksNeededAndCompletedEachInItsOwnColumn)
{
    // Each case sets just one of the two marks, so marks printed in exchanged columns would fail.
    // Keys 2 and 7 are sections with three cells; keys 3 and 4 are products with an empty indent
    // cell in front.
    const struct
    {
        int key;
        bool needed, completed;
        QStringList row;
    } cases[] = {
        {2, true, false, {"Stage I: Initial Fire Assessment", "x", ""}},
        {7, false, true, {"Stage II: Short-term Implementation Actions", "", "x"}},
        {3, true, false, {"", "Fire situation", "x", ""}},
        {4, false, true, {"", "Decision criteria checklist", "", "x"}},
    };
    for (const auto& c : cases)
        Exec(QStringLiteral("UPDATE MarvikContents SET Needed = ?1, Completed = ?2 WHERE Key = ?3"),
             {c.needed ? -1 : 0, c.completed ? -1 : 0, c.key});
    // One printing serves all four cases, since each of them changes a different row of the
    // outline.
    r0DocChecklist::PR_DocChecklist(printer, options);
    const QList<QStringList> rows = TableRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Counted from the end, the name is at the same place in both kinds of row: index 0 of
        // three cells, index 1 of four.
        const QString& name = c.row[c.row.size() - 3]; // before the two marks
        const auto printed = std::find_if(
            rows.begin(), rows.end(), [&](const QStringList& row) { return row.contains(name); });
        // An assertion that ends the test, because the iterator is dereferenced on the next line.
        ASSERT_NE(printed, rows.end());
        EXPECT_EQ(*printed, c.row);
    }
}

TEST_F(PlanPagesTest, TheSituationPageListsTheFactsAndOnTheNextPageTheConditions)
{
    SetItem(11, QStringLiteral("Elk Creek"));
    // Item 212 supplies the start date and item 214 the jurisdictions, while the discovery date
    // comes from a property. The "|" in the jurisdictions must not split the cell.
    SetItem(212, QStringLiteral("07/14/04"));
    SetItem(214, QStringLiteral("USFS | State"));
    SetProperty(QStringLiteral("DiscoveryDate"), QStringLiteral("07/14/04"));
    SetProperty(QStringLiteral("FuelConditions"), QStringLiteral("Dry.\r\nCuring grass."));
    options.sectionsToPrintCount = 3;
    // The default date is shown only when no such property exists, so the test makes sure of that
    // before printing.
    ASSERT_FALSE(u14Properties::Property_Find(QStringLiteral("MarvikDate")));
    // Sets the program's date to 5 March 2031 so that "today" has a known text, 03/05/31.
    const TestClock clock(QDateTime(QDate(2031, 3, 5), QTime(8, 0)));
    r11Situation::PR_Situation(printer, options);

    const QList<QStringList> rows = TableRows();
    ASSERT_EQ(rows.size(), 13);
    const QString today = QStringLiteral("03/05/31");
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("Fire Name"), QStringLiteral("Elk Creek")}));
    EXPECT_EQ(rows[2],
              (QStringList{QStringLiteral("Jurisdiction(s)"), QStringLiteral("USFS | State")}));
    // Date and time are joined by two spaces, which remain when one side is missing: a date alone
    // ends in two spaces, and a time alone, further down, begins with them.
    EXPECT_EQ(rows[7],
              (QStringList{QStringLiteral("Start Date/Time"), QStringLiteral("07/14/04  ")}));
    EXPECT_EQ(rows[8],
              (QStringList{QStringLiteral("Discovery Date/Time"), QStringLiteral("07/14/04  ")}));
    EXPECT_EQ(rows[9], (QStringList{QStringLiteral("Date/Time Prepared"), today + "  "}));
    EXPECT_EQ(rows[12].value(0), QStringLiteral("Cause"));
    // Every value stands at the left of its column, the fire size too.
    for (const auto& call : printer.CallsOf(QStringLiteral("TableString")))
        EXPECT_EQ(call.text, QStringLiteral("<3900|<6000;"));
    // Printing stores nothing: the date shown by default is not written.
    EXPECT_FALSE(u14Properties::Property_Find(QStringLiteral("MarvikDate")));

    // The conditions start on a page of their own, whatever the length of the facts.
    EXPECT_EQ(printer.CallsOf(QStringLiteral("NewPage")).size(), 1u);
    const QStringList paragraphs = Texts(QStringLiteral("PrintParagraph"));
    // From the first heading on, each condition takes three paragraphs: heading, text and an empty
    // one. A condition without text still prints its empty paragraph, and a text of several lines
    // stays one paragraph.
    const QStringList blocks =
        paragraphs.mid(paragraphs.indexOf(QStringLiteral("Fuel Conditions")));
    EXPECT_EQ(blocks, (QStringList{"Fuel Conditions", "Dry.\r\nCuring grass.", "",
                                   "Fire Behavior - Current and Forecast", "", "",
                                   "Weather - Current and Forecast", "", "",
                                   "Suppression Resource Availability", "", ""}));
    // One break and two pages: the conditions fit on the second page and do not cause another.
    EXPECT_EQ(printer.Engine()->Pages().size(), 2u);

    // A stored date, an empty one included, is shown as stored.
    SetProperty(QStringLiteral("MarvikDate"), QString());
    SetProperty(QStringLiteral("MarvikTime"), QStringLiteral("1420"));
    printer.Clear();
    r11Situation::PR_Situation(printer, options);
    EXPECT_EQ(TableRows()[9],
              (QStringList{QStringLiteral("Date/Time Prepared"), QStringLiteral("  1420")}));
}

TEST_F(PlanPagesTest, DecisionPagesMarkEachAnswerUnderYesOrNo)
{
    // Answer 1 puts the mark under Yes and 2 under No. The 7 stands for a value outside the known
    // answers, which must leave both columns empty.
    Exec(QStringLiteral("UPDATE MarvikAssessment SET Answer = 1 WHERE Key = 1"));
    Exec(QStringLiteral("UPDATE MarvikAssessment SET Answer = 2 WHERE Key = 2"));
    Exec(QStringLiteral("UPDATE MarvikAssessment SET Answer = 7 WHERE Key = 3"));
    r12Assess::PR_Assess(printer, options);
    const QList<QStringList> rows = TableRows();
    // One row of headings, five questions, two response lines and two rows for the signature, ten
    // in all.
    ASSERT_EQ(rows.size(), 1 + 5 + 2 + 2);
    EXPECT_EQ(rows[0], (QStringList{"Decision Element", "Yes", "No"}));
    EXPECT_EQ(rows[1].mid(1), (QStringList{"x", ""}));
    EXPECT_EQ(rows[2].mid(1), (QStringList{"", "x"}));
    EXPECT_EQ(rows[3].mid(1), (QStringList{"", ""}));
    // The last question is compared with the text in the table, so the test does not depend on its
    // wording.
    EXPECT_EQ(
        rows[5].value(0),
        Value(QStringLiteral("SELECT Question FROM MarvikAssessment WHERE Key = 5")).toString());
    EXPECT_EQ(rows[6], (QStringList{"Suppression-oriented response:", ""}));
    EXPECT_EQ(rows[7], (QStringList{"Other appropriate management response:", ""}));
    EXPECT_EQ(rows[8], (QStringList{Underscores(48), Underscores(20)}));
    EXPECT_EQ(rows[9], (QStringList{"Signature", "Date and Time"}));
    EXPECT_TRUE(printer.Lines().contains(QStringLiteral("SetCurrentY: 2000")));
    EXPECT_EQ(printer.TableBorder(), 0);

    // The revalidation page prints six questions also when the table lacks one.
    Exec(QStringLiteral("DELETE FROM MarvikRevalidation WHERE Key = 6"));
    Exec(QStringLiteral("UPDATE MarvikRevalidation SET Answer = 2 WHERE Key = 4"));
    printer.Clear();
    r41Revalidation::PR_Revalidation(printer, options);
    const QList<QStringList> again = TableRows();
    // The headings and six questions. The row for the deleted key 6 is still there with three
    // empty cells, so the page keeps its form.
    ASSERT_EQ(again.size(), 7);
    EXPECT_EQ(again[4].mid(1), (QStringList{"", "x"}));
    EXPECT_EQ(again[6], (QStringList{"", "", ""}));
    EXPECT_EQ(printer.PageHeader().value(0), QStringLiteral("Periodic Fire Assessment"));
    EXPECT_EQ(printer.SpacingBefore(), 0);
}

TEST_F(PlanPagesTest, TheRiskChartDrawsItsRegionsFrameAndTheChosenPositions)
{
    // Key 1 is the fire danger scale; moving it alone shows which end of which line it controls.
    Exec(QStringLiteral("UPDATE MarvikRisk SET Value = 2 WHERE Key = 1"));
    r13Risk::PR_Risk(printer, options);
    const QStringList lines = DrawnLines();
    // 98 lines for the borders and hatching of the two regions, 4 for the frame and 2 for the
    // chosen positions. Later indexes rely on this order: the frame starts at 98 and the selection
    // at 102.
    ASSERT_EQ(lines.size(), 98 + 4 + 2);
    // The border of the High region, a diagonal on which x + y is 10800 at both ends.
    EXPECT_EQ(lines[0], QStringLiteral("3000,7800-7200,3600"));
    // The first level hatch line, 210 below the top edge. It stops at the border: 10800 - 3810 =
    // 6990. Nineteen such lines fill indexes 1 to 19, and the upright ones follow from 20.
    EXPECT_EQ(lines[1], QStringLiteral("3000,3810-6990,3810"));
    EXPECT_EQ(lines[20], QStringLiteral("3210,3600-3210,7590"));
    // The border of the Low region, where x + y is 14400. The last hatch line, at index 97, starts
    // on that border as well: 7005 + 7395 = 14400.
    EXPECT_EQ(lines[39], QStringLiteral("4800,9600-9000,5400"));
    EXPECT_EQ(lines[97], QStringLiteral("7005,7395-9000,9390"));
    EXPECT_EQ(lines.mid(98, 4), (QStringList{"3000,3600-9015,3600", "3000,3600-3000,9615",
                                             "3000,9615-9015,9615", "9015,3600-9015,9615"}));
    // D = 2, S = 0; T and P at 0.
    EXPECT_EQ(lines.mid(102), (QStringList{"3015,4100-9000,9100", "8500,3615-8500,9600"}));
    // B/W patterns: every pen black; the selection drawn 30 twips wide.
    EXPECT_EQ(LinesStarting(QStringLiteral("SetPenColor")),
              (QStringList{"SetPenColor: 0", "SetPenColor: 0", "SetPenColor: 0"}));
    EXPECT_TRUE(printer.Lines().contains(QStringLiteral("SetPenWidth: 30")));
    // The thick pen of the selection must not reach the section printed next, so the page leaves
    // pen and brush at these values.
    EXPECT_EQ(printer.PenWidth(), 0);
    EXPECT_EQ(printer.PenStyle(), 0);
    EXPECT_EQ(printer.BrushPattern(), 1);
    const auto boxes = printer.CallsOf(QStringLiteral("TextBox"));
    EXPECT_EQ(boxes.front().Line(), QStringLiteral("TextBox: High 4200 4100 800 0 1"));
    // The expected rating comes from PlanRules, so this line ties the page to the rule; the
    // ratings written out as words are in the next test.
    EXPECT_EQ(boxes.back().Line(), QStringLiteral("TextBox: Relative Risk Rating:          ") +
                                       PlanRules::ComputeRisk(2, 0, 0, 0) +
                                       QStringLiteral(" 3000 12000 6000 0 0"));
    EXPECT_EQ(Texts(QStringLiteral("TextBox")).value(4),
              QStringLiteral("Fire\r\nDanger\r\nIndicator"));

    // Colours: red and green hatching, a black frame and selection; all high rates "High".
    Exec(QStringLiteral("UPDATE MarvikRisk SET Value = 2"));
    options.graphColors = reports::GraphColors::ColorPatterns;
    options.exportRTF = true;
    printer.Clear();
    r13Risk::PR_Risk(printer, options);
    // Colours are numbers with red in the lowest byte: 255 is red, 65280 = 255 x 256 is green and
    // 0 is black.
    EXPECT_EQ(LinesStarting(QStringLiteral("SetPenColor")),
              (QStringList{"SetPenColor: 255", "SetPenColor: 65280", "SetPenColor: 0"}));
    // With export on, every line becomes a shape: 98 + 4 + 2 = 104.
    EXPECT_EQ(printer.CallsOf(QStringLiteral("SetRawExportText")).size(), 104u);
    EXPECT_TRUE(Texts(QStringLiteral("TextBox")).back().endsWith(QLatin1String("          High")));
}

// Each scale read from its own row: the line ends for every position of every scale, and
// ratings that a swap of any two scales, or one scale read twice, would change.
TEST_F(PlanPagesTest, TheRiskChartReadsEachScaleInItsOwnPlace)
{
    // A step on a scale moves its line end by 2500. D and S set the height of the left and right
    // ends, 9100 less 2500 per step; T and P set the x of the top and bottom ends, 8500 less 2500
    // per step. For 1, 1, 2, 2 this gives 6600 and 4100, then 6000 and 3500. The rating is no
    // plain sum: 0, 0, 0, 2 is Moderate, but 2, 1, 0, 0 is Low.
    const struct
    {
        int D, T, S, P;
        const char* rating;
        const char* across; // from the fire danger side to the fire size side
        const char* down;   // from the time of season side to the potential complexity side
    } cases[] = {
        {0, 0, 2, 0, "Moderate", "3015,9100-9000,4100", "8500,3615-8500,9600"},
        {1, 1, 2, 2, "Moderate", "3015,6600-9000,4100", "6000,3615-3500,9600"},
        {0, 0, 0, 2, "Moderate", "3015,9100-9000,9100", "8500,3615-3500,9600"},
        {0, 2, 1, 1, "Moderate", "3015,9100-9000,6600", "3500,3615-6000,9600"},
        {1, 2, 0, 2, "High", "3015,6600-9000,9100", "3500,3615-3500,9600"},
        {2, 1, 0, 0, "Low", "3015,4100-9000,9100", "6000,3615-8500,9600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.D << c.T << c.S << c.P);
        // The order of the keys in the table, 1 to 4: D, T, S, P. The array must keep it, since
        // key n takes the value at index n - 1.
        const int values[] = {c.D, c.T, c.S, c.P};
        for (int key = 1; key <= 4; ++key)
            Exec(QStringLiteral("UPDATE MarvikRisk SET Value = ?1 WHERE Key = ?2"),
                 {values[key - 1], key});
        printer.Clear();
        r13Risk::PR_Risk(printer, options);
        const QStringList lines = DrawnLines();
        ASSERT_GE(lines.size(), 2);
        // The selection is drawn after everything else, so it is always the last two lines, first
        // the one across and then the one down.
        EXPECT_EQ(lines.mid(lines.size() - 2),
                  (QStringList{QLatin1String(c.across), QLatin1String(c.down)}));
        const QStringList boxes = Texts(QStringLiteral("TextBox"));
        ASSERT_FALSE(boxes.isEmpty());
        // The rating is the last box of the page, and the spaces after the colon are part of its
        // text.
        EXPECT_EQ(boxes.last(),
                  QStringLiteral("Relative Risk Rating:          ") + QLatin1String(c.rating));
    }
}

TEST_F(PlanPagesTest, TheNeedChartDrawsTheCurveAndHatchingAndTheNeedDecided)
{
    // The caller passes the title for the page header; the same page is printed further down under
    // "Marvik - Stage II".
    r23Need::PR_Need(printer, options, QStringLiteral("Periodic Fire Assessment"));
    EXPECT_EQ(printer.PageHeader().value(0), QStringLiteral("Periodic Fire Assessment"));
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(1),
              QStringLiteral("Stage III Need Assessment Chart"));
    const QStringList lines = DrawnLines();
    // Twelve pieces of the curve, 46 hatch lines, 4 sides of the frame and 2 selection lines, so
    // the selection starts at index 62.
    ASSERT_EQ(lines.size(), 12 + 46 + 4 + 2);
    // The curve runs from the left edge at 3000,8160 to the top edge at 7560,3600, each piece
    // ending nearer to the top right.
    EXPECT_EQ(lines[0], QStringLiteral("3000,8160-3570,8065"));
    EXPECT_EQ(lines[11], QStringLiteral("7465,4170-7560,3600"));
    // The even hatch lines first, vertical then horizontal, then the odd ones.
    EXPECT_EQ(lines[12], QStringLiteral("3380,3600-3380,8100"));
    // Hatch lines are 190 apart, counted from the corner 3000,3600. The even ones start at 2 x 190
    // = 380, giving x = 3380 and y = 3980; the odd ones start at 190, giving 3190. The last is
    // number 23: 3600 + 23 x 190 = 7970. Eleven even and twelve odd lines each way make 46.
    EXPECT_EQ(lines[23], QStringLiteral("3000,3980-7500,3980"));
    EXPECT_EQ(lines[34], QStringLiteral("3190,3600-3190,8130"));
    EXPECT_EQ(lines[57], QStringLiteral("3000,7970-3940,7970"));
    // All values 0: the lines meet at the bottom-right corner.
    EXPECT_EQ(lines.mid(62), (QStringList{"3015,9100-9000,9100", "8500,3615-8500,9600"}));
    // The need's own positions, whatever the risk's: each end at its scale's position.
    const int positions[] = {2, 1, 0, 2};
    for (int key = 1; key <= 4; ++key)
        Exec(QStringLiteral("UPDATE MarvikNeed SET Value = ?1 WHERE Key = ?2"),
             {positions[key - 1], key});
    printer.Clear();
    r23Need::PR_Need(printer, options, QStringLiteral("Periodic Fire Assessment"));
    EXPECT_EQ(DrawnLines().mid(62), (QStringList{"3015,4100-9000,9100", "6000,3615-3500,9600"}));
    // Undecided: no need line.
    EXPECT_FALSE(Texts(QStringLiteral("TextBox")).back().startsWith(QLatin1String("Need:")));

    // The decision is compared exactly, letter case included: "yes" counts as undecided. No need
    // line is printed then, and the last box on the page is the scale label "Low".
    const struct
    {
        const char* stored;
        const char* printed;
    } needs[] = {{"Yes", "Need:     Develop and initiate Stage III Implementation Actions"},
                 {"No", "Need:     Maintain Stage II Implementation Actions"},
                 {"yes", nullptr}};
    for (const auto& need : needs) {
        SetProperty(QStringLiteral("MarvikNeed"), QLatin1String(need.stored));
        printer.Clear();
        r23Need::PR_Need(printer, options, QStringLiteral("Marvik - Stage II"));
        const QString last = Texts(QStringLiteral("TextBox")).back();
        if (need.printed)
            EXPECT_EQ(last, QLatin1String(need.printed));
        else
            EXPECT_EQ(last, QStringLiteral("Low"));
    }
    // Two pen settings, both black, from the last printing of the loop only, since each round
    // clears the recording.
    EXPECT_EQ(LinesStarting(QStringLiteral("SetPenColor")),
              (QStringList{"SetPenColor: 0", "SetPenColor: 0"}));
}

// Every way the four scales of each chart can stand: no selection line runs through a region's
// name (it keeps clear of the name's patch, or passes under a patch drawn over it), and each
// name stands in the region it names.
TEST_F(PlanPagesTest, NoSelectionLineCrossesARegionNameAtAnyOfThePositions)
{
    // The curve of the need chart, as the page draws it: its first twelve lines.
    QPolygonF stageIII;
    auto inStageIII = [&](const QPointF& p) { return stageIII.containsPoint(p, Qt::OddEvenFill); };
    // On the borders of the risk chart x + y is constant, 10800 for High and 14400 for Low, so
    // this sum alone tells the region of a point.
    auto sum = [](const QPointF& p) { return p.x() + p.y(); };
    const struct
    {
        // For each chart, the table that holds its positions and, for each region name, a test
        // whether a point lies in that region.
        const char* table;
        std::map<QString, std::function<bool(const QPointF&)>> regions;
    } charts[] = {
        {"MarvikRisk",
         {{QStringLiteral("High"), [&](const QPointF& p) { return sum(p) <= 10800; }},
          {QStringLiteral("Moderate"),
           [&](const QPointF& p) { return sum(p) > 10800 && sum(p) < 14400; }},
          {QStringLiteral("Low"), [&](const QPointF& p) { return sum(p) >= 14400; }}}},
        {"MarvikNeed",
         {{QStringLiteral("Stage III"), inStageIII},
          {QStringLiteral("Stage II"), [&](const QPointF& p) { return !inStageIII(p); }}}},
    };
    for (const auto& chart : charts) {
        // Four scales of three positions give 3 x 3 x 3 x 3 = 81 cases, and n is read as a number
        // in base 3, lowest digit first. For n = 14 the positions are 2, 1, 1, 0. The last digit
        // needs no remainder, as n / 27 is at most 2.
        for (int n = 0; n < 81; ++n) {
            const int positions[4] = {n % 3, n / 3 % 3, n / 9 % 3, n / 27};
            for (int key = 1; key <= 4; ++key)
                Exec(QStringLiteral("UPDATE %1 SET Value = ?1 WHERE Key = ?2")
                         .arg(QLatin1String(chart.table)),
                     {positions[key - 1], key});
            SCOPED_TRACE(::testing::Message() << chart.table << ": " << positions[0] << positions[1]
                                              << positions[2] << positions[3]);
            // Each case is a document of its own, so that page 0 holds this chart and nothing from
            // the case before.
            printer.StartDocument();
            if (QLatin1String(chart.table) == QLatin1String("MarvikRisk"))
                r13Risk::PR_Risk(printer, options);
            else
                r23Need::PR_Need(printer, options, QStringLiteral("Marvik - Stage II"));
            printer.EndDocument();
            // The finished page is used here, not the recorded calls, because its items stand in
            // drawing order, which decides what covers what.
            const auto& items = printer.Engine()->Pages()[0].items;
            std::vector<size_t> selection;
            std::vector<size_t> lines;
            for (size_t k = 0; k < items.size(); ++k)
                if (items[k].kind == print::PageItem::Kind::Line && !items[k].header) {
                    lines.push_back(k);
                    // The width of 30 is the mark of a selection line; the assertion below would
                    // fail if another line on the page had it too.
                    if (items[k].pen.width == 30)
                        selection.push_back(k);
                }
            ASSERT_EQ(selection.size(), 2u);
            if (stageIII.isEmpty()) {
                stageIII << QPointF(3000, 3600);
                for (size_t k = 0; k < 12; ++k)
                    stageIII << QPointF(items[lines[k]].x2, items[lines[k]].y2);
                stageIII.prepend(QPointF(items[lines[0]].x1, items[lines[0]].y1));
            }
            // The names: the text on each filled patch.
            size_t names = 0;
            for (size_t k = 0; k < items.size(); ++k) {
                if (items[k].kind != print::PageItem::Kind::Box)
                    continue;
                // The patch is the filled rectangle behind a region name.
                const QRectF patch(QPointF(items[k].x1, items[k].y1),
                                   QPointF(items[k].x2, items[k].y2));
                QString name;
                // A name belongs to a patch when it starts at the patch's left edge and less than
                // 1 from its top. The positions are fractional, hence the tolerance for the
                // height.
                for (const print::PageItem& text : items)
                    if (text.kind == print::PageItem::Kind::Text && text.x == patch.left() &&
                        std::abs(text.y - patch.top()) < 1)
                        name = text.Text();
                // Stops at a patch without a known name, because at() below would throw for it.
                ASSERT_EQ(chart.regions.count(name), 1u) << name.toStdString();
                ++names;
                for (size_t l : selection) {
                    const print::PageItem& line = items[l];
                    const bool meets = marvik::ChartCaptions::Meets(
                        {line.x1, line.y1, line.x2, line.y2, double(line.pen.width)}, patch, 0);
                    // k and l are positions in the drawing order, so k > l means that the patch
                    // was drawn after the line and covers it. A line that meets the patch fails
                    // only if it lies on top.
                    EXPECT_TRUE(!meets || k > l) << name.toStdString() << " crossed";
                }
                // The High, Moderate and Low regions are bounded by straight lines, so a patch
                // with all four corners inside lies inside as a whole.
                for (const QPointF corner :
                     {patch.topLeft(), patch.topRight(), patch.bottomLeft(), patch.bottomRight()})
                    EXPECT_TRUE(chart.regions.at(name)(corner)) << name.toStdString();
            }
            // A region whose name was not drawn would pass all the checks above, so the names are
            // counted as well.
            EXPECT_EQ(names, chart.regions.size());
        }
    }
}

TEST_F(PlanPagesTest, ShortTermActionsPrintEveryTopicAndTheSignatureBlocks)
{
    Exec(QStringLiteral("UPDATE Marvik2Topics SET Body = 'Keep the fire north of the road.' "
                        "WHERE Key = 1"));
    r21Shortterm::PR_ShortTerm(printer, options);
    QStringList paragraphs = Texts(QStringLiteral("PrintParagraph"));
    // Indexes 0 to 3 belong to the page title. From 4 on each topic takes three paragraphs:
    // heading, body and an empty one.
    EXPECT_EQ(paragraphs.mid(4, 3), (QStringList{"Objectives and desired effects",
                                                 "Keep the fire north of the road.", ""}));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Designated Fire Manager")));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Name: ") + Underscores(58)));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Title: ") + Underscores(59)));
    // Rules to sign on, each followed by a row that says what goes there; the title rule has a row
    // of its own.
    EXPECT_EQ(TableRows(), (QList<QStringList>{{Underscores(48), Underscores(20)},
                                               {"Signature", "Date and Time"},
                                               {Underscores(48)},
                                               {"Title"}}));

    // Without topics only the fixed parts are printed.
    Exec(QStringLiteral("DELETE FROM Marvik2Topics"));
    // The break is made before the recording is cleared, so the second printing starts on a fresh
    // page and the break does not show among its calls.
    printer.NewPage();
    printer.Clear();
    r21Shortterm::PR_ShortTerm(printer, options);
    paragraphs = Texts(QStringLiteral("PrintParagraph"));
    // With no topics the empty paragraph comes straight after the title, and the signature part
    // follows it.
    EXPECT_EQ(paragraphs.value(4), QString());
    EXPECT_EQ(paragraphs.value(5), QStringLiteral("Designated Fire Manager"));
    EXPECT_EQ(TableRows().size(), 4);
}

TEST_F(PlanPagesTest, AShortTermTopicThatWouldRunPastTheFootStartsANewPage)
{
    // Short topics down to the lower part of the page, then one that cannot end above the foot.
    for (int key = 8; key <= 30; ++key)
        Exec(QStringLiteral("INSERT INTO Marvik2Topics (Key, Heading, Body) VALUES (?, ?, ?)"),
             {key, QStringLiteral("Division %1").arg(key), QStringLiteral("Patrol.")});
    // The sentence has 31 characters with its space, so 40 of them make a body of 1240 characters,
    // long enough to need many lines.
    Exec(QStringLiteral("INSERT INTO Marvik2Topics (Key, Heading, Body) VALUES (31, 'Holding', ?)"),
         {QStringLiteral("Holding lines along the ridge. ").repeated(40)});
    r21Shortterm::PR_ShortTerm(printer, options);
    const QStringList lines = printer.Lines();
    // The page measures a body before it prints the heading, so the measuring call marks the
    // moment when the decision about the break is made.
    const qsizetype measured =
        lines.indexOf(QRegularExpression(QStringLiteral("MeasureParagraph: Holding lines.*")));
    ASSERT_GE(measured, 0);
    // Searched from the measuring call on, because the short topics may have caused breaks of
    // their own earlier.
    const qsizetype newPage = lines.indexOf(QStringLiteral("NewPage"), measured);
    const qsizetype heading = lines.indexOf(QStringLiteral("PrintParagraph: Holding"), measured);
    ASSERT_GT(newPage, measured);
    // The break has to come before the heading, or the heading would stay behind alone at the foot
    // of the old page.
    EXPECT_LT(newPage, heading);
    // The margins are set again after the break, before anything is printed on the new page, and
    // bold is set again directly before the heading.
    EXPECT_TRUE(
        lines.mid(newPage, heading - newPage).contains(QStringLiteral("SetRightMargin: 1440")));
    EXPECT_EQ(lines.value(heading - 1), QStringLiteral("SetBold: 1"));
    // The section puts back the margins it started with.
    EXPECT_EQ(printer.RightMargin(), 720);
    EXPECT_EQ(u8Print::SavedCount(), 0);
}

TEST_F(PlanPagesTest, TheComplexityPageMultipliesEachWeightByItsValue)
{
    // The same value everywhere makes the total easy to follow: the weights add up to 40, and 40 x
    // 3 = 120.
    Exec(QStringLiteral("UPDATE MarvikComplexity SET Value = 3"));
    r22Complexity::PR_MarvikComplexity(printer, options);
    QList<QStringList> rows = TableRows();
    // The headings, twelve elements and the row with the rating and the total.
    ASSERT_EQ(rows.size(), 1 + 12 + 1);
    EXPECT_EQ(rows[0], (QStringList{"Complexity Element", "Weight", "Value", "W x V"}));
    EXPECT_EQ(rows[1], (QStringList{"Safety", "5", "3", "15"}));
    EXPECT_EQ(rows[12], (QStringList{"Interagency coordination", "1", "3", "3"}));
    EXPECT_EQ(rows[13], (QStringList{"", "Final Complexity Rating:", "Moderate", "Total:", "120"}));

    // A missing element prints empty and adds nothing; a total of 90 rates "Low".
    Exec(QStringLiteral("DELETE FROM MarvikComplexity WHERE Key = 12"));
    // The total is now made of the first eight elements alone: keys 1 to 7 still count three times
    // their weight, key 8 once, keys 9 to 11 nothing, and key 12 is gone.
    Exec(QStringLiteral("UPDATE MarvikComplexity SET Value = 0 WHERE Key IN (9, 10, 11)"));
    Exec(QStringLiteral("UPDATE MarvikComplexity SET Value = 1 WHERE Key = 8"));
    printer.Clear();
    r22Complexity::PR_MarvikComplexity(printer, options);
    rows = TableRows();
    // The missing element keeps its row, so the total remains at index 13.
    EXPECT_EQ(rows[12], (QStringList{"", "0", "0", "0"}));
    EXPECT_EQ(rows[13].mid(2), (QStringList{"Low", "Total:", "90"}));
}

TEST_F(PlanPagesTest, TheLongTermPlanPrintsHeadingsAndTheBodiesThatHoldText)
{
    // The bodies of these topics are stored as RTF, so the plain sentence is converted before it
    // is written.
    Exec(QStringLiteral("UPDATE Marvik3Topics SET Body = ? WHERE Key = 1"),
         {QString::fromLatin1(rtf::PlainTextToRtf(QStringLiteral("Protect the trail head.")))});
    // A body that is not an empty string but shows nothing: a font table, a bold switch and two
    // paragraph ends. A test on the length of the stored text would take it for a real body.
    Exec(QStringLiteral("UPDATE Marvik3Topics SET Body = ? WHERE Key = 2"),
         {QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b\\par\\par}")});
    r31Longterm::PR_LongTerm(printer, options);
    const QStringList lines = printer.Lines();
    // Topic 1: 12 points, bold heading; the body with bold off.
    const qsizetype heading = lines.indexOf(
        QStringLiteral("PrintParagraph: Objectives and Risk Assessment Considerations"));
    // At least two calls must come before the heading, since the next check looks back at them; a
    // heading that was not found gives -1 and fails here too.
    ASSERT_GE(heading, 2);
    EXPECT_EQ(lines.mid(heading - 2, 2),
              (QStringList{QStringLiteral("SetFontSize: 12"), QStringLiteral("SetBold: 1")}));
    EXPECT_EQ(lines.mid(heading + 1, 2),
              (QStringList{QStringLiteral("SetLeftIndent: 720"), QStringLiteral("SetBold: 0")}));
    // The text is only looked for inside the call, because the call may carry formatting around
    // it.
    EXPECT_TRUE(lines.value(heading + 3).contains(QLatin1String("Protect the trail head.")));
    // Topic 2, a sub-topic at 11 points whose body holds only formatting: no body.
    const qsizetype sub = lines.indexOf(QStringLiteral(
        "PrintParagraph:   Natural/cultural resource objectives and constraints/considerations"));
    ASSERT_GE(sub, 2);
    EXPECT_EQ(lines.value(sub - 2), QStringLiteral("SetFontSize: 11"));
    // The empty paragraph follows the heading at once, so neither the indent nor a body was
    // printed in between.
    EXPECT_EQ(lines.value(sub + 1), QStringLiteral("PrintParagraph"));
    EXPECT_EQ(TableRows(), (QList<QStringList>{{Underscores(53), Underscores(15)},
                                               {"Signature / Title", "Date and Time"}}));
}

TEST_F(PlanPagesTest, TheSignatureTableIsAFormOfTwentyRowsBelowATallHeader)
{
    r42SignaturePage::PR_SignaturePage(printer, options);
    const auto tables = printer.CallsOf(QStringLiteral("AddTable"));
    ASSERT_EQ(tables.size(), 1u);
    // The columns are 5000 + 1200 + 1300 + 1300 = 8800 wide together.
    EXPECT_EQ(tables[0].text, QStringLiteral("5000|1200|1300|1300;"));
    ASSERT_EQ(tables[0].header.size(), 4);
    EXPECT_EQ(tables[0].header[0],
              QStringLiteral("Assessment Frequency:\r\n\r\n\r\nValid Date(s):"));
    // The table is added with headings only; its twenty empty rows come from the row count set
    // afterwards.
    EXPECT_TRUE(tables[0].rows.isEmpty());
    const QStringList cells = LinesStarting(QStringLiteral("SetTableCell"));
    // The numbers in brackets are first row, first column, last row and last column, with -1 where
    // none is given and row 0 for the headings. So (0,3,0,4) is the headings of columns 3 and 4,
    // and (1,0,20,0) is rows 1 to 20. The heights add up to 2800 + 20 x 400 = 10800.
    for (const char* expected :
         {"SetTableCell: RowCount (-1,0,-1,-1) = 20",
          "SetTableCell: CellText (1,1,-1,-1) = Name/Title",
          "SetTableCell: CellText (1,4,-1,-1) = Y/N/NA",
          "SetTableCell: CellAlignment (1,0,-1,-1) = 7",
          "SetTableCell: CellAlignment (0,3,0,4) = 6", "SetTableCell: RotatedText (0,3,0,4) = 1",
          "SetTableCell: RowHeight (0,0,-1,-1) = 2800", "SetTableCell: RowHeight (1,0,20,0) = 400"})
        EXPECT_TRUE(cells.contains(QLatin1String(expected))) << expected;
    // The cell settings apply to a table that is still open, so it must be ended, and just once.
    EXPECT_EQ(LinesStarting(QStringLiteral("EndTable")).size(), 1);
    EXPECT_EQ(printer.TableBorder(), 7);
}
