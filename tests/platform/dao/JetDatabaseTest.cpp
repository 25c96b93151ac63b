#include "DaoTestSupport.h"
#include "platform/dao/AddressSanitizer.h"
#include "platform/dao/JetDatabase.h"

#include <QDateTime>
#include <QFile>
#include <sys/stat.h>
#include <utility>
#include <vector>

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

// Files made from the public fixtures by a few changed bytes and a cut, each of which crashed
// the reader or sent mdbtools into a loop it never left. The program reading one goes on: what
// can be read is read, and a file that cannot be read within the limits is no Jet database.
struct CraftedFile
{
    const char* name;
    const char* fixture;
    qint64 length;
    std::vector<std::pair<qint64, unsigned char>> bytes;
    bool readable;
};

const std::vector<CraftedFile>& CraftedFiles()
{
    static const std::vector<CraftedFile> files = {
        {"a Jet 4 file cut short that loops for ever",
         "DateTestDatabase.mdb",
         150486,
         {{16422, 0x06},
          {20493, 0xcf},
          {20510, 0x76},
          {22224, 0xbe},
          {73791, 0x31},
          {103815, 0xd4}},
         false},
        {"a Jet 4 file cut short that crashed the reader",
         "DateTestDatabase.mdb",
         125076,
         {{18496, 0xa3}, {73781, 0x4c}, {89468, 0x18}},
         true},
        {"a Jet 4 table definition with counts past its arrays",
         "DateTestDatabase.mdb",
         274432,
         {{73773, 0xff},
          {73774, 0xff},
          {73775, 0xff},
          {73776, 0x7f},
          {86706, 0xff},
          {86707, 0xff},
          {86709, 0x7f},
          {262204, 0xff},
          {262205, 0x0f}},
         true},
        {"a Jet 4 file that crashes mdbtools",
         "DateTestDatabase.mdb",
         274432,
         {{8247, 0x6d},
          {14450, 0xc6},
          {16400, 0xea},
          {20534, 0x72},
          {75080, 0x66},
          {86521, 0x86},
          {87411, 0xa7},
          {114743, 0x0e},
          {117499, 0xa4},
          {142741, 0xd3},
          {155679, 0xe4},
          {168146, 0x22},
          {205706, 0x84},
          {229123, 0x24},
          {237094, 0x90}},
         false},
        {"a Jet 3 file with changed pages",
         "nwind.mdb",
         3002368,
         {{5608, 0x60},
          {12004, 0x7d},
          {192545, 0x96},
          {423133, 0xeb},
          {440378, 0x1a},
          {450562, 0x51},
          {556159, 0x5d},
          {914835, 0xe3},
          {1094025, 0x18},
          {1189926, 0x2a}},
         true},
    };
    return files;
}

TEST_F(JetDatabaseTest, ACraftedFileThatCrashesOrHangsTheJetLibraryIsRefused)
{
    const JetDatabase::ReadLimits limits = JetDatabase::Limits();
    // A file that hangs the library costs the whole time limit; the reader built with the address
    // sanitizer takes seconds to start.
    JetDatabase::SetLimits({kAddressSanitizer ? 10 : 1, limits.bytes});
    for (const CraftedFile& crafted : CraftedFiles()) {
        SCOPED_TRACE(crafted.name);
        QFile source(Fixture(crafted.fixture));
        if (!source.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "Jet fixtures absent";
        QByteArray bytes = source.readAll().left(crafted.length);
        for (const auto& [offset, value] : crafted.bytes)
            bytes[offset] = char(value);
        QFile file(Path("crafted.mdb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        ASSERT_TRUE(JetDatabase::IsJetFile(Path("crafted.mdb")));
        const int error = ErrorOf([&] { JetDatabase::Open(Path("crafted.mdb"))->Close(); });
        EXPECT_EQ(error, crafted.readable ? 0 : err::NotADatabase);
    }
    JetDatabase::SetLimits(limits);
}

TEST_F(JetDatabaseTest, ANamedPipeIsNoJetFileAndNothingWaitsForIt)
{
    const QByteArray fifo = QFile::encodeName(Path("pipe.mdb"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    EXPECT_FALSE(JetDatabase::IsJetFile(Path("pipe.mdb")));
    EXPECT_EQ(ErrorOf([&] { JetDatabase::Open(Path("pipe.mdb")); }), err::NotADatabase);
    // The reader, given a pipe itself, checks what it opened.
    EXPECT_EQ(ErrorOf([&] { JetDatabase::ReadImage(Path("pipe.mdb")); }), err::NotADatabase);
}

TEST_F(JetDatabaseTest, WithoutItsReaderProgramAJetFileCannotBeRead)
{
    JetDatabase::SetReaderProgram(Path("no-reader"));
    QFile f(Path("file.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(4096, '\0'));
    f.close();
    EXPECT_EQ(ErrorOf([&] { JetDatabase::Open(Path("file.mdb")); }), err::General);
    JetDatabase::SetReaderProgram(QStringLiteral(TOVALA_PROGRAM_DIR "/") +
                                  QString::fromLatin1(JetDatabase::ReaderProgramName));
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
