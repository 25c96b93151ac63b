/*
 * Stores the table as one flat array and derives sums, totals and the value test from it. Every
 * access goes through Index, which checks the range, and the gains rule is applied on reading, so
 * stored gains stay intact.
 */
#include "model/NVCValues.h"

#include "frame/u92Utilities.h"

#include <stdexcept>

namespace {

float Counted(float value, bool gainsCount)
{
    return (!gainsCount && value > 0.0f) ? 0.0f : value;
}

} // namespace

size_t NVCValues::Index(qint32 resource, qint32 level)
{
    if (resource < 1 || resource > ResourceCount || level < 1 || level > LevelCount)
        throw std::out_of_range("Subscript out of range: net value change resource or level");
    // Levels of one resource lie side by side: resource 2, level 3 gives 1 * 6 + 2 = 8, and the
    // last cell is 83.
    return size_t((resource - 1) * LevelCount + (level - 1));
}

float NVCValues::Value(qint32 resource, qint32 level) const
{
    return m_values[Index(resource, level)];
}

void NVCValues::SetValue(qint32 resource, qint32 level, float value)
{
    m_values[Index(resource, level)] = value;
}

float NVCValues::LevelSum(qint32 level, bool gainsCount) const
{
    Index(1, level);
    float sum = 0.0f;
    for (qint32 resource = 1; resource <= ResourceCount; ++resource)
        sum = sum + Counted(m_values[Index(resource, level)], gainsCount);
    return sum;
}

float NVCValues::LevelTotal(qint32 level, bool gainsCount) const
{
    return u92Utilities::RoundSignificant(LevelSum(level, gainsCount), 3);
}

bool NVCValues::HasValue(qint32 resource, bool gainsCount) const
{
    // Tests each level separately, so a loss of 5 and a counted gain of 5 do not cancel out.
    for (qint32 level = 1; level <= LevelCount; ++level)
        if (Counted(m_values[Index(resource, level)], gainsCount) != 0.0f)
            return true;
    return false;
}
