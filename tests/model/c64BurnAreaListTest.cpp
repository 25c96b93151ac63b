/*
 * Stores burn area rows for an outcome, loads them with Initialize into a c64BurnArea or a
 * c64BurnAreaList, and checks the percents, costs, acres and net value changes worked out from
 * them. Amounts are held from Initialize on, so rows must be stored before it. Zones and their
 * tables come through the g33FMZs cache, which has to be released when a test swaps them between
 * two lists. The saving tests go the other way, through SaveChanges or g64BurnAreas, and then read
 * the rows directly.
 */
#include "ModelFixtureB.h"

#include "frame/u14Properties.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"
#include "model/c64BurnArea.h"
#include "model/c64BurnAreaList.h"
#include "model/g33FMZs.h"
#include "model/g64BurnAreas.h"
#include "platform/dao/DaoError.h"

#include <stdexcept>
#include <vector>

namespace {

// One row's six level amounts, level 1 at index 0, and the percents they must give. Percents are
// rounded one by one and need not add up to 100: six amounts of 1 give 16.67 each, so 17 six
// times, which is 102.
struct LevelCase
{
    std::array<qint32, 6> amounts;
    std::array<qint32, 6> percents;
};

// Halves go to even; with no amount at all each level counts 16, not 17.
const LevelCase LevelCases[] = {
    {{0, 0, 0, 5, 0, 0}, {0, 0, 0, 100, 0, 0}},     {{0, 0, 0, 0, 0, 0}, {16, 16, 16, 16, 16, 16}},
    {{1, 1, 1, 1, 1, 1}, {17, 17, 17, 17, 17, 17}}, {{1, 7, 0, 0, 0, 0}, {12, 88, 0, 0, 0, 0}},
    {{1, 0, 0, 0, 0, 7}, {12, 0, 0, 0, 0, 88}},     {{1, 1, 0, 0, 0, 0}, {50, 50, 0, 0, 0, 0}},
    {{1, 39, 0, 0, 0, 0}, {2, 98, 0, 0, 0, 0}},  // 2.5 -> 2, 97.5 -> 98
    {{3, 0, 0, 0, 0, 197}, {2, 0, 0, 0, 0, 98}}, // 1.5 -> 2, 98.5 -> 98
    {{1, 2, 3, 4, 5, 5}, {5, 10, 15, 20, 25, 25}},
};

struct ZoneCase
{
    std::vector<qint32> amounts;
    std::vector<qint32> percents;
};

// Zone shares truncate; with no amounts at all they are equal and rounded.
const ZoneCase ZoneCases[] = {
    {{50}, {100}},
    {{0}, {100}},
    {{50, 50}, {50, 50}},
    {{50, 50, 50}, {33, 33, 33}},
    {{1, 2}, {33, 66}},
    {{0, 0}, {50, 50}},
    {{0, 0, 0}, {33, 33, 33}},
    {{0, 0, 0, 0, 0, 0}, {17, 17, 17, 17, 17, 17}},
    {{0, 0, 0, 0, 0, 0, 0, 0}, {12, 12, 12, 12, 12, 12, 12, 12}},
    {{0, 10}, {0, 100}},
};

} // namespace

using c64BurnAreaTest = ModelFixtureB;

TEST_F(c64BurnAreaTest, LevelPercentsAreWholePercentsWithTheSixteenPercentRule)
{
    AddOutcome(11, 10, 1);
    for (const LevelCase& c : LevelCases) {
        // Every case stores its row under outcome 11 and zone 0, so the previous case's row has to
        // go first.
        Exec(QStringLiteral("DELETE FROM OutcomeFMZs"));
        AddOutcomeFMZ(11, 0, 50, c.amounts);
        c64BurnArea area;
        area.Initialize(11, 0);
        for (int l = 1; l <= 6; ++l)
            EXPECT_EQ(area.FILPercent(l), c.percents[static_cast<size_t>(l - 1)])
                << "amounts " << c.amounts[0] << "," << c.amounts[1] << ",... level " << l;
    }
}

TEST(c64BurnAreaShares, AmountsNotYetStoredShareByTheSameRuleAndNoneWithoutAmounts)
{
    EXPECT_EQ(c64BurnArea::LevelShare({3, 5, 0, 0, 0, 0}, 1), 38);
    EXPECT_EQ(c64BurnArea::LevelShare({3, 5, 0, 0, 0, 0}, 2), 62);
    // Six zeros give no value here, while FILPercent on a loaded area gives 16 for the same
    // amounts.
    EXPECT_EQ(c64BurnArea::LevelShare({0, 0, 0, 0, 0, 0}, 4), std::nullopt);
    // 30000000 x 100 is past the 32-bit limit of 2147483647. Level 2 is asked for and its own
    // amount is 0, but its share depends on the other amounts too, so the call throws.
    EXPECT_THROW(c64BurnArea::LevelShare({30000000, 0, 0, 0, 0, 0}, 2), dao::DaoError);
}

// Only a file another program wrote holds an amount whose percent cannot be taken (the
// worksheets take four digits): it reads as the largest amount that can, so the outcome's
// figures show instead of failing. Such amounts given to the computation itself still fail.
TEST_F(c64BurnAreaTest, AStoredAmountTooLargeForItsPercentReadsAsTheLargestThatIsNot)
{
    AddOutcomeFMZ(11, 0, 50, {30000000, 0, 0, 0, 0, 0});
    c64BurnArea area;
    area.Initialize(11, 0);
    EXPECT_EQ(area.FILPortion(1), c64BurnArea::MaxAmount);
    EXPECT_EQ(area.FILPercent(1), 100);
    EXPECT_EQ(area.FILPercent(2), 0);
    EXPECT_THROW(area.FILPercent(7), std::out_of_range);
    // 21474836 x 100 = 2147483600 still fits 32 bits. Level 1 keeps its 30000000 in the row and is
    // read as the limit, so the two levels come out equal at 50 percent.
    Exec(QStringLiteral("UPDATE OutcomeFMZs SET Portion = -99999999, FIL2Portion = 21474836"));
    area.Initialize(11, 0);
    EXPECT_EQ(area.FMZPortion(), -c64BurnArea::MaxAmount);
    EXPECT_EQ(area.FILPercent(2), 50);
}

TEST_F(c64BurnAreaTest, MissingRowLoadsAsZerosAndSavingAddsIt)
{
    // The outcome has to exist for the missing row to be added: with outcome and row both gone, a
    // save writes nothing.
    AddOutcome(11, 10, 1);
    c64BurnArea area;
    area.Initialize(11, 0);
    EXPECT_EQ(area.FMZPortion(), 0);
    EXPECT_EQ(area.FILPercent(1), 16);
    area.SetFILPortion(2, 3);
    area.SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"), QStringLiteral("OutcomeKey = 11 AND FMZKey = 0 "
                                                                  "AND FIL2Portion = 3")),
              1);
}

// SetFILPortion compares with the held amount before marking a change; SetFMZPortion marks the
// area even when the amount is equal. A clean area's SaveChanges leaves the row alone.
TEST_F(c64BurnAreaTest, SameLevelAmountLeavesItCleanButTheZoneAmountAlwaysMarksIt)
{
    AddOutcomeFMZ(11, 0, 50, {0, 0, 0, 5, 0, 0});
    c64BurnArea area;
    area.Initialize(11, 0);
    area.SetFILPortion(4, 5);
    EXPECT_FALSE(area.IsDirty());
    Exec(QStringLiteral("UPDATE OutcomeFMZs SET FIL1Portion = 9")); // changed behind its back
    area.SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT FIL1Portion FROM OutcomeFMZs")).toInt(), 9);

    area.SetFMZPortion(50);
    EXPECT_TRUE(area.IsDirty());
    area.SetFILPortion(6, 2);
    area.SaveChanges();
    EXPECT_FALSE(area.IsDirty());
    // A dirty area writes its whole row, not just the changed amounts: level 1 goes back from 9 to
    // the 0 read at Initialize, so the last save wins over changes made elsewhere.
    EXPECT_EQ(Value(QStringLiteral("SELECT FIL1Portion FROM OutcomeFMZs")).toInt(), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT FIL6Portion FROM OutcomeFMZs")).toInt(), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT Portion FROM OutcomeFMZs")).toInt(), 50);
}

// A changed area may outlive its outcome. Writing it back would leave a stray row under outcome 11
// and zone 0, the keys that the next outcome with that number needs.
TEST_F(c64BurnAreaTest, BurnAreaOfADeletedOutcomeIsNotWrittenBackAndItsKeyCanBeUsedAgain)
{
    AddOutcome(11, 10, 1);
    AddOutcomeFMZ(11, 0, 50, {0, 0, 0, 5, 0, 0});
    c64BurnArea area;
    area.Initialize(11, 0);
    area.SetFMZPortion(70);
    // the outcome is deleted while a worksheet still holds its changed burn area
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ItemKey = 11"));
    g64BurnAreas::DeleteOutcomeBurnAreas(11);
    area.SaveChanges();
    // The change is dropped and the area counts as saved, although no row was written.
    EXPECT_FALSE(area.IsDirty());
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs")), 0);

    // the next new outcome takes the highest key + 1, the deleted one's, and gets its own row
    AddOutcome(11, 10, 1);
    g64BurnAreas::NewBurnAreaRecord(11, 0);
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"),
                    QStringLiteral("OutcomeKey = 11 AND FMZKey = 0 AND Portion = 50")),
              1);
}

using c64BurnAreaListTest = ModelFixtureB;

TEST_F(c64BurnAreaListTest, ZonePercentsTruncateAndShareEquallyWhenAllAmountsAreZero)
{
    AddOutcome(11, 10, 1);
    for (const ZoneCase& c : ZoneCases) {
        Exec(QStringLiteral("DELETE FROM OutcomeFMZs"));
        Exec(QStringLiteral("DELETE FROM FMZList"));
        // Loaded zones stay cached, so without the release a case would run on the zones of the
        // case before it, whose rows are already deleted.
        g33FMZs::ReleaseFMZs();
        for (size_t i = 0; i < c.amounts.size(); ++i) {
            const qint32 key = qint32(i) + 1;
            AddZone(key, QStringLiteral("Z"), false);
            AddOutcomeFMZ(11, key, c.amounts[i], {0, 0, 0, 5, 0, 0});
        }
        c64BurnAreaList list;
        list.Initialize(11);
        ASSERT_EQ(list.BurnAreaCollection().Count(), int(c.amounts.size()));
        for (size_t i = 0; i < c.amounts.size(); ++i)
            EXPECT_EQ(list.FMZPercent(qint32(i) + 1), c.percents[i])
                << c.amounts.size() << " zones, position " << i + 1;
    }
}

// Without zones the collection is empty and a single area is held apart under key 0. FMZPercent
// gives 100 whatever the position, even for a stored zone amount of 0.
TEST_F(c64BurnAreaListTest, FileWithoutZonesHasOneZoneZeroBurnAreaAtHundredPercent)
{
    AddOutcomeFMZ(11, 0, 0, {0, 0, 0, 5, 0, 0});
    c64BurnAreaList list;
    list.Initialize(11);
    EXPECT_TRUE(list.BurnAreaCollection().IsEmpty());
    ASSERT_TRUE(list.BurnArea(0));
    EXPECT_EQ(list.BurnArea(0)->fmzKey(), 0);
    EXPECT_EQ(list.FMZPercent(1), 100);
    EXPECT_EQ(list.FMZPercent(3), 100);
}

// Keys 3 and 5 differ from positions 1 and 2 on purpose: BurnArea goes by zone key, FMZPercent by
// position. Amounts 10 and 30 of 40 give 25 and 75. Key 0 gives null here, but any other key
// without a zone throws.
TEST_F(c64BurnAreaListTest, WithZonesEachZoneHasItsBurnAreaUnderItsKey)
{
    AddZone(3, QStringLiteral("Three"), false);
    AddZone(5, QStringLiteral("Five"), false);
    AddOutcomeFMZ(11, 3, 10, {1, 0, 0, 0, 0, 0});
    AddOutcomeFMZ(11, 5, 30, {0, 1, 0, 0, 0, 0});
    c64BurnAreaList list;
    list.Initialize(11);
    EXPECT_EQ(list.BurnArea(0), nullptr);
    EXPECT_EQ(list.BurnArea(5)->FMZPortion(), 30);
    EXPECT_EQ(list.BurnAreaCollection().KeyAt(1), QStringLiteral("k3"));
    EXPECT_THROW(list.BurnArea(4), ModelError);
    EXPECT_EQ(list.FMZPercent(1), 25);
    EXPECT_EQ(list.FMZPercent(2), 75);
    EXPECT_THROW(list.FMZPercent(3), std::out_of_range);
}

// The total adds the resources up per level before weighing: level 1 is -100 - 10 = -110. A single
// resource is weighed on its own, so resource 1 gives -25 - 150 = -175.
TEST_F(c64BurnAreaListTest, NetValueChangeWithoutZonesWeighsTheLevelTotalsByTheLevelPercents)
{
    SetNVCRow(0, 1, {-100, -200, 0, 0, 0, 0});
    SetNVCRow(0, 2, {-10, 0, 0, 0, 0, 40});       // a gain at level 6
    AddOutcomeFMZ(11, 0, 50, {1, 3, 0, 0, 0, 0}); // 25 % and 75 %
    c64BurnAreaList list;
    list.Initialize(11);
    // -110 x 0.25 + -200 x 0.75
    EXPECT_FLOAT_EQ(list.TotalNVCPerAcre(), -177.5f);
    EXPECT_FLOAT_EQ(list.ResourceNVCPerAcre(1), -175.0f);
    EXPECT_FLOAT_EQ(list.ResourceNVCPerAcre(2), -2.5f);

    Exec(QStringLiteral("UPDATE OutcomeFMZs SET FIL2Portion = 0, FIL6Portion = 3"));
    c64BurnAreaList withGain;
    withGain.Initialize(11);
    EXPECT_FLOAT_EQ(withGain.TotalNVCPerAcre(), -27.5f);            // gains do not count under "No"
    EXPECT_FLOAT_EQ(withGain.ResourceNVCPerAcre(2), -2.5f + 30.0f); // single values are as stored
    // The same list is asked again without a new Initialize, so the setting is looked up when the
    // total is worked out, not at loading.
    u14Properties::Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("Yes"));
    EXPECT_FLOAT_EQ(withGain.TotalNVCPerAcre(), -27.5f + 30.0f);
}

// Each value is weighed by its zone's share and by its level's share within that zone. Zone 2 has
// 3 of 4, so 75 percent, split evenly between levels 3 and 6; level 6 holds no value and adds
// nothing.
TEST_F(c64BurnAreaListTest, NetValueChangeWithZonesWeighsByZoneAndLevelPercents)
{
    AddZone(1, QStringLiteral("One"));
    AddZone(2, QStringLiteral("Two"));
    SetNVCRow(1, 1, {-100, 0, 0, 0, 0, 0});
    SetNVCRow(2, 1, {0, 0, -400, 0, 0, 0});
    SetNVCRow(0, 1, {-9999, -9999, -9999, -9999, -9999, -9999}); // unused with zones
    AddOutcomeFMZ(11, 1, 1, {1, 0, 0, 0, 0, 0});
    AddOutcomeFMZ(11, 2, 3, {0, 0, 1, 0, 0, 1});
    c64BurnAreaList list;
    list.Initialize(11);
    // zone 1: -100 x 0.25 x 1; zone 2: -400 x 0.75 x 0.5
    EXPECT_FLOAT_EQ(list.TotalNVCPerAcre(), -25.0f - 150.0f);
    EXPECT_FLOAT_EQ(list.ResourceNVCPerAcre(1), -175.0f);
    EXPECT_FLOAT_EQ(list.ResourceNVCPerAcre(2), 0.0f);
}

// Rounding is applied to the sum per level, before the weights, and just in the total. The single
// resources therefore need not add up to it: -1000 and -234.5 stand against -1230.
TEST_F(c64BurnAreaListTest, NetValueChangeUsesTheRoundedLevelTotalsAndTheSixteenPercentRule)
{
    // level 1: -1000 and -234.5 total -1234.5, counted as -1230 (3 significant digits)
    SetNVCRow(0, 1, {-1000, -100, -100, -100, -100, -100});
    SetNVCRow(0, 2, {-234.5f, 0, 0, 0, 0, 0});
    AddOutcome(11, 10, 1);
    AddOutcomeFMZ(11, 0, 50, {5, 0, 0, 0, 0, 0});
    c64BurnAreaList list;
    list.Initialize(11);
    EXPECT_FLOAT_EQ(list.TotalNVCPerAcre(), -1230.0f);
    EXPECT_FLOAT_EQ(list.ResourceNVCPerAcre(1), -1000.0f);
    EXPECT_FLOAT_EQ(list.ResourceNVCPerAcre(2), -234.5f); // single values are not rounded

    // no level amounts at all: each level weighs 16 percent, so the six weigh 96, not 100
    AddOutcomeFMZ(12, 0, 50, {0, 0, 0, 0, 0, 0});
    SetNVCRow(0, 1, {-100, -100, -100, -100, -100, -100});
    SetNVCRow(0, 2, {0, 0, 0, 0, 0, 0});
    // The first list's table is cached with the old values; the release makes the next list read
    // the rows just set.
    g33FMZs::ReleaseFMZs();
    c64BurnAreaList even;
    even.Initialize(12);
    EXPECT_FLOAT_EQ(even.TotalNVCPerAcre(), -96.0f);
    EXPECT_FLOAT_EQ(even.ResourceNVCPerAcre(1), -96.0f);
}

// Three equal zones get 33 percent each, so 1 percent of the area counts in no zone and the cost
// is 59400.
TEST_F(c64BurnAreaListTest, ThreeEqualZonesWeighTheirTruncatedThirtyThreePercent)
{
    for (qint32 zone = 1; zone <= 3; ++zone) {
        AddZone(zone, QStringLiteral("Z"));
        // The arguments are zone, size class, largest size of that class and cost per acre.
        SetCostRow(zone, 1, 1000, 100.0f * float(zone)); // 100, 200, 300 per acre
        SetNVCRow(zone, 1, {0, 0, 0, -100.0f * float(zone), 0, 0});
        AddOutcomeFMZ(11, zone, 1, {0, 0, 0, 5, 0, 0});
    }
    c64BurnAreaList list;
    list.Initialize(11);
    // 300 acres x (100 + 200 + 300) x 0.33, not x 1/3 (which would give 60000)
    EXPECT_FLOAT_EQ(list.CostBySize(300), 9900.0f + 19800.0f + 29700.0f);
    // (-100 - 200 - 300) x 0.33 at level 4 (100 percent)
    EXPECT_FLOAT_EQ(list.TotalNVCPerAcre(), -198.0f);
    EXPECT_FLOAT_EQ(list.ResourceNVCPerAcre(1), -198.0f);
}

// The size class follows from the whole fire, and the zone share is applied to the cost
// afterwards. At 150 acres, choosing by each zone's own 75 acres would give 3750 + 6000 = 9750
// instead of 1500 + 3000 = 4500.
TEST_F(c64BurnAreaListTest, CostBySizeLooksUpEveryZoneAtTheWholeFireSize)
{
    AddZone(1, QStringLiteral("One"));
    AddZone(2, QStringLiteral("Two"));
    SetCostRow(1, 1, 100, 50);
    SetCostRow(1, 2, 1000, 20);
    SetCostRow(2, 1, 100, 80);
    SetCostRow(2, 2, 1000, 40);
    AddOutcomeFMZ(11, 1, 1, {0, 0, 0, 5, 0, 0});
    AddOutcomeFMZ(11, 2, 1, {0, 0, 0, 5, 0, 0});
    c64BurnAreaList list;
    list.Initialize(11);
    // 500 acres: class 2 in both zones, each half of the area
    EXPECT_FLOAT_EQ(list.CostBySize(500), 500 * 20 * 0.5f + 500 * 40 * 0.5f);
    // 150 acres: still class 2, though each zone's share of 75 acres falls in class 1
    EXPECT_FLOAT_EQ(list.CostBySize(150), 150 * 20 * 0.5f + 150 * 40 * 0.5f);
    EXPECT_EQ(list.CostBySize(0), 0.0f);
}

TEST_F(c64BurnAreaListTest, CostBySizeWithoutZonesUsesTheUnitTable)
{
    SetCostRow(0, 1, 10, 500);
    SetCostRow(0, 2, 100, 300);
    AddOutcomeFMZ(11, 0, 50, {0, 0, 0, 5, 0, 0});
    c64BurnAreaList list;
    list.Initialize(11);
    EXPECT_FLOAT_EQ(list.CostBySize(50), 15000.0f);
    EXPECT_FLOAT_EQ(list.CostBySize(5000), 5000.0f * 300.0f); // the highest filled class
    EXPECT_EQ(list.CostBySize(0), 0.0f);
}

// Costs keep their fractions, percents and acres are cut to whole numbers, and the net value
// change starts from the uncut product of both percents. Such a product is divided by 10000, as it
// holds two percents.
TEST_F(c64BurnAreaListTest, ZoneFiguresSplitCostAndNetValueChangeByZoneAndLevel)
{
    AddZone(1, QStringLiteral("One"));
    AddZone(2, QStringLiteral("Two"));
    SetCostRow(1, 1, 1000, 120);
    SetCostRow(2, 1, 1000, 75.5f);
    SetNVCRow(1, 1, {-100, -200, 0, 0, 0, 0});
    SetNVCRow(2, 1, {0, 0, -35, 0, 0, 0});
    AddOutcomeFMZ(11, 1, 1, {1, 3, 0, 0, 0, 0}); // zone 33 %: levels 25 % and 75 %
    AddOutcomeFMZ(11, 2, 2, {0, 0, 1, 0, 0, 0}); // zone 66 %: level 3 100 %
    c64BurnAreaList list;
    list.Initialize(11);
    const double size = 333.3;

    EXPECT_FLOAT_EQ(list.FMZCostPerAcre(2, float(size)), 75.5f);
    EXPECT_DOUBLE_EQ(list.FMZCost(1, size), size * (120.0 * 33) / 100);
    EXPECT_DOUBLE_EQ(list.FMZCost(2, size), size * (75.5 * 66) / 100);

    // 33 x 25 = 825 -> 8; 33 x 75 = 2475 -> 24; 66 x 100 -> 66
    EXPECT_EQ(list.FMZFILPercent(1, 1), 8);
    EXPECT_EQ(list.FMZFILPercent(1, 2), 24);
    EXPECT_EQ(list.FMZFILPercent(2, 3), 66);
    EXPECT_EQ(list.FMZFILPercent(2, 1), 0);
    // 825 x 333.3 = 274972.5 -> 274972 (half to even) -> 27 acres
    EXPECT_EQ(list.FMZFILAcres(1, 1, size), 27.0);
    EXPECT_EQ(list.FMZFILAcres(2, 3, size), 219.0); // 6600 x 333.3 = 2199780
    // the impact is taken from the unrounded shares
    EXPECT_NEAR(list.FMZFILNVC(1, 2, size), -200.0 * 33 * 75 * size / 10000, 1e-9);
    EXPECT_NEAR(list.FMZFILNVC(2, 3, size), -35.0 * 66 * 100 * size / 10000, 1e-9);
    EXPECT_THROW(list.FMZFILPercent(3, 1), ModelError);

    // a fire whose zone-and-level product passes 32 bits still counts its acres
    EXPECT_EQ(list.FMZFILAcres(2, 3, 5.0e6), 3300000.0);
}

// With no zone share the product holds one percent and is divided by 100. The zone argument has no
// effect: 7 gives the same 16 percent as 1.
TEST_F(c64BurnAreaListTest, ZoneFiguresWithoutZonesUseTheUnitAreaAndItsLevelPercents)
{
    SetNVCRow(0, 1, {-10, 0, 0, 0, 0, 0});
    SetCostRow(0, 1, 100, 300);
    AddOutcomeFMZ(11, 0, 50, {0, 0, 0, 0, 0, 0}); // 16 % at every level
    c64BurnAreaList list;
    list.Initialize(11);
    EXPECT_EQ(list.FMZFILPercent(1, 1), 16);
    EXPECT_EQ(list.FMZFILPercent(7, 6), 16);
    // 16 x 99.5 = 1592 -> 15 acres
    EXPECT_EQ(list.FMZFILAcres(1, 1, 99.5), 15.0);
    EXPECT_DOUBLE_EQ(list.FMZFILNVC(1, 1, 99.5), -10.0 * 16 * 99.5 / 100);
    EXPECT_DOUBLE_EQ(list.FMZCost(1, 50), 50.0 * 300);
}

// A list loaded before the deletion still hands out the deleted zone's area, so the save has to
// notice that the zone is gone. Zone 5 in the same list must go on saving.
TEST_F(c64BurnAreaListTest, BurnAreaOfADeletedZoneIsNotWrittenBack)
{
    AddZone(3, QStringLiteral("Three"));
    AddZone(5, QStringLiteral("Five"));
    AddOutcomeFMZ(11, 3, 50, {0, 0, 0, 5, 0, 0});
    AddOutcomeFMZ(11, 5, 50, {0, 0, 0, 5, 0, 0});
    c64BurnAreaList list;
    list.Initialize(11);
    g33FMZs::GetFMZs();
    g33FMZs::DeleteFMZ(3);
    auto area = list.BurnArea(3);
    area->SetFMZPortion(70);
    area->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"), QStringLiteral("FMZKey = 3")), 0);
    list.BurnArea(5)->SetFMZPortion(30);
    list.BurnArea(5)->SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT Portion FROM OutcomeFMZs WHERE FMZKey = 5")).toInt(),
              30);
}

using g64BurnAreasTest = ModelFixtureB;

// With no outcome to copy from, the row gets fixed amounts, and level 4 then counts 100 percent.
// Outcome 40 itself was not added, and the row is written all the same.
TEST_F(g64BurnAreasTest, NewRowWithoutAlternativesHasLevelFourOnlyAndZoneAmountFifty)
{
    g64BurnAreas::NewBurnAreaRecord(40, 0);
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"),
                    QStringLiteral("OutcomeKey = 40 AND FMZKey = 0 AND Portion = 50 AND "
                                   "FIL1Portion = 0 AND FIL2Portion = 0 AND FIL3Portion = 0 AND "
                                   "FIL4Portion = 5 AND FIL5Portion = 0 AND FIL6Portion = 0")),
              1);
}

// The level amounts are copied but the zone amount is not: the source has 20, the new row gets 50.
TEST_F(g64BurnAreasTest, NewRowCopiesTheFirstAlternativesFirstOutcomeInTheSameZone)
{
    AddItem(100, 26, QStringLiteral("A"), 1);
    AddOutcome(101, 100, 1);
    AddOutcome(102, 100, 2);
    AddOutcome(103, 100, 3);
    // This outcome has the lowest key but is not under alternative 100, so choosing by key alone
    // would copy the wrong one.
    AddOutcome(1, 0, 1);
    AddOutcomeFMZ(101, 0, 20, {1, 2, 3, 4, 5, 6});
    g64BurnAreas::NewBurnAreaRecord(40, 0);
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"),
                    QStringLiteral("OutcomeKey = 40 AND FMZKey = 0 AND Portion = 50 AND "
                                   "FIL1Portion = 1 AND FIL2Portion = 2 AND FIL3Portion = 3 AND "
                                   "FIL4Portion = 4 AND FIL5Portion = 5 AND FIL6Portion = 6")),
              1);
    // that outcome has no row in zone 7: all level amounts 0
    g64BurnAreas::NewBurnAreaRecord(40, 7);
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"),
                    QStringLiteral("OutcomeKey = 40 AND FMZKey = 7 AND Portion = 50 AND "
                                   "FIL4Portion = 0")),
              1);
}

TEST_F(g64BurnAreasTest, DeletingAnOutcomesRowsLeavesOtherOutcomes)
{
    AddOutcomeFMZ(11, 0, 50, {0, 0, 0, 5, 0, 0});
    AddOutcomeFMZ(11, 3, 50, {0, 0, 0, 5, 0, 0});
    AddOutcomeFMZ(12, 0, 50, {0, 0, 0, 5, 0, 0});
    g64BurnAreas::DeleteOutcomeBurnAreas(11);
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"), QStringLiteral("OutcomeKey = 11")), 0);
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs")), 1);
}
