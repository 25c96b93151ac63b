#include "frame/PrepSchema.h"

#include "frame/GeneratedFile.h"
#include "frame/SchemaBuilders.h"
#include "frame/TemplateSchema.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/SourceDatabase.h"

#include <memory>

namespace PrepSchema {

using DataFileSchema::TableDef;

namespace {

using namespace SchemaBuilders;

// Text columns are as wide as a Jet text column goes where the program sets no limit of its
// own: imported zone names and the source note of the resource list may be long.
std::vector<TableDef> BuildTables()
{
    std::vector<TableDef> t;
    t.push_back(DataFileSchema::PropertiesTable());
    t.push_back({"ManagementGoals",
                 {Counter("Key"), Text("ManagementArea", 100), Memo("Explanation")},
                 {Primary({"Key"})}});
    t.push_back(
        {"FMZList", {Counter("Key"), Text("Name", 255), Long("RLCount")}, {Primary({"Key"})}});
    // No defaults: rows made with a zone carry only their keys, and readers take an empty
    // value as 0.
    t.push_back({"SuppressionPerAcreCost",
                 {Long("FMZKey"), Long("Sequence"), Single("TopSize"), Single("Cost")},
                 {Primary({"FMZKey", "Sequence"})}});
    t.push_back({"SRMasterList",
                 {Counter("Key"), Long("Sequence"), Text("LongName", 255), Text("ShortName", 50),
                  Text("UnitType", 10), Text("Units", 50), Single("Cost"), Long("Category")},
                 {Primary({"Key"}), Index("Sequence", {"Sequence"})}});
    t.push_back({"NVCResources",
                 {Long("ResourceNumber"), Text("ResourceName", 50)},
                 {Primary({"ResourceNumber"})}});
    t.push_back({"NVCPerAcre",
                 {Long("FMZRLKey"), Long("ResourceNumber"), Single("FIL1"), Single("FIL2"),
                  Single("FIL3"), Single("FIL4"), Single("FIL5"), Single("FIL6")},
                 {Primary({"FMZRLKey", "ResourceNumber"})}});
    return t;
}

} // namespace

const std::vector<TableDef>& Tables()
{
    static const std::vector<TableDef> tables = BuildTables();
    return tables;
}

const TableDef* FindTable(const QString& name)
{
    for (const TableDef& table : Tables()) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

QStringList PrepFileFaults(dao::SourceDatabase& db, bool withGoals)
{
    if (DataFileSchema::HasAnyDataFileMark(db))
        return {QStringLiteral("The file is a data file, not a prep file.")};
    QStringList faults;
    for (const TableDef& table : Tables()) {
        if (!withGoals && table.name == QLatin1String("ManagementGoals"))
            continue;
        const QString fault = DataFileSchema::ShapeFault(db, table);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

void CreateTables(dao::Database& db)
{
    for (const TableDef& table : Tables())
        DataFileSchema::CreateTable(db, table);
}

// The same resources, in the same order, as the main program's data file values, so that the
// rows an imported zone brings line up with the analysis's own.
const QStringList& NVCResourceNames()
{
    return TemplateSchema::NVCResourceNames();
}

void WriteTemplateRows(dao::Database& db)
{
    dao::Transaction transaction(db);
    {
        std::unique_ptr<dao::Recordset> rs = db.OpenTable(QStringLiteral("Properties"));
        rs->AddNew();
        rs->SetField(QStringLiteral("Property"), QStringLiteral("DataFormatID"));
        rs->SetField(QStringLiteral("Value"), QString::fromLatin1(CurrentFormatID));
        rs->Update();
        rs->Close();
    }
    {
        std::unique_ptr<dao::Recordset> rs = db.OpenTable(QStringLiteral("NVCResources"));
        int number = 0;
        for (const QString& name : NVCResourceNames()) {
            rs->AddNew();
            rs->SetField(QStringLiteral("ResourceNumber"), ++number);
            rs->SetField(QStringLiteral("ResourceName"), name);
            rs->Update();
        }
        rs->Close();
    }
    transaction.Commit();
}

void WriteFcdTemplate(const QString& path)
{
    GeneratedFile::WriteDatabase(path, [](dao::Database& db) {
        CreateTables(db);
        WriteTemplateRows(db);
    });
}

} // namespace PrepSchema
