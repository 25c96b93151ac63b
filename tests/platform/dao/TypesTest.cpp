/*
 * Checks that values written through the dao classes are stored, refused and read back by the
 * rules of each Jet field type. A parameterized fixture puts one value in one field of a fresh
 * table, then compares what table, dynaset and snapshot recordsets give for it. A second fixture
 * covers what spans rows or statements: counter keys, defaults, required fields, SQL writes,
 * oversized data already in a file, and bound parameters. Errors are compared as codes taken by
 * ErrorOf, where 0 stands for no error. Many tests build on the rows and counter values left by
 * their earlier steps, so the order of statements matters.
 */
#include "DaoTestSupport.h"

#include <QDateTime>
#include <cfloat>
#include <cmath>

using namespace dao;
using daotest::ErrorOf;

namespace {

// One value written to one field of the Types table. When error is not 0, expected stays an
// invalid QVariant and is not compared.
struct TypeCase
{
    const char* field;
    QVariant written;
    int error;         // 0: accepted
    QVariant expected; // as read back
};

class TypesTest : public daotest::DaoTest, public ::testing::WithParamInterface<TypeCase>
{
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db = NewDatabase();
        // Each field name here is what a TypeCase names in its field member, so a case for a new
        // type needs a column added here first. T holds 5 characters, which is why "abcde" is
        // accepted and "abcdef" refused. Id numbers the rows, so that ORDER BY Id gives them back
        // in the order they were added.
        db->CreateTable("Types",
                        {{"Id", FieldType::Counter},
                         {"B", FieldType::Byte},
                         {"I", FieldType::Integer},
                         {"L", FieldType::Long},
                         {"S", FieldType::Single},
                         {"D", FieldType::Double},
                         {"C", FieldType::Currency},
                         {"T", FieldType::Text, 5},
                         {"M", FieldType::Memo},
                         {"F", FieldType::Boolean},
                         {"W", FieldType::Date}},
                        {{"PrimaryKey", {"Id"}, true}});
    }
    // Adds a row holding the case's value; the table recordset, still open.
    std::unique_ptr<Recordset> AddRowOf(const TypeCase& c)
    {
        auto table = db->OpenTable("Types");
        table->AddNew();
        table->SetField(c.field, c.written);
        table->Update();
        // Callers that read from the table call MoveFirst beforehand, to stand on the new row.
        return table;
    }
    std::unique_ptr<Database> db;
};

TEST_P(TypesTest, AFieldKeepsWhatItsJetTypeKeepsAndRefusesTheRest)
{
    const TypeCase& c = GetParam();
    auto rs = db->OpenTable("Types");
    rs->AddNew();
    // A refusal has to come from SetField itself, not from the later Update.
    EXPECT_EQ(ErrorOf([&] { rs->SetField(c.field, c.written); }), c.error);
    // The refused value leaves the new row pending, so Update still succeeds and stores a row
    // whose field is Null.
    rs->Update();
    rs->MoveFirst();
    if (c.error != 0) {
        EXPECT_TRUE(rs->IsNull(c.field)); // nothing was stored
        return;
    }
    const QVariant v = rs->Field(c.field);
    EXPECT_EQ(v, c.expected) << c.field << " read " << v.toString().toStdString();
    // QVariant compares numbers by value across types, so an int 255 equals a double 255.0. The
    // type is therefore checked separately.
    EXPECT_EQ(v.typeId(), c.expected.typeId()) << c.field;
}

TEST_P(TypesTest, EveryKindOfRecordsetReadsAFieldAsTheTableDoes)
{
    const TypeCase& c = GetParam();
    if (c.error != 0)
        return;
    auto table = AddRowOf(c);
    table->MoveFirst();
    const QVariant stored = table->Field(c.field);
    const QString select = QString("SELECT %1 FROM Types").arg(c.field);
    // The same field is read through four kinds of query. Grouping by Id, which is unique, leaves
    // the single row as it is but makes the query a computed one.
    const std::pair<const char*, std::unique_ptr<Recordset>> kinds[] = {
        {"dynaset", db->OpenRecordset(select)},
        {"snapshot", db->OpenRecordset(select, {}, RecordsetType::Snapshot)},
        {"snapshot of all fields",
         db->OpenRecordset("SELECT * FROM Types", {}, RecordsetType::Snapshot)},
        {"computed snapshot", db->OpenRecordset(select + " GROUP BY Id")}};
    for (const auto& [kind, rs] : kinds) {
        // There is no MoveFirst: a recordset just opened is expected to stand on its first row.
        const QVariant v = rs->Field(c.field);
        EXPECT_EQ(v, stored) << kind << " " << c.field;
        EXPECT_EQ(v.typeId(), stored.typeId()) << kind << " " << c.field;
    }
}

// A snapshot holds a number, or a Null, as the value Field gives; the readers of numbers take it
// from there. Whole numbers and Singles are always held so; other forms may be Other.
TEST_P(TypesTest, ASnapshotHoldsWhatFieldGives)
{
    const TypeCase& c = GetParam();
    if (c.error != 0)
        return;
    auto table = AddRowOf(c);
    table->AddNew(); // a row of Nulls
    table->Update();
    using Held = Recordset::HeldValue;
    // The order matters: the row with the value must come first and the row of Nulls second, as
    // the checks on column[0] and column[1] assume.
    auto rs = db->OpenRecordset(QString("SELECT %1 FROM Types ORDER BY Id").arg(c.field), {},
                                RecordsetType::Snapshot);
    const Held held = rs->Held(c.field);
    const QVariant v = rs->Field(c.field);
    const std::string field = c.field;
    // The test accepts whichever form the snapshot chose, then requires that Field gives the same
    // value in the matching QVariant type.
    switch (held.kind) {
    case Held::Kind::Int:
        EXPECT_EQ(v, QVariant(held.i)) << field;
        EXPECT_EQ(v.typeId(), QMetaType::Int) << field;
        break;
    case Held::Kind::Float:
        EXPECT_EQ(v, QVariant(held.f)) << field;
        EXPECT_EQ(v.typeId(), QMetaType::Float) << field;
        break;
    case Held::Kind::Double:
        EXPECT_EQ(v, QVariant(held.d)) << field;
        EXPECT_EQ(v.typeId(), QMetaType::Double) << field;
        break;
    // The current row holds an accepted value, so a Null here means that the value was lost.
    case Held::Kind::Null:
        ADD_FAILURE() << field << " holds a value";
        break;
    case Held::Kind::Other:
        // B, I, L and S must be held as numbers, so Other fails for them. The remaining fields may
        // use it.
        EXPECT_TRUE(field != "B" && field != "I" && field != "L" && field != "S") << field;
        break;
    }
    // One entry for each row, in row order. The MoveNext below counts on the first row still being
    // current after this call.
    const std::vector<Held> column = rs->HeldColumn(c.field);
    ASSERT_EQ(column.size(), 2u);
    EXPECT_EQ(column[0].kind, held.kind);
    EXPECT_EQ(column[1].kind, Held::Kind::Null);
    rs->MoveNext();
    EXPECT_EQ(rs->Held(c.field).kind, Held::Kind::Null);
    // A Null field reads as an invalid QVariant.
    EXPECT_FALSE(rs->Field(c.field).isValid());
    // A dynaset reads its values with Field.
    auto dynaset = db->OpenRecordset(QString("SELECT %1 FROM Types").arg(c.field));
    // Other and an empty column tell a caller to fall back to Field; neither is an error.
    EXPECT_EQ(dynaset->Held(c.field).kind, Held::Kind::Other);
    EXPECT_TRUE(dynaset->HeldColumn(c.field).empty());
}

// Jet counts days from 30 December 1899, so this lies two seconds before the end of day 1, where a
// small rounding error in the time could show up as another day.
const QDateTime kDate(QDate(1899, 12, 31), QTime(23, 59, 58));

INSTANTIATE_TEST_SUITE_P(
    JetTypes, TypesTest,
    ::testing::Values(
        TypeCase{"B", 255, 0, QVariant(255)}, TypeCase{"B", 256, err::Overflow, {}},
        TypeCase{"B", -1, err::Overflow, {}}, TypeCase{"I", -32768, 0, QVariant(-32768)},
        TypeCase{"I", 32768, err::Overflow, {}}, TypeCase{"I", 2.5, 0, QVariant(2)},
        TypeCase{"I", 3.5, 0, QVariant(4)}, // whole numbers round halves to even
        TypeCase{"L", qint64(2147483647), 0, QVariant(2147483647)},
        TypeCase{"L", qint64(2147483648LL), err::Overflow, {}},
        TypeCase{"L", QString("12"), 0, QVariant(12)},
        TypeCase{"L", QString("twelve"), err::TypeMismatch, {}},
        TypeCase{"L", QString(""), err::TypeMismatch, {}}, TypeCase{"S", 0.1, 0, QVariant(0.1f)},
        TypeCase{"S", 1e39, err::Overflow, {}}, TypeCase{"D", 0.1, 0, QVariant(0.1)},
        TypeCase{"C", 1234.56789, 0, QVariant(1234.5679)},
        TypeCase{"C", 0.00005, 0, QVariant(0.0)}, // half a ten-thousandth rounds to even
        TypeCase{"T", QString("abcde"), 0, QVariant(QString("abcde"))},
        TypeCase{"T", QString("abcdef"), err::FieldTooSmall, {}},
        TypeCase{"M", QString(5000, 'x'), 0, QVariant(QString(5000, 'x'))},
        TypeCase{"F", true, 0, QVariant(-1)}, TypeCase{"F", false, 0, QVariant(0)},
        TypeCase{"F", 5, 0, QVariant(-1)}, TypeCase{"W", kDate, 0, QVariant(kDate)},
        TypeCase{"W", QDateTime(QDate(9999, 12, 31), QTime(0, 0)), 0,
                 QVariant(QDateTime(QDate(9999, 12, 31), QTime(0, 0)))},
        TypeCase{"W", QString("not a date"), err::TypeMismatch, {}}));

// Has no SetUp of its own: each test creates the database and tables it needs.
class CounterTest : public daotest::DaoTest
{
};

TEST_F(CounterTest, CountersNumberNewRowsAcceptExplicitKeysAndNeverReuseANumber)
{
    auto db = NewDatabase();
    db->CreateTable("Zones", {{"Key", FieldType::Counter}, {"Name", FieldType::Text}},
                    {{"PrimaryKey", {"Key"}, true}});
    auto rs = db->OpenTable("Zones");
    // With this index the rows run in key order, so MoveLast goes to the highest key.
    rs->SetIndex("PrimaryKey");
    // Adds a row and returns the highest key in the table, which is the new row's key as long as
    // that key exceeds the others. An invalid key leaves the number to the counter.
    auto add = [&](const QVariant& key) {
        rs->AddNew();
        if (key.isValid())
            rs->SetField("Key", key);
        rs->SetField("Name", "z");
        rs->Update();
        rs->MoveLast();
        return rs->Field("Key").toInt();
    };
    EXPECT_EQ(add({}), 1);
    EXPECT_EQ(add({}), 2);
    EXPECT_EQ(add(10), 10); // an explicit key, as an upgrade copies old keys
    EXPECT_EQ(add({}), 11);
    rs->MoveLast();
    rs->Delete();
    // Key is quoted because it is also an SQL keyword. With 10 and 11 gone the highest key left is
    // 2, so a counter worked out from the rows alone would give 3.
    db->Execute("DELETE FROM Zones WHERE \"Key\" = 10");
    EXPECT_EQ(add({}), 12); // 10 and 11 are not given out again
    db->Execute("INSERT INTO Zones (Name) VALUES (?1)", {"by SQL"});
    rs->MoveLast();
    // A row inserted by SQL without a key draws from the same counter, and the open recordset sees
    // it.
    EXPECT_EQ(rs->Field("Key").toInt(), 13);
    db->SetNextCounter("Zones", 100);
    EXPECT_EQ(add({}), 100);
    // The highest key is 100, so asking for 5 makes the next number 101.
    db->SetNextCounter("Zones", 5); // never below the highest key
    EXPECT_EQ(add({}), 101);
    rs->MoveFirst();
    rs->Edit();
    // The key can be set on a new row, as add(10) did, but not on a row that already exists.
    EXPECT_EQ(ErrorOf([&] { rs->SetField("Key", 7); }), err::FieldNotUpdatable);
    db->Close();
    // The counter is kept in the file.
    auto again = Database::Open(Path());
    auto rs2 = again->OpenTable("Zones");
    rs2->AddNew();
    EXPECT_EQ(rs2->Field("Key").toInt(), 102); // visible before Update, as Jet's
    rs2->Update();
    // 2 to the power 40 is far beyond 2147483647, the largest key a Long can hold.
    EXPECT_EQ(ErrorOf([&] { again->SetNextCounter("Zones", qint64(1) << 40); }), err::Overflow);
}

// The key AddNew shows is taken afresh at Update when anything changed the table in between:
// another recordset's row, a row written by SQL, or a counter set anew.
TEST_F(CounterTest, AKeyTakenBetweenAddNewAndUpdateIsNotGivenOutTwice)
{
    auto db = NewDatabase();
    db->CreateTable("Zones", {{"Key", FieldType::Counter}, {"Name", FieldType::Text}},
                    {{"PrimaryKey", {"Key"}, true}});
    auto rs = db->OpenTable("Zones");
    auto other = db->OpenTable("Zones");
    // Each step continues from the keys of the one before. First AddNew shows 1, the other
    // recordset takes 1, and Update must store 2. Then 3 is shown, the SQL row takes 3, and 4 is
    // stored. Next the counter jumps to 20, and last nothing interferes, giving 21. Reordering the
    // steps changes the expected keys.
    const std::vector<std::pair<std::function<void()>, int>> between{
        {[&] {
             other->AddNew();
             other->Update();
         },
         2},
        {[&] { db->Execute("INSERT INTO Zones (Name) VALUES ('by SQL')"); }, 4},
        {[&] { db->SetNextCounter("Zones", 20); }, 20},
        {[] {}, 21}};
    for (const auto& [change, key] : between) {
        rs->AddNew();
        rs->SetField("Name", "z");
        change();
        rs->Update();
        // Keys only rise in this test, so the highest one belongs to the row just updated.
        EXPECT_EQ(db->OpenRecordset("SELECT MAX(\"Key\") AS k FROM Zones")->Field("k").toInt(),
                  key);
    }
}

TEST_F(CounterTest, RequiredFieldsAndDefaultsAreKept)
{
    auto db = NewDatabase();
    FieldDef name{"Name", FieldType::Text, 20, true};
    FieldDef success{"Success", FieldType::Long, 0, false, 100};
    db->CreateTable("T", {name, success});
    auto rs = db->OpenTable("T");
    rs->AddNew();
    // The default is already visible on the new row before Update.
    EXPECT_EQ(rs->Field("Success").toInt(), 100);
    // Name is required and still Null. The failed Update keeps the row pending, so it can be
    // completed and saved below.
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), err::NullNotAllowed);
    rs->SetField("Name", "x");
    rs->Update();
    db->Execute("INSERT INTO T (Name) VALUES (?1)", {"y"});
    // The stored name is "y": the search for "Y" finds it because text is compared without regard
    // to case. The row came from SQL and must have received the default as well.
    auto q = db->OpenRecordset("SELECT Success FROM T WHERE Name = ?1", {"Y"});
    EXPECT_EQ(q->Field("Success").toInt(), 100);
    const auto fields = db->Fields("T");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_TRUE(fields[0].required);
    EXPECT_EQ(fields[0].size, 20);
    EXPECT_EQ(fields[1].defaultValue.toInt(), 100);
}

TEST_F(CounterTest, RowsWrittenBySqlKeepToTheFieldTypesToo)
{
    auto db = NewDatabase();
    db->CreateTable("T", {{"B", FieldType::Byte},
                          {"I", FieldType::Integer},
                          {"L", FieldType::Long},
                          {"T", FieldType::Text, 3}});
    db->Execute("INSERT INTO T (B, I, L, T) VALUES (?1, ?2, ?3, ?4)", {1, 2, 3, "abc"});
    // 1 + 255 is 256, one more than a Byte holds.
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE T SET B = B + 255"); }), err::Overflow);
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE T SET I = ?1", {40000}); }), err::Overflow);
    // The product, 9000000000, fits SQLite's 64-bit integers, so the refusal has to come from the
    // field's own limit.
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE T SET L = L * 3000000000"); }), err::Overflow);
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE T SET T = T || 'd'"); }), err::FieldTooSmall);
    auto rs = db->OpenTable("T");
    // The refused updates must have left the row as it was.
    EXPECT_EQ(rs->Field("B").toInt(), 1);
    EXPECT_EQ(rs->Field("T").toString(), "abc");
    // A field added later gets its size limit too, and fields that carry limits can still be
    // dropped.
    db->AddField("T", {"S", FieldType::Text, 2});
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE T SET S = 'xyz'"); }), err::FieldTooSmall);
    db->DeleteField("T", "S");
    db->DeleteField("T", "B");
}

// A file another program wrote keeps to no field type: each number beyond its field's type
// reads as the nearest value the type holds, in every kind of recordset.
TEST_F(CounterTest, ANumberBeyondItsFieldTypeReadsAsTheNearestTheTypeHolds)
{
    struct Case
    {
        const char* field;
        const char* stored; // SQL
        QVariant expected;
    };
    // Values are clamped after the same rounding as on writing: 2147483646.5 goes to the even
    // 2147483646, within range. 1e999 is too large for a double and becomes infinity in SQLite,
    // yet must read as a finite limit. The Currency limit is the largest 64-bit integer divided by
    // 10000.
    const Case cases[] = {
        {"B", "300", QVariant(255)},
        {"B", "-5", QVariant(0)},
        {"I", "40000", QVariant(32767)},
        {"I", "-40000.5", QVariant(-32768)},
        {"L", "99999999999", QVariant(2147483647)},
        {"L", "-1e12", QVariant(int(-2147483647 - 1))},
        {"L", "1e308", QVariant(2147483647)},
        {"L", "2147483646.5", QVariant(2147483646)},
        {"S", "1e308", QVariant(FLT_MAX)},
        {"S", "-1e999", QVariant(-FLT_MAX)},
        {"C", "1e308", QVariant(922337203685477.5807)},
        {"D", "-1e999", QVariant(-DBL_MAX)},
    };
    auto db = NewDatabase();
    db->CreateTable("T",
                    {{"Id", FieldType::Long},
                     {"B", FieldType::Byte},
                     {"I", FieldType::Integer},
                     {"L", FieldType::Long},
                     {"S", FieldType::Single},
                     {"C", FieldType::Currency},
                     {"D", FieldType::Double}},
                    {{"PrimaryKey", {"Id"}, true}});
    // Makes SQLite skip CHECK constraints on this connection, so that the INSERTs below can store
    // values out of range.
    db->Execute("PRAGMA ignore_check_constraints = ON");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.stored);
        db->Execute("DELETE FROM T");
        // The value goes in as SQL text, not as a parameter, so that SQLite itself parses literals
        // such as 1e999.
        db->Execute(QString("INSERT INTO T (Id, %1) VALUES (1, %2)").arg(c.field, c.stored));
        auto table = db->OpenTable("T");
        const QString select = QString("SELECT %1 FROM T").arg(c.field);
        const std::pair<const char*, std::unique_ptr<Recordset>> kinds[] = {
            {"table", std::move(table)},
            {"dynaset", db->OpenRecordset(select)},
            {"snapshot", db->OpenRecordset(select, {}, RecordsetType::Snapshot)}};
        for (const auto& [kind, rs] : kinds) {
            EXPECT_EQ(rs->Field(c.field), c.expected) << kind;
            EXPECT_EQ(rs->Field(c.field).typeId(), c.expected.typeId()) << kind;
        }
    }
}

// Nor to any field size: a text longer than its field reads as the characters that fit, and no
// declaration makes a text field hold more than 255. Memo fields keep every character.
TEST_F(CounterTest, ATextLongerThanItsFieldReadsAsTheCharactersThatFit)
{
    auto db = NewDatabase();
    db->CreateTable(
        "T", {{"Id", FieldType::Long}, {"Name", FieldType::Text, 5}, {"Body", FieldType::Memo}},
        {{"PrimaryKey", {"Id"}, true}});
    // Created by plain SQL, so that the declared size can exceed what a text field may have.
    db->Execute("CREATE TABLE Wide (Id LONG INTEGER, Name TEXT(100000) COLLATE NOCASE)");
    db->Execute("PRAGMA ignore_check_constraints = ON");
    const QString word(100000, QChar('x'));
    // The last character is a surrogate pair in units 5 and 6. A plain cut at 5 units would keep
    // half of it, so the expected text has 4.
    const QString pair = QString(4, QChar('y')) + QString::fromUtf8("\xF0\x9F\x94\xA5"); // 6 units
    db->Execute("INSERT INTO T (Id, Name, Body) VALUES (1, ?1, ?1)", {word});
    db->Execute("INSERT INTO T (Id, Name, Body) VALUES (2, ?1, ?1)", {pair});
    db->Execute("INSERT INTO Wide (Id, Name) VALUES (1, ?1)", {word});
    EXPECT_EQ(db->Fields("Wide")[1].size, 255);
    struct Read
    {
        const char* kind;
        std::unique_ptr<Recordset> rs;
        const char* field;
        QString expected; // of the first row
    };
    Read reads[] = {
        {"table", db->OpenTable("T"), "Name", QString(5, QChar('x'))},
        {"dynaset", db->OpenRecordset("SELECT Name FROM T ORDER BY Id"), "Name",
         QString(5, QChar('x'))},
        {"snapshot", db->OpenRecordset("SELECT * FROM T ORDER BY Id", {}, RecordsetType::Snapshot),
         "Name", QString(5, QChar('x'))},
        {"memo", db->OpenRecordset("SELECT Body FROM T ORDER BY Id"), "Body", word},
        {"declared wider", db->OpenTable("Wide"), "Name", QString(255, QChar('x'))},
    };
    for (Read& r : reads) {
        SCOPED_TRACE(r.kind);
        r.rs->MoveFirst();
        EXPECT_EQ(r.rs->Field(r.field).toString(), r.expected);
        // Memo fields are not cut and Wide has a single row, so both skip the second row.
        if (QString(r.field) == "Name" && QString(r.kind) != "declared wider") {
            // A character of two units is not cut in half.
            r.rs->MoveNext();
            EXPECT_EQ(r.rs->Field(r.field).toString(), QString(4, QChar('y')));
        }
    }
}

TEST_F(CounterTest, ParametersAreBoundNeverSpliced)
{
    auto db = NewDatabase();
    daotest::CreateKeyedTable(*db, "Items");
    // These are 25 characters, so left(50) below keeps the whole text, including the quote that
    // would end an SQL string.
    const QString hostile = "x'); DROP TABLE Items; --";
    db->Execute("INSERT INTO Items (ItemKey, Name) VALUES (?1, ?2)", {1, hostile.left(50)});
    auto q = db->OpenRecordset("SELECT * FROM Items WHERE Name = ?1", {hostile.left(50)});
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_TRUE(db->TableExists("Items"));
    // Execute refuses text holding a second statement, even though the first is valid.
    EXPECT_EQ(ErrorOf([&] { db->Execute("SELECT 1; DROP TABLE Items"); }), err::SyntaxError);
    // Names cannot be bound as parameters, so those containing a quote or a bracket are refused
    // outright.
    EXPECT_EQ(ErrorOf([&] { db->CreateTable("A\"; DROP TABLE Items; --", {{"x"}}); }),
              err::InvalidName);
    EXPECT_EQ(ErrorOf([&] { db->AddField("Items", {"bad]name"}); }), err::InvalidName);
    EXPECT_TRUE(db->TableExists("Items"));
}

} // namespace
