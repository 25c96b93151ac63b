/*
 * Checks the suppression cost section of the report, from the stored resource uses and cost
 * classes to the cells of the printed tables. Each alternative gets a resource table, and when
 * there are zones a zone table comes before it. The tests store rows through the fixture, call
 * Reload, print, and then look up cells by row and column or search the recorded lines. The
 * expected amounts are worked out from the stored numbers, so a change of rounding, row order or
 * column layout shows up here.
 */
#include "ReportFixtureB.h"

#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "reports/r61Costs.h"

using print::TableCell;

namespace {

class r61CostsTest : public ReportFixtureB
{
protected:
    // The AddTable calls: format and header cells.
    std::vector<print::RecordedCall> Tables() const
    {
        // Returns the calls in print order, so with zones the zone table comes first and the
        // resource table second.
        return printer.CallsOf(QStringLiteral("AddTable"));
    }
};

} // namespace

TEST_F(r61CostsTest, WithoutAlternativesOnlyTheHeaderAndTitleArePrinted)
{
    r61Costs::PrintCosts(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).first(),
              QStringLiteral("Estimated Suppression Costs"));
    EXPECT_TRUE(Tables().empty());
    // The trace carries the name r41Costs, not that of the class, and is written once even when
    // there is nothing to list.
    EXPECT_EQ(TraceLines(QStringLiteral("r41Costs.PrintCosts")).size(), 1);
}

TEST_F(r61CostsTest, WithoutZonesTheResourceTableNamesTheAlternativeAndEndsInCostAndBasis)
{
    SetAnalysisLevel(1);
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Direct attack"));
    const qint32 crew = AddSRType(QStringLiteral("T1 Crew"), QStringLiteral("shifts"), 12500);
    const qint32 tanker = AddSRType(QStringLiteral("Air Tanker"), QStringLiteral("loads"), 9800,
                                    QStringLiteral("item"));
    // The last two numbers are the quantity and the duration, which are multiplied with each other
    // and with the unit cost.
    AddSRUse(a, 1, crew, 2, 3);
    AddSRUse(a, 1, tanker, 4, 1);
    // a use of the fallback entered under a higher level still counts towards the rows
    AddSRUse(a, 2, crew, 1, 1);
    AddSRUse(a, 2, crew, 1, 1);
    AddSRUse(a, 2, crew, 1, 1);
    Reload();
    r61Costs::PrintCosts(printer, options);

    const auto tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].text,
              QStringLiteral(">600|1440|>540|1020|>600|1440|>540|1020|>600|1440|>540|1020;"));
    // Twelve columns are four for each of the three outcome places: quantity, resource, duration
    // and unit. The target therefore starts at column 1, the fallback at 5 and the worst case at
    // 9.
    ASSERT_EQ(tables[0].header.size(), 12);
    EXPECT_EQ(tables[0].header[0], QStringLiteral("Alternative A. Direct attack"));
    // Row 1 holds the captions, rows 2 to 4 the uses, row 5 the cost and row 6 the basis. The
    // three uses of the fallback set n, although level 1 shows no fallback; the target has only
    // two.
    EXPECT_EQ(SettingOf(TableCell::RowCount, -1, 0), 6); // n = 3, plus captions, cost and basis
    EXPECT_EQ(SettingOf(TableCell::ColumnSpan, 0, 1), 12);
    EXPECT_EQ(SettingOf(TableCell::KeepWithNext, 0, 1), 1);

    EXPECT_EQ(CellText(1, 1), QStringLiteral("Target Outcome"));
    EXPECT_EQ(CellText(1, 5), QString()); // no fallback place at level 1
    EXPECT_EQ(CellText(1, 9), QStringLiteral("Worst Case Outcome"));
    EXPECT_EQ(CellText(2, 1), QStringLiteral("2"));
    EXPECT_EQ(CellText(2, 2), QStringLiteral("T1 Crew"));
    EXPECT_EQ(CellText(2, 3), QStringLiteral("3"));
    EXPECT_EQ(CellText(2, 4), QStringLiteral("shifts"));
    EXPECT_EQ(CellText(3, 2), QStringLiteral("Air Tanker"));
    EXPECT_EQ(CellText(4, 1), QString()); // blank below the last use
    // 2 x 3 x 12500 + 4 x 9800
    EXPECT_EQ(CellText(5, 1), QStringLiteral("Estimated suppression cost:  $114,000"));
    // The cost row is set off from the uses above it by its own spacing.
    EXPECT_EQ(SettingOf(TableCell::RowSpacing, 5, 0), 60);
    EXPECT_EQ(CellText(6, 1),
              QStringLiteral("Basis for cost estimate:\r\nEstimated suppression resources needed"));
    // the shared worst case has no resource rows, only its cost and basis
    EXPECT_EQ(CellText(2, 9), QString());
    EXPECT_EQ(CellText(5, 9), QStringLiteral("Estimated suppression cost:  $0"));
    EXPECT_EQ(CellText(6, 9),
              QStringLiteral("Basis for cost estimate:\r\nHistoric average cost per acre"));
}

TEST_F(r61CostsTest, TheBasisNamesWhereTheEstimatedCostCameFrom)
{
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Plan"));
    const qint32 crew = AddSRType(QStringLiteral("Crew"), QStringLiteral("shifts"), 100);
    // The three outcomes cover three sources in turn: an adjusted cost with a rationale, an
    // adjusted cost without one, and resource uses with no adjustment.
    OutcomeValues adjusted;
    adjusted.adjustedCost = 2750000;
    adjusted.rationale = QStringLiteral("Two days of structure protection by the county.");
    SetOutcome(a, 1, adjusted);
    // Only the rationale is emptied; the adjusted cost of 2,750,000 stays and applies to the
    // second outcome too.
    adjusted.rationale.clear();
    SetOutcome(a, 2, adjusted);
    AddSRUse(a, 3, crew, 1, 1);
    Reload();
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    EXPECT_EQ(r61Costs::CostBasisText(*alternative->Outcome(1)),
              QStringLiteral("Basis for cost estimate:\r\nTwo days of structure protection by the "
                             "county."));
    // With an adjusted cost the basis is the rationale even when that is empty, so the heading
    // stands alone and no other source is named in its place.
    EXPECT_EQ(r61Costs::CostBasisText(*alternative->Outcome(2)),
              QStringLiteral("Basis for cost estimate:\r\n"));
    EXPECT_EQ(r61Costs::CostBasisText(*alternative->Outcome(3)),
              QStringLiteral("Basis for cost estimate:\r\nEstimated suppression resources needed"));
}

TEST_F(r61CostsTest, WithTwoZonesAZoneTableShowsEachOutcomesShareCostPerAcreAndCost)
{
    SetAnalysisLevel(2);
    const qint32 north = AddZone(QStringLiteral("North Slope"));
    const qint32 river = AddZone(QStringLiteral("River Valley"));
    // The arguments are zone, class, largest fire size in acres and cost per acre. River Valley
    // has two classes, so the fire size decides between 300 and 75.5 dollars.
    SetCostClass(north, 1, 1000, 120);
    SetCostClass(river, 1, 100, 300);
    SetCostClass(river, 2, 5000, 75.5f);
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Direct attack"));
    OutcomeValues values;
    values.fireSize = QStringLiteral("800");
    SetOutcome(a, 1, values);
    // The number after the zone is its share of the fire. Shares are relative: 1 and 3 make 25 and
    // 75 percent.
    SetBurnArea(a, 1, north, 1, {0, 0, 0, 1, 0, 0});
    SetBurnArea(a, 1, river, 3, {0, 0, 0, 1, 0, 0});
    values.fireSize = QStringLiteral("0");
    SetOutcome(a, 2, values);
    SetBurnArea(a, 2, north, 0, {0, 0, 0, 1, 0, 0}); // no shares at all: equal halves
    SetBurnArea(a, 2, river, 0, {0, 0, 0, 1, 0, 0});
    Reload();
    r61Costs::PrintCosts(printer, options);

    const auto tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].text,
              QStringLiteral("2700|^540|^900|>1260|^540|^900|>1260|^540|^900|>1260;"));
    EXPECT_EQ(tables[0].header.value(0), QStringLiteral("Alternative A. Direct attack"));
    // One column for the zone names and three for each outcome: percentage, cost per acre and
    // cost.
    EXPECT_EQ(tables[0].header.size(), 10);
    // under the zone table the resource table's header row is empty
    EXPECT_EQ(tables[1].header.value(0), QString());

    // the zone table is built first: read its cells before the resource table's begin
    printer.Clear();
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    // Prints the section of this one alternative directly, so the recorded lines hold its two
    // tables and nothing else.
    r61Costs::PrintCostSection(printer, *alternative);
    const auto lines = printer.Lines();
    // Searches from the end, because the last BeginTable belongs to the resource table. The base
    // of the reverse iterator is the position just after that line, so zoneLines keeps everything
    // up to it. The cells of the resource table follow later and cannot be mistaken for zone cells
    // with the same row and column.
    const auto resourceBegin = std::find_if(lines.rbegin(), lines.rend(), [](const QString& l) {
        return l == QLatin1String("BeginTable");
    });
    ASSERT_NE(resourceBegin, lines.rend());
    QStringList zoneLines(lines.begin(), resourceBegin.base());
    // Compares whole lines, so range, setting and value must all agree.
    const auto has = [&](const QString& line) { return zoneLines.contains(line); };
    // Two rows of headings and one for each of the two zones.
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: RowCount (-1,0,-1,-1) = 4")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (2,1,-1,-1) = FMZ")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (3,1,-1,-1) = North Slope")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (4,1,-1,-1) = River Valley")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellAlignment (1,1,2,10) = 7")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (1,2,-1,-1) = Target Outcome")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (1,5,-1,-1) = Fallback Outcome")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (2,7,-1,-1) = Cost")));
    // target: 25 % and 75 % of 800 acres at 120 and 75.5 $/acre
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (3,2,-1,-1) = 25")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (3,3,-1,-1) = 120")));
    // 25 percent of 800 acres is 200 acres, and 200 x 120 = 24000.
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (3,4,-1,-1) = 24000")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (4,2,-1,-1) = 75")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (4,3,-1,-1) = 75.5")));
    // 75 percent of 800 acres is 600 acres, and 600 x 75.5 = 45300. The first class of the zone
    // ends at 100 acres, so the second one gives the cost per acre.
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (4,4,-1,-1) = 45300")));
    // fallback: a fire of 0 acres costs nothing, at the cost per acre of the first class
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (3,5,-1,-1) = 50")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (4,6,-1,-1) = 300")));
    EXPECT_TRUE(has(QStringLiteral("SetTableCell: CellText (4,7,-1,-1) = 0")));
}

TEST_F(r61CostsTest, TheLongestResourceListSetsTheRowsAndTheCostRowsAreAlwaysLast)
{
    SetAnalysisLevel(3);
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Plan"));
    const qint32 crew = AddSRType(QStringLiteral("Crew"), QStringLiteral("shifts"), 1000);
    for (int k = 0; k < 2; ++k)
        AddSRUse(a, 1, crew, 1, 1);
    // At level 3 the alternative has a worst case of its own, whose uses are listed and counted
    // like those of the target.
    for (int k = 0; k < 5; ++k)
        AddSRUse(a, 3, crew, 1, 2);
    Reload();
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    // The count is the longest of the three lists, here 2, 0 and 5, not their sum.
    EXPECT_EQ(r61Costs::GetSRUseRowCount(*alternative), 5);
    r61Costs::PrintCosts(printer, options);
    // Five rows of uses plus captions, cost and basis.
    EXPECT_EQ(SettingOf(TableCell::RowCount, -1, 0), 8);
    EXPECT_EQ(CellText(3, 1), QStringLiteral("1"));
    EXPECT_EQ(CellText(4, 1), QString()); // three blank rows above the target's cost rows
    // The fifth use of the worst case fills row 6, the last one before the cost.
    EXPECT_EQ(CellText(6, 9), QStringLiteral("1"));
    EXPECT_EQ(CellText(7, 1), QStringLiteral("Estimated suppression cost:  $2,000"));
    // Five uses of 1 x 2 x 1000 make 10,000; the two of the target, 1 x 1 x 1000 each, make 2,000.
    EXPECT_EQ(CellText(7, 9), QStringLiteral("Estimated suppression cost:  $10,000"));
    // The fallback has neither uses nor an adjusted cost, so its basis is the historic average.
    EXPECT_EQ(CellText(8, 5),
              QStringLiteral("Basis for cost estimate:\r\nHistoric average cost per acre"));
    // every row but the last stays with the next: the table keeps to one page
    EXPECT_EQ(SettingOf(TableCell::KeepWithNext, 0, 1), 1);
    bool lastKept = false;
    // Each matching call overwrites the flag, so the KeepWithNext call made last decides. It must
    // end above row 8, the basis row, or the table would also be tied to whatever follows it.
    for (const auto& call : printer.CallsOf(QStringLiteral("SetTableCell")))
        if (call.setting == TableCell::KeepWithNext)
            lastKept = call.range.lastRow >= 8;
    EXPECT_FALSE(lastKept);
}
