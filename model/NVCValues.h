#pragma once

#include <QtGlobal>
#include <array>

// The values of one net value change table, 14 resources by 6 fire intensity levels in dollars
// per acre (a loss negative), and the rules both programs total them by: a level's sum in
// single precision over the resources in number order, a gain counting 0 unless gains count,
// its total to 3 significant digits, and whether a resource has a value that counts. The main
// program's table applies the data file's gains rule; the prep program's counts gains always.
class NVCValues
{
public:
    static constexpr int ResourceCount = 14;
    static constexpr int LevelCount = 6;

    // Resource 1 to 14, level 1 to 6; other numbers throw std::out_of_range.
    float Value(qint32 resource, qint32 level) const;
    void SetValue(qint32 resource, qint32 level, float value);
    // Every value 0.
    void Clear() { m_values = {}; }

    // The plain sum of the level's 14 values, not rounded.
    float LevelSum(qint32 level, bool gainsCount) const;
    // LevelSum to 3 significant digits.
    float LevelTotal(qint32 level, bool gainsCount) const;
    // Whether the resource has a value other than 0, a gain counting 0 unless gains count.
    bool HasValue(qint32 resource, bool gainsCount) const;

private:
    static size_t Index(qint32 resource, qint32 level);

    std::array<float, ResourceCount * LevelCount> m_values{};
};
