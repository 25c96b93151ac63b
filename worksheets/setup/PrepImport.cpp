/*
 * Copies the chosen parts of an open prep file into the loaded data file. Run does this in one
 * transaction: the resource list, then the management areas, then the zones with their cost and
 * NVC rows, and last the name of the imported file, so a failure on the way undoes the whole
 * import. MasterListDue, MasterListChanged and ExistingZones only read, and answer questions that
 * arise before a run. ImportFMZRL, ImportPerAcreCost and ImportNVCPerAcre do single steps on
 * tables they open themselves, through the same helpers that Run uses.
 */
#include "worksheets/setup/PrepImport.h"

#include "frame/ProgramFolder.h"
#include "frame/u14Properties.h"
#include "frame/u17Convert4.h"
#include "frame/u91Trace.h"
#include "model/LoadedDatafile.h"
#include "model/c33FMZ.h"
#include "model/c0Item.h"
#include "model/g0Items.h"
#include "model/g13RMAs.h"
#include "model/g33FMZs.h"
#include "model/g38SRTypes.h"
#include "model/g51Alternatives.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/ErrorText.h"

#include <QSet>

#include <cmath>
#include <exception>
#include <optional>

namespace tovala::PrepImport {

namespace {

// The rows of a query as lists of values, for comparing two lists.
std::vector<QVariantList> Rows(dao::Database& db, const QString& sql)
{
    std::vector<QVariantList> rows;
    std::unique_ptr<dao::Recordset> rs = db.OpenRecordset(sql);
    // The values follow the order of the fields in the query, so the rows of two queries can be
    // compared by position.
    const QStringList fields = rs->FieldNames();
    while (!rs->IsEOF()) {
        QVariantList row;
        for (const QString& field : fields)
            row << rs->Field(field);
        rows.push_back(row);
        rs->MoveNext();
    }
    rs->Close();
    return rows;
}

bool SameValue(const QVariant& a, const QVariant& b, bool amount)
{
    // Two nulls match, a null and a value do not. Without this test an empty cost would equal 0,
    // because a null converts to 0.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    // Amounts match when they are less than 0.005 apart: 12.50 and 12.504 are the same, 12.50 and
    // 12.51 are not. Other values are compared as text, so integers of different types match by
    // their digits.
    if (amount)
        return std::fabs(a.toDouble() - b.toDouble()) < 0.005;
    return a.toString() == b.toString();
}

// A line break of any kind as CR LF, so that every line of the text becomes a paragraph.
QString WithCrLf(QString text)
{
    // The pairs must be reduced first. If the lone CR were replaced before them, "a\r\nb" would
    // turn into "a\n\nb" and gain an empty paragraph.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// The data-file tables that take the rows of imported zones, opened once for all the zones of
// a run: a table opened again for every zone would be read again as it grows.
struct ZoneRowTables
{
    std::unique_ptr<dao::Recordset> costs =
        model::OpenKeyedTable(QStringLiteral("SuppressionPerAcreCost"));
    std::unique_ptr<dao::Recordset> nvc = model::OpenKeyedTable(QStringLiteral("NVCPerAcre"));
};

void AddCostRows(const PrepFile& prep, dao::Recordset& rs, qint32 zoneKey, qint32 newKey)
{
    u91Trace::TraceLine(QStringLiteral("frmImport.ImportPerAcreCost"));
    // All nine rows are written even where the prep file lacks one; CostRow then gives zeros, so
    // the new zone has a full set.
    for (qint32 sequence = 1; sequence <= 9; ++sequence) {
        const std::array<float, 2> row = prep.CostRow(zoneKey, sequence);
        rs.AddNew();
        rs.SetField(QStringLiteral("FMZKey"), newKey);
        rs.SetField(QStringLiteral("Sequence"), sequence);
        rs.SetField(QStringLiteral("TopSize"), row[0]);
        rs.SetField(QStringLiteral("Cost"), row[1]);
        rs.Update();
    }
}

void AddNVCRows(const PrepFile& prep, dao::Recordset& rs, qint32 locationCode, qint32 newKey)
{
    u91Trace::TraceLine(QStringLiteral("frmImport.ImportNVCPerAcre"));
    // The same names row after row, so that the recordset finds each field at once.
    static const std::array<QString, 6> levels{QStringLiteral("Fil1"), QStringLiteral("Fil2"),
                                               QStringLiteral("Fil3"), QStringLiteral("Fil4"),
                                               QStringLiteral("Fil5"), QStringLiteral("Fil6")};
    // As with the costs, a resource missing from the prep file still gets its row, filled with
    // zeros.
    for (qint32 resource = 1; resource <= 14; ++resource) {
        const std::array<float, 6> values = prep.NVCRow(locationCode, resource);
        rs.AddNew();
        rs.SetField(QStringLiteral("FMZKey"), newKey);
        rs.SetField(QStringLiteral("ResourceNumber"), resource);
        for (size_t level = 0; level < levels.size(); ++level)
            rs.SetField(levels[level], values[level]);
        rs.Update();
    }
}

// ImportFMZRL on tables already open.
qint32 AddZone(const PrepFile& prep, ZoneRowTables& tables, qint32 locationCode)
{
    u91Trace::TraceLine(QStringLiteral("frmImport.ImportFMZRL ") + QString::number(locationCode));
    // Undoes the key * 100 + i of ZoneLocations: 702 is location 2 of zone 7.
    const qint32 zoneKey = locationCode / 100;
    const qint32 location = locationCode % 100;
    const QString name = PrepFile::LocationName(prep.ZoneName(zoneKey), location);
    // The zone is created first because the rows below carry its new key in FMZKey. Two locations
    // of one zone become two zones with equal cost rows, but each with the NVC rows of its own
    // location code.
    const qint32 newKey = g33FMZs::NewFMZ(QString(), name)->ItemKey();
    AddCostRows(prep, *tables.costs, zoneKey, newKey);
    AddNVCRows(prep, *tables.nvc, locationCode, newKey);
    return newKey;
}

// What the run may have put into the caches of the data model before it was rolled back.
void ReleaseTouchedCaches()
{
    // A rollback restores the tables but not these copies in memory, which could otherwise go on
    // showing zones or types whose rows are gone.
    g0Items::ReleaseItemCache();
    g33FMZs::ReleaseFMZs();
    g38SRTypes::ReleaseSRTypes();
    g51Alternatives::ReleaseAlternatives();
}

} // namespace

bool MasterListDue()
{
    auto rs = model::LoadedDatafile().OpenTable(QStringLiteral("SRUses"));
    const bool noUses = rs->RecordCount() == 0;
    rs->Close();
    // Run records the file name under ImportFCD, so after a completed import of a named file the
    // answer is false even while SRUses is still empty.
    return noUses && u14Properties::Property_Get(QStringLiteral("ImportFCD")).isEmpty();
}

bool MasterListChanged()
{
    // Both queries select corresponding columns in the same order and sort by key, because the
    // comparison below goes by position.
    const std::vector<QVariantList> own = Rows(
        model::LoadedDatafile(), QStringLiteral("SELECT ItemKey, ChildIndex, LongName, ShortName, "
                                                "UnitType, UnitName, UnitCost FROM SRTypes "
                                                "ORDER BY ItemKey"));
    // An empty list counts as unchanged, and the template is not opened for it.
    if (own.empty())
        return false;
    std::vector<QVariantList> original;
    try {
        std::unique_ptr<dao::Database> templateFile = dao::Database::Open(
            ProgramFolder::FilePath(QStringLiteral("TVL.new")), dao::OpenMode::ReadOnly);
        // A new data file's types are the template's master list under the same keys.
        original = Rows(*templateFile,
                        QStringLiteral("SELECT Key, Sequence, LongName, ShortName, UnitType, "
                                       "Units, Cost FROM SRMasterList ORDER BY Key"));
        templateFile->Close();
    } catch (const std::exception&) {
        // Without a readable template there is nothing to compare with, so the list is taken as
        // changed.
        return true;
    }
    // Equal sizes also keep original[r] in range in the loop below.
    if (original.size() != own.size())
        return true;
    for (size_t r = 0; r < own.size(); ++r) {
        // Column 6 is the cost, the only one compared as an amount.
        for (int c = 0; c < 7; ++c) {
            if (!SameValue(own[r].value(c), original[r].value(c), c == 6))
                return true;
        }
    }
    return false;
}

QStringList ExistingZones(const std::vector<PrepFile::Location>& locations)
{
    QSet<QString> names;
    for (const auto& zone : g33FMZs::GetFMZs())
        names.insert(zone->ItemName());
    QStringList existing;
    for (const PrepFile::Location& location : locations) {
        // The names offered were built by LocationName, as AddZone builds them, so a name already
        // shortened is compared in the form in which it would be stored. The comparison respects
        // letter case.
        if (names.contains(location.name))
            existing << location.name;
    }
    return existing;
}

std::vector<PrepFile::Resource> CheckedMasterList(const PrepFile& prep)
{
    std::vector<PrepFile::Resource> list = prep.MasterList();
    for (PrepFile::Resource& resource : list) {
        // Spaces and letter case are forgiven: " Time " is stored as "time". An empty unit type is
        // neither word and fails the check.
        const QString type = resource.unitType.trimmed().toLower();
        if (type != QLatin1String("time") && type != QLatin1String("item"))
            throw ImportFailure(QStringLiteral("The resource \"%1\" has the unit type \"%2\"; a "
                                               "resource costs either per \"time\" unit or per "
                                               "\"item\".")
                                    .arg(resource.longName, resource.unitType));
        resource.unitType = type;
    }
    return list;
}

void Run(const PrepFile& prep, const ImportChoice& choice)
{
    // The list is checked before the transaction begins, so a bad unit type ends the run with
    // nothing written and with its own message, without the step text added below.
    std::vector<PrepFile::Resource> list;
    if (choice.masterList)
        list = CheckedMasterList(prep);
    // Names the work in progress for the catch, which puts it in front of the error, as in
    // "Completing the import failed: ".
    QString step = QStringLiteral("Starting the import");
    try {
        // Declared ahead of the tables, so that on an exception the tables are destroyed first and
        // the uncommitted transaction after them, both before the catch runs.
        dao::Transaction transaction(model::LoadedDatafile());
        if (choice.masterList) {
            step = QStringLiteral("Importing the suppression resource list");
            ImportSRMasterList(prep, list);
        }
        for (const PrepFile::Goal& goal : choice.goals) {
            step = QStringLiteral("Importing the RMA ") + goal.managementArea;
            ImportRMA(prep, goal.key);
        }
        std::optional<ZoneRowTables> tables;
        for (const PrepFile::Location& location : choice.locations) {
            step = QStringLiteral("Importing the FMZ ") + location.name;
            // The tables are opened at the first location and then reused, so a run without zones
            // does not open them.
            if (!tables)
                tables.emplace();
            AddZone(prep, *tables, location.code);
        }
        // Lets go of the zone tables before the last property is written and the transaction is
        // committed.
        tables.reset();
        step = QStringLiteral("Recording the name of the imported file");
        u14Properties::Property_Set(QStringLiteral("ImportFCD"), choice.fileName);
        step = QStringLiteral("Completing the import");
        transaction.Commit();
    } catch (const std::exception& error) {
        // The transaction has been undone by now, so whatever is loaded into the caches next comes
        // from the restored rows.
        ReleaseTouchedCaches();
        const QString text = step + QStringLiteral(" failed: ") + dao::ErrorText(error);
        u91Trace::TraceError(QStringLiteral("frmImport.cmdFinish_Click: ") + text);
        throw ImportFailure(text);
    }
}

void ImportSRMasterList(const PrepFile& prep, const std::vector<PrepFile::Resource>& list)
{
    u91Trace::TraceLine(QStringLiteral("frmImport.ImportSRMasterList"));
    dao::Database& db = model::LoadedDatafile();
    // The new list replaces the old one entirely. There is no transaction here; Run supplies it,
    // and without one a failure in the loop would leave the list half filled.
    db.Execute(QStringLiteral("DELETE FROM SRTypes"));
    auto rs = model::OpenKeyedTable(QStringLiteral("SRTypes"));
    for (const PrepFile::Resource& resource : list) {
        rs->AddNew();
        rs->SetField(QStringLiteral("ChildIndex"), resource.sequence);
        // ParentKey is left unset for a resource without a category.
        if (resource.category.isValid())
            rs->SetField(QStringLiteral("ParentKey"), resource.category);
        rs->SetField(QStringLiteral("LongName"), resource.longName);
        rs->SetField(QStringLiteral("ShortName"), resource.shortName);
        rs->SetField(QStringLiteral("UnitType"), resource.unitType);
        rs->SetField(QStringLiteral("UnitName"), resource.units);
        rs->SetField(QStringLiteral("UnitCost"), resource.cost);
        rs->Update();
    }
    rs->Close();
    u14Properties::Property_Set(QStringLiteral("SRDataSource"),
                                prep.Property(QStringLiteral("SRDataSource")));
    // The cached types still describe the deleted rows, so they are dropped once the new ones are
    // in place.
    g38SRTypes::ReleaseSRTypes();
}

void ImportRMA(const PrepFile& prep, qint32 key)
{
    u91Trace::TraceLine(QStringLiteral("frmImport.ImportRMA ") + QString::number(key));
    const PrepFile::Goal goal = prep.ReadGoal(key);
    // The line breaks are made uniform before the conversion to RTF, which works on the CR LF
    // form.
    g13RMAs::NewRMA(goal.managementArea, u17Convert4::PlainTextToRtf(WithCrLf(goal.explanation)));
    g13RMAs::SaveRMAs();
}

// Opens both tables for this one zone; Run calls AddZone instead, to share them among all its
// zones.
qint32 ImportFMZRL(const PrepFile& prep, qint32 locationCode)
{
    ZoneRowTables tables;
    return AddZone(prep, tables, locationCode);
}

// zoneKey is the zone's key in the prep file, newKey that of the zone already created in the data
// file.
void ImportPerAcreCost(const PrepFile& prep, qint32 zoneKey, qint32 newKey)
{
    auto rs = model::OpenKeyedTable(QStringLiteral("SuppressionPerAcreCost"));
    AddCostRows(prep, *rs, zoneKey, newKey);
    rs->Close();
}

void ImportNVCPerAcre(const PrepFile& prep, qint32 locationCode, qint32 newKey)
{
    auto rs = model::OpenKeyedTable(QStringLiteral("NVCPerAcre"));
    AddNVCRows(prep, *rs, locationCode, newKey);
    rs->Close();
}

} // namespace tovala::PrepImport
