/*
 * Each test builds an older-format data file in a temporary folder, runs the upgrade on it and
 * reads the resulting tables back by key. OldFile writes the older rows and starts the upgrade,
 * while Row, Count and Property look up the outcome. The first tests check how single tables,
 * keys, costs and texts are converted. The failure tests spoil a convertible file in one way and
 * require its bytes to stay the same. The last groups reach the upgrade through the loaded data
 * file or through the open itself, and check the trace, the edition stamp and the messages too.
 * The order of rows matters in many tests, because new item keys are handed out from 297 upwards.
 */
#include "DatafileFixture.h"

#include "frame/DataFileSchema.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "frame/u17Convert4.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString Header = u17Convert4::RtfHeader();
// Header must be defined first, because objects in one source file are initialised in the order
// they are written and this text is built from it. It is what the upgrade stores for an empty
// text: the header, one paragraph mark and the closing brace.
const QString EmptyRtf = Header + QStringLiteral("\\par }");

// A data file of the older layout built in code: every older table, the two objective roots
// and the format row, plus whatever rows a case adds.
class OldFile
{
public:
    // The tables have to exist before any row can be added. The format row and objectives 1 and 2
    // are written here, so a test must not add those keys again and has to change them by SQL
    // instead. The root starts with Safety (2) as its child, which is the older arrangement that
    // the upgrade undoes.
    explicit OldFile(const QString& path, const QString& format = QStringLiteral("4.00.00"))
        : m_path(path), m_db(dao::Database::Create(path))
    {
        TemplateSchema::CreateOlderTables(*m_db);
        Add("Properties", {"Property", "Value"}, {"DataFormatID", format});
        Add("Objectives", {"Key", "Name", "ParentKey", "ChildKey", "SiblingKey"},
            {1, "Root", 0, 2, 0});
        Add("Objectives", {"Key", "Name", "ParentKey", "ChildKey", "SiblingKey"},
            {2, "Safety", 1, 0, 0});
    }

    // Fields and values are matched by position, so both lists need the same length and order. A
    // field that is not listed is left unset, and an empty QVariant in the list is written as
    // null. The recordset is closed again at once, so that no add leaves one open when the upgrade
    // changes the tables.
    void Add(const QString& table, const QStringList& fields, const QVariantList& values)
    {
        std::unique_ptr<dao::Recordset> rs = m_db->OpenTable(table);
        rs->AddNew();
        for (int i = 0; i < fields.size(); ++i)
            rs->SetField(fields[i], values[i]);
        rs->Update();
        rs->Close();
    }
    void Property(const QString& key, const QString& value)
    {
        Add("Properties", {"Property", "Value"}, {key, value});
    }
    // The optional lists come in the order values, then field names, which is the reverse of Add.
    // The two key fields are put in front of both lists, so the pairs still line up.
    void Outcome(int alternative, int number, const QVariantList& more = {},
                 const QStringList& moreFields = {})
    {
        Add("Outcomes", QStringList{"AlternativeKey", "OutcomeNumber"} + moreFields,
            QVariantList{alternative, number} + more);
    }
    dao::Database& Db() { return *m_db; }
    void Close() { m_db->Close(); }

    // Runs the upgrade as the open does, with the Properties recordset open on the file.
    void Upgrade(Edition edition = Edition::Standard)
    {
        // The caller owns this recordset: it is opened and given its index before the upgrade and
        // closed afterwards. If the upgrade throws, the Close is skipped and the unique_ptr
        // releases the recordset.
        std::unique_ptr<dao::Recordset> properties = m_db->OpenTable("Properties");
        properties->SetIndex("PrimaryKey");
        u17Convert4::Convert4to41(*m_db, *properties, edition);
        properties->Close();
    }

private:
    QString m_path;
    std::unique_ptr<dao::Database> m_db;
};

// One row sought by its key in a table of the open file; fails the test when it is missing.
class Row
{
public:
    // The values in the key follow the field order of the table's primary key, for example {11,
    // 297} for outcome and item in ItemImpacts. The recordset stays open as long as the Row lives,
    // so a Row has to be declared after the database it reads, to be destroyed before it.
    Row(dao::Database& db, const QString& table, const QVariantList& key)
        : m_rs(db.OpenTable(table))
    {
        m_rs->SetIndex("PrimaryKey");
        m_rs->Seek("=", key);
    }
    bool Exists() const { return !m_rs->NoMatch(); }
    QVariant operator[](const QString& field) const
    {
        // The marker text is not null, so a null check on a missing row fails. It does turn into 0
        // with toInt, so a test that expects 0 needs another check that the row exists.
        return Exists() ? m_rs->Field(field) : QVariant(QStringLiteral("<no row>"));
    }

private:
    std::unique_ptr<dao::Recordset> m_rs;
};

int Count(dao::Database& db, const QString& sql, const QVariantList& params = {})
{
    std::unique_ptr<dao::Recordset> rs = db.OpenRecordset(sql, params);
    return rs->RecordCount();
}

QString Property(dao::Database& db, const QString& key)
{
    Row row(db, "Properties", {key});
    return row.Exists() ? row["Value"].toString() : QStringLiteral("<none>");
}

// Bytes are compared rather than rows, because that also shows changes which no query would
// reveal. Both reads in the failure test are made while the database is closed.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class Convert4Test : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    // The test framework makes a new fixture object for each test, so each gets its own folder,
    // which is deleted with the fixture. Files opened as locals in the test body are gone by then.
    QTemporaryDir m_dir;
};

// The new outcome key is the alternative key times ten plus the outcome number: alternative 3 with
// number 2 gives 32, and alternative 0 with number 1 gives 1. The parent is the new item key of
// the alternative, here 297, as it is the only alternative and no other rows take an item key.
TEST_F(Convert4Test, OutcomeGetsItsKeyNameAndAlternativeFromTheOlderFields)
{
    OldFile file(PathOf("a.tvl"));
    file.Add("Alternatives", {"Key", "Name"}, {3, "Direct attack"});
    file.Outcome(0, 1, {"Worst Case"}, {"Name"});
    file.Outcome(3, 2, {"2. Fallback", "Holds at the ridge\r\nif winds stay low", 900},
                 {"Name", "Explanation", "FireSize"});
    file.Upgrade();

    dao::Database& db = file.Db();
    Row outcome(db, "Outcomes", {32});
    ASSERT_TRUE(outcome.Exists());
    EXPECT_EQ(outcome["ChildIndex"].toInt(), 2);
    EXPECT_EQ(outcome["ItemName"].toString(), "2. Fallback");
    EXPECT_EQ(outcome["Description"].toString(),
              Header + "Holds at the ridge\\par if winds stay low\\par }");
    EXPECT_FLOAT_EQ(outcome["FireSize"].toFloat(), 900.0f);
    Row alternative(db, "Items", {297});
    EXPECT_EQ(alternative["Heading"].toString(), "Direct attack");
    EXPECT_EQ(outcome["ParentKey"].toInt(), 297);

    Row worst(db, "Outcomes", {1});
    // This has to stop the test when the row is missing, since the marker for a missing row would
    // read as 0 and satisfy the parent check below.
    ASSERT_TRUE(worst.Exists());
    EXPECT_EQ(worst["ParentKey"].toInt(), 0);
    EXPECT_EQ(worst["ChildIndex"].toInt(), 1);
    EXPECT_EQ(worst["Description"].toString(), EmptyRtf);

    // The older fields are gone; what stays is exactly the current table.
    QStringList fields;
    for (const dao::FieldDef& f : db.Fields("Outcomes"))
        fields << f.name;
    QStringList expected;
    for (const dao::FieldDef& f : DataFileSchema::FindCurrentTable("Outcomes")->fields)
        expected << f.name;
    // Comparing the lists checks the order of the fields as well as their names, so a leftover
    // older field or a new field in the wrong place fails here.
    EXPECT_EQ(fields, expected);
}

// The four inputs are the older cost fields of one outcome, and an empty value stands for a null
// field. A null expectedAdjusted means that AdjustedCost has to stay empty, which is not the same
// as 0.
struct CostCase
{
    const char* what;
    QVariant source, used, bySize, byResources;
    int expectedSource;
    QVariant expectedAdjusted;
};
// The test framework finds this overload through the namespace of the type, so it has to stay
// beside CostCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CostCase& c, std::ostream* os)
{
    *os << c.what;
}

class Convert4CostTest : public Convert4Test, public ::testing::WithParamInterface<CostCase>
{
};

TEST_P(Convert4CostTest, EnteredCostBecomesTheAdjustedCost)
{
    const CostCase& c = GetParam();
    OldFile file(PathOf("cost.tvl"));
    file.Outcome(1, 1, {c.source, c.used, c.bySize, c.byResources},
                 {"CostSource", "SuppressionCosts", "CostBySize", "ResourceCosts"});
    file.Upgrade();
    // Alternative 1 with outcome number 1 gives key 11.
    Row outcome(file.Db(), "Outcomes", {11});
    EXPECT_EQ(outcome["CostSource"].toInt(), c.expectedSource) << c.what;
    EXPECT_EQ(outcome["AdjustedCost"].isNull(), c.expectedAdjusted.isNull()) << c.what;
    // The null comparison above has already judged the empty case. A null would read as 0 here, so
    // the amounts are compared only when one is expected.
    if (!c.expectedAdjusted.isNull()) {
        EXPECT_DOUBLE_EQ(outcome["AdjustedCost"].toDouble(), c.expectedAdjusted.toDouble())
            << c.what;
    }
}

const QVariant Null;
// Source 1 compares the cost in use with the cost by size, and source 2 compares it with the
// resource costs. If they differ, the user's figure is kept: 5000 against 4000 gives source 8 and
// adjusted cost 5000. If they are equal, or either is empty under source 1, nothing changes. With
// source 0 or null there is no method to compare with, so the cost in use becomes the adjusted
// cost even when all three are 1200.
INSTANTIATE_TEST_SUITE_P(
    CostRule, Convert4CostTest,
    ::testing::Values(CostCase{"by size, unchanged", 1, 4000, 4000, Null, 1, Null},
                      CostCase{"by size, entered", 1, 5000, 4000, Null, 8, 5000},
                      CostCase{"by size, cost by size empty", 1, 5000, Null, Null, 1, Null},
                      CostCase{"by size, cost in use empty", 1, Null, 4000, Null, 1, Null},
                      CostCase{"by resources, unchanged", 2, 2500.5, 9999, 2500.5, 2, Null},
                      CostCase{"by resources, entered", 2, 3000, 2500, 2700, 8, 3000},
                      CostCase{"no method", 0, 1200, 1200, 1200, 8, 1200},
                      CostCase{"method empty", Null, 700.25, Null, Null, 8, 700.25}));

// Resource types keep their old keys, so the uses can go on naming them unchanged. The uses
// themselves had a two-part key and get a single running number.
TEST_F(Convert4Test, ResourceListKeepsItsKeysAndUsesAreNumberedInKeyOrder)
{
    OldFile file(PathOf("sr.tvl"));
    const QStringList master{"Key",      "Sequence", "LongName", "ShortName",
                             "UnitType", "Units",    "Cost"};
    file.Add("SRMasterList", master, {7, 2, "Type 2 Dozer", "Dozer", "time", "hour", 210.5});
    file.Add("SRMasterList", master, {3, 1, "Fire Retardant", "Ret", "item", "load", 3400});
    const QStringList uses{"OutcomeKey", "SequenceNumber", "ResourceKey", "Quantity", "Periods"};
    // The rows are added in an order that is not key order. Numbering them as they were inserted
    // would make outcome 12 the first use, and the table of expected values would then fail.
    file.Add("SuppressionResources", uses, {12, 1, 3, 4, 1});
    file.Add("SuppressionResources", uses, {11, 2, 7, 2, 6});
    file.Add("SuppressionResources", uses, {11, 1, 3, 1, 1});
    file.Upgrade();
    dao::Database& db = file.Db();

    Row dozer(db, "SRTypes", {7});
    ASSERT_TRUE(dozer.Exists());
    EXPECT_EQ(dozer["ChildIndex"].toInt(), 2);
    EXPECT_EQ(dozer["LongName"].toString(), "Type 2 Dozer");
    EXPECT_EQ(dozer["ShortName"].toString(), "Dozer");
    EXPECT_EQ(dozer["UnitType"].toString(), "time");
    EXPECT_EQ(dozer["UnitName"].toString(), "hour");
    EXPECT_DOUBLE_EQ(dozer["UnitCost"].toDouble(), 210.5);
    // The older list was flat, so a converted type has no parent, and that is stored as null
    // rather than 0.
    EXPECT_TRUE(dozer["ParentKey"].isNull());
    EXPECT_TRUE(Row(db, "SRTypes", {3}).Exists());

    // Old key order (outcome, sequence): (11,1), (11,2), (12,1).
    const int expected[][4] = {{1, 11, 1, 3}, {2, 11, 2, 7}, {3, 12, 1, 3}};
    // The columns are the new use key, the outcome, the position within the outcome and the
    // resource type. The position is the old sequence number, so it starts again at 1 for outcome
    // 12 while the use key runs on to 3.
    for (const auto& e : expected) {
        Row use(db, "SRUses", {e[0]});
        EXPECT_EQ(use["OutcomeKey"].toInt(), e[1]) << "use " << e[0];
        EXPECT_EQ(use["ItemIndex"].toInt(), e[2]) << "use " << e[0];
        EXPECT_EQ(use["SRTypeKey"].toInt(), e[3]) << "use " << e[0];
    }
    EXPECT_EQ(Row(db, "SRUses", {2})["Periods"].toInt(), 6);

    for (const char* dropped : {"SRMasterList", "SuppressionResources", "ListedItemImpacts"})
        EXPECT_FALSE(db.TableExists(dropped)) << dropped;
}

// The new tables must be created and the old ones dropped even when there is no row to copy, or
// the file would not have the current layout.
TEST_F(Convert4Test, EmptyOlderTablesStillGiveTheNewTables)
{
    OldFile file(PathOf("empty.tvl"));
    file.Upgrade();
    dao::Database& db = file.Db();
    for (const char* table : {"SRTypes", "SRUses", "ItemImpacts", "Items"})
        EXPECT_TRUE(db.TableExists(table)) << table;
    EXPECT_EQ(Count(db, "SELECT * FROM SRTypes"), 0);
    EXPECT_EQ(Count(db, "SELECT * FROM Outcomes"), 0);
    EXPECT_TRUE(DataFileSchema::MissingTables(db).isEmpty());
    // Only the groups and the fixed items.
    EXPECT_EQ(Count(db, "SELECT * FROM Items WHERE ItemKey > 296"), 0);
    for (int group : {21, 22, 26, 28})
        EXPECT_TRUE(Row(db, "Items", {group}).Exists()) << group;
    // Group 23 is the parent of the items from ListOfItems. That list is empty here, so the group
    // is not written, unlike the four above.
    EXPECT_FALSE(Row(db, "Items", {23}).Exists());
    for (const char* dropped : {"SRMasterList", "SuppressionResources", "ListedItemImpacts"})
        EXPECT_FALSE(db.TableExists(dropped)) << dropped;
}

// The sign is turned round because the old field counts a gain as positive and the new one a loss:
// -2500 becomes 2500 and 300 becomes -300. List rows 5 and 9 become items 297 and 298, and their
// impacts follow them.
TEST_F(Convert4Test, ItemLossesAreTheNegatedGainsUnderTheNewItemKeys)
{
    OldFile file(PathOf("impacts.tvl"));
    file.Add("ListOfItems", {"Key", "Name"}, {5, "Cabin"});
    file.Add("ListOfItems", {"Key", "Name"}, {9, "Bridge"});
    const QStringList f{"OutcomeKey", "ItemKey", "GainLoss"};
    file.Add("ListedItemImpacts", f, {11, 5, -2500});
    file.Add("ListedItemImpacts", f, {11, 9, 0});
    file.Add("ListedItemImpacts", f, {12, 9, 300});
    file.Add("ListedItemImpacts", f, {12, 42, -10}); // names no list row
    file.Upgrade();
    dao::Database& db = file.Db();

    Row cabin(db, "Items", {297});
    EXPECT_EQ(cabin["ItemName"].toString(), "Cabin");
    EXPECT_EQ(cabin["ParentKey"].toInt(), 23);
    EXPECT_EQ(cabin["ChildIndex"].toInt(), 1);
    EXPECT_TRUE(cabin["Heading"].isNull());
    EXPECT_EQ(cabin["Body"].toString(), EmptyRtf);
    EXPECT_EQ(Row(db, "Items", {298})["ItemName"].toString(), "Bridge");

    EXPECT_DOUBLE_EQ(Row(db, "ItemImpacts", {11, 297})["ItemLoss"].toDouble(), 2500.0);
    // An impact of 0 keeps its row but loses its amount, which is stored as null. Checking for the
    // row first separates that from a dropped row.
    ASSERT_TRUE(Row(db, "ItemImpacts", {11, 298}).Exists());
    EXPECT_TRUE(Row(db, "ItemImpacts", {11, 298})["ItemLoss"].isNull());
    EXPECT_DOUBLE_EQ(Row(db, "ItemImpacts", {12, 298})["ItemLoss"].toDouble(), -300.0);
    // Key 42 has no list row and therefore no new key, so the impact keeps its old one and only
    // the sign changes.
    EXPECT_DOUBLE_EQ(Row(db, "ItemImpacts", {12, 42})["ItemLoss"].toDouble(), 10.0);
    EXPECT_EQ(Count(db, "SELECT * FROM ItemImpacts"), 4);
}

// The new key of the first list row (297) is the old key of the second: a row-by-row remap
// would move the first loss twice or collide with the second.
TEST_F(Convert4Test, ItemLossIsMovedOnceWhenANewKeyEqualsAnotherOldKey)
{
    OldFile file(PathOf("twice.tvl"));
    file.Add("ListOfItems", {"Key", "Name"}, {1, "Cabin"});
    file.Add("ListOfItems", {"Key", "Name"}, {297, "Bridge"});
    file.Add("ListedItemImpacts", {"OutcomeKey", "ItemKey", "GainLoss"}, {11, 1, -100});
    file.Add("ListedItemImpacts", {"OutcomeKey", "ItemKey", "GainLoss"}, {11, 297, -200});
    file.Upgrade();
    dao::Database& db = file.Db();
    EXPECT_EQ(Row(db, "Items", {297})["ItemName"].toString(), "Cabin");
    EXPECT_EQ(Row(db, "Items", {298})["ItemName"].toString(), "Bridge");
    // The old pairs (11, 1) and (11, 297) become (11, 297) and (11, 298). The two amounts differ,
    // so a swap or a double move shows, and the count of 2 shows that no row was lost or added.
    EXPECT_DOUBLE_EQ(Row(db, "ItemImpacts", {11, 297})["ItemLoss"].toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(Row(db, "ItemImpacts", {11, 298})["ItemLoss"].toDouble(), 200.0);
    EXPECT_EQ(Count(db, "SELECT * FROM ItemImpacts"), 2);
}

// The old name moves to Heading, and ItemName takes a letter by position. Alternatives 4, 7 and 9
// become items 297, 298 and 299, so the gaps in the old keys disappear.
TEST_F(Convert4Test, AlternativesBecomeLetteredItemsAndTakeTheirOutcomesAndSelection)
{
    OldFile file(PathOf("alts.tvl"));
    const QStringList f{"Key", "Name", "Explanation"};
    file.Add("Alternatives", f, {4, "Confine", "Use natural barriers"});
    file.Add("Alternatives", f, {7, "Contain", ""});
    file.Add("Alternatives", f, {9, "Control", {}});
    file.Outcome(0, 1);
    for (int alternative : {4, 7, 9})
        for (int number = 1; number <= 3; ++number)
            file.Outcome(alternative, number);
    file.Property("SelectedAlternativeKey", "7");
    file.Upgrade();
    dao::Database& db = file.Db();

    const char* const letters[] = {"A", "B", "C"};
    const char* const headings[] = {"Confine", "Contain", "Control"};
    for (int n = 0; n < 3; ++n) {
        Row item(db, "Items", {297 + n});
        EXPECT_EQ(item["ItemName"].toString(), letters[n]);
        EXPECT_EQ(item["Heading"].toString(), headings[n]);
        EXPECT_EQ(item["ParentKey"].toInt(), 26);
        EXPECT_EQ(item["ChildIndex"].toInt(), n + 1);
    }
    EXPECT_EQ(Row(db, "Items", {297})["Body"].toString(), Header + "Use natural barriers\\par }");
    EXPECT_EQ(Row(db, "Items", {299})["Body"].toString(), EmptyRtf);
    // An outcome's own key is still made from the old alternative key, so the outcomes of
    // alternative 7 are 71 to 73 while their parent is the new item 298. The two numbers must not
    // be derived from each other after the upgrade.
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(Row(db, "Outcomes", {40 + number})["ParentKey"].toInt(), 297);
        EXPECT_EQ(Row(db, "Outcomes", {70 + number})["ParentKey"].toInt(), 298);
        EXPECT_EQ(Row(db, "Outcomes", {90 + number})["ParentKey"].toInt(), 299);
    }
    // Alternative key 0 stands for no alternative, so it is kept as parent 0 and is not looked up
    // among the new items.
    EXPECT_EQ(Row(db, "Outcomes", {1})["ParentKey"].toInt(), 0);
    // The selection is stored as text in Properties and has to be changed along with the
    // alternatives, or it would go on naming key 7, which no longer exists.
    EXPECT_EQ(Property(db, "SelectedAlternativeKey"), "298");
}

// Alternative 1 becomes item 297, which is the old key of the second alternative: its
// outcomes and the selection must not follow on to item 298.
TEST_F(Convert4Test, AlternativeIsReKeyedOnceWhenANewKeyEqualsAnotherOldKey)
{
    OldFile file(PathOf("altkeys.tvl"));
    file.Add("Alternatives", {"Key", "Name"}, {1, "First"});
    file.Add("Alternatives", {"Key", "Name"}, {297, "Second"});
    file.Outcome(1, 1);
    file.Outcome(297, 1);
    file.Property("SelectedAlternativeKey", "1");
    file.Upgrade();
    dao::Database& db = file.Db();
    // Each outcome moves one step: parent 1 becomes 297, and parent 297 becomes 298. The second
    // outcome's key is 297 times ten plus 1, which is 2971.
    EXPECT_EQ(Row(db, "Outcomes", {11})["ParentKey"].toInt(), 297);
    EXPECT_EQ(Row(db, "Outcomes", {2971})["ParentKey"].toInt(), 298);
    EXPECT_EQ(Property(db, "SelectedAlternativeKey"), "297");
}

// One value is a number without an alternative and the other is not a number at all. Neither may
// stop the upgrade or be replaced, and both come back as the same text.
TEST_F(Convert4Test, SelectionNamingNoAlternativeIsLeftAlone)
{
    for (const QString& selected : {QStringLiteral("12"), QStringLiteral("seven")}) {
        OldFile file(PathOf("sel-" + selected + ".tvl"));
        file.Add("Alternatives", {"Key", "Name"}, {7, "Only"});
        file.Property("SelectedAlternativeKey", selected);
        file.Upgrade();
        EXPECT_EQ(Property(file.Db(), "SelectedAlternativeKey"), selected);
    }
}

// The name of the area goes to Heading and ItemName stays empty, unlike the items from
// ListOfItems, which carry their name in ItemName. Braces in the explanation are escaped, as they
// would otherwise open and close a group in the rich text.
TEST_F(Convert4Test, ManagementGoalsBecomeAreasWithTheirExplanation)
{
    OldFile file(PathOf("rma.tvl"));
    file.Add("ManagementGoals", {"ManagementArea", "Explanation"}, {"North Fork", "Protect {A}"});
    file.Add("ManagementGoals", {"ManagementArea", "Explanation"}, {"Wilderness", {}});
    file.Upgrade();
    dao::Database& db = file.Db();
    Row north(db, "Items", {297});
    EXPECT_EQ(north["ParentKey"].toInt(), 21);
    EXPECT_EQ(north["ChildIndex"].toInt(), 1);
    EXPECT_EQ(north["ItemName"].toString(), "");
    EXPECT_EQ(north["Heading"].toString(), "North Fork");
    EXPECT_EQ(north["Body"].toString(), Header + "Protect \\{A\\}\\par }");
    EXPECT_EQ(Row(db, "Items", {298})["Heading"].toString(), "Wilderness");
    EXPECT_EQ(Row(db, "Items", {298})["Body"].toString(), EmptyRtf);
}

// Short facts are copied as plain text, while the longer topics are turned into rich text. A
// missing property gives an empty body of the same kind and does not drop the row: plain empty
// text for 213, an empty rich text for 234.
TEST_F(Convert4Test, SituationFactsAndTopicsComeFromTheProperties)
{
    OldFile file(PathOf("props.tvl"));
    file.Property("FireName", "Bear Creek");
    file.Property("Area", "Northern Rockies");
    // The empty lines at the end have to vanish: only the break between the two words becomes a
    // paragraph, and the closing one is added by the conversion.
    file.Property("FuelConditions", "Grass\r\nBrush\r\n\r\n");
    file.Property("Resources", "Crews \\ engines {short}");
    file.Upgrade();
    dao::Database& db = file.Db();

    Row name(db, "Items", {11});
    EXPECT_EQ(name["ItemName"].toString(), "Fire Name");
    EXPECT_EQ(name["Body"].toString(), "Bear Creek");
    EXPECT_TRUE(name["ParentKey"].isNull());
    EXPECT_EQ(Row(db, "Items", {215})["Body"].toString(), "Northern Rockies");
    EXPECT_EQ(Row(db, "Items", {213})["Body"].toString(), ""); // no StartTime
    EXPECT_EQ(Row(db, "Items", {231})["Body"].toString(), Header + "Grass\\par Brush\\par }");
    EXPECT_EQ(Row(db, "Items", {234})["Body"].toString(), EmptyRtf); // no FireBehavior
    EXPECT_EQ(Row(db, "Items", {236})["Body"].toString(),
              Header + "Crews \\\\ engines \\{short\\}\\par }");
    EXPECT_EQ(Row(db, "Items", {236})["Heading"].toString(),
              "National and Regional Fire Preparedness, and Suppression Resource Availability");
    Row ownership(db, "Items", {233});
    EXPECT_EQ(ownership["ItemName"].toString(), "Land Ownership in the Fire Area");
    EXPECT_EQ(ownership["ChildIndex"].toInt(), 3);
    EXPECT_EQ(ownership["Body"].toString(), EmptyRtf);
    // The situation rows stay in Properties.
    EXPECT_EQ(Property(db, "FireName"), "Bear Creek");
}

// Every row of Items with a fixed key, as the upgrade writes it: name, heading, body, parent
// and position; each situation fact comes from its own Properties key.
TEST_F(Convert4Test, EveryFixedItemGetsItsNameHeadingBodyAndPlace)
{
    // None expects a null body and Empty expects a rich text without words, so a field that was
    // not written and one written as empty are kept apart. Plain and Rich both take their text
    // from the property, with and without conversion.
    enum class Body { None, Plain, Rich, Empty };
    struct Fixed
    {
        int key;
        const char* name; // nullptr: not written
        const char* heading;
        const char* property; // the source of the body
        Body body;
        int parent; // 0: not written
        int index;
    };
    const Fixed rows[] = {
        {21, "RMAs", nullptr, nullptr, Body::None, 0, 0},
        {22, "Situation Items", nullptr, nullptr, Body::None, 0, 0},
        {26, "Alternatives", nullptr, nullptr, Body::None, 0, 0},
        {28, "Summary Items", nullptr, nullptr, Body::None, 0, 0},
        {11, "Fire Name", nullptr, "FireName", Body::Plain, 0, 0},
        {211, "Incident Number", nullptr, "IncidentNumber", Body::Plain, 0, 0},
        {212, "Start Date", nullptr, "StartDate", Body::Plain, 0, 0},
        {213, "Start Time", nullptr, "StartTime", Body::Plain, 0, 0},
        {214, "Jurisdiction", nullptr, "Jurisdiction", Body::Plain, 0, 0},
        {215, "Geographic Area", nullptr, "Area", Body::Plain, 0, 0},
        {216, "Administrative Unit", nullptr, "Unit", Body::Plain, 0, 0},
        {217, "Accounting or Management Code", nullptr, "FiscalCode", Body::Plain, 0, 0},
        {221, "Tovala Number", nullptr, "TovalaNumber", Body::Plain, 0, 0},
        {222, "Tovala Date", nullptr, "TovalaDate", Body::Plain, 0, 0},
        {223, "Tovala Time", nullptr, "TovalaTime", Body::Plain, 0, 0},
        {224, "Current Fire Size", nullptr, "CurrentFireSize", Body::Plain, 0, 0},
        {231, "Fuel Conditions", "Fuel Conditions", "FuelConditions", Body::Rich, 22, 1},
        {232, "Topography", "Topography", nullptr, Body::Empty, 22, 2},
        {233, "Land Ownership in the Fire Area", "Jurisdiction and Land Ownership in the Fire Area",
         nullptr, Body::Empty, 22, 3},
        {234, "Fire Behavior", "Fire Behavior - Current and Forecast", "FireBehavior", Body::Rich,
         22, 4},
        {235, "Weather Conditions",
         "Forecast Weather (3 and 10 day) and Current Seasonal Conditions", "WeatherConditions",
         Body::Rich, 22, 5},
        {236, "Suppression Resource Availability",
         "National and Regional Fire Preparedness, and Suppression Resource Availability",
         "Resources", Body::Rich, 22, 6},
        {293, "Tovala revision thresholds", "Tovala revision or amendment thresholds and protocol",
         nullptr, Body::Empty, 28, 3},
        {294, "Critical Fire Management resources",
         "Critical Fire Management resources (helicopters, crews, etc) estimated to implement "
         "the selected alternative",
         nullptr, Body::Empty, 28, 4},
    };
    OldFile file(PathOf("fixed.tvl"));
    for (const Fixed& f : rows) {
        // The value contains the name of its own key, so a body copied from the wrong property
        // cannot match by chance.
        if (f.property)
            file.Property(f.property, QStringLiteral("value of %1").arg(f.property));
    }
    file.Upgrade();
    dao::Database& db = file.Db();

    for (const Fixed& f : rows) {
        SCOPED_TRACE(f.key);
        Row item(db, "Items", {f.key});
        ASSERT_TRUE(item.Exists());
        // The variants are compared without converting them, because toString would make a null
        // name and an empty one look alike. The parent and index checks below do the same to tell
        // null from 0.
        EXPECT_EQ(item["ItemName"], f.name ? QVariant(QString::fromLatin1(f.name)) : QVariant());
        EXPECT_EQ(item["Heading"],
                  f.heading ? QVariant(QString::fromLatin1(f.heading)) : QVariant());
        const QString value = f.property ? QStringLiteral("value of %1").arg(f.property) : "";
        switch (f.body) {
        case Body::None:
            EXPECT_TRUE(item["Body"].isNull());
            break;
        case Body::Plain:
            EXPECT_EQ(item["Body"].toString(), value);
            break;
        case Body::Rich:
            EXPECT_EQ(item["Body"].toString(), Header + value + "\\par }");
            break;
        case Body::Empty:
            EXPECT_EQ(item["Body"].toString(), EmptyRtf);
            break;
        }
        EXPECT_EQ(item["ParentKey"], f.parent ? QVariant(f.parent) : QVariant());
        EXPECT_EQ(item["ChildIndex"], f.index ? QVariant(f.index) : QVariant());
        EXPECT_TRUE(item["ItemText"].isNull());
    }
    // The table above lists 24 rows. The total leaves room for just four more, the number of topic
    // items looked up in the next test, so any extra row fails here.
    EXPECT_EQ(Count(db, "SELECT * FROM Items"), 28);
}

TEST_F(Convert4Test, SummaryTopicsTakeTheHeadingsAndBodiesOfTheOlderTopics)
{
    OldFile file(PathOf("topics.tvl"));
    for (int key = 1; key <= 4; ++key)
        file.Add("TovalaTopics", {"Key", "Heading", "Body"},
                 {key, QStringLiteral("Topic %1").arg(key), QStringLiteral("Text %1").arg(key)});
    file.Upgrade();
    dao::Database& db = file.Db();
    // Topics 1 to 4 do not get consecutive keys, because 293 and 294 are fixed items that stand
    // between the second and the third topic. The positions follow the last digit, so topic 3 is
    // item 295 at position 5.
    const int keys[] = {291, 292, 295, 296};
    for (int i = 0; i < 4; ++i) {
        Row topic(db, "Items", {keys[i]});
        EXPECT_EQ(topic["Heading"].toString(), QStringLiteral("Topic %1").arg(i + 1));
        EXPECT_EQ(topic["Body"].toString(), Header + QStringLiteral("Text %1\\par }").arg(i + 1));
        EXPECT_EQ(topic["ParentKey"].toInt(), 28);
        EXPECT_TRUE(topic["ItemName"].isNull());
    }
    EXPECT_EQ(Row(db, "Items", {291})["ChildIndex"].toInt(), 1);
    EXPECT_EQ(Row(db, "Items", {295})["ChildIndex"].toInt(), 5);
    EXPECT_EQ(Row(db, "Items", {294})["ItemName"].toString(), "Critical Fire Management resources");
    EXPECT_EQ(Row(db, "Items", {294})["ChildIndex"].toInt(), 4);
}

// Safety leaves the tree below the root and becomes a root of its own. The root is renamed from
// "Root" to "Objectives", and its child link has to move from Safety to the first remaining
// category, or it would lead to a row outside its tree.
TEST_F(Convert4Test, ObjectiveExplanationsBecomeRichTextAndSafetyBecomesARoot)
{
    OldFile file(PathOf("obj.tvl"));
    const QStringList f{"Key", "Name", "Explanation", "Priority", "ParentKey", "SiblingKey"};
    file.Add("Objectives", f, {3, "Economic", "Costs\r\nand values", 5, 1, 0});
    // The Safety row was already written with no sibling when the file was built. It is linked to
    // row 3 here, so that the upgrade has a link to cut.
    file.Db().Execute("UPDATE Objectives SET SiblingKey = 3 WHERE Key = 2");
    file.Upgrade();
    dao::Database& db = file.Db();
    Row root(db, "Objectives", {1});
    EXPECT_EQ(root["Name"].toString(), "Objectives");
    EXPECT_EQ(root["ChildKey"].toInt(), 3);
    Row safety(db, "Objectives", {2});
    EXPECT_EQ(safety["ParentKey"].toInt(), 0);
    EXPECT_EQ(safety["SiblingKey"].toInt(), 0);
    EXPECT_EQ(Row(db, "Objectives", {3})["Explanation"].toString(),
              Header + "Costs\\par and values\\par }");
    // Besides the empty text, this shows that row 2 exists. The two zero checks above would also
    // accept a missing row.
    EXPECT_EQ(Row(db, "Objectives", {2})["Explanation"].toString(), EmptyRtf);
    EXPECT_TRUE(db.Fields("Scores").size() == 4u);
}

// Each case describes the rows added next to the root and Safety. Safety also has parent 1 in the
// old file but must not be taken for the first category.
struct RootCase
{
    const char* what;
    std::vector<std::array<int, 3>> rows; // key, parent, sibling
    int expectedChild;
};
void PrintTo(const RootCase& c, std::ostream* os)
{
    *os << c.what;
}

class Convert4RootTest : public Convert4Test, public ::testing::WithParamInterface<RootCase>
{
};

TEST_P(Convert4RootTest, ObjectivesRootPointsAtItsFirstCategory)
{
    const RootCase& c = GetParam();
    OldFile file(PathOf("root.tvl"));
    for (const auto& r : c.rows)
        file.Add("Objectives", {"Key", "Name", "ParentKey", "SiblingKey"},
                 {r[0], QStringLiteral("Row %1").arg(r[0]), r[1], r[2]});
    file.Upgrade();
    EXPECT_EQ(Row(file.Db(), "Objectives", {1})["ChildKey"].toInt(), c.expectedChild) << c.what;
}

// The first category is a child of row 1 that no other one names as its sibling. In the second
// case row 3 belongs to 5, and the chain runs from 5 to 8, so 5 is expected. In the third, 6 names
// 4 as its sibling, so 6 comes first although its key is higher. Without categories the link
// becomes 0, so it no longer points at Safety.
INSTANTIATE_TEST_SUITE_P(
    Root, Convert4RootTest,
    ::testing::Values(RootCase{"row 3 is the first category", {{3, 1, 4}, {4, 1, 0}}, 3},
                      RootCase{"row 3 is an objective", {{5, 1, 8}, {3, 5, 0}, {8, 1, 0}}, 5},
                      RootCase{"no row 3, chain starts at 6", {{6, 1, 4}, {4, 1, 0}}, 6},
                      RootCase{"no categories at all", {}, 0}));

// The edition passed in is only used when the file names none. The second file already has a
// ProgramID and keeps it, although another edition is passed, while the format is stamped in both.
TEST_F(Convert4Test, StampsTheFormatAndTheEditionOfAnUnstampedFile)
{
    OldFile unstamped(PathOf("basic.tvl"));
    unstamped.Upgrade(Edition::Basic);
    EXPECT_EQ(Property(unstamped.Db(), "DataFormatID"), "04.01.01");
    EXPECT_EQ(Property(unstamped.Db(), "ProgramID"), "Basic");

    OldFile stamped(PathOf("marvik.tvl"), "3.93.00");
    stamped.Property("ProgramID", "Marvik");
    stamped.Upgrade(Edition::Standard);
    EXPECT_EQ(Property(stamped.Db(), "DataFormatID"), "04.01.01");
    EXPECT_EQ(Property(stamped.Db(), "ProgramID"), "Marvik");
}

// ---- Failures leave the file exactly as it was ----

struct FailureCase
{
    const char* what;
    int error; // the number of the DaoError the open is told
    // Runs on a file that already holds convertible rows and adds the one condition that makes the
    // upgrade fail. It must succeed itself, since an error here would leave the test before the
    // upgrade starts.
    std::function<void(OldFile&)> spoil;
};
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.what;
}

class Convert4FailureTest : public Convert4Test, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(Convert4FailureTest, FailedUpgradeLeavesTheFileUnchanged)
{
    const FailureCase& c = GetParam();
    const QString path = PathOf("fail.tvl");
    {
        // This block closes and releases the file before its bytes are read, so the snapshot holds
        // everything that was written.
        OldFile file(path);
        file.Add("Alternatives", {"Key", "Name"}, {1, "A"});
        file.Outcome(0, 1);
        file.Outcome(1, 1, {"Target", "Text"}, {"Name", "Explanation"});
        file.Add("SRMasterList", {"Key", "LongName"}, {1, "Engine"});
        file.Add("ListOfItems", {"Key", "Name"}, {1, "Cabin"});
        file.Add("ListedItemImpacts", {"OutcomeKey", "ItemKey", "GainLoss"}, {11, 1, -5});
        // The rows before this give the early steps something to convert, so a late failure has
        // real changes to undo.
        c.spoil(file);
        file.Close();
    }
    const QByteArray before = FileBytes(path);
    {
        std::unique_ptr<dao::Database> db = dao::Database::Open(path);
        std::unique_ptr<dao::Recordset> properties = db->OpenTable("Properties");
        properties->SetIndex("PrimaryKey");
        try {
            u17Convert4::Convert4to41(*db, *properties, Edition::Standard);
            // Reaching this line means that the upgrade did not throw. The test goes on from here,
            // so the state of the file is reported as well.
            ADD_FAILURE() << "no error: " << c.what;
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.Number(), c.error) << c.what << ": " << e.Description().toStdString();
        }
        properties->Close();
        // These checks use the connection on which the upgrade failed: the transaction must have
        // ended, the new table must be gone and the dropped one must be back. The byte comparison
        // after the close covers what is on disk.
        EXPECT_FALSE(db->InTransaction());
        EXPECT_FALSE(db->TableExists("SRTypes"));
        EXPECT_TRUE(db->TableExists("SRMasterList"));
        EXPECT_EQ(Property(*db, "DataFormatID"), "4.00.00");
        db->Close();
    }
    EXPECT_EQ(FileBytes(path), before) << c.what;
}

// The outcome number is the last digit of the new key, so only 1 to 9 fit: number 10 of
// alternative 1 would give 20, which falls in the range of alternative 2. For the overflow case,
// 300000000 times ten plus 1 is 3000000001, above the largest 32-bit value of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Failure, Convert4FailureTest,
    ::testing::Values(
        FailureCase{"outcome number 0", dao::err::General, [](OldFile& f) { f.Outcome(1, 0); }},
        FailureCase{"outcome number 10", dao::err::General, [](OldFile& f) { f.Outcome(1, 10); }},
        FailureCase{"two outcomes without an alternative key", dao::err::DuplicateKey,
                    [](OldFile& f) {
                        // The alternative key is left null, which the older table accepts beside
                        // the row with 0. Both give the new key 1, so the clash only arises during
                        // the upgrade.
                        f.Db().Execute(
                            "INSERT INTO Outcomes (OutcomeNumber, Name) VALUES (1, 'x')");
                    }},
        FailureCase{"outcome key beyond the Long range", dao::err::Overflow,
                    [](OldFile& f) { f.Outcome(300000000, 1); }},
        // The loss of list row 1 moves to item 298 (297 is alternative A), where a loss naming
        // no list row already is.
        FailureCase{
            "item losses that would meet on one item", dao::err::DuplicateKey,
            [](OldFile& f) {
                f.Add("ListedItemImpacts", {"OutcomeKey", "ItemKey", "GainLoss"}, {11, 298, -7});
            }},
        // Late in the run: the items table cannot be created.
        FailureCase{"a table Items already there", dao::err::TableExists,
                    [](OldFile& f) {
                        // By the time the items are created, the outcome, resource, impact and
                        // objective tables have been converted, so this case shows that those
                        // earlier steps are undone as well.
                        DataFileSchema::CreateTable(f.Db(),
                                                    *DataFileSchema::FindCurrentTable("Items"));
                    }},
        FailureCase{"no objectives root", dao::err::NoCurrentRecord,
                    [](OldFile& f) { f.Db().Execute("DELETE FROM Objectives WHERE Key = 1"); }}));

// The upgrade of the loaded file, as the open runs it, with the running program's edition.
class Convert4LoadedTest : public framefixture::FrameTest
{
};

// The overload without arguments takes the database and the edition from the shared state of the
// loaded data file, so both have to be set before the call. The file stores no ProgramID of its
// own, so the stamp can only come from that edition.
TEST_F(Convert4LoadedTest, LoadedFileIsUpgradedWithTheProgramsEditionAndTraced)
{
    u11Datafile::SetProgramEdition(Edition::Basic);
    const QString path = PathOf("new.tvl");
    framefixture::CopyTemplate(path);
    // The file is attached directly rather than opened, so the upgrade runs only once, at the call
    // in this test.
    u11Datafile::AttachDatafile(dao::Database::Open(path));
    u17Convert4::Convert4to41();
    EXPECT_EQ(Property(*u11Datafile::DatafileDB(), "ProgramID"), "Basic");
    EXPECT_EQ(Property(*u11Datafile::DatafileDB(), "DataFormatID"), "04.01.01");

    const QStringList expected{"Start Convert4to41",
                               "ConvertOutcomesTable",
                               "ConvertSRTypesTable",
                               "ConvertSRUsesTable",
                               "ConvertItemImpactsTable",
                               "ConvertObjectivesTable",
                               "ConvertRatingsTable",
                               "CreateItemsTable",
                               "AddGroups",
                               "CopyPropertiesToItemsTable",
                               "CopyTovalaTopicsToItemsTable",
                               "CopyAlternativesToItemsTable",
                               "Finished Convert4to41"};
    const QStringList log = TraceLog();
    int at = 0;
    // The expected steps have to appear in this order, but other lines may stand between them, and
    // a line may have text in front of the step. The position moves on only at a match, so one
    // missing step keeps it from reaching 13.
    for (const QString& line : log) {
        if (at < expected.size() && line.endsWith(expected[at]))
            ++at;
    }
    EXPECT_EQ(at, expected.size()) << log.join("\n").toStdString();
}

// Zones make an older file a standard analysis, which the basic edition refuses before the
// upgrade: the refused file stays as it was.
TEST_F(Convert4LoadedTest, BasicEditionRefusesAnUpgradedFileWithZones)
{
    u11Datafile::SetProgramEdition(Edition::Basic);
    const QString path = PathOf("zones.tvl");
    framefixture::CopyTemplate(path);
    {
        std::unique_ptr<dao::Database> db = dao::Database::Open(path);
        db->Execute("INSERT INTO FMZList (FMZCode, Name) VALUES ('N', 'North')");
        db->Close();
    }

    // The refusal has to come before the upgrade writes anything. That is why the format and the
    // absent ProgramID are read from the stored file afterwards, and not just the returned value.
    EXPECT_FALSE(u11Datafile::OpenDatafile(path));

    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(framefixture::StoredProperty(path, "DataFormatID"), "4.00.00");
    EXPECT_EQ(framefixture::StoredProperty(path, "ProgramID"), "<none>");
    EXPECT_EQ(m_fake.MessageTexts(),
              QStringList{"This is a Tovala Standard file.\r\nIt cannot be opened in Basic mode."});
}

// Outcome number 12 is out of range, so the first conversion step fails. The start is traced, but
// neither the next step nor the finish may be, since a finish line would report an upgrade that
// was rolled back.
TEST_F(Convert4LoadedTest, FailedUpgradeTracesNoFinish)
{
    const QString path = PathOf("bad.tvl");
    {
        OldFile file(path);
        file.Outcome(2, 12);
        file.Close();
    }
    u11Datafile::AttachDatafile(dao::Database::Open(path));
    EXPECT_THROW(u17Convert4::Convert4to41(), dao::DaoError);
    const QString log = TraceLog().join("\n");
    EXPECT_TRUE(log.contains("Start Convert4to41"));
    EXPECT_FALSE(log.contains("Finished Convert4to41"));
    EXPECT_FALSE(log.contains("ConvertSRTypesTable"));
}

// Each older format the open accepts, opened as the user opens a file: the open upgrades it to
// the current format and says nothing.
class VersionLadderTest : public framefixture::FrameTest,
                          public ::testing::WithParamInterface<const char*>
{
};

// The upgrade is not called here but has to be started by the open, which recognises the older
// format. The file holds just the rows that OldFile writes itself, so this is also the smallest
// file that has to open.
TEST_P(VersionLadderTest, AnAcceptedOlderFileOpensUpgradedWithoutAMessage)
{
    const QString path = PathOf("older.tvl");
    {
        OldFile file(path, QString::fromLatin1(GetParam()));
        file.Close();
    }
    ASSERT_TRUE(u11Datafile::OpenDatafile(path)) << m_fake.MessageTexts().join("|").toStdString();
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
    EXPECT_TRUE(m_fake.Messages().empty()) << m_fake.MessageTexts().join("|").toStdString();
    EXPECT_EQ(Property(*u11Datafile::DatafileDB(), "DataFormatID"), "04.01.01");
    // The file names no edition and the test sets none, so this is the edition in force when the
    // test starts.
    EXPECT_EQ(Property(*u11Datafile::DatafileDB(), "ProgramID"), "Standard");
    EXPECT_TRUE(TraceLog().join("\n").contains("Finished Convert4to41"));
    u11Datafile::CloseDatafile();
}

INSTANTIATE_TEST_SUITE_P(Formats, VersionLadderTest, ::testing::Values("4.00.00", "3.93.00"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Names of test cases may hold only letters, digits and underscores,
                             // so the dots are taken out: "4.00.00" becomes Format40000.
                             QString name = QString::fromLatin1(info.param);
                             return "Format" + name.remove('.').toStdString();
                         });

TEST(Convert4Rtf, PlainTextBecomesParagraphsOfEscapedText)
{
    // The other tests build their expected texts from Header, which comes from the code under
    // test, so a change in it would go unnoticed there. Here it is compared with a written-out
    // text.
    EXPECT_EQ(u17Convert4::RtfHeader(),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss"
                             "\\fcharset0\\fprq2 Arial;}}{\\colortbl;\\red0\\green0\\blue0;"
                             "\\red255\\green255\\blue255;}\\plain\\f0\\fs20 \\pard "));
    EXPECT_EQ(u17Convert4::RtfHeader().size(), 155);
    EXPECT_EQ(u17Convert4::PlainTextToRtf(""), EmptyRtf);
    EXPECT_EQ(u17Convert4::PlainTextToRtf("one\r\ntwo"), Header + "one\\par two\\par }");
    // Backslash and braces are control characters in rich text and get a backslash in front. The
    // spaces and the line break at the end are cut off, so only the closing paragraph mark
    // follows.
    EXPECT_EQ(u17Convert4::PlainTextToRtf("a\\b{c}  \r\n"), Header + "a\\\\b\\{c\\}\\par }");
    // Only a carriage return followed by a line feed counts as a line break. A single one is
    // passed through unchanged.
    EXPECT_EQ(u17Convert4::PlainTextToRtf("lone\rCR"), Header + "lone\rCR\\par }");
    // Characters above 127 are written as escapes, so the rich text stays 7-bit.
    const QString accented = u17Convert4::PlainTextToRtf(QString::fromUtf8("Caf\u00e9"));
    // The two hex digits are the character's code in code page 1252, the one the header declares:
    // é is E9 there.
    EXPECT_EQ(accented, Header + "Caf\\'e9\\par }");
}

} // namespace
