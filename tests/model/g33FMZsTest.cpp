/*
 * Checks the zone collection that g33FMZs keeps for the whole program, and the tables reached
 * through it. It is loaded from FMZList when first needed and stays until ReleaseFMZs, so rows
 * have to be stored before the first call, and a new zone shows up after a release. Without zones
 * a single table under key 0 serves all keys; with zones, a key must belong to one of them.
 */
#include "ModelFixtureB.h"

#include "frame/u14Properties.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"
#include "model/g33FMZs.h"

using g33FMZsTest = ModelFixtureB;

// With no zones the key is ignored, so a value set through key 7 is seen through key 3 even before
// it is saved.
TEST_F(g33FMZsTest, FileWithoutZonesUsesOneUnitWideTableWhateverTheKey)
{
    EXPECT_EQ(g33FMZs::FMZCount(), 0);
    auto nvc = g33FMZs::GetNVCTable(7);
    EXPECT_EQ(nvc, g33FMZs::GetNVCTable(0));
    EXPECT_EQ(nvc->ZoneKey(), 0);
    nvc->SetNVCCellValue(1, 1, -40);
    EXPECT_EQ(g33FMZs::GetNVCTable(3)->NVCCellValue(1, 1), -40.0f);
    auto aac = g33FMZs::GetAACTable(9);
    EXPECT_EQ(aac, g33FMZs::GetAACTable(0));

    // a release drops the unsaved change; the next table is read afresh from the zone-0 rows
    g33FMZs::ReleaseFMZs();
    auto fresh = g33FMZs::GetNVCTable(0);
    EXPECT_NE(fresh, nvc);
    // The value is 0 again, so the release did not write the unsaved -40.
    EXPECT_EQ(fresh->NVCCellValue(1, 1), 0.0f);
}

// Repeated lookups must give the very same table object, or a change made through one would be
// missed by the other.
TEST_F(g33FMZsTest, ZonesAreListedInKeyOrderAndShareTheirTables)
{
    AddZone(5, QStringLiteral("Five"));
    AddZone(3, QStringLiteral("Three"));
    const auto& zones = g33FMZs::GetFMZs();
    ASSERT_EQ(zones.Count(), 2);
    EXPECT_EQ(zones.At(1)->ItemKey(), 3);
    EXPECT_EQ(zones.KeyAt(1), QStringLiteral("k3"));
    EXPECT_EQ(zones.At(2)->ItemName(), QStringLiteral("Five"));
    EXPECT_EQ(zones.KeyAt(2), QStringLiteral("k5"));

    auto aac = g33FMZs::GetAACTable(5);
    EXPECT_EQ(aac->ZoneKey(), 5);
    EXPECT_EQ(aac, g33FMZs::GetAACTable(5));
    EXPECT_EQ(aac, g33FMZs::GetFMZ(5)->AACTable());
    EXPECT_EQ(g33FMZs::GetNVCTable(3), g33FMZs::GetFMZ(3)->NVCTable());
    EXPECT_THROW(g33FMZs::GetNVCTable(0), ModelError); // with zones, 0 is no zone's key
    EXPECT_THROW(g33FMZs::GetFMZ(4), ModelError);
}

// The list is emptied before it is filled. Keys 2 and 12 are ordered as numbers; by text, 12 and
// also the name Twelve would come first.
TEST_F(g33FMZsTest, FillingAListShowsOnlyTheZones)
{
    AddZone(12, QStringLiteral("Twelve"));
    AddZone(2, QStringLiteral("Two"));
    RecordingListB list;
    list.AddItem(QStringLiteral("left over"));
    g33FMZs::FillFMZList(list);
    EXPECT_EQ(list.texts, (QStringList{QStringLiteral("Two"), QStringLiteral("Twelve")}));
    EXPECT_EQ(list.data, (std::vector<qint32>{2, 12}));
}

TEST_F(g33FMZsTest, NewZoneGetsABurnedAreaRowInEveryOutcomeAndCountsAfterARelease)
{
    AddOutcome(1, 0, 1);
    AddOutcome(2, 21, 1);
    AddOutcome(3, 21, 2);
    // This count loads the empty collection, which is why the new zone stays unseen until the
    // release.
    EXPECT_EQ(g33FMZs::FMZCount(), 0);
    auto zone = g33FMZs::NewFMZ(QString(), QStringLiteral("River"));
    EXPECT_EQ(Count(QStringLiteral("FMZList")), 1);
    const qint32 key = Value(QStringLiteral("SELECT Key FROM FMZList")).toInt();
    EXPECT_EQ(zone->ItemKey(), key);
    EXPECT_EQ(zone->ItemName(), QStringLiteral("River"));
    // Three outcomes give three rows. The five other level amounts are left NULL, not set to 0.
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"),
                    QStringLiteral("FMZKey = ?1 AND Portion = 50 AND FIL4Portion = 5 AND "
                                   "FIL1Portion IS NULL AND FIL2Portion IS NULL AND FIL3Portion "
                                   "IS NULL AND FIL5Portion IS NULL AND FIL6Portion IS NULL"),
                    {key}),
              3);
    EXPECT_EQ(g33FMZs::FMZCount(), 0); // the collection is as it was
    g33FMZs::ReleaseFMZs();
    EXPECT_EQ(g33FMZs::FMZCount(), 1);

    auto second = g33FMZs::NewFMZ(QStringLiteral("C2"), QStringLiteral("Hills"));
    EXPECT_GT(second->ItemKey(), key);
    EXPECT_TRUE(TraceLines().contains(QStringLiteral("srvFMZ.NewFMZ")));
}

// Deleting reaches the loaded collection at once, with no release needed, unlike adding a zone.
// Rows of zone 5 and of zone 0 must survive.
TEST_F(g33FMZsTest, DeletingAZoneRemovesAllItsRowsAndNothingElse)
{
    AddZone(3, QStringLiteral("Three"));
    AddZone(5, QStringLiteral("Five"));
    AddOutcome(1, 0, 1);
    AddOutcomeFMZ(1, 0, 50, {0, 0, 0, 5, 0, 0});
    AddOutcomeFMZ(1, 3, 50, {0, 0, 0, 5, 0, 0});
    AddOutcomeFMZ(1, 5, 50, {0, 0, 0, 5, 0, 0});
    ASSERT_EQ(g33FMZs::FMZCount(), 2);
    auto nvc = g33FMZs::GetNVCTable(3);
    auto aac = g33FMZs::GetAACTable(3);

    g33FMZs::DeleteFMZ(3);
    EXPECT_EQ(g33FMZs::FMZCount(), 1);
    EXPECT_TRUE(TraceLines().contains(QStringLiteral("g33FMZs.DeleteFMZ")));
    for (const char* table : {"FMZList", "OutcomeFMZs", "NVCPerAcre", "SuppressionPerAcreCost"}) {
        // The zone's own table calls the column Key, the others FMZKey.
        const QString where =
            QLatin1String(table) == QLatin1String("FMZList") ? "Key = 3" : "FMZKey = 3";
        EXPECT_EQ(Count(QLatin1String(table), where), 0) << table;
    }
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZKey = 5")), 14);
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZKey = 0")), 14);
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("FMZKey = 0")), 9);
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs")), 2);

    // tables still held for the deleted zone never write its rows back
    nvc->SetNVCCellValue(1, 1, -10);
    nvc->SaveChanges();
    aac->SetCost(1, 10);
    aac->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZKey = 3")), 0);
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("FMZKey = 3")), 0);

    EXPECT_THROW(g33FMZs::DeleteFMZ(3), ModelError);
    EXPECT_EQ(Count(QStringLiteral("FMZList")), 1);
}

// One zone with a value is enough, and here it is the second, so the search has to go on past zone
// 1. The setting for gains takes effect on the next call, with the loaded tables unchanged.
TEST_F(g33FMZsTest, ResourceHasValueWhenAnyZoneCountsOne)
{
    AddZone(1, QStringLiteral("One"));
    AddZone(2, QStringLiteral("Two"));
    SetNVCRow(2, 6, {0, 0, 0, 0, 0, -3});
    SetNVCRow(1, 7, {0, 0, 12, 0, 0, 0}); // a gain
    EXPECT_TRUE(g33FMZs::ResourceHasValue(6));
    EXPECT_FALSE(g33FMZs::ResourceHasValue(7)); // gains do not count under "No"
    EXPECT_FALSE(g33FMZs::ResourceHasValue(8));
    u14Properties::Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("Yes"));
    EXPECT_TRUE(g33FMZs::ResourceHasValue(7));
}

// Tables are read when first asked for. Had the search gone on to zone 2, its table would be
// cached with -3 and the row set afterwards would not show.
TEST_F(g33FMZsTest, ResourceHasValueStopsAtTheFirstZoneThatReportsOne)
{
    AddZone(1, QStringLiteral("One"));
    AddZone(2, QStringLiteral("Two"));
    SetNVCRow(1, 6, {0, 0, 0, 0, 0, -5});
    SetNVCRow(2, 6, {0, 0, 0, 0, 0, -3});
    EXPECT_TRUE(g33FMZs::ResourceHasValue(6));
    // the call never read zone 2's table: it is read now, with the row as it stands
    SetNVCRow(2, 6, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(g33FMZs::GetNVCTable(2)->NVCCellValue(6, 6), 0.0f);
    EXPECT_EQ(g33FMZs::GetNVCTable(1)->NVCCellValue(6, 6), -5.0f);
}

TEST_F(g33FMZsTest, WithoutZonesResourceHasValueAsksTheUnitWideTable)
{
    SetNVCRow(0, 2, {-1, 0, 0, 0, 0, 0});
    AddZone(4, QStringLiteral("Ignored"), false);
    // The zone is removed before anything has loaded the collection, so the first call finds no
    // zones and turns to the table under key 0.
    Exec(QStringLiteral("DELETE FROM FMZList"));
    EXPECT_TRUE(g33FMZs::ResourceHasValue(2));
    EXPECT_FALSE(g33FMZs::ResourceHasValue(3));
}
