#pragma once

#include <QtGlobal>

class ListTarget;

// The zone and location lists of the NVC table and cost per acre worksheets, filled from the
// loaded prep file's FMZList.
namespace mFMZs {

// Every zone in ascending key order: text Name, item data Key.
void LoadFMZs(ListTarget& combo);
// The texts "1" to the zone's RLCount (none for a zone not in the file). Locations beyond 99
// have no place in the key scheme and are not offered.
void LoadRepLocs(qint32 zoneKey, ListTarget& combo);

} // namespace mFMZs
