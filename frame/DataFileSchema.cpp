/*
 * Holds the current layout of a data file as one list of table definitions, and uses that list
 * both to create files and to check existing ones. The list is built once, on first use, and
 * everything that needs the layout goes through CurrentTables. The checks run on one path: a full
 * definition is first reduced to the fields and the kind of value each must give, that is compared
 * with the file, and only then is the primary index compared. Checks of many tables share one
 * reading of the file's table names, while a check of one table asks the file directly. Faults
 * come back as text, and an empty text means that none was found.
 */
#include "frame/DataFileSchema.h"

#include "frame/SchemaBuilders.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/SourceDatabase.h"

#include <QSet>

#include <algorithm>
#include <exception>
#include <memory>

namespace DataFileSchema {

TableDef PropertiesTable()
{
    using namespace SchemaBuilders;
    // No role is given, so the default Analysis applies and MissingTables reports a file without
    // this table.
    return {"Properties", {Text("Property", 50), Text("Value", 255)}, {Primary({"Property"})}};
}

using dao::FieldType;

namespace {

using namespace SchemaBuilders;

// Takes the definition by value, marks that copy and hands it back, so that a table can be written
// and marked in one expression in the list below. MissingTables passes over tables with this mark.
TableDef Plan(TableDef table)
{
    table.role = TableRole::Plan;
    return table;
}

// Works as Plan does. A file without these tables still counts as complete in MissingTables, yet
// CreateCurrentTables creates them in a new file.
TableDef Kept(TableDef table)
{
    table.role = TableRole::Kept;
    return table;
}

// The order of the push_back calls is the order in which tables are created and missing ones are
// listed. A table not wrapped in Plan or Kept has the role Analysis, so adding one here makes
// every file without it incomplete to MissingTables.
std::vector<TableDef> BuildCurrentTables()
{
    std::vector<TableDef> t;

    t.push_back(PropertiesTable());

    t.push_back({"Items",
                 {Long("ItemKey"), Memo("ItemName"), Memo("Heading"), Memo("Body"),
                  Memo("ItemText"), Long("ParentKey"), Long("ChildIndex")},
                 {Primary({"ItemKey"})}});

    // The fields the upgrade keeps from the older table come first, then those it appends.
    t.push_back({"Outcomes",
                 {Field("FireSize", FieldType::Single), Long("ContainTime"), Long("ControlTime"),
                  Long("CostSource"), Long("Success"), Long("ItemKey"), Memo("ItemName"),
                  Long("ParentKey"), Long("ChildIndex"), Memo("Description"),
                  Field("AdjustedCost", FieldType::Currency), Memo("CostRationale")},
                 {Primary({"ItemKey"})}});

    t.push_back({"Objectives",
                 {Counter("Key"), Text("Name", 255), Memo("Explanation"), Long("Priority"),
                  Field("Weight", FieldType::Single), Long("ParentKey"), Long("ChildKey"),
                  Long("SiblingKey")},
                 {Primary({"Key"})}});

    // The key is the pair of fields, in this order. ShapeFaultOf compares index fields by
    // position, so a file whose index has CriterionKey first does not match.
    t.push_back({"Scores",
                 {Long("OutcomeKey"), Long("CriterionKey"), Field("Value", FieldType::Single),
                  Memo("Description")},
                 {Primary({"OutcomeKey", "CriterionKey"})}});

    t.push_back({"FMZList",
                 {Counter("Key"), Text("FMZCode", 50), Text("Name", 255),
                  Field("Active", FieldType::Boolean), Long("RLCount")},
                 {Primary({"Key"})}});
    t.push_back({"OutcomeFMZs",
                 {Long("OutcomeKey"), Long("FMZKey"), Long("Portion"), Long("FIL1Portion"),
                  Long("FIL2Portion"), Long("FIL3Portion"), Long("FIL4Portion"),
                  Long("FIL5Portion"), Long("FIL6Portion")},
                 {Primary({"OutcomeKey", "FMZKey"})}});
    t.push_back({"NVCResources",
                 {Long("ResourceNumber"), Text("ResourceName", 50)},
                 {Primary({"ResourceNumber"})}});
    t.push_back({"NVCPerAcre",
                 {Long("FMZKey"), Long("ResourceNumber"), Field("Fil1", FieldType::Single),
                  Field("Fil2", FieldType::Single), Field("Fil3", FieldType::Single),
                  Field("Fil4", FieldType::Single), Field("Fil5", FieldType::Single),
                  Field("Fil6", FieldType::Single)},
                 {Primary({"FMZKey", "ResourceNumber"})}});
    t.push_back({"SuppressionPerAcreCost",
                 {Long("FMZKey"), Long("Sequence"), Field("TopSize", FieldType::Single),
                  Field("Cost", FieldType::Single)},
                 {Primary({"FMZKey", "Sequence"})}});

    // The three tables the upgrade creates; it gives their fields no size.
    t.push_back({"SRTypes",
                 {Counter("ItemKey"), Long("ParentKey"), Long("ChildIndex"), Memo("LongName"),
                  Memo("ShortName"), Memo("UnitType"), Memo("UnitName"),
                  Field("UnitCost", FieldType::Currency)},
                 {Primary({"ItemKey"})}});
    t.push_back({"SRUses",
                 {Long("ItemKey"), Long("OutcomeKey"), Long("ItemIndex"), Long("SRTypeKey"),
                  Long("Quantity"), Long("Periods")},
                 {Primary({"ItemKey"})}});
    t.push_back({"ItemImpacts",
                 {Long("OutcomeKey"), Long("ItemKey"), Field("ItemLoss", FieldType::Currency)},
                 {Primary({"OutcomeKey", "ItemKey"})}});

    t.push_back({"ComplexityCategories",
                 {Long("Key"), Text("Name", 50), Long("Rating")},
                 {Primary({"Key"})}});
    // The worksheet sets no limit on an element's text; 255 characters is what the editor
    // must keep to.
    t.push_back({"ComplexityFactors",
                 {Long("CategoryKey"), Long("FactorNumber"), Text("Name", 255), Long("Rating")},
                 {Primary({"CategoryKey", "FactorNumber"})}});

    // The eight tables of the implementation-plan program.
    t.push_back(Plan({"MarvikAssessment",
                      {Long("Key"), Text("Question", 255), Field("Answer", FieldType::Integer)},
                      {Primary({"Key"})}}));
    t.push_back(Plan(
        {"MarvikRisk", {Long("Key"), Field("Value", FieldType::Integer)}, {Primary({"Key"})}}));
    t.push_back(Plan(
        {"Marvik2Topics", {Long("Key"), Text("Heading", 255), Memo("Body")}, {Primary({"Key"})}}));
    t.push_back(Plan({"MarvikComplexity",
                      {Long("Key"), Text("Dimension", 100), Field("Weight", FieldType::Integer),
                       Field("Value", FieldType::Integer)},
                      {Primary({"Key"})}}));
    t.push_back(Plan(
        {"MarvikNeed", {Long("Key"), Field("Value", FieldType::Integer)}, {Primary({"Key"})}}));
    t.push_back(Plan({"Marvik3Topics",
                      {Long("Key"), Text("Heading", 255), Memo("Body"), Memo("Instructions")},
                      {Primary({"Key"})}}));
    t.push_back(Plan({"MarvikContents",
                      {Counter("Key"), Text("Name", 255), Field("Needed", FieldType::Boolean),
                       Field("Completed", FieldType::Boolean), Long("ParentKey"), Long("ChildKey"),
                       Long("SiblingKey")},
                      {Primary({"Key"})}}));
    t.push_back(Plan({"MarvikRevalidation",
                      {Long("Key"), Text("Question", 255), Field("Answer", FieldType::Integer)},
                      {Primary({"Key"})}}));

    // Tables of the older layout whose rows the upgrade copied into Items.
    t.push_back(Kept({"TovalaTopics",
                      {Counter("Key"), Text("Heading", 255), Memo("Body")},
                      {Primary({"Key"})}}));
    t.push_back(Kept({"Alternatives",
                      {Counter("Key"), Text("Name", 255), Memo("Explanation")},
                      {Primary({"Key"})}}));
    t.push_back(Kept({"ManagementGoals",
                      {Text("ManagementArea", 255), Memo("Explanation")},
                      {Primary({"ManagementArea"})}}));
    t.push_back(Kept({"ListOfItems", {Counter("Key"), Text("Name", 255)}, {Primary({"Key"})}}));
    return t;
}

} // namespace

// The list is a constant local static: it is built at the first call and never changes afterwards,
// so references and pointers into it stay good until the program's static objects are destroyed.
const std::vector<TableDef>& CurrentTables()
{
    static const std::vector<TableDef> tables = BuildCurrentTables();
    return tables;
}

// The pointer leads into the shared list, so the caller must not delete it. The search goes
// through the list in order, and "outcomes" finds Outcomes.
const TableDef* FindCurrentTable(const QString& name)
{
    for (const TableDef& table : CurrentTables()) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

// The role is not handed on to the database; it exists only in the definition.
void CreateTable(dao::Database& db, const TableDef& table)
{
    db.CreateTable(table.name, table.fields, table.indexes);
}

// Tables of every role are created, the Plan and Kept ones included.
void CreateCurrentTables(dao::Database& db)
{
    for (const TableDef& table : CurrentTables())
        CreateTable(db, table);
}

QStringList MissingTables(const dao::Database& db)
{
    QStringList missing;
    for (const TableDef& table : CurrentTables()) {
        // The role is tested first, so the file is not even asked about Plan and Kept tables.
        if (table.role == TableRole::Analysis && !db.TableExists(table.name))
            missing << table.name;
    }
    return missing;
}

namespace {

// Either name is enough for HasDataFileTables.
const QStringList DataFileMarks = {QStringLiteral("Outcomes"), QStringLiteral("Scores")};

// The tables of a file, read at once for a check of many: asking the file for each table on
// its own reads its whole schema again for every table. The names are keyed as SQLite compares
// them (the letters A to Z in either case, every other character as it is).
class FileTables
{
public:
    explicit FileTables(const dao::SourceDatabase& db) : m_db(db) {}
    // As the file's TableExists answers.
    bool Exists(const QString& table)
    {
        // A name of more than ASCII is asked of the file, which compares such names itself.
        for (const QChar c : table)
            if (c.unicode() >= 0x80)
                return m_db.TableExists(table);
        // The names are read at the first lookup that needs them and kept from then on, so a table
        // created later is not seen by the same object. The flag, rather than an empty set, tells
        // whether they were read, so a file without tables is not read again at each lookup.
        if (!m_read) {
            for (const QString& name : m_db.TableNames())
                m_keys.insert(Key(name));
            m_read = true;
        }
        return m_keys.contains(Key(table));
    }

private:
    // Both the stored names and the name asked for pass through here, so they meet in the same
    // form: "FMZList" and "fmzlist" both become "fmzlist".
    static QString Key(const QString& name)
    {
        QString key = name;
        for (QChar& c : key)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + ('a' - 'A'));
        return key;
    }

    // Held by reference: the database must outlive this object.
    const dao::SourceDatabase& m_db;
    bool m_read = false;
    QSet<QString> m_keys;
};

} // namespace

Reading ReadingOf(FieldType type)
{
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return Reading::Text;
    case FieldType::Date:
        return Reading::Date;
    // Every type not named above counts as a number, Boolean, Currency and Counter among them. A
    // new field type that holds something else needs its own case here.
    default:
        return Reading::Number;
    }
}

namespace {

// The checks of one table, given whether the file has a table of its name.
QString ReadFaultOf(const dao::SourceDatabase& db, bool exists, const TableRead& table)
{
    // This comes before the fields are asked for, so a missing table gives this one fault and not
    // one about its first field.
    if (!exists)
        return QStringLiteral("The table %1 is missing.").arg(table.name);
    const std::vector<dao::FieldDef> fields = db.Fields(table.name);
    // Stops at the first fault. Fields the file has beyond the wanted ones are not looked at, nor
    // is the order of the fields.
    for (const auto& wanted : table.fields) {
        // Named apart: a lambda may not capture a structured binding in every compiler.
        const QString& name = wanted.first;
        const Reading reading = wanted.second;
        const auto found = std::find_if(fields.begin(), fields.end(), [&](const dao::FieldDef& f) {
            return f.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == fields.end())
            return QStringLiteral("%1 has no field %2.").arg(table.name, name);
        // Kinds are compared, not exact types: a Long where a Single is defined passes, since both
        // read as Number, and so does a Text for a Memo. A Text where a Long is defined is a
        // fault.
        if (reading != Reading::AnyAsText && ReadingOf(found->type) != reading)
            return QStringLiteral("The field %1 of %2 is not of its type.").arg(name, table.name);
    }
    return QString();
}

QString ShapeFaultOf(const dao::SourceDatabase& db, bool exists, const TableDef& table)
{
    // Only names and kinds are carried over, so a field's size is never compared: a Text of 50
    // passes where 255 is defined.
    TableRead read{table.name, {}};
    for (const dao::FieldDef& field : table.fields)
        read.fields.emplace_back(field.name, ReadingOf(field.type));
    if (const QString fault = ReadFaultOf(db, exists, read); !fault.isEmpty())
        return fault;
    // A definition without indexes asks for none, and front() below needs at least one.
    if (table.indexes.empty())
        return QString();
    const dao::IndexDef& primary = table.indexes.front();
    for (const dao::IndexDef& index : db.Indexes(table.name)) {
        if (index.name.compare(primary.name, Qt::CaseInsensitive) != 0)
            continue;
        // Besides settling the mismatch, this keeps the loop below within primary.fields, which it
        // reads by the positions of index.fields.
        if (index.fields.size() != primary.fields.size())
            break;
        bool same = true;
        for (qsizetype i = 0; i < index.fields.size(); ++i)
            same = same && index.fields[i].compare(primary.fields[i], Qt::CaseInsensitive) == 0;
        if (same)
            return QString();
        // Only the first index of that name is judged. Leaving the loop leads to the same fault as
        // finding no such index, for example "Scores has no index PrimaryKey on OutcomeKey,
        // CriterionKey."
        break;
    }
    return QStringLiteral("%1 has no index %2 on %3.")
        .arg(table.name, primary.name, primary.fields.join(QStringLiteral(", ")));
}

// The faults of every table, in the order given.
template <typename Table, typename Check>
QStringList FaultsOf(const dao::SourceDatabase& db, const std::vector<Table>& tables, Check check)
{
    // One object serves the whole loop, so the table names are read at most once for all the ASCII
    // names.
    FileTables present(db);
    QStringList faults;
    for (const Table& table : tables) {
        // The check is given the answer on existence and does not ask the file again. It returns
        // at most one fault, so the list never holds more entries than there are tables.
        const QString fault = check(db, present.Exists(table.name), table);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

} // namespace

QString ReadFault(const dao::SourceDatabase& db, const TableRead& table)
{
    return ReadFaultOf(db, db.TableExists(table.name), table);
}

QStringList ReadFaults(const dao::SourceDatabase& db, const std::vector<TableRead>& tables)
{
    return FaultsOf(db, tables, &ReadFaultOf);
}

QString ShapeFault(const dao::SourceDatabase& db, const TableDef& table)
{
    return ShapeFaultOf(db, db.TableExists(table.name), table);
}

QStringList ShapeFaults(const dao::SourceDatabase& db, const std::vector<TableDef>& tables)
{
    return FaultsOf(db, tables, &ShapeFaultOf);
}

bool HasDataFileTables(const dao::SourceDatabase& db)
{
    return std::any_of(DataFileMarks.begin(), DataFileMarks.end(),
                       [&](const QString& table) { return db.TableExists(table); });
}

bool HasAnyDataFileMark(dao::SourceDatabase& db)
{
    if (HasDataFileTables(db))
        return true;
    // Without this table there is no row to look for, and the query is not tried.
    if (!db.TableExists(QStringLiteral("Properties")))
        return false;
    // A table named Properties may lack the field Property, as another program may have made it. A
    // query that fails with a standard exception then counts as no mark instead of ending the
    // caller's check.
    try {
        std::unique_ptr<dao::Recordset> rs =
            db.OpenRecordset(QStringLiteral("SELECT Property FROM Properties WHERE Property = ?1"),
                             {QStringLiteral("ProgramID")});
        // Only the presence of the row counts; its Value is not read.
        const bool stamped = !rs->IsEOF();
        rs->Close();
        return stamped;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace DataFileSchema
