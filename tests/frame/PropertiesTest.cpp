/*
 * Tests the stored properties of a datafile, and the readers that turn recordset fields into text,
 * whole numbers and singles. The first group works on the program's one open datafile: it writes
 * through the accessors or around them, rolls writes back or makes them fail, and checks that the
 * next read gives what the table holds. SQLite's change counter shows where nothing was written.
 * The second group fills a small table of its own and checks the readers on missed seeks, nulls,
 * roundings and errors, then compares a snapshot with the table.
 */
#include "DatafileFixture.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/u19RowData.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/FaultInjection.h"
#include "platform/dao/Recordset.h"

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using namespace framefixture;
using u14Properties::Property_Get;
using u14Properties::Property_GetDefault;
using u14Properties::Property_Set;

namespace {

// Every case starts with Fire.tvl open as the current datafile. The property functions take no
// file argument and reach it through u11Datafile, so opening and closing there decides what they
// see.
class PropertiesTest : public FrameTest
{
protected:
    PropertiesTest()
    {
        m_path = PathOf(QStringLiteral("Fire.tvl"));
        MakeDatafile(m_path, {{"DataFormatID", "04.01.01"}, {"ProgramID", "Standard"}});
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(u11Datafile::OpenDatafile(m_path));
    }
    int Rows() const { return u11Datafile::PropertiesRS()->RecordCount(); }
    // Rows inserted, updated or deleted since the connection was opened, so only the difference
    // between two calls means something. SQLite also counts an update that stores the same value
    // again, which is how a needless write shows.
    int Changes() const { return sqlite3_total_changes(u11Datafile::DatafileDB()->Handle()); }

    QString m_path;
};

TEST_F(PropertiesTest, GetOfAMissingKeyIsEmptyAndAddsNoRow)
{
    // Counted before the read and compared afterwards, so the case does not depend on how many
    // rows an opened file has.
    const int rows = Rows();
    EXPECT_EQ(Property_Get(QStringLiteral("ImportFCD")), QString());
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Property_Get(QStringLiteral("DataFormatID")), QStringLiteral("04.01.01"));
}

TEST_F(PropertiesTest, GetDefaultAddsTheDefaultOnceAndThenReadsTheStoredValue)
{
    const int rows = Rows();
    EXPECT_EQ(Property_GetDefault(QStringLiteral("AnalysisLevel"), QStringLiteral("1")),
              QStringLiteral("1"));
    EXPECT_EQ(Rows(), rows + 1);
    // Another default is passed on purpose: 1 comes back instead of 3 because the first call
    // stored it.
    EXPECT_EQ(Property_GetDefault(QStringLiteral("AnalysisLevel"), QStringLiteral("3")),
              QStringLiteral("1"));
    EXPECT_EQ(Rows(), rows + 1);
}

TEST_F(PropertiesTest, SetAddsOrUpdatesAndWritesNothingForAnUnchangedValue)
{
    // The first call adds the row, the second finds it and updates it.
    Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("No"));
    Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("Yes"));
    EXPECT_EQ(Property_Get(QStringLiteral("UseNVCGains")), QStringLiteral("Yes"));

    // Written in SQL to get a real Null into the table, next to the key that was set above.
    u11Datafile::DatafileDB()->Execute(
        QStringLiteral("INSERT INTO Properties (Property, Value) VALUES ('SRDataSource', NULL)"));
    // Taken after the INSERT, which is itself a counted change.
    const int changes = Changes();
    Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("Yes"));
    // Null reads as empty, so the empty text is no change either.
    Property_Set(QStringLiteral("SRDataSource"), QString());
    EXPECT_EQ(Changes(), changes);
    // Values compare as exact text.
    Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("yes"));
    EXPECT_EQ(Changes(), changes + 1);
    EXPECT_EQ(Property_Get(QStringLiteral("UseNVCGains")), QStringLiteral("yes"));
}

TEST_F(PropertiesTest, SetWithoutALoadedFileIsRefusedExceptForTheEditionStamp)
{
    // Inside the open, before the file counts as loaded, the edition rule stamps it: the basic
    // edition stamps an unstamped file without zones "Basic".
    u11Datafile::CloseDatafile();
    // Has no ProgramID, unlike the fixture's file, so opening it brings the edition rule into
    // play.
    const QString unstamped = PathOf(QStringLiteral("Unstamped.tvl"));
    MakeDatafile(unstamped, {{"DataFormatID", "04.01.01"}});
    u11Datafile::SetProgramEdition(Edition::Basic);
    EXPECT_TRUE(u11Datafile::OpenDatafile(unstamped));
    u11Datafile::CloseDatafile();
    // The edition is state of the whole program, so it is put back before anything else is opened.
    u11Datafile::SetProgramEdition(Edition::Standard);
    EXPECT_EQ(StoredProperty(unstamped, QStringLiteral("ProgramID")), QStringLiteral("Basic"));

    // Refused: the caller is told, so that it can say the value was not stored.
    EXPECT_THROW(Property_Set(QStringLiteral("FullFileName"), QStringLiteral("/x.tvl")),
                 dao::DaoError);

    // The file the fixture had open before must not have received the refused value.
    EXPECT_EQ(StoredProperty(m_path, QStringLiteral("FullFileName")), QStringLiteral("<none>"));
    const QStringList trace = TraceLog();
    // Fatal, as the checks below count back from the end and need that many entries.
    ASSERT_GE(trace.size(), 4);
    // The banner stands third from the end and the message second from the end. The message is
    // matched by its ending, so whatever comes before it in the line is left open.
    EXPECT_EQ(trace[trace.size() - 3], QStringLiteral("* * * ERROR * * *"));
    EXPECT_TRUE(
        trace[trace.size() - 2].endsWith(QStringLiteral("   Property_Set: No database loaded")));
    EXPECT_TRUE(ErrorLog()
                    .join(QStringLiteral("|"))
                    .contains(QStringLiteral("   Property_Set: No database loaded")));
}

TEST_F(PropertiesTest, ReadingWithTheFileClosedIsAnErrorForTheCaller)
{
    u11Datafile::CloseDatafile();
    // With a file open, a missing key reads as empty text. A closed file must not look the same,
    // so it has to throw.
    EXPECT_THROW(Property_Get(QStringLiteral("DataFormatID")), dao::DaoError);
    EXPECT_THROW(Property_GetDefault(QStringLiteral("AnalysisLevel"), QStringLiteral("1")),
                 dao::DaoError);
    // Set checks first, leaves its error lines and says so.
    EXPECT_THROW(Property_Set(QStringLiteral("AnalysisLevel"), QStringLiteral("1")), dao::DaoError);
}

// Reads do not seek again while the table is unchanged; whatever way a write takes through the
// data layer, the next read sees what the table holds.
TEST_F(PropertiesTest, EveryWriteThroughTheDataLayerIsSeenByTheNextRead)
{
    dao::Database& db = *u11Datafile::DatafileDB();
    // Changes the current row, so the caller must have put the recordset on it, by a seek or by a
    // query for that one row.
    auto editValue = [](dao::Recordset& rs, const QString& value) {
        rs.Edit();
        rs.SetField(QStringLiteral("Value"), value);
        rs.Update();
    };
    // A label for the failure trace, and a write that turns the stored No into Yes. The lambdas
    // capture locals by reference, so they may run only within this case.
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"Execute",
         [&] {
             db.Execute(QStringLiteral(
                 "UPDATE Properties SET Value = 'Yes' WHERE Property = 'UseNVCGains'"));
         }},
        {"another table-type recordset",
         [&] {
             auto rs = db.OpenTable(QStringLiteral("Properties"));
             rs->SetIndex(QStringLiteral("PrimaryKey"));
             rs->Seek(QStringLiteral("="), QStringLiteral("UseNVCGains"));
             editValue(*rs, QStringLiteral("Yes"));
         }},
        {"a dynaset",
         [&] {
             // The temporary recordset lives until the end of the full statement, so it is still
             // there for the whole edit.
             editValue(*db.OpenRecordset(QStringLiteral(
                           "SELECT * FROM Properties WHERE Property = 'UseNVCGains'")),
                       QStringLiteral("Yes"));
         }},
        {"a commit of nested transactions",
         [&] {
             // The inner transaction is nested in the outer one and must be committed first; its
             // change becomes lasting with the outer commit.
             dao::Transaction outer(db);
             dao::Transaction inner(db);
             Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("Yes"));
             inner.Commit();
             outer.Commit();
         }},
    };
    for (const auto& [how, write] : writes) {
        SCOPED_TRACE(how);
        // The pass before left Yes, so every pass first goes back to No. Otherwise a write that
        // did nothing would look like a success.
        Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("No"));
        // Reading before the write matters: it gives the property functions a value they could
        // wrongly go on using. It is done under both spellings of the key, and both are read again
        // after the write.
        ASSERT_EQ(Property_Get(QStringLiteral("UseNVCGains")), QStringLiteral("No"));
        // The seek ignores letter case: a key spelt otherwise reads the same row.
        ASSERT_EQ(Property_GetDefault(QStringLiteral("usenvcgains"), QString()),
                  QStringLiteral("No"));
        write();
        EXPECT_EQ(Property_Get(QStringLiteral("UseNVCGains")), QStringLiteral("Yes"));
        EXPECT_EQ(Property_Get(QStringLiteral("usenvcgains")), QStringLiteral("Yes"));
    }

    // A removed row must be noticed too: Yes was read a moment ago, and now the key has to read as
    // missing.
    db.Execute(QStringLiteral("DELETE FROM Properties WHERE Property = 'UseNVCGains'"));
    EXPECT_EQ(Property_Get(QStringLiteral("UseNVCGains")), QString());
    // Gives the default, No, and not the deleted Yes.
    EXPECT_EQ(Property_GetDefault(QStringLiteral("UseNVCGains"), QStringLiteral("No")),
              QStringLiteral("No"));
}

// The value goes 1, 2, 3, then back to 2 when the inner transaction ends and to 1 when the outer
// one does.
TEST_F(PropertiesTest, ARolledBackWriteReadsAsTheValueBeforeIt)
{
    dao::Database& db = *u11Datafile::DatafileDB();
    Property_Set(QStringLiteral("AnalysisLevel"), QStringLiteral("1"));
    {
        // Neither transaction is committed, so its destructor rolls it back. The braces decide
        // when that happens.
        dao::Transaction outer(db);
        Property_Set(QStringLiteral("AnalysisLevel"), QStringLiteral("2"));
        {
            dao::Transaction inner(db);
            Property_Set(QStringLiteral("AnalysisLevel"), QStringLiteral("3"));
            // Read while 3 is still pending, so that a value kept past the rollback would show in
            // the next check.
            EXPECT_EQ(Property_Get(QStringLiteral("AnalysisLevel")), QStringLiteral("3"));
        } // the savepoint rolls back
        EXPECT_EQ(Property_Get(QStringLiteral("AnalysisLevel")), QStringLiteral("2"));
        // An unchanged value writes nothing, so it must not be taken for the one rolled back.
        Property_Set(QStringLiteral("AnalysisLevel"), QStringLiteral("2"));
    }
    EXPECT_EQ(Property_Get(QStringLiteral("AnalysisLevel")), QStringLiteral("1"));
    EXPECT_EQ(Property_GetDefault(QStringLiteral("AnalysisLevel"), QStringLiteral("3")),
              QStringLiteral("1"));
}

TEST_F(PropertiesTest, AWriteThatFailsLeavesTheStoredValueToBeRead)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "this build counts no writes";
    Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("No"));
    ASSERT_EQ(Property_Get(QStringLiteral("UseNVCGains")), QStringLiteral("No"));
    {
        // Armed for this block only; the reads that follow run without it.
        dao::faults::ScopedFault fault(0);
        EXPECT_THROW(Property_Set(QStringLiteral("UseNVCGains"), QStringLiteral("Yes")),
                     dao::DaoError);
    }
    // No is still stored. A Yes here would mean that the failed call had been remembered as if it
    // had reached the table.
    EXPECT_EQ(Property_Get(QStringLiteral("UseNVCGains")), QStringLiteral("No"));
    {
        dao::faults::ScopedFault fault(0);
        // The key is not stored yet, so the call has to write its default, and that write is what
        // fails.
        EXPECT_THROW(Property_GetDefault(QStringLiteral("FIL option"), QStringLiteral("1")),
                     dao::DaoError);
    }
    // Empty, not 1: the default that could not be stored must not be given out later.
    EXPECT_EQ(Property_Get(QStringLiteral("FIL option")), QString());
}

// Works on a table opened directly through the data layer. The readers take the recordset as an
// argument, so no current datafile is needed.
class RowDataTest : public FrameTest
{
protected:
    RowDataTest()
    {
        m_db = dao::Database::Create(PathOf(QStringLiteral("rows.tvl")));
        m_db->CreateTable(QStringLiteral("T"),
                          {{QStringLiteral("K"), dao::FieldType::Long},
                           {QStringLiteral("L"), dao::FieldType::Long},
                           {QStringLiteral("S"), dao::FieldType::Single},
                           {QStringLiteral("D"), dao::FieldType::Double},
                           {QStringLiteral("C"), dao::FieldType::Currency},
                           {QStringLiteral("Txt"), dao::FieldType::Text, 50},
                           {QStringLiteral("M"), dao::FieldType::Memo}},
                          {{QStringLiteral("PrimaryKey"), {QStringLiteral("K")}, true}});
        m_rs = m_db->OpenTable(QStringLiteral("T"));
        m_rs->SetIndex(QStringLiteral("PrimaryKey"));
    }
    // Fields left out of the map are never set and stay Null, so Add(2, {}) makes a row that has
    // only its key. The key must be new, as K is the primary key.
    void Add(int key, const QVariantMap& fields)
    {
        m_rs->AddNew();
        m_rs->SetField(QStringLiteral("K"), key);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            m_rs->SetField(it.key(), it.value());
        m_rs->Update();
    }
    // Gives back the shared recordset whether or not the key was found; the caller asks NoMatch
    // where that matters.
    dao::Recordset& Seek(int key)
    {
        m_rs->Seek(QStringLiteral("="), key);
        return *m_rs;
    }

    std::unique_ptr<dao::Database> m_db;
    // Declared after m_db, so the recordset goes before the database it reads from.
    std::unique_ptr<dao::Recordset> m_rs;
};

TEST_F(RowDataTest, NoMatchAndNullReadAsEmptyAndZero)
{
    Add(1, {{"L", 5}, {"S", 1.5}, {"Txt", "text"}});
    Add(2, {});
    // Puts the recordset on a row with values first; otherwise the failed seek below would have
    // nothing it could wrongly return.
    ASSERT_FALSE(Seek(1).NoMatch());
    // A failed seek reads as nothing, whatever record the recordset was on.
    Seek(99);
    ASSERT_TRUE(m_rs->NoMatch());
    EXPECT_EQ(u19RowData::FieldString(*m_rs, QStringLiteral("Txt")), QString());
    EXPECT_EQ(u19RowData::FieldLong(*m_rs, QStringLiteral("L")), 0);
    EXPECT_EQ(u19RowData::FieldSingle(*m_rs, QStringLiteral("S")), 0.0f);

    Seek(2);
    for (const char* field : {"L", "S", "D", "C", "Txt", "M"}) {
        SCOPED_TRACE(field);
        // These calls pass a pointer and the ones above a reference; both forms must treat missing
        // values alike.
        EXPECT_EQ(u19RowData::FieldString(m_rs.get(), QString::fromLatin1(field)), QString());
        EXPECT_EQ(u19RowData::FieldLong(m_rs.get(), QString::fromLatin1(field)), 0);
        EXPECT_EQ(u19RowData::FieldSingle(m_rs.get(), QString::fromLatin1(field)), 0.0f);
    }
}

TEST_F(RowDataTest, ValuesConvertAsTheStandardConversionsDo)
{
    struct Case
    {
        const char* field;
        QVariant stored;
        QString text;
        qint32 number;
        float single;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Text keeps its
    // blanks when read as text and loses them when read as a number, so " 7.5 " gives 8. The text
    // of a Single has at most seven digits, so 12345678 becomes 1.234568E+07, while the whole
    // number is still read in full.
    const std::vector<Case> cases = {
        {"D", 2.5, "2.5", 2, 2.5f},
        {"D", 3.5, "3.5", 4, 3.5f},
        {"D", -2.5, "-2.5", -2, -2.5f},
        {"D", 0.1, "0.1", 0, 0.1f},
        {"S", 0.1f, "0.1", 0, 0.1f},
        {"S", 1234.5f, "1234.5", 1234, 1234.5f},
        {"C", 12.3456, "12.3456", 12, 12.3456f},
        {"L", 291, "291", 291, 291.0f},
        {"Txt", "12", "12", 12, 12.0f},
        {"Txt", " 7.5 ", " 7.5 ", 8, 7.5f},
        {"M", "-3", "-3", -3, -3.0f},
        // The standard text of a number, in the exponent form where that is shorter.
        {"S", 0.00001f, "1E-05", 0, 0.00001f},
        {"S", 12345678.0f, "1.234568E+07", 12345678, 12345678.0f},
        {"D", 0.00001, "1E-05", 0, 0.00001f},
        {"S", -0.0f, "0", 0, 0.0f},
        // Text reads as the standard conversion reads typed numbers.
        {"Txt", "1,500", "1,500", 1500, 1500.0f},
        {"Txt", "2.5E2", "2.5E2", 250, 250.0f},
    };
    int key = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.stored.toString().toStdString());
        Add(++key, {{QString::fromLatin1(c.field), c.stored}});
        Seek(key);
        const QString field = QString::fromLatin1(c.field);
        EXPECT_EQ(u19RowData::FieldString(*m_rs, field), c.text);
        EXPECT_EQ(u19RowData::FieldLong(*m_rs, field), c.number);
        // Compared exactly on purpose: 0.1 stored as a Double must come back as the very Single
        // 0.1f.
        EXPECT_EQ(u19RowData::FieldSingle(*m_rs, field), c.single);
    }
}

// A snapshot holds its numbers apart from QVariants: each reader gives there what it gives on the
// table, errors included.
TEST_F(RowDataTest, ASnapshotReadsAsTheTableDoes)
{
    // The rows cover ordinary values, text that is no number, numbers too large for a Long (3.0e9)
    // or even a Single (1.0e300), Currency amounts with more than its four decimals, and a row of
    // Nulls.
    Add(1, {{"L", 291}, {"S", 0.1f}, {"D", 3.5}, {"C", 12.34567}, {"Txt", "12"}, {"M", "x"}});
    Add(2, {{"L", -7}, {"S", -1234.5f}, {"D", 1.0e300}, {"C", -0.00005}, {"Txt", " 7.5 "}});
    Add(3, {{"D", -2.5}, {"C", 3.0e9}});
    Add(4, {});
    auto snapshot = m_db->OpenRecordset(QStringLiteral("SELECT * FROM T ORDER BY K"), {},
                                        dao::RecordsetType::Snapshot);
    // What a reader gives, or the number of its error.
    const auto read = [](const auto& reader) -> QVariant {
        // Turns an error into a value that can be compared, so both sides must fail alike, with
        // the same number.
        try {
            return QVariant::fromValue(reader());
        } catch (const dao::DaoError& e) {
            return QStringLiteral("error %1").arg(e.Number());
        }
    };
    // The snapshot is stepped while the table is sought by key. The ORDER BY K of the query keeps
    // both on the same row.
    for (int key = 1; key <= 4; ++key, snapshot->MoveNext()) {
        Seek(key);
        for (const char* name : {"K", "L", "S", "D", "C", "Txt", "M"}) {
            SCOPED_TRACE(std::to_string(key) + " " + name);
            const QString field = QString::fromLatin1(name);
            EXPECT_EQ(snapshot->Field(field), m_rs->Field(field));
            // Checked separately, because QVariants holding equal numbers of different types
            // compare equal.
            EXPECT_EQ(snapshot->Field(field).typeId(), m_rs->Field(field).typeId());
            EXPECT_EQ(read([&] { return u19RowData::FieldLong(*snapshot, field); }),
                      read([&] { return u19RowData::FieldLong(*m_rs, field); }));
            EXPECT_EQ(read([&] { return u19RowData::FieldSingle(*snapshot, field); }),
                      read([&] { return u19RowData::FieldSingle(*m_rs, field); }));
            EXPECT_EQ(u19RowData::FieldString(*snapshot, field),
                      u19RowData::FieldString(*m_rs, field));
        }
    }
}

TEST_F(RowDataTest, TextThatIsNoNumberAndOutOfRangeNumbersAreErrors)
{
    Add(1, {{"Txt", "Fire"}, {"D", 3.0e9}});
    Seek(1);
    // Written out instead of EXPECT_THROW because the error number is checked as well. ADD_FAILURE
    // is reached only if no error came.
    try {
        u19RowData::FieldLong(*m_rs, QStringLiteral("Txt"));
        ADD_FAILURE() << "no error";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.Number(), dao::err::TypeMismatch);
    }
    EXPECT_THROW(u19RowData::FieldSingle(*m_rs, QStringLiteral("Txt")), dao::DaoError);
    // Words that a number parser might take are no numbers here.
    Add(2, {{"Txt", "inf"}, {"M", "nan"}});
    Seek(2);
    EXPECT_THROW(u19RowData::FieldSingle(*m_rs, QStringLiteral("Txt")), dao::DaoError);
    EXPECT_THROW(u19RowData::FieldSingle(*m_rs, QStringLiteral("M")), dao::DaoError);
    EXPECT_THROW(u19RowData::FieldLong(*m_rs, QStringLiteral("M")), dao::DaoError);
    // Back to the first row, whose 3.0e9 is beyond the largest Long, 2147483647.
    Seek(1);
    try {
        u19RowData::FieldLong(*m_rs, QStringLiteral("D"));
        ADD_FAILURE() << "no error";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.Number(), dao::err::Overflow);
    }
    // The same field fits a Single easily, so the error above belongs to the conversion and not to
    // the stored value.
    EXPECT_EQ(u19RowData::FieldSingle(*m_rs, QStringLiteral("D")), 3.0e9f);
}

} // namespace
