/*
 * Looks up a graph series' colour and brush pattern in one constant table, through a shared finder
 * whose null result becomes an empty optional.
 */
#include "reports/mgrGraphData.h"

#include <array>

namespace mgrGraphData {

namespace {

struct Series
{
    long color;
    int pattern;
};

// Red, green, blue, yellow, magenta, each with a hatching of its own.
constexpr std::array<Series, 5> SeriesTable{{
    {255, 2},
    {65280, 3},
    {16711680, 5},
    {65535, 4},
    {16711935, 7},
}};

// Series numbers count from 1, so series 5 reads entry 4; 0, negatives and 6 upwards give null.
const Series* Find(qint32 series)
{
    if (series < 1 || series > qint32(SeriesTable.size()))
        return nullptr;
    return &SeriesTable[size_t(series - 1)];
}

} // namespace

std::optional<long> SeriesColor(qint32 series)
{
    const Series* s = Find(series);
    return s ? std::optional<long>(s->color) : std::nullopt;
}

std::optional<int> SeriesPattern(qint32 series)
{
    const Series* s = Find(series);
    return s ? std::optional<int>(s->pattern) : std::nullopt;
}

} // namespace mgrGraphData
