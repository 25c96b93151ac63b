/*
 * Runs the add, delete and walk functions of the contents tree on the MarvikContents rows of an
 * opened plan file. The rows form a tree through key columns: ChildKey names a parent's first
 * child, SiblingKey the next child of the same parent, ParentKey the way back up, and 0 ends a
 * chain. The tests change rows through the functions or by SQL, then read the links back by SQL,
 * so a wrong map cannot hide a wrong row. A delete of a product asks first, so its answer has to
 * be queued before the call.
 */
#include "PlanFixture.h"

#include "frame/u11Datafile.h"
#include "plan/ContentsTree.h"
#include "plan/Marvikdata.h"
#include "platform/dao/DaoError.h"

#include <gtest/gtest.h>

using namespace marvik::ContentsTree;

namespace {

// The checklist of the template: the root 1; the sections 2, 7, 11, 18 and 21, each followed
// by its products (3-6, 8-10, 12-17, 19-20, 22-24).
class ContentsTreeTest : public PlanFixture
{
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        OpenFile();
    }
    dao::Recordset& Contents() { return Marvikdata::Recordset(Marvikdata::PlanTable::Contents); }
    dao::Database& Db() { return *u11Datafile::DatafileDB(); }
    // The column name is put into the SQL text because a placeholder can stand only for a value. A
    // missing row gives an invalid value, which toInt turns into 0, the same as the end of a
    // chain.
    int Link(qint32 key, const char* field)
    {
        return Value(QStringLiteral("SELECT %1 FROM MarvikContents WHERE Key = ?")
                         .arg(QLatin1String(field)),
                     {key})
            .toInt();
    }
    // Writes one column and leaves the neighbours alone, so a test can build trees whose links
    // contradict each other.
    void SetLink(qint32 key, const char* field, qint32 value)
    {
        Exec(QStringLiteral("UPDATE MarvikContents SET %1 = ? WHERE Key = ?")
                 .arg(QLatin1String(field)),
             {value, key});
    }
    int Rows() { return Value(QStringLiteral("SELECT COUNT(*) FROM MarvikContents")).toInt(); }
    QList<qint32> Keys()
    {
        QList<qint32> keys;
        for (const ContentsMapEntry& e : BuildContentsMap(Contents()))
            keys << e.Key;
        return keys;
    }
    // The keys of a chain, from the first child of the parent.
    QList<qint32> Children(qint32 parent)
    {
        QList<qint32> keys;
        // The limit of 50 keys ends the loop on a chain that links back to itself; the comparison
        // then fails instead of the test hanging.
        for (qint32 c = Link(parent, "ChildKey"); c > 0 && keys.size() < 50;
             c = Link(c, "SiblingKey"))
            keys << c;
        return keys;
    }
};

QList<qint32> Range(qint32 from, qint32 to)
{
    QList<qint32> keys;
    for (qint32 k = from; k <= to; ++k)
        keys << k;
    return keys;
}

} // namespace

TEST_F(ContentsTreeTest, TheMapIsTheOutlineInPreOrderWithSectionsAtTheTopLevel)
{
    const ContentsMap map = BuildContentsMap(Contents());
    // Must hold before going on, since the lines below index into the map. Entry 0 is the root, so
    // in the template key k stands at index k - 1: key 7 at 6.
    ASSERT_EQ(map.size(), 24u);
    EXPECT_EQ(Keys(), Range(1, 24));
    EXPECT_EQ(map[1].Name, QStringLiteral("Stage I: Initial Fire Assessment"));
    EXPECT_TRUE(map[1].IsSection());
    EXPECT_EQ(map[2].ParentKey, 2);
    EXPECT_EQ(map[2].depth, 2);
    EXPECT_FALSE(map[2].IsSection());
    EXPECT_EQ(FindEntry(map, 7), 6);
    EXPECT_EQ(FindEntry(map, 99), -1);
}

TEST_F(ContentsTreeTest, ANewProductIsTheLastOfItsSectionAndCarriesTheHighestKey)
{
    const qint32 key = KB_NewSubsection(Db(), Contents(), 7);
    EXPECT_EQ(key, 25);
    EXPECT_EQ(Children(7), (QList<qint32>{8, 9, 10, 25}));
    EXPECT_EQ(Link(25, "ParentKey"), 7);
    EXPECT_EQ(Link(25, "SiblingKey"), 0);
    const ContentsMap map = BuildContentsMap(Contents());
    // The order follows the links and not the keys: 25 comes right after 10 and before section 11.
    EXPECT_EQ(FindEntry(map, 25), FindEntry(map, 10) + 1);
    EXPECT_TRUE(map[size_t(FindEntry(map, 25))].Name.isEmpty());

    // A section without products gets its first one as its first child.
    Exec(QStringLiteral("UPDATE MarvikContents SET ChildKey = 0 WHERE Key = 18"));
    Exec(QStringLiteral("DELETE FROM MarvikContents WHERE Key IN (19, 20)"));
    // Section 18 now has no chain to append to, so the new key has to go into the ChildKey of the
    // section itself.
    const qint32 first = KB_NewSubsection(Db(), Contents(), 18);
    EXPECT_EQ(Children(18), QList<qint32>{first});
}

TEST_F(ContentsTreeTest, DeletingAProductLinksItsNeighboursAroundIt)
{
    struct Case
    {
        qint32 key;
        QList<qint32> left;
    };
    // Section 7 holds 8, 9 and 10.
    const Case cases[] = {{9, {8, 10}}, {8, {9, 10}}, {10, {8, 9}}};
    // Each case mends another link: without 9, the SiblingKey of 8 becomes 10; without 8, the
    // ChildKey of section 7 becomes 9; without 10, the SiblingKey of 9 becomes 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The chain 8, 9, 10 is built anew for each case, because the delete before it has taken a
        // row and changed a link.
        Exec(QStringLiteral("DELETE FROM MarvikContents WHERE ParentKey = 7"));
        for (qint32 k : {8, 9, 10})
            Exec(QStringLiteral("INSERT INTO MarvikContents (Key, Name, ParentKey, ChildKey, "
                                "SiblingKey) VALUES (?, ?, 7, 0, ?)"),
                 {k, QStringLiteral("Product %1").arg(k), k < 10 ? k + 1 : 0});
        SetLink(7, "ChildKey", 8);
        fake.QueueAnswer(ui::Answer::Yes);
        EXPECT_EQ(KB_DeleteSubsection(Db(), Contents(), c.key), Deleted);
        EXPECT_EQ(Children(7), c.left);
        EXPECT_EQ(
            Value(QStringLiteral("SELECT COUNT(*) FROM MarvikContents WHERE Key = ?"), {c.key})
                .toInt(),
            0);
    }
    const ui::Message& question = fake.Messages().back();
    EXPECT_EQ(question.text, QStringLiteral("Do you really want to delete Product 10"));
    EXPECT_EQ(question.title, QStringLiteral("Delete"));
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(question.defaultButton, 2);

    // The last product of a section leaves the section without a first child.
    for (qint32 k : {8, 9}) {
        // The last case left 8 and 9. Deleting 8 makes 9 the first child, and deleting 9 then has
        // to write 0 there.
        fake.QueueAnswer(ui::Answer::Yes);
        KB_DeleteSubsection(Db(), Contents(), k);
    }
    EXPECT_EQ(Link(7, "ChildKey"), 0);
}

TEST_F(ContentsTreeTest, AProductGoesWithTheProductsBelowIt)
{
    const qint32 child = KB_NewSubsection(Db(), Contents(), 9);
    const qint32 grandchild = KB_NewSubsection(Db(), Contents(), child);
    fake.QueueAnswer(ui::Answer::Yes);
    EXPECT_EQ(KB_DeleteSubsection(Db(), Contents(), 9), Deleted);
    EXPECT_EQ(fake.Messages().back().text,
              QStringLiteral(
                  "Do you really want to delete Complexity rating and the 2 entries below it"));
    for (qint32 k : {9, child, grandchild})
        EXPECT_EQ(
            Value(QStringLiteral("SELECT COUNT(*) FROM MarvikContents WHERE Key = ?"), {k}).toInt(),
            0)
            << k;
    EXPECT_EQ(Children(7), (QList<qint32>{8, 10}));
    // 24 rows, plus the 2 added below product 9, minus the 3 that go together.
    EXPECT_EQ(Rows(), 23);
}

TEST_F(ContentsTreeTest, NoAnswerAndTheSectionsChangeNothing)
{
    fake.QueueAnswer(ui::Answer::No);
    // The one queued answer is used up here. The section and the root are kept without a question,
    // which is why a single message is counted below.
    EXPECT_EQ(KB_DeleteSubsection(Db(), Contents(), 9), Kept);
    EXPECT_EQ(KB_DeleteSubsection(Db(), Contents(), 7), Kept);
    EXPECT_EQ(KB_DeleteSubsection(Db(), Contents(), RootKey), Kept);
    EXPECT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(Rows(), 24);
    EXPECT_EQ(Children(7), (QList<qint32>{8, 9, 10}));
}

TEST_F(ContentsTreeTest, AnUnlinkThatFailsDeletesNothing)
{
    // Row 9 names a parent whose chain does not hold it.
    SetLink(9, "ParentKey", 11);
    fake.QueueAnswer(ui::Answer::Yes);
    // The answer is Yes, but the chain of 11 runs from 12 to 17 and has no link to 9 that could be
    // mended. Children still finds 9 under 7, as it follows SiblingKey and does not read
    // ParentKey.
    EXPECT_EQ(KB_DeleteSubsection(Db(), Contents(), 9), Kept);
    EXPECT_EQ(Rows(), 24);
    EXPECT_EQ(Children(7), (QList<qint32>{8, 9, 10}));
    EXPECT_EQ(Children(11), Range(12, 17));
    ASSERT_EQ(fake.Messages().size(), 2u);
    EXPECT_TRUE(fake.Messages()[1].text.contains(QStringLiteral("nothing was deleted")));
    EXPECT_FALSE(TraceLines(QStringLiteral("ChildLink between 11 and 9 not found")).isEmpty());
}

TEST_F(ContentsTreeTest, LinksThatLoopOrNameMissingRowsEndTheWalk)
{
    // 10 links back to 8, 6 to a row that is not there.
    SetLink(10, "SiblingKey", 8);
    SetLink(6, "SiblingKey", 999);
    // The walk ends at a key it has met before, so 8 appears once. The key 999 still becomes an
    // entry, with no row to take a parent from.
    const ContentsMap map = BuildContentsMap(Contents());
    QList<qint32> keys;
    for (const ContentsMapEntry& e : map)
        keys << e.Key;
    EXPECT_EQ(keys, (QList<qint32>{1, 2, 3, 4, 5, 6, 999} + Range(7, 24)));
    EXPECT_EQ(map[size_t(FindEntry(map, 999))].ParentKey, 0);

    // Nothing is added to a chain that loops.
    EXPECT_THROW(KB_NewSubsection(Db(), Contents(), 7), dao::DaoError);
    EXPECT_EQ(Rows(), 24);
    EXPECT_EQ(Link(10, "SiblingKey"), 8);
}

TEST_F(ContentsTreeTest, KeysBeyondSixteenBitsAreEntriesLikeAnyOther)
{
    Exec(QStringLiteral("INSERT INTO MarvikContents (Key, Name, ParentKey, ChildKey, SiblingKey) "
                        "VALUES (70000, 'Smoke permits', 21, 0, 0)"));
    // The insert only adds the row; this link hangs it at the end of the chain of section 21. Cut
    // to sixteen bits, 70000 would become 4464.
    SetLink(24, "SiblingKey", 70000);
    EXPECT_EQ(Keys().back(), 70000);
    const qint32 key = KB_NewSubsection(Db(), Contents(), 21);
    EXPECT_EQ(key, 70001);
    EXPECT_EQ(Children(21), (QList<qint32>{22, 23, 24, 70000, 70001}));
    fake.QueueAnswer(ui::Answer::Yes);
    EXPECT_EQ(KB_DeleteSubsection(Db(), Contents(), 70000), Deleted);
    EXPECT_EQ(Children(21), (QList<qint32>{22, 23, 24, 70001}));
}
