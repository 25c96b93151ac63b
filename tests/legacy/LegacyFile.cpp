/*
 * Builds a database with a fixed set of sample tables in memory, lets tests change it, and then
 * writes it to disk through the dao classes. The constructor fills m_tables with definitions and
 * rows, and the editing methods find a table by name and a row by the values of its key fields.
 * Nothing touches a file until Write, which replays the model as it stands at that moment, so
 * edits must come before it. A table must be defined before rows go in, because a lookup of an
 * unknown name records a test failure.
 */
#include "LegacyFile.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <gtest/gtest.h>

namespace legacyfixture {

namespace {

// The size stays 0 unless the caller gives one; among the helpers below only Text passes a size,
// 255 by default.
dao::FieldDef F(const char* name, dao::FieldType type, int size = 0)
{
    dao::FieldDef field;
    field.name = QString::fromLatin1(name);
    field.type = type;
    field.size = size;
    return field;
}
dao::FieldDef Long(const char* name)
{
    return F(name, dao::FieldType::Long);
}
dao::FieldDef Text(const char* name, int size = 255)
{
    return F(name, dao::FieldType::Text, size);
}
dao::FieldDef Memo(const char* name)
{
    return F(name, dao::FieldType::Memo);
}

// The row is a map sorted by field name, so the order of the pairs is lost, and a name given twice
// keeps its last value.
QVariantMap R(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    QVariantMap row;
    for (const auto& [name, value] : values)
        row.insert(QString::fromLatin1(name), value);
    return row;
}

} // namespace

// Each table is defined just before its rows are added. Keys are written out as plain numbers,
// even for Counter fields, so that other tables can refer to them and gaps in the numbering can be
// set up on purpose.
LegacyFile::LegacyFile()
{
    using dao::FieldType;
    // This table has to exist before the loop below, because SetProperty looks it up by name. Its
    // key is the property name itself.
    Define("Properties", {Text("Property", 50), Text("Value")}, {"Property"});
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"DataFormatID", "3.00.00"},
             {"FireName", "Ridge Fire"},
             {"IncidentNumber", "ID-BOF-000042"},
             {"FireSize", "1200"},
             {"All outcomes same FIL", "Yes"},
             {"FuelConditions", "Grass\r\nBrush"},
             {"SelectedAlternativeKey", "2"}})
        SetProperty(QString::fromLatin1(key), QString::fromLatin1(value));

    // The older edition kept the answers as text.
    Define("InitialAssessment", {Long("Key"), Text("Question"), Text("Answer", 10)}, {"Key"});
    // Entry key - 1 belongs to question key, so question 4 gets "2" and question 5 gets "0". The
    // array length and the loop bound must change together.
    const char* const assessment[] = {"1", "1", "1", "2", "0", "1", "1"};
    for (int key = 1; key <= 7; ++key)
        Add("InitialAssessment", R({{"Key", key},
                                    {"Question", QStringLiteral("Question %1").arg(key)},
                                    {"Answer", assessment[key - 1]}}));
    Define("Daily1", {Long("Key"), Text("Question"), F("Answer", FieldType::Integer)}, {"Key"});
    // These rows carry no Question value although the table defines the field, so Write sets
    // nothing for it.
    const int daily[] = {1, 0, 1, 0, 1, 1};
    for (int key = 1; key <= 6; ++key)
        Add("Daily1", R({{"Key", key}, {"Answer", daily[key - 1]}}));
    Define("Risk", {Long("Key"), F("Value", FieldType::Integer)}, {"Key"});
    const int risk[] = {2, 3, 1, 2};
    for (int key = 1; key <= 4; ++key)
        Add("Risk", R({{"Key", key}, {"Value", risk[key - 1]}}));

    Define("IATopics", {Long("Key"), Text("Heading"), Memo("Body")}, {"Key"});
    const char* const iaHeadings[] = {"Objectives and desired effects",
                                      "Safety considerations",
                                      "External concerns",
                                      "Environmental concerns",
                                      "Fire behavior",
                                      "Estimated cost",
                                      "Weather",
                                      "Initial actions (describe)"};
    for (int key = 1; key <= 8; ++key)
        Add("IATopics", R({{"Key", key},
                           {"Heading", iaHeadings[key - 1]},
                           {"Body", QStringLiteral("Initial action text %1").arg(key)}}));

    Define("MarvikTopics", {Long("Key"), Text("Heading"), Memo("Body")}, {"Key"});
    // The leading spaces are part of the stored headings. The second heading is two literals
    // joined by the compiler; a comma between them would shift each later heading by one key.
    const char* const stage3[] = {"Objectives and Risk Assessment Considerations",
                                  "  Natural/cultural resource objectives and "
                                  "constraints/considerations",
                                  "  Threats to MMA",
                                  "  Threat to public use and firefighter safety",
                                  "  Risk assessment",
                                  "  Smoke dispersion and effects",
                                  "  Weather/season/drought prognosis",
                                  "  Other",
                                  "Monitoring Actions",
                                  "Holding Actions",
                                  "Resources Needed to Manage the Fire",
                                  "Estimated Costs of Managing the Fire",
                                  "Contingency Actions",
                                  "Information Plan",
                                  "Long-term Assessment",
                                  "Post Burn Evaluation",
                                  "Approval"};
    for (int key = 1; key <= 17; ++key)
        Add("MarvikTopics", R({{"Key", key},
                               {"Heading", stage3[key - 1]},
                               {"Body", QStringLiteral("Stage III text %1").arg(key)}}));

    // Two categories under the root, with the safety issues chained in first.
    Define("Criteria",
           {F("Key", FieldType::Counter), Text("Name"), Memo("Explanation"), Long("ParentKey"),
            Long("ChildKey"), Long("SiblingKey")},
           {"Key"});
    Define("Priorities",
           {Long("Key"), Long("Priority"), F("FamilyContribution", FieldType::Single)}, {"Key"});
    // One criterion, which is split over two tables below. The parent, child and sibling members
    // hold keys of other criteria, and 0 means there is no such link.
    struct Criterion
    {
        int key;
        const char* name;
        int parent, child, sibling, priority;
        float contribution;
    };
    // A node points only to its first child, and the rest follow through the sibling links: from 1
    // the chain runs 2, 3, 6, and from 3 it runs 4, 5. Contributions are shares of priority within
    // a family: 3 and 6 get 6/10 and 4/10, while 4 and 5 with 8 each get 0.5. Criterion 2 stays
    // outside that split with a full 1.0, so a changed priority needs its family's contributions
    // worked out again.
    const Criterion criteria[] = {{1, "Objectives", 0, 2, 0, 10, 1.0f},
                                  {2, "Safety Issues", 1, 8, 3, 10, 1.0f},
                                  {3, "Economic", 1, 4, 6, 6, 0.6f},
                                  {4, "Minimize cost", 3, 0, 5, 8, 0.5f},
                                  {5, "Protect timber", 3, 0, 0, 8, 0.5f},
                                  {6, "Social", 1, 7, 0, 4, 0.4f},
                                  {7, "Protect the campground", 6, 0, 0, 10, 1.0f},
                                  {8, "Firefighter safety", 2, 0, 0, 9, 1.0f}};
    for (const Criterion& c : criteria) {
        Add("Criteria", R({{"Key", c.key},
                           {"Name", c.name},
                           {"Explanation", QStringLiteral("Why %1").arg(c.name)},
                           {"ParentKey", c.parent},
                           {"ChildKey", c.child},
                           {"SiblingKey", c.sibling}}));
        // Shares its key with the Criteria row above, so each criterion has exactly one priority
        // row.
        Add("Priorities",
            R({{"Key", c.key}, {"Priority", c.priority}, {"FamilyContribution", c.contribution}}));
    }

    Define("Alternatives", {F("Key", FieldType::Counter), Text("Name"), Memo("Explanation")},
           {"Key"});
    Add("Alternatives",
        R({{"Key", 1}, {"Name", "Direct attack"}, {"Explanation", "Hand line on the flanks."}}));
    Add("Alternatives",
        R({{"Key", 2}, {"Name", "Indirect attack"}, {"Explanation", "Burn out from the road."}}));

    Define("Outcomes",
           {Long("AlternativeKey"), Long("OutcomeNumber"), Text("Name", 50), Memo("Explanation"),
            F("FireSize", FieldType::Single), Long("ContainTime"), Long("ControlTime"),
            F("CostBySize", FieldType::Currency), Long("ResourceCount"),
            F("ResourceCosts", FieldType::Currency), F("SuppressionCosts", FieldType::Currency),
            Long("CostSource"), Long("ListedItemCount"), F("ListedItemNVC", FieldType::Currency),
            F("TotalScore", FieldType::Single), Long("Success"), F("Percent", FieldType::Single)},
           {"AlternativeKey", "OutcomeNumber"});
    // Indexed by n - 1, so it needs one name for each outcome number in the inner loop.
    const char* const outcomeNames[] = {"1. Success", "2. Fall-back", "3. Worst case"};
    for (int a = 1; a <= 2; ++a) {
        // The values are computed from both indexes so that rows can be told apart: alternative 2,
        // outcome 3 has a FireSize of 100 * 2 * 3 = 600 and the text "Outcome 2.3". ResourceCount,
        // ListedItemCount, ListedItemNVC and TotalScore are defined but left unset.
        for (int n = 1; n <= 3; ++n)
            Add("Outcomes", R({{"AlternativeKey", a},
                               {"OutcomeNumber", n},
                               {"Name", outcomeNames[n - 1]},
                               {"Explanation", QStringLiteral("Outcome %1.%2").arg(a).arg(n)},
                               {"FireSize", 100 * a * n},
                               {"ContainTime", n},
                               {"ControlTime", n + 1},
                               {"CostBySize", 1000 * n},
                               {"ResourceCosts", 0},
                               {"SuppressionCosts", 1000 * n},
                               {"CostSource", 1},
                               {"Success", n == 1 ? 70 : 30},
                               {"Percent", 0}}));
    }

    // Zones 1 and 3: zone 2 was deleted.
    Define("FMZList",
           {F("Key", FieldType::Counter), Text("FMZCode", 50), Text("Name"),
            F("Active", FieldType::Boolean), Long("RLCount")},
           {"Key"});
    // Active uses -1, the traditional DAO value for true. RLCount is left unset in both zones.
    Add("FMZList", R({{"Key", 1}, {"FMZCode", "N"}, {"Name", "North"}, {"Active", -1}}));
    Add("FMZList", R({{"Key", 3}, {"FMZCode", "S"}, {"Name", "South"}, {"Active", -1}}));

    Define("OutcomeFMZs",
           {Long("AlternativeKey"), Long("OutcomeNumber"), Long("FMZKey"), Long("Portion"),
            Long("FIL1Portion"), Long("FIL2Portion"), Long("FIL3Portion"), Long("FIL4Portion"),
            Long("FIL5Portion"), Long("FIL6Portion")},
           {"AlternativeKey", "OutcomeNumber", "FMZKey"});
    // One row of OutcomeFMZs. The first three members form the key, and fil[0] to fil[5] become
    // the fields FIL1Portion to FIL6Portion.
    struct Area
    {
        int a, n, zone, portion;
        int fil[6];
    };
    // The six fil values add up to 100 in each row, whatever the zone's own portion is. Outcome 2
    // of alternative 1 is divided 70 to 30 between zones 1 and 3. Zone 0 has no row in FMZList, so
    // a reader can't expect every FMZKey to be found there.
    const Area areas[] = {{1, 1, 0, 100, {10, 20, 30, 20, 10, 10}},
                          {1, 1, 1, 60, {0, 10, 40, 40, 10, 0}},
                          {1, 2, 1, 70, {0, 0, 50, 50, 0, 0}},
                          {1, 2, 3, 30, {25, 25, 25, 25, 0, 0}},
                          {2, 3, 3, 100, {0, 0, 0, 0, 50, 50}}};
    for (const Area& area : areas) {
        QVariantMap row = R({{"AlternativeKey", area.a},
                             {"OutcomeNumber", area.n},
                             {"FMZKey", area.zone},
                             {"Portion", area.portion}});
        // The field name is built from the level, so level 3 of the first area stores 30 under
        // FIL3Portion.
        for (int level = 1; level <= 6; ++level)
            row.insert(QStringLiteral("FIL%1Portion").arg(level), area.fil[level - 1]);
        Add("OutcomeFMZs", row);
    }

    Define("SuppressionPerAcreCost",
           {Long("FMZKey"), Long("Sequence"), F("TopSize", FieldType::Single),
            F("Cost", FieldType::Single)},
           {"FMZKey", "Sequence"});
    // The sequence starts at 3 here and at 1 for zone 3, so the numbers are neither contiguous nor
    // shared between zones.
    Add("SuppressionPerAcreCost",
        R({{"FMZKey", 0}, {"Sequence", 3}, {"TopSize", 250}, {"Cost", 700}}));
    Add("SuppressionPerAcreCost",
        R({{"FMZKey", 3}, {"Sequence", 1}, {"TopSize", 10}, {"Cost", 2000}}));

    // Keys 1 to 23 and 25: the unit's own list had one type more, and one deleted.
    Define("SRMasterList",
           {F("Key", FieldType::Counter), Long("Sequence"), Text("LongName"), Text("ShortName", 50),
            Text("UnitType", 10), Text("Units", 50), F("Cost", FieldType::Currency)},
           {"Key"});
    for (int key = 1; key <= 25; ++key) {
        // Leaves 24 rows and a gap, so that key 25 is not also the position of its row.
        if (key == 24)
            continue;
        Add("SRMasterList", R({{"Key", key},
                               {"Sequence", key},
                               {"LongName", QStringLiteral("Old resource %1").arg(key)},
                               {"ShortName", QStringLiteral("R%1").arg(key)},
                               {"UnitType", "time"},
                               {"Units", "shift"},
                               {"Cost", 100 * key}}));
    }
    Define("SuppressionResources",
           {Long("OutcomeKey"), Long("SequenceNumber"), Long("ResourceKey"), Long("Quantity"),
            Long("Periods"), F("Cost", FieldType::Currency)},
           {"OutcomeKey", "SequenceNumber"});
    // The cost agrees with the master list: resource 25 costs 100 * 25 = 2500, and 2 units for 3
    // periods make 15000. Changing the cost formula above means changing this value and the 300
    // below. The outcome is named by a single number here, while Outcomes is keyed by a pair.
    Add("SuppressionResources", R({{"OutcomeKey", 11},
                                   {"SequenceNumber", 1},
                                   {"ResourceKey", 25},
                                   {"Quantity", 2},
                                   {"Periods", 3},
                                   {"Cost", 15000}}));
    Add("SuppressionResources", R({{"OutcomeKey", 12},
                                   {"SequenceNumber", 1},
                                   {"ResourceKey", 3},
                                   {"Quantity", 1},
                                   {"Periods", 1},
                                   {"Cost", 300}}));

    Define("NVCPerAcre",
           {Long("FMZKey"), Long("ResourceNumber"), F("Fil1", FieldType::Single),
            F("Fil2", FieldType::Single), F("Fil3", FieldType::Single),
            F("Fil4", FieldType::Single), F("Fil5", FieldType::Single),
            F("Fil6", FieldType::Single)},
           {"FMZKey", "ResourceNumber"});
    Add("NVCPerAcre", R({{"FMZKey", 0},
                         {"ResourceNumber", 1},
                         {"Fil1", -30},
                         {"Fil2", -130},
                         {"Fil3", -460},
                         {"Fil4", -910},
                         {"Fil5", -1410},
                         {"Fil6", -1810}}));
    // The values fall from gain to loss as the level rises, changing sign between Fil4 and Fil5,
    // whereas the row for zone 0 is negative throughout.
    Add("NVCPerAcre", R({{"FMZKey", 3},
                         {"ResourceNumber", 14},
                         {"Fil1", 41},
                         {"Fil2", 31},
                         {"Fil3", 16},
                         {"Fil4", 1},
                         {"Fil5", -9},
                         {"Fil6", -19}}));

    // Keys 1 and 3: item 2 was deleted.
    Define("ListOfItems", {F("Key", FieldType::Counter), Text("Name")}, {"Key"});
    Add("ListOfItems", R({{"Key", 1}, {"Name", "Cabin"}}));
    Add("ListOfItems", R({{"Key", 3}, {"Name", "Bridge"}}));
    Define("ListedItemImpacts",
           {Long("OutcomeKey"), Long("ItemKey"), F("GainLoss", FieldType::Currency)},
           {"OutcomeKey", "ItemKey"});
    // Refers to the item after the gap, so a reader that took the key for a position would miss
    // "Bridge", which is the second row but has key 3.
    Add("ListedItemImpacts", R({{"OutcomeKey", 11}, {"ItemKey", 3}, {"GainLoss", -2500}}));
    Add("ListedItemImpacts", R({{"OutcomeKey", 12}, {"ItemKey", 1}, {"GainLoss", -100}}));

    Define("Scores", {Long("OutcomeKey"), Long("CriterionKey"), F("Value", FieldType::Single)},
           {"OutcomeKey", "CriterionKey"});
    // The scored criteria, 4 and 7, are both leaves of the tree above: their ChildKey is 0.
    Add("Scores", R({{"OutcomeKey", 11}, {"CriterionKey", 4}, {"Value", 5}}));
    Add("Scores", R({{"OutcomeKey", 12}, {"CriterionKey", 4}, {"Value", 3}}));
    Add("Scores", R({{"OutcomeKey", 21}, {"CriterionKey", 7}, {"Value", 2}}));

    Define("TovalaTopics", {F("Key", FieldType::Counter), Text("Heading"), Memo("Body")}, {"Key"});
    for (int key = 1; key <= 4; ++key)
        Add("TovalaTopics", R({{"Key", key},
                               {"Heading", QStringLiteral("Old summary heading %1").arg(key)},
                               {"Body", QStringLiteral("Old summary %1").arg(key)}}));

    Define("ComplexityCategories", {Long("Key"), Text("Name", 50), Long("Rating")}, {"Key"});
    // Category ratings are set on their own and not derived from the factors below: category 4 is
    // rated 0 while its one factor is rated 2.
    const int ratings[] = {1, 0, 2, 0, 1, 0, 0, 2};
    for (int key = 1; key <= 8; ++key)
        Add("ComplexityCategories", R({{"Key", key},
                                       {"Name", QStringLiteral("Category %1").arg(key)},
                                       {"Rating", ratings[key - 1]}}));
    Define("ComplexityFactors",
           {Long("CategoryKey"), Long("FactorNumber"), Text("Name"), Long("Rating")},
           {"CategoryKey", "FactorNumber"});
    Add("ComplexityFactors",
        R({{"CategoryKey", 1}, {"FactorNumber", 1}, {"Name", "Erratic winds"}, {"Rating", 2}}));
    Add("ComplexityFactors", R({{"CategoryKey", 1},
                                {"FactorNumber", 2},
                                {"Name", "Long-range spotting"},
                                {"Rating", 0}}));
    Add("ComplexityFactors",
        R({{"CategoryKey", 4}, {"FactorNumber", 1}, {"Name", "Steep terrain"}, {"Rating", 2}}));
}

// Appends without looking for an existing table of that name; lookups would then find the first
// one, while Write would try to create both. The order of the key fields matters, because callers
// must list key values in the same order.
void LegacyFile::Define(const QString& name, std::vector<dao::FieldDef> fields,
                        const QStringList& key)
{
    m_tables.push_back({name, std::move(fields), key, {}});
}

// Returns null for an unknown name without reporting anything, which lets HasRow ask about a
// dropped table. The name must match exactly, including case.
const LegacyFile::Table* LegacyFile::FindTable(const QString& table) const
{
    for (const Table& t : m_tables) {
        if (t.name == table)
            return &t;
    }
    return nullptr;
}

// For lookups where the table has to exist. A missing one is recorded as a non-fatal failure, so
// the test runs on and the caller still needs something to work with.
LegacyFile::Table& LegacyFile::Find(const QString& table)
{
    const Table* found = FindTable(table);
    if (!found) {
        ADD_FAILURE() << "no table " << table.toStdString();
        // One shared object for all failed lookups. Rows added to it remain there for later failed
        // lookups but don't reach Write, which reads only m_tables.
        static Table scratch;
        return scratch;
    }
    // The cast is sound because this method is not const, so the table found is a modifiable
    // member of this object. It saves a second copy of the search loop.
    return const_cast<Table&>(*found);
}

namespace {
// Compares key values as text, so the number 11 and the string "11" are equal. A field absent from
// the row compares as an empty string.
bool HasKey(const QVariantMap& row, const QStringList& fields, const QVariantList& key)
{
    // Stops at the shorter list, so a partial key matches on its leading fields and an empty key
    // matches any row. With {1} on Outcomes, Remove would take out all three outcomes of
    // alternative 1, while Row would return just the first.
    for (int i = 0; i < fields.size() && i < key.size(); ++i) {
        if (row.value(fields[i]).toString() != key[i].toString())
            return false;
    }
    return true;
}
} // namespace

// Returns the first match in insertion order, open for editing in place. Use the reference at
// once, since adding or removing rows or tables may move the elements. With no match it records a
// failure and hands out a shared scratch row, so edits to that are not written.
QVariantMap& LegacyFile::Row(const QString& table, const QVariantList& key)
{
    Table& t = Find(table);
    for (QVariantMap& row : t.rows) {
        if (HasKey(row, t.key, key))
            return row;
    }
    ADD_FAILURE() << "no row in " << table.toStdString();
    static QVariantMap scratch;
    return scratch;
}

// The quiet counterpart of Row: a missing table or row gives false and no test failure.
bool LegacyFile::HasRow(const QString& table, const QVariantList& key) const
{
    const Table* t = FindTable(table);
    if (!t)
        return false;
    for (const QVariantMap& row : t->rows) {
        if (HasKey(row, t->key, key))
            return true;
    }
    return false;
}

// Checks neither field names nor duplicate keys. Such a row stays in the model until Write passes
// it to a table whose primary index is declared unique.
void LegacyFile::Add(const QString& table, const QVariantMap& row)
{
    Find(table).rows.push_back(row);
}

// Removes each row that matches, which can be several for a partial key. No match is not an error,
// but a missing table is.
void LegacyFile::Remove(const QString& table, const QVariantList& key)
{
    Table& t = Find(table);
    std::erase_if(t.rows, [&](const QVariantMap& row) { return HasKey(row, t.key, key); });
}

// Keeps the definition, so Write still creates the table, only empty. Use Drop to leave the table
// out of the file.
void LegacyFile::Clear(const QString& table)
{
    Find(table).rows.clear();
}

// A name that isn't present is ignored. After this, the methods that go through Find report a
// failure for the table, while HasRow simply returns false.
void LegacyFile::Drop(const QString& table)
{
    std::erase_if(m_tables, [&](const Table& t) { return t.name == table; });
}

// Changes the definition only. Stored values keep the type they were added with, and Write hands
// them as they are to the field with its new type. An unknown field name changes nothing.
void LegacyFile::Retype(const QString& table, const QString& field, dao::FieldType type)
{
    for (dao::FieldDef& f : Find(table).fields) {
        if (f.name == field)
            f.type = type;
    }
}

// Meant for fields outside the key: the table's key list is left alone, and Write builds the
// primary index from it.
void LegacyFile::DropField(const QString& table, const QString& field)
{
    Table& t = Find(table);
    std::erase_if(t.fields, [&](const dao::FieldDef& f) { return f.name == field; });
    // The values must go along with the definition, because Write sets each entry a row holds and
    // would otherwise name a field the new table doesn't have.
    for (QVariantMap& row : t.rows)
        row.remove(field);
}

// Updates the property if it exists and adds it if not, so repeated calls for one key leave a
// single row.
void LegacyFile::SetProperty(const QString& key, const QVariant& value)
{
    // Asking first is needed because Row would record a test failure for a property that isn't
    // there yet.
    if (HasRow(QStringLiteral("Properties"), {key}))
        Row(QStringLiteral("Properties"), {key})[QStringLiteral("Value")] = value;
    else
        Add(QStringLiteral("Properties"),
            QVariantMap{{QStringLiteral("Property"), key}, {QStringLiteral("Value"), value}});
}

// Removing a property that isn't set does nothing, but the Properties table itself must still
// exist.
void LegacyFile::RemoveProperty(const QString& key)
{
    Remove(QStringLiteral("Properties"), {key});
}

// Creates the tables in the order they were defined and leaves the model unchanged, so one object
// can be written, edited and written again to another path.
void LegacyFile::Write(const QString& path) const
{
    std::unique_ptr<dao::Database> db = dao::Database::Create(path);
    // Covers the whole file, tables and rows alike. It is declared after db and so is destroyed
    // before it, even when an exception leaves the function.
    dao::Transaction transaction(*db);
    for (const Table& t : m_tables) {
        // Each table gets one unique primary index over its key fields, in the order given to
        // Define.
        dao::IndexDef primary;
        primary.name = QStringLiteral("PrimaryKey");
        primary.fields = t.key;
        primary.primary = true;
        primary.unique = true;
        db->CreateTable(t.name, t.fields, {primary});
        std::unique_ptr<dao::Recordset> rs = db->OpenTable(t.name);
        for (const QVariantMap& row : t.rows) {
            rs->AddNew();
            // Sets only the fields the row holds, in name order rather than definition order.
            // Fields without a value, such as Question in Daily1, are not touched.
            for (auto it = row.begin(); it != row.end(); ++it)
                rs->SetField(it.key(), it.value());
            rs->Update();
        }
        rs->Close();
    }
    // Comes after the last recordset is closed and before the database is, so the commit takes in
    // all the tables while the connection is still open.
    transaction.Commit();
    db->Close();
}

} // namespace legacyfixture
