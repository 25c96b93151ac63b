#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "platform/dao/Recordset.h"

// The rows a prep data file keeps for each fire management zone, and the writers every table
// of the file shares. A zone (FMZList) owns nine SuppressionPerAcreCost rows (Sequence 1 to 9)
// and, for each representative location 1 to RLCount, fourteen NVCPerAcre rows under the
// location key zone Key x 100 + location. The zone worksheet and the UXMA import both make
// these rows here, on the open recordsets of PrepDatatables.
namespace PrepRows {

constexpr int CostClassCount = 9;
constexpr int ResourceCount = 14;
constexpr int LevelCount = 6;
// A location is the last two decimal digits of its key.
constexpr int MaxLocations = 99;
// The largest zone key whose location keys (key x 100 + 99) still fit a Long.
constexpr qint32 LargestZoneKey = 21474835;

// The key of a zone's location; throws dao::DaoError (overflow) for a zone key beyond
// LargestZoneKey or a location outside 1 to 99, which the key scheme cannot hold.
qint32 LocationKey(qint32 zoneKey, qint32 location);

// Positions the recordset for writing the row of the keys on its current index: Edit on the
// row the seek finds, else AddNew with the key fields set, so that a row missing from a
// damaged file is added back instead of another row being overwritten.
void SeekForWrite(dao::Recordset& rs, const QStringList& keyFields, const QVariantList& keys);
// Cancels the pending AddNew or Edit of a write that failed, so that it does not stand in the
// way of the next write to the table.
void CancelQuietly(dao::Recordset& rs);

// Adds a row: setFields sets its fields between AddNew and Update.
template <typename SetFields> void AddRow(dao::Recordset& rs, SetFields setFields)
{
    rs.AddNew();
    try {
        setFields();
        rs.Update();
    } catch (...) {
        CancelQuietly(rs);
        throw;
    }
}

// Writes the row of the keys (SeekForWrite): setFields sets the other fields before Update.
template <typename SetFields>
void WriteRow(dao::Recordset& rs, const QStringList& keyFields, const QVariantList& keys,
              SetFields setFields)
{
    try {
        SeekForWrite(rs, keyFields, keys);
        setFields();
        rs.Update();
    } catch (...) {
        CancelQuietly(rs);
        throw;
    }
}

// Adds a zone row with its name and location count and returns the key the file gave it.
// Throws when that key is too large for the location keys.
qint32 AddZone(const QString& name, qint32 locationCount);
// The nine cost rows of a zone, with only their keys; rows already there stay as they are.
void AddCostRows(qint32 zoneKey);
// The fourteen net value change rows of one location, with only their keys; rows already
// there (a location whose count was lowered and is raised again) are kept with their values.
void AddLocationRows(qint32 zoneKey, qint32 location);

// A zone as the zone worksheet holds it; key 0 for one not stored yet.
struct Zone
{
    qint32 key = 0;
    QString name;
    qint32 locationCount = 1;
};
// Writes the zones, all together or none. A zone without a key is created with every row it
// owns (its FMZList row, nine cost rows, fourteen net value change rows per location) and
// takes the key the file gave it. A stored zone is written when its name (letter case
// included) or its count differs: a raised count adds the rows of the new locations, a lowered
// one keeps them (the trace warns of it), and a zone row missing from a damaged file comes
// back with its cost rows.
void WriteZones(std::vector<Zone>& zones);

} // namespace PrepRows
