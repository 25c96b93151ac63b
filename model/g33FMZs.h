#pragma once

#include "model/KeyedList.h"
#include "model/ListTargets.h"

#include <QString>
#include <memory>

class c33FMZ;
class c34NVCTable;
class c35AACTable;

using FMZCollection = KeyedList<c33FMZ>;

// The fire management zones of the open data file: every FMZList row in ascending key order,
// cached on first use; the zones' tables by zone key, and the unit-wide tables of zone 0 while
// the file has no zones.
namespace g33FMZs {

// The zone collection, loaded first when not loaded.
const FMZCollection& GetFMZs();
qint32 FMZCount();
// The zone with the key; a key that is no zone's is a ModelError (InvalidKey).
std::shared_ptr<c33FMZ> GetFMZ(qint32 zoneKey);
// With zones, the table of the zone with the key; without zones, the one zone-0 table, whatever
// the key, until ReleaseFMZs.
std::shared_ptr<c34NVCTable> GetNVCTable(qint32 zoneKey);
std::shared_ptr<c35AACTable> GetAACTable(qint32 zoneKey);
// Whether any zone's NVC table (without zones: the zone-0 table) has a counted value for the
// resource 1..14.
bool ResourceHasValue(qint32 resource);
// Clears the control, then one entry per zone: its name, with the zone key as item data.
void FillFMZList(ListTarget& list);
// Drops the collection and both zone-0 tables (unsaved changes of those are lost).
void ReleaseFMZs();
// Adds a FMZList row and an OutcomeFMZs row for every outcome, as one change; returns a new
// zone object, which is not put into the collection (FMZCount counts it after a release).
std::shared_ptr<c33FMZ> NewFMZ(const QString& code, const QString& name);
// Deletes the zone under the key with all its rows, as one change, and removes it from the
// collection.
void DeleteFMZ(qint32 zoneKey);

// Internal to NewFMZ: one OutcomeFMZs row for every outcome.
void AddFMZToOutcomes(qint32 zoneKey);
// Adds one OutcomeFMZs row (Portion 50, FIL4Portion 5), as AddFMZToOutcomes adds each of its.
void NewOutcomeFMZRecord(qint32 outcomeKey, qint32 zoneKey);
// Internal: builds the collection from FMZList.
void LoadFMZs();
// Internal: whether rows of the zone key may be (re)written: key 0 (the unit) or a key that
// FMZList holds. Read from the table, not the cache.
bool ZoneRowExists(qint32 zoneKey);

} // namespace g33FMZs
