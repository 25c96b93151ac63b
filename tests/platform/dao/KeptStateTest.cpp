#include "DaoTestSupport.h"

#include <functional>

using namespace dao;

namespace {

// A handle keeps prepared statements, what it learnt of each select, the values a dynaset read
// with its rows and a change mark per table; these tests check that none of them ever shows a
// table as it no longer stands.
class KeptStateTest : public daotest::DaoTest
{
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db = NewDatabase();
        daotest::CreateKeyedTable(*db, "Items");
        daotest::CreateKeyedTable(*db, "Others");
        auto rs = db->OpenTable("Items");
        for (int key : {10, 20, 30})
            daotest::AddKeyed(*rs, key, QStringLiteral("Item %1").arg(key));
    }
    // A dynaset of the items in key order, on the item of the key.
    std::unique_ptr<Recordset> DynasetOn(int key)
    {
        auto rs = db->OpenRecordset("SELECT * FROM Items ORDER BY ItemKey");
        while (!rs->IsEOF() && rs->Field("ItemKey").toInt() != key)
            rs->MoveNext();
        return rs;
    }
    void Rename(Recordset& rs, const QString& name)
    {
        rs.Edit();
        rs.SetField("Name", name);
        rs.Update();
    }
    std::unique_ptr<Database> db;
};

TEST_F(KeptStateTest, ASelectRunAgainAfterTheTableChangedShapeSeesItsNewFields)
{
    const QString sql = "SELECT * FROM Items WHERE ItemKey = ?1";
    EXPECT_EQ(db->OpenRecordset(sql, {10})->FieldNames(), (QStringList{"ItemKey", "Name", "Body"}));
    db->AddField("Items", {"Extra", FieldType::Long});
    db->Execute("UPDATE Items SET Extra = 7 WHERE ItemKey = 10");
    auto added = db->OpenRecordset(sql, {10});
    EXPECT_EQ(added->FieldNames(), (QStringList{"ItemKey", "Name", "Body", "Extra"}));
    EXPECT_EQ(added->Field("Extra").toInt(), 7);
    db->DeleteField("Items", "Body");
    EXPECT_EQ(db->OpenRecordset(sql, {10})->FieldNames(),
              (QStringList{"ItemKey", "Name", "Extra"}));

    // A table dropped and made again by plain SQL.
    db->Execute("CREATE TABLE Loose (a INTEGER, b TEXT)");
    db->Execute("INSERT INTO Loose VALUES (1, 'one')");
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Loose")->FieldNames(), (QStringList{"a", "b"}));
    db->Execute("DROP TABLE Loose");
    db->Execute("CREATE TABLE Loose (a INTEGER, b TEXT, c INTEGER)");
    db->Execute("INSERT INTO Loose VALUES (2, 'two', 3)");
    auto loose = db->OpenRecordset("SELECT * FROM Loose");
    EXPECT_EQ(loose->FieldNames(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(loose->Field("c").toInt(), 3);
}

TEST_F(KeptStateTest, ADynasetReadsARowAgainOnceAnyoneChangedItsTable)
{
    const std::vector<std::pair<const char*, std::function<void()>>> writers{
        {"Execute", [&] { db->Execute("UPDATE Items SET Name = 'changed' WHERE ItemKey = 20"); }},
        {"a table-type recordset",
         [&] {
             auto rs = db->OpenTable("Items");
             rs->SetIndex("PrimaryKey");
             rs->Seek("=", 20);
             Rename(*rs, "changed");
         }},
        {"another dynaset", [&] { Rename(*DynasetOn(20), "changed"); }},
    };
    for (const auto& [writer, write] : writers) {
        SCOPED_TRACE(writer);
        db->Execute("UPDATE Items SET Name = 'Item 20' WHERE ItemKey = 20");
        auto rs = DynasetOn(20);
        ASSERT_EQ(rs->Field("Name").toString(), "Item 20");
        write();
        EXPECT_EQ(rs->Field("Name").toString(), "changed");
    }

    // A rollback brings the stored value back.
    auto rs = DynasetOn(10);
    db->BeginTrans();
    db->BeginTrans();
    Rename(*DynasetOn(10), "inside");
    EXPECT_EQ(rs->Field("Name").toString(), "inside");
    db->Rollback();
    EXPECT_EQ(rs->Field("Name").toString(), "Item 10");
    db->Rollback();

    // Its own edit changes only the edited row.
    Rename(*rs, "own");
    rs->MoveNext();
    EXPECT_EQ(rs->Field("Name").toString(), "changed");
    rs->MovePrevious();
    EXPECT_EQ(rs->Field("Name").toString(), "own");
}

TEST_F(KeptStateTest, TheChangeMarkOfATableMovesWithEveryChangeOfItsRows)
{
    auto onItems = [&](const std::function<void(Recordset&)>& change) {
        auto rs = db->OpenTable("Items");
        rs->SetIndex("PrimaryKey");
        rs->Seek("=", 10);
        change(*rs);
    };
    const std::vector<std::tuple<const char*, bool, std::function<void()>>> cases{
        {"an added row", true,
         [&] { onItems([](Recordset& rs) { daotest::AddKeyed(rs, 5, "x"); }); }},
        {"an edited row", true, [&] { onItems([&](Recordset& rs) { Rename(rs, "y"); }); }},
        {"a deleted row", true, [&] { onItems([](Recordset& rs) { rs.Delete(); }); }},
        {"an Execute on another table", true,
         [&] { db->Execute("INSERT INTO Others (ItemKey) VALUES (1)"); }},
        {"a new field", true,
         [&] {
             db->AddField("Items", {"More", FieldType::Long});
         }},
        {"a rolled-back savepoint", true,
         [&] {
             db->BeginTrans();
             db->BeginTrans();
             db->Rollback();
             db->CommitTrans();
         }},
        {"a recordset write to another table", false,
         [&] { daotest::AddKeyed(*db->OpenTable("Others"), 2, "z"); }},
        {"a read", false, [&] { DynasetOn(30)->Field("Name"); }},
    };
    for (const auto& [what, moves, change] : cases) {
        SCOPED_TRACE(what);
        const ChangeMark before = db->TableChangeMark("Items");
        change();
        EXPECT_EQ(!(db->TableChangeMark("Items") == before), moves);
    }
    EXPECT_TRUE(db->OpenRecordset("SELECT * FROM Items")->TableChangeMark() ==
                db->TableChangeMark("items"));

    // Another handle's marks never equal these, and on a shared file its writes move them.
    db->Close();
    auto first = Database::Open(Path(), OpenMode::Shared);
    auto second = Database::Open(Path(), OpenMode::Shared);
    EXPECT_FALSE(first->TableChangeMark("Items") == second->TableChangeMark("Items"));
    const ChangeMark before = first->TableChangeMark("Items");
    second->Execute("UPDATE Items SET Name = 'elsewhere'");
    EXPECT_FALSE(first->TableChangeMark("Items") == before);
}

TEST_F(KeptStateTest, AbsolutePositionMakesTheRecordAtItCurrent)
{
    auto dynaset = db->OpenRecordset("SELECT * FROM Items ORDER BY ItemKey DESC");
    auto table = db->OpenTable("Items");
    table->SetIndex("PrimaryKey");
    for (Recordset* rs : {dynaset.get(), table.get()}) {
        rs->SetAbsolutePosition(1);
        EXPECT_EQ(rs->AbsolutePosition(), 1);
        EXPECT_EQ(rs->Field("ItemKey").toInt(), 20);
        EXPECT_EQ(daotest::ErrorOf([&] { rs->SetAbsolutePosition(3); }), err::InvalidArgument);
        EXPECT_EQ(daotest::ErrorOf([&] { rs->SetAbsolutePosition(-1); }), err::InvalidArgument);
        rs->Delete();
        EXPECT_EQ(rs->AbsolutePosition(), -1);
        daotest::AddKeyed(*rs, 20, "Item 20");
    }
    dynaset->SetAbsolutePosition(0);
    EXPECT_EQ(dynaset->Field("ItemKey").toInt(), 30);
    dynaset->MoveLast();
    EXPECT_EQ(dynaset->AbsolutePosition(), 2); // the row it added shows at its end
    EXPECT_EQ(dynaset->Field("ItemKey").toInt(), 20);
}

} // namespace
