/*
 * Checks what a single use costs, how an outcome's uses are loaded, added, deleted and copied
 * between lists, and which keys and positions new rows get. A list is filled by Initialize from
 * the SRUses rows of one outcome, and each use takes its unit cost from a type that must already
 * exist. New keys come from a counter in g68SRUses shared by all lists, so the order of additions,
 * deletions and resets decides the numbers expected here. Changes are checked both in the list and
 * in the table, because a use object can outlive its row.
 */
#include "ModelFixtureB.h"

#include "model/c38SRType.h"
#include "model/c68SRUse.h"
#include "model/c68SRUseList.h"
#include "model/g38SRTypes.h"
#include "model/g68SRUses.h"

#include <vector>

namespace {

struct CostCase
{
    const char* unitType;
    float unitCost;
    qint32 quantity;
    qint32 periods;
    float expected;
};

// Expected costs are compared exactly. The 0.1f case therefore multiplies in double and rounds to
// float once at the end, as the code under test must; two periods of 100000 x 100000 make
// 10000000000 units, more than 32 bits hold.
const CostCase CostCases[] = {
    {"time", 100, 2, 3, 600},
    {"item", 100, 2, 3, 200},
    {"Time", 100, 2, 3, 200}, // letter case counts: per item
    {"", 100, 2, 3, 200},
    {"time", 0.1f, 3, 1, float(double(0.1f) * 3.0)},
    // quantity x periods beyond 32 bits still gives the cost
    {"time", 2, 100000, 100000, 2.0e10f},
    {"item", 2, 2147483647, 2147483647, float(2.0 * 2147483647.0)},
};

} // namespace

using c68SRUseTest = ModelFixtureB;

TEST_F(c68SRUseTest, CostCountsQuantityTimesPeriodsOnlyForTimeTypes)
{
    AddOutcome(11, 10, 1);
    qint32 key = 1;
    for (const CostCase& c : CostCases) {
        AddSRType(key, key, QStringLiteral("Type %1").arg(key), QLatin1String(c.unitType),
                  c.unitCost);
        ++key;
    }
    key = 1;
    for (const CostCase& c : CostCases) {
        c68SRUse use;
        // The use is built from the values given, with no row in SRUses; its key is set apart from
        // the type key so that a mix-up would show.
        use.Initialize(100 + key, 11, 1, key, c.quantity, c.periods);
        EXPECT_EQ(use.UseCost(), c.expected)
            << c.unitType << " " << c.unitCost << " x " << c.quantity << " x " << c.periods;
        ++key;
    }
}

// The missing type is noticed in Initialize already, not when the cost is asked for.
TEST_F(c68SRUseTest, UseOfATypeThatDoesNotExistIsAnError)
{
    c68SRUse use;
    EXPECT_THROW(use.Initialize(1, 11, 1, 42, 1, 1), ModelError);
}

using c68SRUseListTest = ModelFixtureB;

namespace {

std::vector<qint32> Indexes(const c68SRUseList& list)
{
    std::vector<qint32> out;
    for (const auto& use : list.SRUseCollection())
        out.push_back(use->ItemIndex());
    return out;
}

std::vector<qint32> Keys(const c68SRUseList& list)
{
    std::vector<qint32> out;
    for (const auto& use : list.SRUseCollection())
        out.push_back(use->ItemKey());
    return out;
}

} // namespace

TEST_F(c68SRUseListTest, OutcomeWithoutUsesCostsNothing)
{
    c68SRUseList list;
    list.Initialize(11);
    EXPECT_EQ(list.SRUseCount(), 0);
    EXPECT_EQ(list.SRUseCost(), 0.0f);
}

// The row at position 2 is stored first, so the order of insertion cannot pass for the order of
// positions. Costs are 2 x 3 x 1000 = 6000 per time and 4 x 250.5 = 1002 per item, where the 9
// periods do not count. The use of outcome 12 stays out.
TEST_F(c68SRUseListTest, LoadsInPositionOrderSharesTheCachedTypesAndSumsTheCosts)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    AddSRType(2, 2, QStringLiteral("Retardant"), QStringLiteral("item"), 250.5f);
    AddSRUse(7, 11, 2, 2, 4, 9);
    AddSRUse(3, 11, 1, 1, 2, 3);
    AddSRUse(5, 12, 1, 1, 1, 1);
    c68SRUseList list;
    list.Initialize(11);
    EXPECT_EQ(Keys(list), (std::vector<qint32>{3, 7}));
    EXPECT_EQ(list.SRUseCollection().KeyAt(2), QStringLiteral("k7"));
    EXPECT_EQ(list.SRUseCollection().At(1)->SRType(), g38SRTypes::GetSRType(1));
    EXPECT_EQ(list.SRUseCost(), 6000.0f + 1002.0f);
}

TEST_F(c68SRUseListTest, NewUseGetsTheNextKeyAndTheCountPlusOnePosition)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    c68SRUseList empty;
    empty.Initialize(11);
    auto first = empty.NewSRUse(1);
    EXPECT_EQ(first->ItemKey(), 1); // empty table
    EXPECT_EQ(first->ItemIndex(), 1);
    // NewSRUse has written the row before it returns, so there is nothing left to save.
    EXPECT_FALSE(first->IsDirty());

    AddSRUse(20, 12, 5, 1, 3, 3);
    AddSRUse(21, 12, 9, 1, 3, 3);
    c68SRUseList list;
    list.Initialize(12);
    auto use = list.NewSRUse(1);
    EXPECT_EQ(use->ItemKey(), 2); // the cached key grows by one, whatever the table holds
    // The position is the number of uses plus one, not the highest position plus one: with uses at
    // 5 and 9 the new one gets 3, yet it stands last in the loaded list.
    EXPECT_EQ(use->ItemIndex(), 3);
    EXPECT_EQ(use->Quantity(), 1);
    EXPECT_EQ(use->TimePeriods(), 1);
    EXPECT_EQ(list.SRUseCount(), 3);
    EXPECT_EQ(list.SRUseCollection().At(3), use);
    EXPECT_EQ(Count(QStringLiteral("SRUses"),
                    QStringLiteral("ItemKey = 2 AND OutcomeKey = 12 AND ItemIndex = 3 AND "
                                   "SRTypeKey = 1 AND Quantity = 1 AND Periods = 1")),
              1);
}

// The type has to be looked up before the key is taken and the row written. Otherwise a row with
// an unknown type would remain, and loading the outcome would fail on it.
TEST_F(c68SRUseListTest, NewUseOfATypeThatDoesNotExistFailsBeforeARowIsWritten)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    c68SRUseList list;
    list.Initialize(11);
    EXPECT_THROW(list.NewSRUse(42), ModelError);
    EXPECT_EQ(Count(QStringLiteral("SRUses")), 0);
    EXPECT_EQ(list.SRUseCount(), 0);
    // no key was used up, and the outcome's list still loads
    EXPECT_EQ(list.NewSRUse(1)->ItemKey(), 1);
    c68SRUseList reloaded;
    reloaded.Initialize(11);
    EXPECT_EQ(reloaded.SRUseCount(), 1);
}

// The first addition takes the highest stored key plus one: with 4 deleted, 3 is the highest and 4
// is given again. That key is then cached, so deleting 4 once more leads to 5.
TEST_F(c68SRUseListTest, KeysAfterDeletingTheHighestDependOnWhetherOneWasAddedSinceTheLoad)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    AddSRUse(3, 11, 1, 1, 1, 1);
    AddSRUse(4, 11, 2, 1, 1, 1);
    c68SRUseList list;
    list.Initialize(11);
    // before the first addition after a load, a deleted highest key is given again
    list.DeleteSRUse(4);
    EXPECT_EQ(list.NewSRUse(1)->ItemKey(), 4);
    // once a key is cached, keys keep growing past deletions
    list.DeleteSRUse(4);
    EXPECT_EQ(list.NewSRUse(1)->ItemKey(), 5);
    g68SRUses::ResetSRUseKey(); // a file load
    // With the cache dropped, the last key comes from the stored rows 3 and 5.
    EXPECT_EQ(g68SRUses::LastSRUseKey(), 5);
}

TEST_F(c68SRUseListTest, ChangedUseIsSavedAndADeletedOneLeavesAGapAndIsNeverWrittenBack)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    AddSRUse(1, 11, 1, 1, 1, 1);
    AddSRUse(2, 11, 2, 1, 1, 1);
    AddSRUse(3, 11, 3, 1, 1, 1);
    c68SRUseList list;
    list.Initialize(11);
    // This use is held past its deletion below, to show that saving it later does not bring the
    // row back.
    auto second = list.SRUseCollection().At(2);
    second->SetQuantity(5);
    second->SetTimePeriods(2);
    second->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("SRUses"),
                    QStringLiteral("ItemKey = 2 AND Quantity = 5 AND Periods = 2")),
              1);

    list.DeleteSRUse(2);
    // The remaining uses keep their positions 1 and 3; nothing is renumbered.
    EXPECT_EQ(Indexes(list), (std::vector<qint32>{1, 3}));
    EXPECT_EQ(Count(QStringLiteral("SRUses")), 2);
    second->SetQuantity(9);
    second->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("SRUses"), QStringLiteral("ItemKey = 2")), 0);
    EXPECT_THROW(list.DeleteSRUse(2), ModelError);
    EXPECT_EQ(Count(QStringLiteral("SRUses")), 2);
}

// Copies become new rows of the target outcome with positions that carry on from its count, so the
// source's three uses land at 3, 4 and 5. The source list and its rows stay as they were.
TEST_F(c68SRUseListTest, AppendAndReplaceCopyTheOtherOutcomesUses)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    AddSRType(2, 2, QStringLiteral("Crew"), QStringLiteral("time"), 500);
    AddSRUse(1, 11, 1, 1, 2, 3);
    AddSRUse(2, 11, 2, 2, 4, 1);
    AddSRUse(3, 11, 3, 1, 1, 7);
    AddSRUse(4, 12, 1, 2, 1, 1);
    AddSRUse(5, 12, 2, 2, 1, 1);
    c68SRUseList source;
    source.Initialize(11);
    c68SRUseList target;
    target.Initialize(12);

    target.AppendList(source);
    EXPECT_EQ(Indexes(target), (std::vector<qint32>{1, 2, 3, 4, 5}));
    EXPECT_EQ(target.SRUseCollection().At(3)->Quantity(), 2);
    EXPECT_EQ(target.SRUseCollection().At(3)->TimePeriods(), 3);
    EXPECT_EQ(target.SRUseCollection().At(4)->SRType()->ItemKey(), 2);
    // The source costs 6000 + 2000 + 7000 = 15000; the target's own two uses add 500 each.
    EXPECT_EQ(target.SRUseCost(), source.SRUseCost() + 1000.0f);
    EXPECT_EQ(Keys(source), (std::vector<qint32>{1, 2, 3}));
    EXPECT_EQ(Indexes(source), (std::vector<qint32>{1, 2, 3}));
    EXPECT_EQ(Count(QStringLiteral("SRUses"), QStringLiteral("OutcomeKey = 11")), 3);

    // The target's five uses are removed before the copies are made, so positions start at 1
    // again.
    target.ReplaceList(source);
    EXPECT_EQ(Indexes(target), (std::vector<qint32>{1, 2, 3}));
    EXPECT_EQ(target.SRUseCost(), source.SRUseCost());
    EXPECT_EQ(Count(QStringLiteral("SRUses"), QStringLiteral("OutcomeKey = 12")), 3);
    EXPECT_EQ(Count(QStringLiteral("SRUses"),
                    QStringLiteral("OutcomeKey = 12 AND ItemIndex = 3 AND Quantity = 1 AND "
                                   "Periods = 7")),
              1);

    // a list reloaded from the file reads what the copies wrote
    c68SRUseList reloaded;
    reloaded.Initialize(12);
    EXPECT_EQ(reloaded.SRUseCost(), source.SRUseCost());
}

// Replacing empties the target first, which would destroy the source when both are the same, so
// that call must change nothing. Appending must copy just the uses present at the start, or the
// growing list would never end.
TEST_F(c68SRUseListTest, CopyingAListIntoItselfNeitherLosesNorLoops)
{
    AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("time"), 1000);
    AddSRUse(1, 11, 1, 1, 2, 3);
    AddSRUse(2, 11, 2, 1, 4, 1);
    c68SRUseList list;
    list.Initialize(11);

    list.ReplaceList(list);
    EXPECT_EQ(Keys(list), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(Count(QStringLiteral("SRUses")), 2);

    // another list object of the same outcome counts as the same list
    c68SRUseList same;
    // The lists are told apart by outcome and not by object, since both stand for the same rows.
    same.Initialize(11);
    list.ReplaceList(same);
    EXPECT_EQ(Keys(list), (std::vector<qint32>{1, 2}));

    list.AppendList(list);
    EXPECT_EQ(list.SRUseCount(), 4);
    EXPECT_EQ(Indexes(list), (std::vector<qint32>{1, 2, 3, 4}));
    EXPECT_EQ(list.SRUseCollection().At(4)->Quantity(), 4);
    EXPECT_EQ(Count(QStringLiteral("SRUses"), QStringLiteral("OutcomeKey = 11")), 4);
}

using g68SRUsesTest = ModelFixtureB;

TEST_F(g68SRUsesTest, CountingAndDeletingAnOutcomesRows)
{
    AddSRUse(1, 11, 1, 1, 1, 1);
    AddSRUse(2, 11, 7, 1, 1, 1);
    AddSRUse(3, 12, 1, 1, 1, 1);
    EXPECT_EQ(g68SRUses::CountOutcomeSRUses(11), 2);
    EXPECT_EQ(g68SRUses::CountOutcomeSRUses(13), 0);
    EXPECT_EQ(g68SRUses::LastSRUseKey(), 3);
    g68SRUses::DeleteOutcomeSRUses(11);
    EXPECT_EQ(Count(QStringLiteral("SRUses")), 1);
    EXPECT_EQ(g68SRUses::LastSRUseKey(), 3); // the key cache stays
    // The new key follows the cached 3, while the position comes from outcome 12's single row: 1 +
    // 1 = 2.
    EXPECT_EQ(g68SRUses::NewSRUseRecord(12, 1), 4);
    EXPECT_EQ(Value(QStringLiteral("SELECT ItemIndex FROM SRUses WHERE ItemKey = 4")).toInt(), 2);
}
