#include "model/ListPositions.h"

#include <gtest/gtest.h>

namespace {

using Moves = std::vector<std::pair<qint32, qint32>>;

TEST(ListPositions, AMoveRenumbersTheEntriesItPassesAndNoOthers)
{
    // Up the list: the entries from the new place to the old one go down one.
    EXPECT_EQ(ListPositions::Move(7, 4), (Moves{{4, 5}, {5, 6}, {6, 7}, {7, 4}}));
    // Down the list: those after the old place up to the new one go up one.
    EXPECT_EQ(ListPositions::Move(1, 3), (Moves{{1, 3}, {2, 1}, {3, 2}}));
    EXPECT_EQ(ListPositions::Move(5, 5), Moves{});
}

TEST(ListPositions, APositionStaysWithinTheList)
{
    const struct
    {
        qint32 position, count, clamped;
    } cases[] = {{0, 10, 1}, {-3, 10, 1}, {25, 10, 10}, {4, 10, 4}, {1, 0, 1}, {3, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ListPositions::Clamp(c.position, c.count), c.clamped)
            << c.position << " of " << c.count;
}

} // namespace
