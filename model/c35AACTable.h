#pragma once

#include "model/FileBound.h"

#include <QtGlobal>
#include <array>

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
