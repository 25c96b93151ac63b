#include "DaoTestSupport.h"

using namespace dao;

namespace {

struct SeekCase
{
    const char* op;
    QVariantList keys;
    bool match;
    int expectedId; // the Id of the record found
};

// Rows of a compound key (Zone, Level) with Ids in key order:
// (1,1)=1 (1,3)=2 (2,1)=3 (2,2)=4 (2,4)=5 (4,1)=6
class SeekTest : public daotest::DaoTest, public ::testing::WithParamInterface<SeekCase>
{
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db = NewDatabase();
        db->CreateTable(
            "Cells",
            {{"Zone", FieldType::Long}, {"Level", FieldType::Integer}, {"Id", FieldType::Long}},
            {{"PrimaryKey", {"Zone", "Level"}, true}});
        auto rs = db->OpenTable("Cells");
        // Added out of order: the index, not the insertion, orders them.
        const int rows[][3] = {{2, 4, 5}, {1, 1, 1}, {4, 1, 6}, {2, 1, 3}, {1, 3, 2}, {2, 2, 4}};
        for (const auto& r : rows) {
            rs->AddNew();
            rs->SetField("Zone", r[0]);
            rs->SetField("Level", r[1]);
            rs->SetField("Id", r[2]);
            rs->Update();
        }
    }
    std::unique_ptr<Database> db;
};

TEST_P(SeekTest, SeekFindsTheRecordThatDaoFinds)
{
    const SeekCase& c = GetParam();
    auto rs = db->OpenTable("Cells");
    rs->SetIndex("PrimaryKey");
    rs->Seek(c.op, c.keys);
    EXPECT_EQ(!rs->NoMatch(), c.match);
    if (c.match) {
        EXPECT_EQ(rs->Field("Id").toInt(), c.expectedId);
    }
}

// A seek looks next to the current record first: whichever record is current, and with none
// after a seek that found nothing, it finds the same record as from the first.
TEST_P(SeekTest, SeekFindsTheSameRecordWhereverTheRecordsetStands)
{
    const SeekCase& c = GetParam();
    auto rs = db->OpenTable("Cells");
    rs->SetIndex("PrimaryKey");
    for (int start = -1; start < rs->RecordCount(); ++start) {
        if (start < 0)
            rs->Seek("=", {9, 9});
        else
            rs->SetAbsolutePosition(start);
        rs->Seek(c.op, c.keys);
        EXPECT_EQ(!rs->NoMatch(), c.match) << "from " << start;
        if (c.match) {
            EXPECT_EQ(rs->Field("Id").toInt(), c.expectedId) << "from " << start;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operators, SeekTest,
    ::testing::Values(
        // both key fields
        SeekCase{"=", {2, 2}, true, 4}, SeekCase{"=", {2, 3}, false, 0},
        SeekCase{">=", {2, 3}, true, 5}, SeekCase{">=", {2, 2}, true, 4},
        SeekCase{">", {2, 2}, true, 5}, SeekCase{">", {4, 1}, false, 0},
        SeekCase{"<=", {2, 3}, true, 4}, SeekCase{"<=", {2, 2}, true, 4},
        SeekCase{"<", {2, 2}, true, 3}, SeekCase{"<", {1, 1}, false, 0},
        SeekCase{"<=", {0, 9}, false, 0}, SeekCase{">=", {9, 0}, false, 0},
        // a prefix of the key: compared on the first field only
        SeekCase{"=", {2}, true, 3}, SeekCase{"=", {3}, false, 0}, SeekCase{">=", {3}, true, 6},
        SeekCase{">", {2}, true, 6}, SeekCase{"<=", {2}, true, 5}, SeekCase{"<", {2}, true, 2},
        SeekCase{"<", {1}, false, 0}, SeekCase{">", {4}, false, 0},
        // a key given as text or a real number is compared as the field's number
        SeekCase{"=", {QString("2"), 2.0}, true, 4}));

class SeekErrorsTest : public daotest::DaoTest
{
};

TEST_F(SeekErrorsTest, SeekNeedsAnIndexAndAValidComparison)
{
    auto db = NewDatabase();
    daotest::CreateKeyedTable(*db, "Items");
    auto rs = db->OpenTable("Items");
    EXPECT_EQ(daotest::ErrorOf([&] { rs->Seek("=", 1); }), err::NoCurrentIndex);
    EXPECT_EQ(daotest::ErrorOf([&] { rs->SetIndex("NoSuchIndex"); }), err::ItemNotFound);
    rs->SetIndex("PrimaryKey");
    EXPECT_EQ(daotest::ErrorOf([&] { rs->Seek("<>", 1); }), err::SyntaxError);
    EXPECT_EQ(daotest::ErrorOf([&] { rs->Seek("=", QVariantList{1, 2}); }), err::General);
    rs->Seek("=", 1);
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(daotest::ErrorOf([&] { rs->Field("Name"); }), err::NoCurrentRecord);
}

TEST_F(SeekErrorsTest, SeekOnTextKeysIgnoresCaseAndOrdersWithoutIt)
{
    auto db = NewDatabase();
    db->CreateTable("Properties",
                    {{"Property", FieldType::Text, 50}, {"Value", FieldType::Text, 255}},
                    {{"PrimaryKey", {"Property"}, true}});
    auto rs = db->OpenTable("Properties");
    rs->SetIndex("PrimaryKey");
    for (const char* p : {"beta", "Alpha", "DataFormatID", "gamma"}) {
        rs->AddNew();
        rs->SetField("Property", p);
        rs->SetField("Value", QString(p) + "!");
        rs->Update();
    }
    rs->Seek("=", "DATAFORMATID");
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Field("Value").toString(), "DataFormatID!");
    rs->Seek(">", "ALPHA");
    EXPECT_EQ(rs->Field("Property").toString(), "beta");
    rs->Seek("<", "Gamma");
    EXPECT_EQ(rs->Field("Property").toString(), "DataFormatID");
}

} // namespace
