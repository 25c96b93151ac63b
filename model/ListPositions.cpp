/*
 * Computes positions in a list numbered from 1 by arithmetic alone, holding no list itself.
 */
#include "model/ListPositions.h"

#include <algorithm>

namespace ListPositions {

qint32 Clamp(qint32 position, qint32 count)
{
    // std::clamp needs ordered bounds, so a count of 0 still gives an upper bound of 1.
    return std::clamp<qint32>(position, 1, std::max<qint32>(1, count));
}

std::vector<std::pair<qint32, qint32>> Move(qint32 from, qint32 to)
{
    std::vector<std::pair<qint32, qint32>> moves;
    if (from < to) {
        // Move(2, 4) yields 2 to 4, then 3 to 2 and 4 to 3.
        moves.push_back({from, to});
        for (qint32 place = from + 1; place <= to; ++place)
            moves.push_back({place, place - 1});
    } else if (from > to) {
        for (qint32 place = to; place <= from - 1; ++place)
            moves.push_back({place, place + 1});
        moves.push_back({from, to});
    }
    return moves;
}

} // namespace ListPositions
