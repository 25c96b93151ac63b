/*
 * Changes table definitions through Database and checks that the rows, the indexes and the
 * recordsets already open agree with them. The fixture builds an Outcomes table with a primary key
 * of two fields and four rows, which the tests then reshape by adding and deleting fields, indexes
 * and tables. Order matters in these changes: a field cannot be deleted while an index uses it,
 * and an index name must be free before it is used again. ErrorOf gives 0 when a call succeeds, so
 * some expectations compare with 0.
 */
#include "DaoTestSupport.h"

using namespace dao;
using daotest::ErrorOf;

namespace {

class SchemaTest : public daotest::DaoTest
{
protected:
    // The rows go in as 3.2, 3.1, 1.2, 1.1, the reverse of their key order, and each Name spells
    // out its key so that a row can be recognised after the key fields are gone. CostSource is
    // left without a value.
    void SetUp() override
    {
        DaoTest::SetUp();
        db = NewDatabase();
        // The older Outcomes layout: keyed by alternative and outcome number.
        db->CreateTable("Outcomes",
                        {{"AlternativeKey", FieldType::Long},
                         {"OutcomeNumber", FieldType::Long},
                         {"Name", FieldType::Text},
                         {"CostSource", FieldType::Long}},
                        {{"PrimaryKey", {"AlternativeKey", "OutcomeNumber"}, true}});
        auto rs = db->OpenTable("Outcomes");
        for (int a : {3, 1})
            for (int b : {2, 1}) {
                rs->AddNew();
                rs->SetField("AlternativeKey", a);
                rs->SetField("OutcomeNumber", b);
                rs->SetField("Name", QString("%1.%2").arg(a).arg(b));
                rs->Update();
            }
    }
    std::unique_ptr<Database> db;
};

TEST_F(SchemaTest, ThePrimaryKeyCanBeRebuiltOnANewFieldAndTheOldFieldsDeleted)
{
    db->AddField("Outcomes", {"ItemKey", FieldType::Long});
    auto rs = db->OpenTable("Outcomes");
    rs->SetIndex("PrimaryKey");
    // The walk follows PrimaryKey while writing ItemKey, which is not part of that index yet. An
    // edited row therefore keeps its place and the loop meets each row once.
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        rs->Edit();
        // Folds the two old numbers into one: alternative 3 with outcome 2 becomes 32. The results
        // 11, 12, 31 and 32 are distinct, as the new primary key requires.
        rs->SetField("ItemKey",
                     rs->Field("AlternativeKey").toInt() * 10 + rs->Field("OutcomeNumber").toInt());
        rs->Update();
    }
    // Both calls must fail while the old index stands, and they show why the next steps run in
    // this order: drop the index, build the new one, and then delete the fields.
    EXPECT_EQ(ErrorOf([&] { db->DeleteField("Outcomes", "AlternativeKey"); }), err::FieldInIndex);
    EXPECT_EQ(ErrorOf([&] {
                  db->CreateIndex("Outcomes", {"PrimaryKey", {"ItemKey"}, true});
              }),
              err::IndexExists);
    db->DeleteIndex("Outcomes", "PrimaryKey");
    db->CreateIndex("Outcomes", {"PrimaryKey", {"ItemKey"}, true});
    db->DeleteField("Outcomes", "AlternativeKey");
    db->DeleteField("Outcomes", "outcomenumber");

    std::vector<FieldDef> fields = db->Fields("Outcomes");
    QStringList names;
    for (const FieldDef& f : fields)
        names << f.name;
    // The remaining fields keep their order, and the one added later comes last.
    EXPECT_EQ(names, (QStringList{"Name", "CostSource", "ItemKey"}));
    const auto indexes = db->Indexes("Outcomes");
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_EQ(indexes[0].name, "PrimaryKey");
    EXPECT_TRUE(indexes[0].primary);
    EXPECT_EQ(indexes[0].fields, QStringList{"ItemKey"});

    rs = db->OpenTable("Outcomes");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 32);
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Field("Name").toString(), "3.2");
    rs->AddNew();
    // Key 11 already belongs to the row once known as 1.1, so its refusal shows that the rebuilt
    // index guards uniqueness and does not just order the rows.
    rs->SetField("ItemKey", 11);
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), err::DuplicateKey);
}

TEST_F(SchemaTest, AUniqueIndexOnDuplicateValuesIsRefused)
{
    // The outcome numbers 1 and 2 each occur under both alternatives, so a unique index cannot be
    // built. The refusal must leave nothing behind: one index remains, and the same name can be
    // used at once for an index that allows duplicates.
    EXPECT_EQ(ErrorOf([&] {
                  db->CreateIndex("Outcomes", {"ByNumber", {"OutcomeNumber"}, false, true});
              }),
              err::DuplicateKey);
    EXPECT_EQ(db->Indexes("Outcomes").size(), 1u);
    db->CreateIndex("Outcomes", {"ByNumber", {"OutcomeNumber"}});
    // The new field is Null in all four rows. An index that is neither primary nor unique accepts
    // that, while a primary key refuses Null.
    db->AddField("Outcomes", {"Empty", FieldType::Long});
    EXPECT_EQ(ErrorOf([&] { db->CreateIndex("Outcomes", {"Other", {"Empty"}, false}); }), 0);
    EXPECT_EQ(ErrorOf([&] { db->DeleteIndex("Outcomes", "Other"); }), 0);
    EXPECT_EQ(ErrorOf([&] { db->DeleteIndex("Outcomes", "Other"); }), err::ItemNotFound);
    EXPECT_EQ(ErrorOf([&] {
                  db->CreateIndex("Outcomes", {"Bad", {"NoField"}});
              }),
              err::ItemNotFound);
}

TEST_F(SchemaTest, IndexNamesBelongToTheirTable)
{
    // Every table has its own "PrimaryKey"; the file never confuses them.
    daotest::CreateKeyedTable(*db, "Items");
    daotest::CreateKeyedTable(*db, "SRUses");
    // Both tables have an index of this name. Deleting it on Items must leave the two indexes of
    // SRUses as they were.
    db->DeleteIndex("Items", "PrimaryKey");
    EXPECT_EQ(db->Indexes("SRUses").size(), 2u);
    EXPECT_EQ(db->Indexes("Items").size(), 1u);
    // The name is free again on Items and may cover another field. The table has no rows, so Name
    // holds no Null or duplicate that would stop a primary key.
    db->CreateIndex("Items", {"PrimaryKey", {"Name"}, true});
    EXPECT_EQ(db->Indexes("Items").back().fields, QStringList{"Name"});
}

TEST_F(SchemaTest, TablesAreListedWithoutTheLayersOwnAndCanBeDeleted)
{
    daotest::CreateKeyedTable(*db, "Items");
    // Items comes first although Outcomes was created earlier, so the list does not follow the
    // order of creation.
    EXPECT_EQ(db->TableNames(), (QStringList{"Items", "Outcomes"}));
    EXPECT_TRUE(db->TableExists("ITEMS"));
    EXPECT_EQ(ErrorOf([&] { daotest::CreateKeyedTable(*db, "items"); }), err::TableExists);
    db->DeleteTable("Items");
    EXPECT_EQ(db->TableNames(), QStringList{"Outcomes"});
    EXPECT_EQ(ErrorOf([&] { db->DeleteTable("Items"); }), err::TableNotFound);
    EXPECT_EQ(ErrorOf([&] { db->OpenTable("Items"); }), err::TableNotFound);
    // The layer's own table is reported as not found, just like a name that does not exist.
    EXPECT_EQ(ErrorOf([&] { db->Fields("_dao_fields"); }), err::TableNotFound);
    // A table of the same name can be made again, with another layout.
    db->CreateTable("Items", {{"Other", FieldType::Memo}});
    // Nothing of the deleted table may show through: the new Items has its single Memo field and
    // no index, where the old one had a primary key.
    ASSERT_EQ(db->Fields("Items").size(), 1u);
    EXPECT_EQ(db->Fields("Items")[0].type, FieldType::Memo);
    EXPECT_TRUE(db->Indexes("Items").empty());
}

TEST_F(SchemaTest, FieldsReturnWhatTheTableWasCreatedWith)
{
    db->CreateTable("All", {{"a", FieldType::Boolean},
                            {"b", FieldType::Byte},
                            {"c", FieldType::Integer},
                            {"d", FieldType::Long},
                            {"e", FieldType::Counter},
                            {"f", FieldType::Currency},
                            {"g", FieldType::Single},
                            {"h", FieldType::Double},
                            {"i", FieldType::Date},
                            {"j", FieldType::Text, 12},
                            {"k", FieldType::Memo}});
    const auto fields = db->Fields("all");
    // Listed in the order of the fields above, because the loop compares by position. The size is
    // checked for the field at index 9, the Text of length 12.
    const FieldType expected[] = {FieldType::Boolean, FieldType::Byte,    FieldType::Integer,
                                  FieldType::Long,    FieldType::Counter, FieldType::Currency,
                                  FieldType::Single,  FieldType::Double,  FieldType::Date,
                                  FieldType::Text,    FieldType::Memo};
    ASSERT_EQ(fields.size(), 11u);
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].type, expected[i]) << i;
    EXPECT_EQ(fields[9].size, 12);
    // Field names are compared without case, so "A" collides with the existing "a".
    EXPECT_EQ(ErrorOf([&] { db->AddField("All", {"A", FieldType::Long}); }), err::FieldExists);
    EXPECT_EQ(ErrorOf([&] { db->DeleteField("All", "zz"); }), err::ItemNotFound);
}

TEST_F(SchemaTest, ACounterAddedToATableNumbersItsRows)
{
    // The four existing rows must be numbered 1 to 4 when the field is added, and numbering goes
    // on from there: the SQL insert below does not mention Seq and still gets 5.
    db->AddField("Outcomes", {"Seq", FieldType::Counter});
    auto q = db->OpenRecordset("SELECT Seq FROM Outcomes ORDER BY Seq");
    QList<int> seqs;
    for (; !q->IsEOF(); q->MoveNext())
        seqs << q->Field("Seq").toInt();
    EXPECT_EQ(seqs, (QList<int>{1, 2, 3, 4}));
    db->Execute("INSERT INTO Outcomes (AlternativeKey, OutcomeNumber) VALUES (9, 9)");
    EXPECT_EQ(db->OpenRecordset("SELECT max(Seq) AS M FROM Outcomes")->Field("M").toInt(), 5);
    db->DeleteField("Outcomes", "Seq");
    // An insert must still work after the counter is gone; anything left behind that tried to
    // number the new row would make it fail. The key (9, 8) differs from (9, 9), so the primary
    // key does not interfere.
    db->Execute("INSERT INTO Outcomes (AlternativeKey, OutcomeNumber) VALUES (9, 8)");
}

} // namespace

namespace {

// One recordset stays open through all the changes and is not given its index again. It must pick
// up a new field, a rebuilt index of the same name, a deleted field and at last the loss of the
// table.
TEST_F(SchemaTest, AnOpenRecordsetFollowsChangesOfItsTableDefinition)
{
    auto rs = db->OpenTable("Outcomes");
    rs->SetIndex("PrimaryKey");
    rs->MoveFirst();
    db->AddField("Outcomes", {"ItemKey", FieldType::Long});
    rs->Edit();
    rs->SetField("ItemKey", 11);
    rs->Update();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 11);
    db->Execute("UPDATE Outcomes SET ItemKey = AlternativeKey * 10 + OutcomeNumber");
    db->DeleteIndex("Outcomes", "PrimaryKey");
    db->CreateIndex("Outcomes", {"PrimaryKey", {"ItemKey"}, true});
    db->DeleteField("Outcomes", "Name");
    EXPECT_EQ(ErrorOf([&] { rs->Field("Name"); }), err::ItemNotFound);
    // The single value 31 matches only if the seek uses the rebuilt index on ItemKey. On the old
    // key it would be compared with AlternativeKey, which holds 1 and 3, and find nothing.
    rs->Seek("=", 31);
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Field("AlternativeKey").toInt(), 3);
    rs->MoveNext();
    EXPECT_EQ(rs->Field("ItemKey").toInt(), 32);
    db->DeleteTable("Outcomes");
    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), err::TableNotFound);
}

} // namespace
