#pragma once

#include <QtGlobal>
#include <utility>
#include <vector>

// Positions in an ordered list whose entries are numbered 1 to the count by their places (the
// suppression resource master list, an outcome's resource uses): where a typed position puts
// an entry, and which entries a move renumbers. The worksheets of both programs and the data
// model's list operations follow this one rule.
namespace ListPositions {

// A position within 1 to count (1 also for an empty list).
qint32 Clamp(qint32 position, qint32 count);

// The new positions after the entry at from moves to to, for every entry that gets one, in
// place order: the moved entry takes to, and the entries between close up around it (moving
// down the list, from + 1 to to each go up one place; moving up, to to from - 1 each go down
// one). Entries outside keep their positions. Empty when from equals to.
std::vector<std::pair<qint32, qint32>> Move(qint32 from, qint32 to);

} // namespace ListPositions
