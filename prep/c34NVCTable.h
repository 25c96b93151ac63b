#pragma once

#include "model/FileBound.h"
#include "model/NVCValues.h"
#include "prep/PrepRows.h"

#include <QtGlobal>

namespace vure {

// The net value change table of one representative location of a zone: fourteen resources by
// six fire intensity levels, dollars per acre (losses negative), mirrored from the location's
// fourteen NVCPerAcre rows of the loaded prep file.
class c34NVCTable
{
public:
    static constexpr int ResourceCount = NVCValues::ResourceCount;
    static constexpr int LevelCount = NVCValues::LevelCount;
    static_assert(ResourceCount == PrepRows::ResourceCount && LevelCount == PrepRows::LevelCount);

    c34NVCTable() = default;
    c34NVCTable(const c34NVCTable&) = delete;
    c34NVCTable& operator=(const c34NVCTable&) = delete;

    // The location key is zone key x 100 + location; reads the location's rows (a missing row or
    // value reads 0). The table starts unchanged.
    void Initialize(qint32 zoneKey, qint32 location);
    qint32 LocationKey() const { return m_locationKey; }

    // Resource 1 to 14, level 1 to 6; other numbers throw std::out_of_range. Setting a value marks
    // the table changed.
    float NVCCellValue(qint32 resource, qint32 level) const;
    void SetNVCCellValue(qint32 resource, qint32 level, float value);
    // The level's sum over the fourteen resources, gains and losses alike (NVCValues, as the
    // main program sums a table whose gains count), as it stands (the worksheet's totals) and to
    // 3 significant digits.
    float LevelSum(qint32 level) const;
    float FilTotal(qint32 level) const;

    // When changed, writes the fourteen rows, all or none (a row missing from the file is
    // added); then the table counts as unchanged.
    void SaveChanges();

private:
    float CalcFilTotal(qint32 level) const;

    qint32 m_locationKey = 0;
    NVCValues m_values;
    model::FileBound<bool> m_changed = false;
};

} // namespace vure
