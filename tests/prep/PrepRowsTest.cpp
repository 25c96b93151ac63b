#include "prep/PrepRows.h"

#include "tests/prep/PrepFixture.h"

namespace {

class PrepRowsTest : public PrepFixture
{
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        LoadNewFile();
    }
    int LocationRows(qint32 zone)
    {
        return Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZRLKey / 100 = ?1"), {zone});
    }
};

} // namespace

// The zone worksheet's commit: a new zone comes with every row it owns, a stored one is
// written only where it differs, and a lowered count keeps the rows of the locations it drops.
TEST_F(PrepRowsTest, WrittenZonesOwnTheirRowsAndAreWrittenOnlyWhereTheyChanged)
{
    std::vector<PrepRows::Zone> zones{{0, QStringLiteral("North"), 2}};
    PrepRows::WriteZones(zones);
    const qint32 north = zones[0].key;
    ASSERT_GT(north, 0);
    EXPECT_EQ(
        Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("FMZKey = ?1"), {north}), 9);
    EXPECT_EQ(LocationRows(north), 28);

    zones[0].locationCount = 4;
    zones.push_back({0, QStringLiteral("South"), 1});
    PrepRows::WriteZones(zones);
    EXPECT_EQ(LocationRows(north), 56);
    EXPECT_GT(zones[1].key, north);

    zones[0].locationCount = 1;
    zones[0].name = QStringLiteral("north");
    PrepRows::WriteZones(zones);
    EXPECT_EQ(Value(QStringLiteral("SELECT RLCount FROM FMZList WHERE Key = ?1"), {north}).toInt(),
              1);
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM FMZList WHERE Key = ?1"), {north}).toString(),
              QStringLiteral("north"));
    EXPECT_EQ(LocationRows(north), 56);
    EXPECT_EQ(TraceLines(QStringLiteral("New RLCount is smaller for FMZ north")).size(), 1);
}
