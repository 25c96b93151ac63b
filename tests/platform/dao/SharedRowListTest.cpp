/*
 * Checks that table recordsets stay correct when they share the rows their database read last.
 * Most tests open several recordsets on Items, change the table through one of them, through SQL,
 * a rollback or a second handle, and then compare what the others and a newly opened one see. Two
 * rules run through the tests: a recordset keeps its current record while rows come and go around
 * it, and a new recordset does not get rows from before a change. OpenOn and Names supply the
 * positioned and the fresh recordsets for this.
 */
#include "DaoTestSupport.h"

using namespace dao;

namespace {

// Table-type recordsets opened on an unchanged table share the rows their database read last;
// these tests check that sharing never lets a recordset see a table as it no longer stands.
class SharedRowListTest : public daotest::DaoTest
{
protected:
    // The keys go in as 30, 10, 20, so reading them back as 10, 20, 30 shows the work of the index
    // and not the order of insertion.
    void SetUp() override
    {
        DaoTest::SetUp();
        db = NewDatabase();
        daotest::CreateKeyedTable(*db, "Items");
        auto rs = db->OpenTable("Items");
        for (int key : {30, 10, 20})
            daotest::AddKeyed(*rs, key, QStringLiteral("Item %1").arg(key));
    }
    // The recordset comes back even if the key is missing, and then has no current record. A
    // caller that is not sure of the key checks NoMatch before reading a field.
    std::unique_ptr<Recordset> OpenOn(Database& on, int key)
    {
        auto rs = on.OpenTable("Items");
        rs->SetIndex("PrimaryKey");
        rs->Seek("=", key);
        return rs;
    }
    // The names in primary-key order, as a fresh recordset of the database reads them.
    static QStringList Names(Database& on)
    {
        // A new recordset is opened on each call, so the list shows what an open gets at that
        // moment, shared rows included.
        auto rs = on.OpenTable("Items");
        rs->SetIndex("PrimaryKey");
        QStringList names;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
            names << rs->Field("Name").toString();
        return names;
    }
    std::unique_ptr<Database> db;
};

TEST_F(SharedRowListTest, ChangesThroughOneRecordsetShowInTheOthersOpenOnTheSameTable)
{
    // Both recordsets are open before the first change, so the reader has to learn of the writer's
    // additions, edits and deletions without being opened again.
    auto reader = OpenOn(*db, 20);
    auto writer = OpenOn(*db, 10);
    ASSERT_FALSE(reader->NoMatch());

    daotest::AddKeyed(*writer, 15, "Item 15");
    EXPECT_EQ(writer->Field("ItemKey").toInt(), 10); // stays where it was before AddNew
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 20); // a row added before it moves nothing
    reader->Seek("=", 15);
    EXPECT_FALSE(reader->NoMatch());
    EXPECT_EQ(reader->Field("Name").toString(), "Item 15");

    writer->Seek("=", 20);
    writer->Edit();
    writer->SetField("Name", "Renamed");
    writer->Update();
    EXPECT_EQ(writer->Field("Name").toString(), "Renamed"); // stays on the edited record
    reader->Seek("=", 20);
    EXPECT_EQ(reader->Field("Name").toString(), "Renamed");

    writer->Seek("=", 30);
    writer->Delete();
    EXPECT_EQ(daotest::ErrorOf([&] { writer->Field("Name"); }), err::NoCurrentRecord);
    reader->Seek("=", 30);
    EXPECT_TRUE(reader->NoMatch());
    // Three rows at the start, one added and one deleted leave three, and the reader counts them
    // right although the writer made both changes.
    EXPECT_EQ(reader->RecordCount(), 3);

    EXPECT_EQ(Names(*db), (QStringList{"Item 10", "Item 15", "Renamed"}));
}

TEST_F(SharedRowListTest, ARecordsetKeepsItsRecordWhileTheOneWhoseRowsItSharesWritesOn)
{
    auto writer = OpenOn(*db, 10);
    daotest::AddKeyed(*writer, 25, "Item 25");
    auto reader = OpenOn(*db, 20); // takes the rows as the writer left them
    // The writer goes on changing rows the reader has taken over. Adding 5 and deleting 10 both
    // happen before the reader's record, so a place kept as a bare row number would be at risk of
    // pointing at another record.
    daotest::AddKeyed(*writer, 5, "Item 5");
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 20);
    writer->Seek("=", 10);
    writer->Delete();
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 20);
    reader->MoveNext();
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 25);
    reader->MovePrevious();
    // Two steps back from 25 pass 20 and reach 5, since 10 is gone and 5 was added after the
    // reader opened.
    reader->MovePrevious();
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 5);
    EXPECT_EQ(Names(*db), (QStringList{"Item 5", "Item 20", "Item 25", "Item 30"}));
}

TEST_F(SharedRowListTest, AnOpenAfterARollbackSeesTheRowsAsTheyWereBefore)
{
    EXPECT_EQ(Names(*db), (QStringList{"Item 10", "Item 20", "Item 30"}));
    db->BeginTrans();
    {
        // The recordset lives in its own block and is gone before the rollback, so what is tested
        // is the rows the database itself still has at hand.
        auto rs = OpenOn(*db, 20);
        rs->Edit();
        rs->SetField("Name", "Changed");
        rs->Update();
        daotest::AddKeyed(*rs, 40, "Item 40");
        rs->Seek("=", 10);
        rs->Delete();
    }
    // Reading here matters: it makes the changed rows the ones read last. After Rollback they must
    // be thrown away, or the next open would show "Changed" and key 40 again.
    EXPECT_EQ(Names(*db), (QStringList{"Changed", "Item 30", "Item 40"}));
    db->Rollback();
    EXPECT_EQ(Names(*db), (QStringList{"Item 10", "Item 20", "Item 30"}));
    auto rs = OpenOn(*db, 40);
    EXPECT_TRUE(rs->NoMatch());
}

TEST_F(SharedRowListTest, RecordsetsSeeValuesChangedBySql)
{
    auto before = OpenOn(*db, 20);
    EXPECT_EQ(before->Field("Name").toString(), "Item 20");
    // SQL goes past the recordsets, so no recordset has updated the shared rows. Both the one
    // already open and a new one must still read the new name.
    db->Execute("UPDATE Items SET Name = 'By SQL' WHERE ItemKey = 20");
    EXPECT_EQ(before->Field("Name").toString(), "By SQL");
    EXPECT_EQ(OpenOn(*db, 20)->Field("Name").toString(), "By SQL");
}

TEST_F(SharedRowListTest, AFieldAddedAfterAnOpenIsReadableInEveryRecordset)
{
    auto before = OpenOn(*db, 20);
    EXPECT_EQ(before->Field("Name").toString(), "Item 20");
    db->AddField("Items", {"Extra", FieldType::Long});
    db->Execute("UPDATE Items SET Extra = 7 WHERE ItemKey = 20");
    auto after = OpenOn(*db, 20);
    EXPECT_EQ(after->Field("Extra").toInt(), 7);
    EXPECT_EQ(after->Field("Name").toString(), "Item 20");
    // The recordset opened before the field existed seeks again and must then read Extra by name,
    // though its first read was made with the old layout.
    before->Seek("=", 20);
    EXPECT_EQ(before->Field("Extra").toInt(), 7);
}

TEST_F(SharedRowListTest, AnotherIndexOfTheSameTableKeepsItsOwnOrder)
{
    auto byKey = OpenOn(*db, 10);
    auto byName = db->OpenTable("Items");
    byName->SetIndex("ByName");
    // One row takes opposite ends in the two orders: key 5 is first by ItemKey, and "Zeta" is last
    // by Name. Had the two recordsets shared one order, one of the checks below would fail.
    daotest::AddKeyed(*byKey, 5, "Zeta");
    byName->MoveLast();
    EXPECT_EQ(byName->Field("ItemKey").toInt(), 5);
    byName->Seek("=", "item 20");
    EXPECT_EQ(byName->Field("ItemKey").toInt(), 20);
    byKey->MoveFirst();
    EXPECT_EQ(byKey->Field("Name").toString(), "Zeta");
}

TEST_F(SharedRowListTest, AnOpenSeesRowsAnotherHandleOfASharedFileAdded)
{
    db->Close();
    auto mine = Database::Open(Path(), OpenMode::Shared);
    auto other = Database::Open(Path(), OpenMode::Shared);
    // This first read gives the handle rows that it could reuse. Without it the later open would
    // have nothing stale to fall back on and the test would prove nothing.
    EXPECT_EQ(Names(*mine), (QStringList{"Item 10", "Item 20", "Item 30"}));
    {
        auto rs = OpenOn(*other, 10);
        daotest::AddKeyed(*rs, 25, "Item 25");
        // Adding key 25 left the recordset on key 10, so this edit renames that record and not the
        // one just added.
        rs->Edit();
        rs->SetField("Name", "Other");
        rs->Update();
    }
    EXPECT_EQ(Names(*mine), (QStringList{"Other", "Item 20", "Item 25", "Item 30"}));
}

// A table-type recordset reads its rows when it is first used, not when it is opened; whatever
// changes the table in between, it stands on the record that was first when it was opened.
TEST_F(SharedRowListTest, ARecordsetNotUsedYetStandsOnTheRecordThatWasFirstWhenItWasOpened)
{
    // Each change is run on a database of its own, inside an open transaction that has already
    // added the rows 10 and 20. The last one rolls that transaction back and so removes both rows,
    // while the table, created earlier, remains.
    const std::vector<std::pair<const char*, std::function<void(Database&)>>> changes{
        {"a row added before it by another recordset",
         [](Database& on) { daotest::AddKeyed(*on.OpenTable("Items"), 5, "Item 5"); }},
        {"a row added before it by SQL",
         [](Database& on) { on.Execute("INSERT INTO Items (ItemKey, Name) VALUES (5, 'x')"); }},
        {"the first row deleted by SQL",
         [](Database& on) { on.Execute("DELETE FROM Items WHERE ItemKey = 10"); }},
        {"a rollback of the row it was opened on", [](Database& on) { on.Rollback(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The file name is derived from the description of the change, which gives each round a
        // separate file.
        auto fresh = NewDatabase(QStringLiteral("%1.tvl").arg(qHash(QString::fromLatin1(what))));
        daotest::CreateKeyedTable(*fresh, "Items");
        fresh->BeginTrans();
        daotest::AddKeyed(*fresh->OpenTable("Items"), 10, "Item 10");
        daotest::AddKeyed(*fresh->OpenTable("Items"), 20, "Item 20");
        // Nothing is read through this recordset before the change, whereas the next one is made
        // to read its rows by MoveFirst. That one serves as the measure for the other.
        auto lazy = fresh->OpenTable("Items");
        lazy->SetIndex("PrimaryKey");
        auto eager = fresh->OpenTable("Items");
        eager->SetIndex("PrimaryKey");
        eager->MoveFirst();
        change(*fresh);
        // Both see the change alike: on the same record, or on none when it is gone.
        const int lazyError = daotest::ErrorOf([&] { lazy->Field("ItemKey"); });
        const int eagerError = daotest::ErrorOf([&] { eager->Field("ItemKey"); });
        // ErrorOf gives 0 when the field could be read, and the keys are compared only then. With
        // key 5 added, both should still be on 10; with 10 deleted, both should report the same
        // error.
        EXPECT_EQ(lazyError, eagerError);
        if (lazyError == 0)
            EXPECT_EQ(lazy->Field("ItemKey").toInt(), eager->Field("ItemKey").toInt());
        lazy->MoveNext();
        eager->MoveNext();
        EXPECT_EQ(lazy->IsEOF(), eager->IsEOF());
        if (!eager->IsEOF())
            EXPECT_EQ(lazy->Field("ItemKey").toInt(), eager->Field("ItemKey").toInt());
        // The rollback case has already ended its transaction, so a commit without this check
        // would have none to work on.
        if (fresh->InTransaction())
            fresh->CommitTrans();
    }
}

TEST_F(SharedRowListTest, RowsAddedThroughARecordsetNotUsedYetAreNotItsCurrentRecord)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    // The recordset has not read any rows when it adds its own. Key 5 becomes the first row of the
    // table, yet the current record must be 10, with 5 one step before it.
    daotest::AddKeyed(*rs, 5, "Item 5");
    daotest::AddKeyed(*rs, 15, "Item 15");
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 10); // first when it was opened
    rs->MovePrevious();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 5);
    EXPECT_EQ(rs->RecordCount(), 5);

    auto empty = NewDatabase("empty.tvl");
    daotest::CreateKeyedTable(*empty, "Items");
    auto adding = empty->OpenTable("Items");
    adding->SetIndex("PrimaryKey");
    daotest::AddKeyed(*adding, 1, "One");
    EXPECT_TRUE(adding->IsEOF()); // an empty table has no first record
    // The added row exists but is not current, so it has to be reached by a move.
    adding->MoveFirst();
    EXPECT_EQ(adding->Field("Name").toString(), "One");
}

// Thousands of rows added in the middle of a table, through recordsets opened for each row as
// the model opens them, between seeks: every recordset sees the table in order.
TEST_F(SharedRowListTest, ALongTableGrownInItsMiddleRowByRowStaysInOrder)
{
    Transaction change(*db); // one write to the disk
    {
        auto rs = db->OpenTable("Items");
        // Adds the even keys from 1000 to 3998, which makes 1500 rows with a gap after each one
        // for the odd keys that follow.
        for (int key = 1000; key < 4000; key += 2)
            daotest::AddKeyed(*rs, key, QStringLiteral("Item %1").arg(key));
    }
    // Fills the gaps from 3001 down to 1001, 1001 rows in all. The even neighbour sought first is
    // always present, and the new row goes in right after it, so each insertion falls in the
    // middle of the rows and not at the end.
    for (int key = 3001; key > 1000; key -= 2) {
        auto seek = OpenOn(*db, key - 1);
        ASSERT_FALSE(seek->NoMatch());
        auto rs = db->OpenTable("Items");
        rs->SetIndex("PrimaryKey");
        daotest::AddKeyed(*rs, key, QStringLiteral("Item %1").arg(key));
    }
    auto check = db->OpenTable("Items");
    check->SetIndex("PrimaryKey");
    EXPECT_EQ(check->RecordCount(), 3 + 1500 + 1001);
    int previous = 0;
    int count = 0;
    for (check->MoveFirst(); !check->IsEOF(); check->MoveNext(), ++count) {
        const int key = check->Field("ItemKey").toInt();
        // The comparison is strict, so a row listed twice fails here just as one out of order
        // does. Starting from 0 lets the first key, 10, pass.
        ASSERT_LT(previous, key);
        previous = key;
    }
    EXPECT_EQ(count, 2504);
    // Takes keys at and around the seams: the first row, both ends of the filled range, and the
    // even keys beyond it. Above 3001 no odd keys were added, so the next key is 3002.
    for (int key : {10, 1000, 1001, 2999, 3001, 3002, 3998}) {
        check->Seek("=", key);
        EXPECT_FALSE(check->NoMatch()) << key;
        EXPECT_EQ(check->Field("ItemKey").toInt(), key);
    }
    check->Seek(">", 3001);
    EXPECT_EQ(check->Field("ItemKey").toInt(), 3002);
    check->Seek("<", 1001);
    EXPECT_EQ(check->Field("ItemKey").toInt(), 1000);
    // Positions 0 to 2 hold 10, 20 and 30, and from position 3 the keys run without gaps from
    // 1000, so position 1000 is key 1997. Seeking that key must lead back to the same position.
    check->SetAbsolutePosition(1000);
    const int at = check->Field("ItemKey").toInt();
    check->Seek("=", at);
    EXPECT_EQ(check->AbsolutePosition(), 1000);
}

} // namespace
