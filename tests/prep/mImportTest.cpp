/*
 * Tests the import of zones, suppression costs and net value tables from a UXMA database into the
 * open prep file. A Uxma value describes the source; Write() turns it into an SQLite file, a
 * queued answer names that file to the file dialog, and UXMA_CopyFMZs() runs against it through a
 * replaced source opener. The tests then read the result code, the messages and the rows of the
 * prep file. An import counts as a whole: it appends its zones or leaves the file unchanged. The
 * last test puts the real Jet reader back.
 */
#include "platform/dao/FaultInjection.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/SourceDatabase.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"
#include "prep/mImport.h"
#include "tests/prep/PrepFixture.h"
#include "tests/support/WriteFaults.h"

#include <QDir>
#include <QFile>

namespace {

// The tables of a small UXMA database, written as an SQLite file that the tests read in place
// of a Jet one.
struct Uxma
{
    struct Zone
    {
        QString code;
        QVariant rlCount;
        QString describe;
    };
    // The upper size and cost of one fire size class of a zone. It has no row number, as Write()
    // counts the rows itself.
    struct SizeClass
    {
        QString code;
        double upAcres;
        double cost;
    };
    // Tells which net value table a location of a zone uses; several rows may name the same table.
    struct Setup
    {
        QString code;
        int location;
        int tableID;
    };
    // One cell of a net value table, found by table, resource and level. Cells left out of the
    // list are simply missing from the source.
    struct Value
    {
        int tableID;
        int resource;
        int level;
        float value;
    };
    std::vector<Zone> zones;
    std::vector<SizeClass> classes;
    std::vector<Setup> setups;
    std::vector<Value> values;
    // A table or index the file lacks, to see it refused.
    QString withoutTable;
    QString withoutIndex;
    // Applies to the FMZ table alone. Setting it also keeps Write() from adding zones.
    QString withoutField;
    // The zones' codes and descriptions in memo fields, as a file of another program may have.
    bool memoTexts = false;
    // A number field ("AAC.Cost") the file holds as text.
    QString asText;

    void Write(const QString& path) const;
};

// A field definition in short form. The size is given for text fields and stays 0 for the other
// types.
dao::FieldDef F(const char* name, dao::FieldType type, int size = 0)
{
    dao::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    return f;
}

// An index definition in short form; the fields stand in the order of the key.
dao::IndexDef I(const char* name, const QStringList& fields)
{
    dao::IndexDef index;
    index.name = QString::fromLatin1(name);
    index.fields = fields;
    return index;
}

// Creates the four tables first, less whatever the flags leave out, and then fills them. Only the
// NVCSetup rows are guarded against a missing table, so a test that drops another table must leave
// the matching list empty.
void Uxma::Write(const QString& path) const
{
    using dao::FieldType;
    // Tests write to the same path again and again, so the file of an earlier case has to go
    // first.
    QFile::remove(path);
    std::unique_ptr<dao::Database> db = dao::Database::Create(path);
    struct Table
    {
        const char* name;
        std::vector<dao::FieldDef> fields;
        dao::IndexDef index;
    };
    const std::vector<Table> tables = {
        {"FMZ",
         {memoTexts ? F("FMZCode", FieldType::Memo) : F("FMZCode", FieldType::Text, 10),
          F("RLCount", FieldType::Long),
          memoTexts ? F("Describe", FieldType::Memo) : F("Describe", FieldType::Text, 200)},
         I("FMZCode", {"FMZCode"})},
        {"AAC",
         {F("FMZCode", FieldType::Text, 10), F("Row", FieldType::Long),
          F("UpAcres", FieldType::Double), F("Cost", FieldType::Double)},
         I("FMZRow", {"FMZCode", "Row"})},
        {"NVCSetup",
         {F("FMZCode", FieldType::Text, 10), F("RL", FieldType::Long),
          F("TableID", FieldType::Long)},
         I("FMZRL", {"FMZCode", "RL"})},
        {"NVCTable",
         {F("TableID", FieldType::Long), F("Resource", FieldType::Long), F("FIL", FieldType::Long),
          F("WPANRVCBF", FieldType::Single)},
         I("NVCTable", {"TableID", "Resource", "FIL"})},
    };
    for (const Table& table : tables) {
        const QString name = QString::fromLatin1(table.name);
        if (name == withoutTable)
            continue;
        std::vector<dao::FieldDef> fields;
        for (dao::FieldDef field : table.fields) {
            // Field names recur across the tables, FMZCode for one, so the omission is tied to
            // FMZ.
            if (field.name == withoutField && name == QLatin1String("FMZ"))
                continue;
            // asText names the table and the field, "AAC.Cost", so that one field changes its type
            // and the rest of the schema stays valid.
            if (name + QLatin1Char('.') + field.name == asText) {
                field.type = FieldType::Text;
                field.size = 50;
            }
            fields.push_back(field);
        }
        std::vector<dao::IndexDef> indexes;
        if (table.index.name != withoutIndex)
            indexes.push_back(table.index);
        db->CreateTable(name, fields, indexes);
    }
    // The statement names all three fields, so it would fail on a table that lacks one.
    for (const Zone& z : zones)
        if (withoutField.isEmpty())
            db->Execute(QStringLiteral("INSERT INTO FMZ (FMZCode, RLCount, Describe) VALUES (?1, "
                                       "?2, ?3)"),
                        {z.code, z.rlCount, z.describe});
    // Runs on across zones and is not restarted for each, so no two rows share a number. It
    // follows the order of the list and not the fire sizes, which leaves the sorting to the
    // import.
    int row = 0;
    for (const SizeClass& c : classes)
        db->Execute(QStringLiteral("INSERT INTO AAC (FMZCode, Row, UpAcres, Cost) VALUES (?1, ?2, "
                                   "?3, ?4)"),
                    {c.code, ++row, c.upAcres, c.cost});
    if (withoutTable != QLatin1String("NVCSetup"))
        for (const Setup& s : setups)
            db->Execute(QStringLiteral("INSERT INTO NVCSetup (FMZCode, RL, TableID) VALUES (?1, "
                                       "?2, ?3)"),
                        {s.code, s.location, s.tableID});
    for (const Value& v : values)
        db->Execute(QStringLiteral("INSERT INTO NVCTable (TableID, Resource, FIL, WPANRVCBF) "
                                   "VALUES (?1, ?2, ?3, ?4)"),
                    {v.tableID, v.resource, v.level, v.value});
    // The rows must be in the file and the file closed before the import opens it read-only.
    db->Close();
}

class mImportTest : public PrepFixture
{
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        LoadNewFile();
        // The tests' source files are SQLite, so the opener that reads Jet files is swapped for
        // one that opens them as an ordinary database, for reading only.
        mImport::SetSourceOpener([](const QString& path) -> std::unique_ptr<dao::SourceDatabase> {
            return dao::Database::Open(path, dao::OpenMode::ReadOnly);
        });
        uxmaPath = folder.filePath(QStringLiteral("UXMA0001.mdb"));
    }
    void TearDown() override
    {
        // The opener is shared state that would outlast the test. Null brings back the built-in
        // reader.
        mImport::SetSourceOpener(nullptr);
        PrepFixture::TearDown();
    }
    int Import(const Uxma& uxma)
    {
        uxma.Write(uxmaPath);
        return ImportFile(uxmaPath);
    }
    // The dialog takes its answer from the queue, so the file is queued before the import starts.
    // Used by itself it imports a file that is already there, for example a second time.
    int ImportFile(const QString& path)
    {
        fake.QueueFile(path);
        return mImport::UXMA_CopyFMZs();
    }
    // Ordered by key, which is the order in which the zones were appended.
    QStringList ZoneNames() const
    {
        QStringList names;
        auto rs = Db().OpenRecordset(QStringLiteral("SELECT Name FROM FMZList ORDER BY Key"));
        for (; !rs->IsEOF(); rs->MoveNext())
            names << rs->Field(QStringLiteral("Name")).toString();
        return names;
    }
    qint32 ZoneKey(const QString& name) const
    {
        return Value(QStringLiteral("SELECT Key FROM FMZList WHERE Name = ?1"), {name}).toInt();
    }
    // TopSize and Cost of a zone's classes 1 to 9, "-" for an empty value.
    QStringList Classes(qint32 zoneKey) const
    {
        QStringList classes;
        auto rs = Db().OpenRecordset(QStringLiteral("SELECT TopSize, Cost FROM "
                                                    "SuppressionPerAcreCost WHERE FMZKey = ?1 "
                                                    "ORDER BY Sequence"),
                                     {zoneKey});
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const QVariant top = rs->Field(QStringLiteral("TopSize"));
            const QVariant cost = rs->Field(QStringLiteral("Cost"));
            // A class of 0.25 acres at 1200 reads "0.25/1200", and one never filled reads "-/-",
            // so a null cannot pass for 0.
            classes << (top.isNull() ? QStringLiteral("-") : top.toString()) + QLatin1Char('/') +
                           (cost.isNull() ? QStringLiteral("-") : cost.toString());
        }
        return classes;
    }
    // locationKey is the zone key times 100 plus the location number.
    float Stored(qint32 locationKey, int resource, int level) const
    {
        return Value(QStringLiteral("SELECT FIL%1 FROM NVCPerAcre WHERE FMZRLKey = ?1 AND "
                                    "ResourceNumber = ?2")
                         .arg(level),
                     {locationKey, resource})
            .toFloat();
    }

    QString uxmaPath;
};

TEST_F(mImportTest, ZonesAreAppendedInCodeOrderWithTheirCostsByFireSize)
{
    // A zone already in the file shows that the import adds behind it and leaves it in place.
    Db().Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('Typed', 1)"));
    Uxma uxma;
    // Letter case counts for nothing in the order or in matching, as in Jet.
    uxma.zones = {{QStringLiteral("C2"), 0, QStringLiteral("Canyon")},
                  {QStringLiteral("a'1"), 0, QStringLiteral("Apostrophe")},
                  {QStringLiteral("B7"), 0, QStringLiteral("Bench")}};
    // The sizes are mixed up on purpose and one row says b7: the four rows must come together as
    // one zone, sorted from 0.25 to 1000 acres.
    uxma.classes = {{QStringLiteral("B7"), 100, 900},
                    {QStringLiteral("B7"), 0.25, 1200},
                    {QStringLiteral("b7"), 10, 1000},
                    {QStringLiteral("B7"), 1000, 400},
                    {QStringLiteral("A'1"), 5, 700}};
    // Eleven classes from 100 down to 90 acres, with costs 0 to 10. The nine smallest are 90 to
    // 98, so the last one kept is 98 acres at cost 2.
    for (int i = 0; i < 11; ++i)
        uxma.classes.push_back({QStringLiteral("C2"), double(100 - i), double(i)});
    ASSERT_EQ(Import(uxma), mImport::ZonesAppended);
    EXPECT_EQ(ZoneNames(), (QStringList{QStringLiteral("Typed"), QStringLiteral("a'1-Apostrophe"),
                                        QStringLiteral("B7-Bench"), QStringLiteral("C2-Canyon")}));
    // Four classes are filled from the front; the other five rows exist but are empty, as a zone
    // has nine rows whatever it brings.
    EXPECT_EQ(Classes(ZoneKey(QStringLiteral("B7-Bench"))),
              (QStringList{QStringLiteral("0.25/1200"), QStringLiteral("10/1000"),
                           QStringLiteral("100/900"), QStringLiteral("1000/400"),
                           QStringLiteral("-/-"), QStringLiteral("-/-"), QStringLiteral("-/-"),
                           QStringLiteral("-/-"), QStringLiteral("-/-")}));
    EXPECT_EQ(Classes(ZoneKey(QStringLiteral("a'1-Apostrophe"))).front(), QStringLiteral("5/700"));
    // More than nine classes: the nine smallest.
    const QStringList canyon = Classes(ZoneKey(QStringLiteral("C2-Canyon")));
    ASSERT_EQ(canyon.size(), 9);
    EXPECT_EQ(canyon.front(), QStringLiteral("90/10"));
    EXPECT_EQ(canyon.back(), QStringLiteral("98/2"));
    // No locations: no net value change rows.
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre")), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT RLCount FROM FMZList WHERE Name = 'B7-Bench'")).toInt(),
              0);

    // A second import appends the zones again under new keys.
    ASSERT_EQ(ImportFile(uxmaPath), mImport::ZonesAppended);
    // Four zones from before and three appended again; equal names do not stop an import.
    EXPECT_EQ(ZoneNames().size(), 7);
    // Six imported zones with nine rows each. The zone typed in by SQL has none.
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost")), 6 * 9);
}

TEST_F(mImportTest, EachLocationTakesTheTableItsSetupNamesAndZerosWithoutOne)
{
    Uxma uxma;
    uxma.zones = {{QStringLiteral("N1"), 3, QStringLiteral("North")}};
    // Only location 2 has a setup row, and its code differs from the zone's in letter case.
    uxma.setups = {{QStringLiteral("n1"), 2, 40}};
    // The cells include both corners of the table, resource 1 at level 1 and resource 14 at level
    // 6, so an index off by one at either end shows.
    uxma.values = {{40, 1, 1, -12.5f}, {40, 14, 6, 3.0f}, {40, 7, 3, -0.25f}};
    ASSERT_EQ(Import(uxma), mImport::ZonesAppended);
    const qint32 key = ZoneKey(QStringLiteral("N1-North"));
    // Whole-number division by 100 takes the zone key back out of a location key. Three locations
    // of 14 resources give 42 rows.
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZRLKey / 100 = ?1"), {key}),
              42);
    EXPECT_FLOAT_EQ(Stored(key * 100 + 2, 1, 1), -12.5f);
    EXPECT_FLOAT_EQ(Stored(key * 100 + 2, 14, 6), 3.0f);
    EXPECT_FLOAT_EQ(Stored(key * 100 + 2, 7, 3), -0.25f);
    // A value NVCTable lacks is 0, as are the locations without a setup row.
    EXPECT_FLOAT_EQ(Stored(key * 100 + 2, 1, 2), 0.0f);
    // Locations 1 and 3 have 14 rows each, and these must exist with zeros, not be missing.
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"),
                    QStringLiteral("FMZRLKey IN (?1, ?2) AND FIL1 = 0 AND FIL6 = 0"),
                    {key * 100 + 1, key * 100 + 3}),
              28);
    // One warning for each location without a setup row, in order; location 2 gives none.
    EXPECT_EQ(TraceLines(QStringLiteral("NoMatch for")),
              (QStringList{QStringLiteral("Warning! tblUXMA_NVCTable.NoMatch for N1 1"),
                           QStringLiteral("Warning! tblUXMA_NVCTable.NoMatch for N1 3")}));
}

TEST_F(mImportTest, EmptySetupTableGivesZerosForEveryLocation)
{
    Uxma uxma;
    uxma.zones = {{QStringLiteral("S"), 2, QStringLiteral("South")}};
    // Table 1 holds a value, but no setup row points to it, so its -5 must not turn up anywhere.
    uxma.values = {{1, 1, 1, -5.0f}};
    ASSERT_EQ(Import(uxma), mImport::ZonesAppended);
    // Two locations with 14 rows each.
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FIL1 = 0")), 28);
    EXPECT_EQ(TraceLines(QStringLiteral("RecordCount = 0")).size(), 2);
}

// The key scheme holds 99 locations: a zone with more brings its first 99, and the user hears.
TEST_F(mImportTest, ZoneWithMoreLocationsThanTheKeysHoldBringsNinetyNine)
{
    Uxma uxma;
    // 120 is cut to 99, as location number 100 would run into the next zone's keys: 5 * 100 + 100
    // equals 6 * 100 + 0. A negative count is taken as 0.
    uxma.zones = {{QStringLiteral("BIG"), 120, QStringLiteral("Large")},
                  {QStringLiteral("NEG"), -2, QStringLiteral("Negative")}};
    ASSERT_EQ(Import(uxma), mImport::ZonesAppended);
    EXPECT_EQ(Value(QStringLiteral("SELECT RLCount FROM FMZList WHERE Name = 'BIG-Large'")).toInt(),
              99);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT RLCount FROM FMZList WHERE Name = 'NEG-Negative'")).toInt(),
        0);
    // All the rows belong to BIG; NEG adds none.
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre")), 99 * 14);
    // One message, for the zone that lost locations. The count changed from -2 to 0 is not
    // reported.
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_TRUE(fake.Messages().front().text.contains(QStringLiteral("BIG (120)")));
}

// 99 is what the keys hold: such a zone comes whole, and nothing is said.
TEST_F(mImportTest, AZoneOfExactlyNinetyNineLocationsImportsWholeWithoutAWord)
{
    Uxma uxma;
    uxma.zones = {{QStringLiteral("FULL"), 99, QStringLiteral("Full")}};
    ASSERT_EQ(Import(uxma), mImport::ZonesAppended);
    EXPECT_EQ(Value(QStringLiteral("SELECT RLCount FROM FMZList WHERE Name = 'FULL-Full'")).toInt(),
              99);
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre")), 99 * 14);
    EXPECT_TRUE(fake.Messages().empty());
}

// The text in what selects the damage done to the source and labels the trace. An empty message
// means that none is shown, "x" stands for the common text about an invalid file, and anything
// else is the text itself.
struct RefusalCase
{
    const char* what;
    int result;
    const char* message;
};

// A file of another program may hold a zone's code and description of any length: the zone
// takes what its name holds, and the message that names the code names what a message shows.
TEST_F(mImportTest, ACodeAndDescriptionOfAMegabyteGiveANameThatFitsAndAMessageOfAFewLines)
{
    Uxma uxma;
    uxma.memoTexts = true;
    // 1 << 20 is 1,048,576 characters. The count of 120 is there to bring up the message that
    // quotes the code.
    const QString code(1 << 20, QChar('C'));
    uxma.zones = {{code, 120, QString(1 << 20, QChar('d'))}};
    ASSERT_EQ(Import(uxma), mImport::ZonesAppended);
    const QStringList names = ZoneNames();
    ASSERT_EQ(names.size(), 1);
    // The name holds 255 characters. The code alone fills them, so neither the hyphen nor the
    // description gets in.
    EXPECT_EQ(names.front(), QString(255, QChar('C')));
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre")), 99 * 14);
    ASSERT_EQ(fake.Messages().size(), 1u);
    const QString message = fake.Messages().front().text;
    EXPECT_LT(message.size(), 500);
    // The code is cut and ends in an ellipsis, but the count after it is kept whole, as that is
    // what the user needs to read.
    EXPECT_TRUE(message.endsWith(QChar(0x2026) + QStringLiteral(" (120)")));
}

TEST_F(mImportTest, FilesThatAreNoUXMADatabaseOrHoldNoZonesChangeNothing)
{
    const QString notUxma = QStringLiteral("The file does not appear to be a valid UXMA file.\r\n"
                                           "It cannot be opened.");
    const RefusalCase cases[] = {{"cancel", mImport::NoFileChosen, ""},
                                 {"no AAC table", mImport::NotAUXMAFile, "x"},
                                 {"no FMZRL index", mImport::NotAUXMAFile, "x"},
                                 {"no Describe field", mImport::NotAUXMAFile, "x"},
                                 {"costs held as text", mImport::NotAUXMAFile, "x"},
                                 {"location counts held as text", mImport::NotAUXMAFile, "x"},
                                 {"text file", mImport::NotAUXMAFile, "x"},
                                 {"no zones", mImport::NoZones, "No FMZs found in the file"}};
    // Taken once for all cases, so a row left behind by one of them also fails those that follow.
    const QStringList before = writefaults::FileRows(Db());
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString what = QString::fromLatin1(c.what);
        Uxma uxma;
        // The other cases have a zone, so their refusal cannot come from an empty zone table.
        if (what != QLatin1String("no zones"))
            uxma.zones = {{QStringLiteral("Z"), 1, QStringLiteral("Zone")}};
        if (what == QLatin1String("no AAC table"))
            uxma.withoutTable = QStringLiteral("AAC");
        if (what == QLatin1String("no FMZRL index"))
            uxma.withoutIndex = QStringLiteral("FMZRL");
        if (what == QLatin1String("no Describe field"))
            uxma.withoutField = QStringLiteral("Describe");
        // A number the import reads from a field of text: no UXMA file, whatever the field holds.
        if (what == QLatin1String("costs held as text")) {
            uxma.asText = QStringLiteral("AAC.Cost");
            uxma.classes = {{QStringLiteral("Z"), 10, 100}};
        }
        if (what == QLatin1String("location counts held as text"))
            uxma.asText = QStringLiteral("FMZ.RLCount");
        uxma.Write(uxmaPath);
        // Written over the database just made, so the path and extension look right and the
        // content does not.
        if (what == QLatin1String("text file")) {
            QFile text(uxmaPath);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            text.write("FMZCode,RLCount\n");
        }
        // The fake keeps its messages from case to case, so each case looks at the growth and not
        // at the total.
        const size_t messages = fake.Messages().size();
        int result = 0;
        if (what == QLatin1String("cancel")) {
            fake.QueueCancel();
            result = mImport::UXMA_CopyFMZs();
        } else {
            result = ImportFile(uxmaPath);
        }
        EXPECT_EQ(result, c.result);
        const QString message = QString::fromLatin1(c.message);
        if (message.isEmpty()) {
            EXPECT_EQ(fake.Messages().size(), messages);
        } else {
            ASSERT_EQ(fake.Messages().size(), messages + 1);
            EXPECT_EQ(fake.Messages().back().text,
                      message == QLatin1String("x") ? notUxma : message);
        }
        EXPECT_TRUE(writefaults::SameRows(before, writefaults::FileRows(Db())));
    }
    // Six of the eight cases fail while the tables are opened. The cancelled dialog opens no file,
    // and the file without zones opens properly.
    EXPECT_EQ(TraceLines(QStringLiteral("UXMA_OpenTables: Unsuccessful")).size(), 6);
    // The first dialog is that of the cancelled case; its settings stand for them all.
    const ui::FileDialog& dialog = fake.Dialogs().front().dialog;
    EXPECT_EQ(dialog.title, QStringLiteral("Select UXMA file"));
    EXPECT_EQ(dialog.fileName, QStringLiteral("UXMA0000.mdb"));
    EXPECT_EQ(dialog.filter, QStringLiteral("UXMA files (*.mdb)|*.mdb|All Files (*.*)|*.*"));
    EXPECT_EQ(dialog.folder, folder.filePath(QStringLiteral("Costs")));
}

TEST_F(mImportTest, DialogStartsInTheCostsFolderWhateverTheCaseOfItsName)
{
    // A plain comparison of names would miss the renamed folder on a file system that tells letter
    // case apart.
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("Costs"), QStringLiteral("COSTS")));
    EXPECT_EQ(mImport::GetUXMAPath(), folder.filePath(QStringLiteral("COSTS")));
    // rmdir() removes an empty folder only, so a folder with files in it is removed with its
    // contents.
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("COSTS")) ||
                QDir(folder.filePath(QStringLiteral("COSTS"))).removeRecursively());
    // Without a Costs folder the dialog falls back to the folder above it.
    EXPECT_EQ(mImport::GetUXMAPath(), folder.path());
}

// One transaction: wherever the import fails, the prep file is as it was.
TEST_F(mImportTest, ImportThatFailsPartWayLeavesThePrepFileAsItWas)
{
    // The faults depend on how the database layer was built; without them the test could prove
    // nothing.
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "no fault injection in this build";
    Uxma uxma;
    // The source fills all four tables, so the import passes through zones, costs, setup and
    // values and can be broken in each part.
    uxma.zones = {{QStringLiteral("A"), 2, QStringLiteral("Alpha")},
                  {QStringLiteral("B"), 1, QStringLiteral("Beta")}};
    uxma.classes = {{QStringLiteral("A"), 10, 100}};
    uxma.setups = {{QStringLiteral("A"), 1, 3}};
    uxma.values = {{3, 2, 2, -4.0f}};
    // Written before the faults begin, so they strike the import and not the making of its source.
    uxma.Write(uxmaPath);
    const int writes = writefaults::FailAtEachWriteOfRun(
        Db(), [this] { return ImportFile(uxmaPath) == mImport::ImportFailed; });
    // The three locations alone need 42 net value rows, so a smaller number would mean that writes
    // had escaped the faults.
    EXPECT_GT(writes, 40);
    // Each zone appears once: the failed runs left nothing behind, and the run without a fault
    // brought both.
    EXPECT_EQ(ZoneNames(), (QStringList{QStringLiteral("A-Alpha"), QStringLiteral("B-Beta")}));
    // One message for each failed run and none for the one that succeeded.
    EXPECT_EQ(fake.Messages().size(), size_t(writes));
}

TEST_F(mImportTest, ZoneKeyBeyondTheLocationKeysStopsTheWholeImport)
{
    // Zone A gets the last key whose location keys still fit, and B would get the one after it.
    Db().SetNextCounter(QStringLiteral("FMZList"), PrepRows::LargestZoneKey);
    Uxma uxma;
    uxma.zones = {{QStringLiteral("A"), 1, QStringLiteral("Last that fits")},
                  {QStringLiteral("B"), 1, QStringLiteral("Too many")}};
    EXPECT_EQ(Import(uxma), mImport::ImportFailed);
    // A had a valid key and is gone too, as both zones belong to one transaction.
    EXPECT_EQ(Count(QStringLiteral("FMZList")), 0);
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre")), 0);
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_TRUE(fake.Messages().front().text.startsWith(
        QStringLiteral("The zones could not be imported; the file is unchanged.")));
}

// The real reader: public Jet files, which hold no UXMA tables, are read and refused as a whole.
TEST_F(mImportTest, JetFileWithoutTheUXMATablesIsReadAndRefused)
{
    // Undoes the opener set by SetUp, so this test goes through the real Jet reader.
    mImport::SetSourceOpener(nullptr);
    const QString jet = QStringLiteral(TOVALA_FIXTURES_DIR "/jet/nwind.mdb");
    if (!QFile::exists(jet))
        GTEST_SKIP() << "Jet fixtures absent";
    std::unique_ptr<dao::SourceDatabase> source = mImport::OpenSource(jet);
    // Reading a table and an index first proves that the file can be read, so the refusal further
    // down must come from the UXMA tables it lacks.
    EXPECT_TRUE(source->TableExists(QStringLiteral("Orders")));
    std::unique_ptr<dao::Recordset> products = source->OpenTable(QStringLiteral("Products"));
    products->SetIndex(QStringLiteral("ProductName"));
    // The product is stored as "Chai"; the search in capitals finds it because a Jet text index
    // takes no account of letter case.
    products->Seek(QStringLiteral("="), QStringLiteral("CHAI"));
    EXPECT_FALSE(products->NoMatch());
    // The recordset is closed before the database it reads from, and both before the import opens
    // the same file.
    products->Close();
    source->Close();

    const QStringList before = writefaults::FileRows(Db());
    EXPECT_EQ(ImportFile(jet), mImport::NotAUXMAFile);
    EXPECT_TRUE(writefaults::SameRows(before, writefaults::FileRows(Db())));
}

} // namespace
