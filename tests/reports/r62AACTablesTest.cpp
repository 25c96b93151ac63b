/*
 * Checks the tables of fire size classes and their cost per acre, first the text of the From
 * column alone and then whole printed tables. The rows come from cost classes stored through the
 * fixture, either for a zone or, with key 0, for the unit as a whole. A From value is derived from
 * the class stored before it, so the order and the gaps of the classes matter. The last test
 * covers the placing of several tables on a page.
 */
#include "ReportFixtureB.h"

#include "reports/r62AACTables.h"

TEST(r62AACTables, FromStartsJustAboveTheClassBeforeInTwoDecimals)
{
    // The step grows with the size: 0.01 at 0.25, 0.1 at 5 and 1 at 10. Close below 1 and 10 the
    // text goes straight to that number, as 0.88 and 9.0 show. Zero and 9999999 give an empty
    // text.
    const std::pair<float, const char*> cases[] = {
        {0.9f, "1.00"},    {0.88f, "1.00"},      {0.8f, "0.81"},  {0.25f, "0.26"},
        {5.0f, "5.10"},    {9.0f, "10.00"},      {9.9f, "10.00"}, {10.0f, "11.00"},
        {99.0f, "100.00"}, {999.5f, "1,000.00"}, {0.0f, ""},      {9999999.0f, ""},
    };
    for (const auto& [top, from] : cases)
        EXPECT_EQ(r62AACTables::FormatFromSize(top), QLatin1String(from)) << top;
}

using r62AACTablesTest = ReportFixtureB;

TEST_F(r62AACTablesTest, WithoutZonesTheUnitsCostTableStandsUnderTheTitleWithoutSubheading)
{
    SetCostClass(0, 1, 10, 500);
    SetCostClass(0, 2, 1000, 300);
    SetCostClass(0, 3, 0, 0);
    Reload();
    r62AACTables::PrintAACTables(printer, options);
    EXPECT_TRUE(Subheadings().empty());
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("NewPage")).empty());
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0), QStringLiteral("AAC Tables"));
    const auto tables = TablesOf(QStringLiteral(">1500|>1500|>1440;"));
    // Headings and rows are printed as two tables of the same format, headings first.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0], (print::TableRows{{"From", "To", "Cost"}}));
    // A minimum only, since the test sets just the first three classes.
    ASSERT_GE(tables[1].size(), 2);
    EXPECT_EQ(tables[1][0], (print::TableRow{"0", "10.00", "$500"}));
    EXPECT_EQ(tables[1][1], (print::TableRow{"11.00", "1,000.00", "$300"}));
}

TEST_F(r62AACTablesTest, CostClassesLeaveOutEmptyOnesAndTheFirstToHasNoSeparators)
{
    const qint32 zone = AddZone(QStringLiteral("North Slope"));
    SetCostClass(zone, 1, 1000, 120);
    SetCostClass(zone, 2, 0, 0); // an empty class in the middle
    SetCostClass(zone, 3, 5000, 80.6f);
    SetCostClass(zone, 4, 0.9f, 50);
    SetCostClass(zone, 5, 25000, 40);
    Reload();
    r62AACTables::PrintAACTables(printer, options);
    EXPECT_EQ(Subheadings(), (std::vector<std::pair<int, long>>{{1, 1440}}));
    EXPECT_TRUE(Texts(QStringLiteral("PrintParagraph"))
                    .contains(QStringLiteral("Fire Management Zone: North Slope")));
    const auto tables = TablesOf(QStringLiteral(">1500|>1500|>1440;"));
    ASSERT_EQ(tables.size(), 2u);
    // Classes keep their stored order and are not sorted by size. The skipped second class still
    // counts as the one before the third: its size of 0 leaves that From empty. The fourth starts
    // at 5,001.00, above the 5,000 before it, although it ends at 0.90.
    EXPECT_EQ(tables[1], (print::TableRows{{"0", "1000.00", "$120"},
                                           {"", "5,000.00", "$81"},
                                           {"5,001.00", "0.90", "$50"},
                                           {"1.00", "25,000.00", "$40"}}));
}

TEST_F(r62AACTablesTest, FourCostTablesFillAPageAndTheFifthStartsTheNext)
{
    for (int z = 1; z <= 5; ++z)
        AddZone(QStringLiteral("Zone %1").arg(z));
    Reload();
    r62AACTables::PrintAACTables(printer, options);
    // Each pair is page and top position. The tables stand 3150 apart; a fifth on the same page
    // would start at 14040, so it goes to the top of page 2.
    EXPECT_EQ(Subheadings(), (std::vector<std::pair<int, long>>{
                                 {1, 1440}, {1, 4590}, {1, 7740}, {1, 10890}, {2, 1440}}));
    // the page breaks with the section's own top margin set back
    const auto lines = printer.Lines();
    ASSERT_EQ(lines.count(QStringLiteral("NewPage")), 1);
    EXPECT_EQ(lines[lines.indexOf(QStringLiteral("NewPage")) - 1],
              QStringLiteral("SetTopMargin: 720"));
}
