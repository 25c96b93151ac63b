#include "prep/PrepRows.h"

#include "frame/u19RowData.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "prep/PrepDatatables.h"

namespace PrepRows {

namespace {

const QString Key = QStringLiteral("Key");

} // namespace

qint32 LocationKey(qint32 zoneKey, qint32 location)
{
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

} // namespace PrepRows
