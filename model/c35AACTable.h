#pragma once

#include "model/FileBound.h"

#include <QtGlobal>
#include <array>
#include <optional>

// One zone's suppression cost per acre by fire-size class: 9 classes, each with the largest
// fire size it covers (TopSize, acres) and its cost per acre (dollars), mirrored from the zone's
// 9 SuppressionPerAcreCost rows.
class c35AACTable
{
public:
    static constexpr int ClassCount = 9;

    c35AACTable() = default;
    c35AACTable(const c35AACTable&) = delete;
    c35AACTable& operator=(const c35AACTable&) = delete;

    // Class 1..9; another class throws std::out_of_range.
    float TopSize(qint32 sizeClass) const;
    void SetTopSize(qint32 sizeClass, float value);
    float Cost(qint32 sizeClass) const;
    void SetCost(qint32 sizeClass, float value);
    // The cost per acre for a fire of the size (acres), from the values in memory; not rounded.
    float CostForSize(float fireSize) const;
    // The smallest fire size of the class above one whose largest size is topSize: 1 above a
    // size that reads 0.9 at one decimal, a hundredth above a smaller one, 10 above exactly 9, a
    // tenth above one below 10, and the next whole number above a larger one (99 gives 100, 99.5
    // gives 100); sums in double precision. None after a class that ends at 0 or below, or at
    // 9999999 acres or more (the open top class).
    static std::optional<double> NextLowerBound(float topSize);

    qint32 ZoneKey() const { return m_zoneKey; }
    bool IsDirty() const { return m_dirty; }

    // Stores the zone key and reads its 9 rows (a missing row or field reads as 0).
    void Initialize(qint32 zoneKey);
    // When dirty, writes the 9 rows, all or none. A missing row is added when the zone still exists
    // (zone 0, or a zone of FMZList); a table of a deleted zone writes nothing.
    void SaveChanges();
    // The zone's rows are gone: no later save may write them back.
    void MarkDeleted() { m_deleted.SetWithWrite(true); }

private:
    float CalcCostForSize(float fireSize) const;
    static size_t Index(qint32 sizeClass);

    qint32 m_zoneKey = 0;
    std::array<float, ClassCount> m_topSizes{};
    std::array<float, ClassCount> m_costs{};
    model::FileBound<bool> m_dirty = false;
    model::FileBound<bool> m_deleted = false;
};
