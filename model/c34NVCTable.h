#pragma once

#include "model/FileBound.h"
#include "model/NVCValues.h"

#include <QtGlobal>
#include <array>
#include <optional>

// One zone's net value change table: 14 resources by 6 fire intensity levels, in dollars per
// acre (a loss negative), mirrored from the zone's 14 NVCPerAcre rows. The totals and the
// resource test follow the data file's gains rule UseNVCGains; the stored values never do.
class c34NVCTable
{
public:
    static constexpr int ResourceCount = NVCValues::ResourceCount;
    static constexpr int LevelCount = NVCValues::LevelCount;

    c34NVCTable() = default;
    c34NVCTable(const c34NVCTable&) = delete;
    c34NVCTable& operator=(const c34NVCTable&) = delete;

    // The stored value, as it stands (no gains rule, no rounding). Resource 1..14, level 1..6;
    // other indexes throw std::out_of_range.
    float NVCCellValue(qint32 resource, qint32 level) const;
    void SetNVCCellValue(qint32 resource, qint32 level, float value);
    // The level's total over the 14 resources under the gains rule, to 3 significant digits.
    float FilTotal(qint32 level) const;
    // The six level totals at once, level 1 first, under one reading of the gains rule.
    std::array<float, 6> FilTotals() const;
    // The same under the gains rule as read by GainsCount, for a sum over several tables that
    // reads the rule once.
    std::array<float, 6> FilTotals(bool gainsCount) const;
    // The gains rule, the one reading of the file's property "UseNVCGains" that the model, the
    // net value change worksheet and the report titles share: gains count exactly when it reads
    // "Yes" (letter case included); any other value counts losses only. A missing row is added
    // as "No", as the worksheet writes it.
    static bool GainsCount();
    // The plain sum of the level's 14 values in single precision, not rounded; a gain counts
    // 0 unless gainsCount (the worksheet's column totals, which follow its option at once).
    float LevelSum(qint32 level, bool gainsCount) const;
    // Whether the resource has a value that counts under the gains rule at any level.
    bool bResourceValue(qint32 resource) const;

    qint32 ZoneKey() const { return m_zoneKey; }
    bool IsDirty() const { return m_dirty; }

    // Stores the zone key and reads its 14 rows (a missing row or field reads as 0).
    void Initialize(qint32 zoneKey);
    // When dirty, writes the 84 values to the 14 rows, all or none. A missing row is added when the
    // zone still exists (zone 0, or a zone of FMZList); a table of a deleted zone writes nothing.
    void SaveChanges();
    // The zone's rows are gone: no later save may write them back.
    void MarkDeleted() { m_deleted.SetWithWrite(true); }

private:
    float CalcFilTotal(qint32 level) const;
    float CountedTotal(qint32 level, bool gainsCount) const;
    bool CalcResourceValue(qint32 resource) const;

    qint32 m_zoneKey = 0;
    NVCValues m_values;
    // The level totals as last computed, for losses only [0] and with gains [1]; dropped
    // whenever a value changes.
    mutable std::array<std::array<std::optional<float>, LevelCount>, 2> m_totals;
    model::FileBound<bool> m_dirty = false;
    model::FileBound<bool> m_deleted = false;
};
