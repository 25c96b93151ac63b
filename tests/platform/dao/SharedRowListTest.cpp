#include "DaoTestSupport.h"

using namespace dao;

namespace {

// Table-type recordsets opened on an unchanged table share the rows their database read last;
// these tests check that sharing never lets a recordset see a table as it no longer stands.
class SharedRowListTest : public daotest::DaoTest
{
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db = NewDatabase();
        daotest::CreateKeyedTable(*db, "Items");
        auto rs = db->OpenTable("Items");
        for (int key : {30, 10, 20})
            daotest::AddKeyed(*rs, key, QStringLiteral("Item %1").arg(key));
    }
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
    EXPECT_EQ(reader->RecordCount(), 3);

    EXPECT_EQ(Names(*db), (QStringList{"Item 10", "Item 15", "Renamed"}));
}

TEST_F(SharedRowListTest, ARecordsetKeepsItsRecordWhileTheOneWhoseRowsItSharesWritesOn)
{
    auto writer = OpenOn(*db, 10);
    daotest::AddKeyed(*writer, 25, "Item 25");
    auto reader = OpenOn(*db, 20); // takes the rows as the writer left them
    daotest::AddKeyed(*writer, 5, "Item 5");
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 20);
    writer->Seek("=", 10);
    writer->Delete();
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 20);
    reader->MoveNext();
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 25);
    reader->MovePrevious();
    reader->MovePrevious();
    EXPECT_EQ(reader->Field("ItemKey").toInt(), 5);
    EXPECT_EQ(Names(*db), (QStringList{"Item 5", "Item 20", "Item 25", "Item 30"}));
}

TEST_F(SharedRowListTest, AnOpenAfterARollbackSeesTheRowsAsTheyWereBefore)
{
    EXPECT_EQ(Names(*db), (QStringList{"Item 10", "Item 20", "Item 30"}));
    db->BeginTrans();
    {
        auto rs = OpenOn(*db, 20);
        rs->Edit();
        rs->SetField("Name", "Changed");
        rs->Update();
        daotest::AddKeyed(*rs, 40, "Item 40");
        rs->Seek("=", 10);
        rs->Delete();
    }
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
    before->Seek("=", 20);
    EXPECT_EQ(before->Field("Extra").toInt(), 7);
}

TEST_F(SharedRowListTest, AnotherIndexOfTheSameTableKeepsItsOwnOrder)
{
    auto byKey = OpenOn(*db, 10);
    auto byName = db->OpenTable("Items");
    byName->SetIndex("ByName");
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
    EXPECT_EQ(Names(*mine), (QStringList{"Item 10", "Item 20", "Item 30"}));
    {
        auto rs = OpenOn(*other, 10);
        daotest::AddKeyed(*rs, 25, "Item 25");
        rs->Edit();
        rs->SetField("Name", "Other");
        rs->Update();
    }
    EXPECT_EQ(Names(*mine), (QStringList{"Other", "Item 20", "Item 25", "Item 30"}));
}

} // namespace
