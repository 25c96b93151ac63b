/*
 * Checks the list of threatened items and the losses recorded for them per outcome, comparing the
 * model's objects with the rows behind them. An item belongs to the list when its row in Items has
 * ParentKey 23; a loss is a row in ItemImpacts that pairs an OutcomeKey with an ItemKey. The list
 * stays in memory until ReleaseThreatenedItems, while c66ItemImpact reads one pair in Initialize
 * and writes it in SaveChanges, and c66ItemImpactList keeps a snapshot of one outcome's losses.
 * The order of adding rows, loading and saving therefore decides what a test sees.
 */
#include "ModelFixtureB.h"

#include "model/c36ThreatenedItem.h"
#include "model/c66ItemImpact.h"
#include "model/c66ItemImpactList.h"
#include "model/g36ThreatenedItems.h"
#include "model/g66ItemImpacts.h"

using g36ThreatenedItemsTest = ModelFixtureB;

TEST_F(g36ThreatenedItemsTest, FileWithoutItemsGivesAnEmptyListAGridWithItsHeaderAndNoLoss)
{
    EXPECT_TRUE(g36ThreatenedItems::GetThreatenedItems().IsEmpty());
    RecordingItemGridB grid;
    // Four rows are set beforehand, so the final count of 1 shows that the fill cuts a used grid
    // back to its header.
    grid.SetRows(4);
    g36ThreatenedItems::FillThreatenedItemGrid(grid);
    EXPECT_EQ(grid.rows, 1);
    c66ItemImpactList list;
    list.Initialize(11);
    EXPECT_EQ(list.ItemImpact(), 0.0f);
}

TEST_F(g36ThreatenedItemsTest, ItemsAreListedByKeyAndTheGridCarriesTheItemObjects)
{
    // Key 305 has position 1 and key 301 position 2, so a list ordered by position would start
    // with Bridge. Expecting 301 first shows that the key decides. Key 302 sits under group 22 and
    // must stay out, which gives 2 items and not 3.
    AddItem(305, 23, QStringLiteral("Bridge"), 1);
    AddItem(301, 23, QStringLiteral("Cabin"), 2);
    AddItem(302, 22, QStringLiteral("Not threatened"), 1);
    const auto& items = g36ThreatenedItems::GetThreatenedItems();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.At(1)->ItemKey(), 301);
    EXPECT_EQ(items.KeyAt(2), QStringLiteral("k305"));

    RecordingItemGridB grid;
    g36ThreatenedItems::FillThreatenedItemGrid(grid);
    ASSERT_EQ(grid.rows, 3);
    // Row 0 is the header and At counts from 1, so list position n lands in grid row n.
    EXPECT_EQ(grid.column0[1], QStringLiteral("Cabin"));
    EXPECT_EQ(grid.column0[2], QStringLiteral("Bridge"));
    EXPECT_EQ(grid.items[2], items.At(2)); // the listed object itself
}

TEST_F(g36ThreatenedItemsTest, AddRenameSaveAndDeleteAnItem)
{
    AddItem(301, 23, QStringLiteral("Cabin"), 1);
    // The list is loaded before the item is created, so the count of 2 below shows that it keeps
    // up with a new item without a release in between.
    g36ThreatenedItems::GetThreatenedItems();
    auto item = g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Power line"));
    EXPECT_GT(item->ItemKey(), 301);
    EXPECT_EQ(g36ThreatenedItems::GetThreatenedItems().Count(), 2);
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ParentKey = 23 AND ItemName = ?1"),
                    {QStringLiteral("Power line")}),
              1);

    item->SetItemName(QStringLiteral("Power lines"));
    item->SaveChanges();
    EXPECT_FALSE(item->IsDirty());
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ItemName FROM Items WHERE ItemKey = ?1"), {item->ItemKey()})
            .toString(),
        QStringLiteral("Power lines"));

    // The new item has losses under two outcomes, and item 301 has one under outcome 11. Deleting
    // the new item must take the 500 and the 700 and leave the 900, hence the one remaining row.
    AddItemImpact(11, item->ItemKey(), 500);
    AddItemImpact(12, item->ItemKey(), 700);
    AddItemImpact(11, 301, 900);
    const qint32 key = item->ItemKey();
    g36ThreatenedItems::DeleteThreatenedItem(key);
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = ?1"), {key}), 0);
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts"), QStringLiteral("ItemKey = ?1"), {key}), 0);
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts")), 1); // the other item's loss stays
    EXPECT_EQ(g36ThreatenedItems::GetThreatenedItems().Count(), 1);

    // the deleted object held by the worksheet never writes its row back
    item->SetItemName(QStringLiteral("Ghost"));
    item->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = ?1"), {key}), 0);

    // Deleting a key that is already gone throws instead of passing silently, and the other item
    // must survive the attempt.
    EXPECT_THROW(g36ThreatenedItems::DeleteThreatenedItem(key), ModelError);
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ParentKey = 23")), 1);
}

TEST_F(g36ThreatenedItemsTest, AfterAReleaseTheListIsReadFromTheFileAgain)
{
    AddItem(301, 23, QStringLiteral("Cabin"), 1);
    auto held = g36ThreatenedItems::GetThreatenedItems().At(1);
    held->SetItemName(QStringLiteral("Unsaved"));
    g36ThreatenedItems::ReleaseThreatenedItems();
    AddItem(302, 23, QStringLiteral("Barn"), 2);
    const auto& items = g36ThreatenedItems::GetThreatenedItems();
    ASSERT_EQ(items.Count(), 2);
    // The old object is still held here, so both exist side by side and unequal pointers mean that
    // the list was built anew.
    EXPECT_NE(items.At(1), held);
    EXPECT_EQ(items.At(1)->ItemName(), QStringLiteral("Cabin"));
    // a save through the object held from before writes what it holds
    held->SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT ItemName FROM Items WHERE ItemKey = 301")).toString(),
              QStringLiteral("Unsaved"));
}

using c66ItemImpactTest = ModelFixtureB;

TEST_F(c66ItemImpactTest, FirstSaveAddsTheRowAndLaterSavesEditIt)
{
    // Both ends of the pair have to exist: without the outcome or the item a save writes no loss,
    // as the test on deleted items shows.
    AddOutcome(11, 10, 1);
    AddItem(301, 23, QStringLiteral("Cabin"));
    c66ItemImpact impact;
    impact.Initialize(11, 301);
    EXPECT_EQ(impact.Amount(), 0.0f);
    impact.SaveChanges(); // never changed: no row
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts")), 0);

    impact.SetAmount(15000);
    impact.SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts"),
                    QStringLiteral("OutcomeKey = 11 AND ItemKey = 301 AND ItemLoss = 15000")),
              1);
    // The pair now has a row, so this save has to change it. A second insert would make the count
    // 2.
    impact.SetAmount(12000);
    impact.SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT ItemLoss FROM ItemImpacts")).toDouble(), 12000.0);

    // re-pointed at another pair it reads that pair's amount
    AddItemImpact(12, 301, 2500);
    impact.Initialize(12, 301);
    EXPECT_EQ(impact.Amount(), 2500.0f);
    // Outcome 13 has no loss for this item, so the amount must return to 0 and not keep the 2500
    // of the previous pair.
    impact.Initialize(13, 301);
    EXPECT_EQ(impact.Amount(), 0.0f);
}

TEST_F(c66ItemImpactTest, ALargeLossIsStoredAndReadToTheDollar)
{
    AddOutcome(11, 10, 1);
    AddItem(301, 23, QStringLiteral("Mill"));
    c66ItemImpact impact;
    impact.Initialize(11, 301);
    impact.SetAmount(1234567891234.0); // 13 digits: a single would keep only 7
    impact.SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT ItemLoss FROM ItemImpacts")).toDouble(),
              1234567891234.0);
    // A second object has to get the amount from the table, so this covers reading as well as
    // writing. The number is whole and below 2^53, about 9.0e15, so a double holds it exactly and
    // can be compared for equality.
    c66ItemImpact again;
    again.Initialize(11, 301);
    EXPECT_EQ(again.Amount(), 1234567891234.0);
}

TEST_F(c66ItemImpactTest, LossOfADeletedItemOrOutcomeIsNotWrittenBack)
{
    AddOutcome(11, 10, 1);
    AddOutcome(12, 10, 2);
    AddItem(301, 23, QStringLiteral("Cabin"));
    AddItem(302, 23, QStringLiteral("Barn"));
    c66ItemImpact ofItem;
    ofItem.Initialize(11, 301);
    ofItem.SetAmount(15000);
    c66ItemImpact ofOutcome;
    ofOutcome.Initialize(12, 302);
    ofOutcome.SetAmount(2500);

    g36ThreatenedItems::GetThreatenedItems();
    g36ThreatenedItems::DeleteThreatenedItem(301);
    // No loss has been saved so far. The count of 0 below therefore depends on both pending saves
    // writing nothing, one for its missing item and the other for its missing outcome.
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ItemKey = 12"));
    g66ItemImpacts::DeleteItemImpactsOfOutcome(12);
    ofItem.SaveChanges();
    ofOutcome.SaveChanges();
    EXPECT_FALSE(ofItem.IsDirty());
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts")), 0);

    // a new outcome given the deleted one's key starts without its losses
    AddOutcome(12, 10, 2);
    c66ItemImpactList list;
    list.Initialize(12);
    EXPECT_EQ(list.ItemImpact(), 0.0f);

    // an item key that now names an item of another group takes no loss either
    AddItem(301, 26, QStringLiteral("B"));
    // Outcome 11 still exists and so does key 301, but under group 26. A check that the item key
    // exists is not enough; its group has to be looked at too.
    ofItem.Initialize(11, 301);
    ofItem.SetAmount(1);
    ofItem.SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts")), 0);
}

TEST_F(c66ItemImpactTest, OutcomeListSumsItsItemsLossesAsASnapshot)
{
    AddItem(301, 23, QStringLiteral("Cabin"), 1);
    AddItem(302, 23, QStringLiteral("Barn"), 2);
    AddItemImpact(11, 301, 15000);
    AddItemImpact(11, 302, 2500);
    AddItemImpact(12, 301, 99);
    c66ItemImpactList list;
    list.Initialize(11);
    // 15000 + 2500 = 17500; the 99 belongs to outcome 12.
    EXPECT_EQ(list.ItemImpact(), 17500.0f);
    EXPECT_EQ(list.SingleItemImpact(302), 2500.0f);

    g36ThreatenedItems::GetThreatenedItems();
    auto added = g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Fence"));
    // This row arrives after Initialize, so the snapshot knows neither the item nor its loss.
    // Asking for the item throws instead of giving 0, and the sum stays 17500 instead of becoming
    // 17501.
    AddItemImpact(11, added->ItemKey(), 1);
    EXPECT_THROW(list.SingleItemImpact(added->ItemKey()), ModelError);
    EXPECT_EQ(list.ItemImpact(), 17500.0f);
}

using g66ItemImpactsTest = ModelFixtureB;

TEST_F(g66ItemImpactsTest, DeletingAnOutcomesLossesLeavesOtherOutcomes)
{
    AddItemImpact(11, 301, 1);
    AddItemImpact(11, 302, 2);
    AddItemImpact(12, 301, 3);
    g66ItemImpacts::DeleteItemImpactsOfOutcome(11);
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts")), 1);
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts"), QStringLiteral("OutcomeKey = 12")), 1);
    // The remaining row is outcome 12 with item 301, so deleting by item removes what deleting by
    // outcome left.
    g66ItemImpacts::DeleteItemImpactsOfItem(301);
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts")), 0);
}

TEST_F(g36ThreatenedItemsTest, FailedDeleteIsReportedAndKeepsTheItem)
{
    AddItem(301, 23, QStringLiteral("Cabin"), 1);
    g36ThreatenedItems::GetThreatenedItems();
    // Without this table the losses cannot be deleted, which makes the whole delete fail. The item
    // must then still be both in the list and in its table, with nothing left half done.
    Exec(QStringLiteral("DROP TABLE ItemImpacts"));
    EXPECT_ANY_THROW(g36ThreatenedItems::DeleteThreatenedItem(301));
    EXPECT_EQ(g36ThreatenedItems::GetThreatenedItems().Count(), 1);
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = 301")), 1);
}
