#pragma once

#include "model/FileBound.h"

#include <QtGlobal>
#include <array>
#include <optional>

namespace dao {
class Recordset;
}

// The burned area of one outcome in one zone (an OutcomeFMZs row): the zone's relative amount
// and the relative amounts of the six fire intensity levels. Amounts are ratios, not percents.
class c64BurnArea
{
public:
    static constexpr int LevelCount = 6;
    using Amounts = std::array<qint32, LevelCount>;

    c64BurnArea() = default;
    c64BurnArea(const c64BurnArea&) = delete;
    c64BurnArea& operator=(const c64BurnArea&) = delete;

    qint32 fmzKey() const { return m_zoneKey; }
    qint32 OutcomeKey() const { return m_outcomeKey; }
    qint32 FMZPortion() const { return m_zoneAmount; }
    // Always marks the burn area changed.
    void SetFMZPortion(qint32 amount);
    // Level 1..6; another level throws std::out_of_range.
    qint32 FILPortion(qint32 level) const;
    // Marks the burn area changed only when the amount differs from the one held.
    void SetFILPortion(qint32 level, qint32 amount);
    // The level's whole percent of the six amounts, halves to even; 16 for every level when the
    // six amounts are all 0. An amount whose product with 100 leaves 32 bits is an overflow.
    qint32 FILPercent(qint32 level) const;
    // The percents of the six levels at once, index 0 for level 1.
    std::array<qint32, LevelCount> FILPercents() const;
    // The level's whole percent of six amounts, halves to even; empty when all six are 0. The
    // same overflow rule as FILPercent.
    static std::optional<qint32> LevelShare(const Amounts& amounts, qint32 level);
    bool IsDirty() const { return m_dirty; }

    // The largest amount, either way, whose product with 100 a percent can take: a stored
    // amount beyond reads as this one.
    static constexpr qint32 MaxAmount = 21'474'836;

    // The zone amount and the six level amounts of a row of OutcomeFMZs.
    struct RowAmounts
    {
        qint32 zone = 0;
        std::array<qint32, LevelCount> levels{};
    };
    // The amounts of the current record of a recordset on OutcomeFMZs; 0 everywhere after a
    // seek that found nothing.
    static RowAmounts AmountsOf(const dao::Recordset& row);

    // Loads the row (outcome, zone); a missing row gives 0 everywhere.
    void Initialize(qint32 outcomeKey, qint32 zoneKey);
    // The same with the row's amounts already read (a burn-area list reads all rows of its
    // outcome at once).
    void InitializeWith(qint32 outcomeKey, qint32 zoneKey, const RowAmounts& amounts);
    // When changed, writes the amounts. A missing row is added while its zone (zone 0 or a zone
    // of FMZList) and its outcome exist; a burn area of a deleted zone or outcome writes nothing.
    void SaveChanges();

private:
    // The whole percents of six amounts, halves to even; empty when all six are 0.
    static std::optional<std::array<qint32, LevelCount>> LevelShares(const Amounts& amounts);
    qint32 CalcFILPercent(qint32 level) const;
    static size_t Index(qint32 level);

    qint32 m_outcomeKey = 0;
    qint32 m_zoneKey = 0;
    qint32 m_zoneAmount = 0;
    Amounts m_levelAmounts{};
    model::FileBound<bool> m_dirty = false;
};
