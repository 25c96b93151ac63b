/*
 * Checks a table of suppression costs per acre, split into nine classes by fire size. The first
 * tests fill a table by hand and cover the cost lookup, the lower bound of the next class and the
 * range check on class numbers. The later ones load a zone's table from the database, edit it and
 * save it. They change rows behind a loaded table, so the stored values show whether a save wrote
 * anything.
 */
#include "ModelFixtureB.h"

#include "model/c35AACTable.h"
#include "model/g33FMZs.h"

#include <array>
#include <stdexcept>

namespace {

// The arrays count from 0 and the classes from 1, so tops[0] belongs to class 1. A top of 0 means
// the class has no top size.
struct CostCase
{
    const char* table;
    std::array<float, 9> tops;
    std::array<float, 9> costs;
    float size;
    float expected;
};

const std::array<float, 9> TopsA{10, 100, 1000, 0, 0, 0, 0, 0, 0};
const std::array<float, 9> CostsA{500, 300, 200, 0, 0, 0, 0, 0, 0};
const std::array<float, 9> CostsB{500, 300, 200, 150, 0, 0, 0, 0, 0};
// Class 4 has neither top nor cost, so the 150 of class 6 does not follow directly on class 3.
const std::array<float, 9> CostsC{500, 300, 200, 0, 0, 150, 0, 0, 0};
const std::array<float, 9> Zeros{};
const std::array<float, 9> Only1{400, 0, 0, 0, 0, 0, 0, 0, 0};

// A top size still belongs to its own class: 10 costs 500 and 10.5 already 300. Above the last
// top, 1000, table A keeps the cost of class 3, so 5000 costs 200.
const CostCase CostCases[] = {
    {"A", TopsA, CostsA, 0.0f, 500},
    {"A", TopsA, CostsA, 10.0f, 500},
    {"A", TopsA, CostsA, 10.5f, 300},
    {"A", TopsA, CostsA, 100.0f, 300},
    {"A", TopsA, CostsA, 100.01f, 200},
    {"A", TopsA, CostsA, 1000.0f, 200},
    {"A", TopsA, CostsA, 5000.0f, 200},
    // an open-ended class right after the last class with a top size takes the large fires
    {"B", TopsA, CostsB, 5000.0f, 150},
    {"B", TopsA, CostsB, 50.0f, 300},
    // an open-ended class that follows an empty class is passed over
    {"C", TopsA, CostsC, 5000.0f, 200},
    {"zeros", Zeros, Zeros, 0.0f, 0},
    {"zeros", Zeros, Zeros, 25.0f, 0},
    {"class 1 open", Zeros, Only1, 0.0f, 400},
    {"class 1 open", Zeros, Only1, 1.0e6f, 400},
};

} // namespace

TEST(c35AACTable, CostPerAcreFollowsTheSizeClassesAndTheFallBackForLargeFires)
{
    for (const CostCase& c : CostCases) {
        c35AACTable t;
        for (int i = 1; i <= 9; ++i) {
            t.SetTopSize(i, c.tops[static_cast<size_t>(i - 1)]);
            t.SetCost(i, c.costs[static_cast<size_t>(i - 1)]);
        }
        EXPECT_EQ(t.CostForSize(c.size), c.expected) << "table " << c.table << ", size " << c.size;
    }
}

TEST(c35AACTable, NextClassStartsJustAboveTheTopSizeOfTheClassBelow)
{
    struct BoundCase
    {
        float top;
        double from; // -1: none
    };
    // The step grows with the top: 0.25 leads to 0.26, 5 to 5.1 and 10 to 11. Close below a round
    // number the result goes straight to it, as 0.88 to 1.0 and 9.0 to 10.0. Tops of 0 or less,
    // and the two largest here, have no next class.
    const BoundCase cases[] = {
        {0.0f, -1},    {-5.0f, -1},    {9999999.0f, -1}, {2.0e7f, -1},     {0.9f, 1.0},
        {0.88f, 1.0},  {0.85f, 1.0},   {0.949f, 1.0},    {0.95f, 0.96},    {0.8f, 0.81},
        {0.25f, 0.26}, {1.0f, 1.1},    {5.0f, 5.1},      {9.0f, 10.0},     {9.9f, 10.0},
        {10.0f, 11.0}, {99.0f, 100.0}, {99.5f, 100.0},   {999.5f, 1000.0},
    };
    for (const BoundCase& c : cases) {
        const auto from = c35AACTable::NextLowerBound(c.top);
        if (c.from < 0) {
            EXPECT_FALSE(from.has_value()) << c.top;
            continue;
        }
        // The assert ends the test here, because reading an empty optional below would be
        // undefined.
        ASSERT_TRUE(from.has_value()) << c.top;
        EXPECT_NEAR(*from, c.from, 1e-6) << c.top;
    }
}

TEST(c35AACTable, ClassOutsideOneToNineIsAnIndexError)
{
    c35AACTable t;
    EXPECT_THROW(t.TopSize(0), std::out_of_range);
    EXPECT_THROW(t.SetCost(10, 1.0f), std::out_of_range);
}

using c35AACTableFile = ModelFixtureB;

TEST_F(c35AACTableFile, ReadsTheZoneRowsAndSavesOnlyWhenChanged)
{
    AddZone(4, QStringLiteral("North"));
    SetCostRow(4, 1, 10, 500);
    SetCostRow(4, 2, 100, 300);
    auto table = g33FMZs::GetAACTable(4);
    EXPECT_EQ(table->TopSize(2), 100.0f);
    EXPECT_EQ(table->Cost(1), 500.0f);
    EXPECT_EQ(table->Cost(9), 0.0f);
    // 50 lies above the top of class 1, 10, and within that of class 2, 100.
    EXPECT_EQ(table->CostForSize(50), 300.0f);

    // a table only read writes nothing: a row changed behind it keeps its value
    Exec(QStringLiteral("UPDATE SuppressionPerAcreCost SET Cost = 999 WHERE FMZKey = 4 AND "
                        "Sequence = 3"));
    table->SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 4 AND "
                                   "Sequence = 3"))
                  .toFloat(),
              999.0f);

    // One changed cost marks the whole table dirty. The save then writes every class, so the 999
    // put into row 3 gives way to the 0 held in memory.
    table->SetCost(2, 275.5f);
    EXPECT_TRUE(table->IsDirty());
    table->SaveChanges();
    EXPECT_FALSE(table->IsDirty());
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 4 AND "
                                   "Sequence = 2"))
                  .toFloat(),
              275.5f);
    // all nine rows were written from memory
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 4 AND "
                                   "Sequence = 3"))
                  .toFloat(),
              0.0f);
    // zone 0 is untouched
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("FMZKey = 0 AND Cost "
                                                                             "<> 0")),
              0);
}

TEST_F(c35AACTableFile, SavingAZoneWhoseCostRowsAreMissingAddsThem)
{
    // The last argument leaves the zone without cost rows, so the table starts with zeros and the
    // save has to insert all nine.
    AddZone(6, QStringLiteral("Half imported"), false);
    auto table = g33FMZs::GetAACTable(6);
    EXPECT_EQ(table->CostForSize(10), 0.0f);
    table->SetTopSize(1, 50);
    table->SetCost(1, 120);
    table->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("FMZKey = 6")), 9);
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 6 AND "
                                   "Sequence = 1"))
                  .toFloat(),
              120.0f);
}

TEST_F(c35AACTableFile, ReadingAndSavingWriteTheirTraceLinesAlsoWhenNothingIsWritten)
{
    auto table = g33FMZs::GetAACTable(0);
    table->SaveChanges();
    const QStringList lines = TraceLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("c35AACTable.Initialize 0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("c35AACTable.SaveChanges")));
}
