/*
 * Checks the NVC tables section, which prints one block per zone, or a single block for the unit
 * when there are no zones. Each block is recorded as fifteen small tables of one format: a header
 * row and one row for each of fourteen resources. The first test reads both the recorded calls and
 * the laid-out pages, because only the latter show whether blocks overlap.
 */
#include "ReportFixtureB.h"

#include "model/g34NVCResources.h"
#include "platform/print/LayoutEngine.h"
#include "reports/r65NVCTables.h"

using r65NVCTablesTest = ReportFixtureB;

TEST_F(r65NVCTablesTest, ThreeZonesAPageEachWithAllFourteenResources)
{
    for (int z = 1; z <= 4; ++z)
        AddZone(QStringLiteral("Zone %1").arg(z));
    const qint32 second = AddZone(QStringLiteral("Spare"));
    // The zone is deleted after it was added, and the reload must drop it: four blocks are
    // expected below, not five.
    Exec(QStringLiteral("DELETE FROM FMZList WHERE Key = ?1"), {second});
    Reload();
    // The fractions are exact in binary and -1234567 lies below 2^24, so a float keeps each value
    // and the printed text can be compared literally.
    SetNVCRow(1, 1, {-150, 0, 12.5f, -0.25f, 0, -1234567});
    Reload();
    r65NVCTables::PrintNVCTables(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0), QStringLiteral("NVC Tables"));
    // the blocks start at the places of three a page, 1440, 5640 and 9840, and a table taller
    // than its place pushes the next block to the following place or page, never onto itself
    const auto blocks = Subheadings();
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0], (std::pair<int, long>{1, 1440}));
    for (const auto& [page, top] : blocks)
        EXPECT_TRUE(top == 1440 || top == 5640 || top == 9840) << top;
    // The document is ended before the engine's pages are read.
    printer.EndDocument();
    for (const auto& page : printer.Engine()->Pages()) {
        // Starts afresh on each page, so the first block of a page has nothing above it to clear.
        double previousBottom = -1;
        for (const auto& item : page.items) {
            if (item.kind != print::PageItem::Kind::Text || item.header)
                continue;
            // The row of resource 14 closes a block, so its bottom edge is what the next heading
            // on the page must stay below. This relies on the items standing in the order in which
            // they were printed.
            if (item.Text().startsWith(QStringLiteral("Fire Management Zone: ")))
                EXPECT_GT(item.Bounds().top(), previousBottom) << item.Text().toStdString();
            else if (item.Text() == g34NVCResources::GetResourceName(14))
                previousBottom = item.Bounds().bottom();
        }
    }

    const QString format = QStringLiteral("3000!|^1020!|^1020!|^1020!|^1020!|^1020!|^1020!;");
    const auto tables = TablesOf(format);
    ASSERT_EQ(tables.size(), 4u * 15u); // a header and fourteen resource rows a zone
    EXPECT_EQ(tables[0],
              (print::TableRows{{"", "FIL 1", "FIL 2", "FIL 3", "FIL 4", "FIL 5", "FIL 6"}}));
    EXPECT_EQ(tables[1], (print::TableRows{{g34NVCResources::GetResourceName(1), "-150", "0",
                                            "12.5", "-0.25", "0", "-1234567"}}));
    // a resource whose values are all 0 is printed all the same
    EXPECT_EQ(tables[14], (print::TableRows{{g34NVCResources::GetResourceName(14), "0", "0", "0",
                                             "0", "0", "0"}}));
}

TEST_F(r65NVCTablesTest, WithoutZonesTheUnitsTableStandsUnderTheTitle)
{
    SetNVCRow(0, 2, {-5, -10, -15, -20, -25, -30});
    Reload();
    r65NVCTables::PrintNVCTables(printer, options);
    EXPECT_TRUE(Subheadings().empty());
    const auto tables =
        TablesOf(QStringLiteral("3000!|^1020!|^1020!|^1020!|^1020!|^1020!|^1020!;"));
    ASSERT_EQ(tables.size(), 15u);
    // Index 0 is the header, so index 2 is resource 2; mid(1) drops the resource name.
    EXPECT_EQ(tables[2][0].mid(1), (QStringList{"-5", "-10", "-15", "-20", "-25", "-30"}));
}
