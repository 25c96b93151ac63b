/*
 * Covers the table of net value change per zone, with 14 resources by six levels, and the list of
 * resource names. Rows are written first, then a table is fetched from g33FMZs, and its totals are
 * compared under the UseNVCGains property. Negative values are losses and positive ones gains. The
 * saving tests show a difference between the two: a changed table writes all its rows, while the
 * name list writes just the names that were assigned.
 */
#include "ModelFixtureB.h"

#include "frame/u14Properties.h"
#include "model/c34NVCTable.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"

#include <stdexcept>

using c34NVCTableTest = ModelFixtureB;

// At level 3 the losses are -200 and -50 and the gain is 100. Under "No" the gain is left out and
// the total is -250; under "Yes" it is -150. A resource has a value only if something in its row
// counts, so resource 1, with nothing but a gain, changes its answer with the rule.
TEST_F(c34NVCTableTest, LevelTotalCountsGainsOnlyWhenTheGainsRuleSaysYes)
{
    SetNVCRow(0, 1, {0, 0, 100, 0, 0, 0});
    SetNVCRow(0, 2, {0, 0, -200, 0, 0, 0});
    SetNVCRow(0, 3, {0, 0, -50, 0, 0, 0});
    auto table = g33FMZs::GetNVCTable(0);

    SetProperty(QStringLiteral("UseNVCGains"), QStringLiteral("No"));
    EXPECT_EQ(table->FilTotal(3), -250.0f);
    EXPECT_EQ(table->NVCCellValue(1, 3), 100.0f); // the stored value stays as entered
    EXPECT_FALSE(table->bResourceValue(1));
    EXPECT_TRUE(table->bResourceValue(2));

    // the rule is read at every total: a change counts at once
    SetProperty(QStringLiteral("UseNVCGains"), QStringLiteral("Yes"));
    EXPECT_EQ(table->FilTotal(3), -150.0f);
    EXPECT_TRUE(table->bResourceValue(1));

    // only the exact text "Yes" lets gains count
    SetProperty(QStringLiteral("UseNVCGains"), QStringLiteral("yes"));
    EXPECT_EQ(table->FilTotal(3), -250.0f);
    EXPECT_FALSE(table->bResourceValue(1));

    EXPECT_FALSE(table->bResourceValue(4)); // all six 0
}

// Totals are worked out from the current cells, not kept from an earlier call. Adding a gain of 40
// to a loss of 100 leaves -100 under "No" and gives -60 under "Yes". Once resource 1 is set to
// -300, the totals are -260 under "Yes" and -300 under "No".
TEST_F(c34NVCTableTest, AValueSetInTheTableCountsInTheNextTotalUnderEitherRule)
{
    SetNVCRow(0, 1, {0, 0, -100, 0, 0, 0});
    auto table = g33FMZs::GetNVCTable(0);
    SetProperty(QStringLiteral("UseNVCGains"), QStringLiteral("No"));
    EXPECT_EQ(table->FilTotal(3), -100.0f);
    table->SetNVCCellValue(2, 3, 40);
    EXPECT_EQ(table->FilTotal(3), -100.0f);
    SetProperty(QStringLiteral("UseNVCGains"), QStringLiteral("Yes"));
    EXPECT_EQ(table->FilTotal(3), -60.0f);
    table->SetNVCCellValue(1, 3, -300);
    EXPECT_EQ(table->FilTotal(3), -260.0f);
    SetProperty(QStringLiteral("UseNVCGains"), QStringLiteral("No"));
    EXPECT_EQ(table->FilTotal(3), -300.0f);
}

// With no property stored, the total leaves out the gain of 100 and is -200, and the property then
// reads as "No".
TEST_F(c34NVCTableTest, WithoutTheGainsRowTotalsCountLossesOnlyAndTheRowIsAdded)
{
    SetNVCRow(0, 1, {0, 0, 100, 0, 0, 0});
    SetNVCRow(0, 2, {0, 0, -200, 0, 0, 0});
    EXPECT_EQ(g33FMZs::GetNVCTable(0)->FilTotal(3), -200.0f);
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("UseNVCGains")), QStringLiteral("No"));
}

// Rounding follows the size of the number, not a fixed decimal place: -1234.5 becomes -1230 and
// -0.12345 becomes -0.123. Zero has its own case because it has no leading digit to round from.
TEST_F(c34NVCTableTest, LevelTotalIsRoundedToThreeSignificantDigits)
{
    struct Case
    {
        float a, b;
        float expected;
    } cases[] = {{-1000.0f, -234.5f, -1230.0f}, {-0.1f, -0.02345f, -0.123f}, {0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        // A new table in each pass starts with zeros, so the two cells set here are the whole
        // total. Both are losses or zero, which keeps the gains rule out of the result.
        c34NVCTable table;
        table.SetNVCCellValue(5, 2, c.a);
        table.SetNVCCellValue(9, 2, c.b);
        EXPECT_FLOAT_EQ(table.FilTotal(2), c.expected) << c.a << " + " << c.b;
    }
}

// Resources count from 1 to 14 and levels from 1 to 6. The four calls try a value just outside a
// bound, and a bad index must throw and not read a neighbouring cell.
TEST_F(c34NVCTableTest, ResourceOrLevelOutOfRangeIsAnIndexError)
{
    c34NVCTable table;
    EXPECT_THROW(table.NVCCellValue(15, 1), std::out_of_range);
    EXPECT_THROW(table.SetNVCCellValue(1, 0, 1.0f), std::out_of_range);
    EXPECT_THROW(table.FilTotal(7), std::out_of_range);
    EXPECT_THROW(table.bResourceValue(0), std::out_of_range);
}

// Missing rows are not an error and reading does not create them. A single changed cell then makes
// the save insert the full set of 14.
TEST_F(c34NVCTableTest, ZoneWithoutRowsReadsAsZerosAndSavingAddsItsRows)
{
    AddZone(8, QStringLiteral("New"), false);
    auto table = g33FMZs::GetNVCTable(8);
    for (int l = 1; l <= 6; ++l)
        EXPECT_EQ(table->FilTotal(l), 0.0f);
    EXPECT_FALSE(table->bResourceValue(1));

    table->SaveChanges(); // clean: nothing
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZKey = 8")), 0);

    table->SetNVCCellValue(3, 6, -75.25f);
    table->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZKey = 8")), 14);
    EXPECT_EQ(Value(QStringLiteral("SELECT Fil6 FROM NVCPerAcre WHERE FMZKey = 8 AND "
                                   "ResourceNumber = 3"))
                  .toFloat(),
              -75.25f);
}

// The save is all or nothing for a zone. While the table is clean, the outside value 7 in resource
// 1 survives; once one cell of resource 14 changes, the loaded 0 overwrites it. The count of 14
// shows that existing rows are replaced and not doubled.
TEST_F(c34NVCTableTest, ChangedValueIsWrittenToAllFourteenRowsOfTheZone)
{
    AddZone(2, QStringLiteral("East"));
    SetNVCRow(2, 14, {-1, -2, -3, -4, -5, -6});
    auto table = g33FMZs::GetNVCTable(2);
    EXPECT_EQ(table->NVCCellValue(14, 5), -5.0f);
    Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 7 WHERE FMZKey = 2 AND ResourceNumber = 1"));
    table->SaveChanges(); // only read: the outside change stays
    EXPECT_EQ(Value(QStringLiteral("SELECT Fil1 FROM NVCPerAcre WHERE FMZKey = 2 AND "
                                   "ResourceNumber = 1"))
                  .toFloat(),
              7.0f);
    table->SetNVCCellValue(14, 5, -50);
    table->SaveChanges();
    EXPECT_FALSE(table->IsDirty());
    EXPECT_EQ(Value(QStringLiteral("SELECT Fil5 FROM NVCPerAcre WHERE FMZKey = 2 AND "
                                   "ResourceNumber = 14"))
                  .toFloat(),
              -50.0f);
    EXPECT_EQ(Value(QStringLiteral("SELECT Fil1 FROM NVCPerAcre WHERE FMZKey = 2 AND "
                                   "ResourceNumber = 1"))
                  .toFloat(),
              0.0f);
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZKey = 2")), 14);
}

using g34NVCResourcesTest = ModelFixtureB;

// Each name carries its own changed state. Both rows are edited outside, but only name 4 is
// assigned, so the save overwrites row 4 and leaves "Outside" in row 3. The cached name 3 stays
// old until the reset.
TEST_F(g34NVCResourcesTest, NamesAreReadOnceAndOnlyChangedNamesAreWritten)
{
    EXPECT_EQ(g34NVCResources::GetResourceName(3), QStringLiteral("Resource 3"));
    Exec(QStringLiteral("UPDATE NVCResources SET ResourceName = 'Outside' WHERE ResourceNumber "
                        "IN (3, 4)"));
    EXPECT_EQ(g34NVCResources::GetResourceName(3), QStringLiteral("Resource 3")); // cached

    g34NVCResources::SetResourceName(4, QStringLiteral("Timber"));
    g34NVCResources::SaveResourceNames();
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ResourceName FROM NVCResources WHERE ResourceNumber = 4"))
            .toString(),
        QStringLiteral("Timber"));
    // name 3 was not assigned: its row keeps the outside change
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ResourceName FROM NVCResources WHERE ResourceNumber = 3"))
            .toString(),
        QStringLiteral("Outside"));

    g34NVCResources::ResetResourceNames();
    EXPECT_EQ(g34NVCResources::GetResourceName(3), QStringLiteral("Outside"));
    EXPECT_THROW(g34NVCResources::GetResourceName(15), std::out_of_range);
}

// A name without a row reads as empty, and its first save has to insert the row, because an update
// alone would match nothing.
TEST_F(g34NVCResourcesTest, MissingNameRowReadsEmptyAndIsAddedOnSave)
{
    Exec(QStringLiteral("DELETE FROM NVCResources WHERE ResourceNumber = 14"));
    EXPECT_EQ(g34NVCResources::GetResourceName(14), QString());
    g34NVCResources::SetResourceName(14, QStringLiteral("Water"));
    g34NVCResources::SaveResourceNames();
    EXPECT_EQ(Value(QStringLiteral("SELECT ResourceName FROM NVCResources WHERE ResourceNumber = "
                                   "14"))
                  .toString(),
              QStringLiteral("Water"));
}

// The reset must drop pending names together with cached ones. The same database plays the next
// file here, and its row 2 must still hold the original name after the save.
TEST_F(g34NVCResourcesTest, NameSetBeforeAFileLoadIsNotWrittenToTheNextFile)
{
    g34NVCResources::SetResourceName(2, QStringLiteral("Old file's name"));
    g34NVCResources::ResetResourceNames(); // the frame's step at every load
    g34NVCResources::SaveResourceNames();
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ResourceName FROM NVCResources WHERE ResourceNumber = 2"))
            .toString(),
        QStringLiteral("Resource 2"));
}
