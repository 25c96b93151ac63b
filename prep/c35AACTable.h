#pragma once

#include "model/FileBound.h"
#include "prep/PrepRows.h"

#include <QtGlobal>
#include <array>

namespace vure {

// The suppression cost per acre of one zone of the loaded prep file by fire-size class: for
// classes 1 to 9 the largest fire size the class covers (TopSize, acres) and its cost per acre
// (dollars), mirrored from the zone's nine SuppressionPerAcreCost rows.
class c35AACTable
{
public:
    static constexpr int ClassCount = PrepRows::CostClassCount;

    c35AACTable() = default;
    c35AACTable(const c35AACTable&) = delete;
    c35AACTable& operator=(const c35AACTable&) = delete;

    // Reads the zone's rows (a missing row or value reads 0); the table starts unchanged.
    void Initialize(qint32 zoneKey);
    qint32 ZoneKey() const { return m_zoneKey; }

    // Class 1 to 9; another class throws std::out_of_range. Setting marks the table changed.
    float TopSize(qint32 sizeClass) const;
    void SetTopSize(qint32 sizeClass, float value);
    float Cost(qint32 sizeClass) const;
    void SetCost(qint32 sizeClass, float value);

    bool IsChanged() const { return m_changed; }
    // When changed, writes the nine rows, all or none (a row missing from the file is added);
    // then the table counts as unchanged.
    void SaveChanges();

private:
    static size_t Index(qint32 sizeClass);

    qint32 m_zoneKey = 0;
    std::array<float, ClassCount> m_topSizes{};
    std::array<float, ClassCount> m_costs{};
    model::FileBound<bool> m_changed = false;
};

} // namespace vure
