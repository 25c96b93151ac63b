/*
 * Checks that the template written by PrepSchema has the tables, fields, indexes and starting rows
 * its users rely on. The expected shapes are plain data, which one case walks against what the
 * data layer reports. The template is generated once, and every fixture case that needs it copies
 * it first, so cases may write freely without disturbing one another. Those cases then seek,
 * append and edit through recordsets set to the primary key; the last case looks tables up by name
 * and needs no file.
 */
#include "frame/PrepSchema.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QSet>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

using dao::FieldType;

// The template is written once per test program; each case works on a copy of it.
const QString& GeneratedTemplate()
{
    // Static, so the folder outlives all the cases and is removed when the program ends. It must
    // stand before path, whose initialiser uses it.
    static QTemporaryDir folder;
    // Runs on the first call only. If the write throws, path stays uninitialised and the next call
    // tries again.
    static const QString path = [] {
        const QString p = folder.filePath(QString::fromLatin1(PrepSchema::TemplateFileName));
        PrepSchema::WriteFcdTemplate(p);
        return p;
    }();
    return path;
}

// Fields are compared position by position, so the order of the entries in a table's list counts.
struct ExpectedField
{
    const char* name;
    FieldType type;
    int minSize; // Text: the fewest characters it must hold
};

struct ExpectedIndex
{
    const char* name;
    // In key order: a list with the same names in another order is not equal.
    QStringList fields;
    // Met by an index that is unique or primary, since the check accepts either flag.
    bool unique;
};

// Unlike the fields, the indexes are looked up by name, so their order is free.
struct ExpectedTable
{
    const char* name;
    std::vector<ExpectedField> fields;
    std::vector<ExpectedIndex> indexes;
};

// What the prep program, its worksheets and the main program's import need of each table.
const std::vector<ExpectedTable>& ExpectedTables()
{
    // The 0 given as the size of fields that are not Text is never compared. For Text it is a
    // lower limit: Value passes with 50 characters or 255, but not with 49.
    static const std::vector<ExpectedTable> tables{
        {"Properties",
         {{"Property", FieldType::Text, 12}, {"Value", FieldType::Text, 50}},
         {{"PrimaryKey", {"Property"}, true}}},
        {"ManagementGoals",
         {{"Key", FieldType::Counter, 0},
          {"ManagementArea", FieldType::Text, 100},
          {"Explanation", FieldType::Memo, 0}},
         {{"PrimaryKey", {"Key"}, true}}},
        {"FMZList",
         {{"Key", FieldType::Counter, 0},
          {"Name", FieldType::Text, 46},
          {"RLCount", FieldType::Long, 0}},
         {{"PrimaryKey", {"Key"}, true}}},
        {"SuppressionPerAcreCost",
         {{"FMZKey", FieldType::Long, 0},
          {"Sequence", FieldType::Long, 0},
          {"TopSize", FieldType::Single, 0},
          {"Cost", FieldType::Single, 0}},
         {{"PrimaryKey", {"FMZKey", "Sequence"}, true}}},
        {"SRMasterList",
         {{"Key", FieldType::Counter, 0},
          {"Sequence", FieldType::Long, 0},
          {"LongName", FieldType::Text, 50},
          {"ShortName", FieldType::Text, 20},
          {"UnitType", FieldType::Text, 4},
          {"Units", FieldType::Text, 20},
          {"Cost", FieldType::Single, 0},
          {"Category", FieldType::Long, 0}},
         {{"PrimaryKey", {"Key"}, true}, {"Sequence", {"Sequence"}, false}}},
        {"NVCResources",
         {{"ResourceNumber", FieldType::Long, 0}, {"ResourceName", FieldType::Text, 50}},
         {{"PrimaryKey", {"ResourceNumber"}, true}}},
        {"NVCPerAcre",
         {{"FMZRLKey", FieldType::Long, 0},
          {"ResourceNumber", FieldType::Long, 0},
          {"FIL1", FieldType::Single, 0},
          {"FIL2", FieldType::Single, 0},
          {"FIL3", FieldType::Single, 0},
          {"FIL4", FieldType::Single, 0},
          {"FIL5", FieldType::Single, 0},
          {"FIL6", FieldType::Single, 0}},
         {{"PrimaryKey", {"FMZRLKey", "ResourceNumber"}, true}}}};
    return tables;
}

class PrepTemplateTest : public ::testing::Test
{
protected:
    // A copy of the template, open exclusively as the prep program opens a new file.
    dao::Database& NewFile()
    {
        const QString path = m_dir.filePath("ABCWA26.FCD");
        dao::Database::CopyClosedFile(GeneratedTemplate(), path);
        // The fixture keeps ownership; the reference is good until NewFile runs again or the case
        // ends.
        m_db = dao::Database::Open(path);
        return *m_db;
    }
    // Needs NewFile to have run, as m_db is used unchecked. The index is set here because Seek and
    // the Move calls both follow the current index.
    std::unique_ptr<dao::Recordset> Table(const char* name)
    {
        std::unique_ptr<dao::Recordset> rs = m_db->OpenTable(QString::fromLatin1(name));
        rs->SetIndex(QStringLiteral("PrimaryKey"));
        return rs;
    }
    int Count(const char* table)
    {
        return m_db->OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(table))->RecordCount();
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the file is closed before its folder is
    // removed.
    std::unique_ptr<dao::Database> m_db;
};

TEST_F(PrepTemplateTest, TemplateHasExactlyTheSevenTablesWithTheirFieldsAndIndexes)
{
    dao::Database& db = NewFile();
    QStringList expectedNames;
    for (const ExpectedTable& t : ExpectedTables())
        expectedNames << t.name;
    QStringList names = db.TableNames();
    // Sorting both lists makes the order of creation irrelevant, while the comparison still fails
    // for an extra table as well as for a missing one.
    names.sort(Qt::CaseInsensitive);
    expectedNames.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, expectedNames);

    for (const ExpectedTable& t : ExpectedTables()) {
        SCOPED_TRACE(t.name);
        const std::vector<dao::FieldDef> fields = db.Fields(t.name);
        // Fatal on purpose: the loop below uses one position for both lists, which is valid only
        // if they are equally long.
        ASSERT_EQ(fields.size(), t.fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].name, QLatin1String(t.fields[i].name));
            EXPECT_EQ(fields[i].type, t.fields[i].type) << t.fields[i].name;
            if (t.fields[i].type == FieldType::Text) {
                EXPECT_GE(fields[i].size, t.fields[i].minSize) << t.fields[i].name;
            }
            // A required field would refuse the rows that carry only their keys, which
            // NewFileTakesTheRowsTheWorksheetsWrite appends.
            EXPECT_FALSE(fields[i].required) << t.fields[i].name;
        }
        const std::vector<dao::IndexDef> indexes = db.Indexes(t.name);
        ASSERT_EQ(indexes.size(), t.indexes.size());
        for (const ExpectedIndex& expected : t.indexes) {
            // Stays null when no index has the name; the fatal check after the loop keeps it from
            // being dereferenced then.
            const dao::IndexDef* found = nullptr;
            for (const dao::IndexDef& index : indexes)
                found = index.name == QLatin1String(expected.name) ? &index : found;
            ASSERT_NE(found, nullptr) << expected.name;
            EXPECT_EQ(found->fields, expected.fields) << expected.name;
            // Whether an index must be primary follows from its name: PrimaryKey must be, Sequence
            // of SRMasterList must not.
            EXPECT_EQ(found->primary, QLatin1String(expected.name) == QLatin1String("PrimaryKey"));
            // A primary index is unique by nature, so it does not matter whether the data layer
            // also sets the unique flag for it.
            EXPECT_EQ(found->unique || found->primary, expected.unique) << expected.name;
        }
    }
}

TEST_F(PrepTemplateTest, TemplateIsLabelledCurrentAndHoldsOnlyTheFourteenResources)
{
    NewFile();
    std::unique_ptr<dao::Recordset> properties = Table("Properties");
    EXPECT_EQ(properties->RecordCount(), 1);
    properties->Seek("=", QStringLiteral("DataFormatID"));
    ASSERT_FALSE(properties->NoMatch());
    EXPECT_EQ(properties->Field("Value").toString(), QStringLiteral("4.01.01"));
    // The stored label and the constant are both held to the same literal. Compared only with each
    // other, they could change together unnoticed.
    EXPECT_EQ(QString::fromLatin1(PrepSchema::CurrentFormatID), QStringLiteral("4.01.01"));

    std::unique_ptr<dao::Recordset> resources = Table("NVCResources");
    EXPECT_EQ(resources->RecordCount(), 14);
    QSet<QString> names;
    for (int number = 1; number <= 14; ++number) {
        resources->Seek("=", number);
        ASSERT_FALSE(resources->NoMatch()) << number;
        const QString name = resources->Field("ResourceName").toString();
        EXPECT_FALSE(name.trimmed().isEmpty()) << number;
        // Resource numbers start at 1 and the list at 0, so number 14 is compared with entry 13.
        EXPECT_EQ(name, PrepSchema::NVCResourceNames().at(number - 1));
        names.insert(name);
    }
    // A set drops duplicates, so 14 entries mean that no two resources share a name.
    EXPECT_EQ(names.size(), 14);

    // With Properties and NVCResources checked above, these five complete the seven tables.
    for (const char* table :
         {"ManagementGoals", "FMZList", "SuppressionPerAcreCost", "SRMasterList", "NVCPerAcre"})
        EXPECT_EQ(Count(table), 0) << table;
}

// What the zone, goal and resource worksheets do to a new file: append with an issued key
// and find it as the last row, create rows that carry only their keys, store cleared boxes.
TEST_F(PrepTemplateTest, NewFileTakesTheRowsTheWorksheetsWrite)
{
    NewFile();
    const struct
    {
        const char* table;
        const char* textField;
    } counted[] = {
        {"FMZList", "Name"}, {"ManagementGoals", "ManagementArea"}, {"SRMasterList", "LongName"}};
    for (const auto& c : counted) {
        SCOPED_TRACE(c.table);
        std::unique_ptr<dao::Recordset> rs = Table(c.table);
        for (int i = 0; i < 2; ++i) {
            rs->AddNew();
            rs->SetField(c.textField, QString()); // an empty text, as a new zone or a cleared box
            // Of the three tables in this loop, only SRMasterList has a Cost field.
            if (QLatin1String(c.table) == QLatin1String("SRMasterList"))
                rs->SetField("Cost", 0.0f);
            rs->Update();
        }
        // The recordset follows the primary key, so the last row is the one with the highest key.
        // Two rows in an unused table get 1 and 2; a counter already advanced by the template
        // would show here.
        rs->MoveLast();
        EXPECT_EQ(rs->Field("Key").toInt(), 2);
        // A null and an empty QString compare equal, so the text may come back as either.
        EXPECT_EQ(rs->Field(c.textField).toString(), QString());
    }

    // A zone's nine cost rows and one location's fourteen value rows, keys only.
    std::unique_ptr<dao::Recordset> costs = Table("SuppressionPerAcreCost");
    for (int sequence = 1; sequence <= 9; ++sequence) {
        costs->AddNew();
        costs->SetField("FMZKey", 1);
        costs->SetField("Sequence", sequence);
        costs->Update();
    }
    // The values stand in the order of the index fields: zone 1, then sequence 9, the last row
    // added.
    costs->Seek("=", QVariantList{1, 9});
    ASSERT_FALSE(costs->NoMatch());
    EXPECT_TRUE(costs->IsNull("TopSize"));
    EXPECT_TRUE(costs->IsNull("Cost"));

    std::unique_ptr<dao::Recordset> values = Table("NVCPerAcre");
    for (int resource = 1; resource <= 14; ++resource) {
        values->AddNew();
        values->SetField("FMZRLKey", 101);
        values->SetField("ResourceNumber", resource);
        values->Update();
    }
    values->Seek("=", QVariantList{101, 14});
    ASSERT_FALSE(values->NoMatch());
    // One set of columns, whichever way the program spells them.
    EXPECT_TRUE(values->IsNull("Fil6"));
    values->Edit();
    values->SetField("Fil6", -150.5f);
    values->Update();
    // Read without another seek: after Edit and Update the same row is still current.
    EXPECT_FLOAT_EQ(values->Field("FIL6").toFloat(), -150.5f);
}

TEST_F(PrepTemplateTest, ResourceListShowsInTheOrderOfItsPositions)
{
    NewFile();
    std::unique_ptr<dao::Recordset> rs = Table("SRMasterList");
    const struct
    {
        int sequence;
        const char* name;
    } rows[] = {{3, "Water Tender"}, {1, "Type 3 Engine"}, {2, "Type 2 Hand Crew"}, {2, "Dozer"}};
    for (const auto& r : rows) {
        rs->AddNew();
        rs->SetField("Sequence", r.sequence);
        rs->SetField("LongName", r.name);
        rs->SetField("UnitType", "time");
        rs->SetField("Cost", 100.0f);
        rs->Update();
    }
    // The Move calls now go by position. Under the primary key the loop would give the order of
    // entry: 3, 1, 2, 2.
    rs->SetIndex("Sequence");
    QList<int> order;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        order << rs->Field("Sequence").toInt();
    // Two rows may share a position while the list is renumbered.
    EXPECT_EQ(order, (QList<int>{1, 2, 2, 3}));
}

TEST(PrepSchema, TablesAreFoundByNameWhateverTheCase)
{
    ASSERT_NE(PrepSchema::FindTable("fmzlist"), nullptr);
    // The result carries the schema's own spelling, not the one asked for.
    EXPECT_EQ(PrepSchema::FindTable("fmzlist")->name, QStringLiteral("FMZList"));
    EXPECT_EQ(PrepSchema::FindTable("Outcomes"), nullptr);
    EXPECT_EQ(PrepSchema::Tables().size(), 7u);
}

} // namespace
