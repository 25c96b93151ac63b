#include "DaoTestSupport.h"
#include "platform/dao/JetDatabase.h"

#include <QDateTime>
#include <QFile>

using namespace dao;
using daotest::ErrorOf;

namespace {

QString Fixture(const QString& name)
{
    return QString(TOVALA_FIXTURES_DIR) + "/jet/" + name;
}

class JetDatabaseTest : public daotest::DaoTest
{
protected:
    std::unique_ptr<JetDatabase> OpenFixture(const QString& name)
    {
        if (!QFile::exists(Fixture(name)))
            return nullptr;
        return JetDatabase::Open(Fixture(name));
    }
};

TEST_F(JetDatabaseTest, AJet3DatabaseListsItsTablesFieldsAndIndexes)
{
    auto jet = OpenFixture("nwind.mdb");
    if (!jet)
        GTEST_SKIP() << "Jet fixtures absent";
    const QStringList tables = jet->TableNames();
    for (const char* t : {"Orders", "Products", "Customers", "Employees", "Suppliers", "Categories",
                          "Shippers", "Order Details"})
        EXPECT_TRUE(tables.contains(t)) << t;
    EXPECT_TRUE(jet->TableExists("order details"));
    EXPECT_TRUE(tables.contains(QString::fromUtf8("Ums\xc3\xa4tze")))
        << tables.join(",").toStdString();
    EXPECT_FALSE(tables.filter("MSys").size());
    const auto fields = jet->Fields("Products");
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[0].name, "ProductID");
    EXPECT_EQ(fields[1].type, FieldType::Text);
    EXPECT_EQ(fields[1].size, 40);
    EXPECT_EQ(fields[5].type, FieldType::Currency);
    EXPECT_EQ(fields[9].type, FieldType::Boolean);
    bool primary = false;
    for (const IndexDef& ix : jet->Indexes("Order Details"))
        if (ix.name == "PrimaryKey") {
            primary = ix.primary;
            EXPECT_EQ(ix.fields, (QStringList{"OrderID", "ProductID"}));
        }
    EXPECT_TRUE(primary);
}

TEST_F(JetDatabaseTest, AJet3TableReadsAndSeeksLikeOurOwn)
{
    auto jet = OpenFixture("nwind.mdb");
    if (!jet)
        GTEST_SKIP() << "Jet fixtures absent";
    auto rs = jet->OpenTable("Products");
    EXPECT_EQ(rs->RecordCount(), 77);
    rs->SetIndex("PrimaryKey");
    rs->MoveFirst();
    EXPECT_EQ(rs->Field("ProductID").toInt(), 1);
    EXPECT_EQ(rs->Field("ProductName").toString(), "Chai");
    EXPECT_DOUBLE_EQ(rs->Field("UnitPrice").toDouble(), 18.0);
    EXPECT_EQ(rs->Field("UnitsInStock").toInt(), 39);
    EXPECT_EQ(rs->Field("Discontinued").toInt(), 0);
    rs->SetIndex("ProductName");
    rs->Seek("=", "chang");
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Field("ProductID").toInt(), 2);

    auto details = jet->OpenTable("Order Details");
    details->SetIndex("PrimaryKey");
    details->Seek("=", QVariantList{10248, 42});
    ASSERT_FALSE(details->NoMatch());
    EXPECT_DOUBLE_EQ(details->Field("UnitPrice").toDouble(), 9.8);
    EXPECT_EQ(details->Field("Quantity").toInt(), 10);
    EXPECT_EQ(details->Field("Discount").typeId(), QMetaType::Float);
    int rows = 0;
    for (details->MoveFirst(); !details->IsEOF(); details->MoveNext())
        ++rows;
    EXPECT_EQ(rows, 2155);

    auto q = jet->OpenRecordset("SELECT ProductID, Quantity FROM [Order Details] WHERE OrderID = "
                                "?1 ORDER BY Quantity",
                                {10248});
    ASSERT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(q->Field("Quantity").toInt(), 5);
    EXPECT_EQ(ErrorOf([&] { rs->AddNew(); }), err::ReadOnly);
    EXPECT_EQ(ErrorOf([&] { q->Edit(); }), err::ReadOnly);
    auto orders = jet->OpenTable("Orders");
    orders->SetIndex("PrimaryKey");
    orders->Seek("=", 10248);
    ASSERT_FALSE(orders->NoMatch());
    EXPECT_EQ(orders->Field("OrderDate").toDateTime().date().year() > 1990, true);
}

TEST_F(JetDatabaseTest, AJet4DatabaseReadsDatesOfEveryCentury)
{
    auto jet = OpenFixture("DateTestDatabase.mdb");
    if (!jet)
        GTEST_SKIP() << "Jet fixtures absent";
    auto rs = jet->OpenTable("DateTest");
    ASSERT_GT(rs->RecordCount(), 0);
    struct Row
    {
        int id;
        QDateTime dateTime;
        const char* longText;
    };
    const Row expected[] = {{2, QDateTime(QDate(9999, 1, 1), QTime(0, 0)), "Year 9999"},
                            {3, QDateTime(QDate(1898, 1, 1), QTime(0, 0)), "Pre-1900 years"},
                            {4, QDateTime(QDate(632, 1, 1), QTime(0, 0)), "Pre-1000 years"},
                            {6, QDateTime(QDate(2021, 12, 2), QTime(0, 0)), "New line\nin field"}};
    for (const Row& row : expected) {
        auto q = jet->OpenRecordset("SELECT * FROM DateTest WHERE IDCol = ?1", {row.id});
        ASSERT_EQ(q->RecordCount(), 1) << row.id;
        EXPECT_EQ(q->Field("DateTimeCol").toDateTime(), row.dateTime) << row.id;
        EXPECT_EQ(q->Field("LongTextCol").toString().replace("\r\n", "\n"), QString(row.longText))
            << row.id;
    }
    EXPECT_EQ(jet->Fields("DateTest")[5].size, 255); // Jet 4 sizes count characters
    EXPECT_EQ(jet->Fields("DateTest")[4].type, FieldType::Memo);
}

TEST_F(JetDatabaseTest, AFileThatIsNoJetDatabaseIsRefused)
{
    EXPECT_EQ(ErrorOf([&] { JetDatabase::Open(Path("missing.mdb")); }), err::FileNotFound);
    QFile f(Path("junk.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    EXPECT_EQ(ErrorOf([&] { JetDatabase::Open(Path("junk.mdb")); }), err::NotADatabase);
}

} // namespace

namespace {

TEST_F(JetDatabaseTest, TheHeaderTellsAJetFileFromAnyOther)
{
    for (const char* name : {"nwind.mdb", "DateTestDatabase.mdb"}) {
        if (QFile::exists(Fixture(name))) {
            EXPECT_TRUE(JetDatabase::IsJetFile(Fixture(name))) << name;
        }
    }
    Database::Create(Path("own.tvl"))->Close();
    EXPECT_FALSE(JetDatabase::IsJetFile(Path("own.tvl")));
    EXPECT_FALSE(JetDatabase::IsJetFile(Path("missing.mdb")));
    const QByteArray header("\0\1\0\0Standard Jet DB\0", 20);
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool jet;
    } files[] = {
        {"ace.accdb", QByteArray("\0\1\0\0Standard ACE DB\0", 20) + QByteArray(64, '\0'), true},
        {"cut.mdb", header.left(12), false},
        {"other case.mdb", QByteArray("\0\1\0\0Standard JET DB\0", 20), false},
        {"empty.mdb", QByteArray(), false}};
    for (const auto& file : files) {
        QFile f(Path(file.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.bytes);
        f.close();
        EXPECT_EQ(JetDatabase::IsJetFile(Path(file.name)), file.jet) << file.name;
    }
}

} // namespace
