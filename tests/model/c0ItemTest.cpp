/*
 * Exercises the cache of items that the situation, RMA and summary modules share through g0Items.
 * A fetch by key returns the cached object, setters mark it as changed, and a save writes changed
 * objects to the Items table. The tests compare the object with its row, read directly through
 * SQL, to see when a change reaches the file. They also cover key and child index numbering,
 * deletion, and the release that a file load performs.
 */
#include "ModelFixture.h"

#include "frame/u11Datafile.h"
#include "model/g0Items.h"
#include "model/g13RMAs.h"
#include "model/g2Situation.h"
#include "model/g8Summary.h"

#include <stdexcept>

namespace {

// The expected text is spelled out here instead of being taken from g0Items, so a changed
// character in the model's version fails the test.
const QString EmptyRtfText = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\\plain\\f0\\fs20 \\pard "
    "\\par }");

class ItemsTest : public ModelFixture
{
protected:
    // Reads the row itself and not the cached object. The column name is joined into the statement
    // because a parameter can stand only for a value. A missing row and a null column both come
    // back as an empty string, so a test that must tell them apart uses Count or isNull.
    QString Stored(qint32 key, const QString& field)
    {
        return Value(QStringLiteral("SELECT ") + field +
                         QStringLiteral(" FROM Items WHERE ItemKey = ?1"),
                     {key})
            .toString();
    }
};

TEST_F(ItemsTest, NewRichTextFieldsStartAsTheEmptyArialDocument)
{
    EXPECT_EQ(g0Items::EmptyRtf(), EmptyRtfText);
    EXPECT_EQ(g0Items::EmptyRtf().size(), 161);
}

// The two modules look in the same cache, so an edit made through one is visible through the other
// before any save.
TEST_F(ItemsTest, OneKeyGivesOneSharedObject)
{
    AddItem(231, 22, QStringLiteral("Topic"), 1, QStringLiteral("Weather"));
    auto first = g2Situation::GetSituationItem(231);
    auto second = g8Summary::GetSummaryItem(231);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->Heading(), QStringLiteral("Weather"));
    first->SetHeading(QStringLiteral("Fuels"));
    EXPECT_EQ(second->Heading(), QStringLiteral("Fuels"));
}

// Item 11 can be fetched before it has a row and then reads as empty. Saving it unchanged adds
// nothing; the first save after a setter inserts the row.
TEST_F(ItemsTest, AFixedFactWithoutRowGetsItsRowAtTheFirstSaveAfterAChange)
{
    auto item = g2Situation::GetSituationItem(11);
    EXPECT_EQ(item->ItemName(), QString());
    EXPECT_EQ(item->Heading(), QString());
    EXPECT_EQ(item->Body(), QString());
    EXPECT_EQ(item->ItemText(), QString());
    g2Situation::SaveSituationItems();
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = 11")), 0);

    item->SetBody(QStringLiteral("Elk Creek"));
    g2Situation::SaveSituationItems();
    EXPECT_EQ(Stored(11, QStringLiteral("Body")), QStringLiteral("Elk Creek"));
    // A null parent and child index mean the new row joins no group's children. The Body check
    // above has already shown that the row exists, which matters because Value also returns an
    // invalid result for a missing row.
    EXPECT_TRUE(Value(QStringLiteral("SELECT ParentKey FROM Items WHERE ItemKey = 11")).isNull());
    EXPECT_TRUE(Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = 11")).isNull());
    EXPECT_FALSE(item->IsDirty());
}

// An unchanged object leaves its row alone, so the outside edit survives the first save. Setters
// do not compare values: assigning "North" over "North" still marks the item, and the next save
// overwrites the outside edit.
TEST_F(ItemsTest, OnlyAChangedItemWritesAndSettingTheSameValueCountsAsAChange)
{
    AddItem(300, 21, QString(), 1, QStringLiteral("North"));
    auto item = g13RMAs::GetRMA(300);
    Exec(QStringLiteral("UPDATE Items SET Heading = 'Edited elsewhere' WHERE ItemKey = 300"));
    item->SaveChanges();
    EXPECT_EQ(Stored(300, QStringLiteral("Heading")), QStringLiteral("Edited elsewhere"));
    item->SetHeading(QStringLiteral("North"));
    item->SaveChanges();
    EXPECT_EQ(Stored(300, QStringLiteral("Heading")), QStringLiteral("North"));
}

TEST_F(ItemsTest, NewItemsTakeConsecutiveKeysAndCountTheirGroupsChildren)
{
    // With an empty table the keys start at 1, which makes the expected numbers below exact.
    Exec(QStringLiteral("DELETE FROM Items"));
    EXPECT_EQ(g0Items::NewItem(QStringLiteral("a"), 22), 1);
    EXPECT_EQ(g0Items::NewItem(QStringLiteral("b"), 28), 2);
    EXPECT_EQ(g0Items::NewItem(QStringLiteral("c"), 22), 3);
    // Keys run through all groups, but the child index counts within a parent: items 1 and 3 under
    // 22 get 1 and 2, while item 2 under 28 gets 1.
    EXPECT_EQ(Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = 1")).toInt(), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = 2")).toInt(), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = 3")).toInt(), 2);
}

// A new child's index is the number of present siblings plus one, not the highest index plus one.
// Three children have 1, 2 and 3; after the first is deleted two remain, so the fourth gets 3 as
// well. Code that uses the index must not treat it as unique within a group.
TEST_F(ItemsTest, ANewChildAfterADeletionSharesTheIndexOfTheLastSibling)
{
    const qint32 first = g0Items::NewItem(QString(), 28);
    g0Items::NewItem(QString(), 28);
    const qint32 third = g0Items::NewItem(QString(), 28);
    g0Items::DeleteItem(first);
    const qint32 fourth = g0Items::NewItem(QString(), 28);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {fourth}).toInt(),
        3);
    g0Items::KeyArray keys;
    g0Items::GetChildKeys(28, keys);
    ASSERT_EQ(keys.size(), 3u);
    // For equal indexes the older item comes first.
    EXPECT_EQ(keys[1], third);
    EXPECT_EQ(keys[2], fourth);
}

// The cached highest key has to follow the loaded file both downwards and upwards. One database
// plays all the files here: the release stands for the load, and the SQL after it sets up what the
// next file contains.
TEST_F(ItemsTest, TheNextKeyFollowsTheFileLoadedNow)
{
    AddItem(500, 22, QString(), 1);
    EXPECT_EQ(g0Items::NewItem(QString(), 22), 501);
    // Another file, whose highest key is 40, is loaded.
    g0Items::ReleaseItemCache();
    Exec(QStringLiteral("DELETE FROM Items WHERE ItemKey > 40"));
    AddItem(40, 22, QString(), 1);
    EXPECT_EQ(g0Items::NewItem(QString(), 22), 41);
    // And back to one whose highest key is 500.
    g0Items::ReleaseItemCache();
    AddItem(500, 22, QString(), 3);
    EXPECT_EQ(g0Items::NewItem(QString(), 22), 501);
}

TEST_F(ItemsTest, TheHighestKeyIsReadOnceAndThenAdvancedByEveryNewItem)
{
    AddItem(300, 22, QString(), 1);
    EXPECT_EQ(g0Items::LastItemKey(), 300);
    const qint32 first = g0Items::NewItem(QString(), 22);
    EXPECT_EQ(first, 301);
    // The newest item is deleted: its key is not handed out again while this file is loaded.
    g0Items::DeleteItem(first);
    EXPECT_EQ(g0Items::LastItemKey(), 301);
    EXPECT_EQ(g0Items::NewItem(QString(), 22), 302);
    EXPECT_EQ(g0Items::NewItem(QString(), 28), 303);
    // Only a file load (the release of the cache) reads the table again.
    Exec(QStringLiteral("DELETE FROM Items WHERE ItemKey > 300"));
    // The rows above 300 are gone from the table, yet the remembered key remains 303 until the
    // release.
    EXPECT_EQ(g0Items::LastItemKey(), 303);
    g0Items::ReleaseItemCache();
    EXPECT_EQ(g0Items::LastItemKey(), 300);
}

// A created item differs from one without a row: its body is the empty rich text document, while
// the body of an item without a row is an empty string.
TEST_F(ItemsTest, ANewItemReadsBackWithTheEmptyBodyAndNoHeading)
{
    const qint32 key = g2Situation::NewSituationItem(QStringLiteral("New Topic"));
    auto item = g2Situation::GetSituationItem(key);
    EXPECT_EQ(item->ItemName(), QStringLiteral("New Topic"));
    EXPECT_EQ(item->Body(), EmptyRtfText);
    EXPECT_EQ(item->Heading(), QString());
    EXPECT_EQ(item->ItemText(), QString());
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ParentKey FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 22);
}

TEST_F(ItemsTest, DeletingAKeyWithoutRowChangesNothing)
{
    const qint32 before = Count(QStringLiteral("Items"));
    EXPECT_NO_THROW(g0Items::DeleteItem(9999));
    EXPECT_EQ(Count(QStringLiteral("Items")), before);
}

// A missing row is accepted silently, but a missing file is not: the caller gets an exception and
// can tell that nothing was deleted.
TEST_F(ItemsTest, DeletingAnItemWithNoFileLoadedReportsTheFailure)
{
    u11Datafile::CloseDatafile();
    EXPECT_THROW(g0Items::DeleteItem(300), std::exception);
}

// A save normally inserts a row that is missing, so a deleted item with pending changes could come
// back. The test changes the object before and after the delete, then saves it both directly and
// through the group, and expects no row.
TEST_F(ItemsTest, ADeletedItemIsNeverWrittenBackByALaterSave)
{
    AddItem(300, 22, QStringLiteral("Topic"), 1);
    auto item = g2Situation::GetSituationItem(300);
    item->SetBody(QStringLiteral("unsaved"));
    g0Items::DeleteItem(300);
    item->SetBody(QStringLiteral("changed after the delete"));
    item->SaveChanges();
    g2Situation::SaveSituationItems();
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = 300")), 0);
    // A fresh fetch is a new object with no row.
    EXPECT_NE(g2Situation::GetSituationItem(300).get(), item.get());
}

// Deletion goes deeper than direct children: 301 hangs under 300 and 302 under 301, and deleting
// 300 removes all three rows.
TEST_F(ItemsTest, DeletingAnItemRemovesItsChildRowsFirst)
{
    AddItem(300, 22, QStringLiteral("Topic"), 1);
    AddItem(301, 300, QStringLiteral("Child"), 1);
    AddItem(302, 301, QStringLiteral("Grandchild"), 1);
    g0Items::DeleteItem(300);
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey IN (300, 301, 302)")), 0);
}

TEST_F(ItemsTest, TheRMAListShowsHeadingsInChildOrderWithTheirKeys)
{
    RecordingList list;
    // The old entry must vanish even though there is no RMA to show, so filling clears the list
    // before it looks for items.
    list.AddItem(QStringLiteral("stale"));
    g13RMAs::FillRMAList(list);
    EXPECT_TRUE(list.texts.isEmpty());

    // The rows are inserted in reverse, so the result shows that the child index decides the order
    // and not the order of insertion.
    AddItem(310, 21, QString(), 2, QStringLiteral("South"));
    AddItem(305, 21, QString(), 1, QStringLiteral("North"));
    g13RMAs::FillRMAList(list);
    EXPECT_EQ(list.texts, (QStringList{QStringLiteral("North"), QStringLiteral("South")}));
    EXPECT_EQ(list.data, (std::vector<qint32>{305, 310}));
    // An unsaved heading shows, as the list comes from the cached items.
    g13RMAs::GetRMA(310)->SetHeading(QStringLiteral("South rim"));
    g13RMAs::FillRMAList(list);
    EXPECT_EQ(list.texts.last(), QStringLiteral("South rim"));
}

TEST_F(ItemsTest, TheSummaryListShowsTheDecisionTopics)
{
    AddItem(291, 28, QString(), 1, QStringLiteral("Decision"));
    AddItem(292, 28, QString(), 2, QStringLiteral("Rationale"));
    RecordingList list;
    g8Summary::FillSummaryList(list);
    EXPECT_EQ(list.texts, (QStringList{QStringLiteral("Decision"), QStringLiteral("Rationale")}));
    EXPECT_EQ(list.data, (std::vector<qint32>{291, 292}));
    g0Items::ItemArray items;
    g8Summary::GetSummaryItems(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ItemKey(), 291);
}

// NewRMA inserts a row at once, with the empty document as body and no heading. The heading and
// body it was given wait in the cached object until a save. Releasing the cache in between would
// lose them, although the row would stay.
TEST_F(ItemsTest, ANewRMAReachesItsRowWithTheNextSaveOfCachedItems)
{
    AddItem(300, 21, QString(), 1, QStringLiteral("North"));
    auto rma = g13RMAs::NewRMA(QStringLiteral("Wilderness"), QStringLiteral("{\\rtf1 keep}"));
    const qint32 key = rma->ItemKey();
    EXPECT_EQ(key, 301);
    EXPECT_EQ(Stored(key, QStringLiteral("ItemName")), QString());
    EXPECT_EQ(Stored(key, QStringLiteral("Heading")), QString());
    EXPECT_EQ(Stored(key, QStringLiteral("Body")), EmptyRtfText);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 2);
    g13RMAs::SaveRMAs();
    EXPECT_EQ(Stored(key, QStringLiteral("Heading")), QStringLiteral("Wilderness"));
    EXPECT_EQ(Stored(key, QStringLiteral("Body")), QStringLiteral("{\\rtf1 keep}"));
    g0Items::ItemArray items;
    g13RMAs::GetRMAItems(items);
    ASSERT_EQ(items.size(), 2u);
    // The group returns the very object NewRMA handed out, so edits through either pointer meet in
    // one place.
    EXPECT_EQ(items[1].get(), rma.get());
    g13RMAs::DeleteRMA(key);
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = ?1"), {key}), 0);
}

// The group saves are not limited to their own items. SaveRMAs and SaveSummaryItems both write
// situation items here, so calling one of them also commits pending edits made elsewhere.
TEST_F(ItemsTest, EveryGroupSaveWritesEveryChangedCachedItem)
{
    AddItem(231, 22, QString(), 1, QStringLiteral("Weather"));
    g2Situation::GetSituationItem(231)->SetHeading(QStringLiteral("Weather today"));
    g2Situation::GetSituationItem(211)->SetBody(QStringLiteral("CA-1234"));
    g13RMAs::SaveRMAs();
    EXPECT_EQ(Stored(231, QStringLiteral("Heading")), QStringLiteral("Weather today"));
    EXPECT_EQ(Stored(211, QStringLiteral("Body")), QStringLiteral("CA-1234"));
    // A second change after a save must mark the item again; otherwise the next save would skip it
    // and leave "CA-1234" in the row.
    g2Situation::GetSituationItem(211)->SetBody(QStringLiteral("CA-5678"));
    g8Summary::SaveSummaryItems();
    EXPECT_EQ(Stored(211, QStringLiteral("Body")), QStringLiteral("CA-5678"));
}

// The save after the release finds nothing to write, because the changed object is no longer in
// the cache even though the test still holds it. The next fetch builds a new object from the row.
TEST_F(ItemsTest, ReleasingTheCacheDiscardsAnUnsavedChange)
{
    AddItem(231, 22, QString(), 1, QStringLiteral("Weather"));
    auto before = g2Situation::GetSituationItem(231);
    before->SetHeading(QStringLiteral("unsaved"));
    g0Items::ReleaseItemCache();
    g2Situation::SaveSituationItems();
    auto after = g2Situation::GetSituationItem(231);
    EXPECT_NE(before.get(), after.get());
    EXPECT_EQ(after->Heading(), QStringLiteral("Weather"));
}

TEST_F(ItemsTest, SituationTopicsComeInChildOrder)
{
    AddItem(232, 22, QString(), 2, QStringLiteral("Second"));
    AddItem(231, 22, QString(), 1, QStringLiteral("First"));
    g0Items::ItemArray items;
    g2Situation::GetSituationItems(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Heading(), QStringLiteral("First"));
    EXPECT_EQ(g0Items::ItemChildCount(22), 2);
    // A group with no children counts as 0.
    EXPECT_EQ(g0Items::ItemChildCount(23), 0);
}

} // namespace
