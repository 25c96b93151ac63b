/*
 * Creates and updates the rows that belong to fire management zones, on recordsets shared with the
 * rest of the prep program. WriteZones handles a whole list in one transaction and sends each zone
 * to CreateZone or UpdateZone, which build on the row adders and on AddRow and WriteRow. Existing
 * rows are looked up by a seek on the recordset's current index, so key values must come in the
 * order of that index's fields.
 */
#include "prep/PrepRows.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/Database.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "prep/PrepDatatables.h"

#include <algorithm>

namespace PrepRows {

namespace {

const QString Key = QStringLiteral("Key");

} // namespace

qint32 LocationKey(qint32 zoneKey, qint32 location)
{
    // The range is checked before the arithmetic because signed overflow is undefined. Zone 12,
    // location 3 gives 1203; location 101 of zone 12 would give 1301, the key of zone 13, location
    // 1. The largest pair gives 2147483599, still below 2147483647.
    if (zoneKey < 0 || zoneKey > LargestZoneKey || location < 1 || location > MaxLocations)
        throw dao::DaoError(dao::err::Overflow,
                            QStringLiteral("Location %1 of zone %2 has no place in the keys of "
                                           "the net value change table.")
                                .arg(location)
                                .arg(zoneKey));
    return zoneKey * 100 + location;
}

void SeekForWrite(dao::Recordset& rs, const QStringList& keyFields, const QVariantList& keys)
{
    rs.Seek(QStringLiteral("="), keys);
    if (!rs.NoMatch()) {
        rs.Edit();
        return;
    }
    rs.AddNew();
    for (int i = 0; i < keyFields.size() && i < keys.size(); ++i)
        rs.SetField(keyFields.at(i), keys.at(i));
}

void CancelQuietly(dao::Recordset& rs)
{
    // Runs inside the catch blocks of AddRow and WriteRow: an exception leaving here would replace
    // the error they are about to rethrow.
    try {
        if (rs.EditMode())
            rs.CancelUpdate();
    } catch (...) {
    }
}

qint32 AddZone(const QString& name, qint32 locationCount)
{
    dao::Recordset& zones = PrepDatatables::FMZListRS();
    AddRow(zones, [&] {
        zones.SetField(QStringLiteral("Name"), name);
        zones.SetField(QStringLiteral("RLCount"), locationCount);
    });
    // The new row carries the highest key: it is the last in key order.
    zones.MoveLast();
    const qint32 key = u19RowData::FieldLong(zones, Key);
    // The row is already stored at this point, so the throw must pass through an enclosing
    // transaction, as in WriteZones, for the row to be taken back.
    if (key > LargestZoneKey)
        throw dao::DaoError(dao::err::Overflow,
                            QStringLiteral("The file has no room for another fire management "
                                           "zone: its key %1 is too large.")
                                .arg(key));
    return key;
}

void AddCostRows(qint32 zoneKey)
{
    dao::Recordset& costs = PrepDatatables::SuppressionPerAcreCostRS();
    for (qint32 sequence = 1; sequence <= CostClassCount; ++sequence) {
        costs.Seek(QStringLiteral("="), {zoneKey, sequence});
        if (!costs.NoMatch())
            continue;
        AddRow(costs, [&] {
            costs.SetField(QStringLiteral("FMZKey"), zoneKey);
            costs.SetField(QStringLiteral("Sequence"), sequence);
        });
    }
}

void AddLocationRows(qint32 zoneKey, qint32 location)
{
    const qint32 locationKey = LocationKey(zoneKey, location);
    dao::Recordset& nvc = PrepDatatables::NVCPerAcreRS();
    for (qint32 resource = 1; resource <= ResourceCount; ++resource) {
        nvc.Seek(QStringLiteral("="), {locationKey, resource});
        if (!nvc.NoMatch())
            continue;
        AddRow(nvc, [&] {
            nvc.SetField(QStringLiteral("FMZRLKey"), locationKey);
            nvc.SetField(QStringLiteral("ResourceNumber"), resource);
        });
    }
}

namespace {

void CreateZone(Zone& zone)
{
    zone.key = AddZone(zone.name, zone.locationCount);
    AddCostRows(zone.key);
    for (qint32 location = 1; location <= zone.locationCount; ++location)
        AddLocationRows(zone.key, location);
}

void UpdateZone(const Zone& zone)
{
    dao::Recordset& zones = PrepDatatables::FMZListRS();
    zones.Seek(QStringLiteral("="), zone.key);
    const bool found = !zones.NoMatch();
    // A missing zone row counts as zero locations, so the loop below goes through all of them.
    const qint32 stored = found ? u19RowData::FieldLong(zones, QStringLiteral("RLCount")) : 0;
    const bool renamed =
        !found || u19RowData::FieldString(zones, QStringLiteral("Name")) != zone.name;
    if (zone.locationCount == stored && !renamed)
        return;
    if (!found)
        AddCostRows(zone.key);
    if (zone.locationCount > stored) {
        // Only the new locations are visited: going from 2 to 4 adds 3 and 4. A negative stored
        // count is treated as 0, because LocationKey rejects locations below 1.
        for (qint32 location = std::max(stored, 0) + 1; location <= zone.locationCount; ++location)
            AddLocationRows(zone.key, location);
    } else if (zone.locationCount < stored) {
        u91Trace::TraceWarning(QStringLiteral("New RLCount is smaller for FMZ ") + zone.name);
    }
    WriteRow(zones, {Key}, {zone.key}, [&] {
        zones.SetField(QStringLiteral("Name"), zone.name);
        zones.SetField(QStringLiteral("RLCount"), zone.locationCount);
    });
}

} // namespace

void WriteZones(std::vector<Zone>& zones)
{
    // New keys go into a copy. If a write throws, the caller's zones still have key 0 and a retry
    // creates them again, instead of updating rows that were rolled back.
    std::vector<Zone> written = zones;
    dao::Transaction change(*u11Datafile::DatafileDB());
    for (Zone& zone : written) {
        if (zone.key == 0)
            CreateZone(zone);
        else
            UpdateZone(zone);
    }
    change.Commit();
    zones = written;
}

} // namespace PrepRows
