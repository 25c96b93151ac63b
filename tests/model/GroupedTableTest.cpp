/*
 * Checks that loss, resource use and burn area lists do not show stale rows after their tables
 * change. Each test first builds lists for one outcome, which reads the tables, then changes the
 * data through model objects, plain SQL, a rollback or another file, and builds new lists to
 * compare. The helpers reduce each list to a single figure, so a leftover row shows as a wrong
 * number.
 */
#include "ModelFixtureB.h"

#include "frame/u11Datafile.h"
#include "model/c64BurnArea.h"
#include "model/c64BurnAreaList.h"
#include "model/c66ItemImpact.h"
#include "model/c66ItemImpactList.h"
#include "model/c68SRUse.h"
#include "model/c68SRUseList.h"
#include "platform/dao/Database.h"

#include <QFile>

#include <functional>
#include <vector>

namespace {

// The outcome lists take their rows from one read of a table for all outcomes; a list built
// after any change of that table reads it as it stands then.
class GroupedTableTest : public ModelFixtureB
{
protected:
    void SetUp() override
    {
        ModelFixtureB::SetUp();
        AddItem(301, 23, QStringLiteral("Cabin"));
        AddSRType(1, 1, QStringLiteral("Engine"), QStringLiteral("item"), 100);
        for (qint32 outcome : {11, 12}) {
            AddOutcome(outcome, 5, outcome - 10);
            AddOutcomeFMZ(outcome, 0, 50, {0, 0, 0, 5, 0, 0});
        }
        AddItemImpact(11, 301, 1000);
        // A quantity of 2 at a cost of 100 makes the 200 that UseCost gives for outcome 11.
        // Outcome 12 starts without a loss or a use.
        AddSRUse(1, 11, 1, 1, 2, 1);
    }
    // Builds a new list on every call; a list kept from before a change would not show what a
    // later one reads.
    static float Loss(qint32 outcome)
    {
        c66ItemImpactList list;
        list.Initialize(outcome);
        return list.ItemImpact();
    }
    static float UseCost(qint32 outcome)
    {
        c68SRUseList list;
        list.Initialize(outcome);
        return list.SRUseCost();
    }
    static qint32 LevelFour(qint32 outcome)
    {
        c64BurnAreaList list;
        list.Initialize(outcome);
        return list.BurnArea(0)->FILPortion(4);
    }
};

TEST_F(GroupedTableTest, AListBuiltAfterItsTableChangedReadsTheTableAsItStandsThen)
{
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a loss saved",
         [] {
             c66ItemImpact impact;
             impact.Initialize(12, 301);
             impact.SetAmount(250);
             impact.SaveChanges();
         }},
        {"a use added by another list",
         [] {
             c68SRUseList list;
             list.Initialize(12);
             list.NewSRUse(1)->SetQuantity(3);
             list.SRUseCollection().At(1)->SaveChanges();
         }},
        {"a level amount saved",
         [] {
             c64BurnAreaList list;
             list.Initialize(12);
             list.BurnArea(0)->SetFILPortion(4, 9);
             list.BurnArea(0)->SaveChanges();
         }},
    };
    for (const auto& [change, write] : changes) {
        SCOPED_TRACE(change);
        // Outcome 11's lists read the tables first.
        EXPECT_EQ(Loss(11), 1000.0f);
        EXPECT_EQ(UseCost(11), 200.0f);
        EXPECT_EQ(LevelFour(11), 5);
        // Outcome 12 is written right after outcome 11's lists have read the same tables, so rows
        // kept from that read would lack the change.
        write();
    }
    EXPECT_EQ(Loss(12), 250.0f);
    // The added use has quantity 3 at 100 each.
    EXPECT_EQ(UseCost(12), 300.0f);
    EXPECT_EQ(LevelFour(12), 9);

    // Rows written by SQL, and a rollback of them.
    Exec(QStringLiteral("UPDATE ItemImpacts SET ItemLoss = 500 WHERE OutcomeKey = 11"));
    EXPECT_EQ(Loss(11), 500.0f);
    {
        // Nothing commits this, so leaving the block undoes both statements. Lists built inside it
        // have already read the changed rows, and the checks after the block fail if those rows
        // are still used.
        dao::Transaction transaction(*u11Datafile::DatafileDB());
        Exec(QStringLiteral("DELETE FROM SRUses WHERE OutcomeKey = 11"));
        Exec(QStringLiteral("UPDATE OutcomeFMZs SET FIL4Portion = 1 WHERE OutcomeKey = 11"));
        EXPECT_EQ(UseCost(11), 0.0f);
        EXPECT_EQ(LevelFour(11), 1);
    }
    EXPECT_EQ(UseCost(11), 200.0f);
    EXPECT_EQ(LevelFour(11), 5);
}

TEST_F(GroupedTableTest, AnotherFileLoadedIsReadAsItsOwn)
{
    EXPECT_EQ(Loss(11), 1000.0f);
    // Closed before the copy, so that the copy is taken from a file no longer in use.
    u11Datafile::CloseDatafile();
    const QString other = m_dir.filePath(QStringLiteral("other.tvl"));
    ASSERT_TRUE(QFile::copy(m_path, other));
    auto db = dao::Database::Open(other, dao::OpenMode::Exclusive);
    // Changed before the file is attached, while it is not yet the loaded one. Outcome 11 has the
    // same key in both files, so rows kept from the first would still give 1000.
    db->Execute(QStringLiteral("UPDATE ItemImpacts SET ItemLoss = 7"));
    u11Datafile::AttachDatafile(std::move(db));
    EXPECT_EQ(Loss(11), 7.0f);
}

TEST_F(GroupedTableTest, UsesAtTheSamePositionKeepTheOrderOfTheTable)
{
    // Keys 9 and 3 share position 1 and were written in that order, so 9 precedes 3 although its
    // key is higher. Key 4 leads through position 0, and key 5 belongs to outcome 11 and is left
    // out.
    AddSRUse(9, 12, 1, 1, 1, 1);
    AddSRUse(5, 11, 1, 1, 1, 1);
    AddSRUse(3, 12, 1, 1, 1, 1);
    AddSRUse(4, 12, 0, 1, 1, 1);
    c68SRUseList list;
    list.Initialize(12);
    std::vector<qint32> keys;
    for (const auto& use : list.SRUseCollection())
        keys.push_back(use->ItemKey());
    EXPECT_EQ(keys, (std::vector<qint32>{4, 9, 3}));
}

} // namespace
