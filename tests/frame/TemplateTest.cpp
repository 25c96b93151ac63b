/*
 * Tests the template for new datafiles and the new file made from it. The template has the older
 * layout, so a new file is a copy that has gone through the conversion once; some cases look at
 * the plain copy, others at the converted one. They check the starting rows, the parent, child and
 * sibling keys that link them, and that counters continue after the keys in use. Rows, Count and
 * NextCounterKey read the fixture's open database, so Copy or NewFile must come first.
 */
#include "frame/DataFileSchema.h"
#include "frame/TemplateSchema.h"
#include "frame/u17Convert4.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The template is written once per test program; each case works on a copy of it.
const QString& GeneratedTemplate()
{
    // Static, so it lasts for all cases. It must be declared before path, whose initialiser puts
    // the template into it.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString p = folder.filePath(QString::fromLatin1(TemplateSchema::TemplateFileName));
        TemplateSchema::WriteTemplate(p);
        return p;
    }();
    return path;
}

class TemplateTest : public ::testing::Test
{
protected:
    // A copy of the template, open.
    dao::Database& Copy()
    {
        // A fixed name is enough, because every case has a temporary folder of its own.
        const QString path = m_dir.filePath("copy.tvl");
        dao::Database::CopyClosedFile(GeneratedTemplate(), path);
        m_db = dao::Database::Open(path);
        return *m_db;
    }
    // A copy of the template opened once as a new file is: upgraded in place.
    dao::Database& NewFile(Edition edition = Edition::Standard)
    {
        dao::Database& db = Copy();
        std::unique_ptr<dao::Recordset> properties = db.OpenTable("Properties");
        // Set before the call, so that the conversion gets the recordset with its index chosen.
        properties->SetIndex("PrimaryKey");
        u17Convert4::Convert4to41(db, *properties, edition);
        properties->Close();
        return db;
    }
    // Rows come in the order of the query, so a caller that expects several of them has to ask for
    // ORDER BY.
    QList<QVariantList> Rows(const QString& sql, const QStringList& fields)
    {
        QList<QVariantList> rows;
        std::unique_ptr<dao::Recordset> rs = m_db->OpenRecordset(sql);
        // Moving to the first row of an empty recordset is an error in DAO, so an empty result
        // skips the loop.
        if (rs->RecordCount() > 0) {
            rs->MoveFirst();
            while (!rs->IsEOF()) {
                QVariantList row;
                for (const QString& f : fields)
                    row << rs->Field(f);
                rows << row;
                rs->MoveNext();
            }
        }
        return rows;
    }
    int Count(const QString& sql) { return m_db->OpenRecordset(sql)->RecordCount(); }
    // The key the next row of a table with a counter receives.
    int NextCounterKey(const QString& table, const QString& field, const QString& keyField)
    {
        std::unique_ptr<dao::Recordset> rs = m_db->OpenTable(table);
        rs->SetIndex("PrimaryKey");
        rs->AddNew();
        rs->SetField(field, QStringLiteral("probe"));
        rs->Update();
        // The added row does not become current by itself. It has the highest key, so it is the
        // last one in primary key order.
        rs->MoveLast();
        return rs->Field(keyField).toInt();
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, so the file is closed before its folder is removed.
    std::unique_ptr<dao::Database> m_db;
};

TEST_F(TemplateTest, TemplateIsAnUnstampedFileOfTheOlderLayout)
{
    dao::Database& db = Copy();
    // A single row, and so no ProgramID: that is what makes the file unstamped.
    EXPECT_EQ(Rows("SELECT * FROM Properties", {"Property", "Value"}),
              (QList<QVariantList>{{"DataFormatID", "4.00.00"}}));
    // These tables are not part of the older layout; they belong to the converted file.
    for (const char* table : {"Items", "SRTypes", "SRUses", "ItemImpacts"})
        EXPECT_FALSE(db.TableExists(table)) << table;
    QStringList names;
    for (const DataFileSchema::TableDef& t : TemplateSchema::OlderTables()) {
        EXPECT_TRUE(db.TableExists(t.name)) << qPrintable(t.name);
        names << t.name;
    }
    for (const char* table : {"SRMasterList", "SuppressionResources", "ListedItemImpacts",
                              "TovalaTopics", "Alternatives", "ManagementGoals", "ListOfItems"})
        EXPECT_TRUE(names.contains(table)) << table;
    for (const char* field : {"AlternativeKey", "OutcomeNumber", "Name", "Explanation",
                              "CostBySize", "SuppressionCosts", "Percent"}) {
        // Fields are looked for by name only, so their position and further fields do not matter
        // here.
        bool found = false;
        for (const dao::FieldDef& f : db.Fields("Outcomes"))
            found = found || f.name == QLatin1String(field);
        EXPECT_TRUE(found) << field;
    }
    EXPECT_EQ(db.Fields("Scores").size(), 3u);
}

TEST_F(TemplateTest, SeedRowsHoldTheKeysTheConversionOfOldFilesRelyOn)
{
    Copy();
    // Where a key range and the whole table are both counted, equal numbers show that no row lies
    // outside the range: 24 objectives with keys 1 to 24, and 24 in all. The last entry adds up as
    // 3 single keys and the 11 from 10 to 20, which makes 14.
    const struct
    {
        const char* sql;
        int rows;
    } counts[] = {
        {"SELECT * FROM Objectives WHERE Key BETWEEN 1 AND 24", 24},
        {"SELECT * FROM Objectives", 24},
        {"SELECT * FROM Alternatives WHERE Key = 1", 1},
        {"SELECT * FROM Alternatives", 1},
        {"SELECT * FROM SRMasterList WHERE Key BETWEEN 1 AND 23", 23},
        {"SELECT * FROM TovalaTopics WHERE Key BETWEEN 1 AND 4", 4},
        {"SELECT * FROM NVCResources", 14},
        {"SELECT * FROM NVCPerAcre WHERE FMZKey = 0", 14},
        {"SELECT * FROM SuppressionPerAcreCost WHERE FMZKey = 0", 9},
        {"SELECT * FROM FMZList", 0},
        {"SELECT * FROM ListOfItems", 0},
        {"SELECT * FROM ManagementGoals", 0},
        {"SELECT * FROM Scores WHERE OutcomeKey = 11 AND CriterionKey = 1", 1},
        {"SELECT * FROM Scores WHERE OutcomeKey = 1", 24},
        {"SELECT * FROM Scores WHERE Value <> 0", 0},
        {"SELECT * FROM ComplexityCategories", 8},
        {"SELECT * FROM ComplexityFactors", 38},
        {"SELECT * FROM MarvikAssessment", 5},
        {"SELECT * FROM MarvikRevalidation", 6},
        {"SELECT * FROM MarvikRisk", 4},
        {"SELECT * FROM MarvikNeed", 4},
        {"SELECT * FROM MarvikComplexity", 12},
        {"SELECT * FROM Marvik2Topics WHERE Key IN (1, 2, 3, 4, 6, 7)", 6},
        {"SELECT * FROM Marvik3Topics WHERE Key IN (2, 6, 7) OR Key BETWEEN 10 AND 20", 14}};
    for (const auto& c : counts)
        EXPECT_EQ(Count(c.sql), c.rows) << c.sql;

    // Appended rows continue right after the template's keys.
    EXPECT_EQ(NextCounterKey("Objectives", "Name", "Key"), 25);
    // One more than the highest key in use: 1 alternative gives 2, 23 resources give 24, 4 topics
    // give 5, and the empty zone list starts at 1.
    EXPECT_EQ(NextCounterKey("Alternatives", "Name", "Key"), 2);
    EXPECT_EQ(NextCounterKey("SRMasterList", "LongName", "Key"), 24);
    EXPECT_EQ(NextCounterKey("TovalaTopics", "Heading", "Key"), 5);
    EXPECT_EQ(NextCounterKey("FMZList", "Name", "Key"), 1);
}

TEST_F(TemplateTest, SharedWorstCaseComesFirstAndEveryOutcomeHasAZoneZeroRow)
{
    Copy();
    // The shared worst case has AlternativeKey 0, so it sorts before the three outcomes of
    // alternative 1.
    EXPECT_EQ(Rows("SELECT * FROM Outcomes ORDER BY AlternativeKey, OutcomeNumber",
                   {"AlternativeKey", "OutcomeNumber", "Name"}),
              (QList<QVariantList>{{0, 1, "Worst Case"},
                                   {1, 1, "1. Target"},
                                   {1, 2, "2. Fallback"},
                                   {1, 3, "3. Worst case"}}));
    // The same must hold without a query: the first row by primary key has to be the shared one.
    std::unique_ptr<dao::Recordset> outcomes = m_db->OpenTable("Outcomes");
    outcomes->SetIndex("PrimaryKey");
    outcomes->MoveFirst();
    EXPECT_EQ(outcomes->Field("AlternativeKey").toInt(), 0);
    // Outcomes 1, 11, 12 and 13 are the four listed above, each with one row for zone 0.
    EXPECT_EQ(Rows("SELECT * FROM OutcomeFMZs ORDER BY OutcomeKey", {"OutcomeKey", "FMZKey"}),
              (QList<QVariantList>{{1, 0}, {11, 0}, {12, 0}, {13, 0}}));
}

TEST_F(TemplateTest, ObjectivesAreCategoriesWithPrioritisedObjectivesUnderTheRoot)
{
    Copy();
    // Key 2 also has the root as its parent but is no category, so the condition leaves it out.
    const auto categories =
        Rows("SELECT * FROM Objectives WHERE ParentKey = 1 AND Key > 2 ORDER BY Key",
             {"Key", "Priority", "ChildKey"});
    // Fatal, as first() needs a row.
    ASSERT_GE(categories.size(), 2);
    EXPECT_EQ(categories.first().first().toInt(), 3);
    for (const QVariantList& c : categories) {
        EXPECT_GT(c[1].toInt(), 0);
        EXPECT_GT(c[2].toInt(), 0) << "category " << c[0].toInt() << " has objectives";
    }
    EXPECT_EQ(Count("SELECT * FROM Objectives WHERE Priority <= 0"), 0);
    // The chain starts at root 1, goes to its first child 2 and on to that one's sibling 3, the
    // first category. The conversion later takes row 2 out of it.
    EXPECT_EQ(Count("SELECT * FROM Objectives WHERE Key = 1 AND ChildKey = 2"), 1);
    EXPECT_EQ(Count("SELECT * FROM Objectives WHERE Key = 2 AND ParentKey = 1 AND SiblingKey = 3"),
              1);
}

TEST_F(TemplateTest, ComplexityCategoriesHaveTheirStandardElements)
{
    Copy();
    const QStringList names{
        "Fire Behavior", "Resources Committed", "Resources Threatened", "Safety",
        "Ownership",     "External Influences", "Change in Strategy",   "Existing Overhead"};
    // In the order of the names above. Together they make 38, the number of ComplexityFactors rows
    // counted in the seed rows.
    const int elements[] = {4, 5, 6, 5, 5, 6, 3, 4};
    for (int key = 1; key <= 8; ++key) {
        // Keys start at 1 and the array at 0, hence key - 1.
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM ComplexityCategories WHERE Key = %1").arg(key),
                       {"Name"}),
                  (QList<QVariantList>{{names[key - 1]}}));
        const auto numbers =
            Rows(QStringLiteral("SELECT * FROM ComplexityFactors WHERE CategoryKey = %1 ORDER BY "
                                "FactorNumber")
                     .arg(key),
                 {"FactorNumber", "Name"});
        ASSERT_EQ(numbers.size(), elements[key - 1]) << key;
        for (int i = 0; i < numbers.size(); ++i) {
            // Within a category the numbers run from 1 without a gap, so position 0 holds number
            // 1.
            EXPECT_EQ(numbers[i][0].toInt(), i + 1);
            EXPECT_FALSE(numbers[i][1].toString().isEmpty());
        }
    }
}

TEST_F(TemplateTest, PlanTablesHoldTheWorksheetsQuestionsAndElements)
{
    Copy();
    EXPECT_EQ(Rows("SELECT * FROM MarvikRevalidation WHERE Key = 6", {"Question", "Answer"}),
              (QList<QVariantList>{
                  {"Do expected management needs for this fire exceed known capabilities?", 0}}));
    EXPECT_EQ(Rows("SELECT * FROM MarvikAssessment WHERE Key = 1", {"Question"}),
              (QList<QVariantList>{{"Is there a threat to life, property or resources that "
                                    "cannot be mitigated?"}}));
    EXPECT_EQ(Rows("SELECT * FROM MarvikComplexity WHERE Key IN (1, 7, 12) ORDER BY Key",
                   {"Dimension", "Weight"}),
              (QList<QVariantList>{{"Safety", 5},
                                   {"Natural, cultural, and social values to be protected", 3},
                                   {"Interagency coordination", 1}}));
    // All 12 rows have a weight above zero, not just the three read above.
    EXPECT_EQ(Count("SELECT * FROM MarvikComplexity WHERE Weight > 0"), 12);
    EXPECT_EQ(Rows("SELECT * FROM Marvik2Topics WHERE Key IN (6, 7) ORDER BY Key", {"Heading"}),
              (QList<QVariantList>{{"Initial actions (describe)"}, {"Estimated cost"}}));
    // The two leading blanks are part of the stored heading; without them the comparison fails.
    EXPECT_EQ(Rows("SELECT * FROM Marvik3Topics WHERE Key IN (10, 20) ORDER BY Key", {"Heading"}),
              (QList<QVariantList>{{"  Threats to MMA"}, {"Post Burn Evaluation"}}));
    // The checklist root heads the chain of its top-level sections.
    const auto sections = Rows("SELECT * FROM MarvikContents WHERE ParentKey = 1 ORDER BY Key",
                               {"Key", "SiblingKey"});
    // Fatal, because first() and last() below need rows.
    ASSERT_GE(sections.size(), 2);
    // The root has to point at the section with the lowest key.
    EXPECT_EQ(Count(QStringLiteral("SELECT * FROM MarvikContents WHERE Key = 1 AND ChildKey = %1")
                        .arg(sections.first()[0].toInt())),
              1);
    // A sibling key of 0 ends the chain.
    EXPECT_EQ(sections.last()[1].toInt(), 0);
}

TEST_F(TemplateTest, TemplateReplacesAnOlderFileAtItsPathInOneStep)
{
    const QString path = m_dir.filePath("TVL.new");
    {
        // The inner block closes this file before the template is written over it.
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // No database at all, so the result can only open if the old content was replaced as a
        // whole.
        stale.write("not a database");
    }
    TemplateSchema::WriteTemplate(path);
    // No working file may be left beside the finished one.
    EXPECT_FALSE(QFile::exists(path + ".part"));
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    EXPECT_TRUE(db->TableExists("SRMasterList"));
}

// ---- A new file: the template copied and opened once ----

TEST_F(TemplateTest, NewFileHoldsTheGroupsFixedItemsAndSharedWorstCase)
{
    NewFile();
    // The conversion changes the label from 4.00.00 to 04.01.01 and adds the edition.
    EXPECT_EQ(Rows("SELECT * FROM Properties ORDER BY Property", {"Property", "Value"}),
              (QList<QVariantList>{{"DataFormatID", "04.01.01"}, {"ProgramID", "Standard"}}));

    // With the ranges added below there are 5 + 7 + 4 + 6 + 6 = 28 keys, and each must occur
    // exactly once.
    QList<int> fixed{21, 22, 26, 28, 11};
    for (int k = 211; k <= 217; ++k)
        fixed << k;
    for (int k = 221; k <= 224; ++k)
        fixed << k;
    for (int k = 231; k <= 236; ++k)
        fixed << k;
    for (int k = 291; k <= 296; ++k)
        fixed << k;
    for (int key : fixed)
        EXPECT_EQ(Count(QStringLiteral("SELECT * FROM Items WHERE ItemKey = %1").arg(key)), 1)
            << key;
    // Lies between the fixed keys 22 and 26 but must stay free.
    EXPECT_EQ(Count("SELECT * FROM Items WHERE ItemKey = 23"), 0);
    // Only the row with the lowest ChildIndex is compared; there must be at least one.
    EXPECT_EQ(
        Rows("SELECT * FROM Items WHERE ParentKey = 28 ORDER BY ChildIndex", {"Heading"}).first(),
        (QVariantList{"Selected Alternative Description"}));

    EXPECT_EQ(Rows("SELECT * FROM Outcomes WHERE ParentKey = 0", {"ItemKey", "ChildIndex"}),
              (QList<QVariantList>{{1, 1}}));
    // Alternative "A" with its three outcomes, costed by fire size.
    EXPECT_EQ(Rows("SELECT * FROM Items WHERE ParentKey = 26", {"ItemKey", "ItemName"}),
              (QList<QVariantList>{{297, "A"}}));
    // The outcomes still have the keys 11 to 13 that the template gave them.
    EXPECT_EQ(Rows("SELECT * FROM Outcomes WHERE ParentKey = 297 ORDER BY ItemKey",
                   {"ItemKey", "ChildIndex", "CostSource", "Success"}),
              (QList<QVariantList>{{11, 1, 1, 100}, {12, 2, 1, 100}, {13, 3, 1, 100}}));
    // The column has to be Null; a stored 0 would be counted here.
    EXPECT_EQ(Count("SELECT * FROM Outcomes WHERE AdjustedCost IS NOT NULL"), 0);

    // The resource types must have exactly the keys 1 to 23 that SRMasterList has in the template.
    QList<QVariantList> resourceKeys;
    for (int key = 1; key <= 23; ++key)
        resourceKeys << QVariantList{key};
    EXPECT_EQ(Rows("SELECT * FROM SRTypes ORDER BY ItemKey", {"ItemKey"}), resourceKeys);
    EXPECT_EQ(Count("SELECT * FROM SRTypes WHERE UnitCost > 0 AND UnitType IN ('time', 'item')"),
              23);
    EXPECT_EQ(Count("SELECT * FROM NVCPerAcre WHERE FMZKey = 0"), 14);
    EXPECT_EQ(Count("SELECT * FROM SuppressionPerAcreCost WHERE FMZKey = 0"), 9);
    // In the template the root's child was row 2, with 3 as its sibling. Now the root leads
    // straight to 3, and row 2 stands alone with neither parent nor sibling.
    EXPECT_EQ(Count("SELECT * FROM Objectives WHERE Key = 1 AND ChildKey = 3"), 1);
    EXPECT_EQ(Count("SELECT * FROM Objectives WHERE Key = 2 AND ParentKey = 0 AND SiblingKey = 0"),
              1);
}

// The upgrade copies the resource keys into the auto-increment key of SRTypes; the next type
// added must not take one of them, nor may a new objective or zone.
TEST_F(TemplateTest, NewFileHandsOutKeysAfterTheTemplatesOwn)
{
    NewFile();
    // 23 keys were copied in, so 24 is the first free one.
    EXPECT_EQ(NextCounterKey("SRTypes", "LongName", "ItemKey"), 24);
    EXPECT_EQ(NextCounterKey("Objectives", "Name", "Key"), 25);
    EXPECT_EQ(NextCounterKey("FMZList", "Name", "Key"), 1);
}

TEST_F(TemplateTest, NewFileHasExactlyTheTablesOfTheCurrentFormat)
{
    // The Basic edition must get the same set of tables; the other cases convert with the default
    // edition.
    dao::Database& db = NewFile(Edition::Basic);
    EXPECT_TRUE(DataFileSchema::MissingTables(db).isEmpty());
    QStringList expected;
    for (const DataFileSchema::TableDef& table : DataFileSchema::CurrentTables()) {
        expected << table.name;
        ASSERT_TRUE(db.TableExists(table.name)) << qPrintable(table.name);
        const std::vector<dao::FieldDef> fields = db.Fields(table.name);
        // Fatal, since the loop reads both lists by the same position.
        ASSERT_EQ(fields.size(), table.fields.size()) << qPrintable(table.name);
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].name, table.fields[i].name) << qPrintable(table.name);
            EXPECT_EQ(fields[i].type, table.fields[i].type)
                << qPrintable(table.name + "." + fields[i].name);
        }
        // Notes that the index was found, as a table without one would otherwise pass unnoticed.
        bool primary = false;
        for (const dao::IndexDef& index : db.Indexes(table.name)) {
            if (index.name == QLatin1String("PrimaryKey")) {
                primary = true;
                // Relies on the schema listing the primary key as the first index of every table.
                EXPECT_EQ(index.fields, table.indexes.front().fields) << qPrintable(table.name);
            }
        }
        EXPECT_TRUE(primary) << qPrintable(table.name);
    }
    QStringList actual = db.TableNames();
    // Sorted, so that only the names count. Equality also proves that tables of the older layout
    // alone, such as SRMasterList, are gone.
    actual.sort(Qt::CaseInsensitive);
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(actual, expected);
}

} // namespace
