#pragma once

#include <QtGlobal>

// Adds and deletes the OutcomeFMZs rows of outcomes.
namespace g64BurnAreas {

// Adds the row of the outcome in the zone: Portion 50 and the level amounts of the first
// alternative's first outcome in that zone (0, 0, 0, 5, 0, 0 when there is no alternative).
void NewBurnAreaRecord(qint32 outcomeKey, qint32 zoneKey);
// Deletes every OutcomeFMZs row of the outcome.
void DeleteOutcomeBurnAreas(qint32 outcomeKey);

} // namespace g64BurnAreas
