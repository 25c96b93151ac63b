#pragma once

#include <QtGlobal>
#include <memory>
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

// Entries of a list with the positions they are to take.
template <typename Entry> using Moves = std::vector<std::pair<std::shared_ptr<Entry>, qint32>>;

// Gives each entry its new position (set) and writes it (save) inside the caller's open
// change; a failure puts every position back (get was the one before) and passes on, so that
// memory agrees with the file the change leaves.
template <typename Entry, typename Get, typename Set, typename Save>
void Store(const Moves<Entry>& moves, Get get, Set set, Save save)
{
    std::vector<qint32> held;
    for (const auto& move : moves)
        held.push_back(get(*move.first));
    try {
        for (const auto& [entry, position] : moves) {
            set(*entry, position);
            save(*entry);
        }
    } catch (...) {
        for (size_t i = 0; i < moves.size(); ++i)
            set(*moves[i].first, held[i]);
        throw;
    }
}

} // namespace ListPositions
