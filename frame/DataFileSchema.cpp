#include "frame/DataFileSchema.h"

#include "frame/SchemaBuilders.h"
#include "platform/dao/Database.h"

namespace DataFileSchema {

using dao::FieldType;

namespace {

using namespace SchemaBuilders;

TableDef Plan(TableDef table)
{
    table.role = TableRole::Plan;
    return table;
}

TableDef Kept(TableDef table)
{
    table.role = TableRole::Kept;
    return table;
}

std::vector<TableDef> BuildCurrentTables()
{
    std::vector<TableDef> t;

    t.push_back(
        {"Properties", {Text("Property", 50), Text("Value", 255)}, {Primary({"Property"})}});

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

const std::vector<TableDef>& CurrentTables()
{
    static const std::vector<TableDef> tables = BuildCurrentTables();
    return tables;
}

const TableDef* FindCurrentTable(const QString& name)
{
    for (const TableDef& table : CurrentTables()) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

void CreateTable(dao::Database& db, const TableDef& table)
{
    db.CreateTable(table.name, table.fields, table.indexes);
}

void CreateCurrentTables(dao::Database& db)
{
    for (const TableDef& table : CurrentTables())
        CreateTable(db, table);
}

QStringList MissingTables(const dao::Database& db)
{
    QStringList missing;
    for (const TableDef& table : CurrentTables()) {
        if (table.role == TableRole::Analysis && !db.TableExists(table.name))
            missing << table.name;
    }
    return missing;
}

} // namespace DataFileSchema
