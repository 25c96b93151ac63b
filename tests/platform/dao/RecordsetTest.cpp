/*
 * Drives recordsets over a four-row Items table and checks where the current record stands after
 * moves, seeks, writes and failed calls. The fixture fills the table, and a test then opens it as
 * a table, as an updatable select or as a snapshot, and reads rows back through Field. Table
 * recordsets are given an index before the order of their rows is relied on. ErrorOf turns a
 * failing call into its error number, so refusals are compared with the constants in err. Several
 * tests write through a second recordset or plain SQL to show which kinds follow the table and
 * which keep their rows.
 */
#include "DaoTestSupport.h"

#include <QStringList>

using namespace dao;
using daotest::AddKeyed;
using daotest::ErrorOf;

namespace {

class RecordsetTest : public daotest::DaoTest
{
protected:
    // googletest builds a new fixture for each test, so a test may delete or rename rows without
    // disturbing another. AddKeyed is passed a key and a name but no Body, and NullIsItsOwnState
    // counts on finding Body Null in row 10.
    void SetUp() override
    {
        DaoTest::SetUp();
        db = NewDatabase();
        daotest::CreateKeyedTable(*db, "Items");
        auto rs = db->OpenTable("Items");
        for (int k : {10, 20, 30, 40})
            AddKeyed(*rs, k, QString("n%1").arg(k));
    }
    // Walks from the first record in the order of the index now set, and leaves the recordset at
    // EOF, so a caller must move or seek before it reads a field again. An empty table gives an
    // empty list.
    QList<int> Keys(Recordset& rs)
    {
        QList<int> keys;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            keys << rs.Field("ItemKey").toInt();
        return keys;
    }
    std::unique_ptr<Database> db;
};

TEST_F(RecordsetTest, AddedRowsAreReadInIndexOrder)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    // The new row goes last into the table but belongs in the middle by key, between 20 and 30,
    // and first by name, since "m" sorts before "n10". One row thus tells both index orders from
    // the order of insertion.
    AddKeyed(*rs, 25, "m");
    EXPECT_EQ(Keys(*rs), (QList<int>{10, 20, 25, 30, 40}));
    EXPECT_EQ(rs->RecordCount(), 5);
    rs->SetIndex("ByName");
    QStringList names;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        names << rs->Field("Name").toString();
    EXPECT_EQ(names, (QStringList{"m", "n10", "n20", "n30", "n40"}));
}

TEST_F(RecordsetTest, TextKeysThatDifferInCaseBeyondASCIIAreOrderedAsEqualTiesInTheOrderAdded)
{
    // SQLite folds the case of ASCII letters only: it would put "Émile" before "émile".
    int key = 100;
    // The key is raised before use, so the names get 101 to 105 in this order: the three spellings
    // of one word have 101, 103 and 105, with the others between them.
    for (const char* name : {"émile", "Zoe", "Émile", "adam", "ÉMILE"})
        db->Execute("INSERT INTO Items (ItemKey, Name) VALUES (?1, ?2)",
                    {++key, QString::fromUtf8(name)});
    auto rs = db->OpenTable("Items");
    rs->SetIndex("ByName");
    // The seek lands on 104, the first name in the index, so the walk covers the whole table. The
    // three tied names come after "Zoe" and keep the order 101, 103, 105, as their first letter
    // sorts beyond the ASCII ones.
    rs->Seek(">=", QStringLiteral("adam"));
    QList<int> keys;
    for (; !rs->IsEOF(); rs->MoveNext())
        keys << rs->Field("ItemKey").toInt();
    EXPECT_EQ(keys, (QList<int>{104, 10, 20, 30, 40, 102, 101, 103, 105}));
}

TEST_F(RecordsetTest, ANumberKeyHoldingTextOrdersTheTextsAfterTheNumbersWithoutRegardToCase)
{
    // A file another program wrote may hold text in a number field; SQLite puts "B" before "a".
    db->Execute("CREATE TABLE Loose (K LONG INTEGER, N TEXT)");
    db->Execute("CREATE UNIQUE INDEX ByK ON Loose (K)");
    // The same value goes into K, which is ordered, and N, which is read back as text. Expecting 2
    // before 10 shows that numbers are compared as numbers, because as texts "10" would come
    // first.
    for (const QVariant& k : {QVariant("B"), QVariant(10), QVariant("a"), QVariant(2)})
        db->Execute("INSERT INTO Loose (K, N) VALUES (?1, ?1)", {k});
    auto rs = db->OpenTable("Loose");
    rs->SetIndex("ByK");
    QStringList keys;
    // No MoveFirst is needed: a recordset just opened and given its index stands on the first
    // record of that index.
    for (; !rs->IsEOF(); rs->MoveNext())
        keys << rs->Field("N").toString();
    EXPECT_EQ(keys, (QStringList{"2", "10", "a", "B"}));
}

TEST_F(RecordsetTest, AfterAddNewTheRecordCurrentBeforeStaysCurrent)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 30);
    ASSERT_FALSE(rs->NoMatch());
    // Key 5 is placed before the current record and shifts its position by one. The moves that
    // follow show that the place was carried along: from 30 on to 40, then back over 30 to 20.
    AddKeyed(*rs, 5, "first");
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 30);
    rs->MoveNext();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 40);
    rs->MovePrevious();
    rs->MovePrevious();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 20);
}

TEST_F(RecordsetTest, AfterEditTheEditedRecordStaysCurrentAtItsNewPlace)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 20);
    rs->Edit();
    // Key 45 takes the row from second place to last. The MovePrevious after Update must therefore
    // give 40; from the old place it would have given 10.
    rs->SetField("ItemKey", 45);
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 45); // the edit buffer
    rs->Update();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 45);
    EXPECT_EQ(rs->Field("Name").toString(), "n20");
    rs->MovePrevious();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 40);
}

TEST_F(RecordsetTest, AfterDeleteThereIsNoCurrentRecordAndMoveNextGoesToTheNextOne)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 20);
    // A delete leaves the recordset in a gap: no field can be read, yet it is not at EOF. MoveNext
    // from the gap gives 30, the row right after the deleted one, and does not skip on to 40.
    rs->Delete();
    EXPECT_EQ(ErrorOf([&] { rs->Field("Name"); }), err::NoCurrentRecord);
    EXPECT_FALSE(rs->IsEOF());
    rs->MoveNext();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 30);
    EXPECT_EQ(rs->RecordCount(), 3);

    // The same gap seen from the other side. With 20 already gone, stepping back from the deleted
    // 30 reaches 10.
    rs->Seek("=", 30);
    rs->Delete();
    rs->MovePrevious();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 10);
}

TEST_F(RecordsetTest, DeletingEveryRowInALoopEndsAtEOF)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    int deleted = 0;
    // Calling MoveNext after each Delete works because the step out of the gap lands on the
    // following row. If Delete itself moved on, this loop would skip every second row and count 2
    // instead of 4.
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        rs->Delete();
        ++deleted;
    }
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_TRUE(rs->IsBOF());
}

TEST_F(RecordsetTest, MovingPastTheEndsIsAnError)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    rs->MoveLast();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 40);
    // One step beyond the last record is allowed and sets EOF; a second step is the error. The
    // start of the table behaves the same way with BOF.
    rs->MoveNext();
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs->Field("ItemKey"); }), err::NoCurrentRecord);
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->IsBOF());
    EXPECT_EQ(ErrorOf([&] { rs->MovePrevious(); }), err::NoCurrentRecord);

    // Opened while the four rows still exist and emptied by SQL afterwards, so MoveFirst has to
    // notice that they are gone. On an empty table it raises no error but sets BOF and EOF
    // together.
    auto empty = db->OpenTable("Items");
    db->Execute("DELETE FROM Items");
    empty->MoveFirst();
    EXPECT_TRUE(empty->IsBOF());
    EXPECT_TRUE(empty->IsEOF());
    EXPECT_EQ(empty->RecordCount(), 0);
}

TEST_F(RecordsetTest, WritesNeedAddNewOrEditAndCancelUpdateDropsThem)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    // With no edit begun, both the write to a field and the Update are refused, although a current
    // record exists.
    EXPECT_EQ(ErrorOf([&] { rs->SetField("Name", "x"); }), err::NoUpdateOrAddNew);
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), err::NoUpdateOrAddNew);
    rs->Seek("=", 10);
    rs->Edit();
    rs->SetField("Name", "changed");
    EXPECT_TRUE(rs->EditMode());
    // Dropping the edit buffer brings the stored value back into view: Name reads "n10" again, not
    // "changed".
    rs->CancelUpdate();
    EXPECT_FALSE(rs->EditMode());
    EXPECT_EQ(rs->Field("Name").toString(), "n10");
    EXPECT_EQ(ErrorOf([&] { rs->Field("NoSuchField"); }), err::ItemNotFound);
}

TEST_F(RecordsetTest, FieldNamesAndTextKeysIgnoreLetterCase)
{
    auto rs = db->OpenTable("items");
    rs->SetIndex("primarykey");
    rs->Seek("=", 10);
    EXPECT_EQ(rs->Field("NAME").toString(), "n10");
    rs->SetIndex("ByName");
    rs->Seek("=", "N30");
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Field("itemkey").toInt(), 30);
    // The comparison inside SQL ignores case as well: "N40" finds the row stored as "n40".
    auto q = db->OpenRecordset("SELECT * FROM Items WHERE Name = ?1", {"N40"});
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->Field("ItemKey").toInt(), 40);
    // A unique text index refuses a key that differs only in case.
    db->CreateIndex("Items", {"UniqueName", {"Name"}, false, true});
    // Key 50 is new, so the primary key has no objection. The refusal can come only from
    // UniqueName, where "N10" equals the existing "n10".
    rs->AddNew();
    rs->SetField("ItemKey", 50);
    rs->SetField("Name", "N10");
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), err::DuplicateKey);
}

TEST_F(RecordsetTest, NullIsItsOwnState)
{
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 10);
    EXPECT_TRUE(rs->IsNull("Body"));
    EXPECT_FALSE(rs->Field("Body").isValid());
    rs->Edit();
    // An empty text is a value and must not turn into Null on its way through Update. An invalid
    // QVariant, written further down, is what stores Null.
    rs->SetField("Body", "");
    rs->Update();
    EXPECT_FALSE(rs->IsNull("Body"));
    EXPECT_EQ(rs->Field("Body").toString(), "");
    rs->Edit();
    rs->SetField("Body", QVariant());
    rs->Update();
    EXPECT_TRUE(rs->IsNull("Body"));
}

TEST_F(RecordsetTest, DuplicatePrimaryKeyIsRefusedAndNullPrimaryKeyToo)
{
    auto rs = db->OpenTable("Items");
    rs->AddNew();
    rs->SetField("ItemKey", 10);
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), err::DuplicateKey);
    // A refused Update leaves the edit open with its buffer, so the caller has to end it with
    // CancelUpdate before going on, as is done here after both failures.
    EXPECT_TRUE(rs->EditMode());
    rs->CancelUpdate();
    rs->AddNew();
    // ItemKey is left unset and so stays Null, which the primary key refuses with an error of its
    // own, distinct from the one for a duplicate.
    rs->SetField("Name", "no key");
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), err::IndexNullKey);
    rs->CancelUpdate();
    EXPECT_EQ(rs->RecordCount(), 4);
}

TEST_F(RecordsetTest, ARecordsetSeesRowsThatOthersWrite)
{
    auto a = db->OpenTable("Items");
    a->SetIndex("PrimaryKey");
    a->Seek("=", 30);
    auto b = db->OpenTable("Items");
    AddKeyed(*b, 15, "from b");
    db->Execute("UPDATE Items SET Name = ?1 WHERE ItemKey = ?2", {"renamed", 30});
    // Recordset a has neither moved nor sought since the SQL ran, so the new name must come from
    // the table and not from a value kept since the seek.
    EXPECT_EQ(a->Field("Name").toString(), "renamed");
    EXPECT_EQ(a->RecordCount(), 5);
    a->Seek("=", 15);
    EXPECT_FALSE(a->NoMatch());
    a->MovePrevious();
    EXPECT_EQ(a->Field("ItemKey").toInt(), 10);
}

TEST_F(RecordsetTest, SelectRecordsetsFilterOrderAndCount)
{
    auto rs = db->OpenRecordset("SELECT ItemKey, Name FROM Items WHERE ItemKey >= ?1 "
                                "ORDER BY ItemKey DESC",
                                {20});
    QList<int> keys;
    for (; !rs->IsEOF(); rs->MoveNext())
        keys << rs->Field("itemkey").toInt();
    EXPECT_EQ(keys, (QList<int>{40, 30, 20}));
    EXPECT_EQ(rs->RecordCount(), 3);
    auto count = db->OpenRecordset("SELECT Count(*) AS N FROM Items");
    EXPECT_EQ(count->Field("N").toInt(), 4);
    // A count has no single row behind it to write to, so AddNew is refused. Seek fails with
    // IndexNotSet here, while a table recordset without an index reports NoCurrentIndex.
    EXPECT_EQ(ErrorOf([&] { count->AddNew(); }), err::InvalidOperation);
    EXPECT_EQ(ErrorOf([&] { count->Seek("=", 1); }), err::IndexNotSet);
}

TEST_F(RecordsetTest, ASelectOnOneTableIsUpdatable)
{
    // Selects keys 20, 30 and 40 and stands on 20 at once. Edits, additions and deletions made
    // through it go to Items itself, which the table recordset at the end confirms by missing 20
    // and finding 99.
    auto rs = db->OpenRecordset("SELECT * FROM Items WHERE ItemKey > ?1 ORDER BY ItemKey", {15});
    ASSERT_EQ(rs->Field("ItemKey").toInt(), 20);
    rs->Edit();
    rs->SetField("Name", "edited");
    rs->Update();
    EXPECT_EQ(rs->Field("Name").toString(), "edited");
    AddKeyed(*rs, 99, "added");
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 20); // current stays
    rs->MoveLast();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 99); // added rows show at the end
    rs->MoveFirst();
    rs->Delete();
    rs->MoveNext();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 30);
    auto check = db->OpenTable("Items");
    check->SetIndex("PrimaryKey");
    check->Seek("=", 20);
    EXPECT_TRUE(check->NoMatch());
    check->Seek("=", 99);
    EXPECT_FALSE(check->NoMatch());
}

TEST_F(RecordsetTest, ASnapshotOfOneTableKeepsItsRowsAsTheyStoodAndIsReadOnly)
{
    auto rs = db->OpenRecordset("SELECT * FROM Items WHERE ItemKey > ?1 ORDER BY ItemKey DESC",
                                {15}, RecordsetType::Snapshot);
    // Both statements run after the snapshot was opened and before its first row is read. The old
    // names and the deleted row 30 must still appear, so the rows have to be held from the opening
    // on.
    db->Execute("UPDATE Items SET Name = 'changed'");
    db->Execute("DELETE FROM Items WHERE ItemKey = 30");
    QStringList rows;
    for (; !rs->IsEOF(); rs->MoveNext())
        rows << rs->Field("itemkey").toString() + " " + rs->Field("NAME").toString();
    EXPECT_EQ(rows, (QStringList{"40 n40", "30 n30", "20 n20"}));
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->FieldNames(), (QStringList{"ItemKey", "Name", "Body"}));
    EXPECT_EQ(ErrorOf([&] { rs->Field("ItemKey"); }), err::NoCurrentRecord);
    // The walk ended at EOF, where reading any field gives NoCurrentRecord. Going back to a record
    // lets the unknown name below be reported as ItemNotFound.
    rs->MoveFirst();
    EXPECT_EQ(rs->Field("ItemKey"), QVariant(40)); // a Long reads as an int, as in a dynaset
    EXPECT_TRUE(rs->IsNull("Body"));
    EXPECT_EQ(ErrorOf([&] { rs->Field("Missing"); }), err::ItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs->Edit(); }), err::InvalidOperation);
    EXPECT_EQ(ErrorOf([&] { rs->AddNew(); }), err::InvalidOperation);
    EXPECT_EQ(ErrorOf([&] { rs->Delete(); }), err::InvalidOperation);
    EXPECT_EQ(ErrorOf([&] { rs->TableChangeMark(); }), err::InvalidOperation);
    // Holding its own rows does not let a snapshot outlive its database: after Close, reads fail
    // as they do for other recordsets.
    db->Close();
    EXPECT_EQ(ErrorOf([&] { rs->Field("ItemKey"); }), err::ObjectClosed);
}

TEST_F(RecordsetTest, ASnapshotOfManyRowsReadsEachRowAtEveryPosition)
{
    db->Execute("DELETE FROM Items");
    const int rows = 1500; // more values than one block of the snapshot's store
    // Body is Null for multiples of 3, otherwise k % 50 letters long. Row 50 therefore has an
    // empty text that is not Null, and row 3 a true Null, so the store must keep the two apart.
    for (int k = 1; k <= rows; ++k)
        db->Execute(
            "INSERT INTO Items (ItemKey, Name, Body) VALUES (?1, ?2, ?3)",
            {k, QString("n%1").arg(k), k % 3 ? QVariant(QString(k % 50, 'b')) : QVariant()});
    auto rs = db->OpenRecordset("SELECT Body, ItemKey, Name FROM Items ORDER BY ItemKey", {},
                                RecordsetType::Snapshot);
    ASSERT_EQ(rs->RecordCount(), rows);
    int k = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        ++k;
        ASSERT_EQ(rs->Field("ItemKey").toInt(), k);
        ASSERT_EQ(rs->Field("Name").toString(), QString("n%1").arg(k));
        ASSERT_EQ(rs->IsNull("Body"), k % 3 == 0) << k;
    }
    EXPECT_EQ(k, rows);
    // Jumps out of sequence, from the last row to the first and then into the middle. Positions
    // count from 0 and keys from 1: position 777 is key 778, whose Body is 28 letters, as 778 % 3
    // is 1 and 778 % 50 is 28.
    for (int position : {rows - 1, 0, 1023 / 3, 1024 / 3, 777}) {
        rs->SetAbsolutePosition(position);
        EXPECT_EQ(rs->Field("ItemKey").toInt(), position + 1);
        EXPECT_EQ(rs->Field("Body").toString(),
                  (position + 1) % 3 ? QString((position + 1) % 50, 'b') : QString());
    }
}

TEST_F(RecordsetTest, AHeldValueIsCheckedAsAFieldIs)
{
    auto rs = db->OpenRecordset("SELECT ItemKey, Name FROM Items ORDER BY ItemKey", {},
                                RecordsetType::Snapshot);
    EXPECT_EQ(rs->Held("itemkey").i, 10);
    EXPECT_EQ(rs->Held("Name").kind, Recordset::HeldValue::Kind::Other); // text: read by Field
    EXPECT_EQ(ErrorOf([&] { rs->Held("Missing"); }), err::ItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs->HeldColumn("Missing"); }), err::ItemNotFound);
    std::vector<int> keys;
    // HeldColumn gives the values of all four rows, whichever record is current, while Held reads
    // the current one and fails at EOF.
    for (const auto& held : rs->HeldColumn("ItemKey"))
        keys.push_back(held.i);
    EXPECT_EQ(keys, (std::vector<int>{10, 20, 30, 40}));
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_EQ(ErrorOf([&] { rs->Held("ItemKey"); }), err::NoCurrentRecord);
    // Four rows have the positions 0 to 3, so 4 is refused and does not stand for EOF. A valid
    // position then works even though the recordset was at EOF.
    EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(4); }), err::InvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(-1); }), err::InvalidArgument);
    rs->SetAbsolutePosition(2);
    EXPECT_EQ(rs->Held("ItemKey").i, 30);
    db->Close();
    EXPECT_EQ(ErrorOf([&] { rs->Held("ItemKey"); }), err::ObjectClosed);
    EXPECT_EQ(ErrorOf([&] { rs->HeldColumn("ItemKey"); }), err::ObjectClosed);
    EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(0); }), err::ObjectClosed);
}

TEST_F(RecordsetTest, ARecordsetOfAClosedDatabaseFailsCleanly)
{
    auto rs = db->OpenTable("Items");
    db->Close();
    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), err::ObjectClosed);
}

} // namespace
