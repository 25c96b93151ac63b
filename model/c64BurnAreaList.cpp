/*
 * Splits an outcome's burned area over zones and fire intensity levels, and values the split with
 * each zone's net value and cost tables. Initialize must run first; it fills either the zone list
 * or the single burn area, and an empty zone list is how the other methods recognise a file
 * without zones. Percents are computed from the burn areas' current amounts at each call, so edits
 * count at once. The per-acre sums and CostBySize work in single precision over all zones, while
 * the FMZ methods give the figures of one zone position.
 */
#include "model/c64BurnAreaList.h"

#include "frame/u19RowData.h"
#include "model/GroupedTable.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"
#include "model/c64BurnArea.h"
#include "model/g33FMZs.h"
#include "platform/dao/DaoError.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// A whole percent as the factor the sums use: percent / 100 in double, kept as a Single.
float Fraction(qint32 percent)
{
    return static_cast<float>(double(percent) / 100.0);
}

// Callers widen an operand to 64 bits first, so the sum or product is exact when its range is
// tested here.
qint32 Checked(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw dao::DaoError(dao::err::Overflow, QStringLiteral("Overflow"));
    return static_cast<qint32>(value);
}

} // namespace

float c64BurnAreaList::TotalNVCPerAcre() const
{
    return CalcTotalNVCPerAcre();
}

float c64BurnAreaList::ResourceNVCPerAcre(qint32 resource) const
{
    return CalcResourceNVCPerAcre(resource);
}

float c64BurnAreaList::CostBySize(float fireSize) const
{
    return CalcCostBySize(fireSize);
}

std::shared_ptr<c64BurnArea> c64BurnAreaList::BurnArea(qint32 zoneKey) const
{
    if (zoneKey == 0)
        return m_single;
    return m_burnAreas.Item(zoneKey);
}

qint32 c64BurnAreaList::FMZPercent(qint32 position) const
{
    return CalcFMZPercent(position);
}

void c64BurnAreaList::Initialize(qint32 outcomeKey)
{
    m_outcomeKey = outcomeKey;
    m_burnAreas.Clear();
    // Dropped along with the zone list, so that a second Initialize cannot leave both forms
    // filled.
    m_single.reset();
    const bool zones = g33FMZs::FMZCount() > 0;
    // The outcome's rows of the zones it has burn areas in, from one read of the table for all
    // outcomes; a zone without a row has 0 everywhere.
    static GroupedTable rows(QStringLiteral("OutcomeFMZs"),
                             QStringLiteral("SELECT * FROM OutcomeFMZs"),
                             QStringLiteral("OutcomeKey"));
    QHash<qint32, c64BurnArea::RowAmounts> amounts;
    rows.ForEachRow(outcomeKey, [&](const dao::Recordset& rs) {
        const qint32 zoneKey = u19RowData::FieldLong(rs, QStringLiteral("FMZKey"));
        // Rows of zones that are not in the list are passed over, and so is a zone-0 row once the
        // file has zones.
        if (zones ? g33FMZs::GetFMZs().Contains(zoneKey) : zoneKey == 0)
            amounts.insert(zoneKey, c64BurnArea::AmountsOf(rs));
    });
    if (!zones) {
        auto area = std::make_shared<c64BurnArea>();
        area->InitializeWith(outcomeKey, 0, amounts.value(0));
        m_single = area;
        return;
    }
    m_burnAreas.Reserve(g33FMZs::GetFMZs().Count());
    const SharedBlock<c64BurnArea> made(size_t(g33FMZs::GetFMZs().Count()));
    size_t next = 0;
    for (const auto& zone : g33FMZs::GetFMZs()) {
        auto area = made[next++];
        area->InitializeWith(outcomeKey, zone->ItemKey(), amounts.value(zone->ItemKey()));
        m_burnAreas.Add(zone->ItemKey(), area);
    }
}

std::pair<std::shared_ptr<c64BurnArea>, qint32> c64BurnAreaList::AreaAt(qint32 position) const
{
    // Without zones the position is ignored and key 0 leads to the unit's tables.
    if (m_burnAreas.IsEmpty())
        return {m_single, 0};
    const auto& area = m_burnAreas.At(position);
    return {area, area->fmzKey()};
}

float c64BurnAreaList::FMZCostPerAcre(qint32 position, float fireSize) const
{
    return g33FMZs::GetAACTable(AreaAt(position).second)->CostForSize(fireSize);
}

double c64BurnAreaList::FMZCost(qint32 position, double fireSize) const
{
    // Only the table lookup takes the size in single precision. At 200 acres, 50 per acre and a
    // zone percent of 30 the result is 200 x 1500 / 100 = 3000.
    const double c = FMZCostPerAcre(position, static_cast<float>(fireSize));
    return fireSize * (c * CalcFMZPercent(position)) / 100.0;
}

qint32 c64BurnAreaList::FMZFILPercent(qint32 position, qint32 level) const
{
    const qint32 p = AreaAt(position).first->FILPercent(level);
    if (m_burnAreas.IsEmpty())
        return p;
    // The product is formed before the division, so only one remainder is dropped: 33 x 50 = 1650
    // gives 16.
    return Checked(qint64(CalcFMZPercent(position)) * p) / 100;
}

double c64BurnAreaList::FMZFILAcres(qint32 position, qint32 level, double fireSize) const
{
    const double p = AreaAt(position).first->FILPercent(level);
    if (m_burnAreas.IsEmpty())
        return std::trunc(std::nearbyint(p * fireSize) / 100.0);
    // Rounding before the division matters near a whole acre: 33 x 50 x 6.0605 is 9999.825, which
    // rounds to 10000 and gives 1 acre, where truncating alone would give 0.
    return std::trunc(std::nearbyint(CalcFMZPercent(position) * p * fireSize) / 10000.0);
}

double c64BurnAreaList::FMZFILNVC(qint32 position, qint32 level, double fireSize) const
{
    const auto [area, zoneKey] = AreaAt(position);
    const double total = g33FMZs::GetNVCTable(zoneKey)->FilTotal(level);
    const double p = area->FILPercent(level);
    if (m_burnAreas.IsEmpty())
        return total * p * fireSize / 100.0;
    // A level total of -20, a zone percent of 50, a level percent of 30 and 100 acres give -300.
    return total * CalcFMZPercent(position) * p * fireSize / 10000.0;
}

qint32 c64BurnAreaList::CalcFMZPercent(qint32 position) const
{
    const qint32 count = m_burnAreas.Count();
    // With fewer than two zones the position is not checked, so a file without zones takes any
    // position.
    if (count <= 1)
        return 100;
    if (position < 1 || position > count)
        throw std::out_of_range("Subscript out of range: zone position");
    return ZonePercents()[static_cast<size_t>(position - 1)];
}

// Zone shares truncate (they may add up to less than 100); with no amounts at all the zones
// share equally, rounded; a single zone has all of it.
std::vector<qint32> c64BurnAreaList::ZonePercents() const
{
    const qint32 count = m_burnAreas.Count();
    if (count <= 1)
        return std::vector<qint32>(static_cast<size_t>(count), 100);
    qint32 sum = 0;
    // Each partial sum is checked, so amounts of mixed sign can overflow on the way even if their
    // final sum would fit.
    for (const auto& area : m_burnAreas)
        sum = Checked(qint64(sum) + area->FMZPortion());
    std::vector<qint32> percents;
    percents.reserve(static_cast<size_t>(count));
    for (const auto& area : m_burnAreas) {
        // The sum is also 0 when positive and negative amounts cancel out, and the zones then
        // share equally too. Three amounts of 1 give 33 each, 99 together; eight amounts of 0 give
        // 12 each, since 12.5 rounds to even.
        if (sum != 0)
            percents.push_back(Checked(qint64(area->FMZPortion()) * 100) / sum);
        else
            percents.push_back(static_cast<qint32>(std::nearbyint(100.0 / double(count))));
    }
    return percents;
}

// The two sums share their order and precision: for each zone in list order (or the single
// burn area), for each level, value x zone share x level share is added to the Single sum.
float c64BurnAreaList::CalcTotalNVCPerAcre() const
{
    float sum = 0.0f;
    if (m_burnAreas.IsEmpty()) {
        const auto totals = g33FMZs::GetNVCTable(0)->FilTotals();
        const auto levels = m_single->FILPercents();
        for (size_t l = 0; l < size_t(c64BurnArea::LevelCount); ++l)
            sum = totals[l] * Fraction(levels[l]) + sum;
        return sum;
    }
    const std::vector<qint32> zones = ZonePercents();
    // One reading of the gains rule for every zone's totals.
    const bool gainsCount = c34NVCTable::GainsCount();
    size_t i = 0;
    for (const auto& area : m_burnAreas) {
        // ZonePercents walked the same list, so the index stays in step with the zones; a change
        // of order in one place needs the same change in the other.
        const float z = Fraction(zones[i++]);
        const auto totals = g33FMZs::GetNVCTable(area->fmzKey())->FilTotals(gainsCount);
        const auto levels = area->FILPercents();
        // A total of -100, a zone share of 0.5 and a level share of 0.2 add -10 per acre.
        // Regrouping the factors or summing in another order can change the last digits of the
        // result.
        for (size_t l = 0; l < size_t(c64BurnArea::LevelCount); ++l)
            sum = totals[l] * z * Fraction(levels[l]) + sum;
    }
    return sum;
}

float c64BurnAreaList::CalcResourceNVCPerAcre(qint32 resource) const
{
    float sum = 0.0f;
    if (m_burnAreas.IsEmpty()) {
        const auto table = g33FMZs::GetNVCTable(0);
        const auto levels = m_single->FILPercents();
        for (qint32 l = 1; l <= c64BurnArea::LevelCount; ++l)
            sum = table->NVCCellValue(resource, l) * Fraction(levels[size_t(l - 1)]) + sum;
        return sum;
    }
    const std::vector<qint32> zones = ZonePercents();
    size_t i = 0;
    for (const auto& area : m_burnAreas) {
        const float z = Fraction(zones[i++]);
        const auto table = g33FMZs::GetNVCTable(area->fmzKey());
        const auto levels = area->FILPercents();
        // The table counts levels from 1, while the percents have level 1 at index 0.
        for (qint32 l = 1; l <= c64BurnArea::LevelCount; ++l)
            sum = table->NVCCellValue(resource, l) * z * Fraction(levels[size_t(l - 1)]) + sum;
    }
    return sum;
}

// Every zone's cost per acre is looked up at the whole fire size, not at the zone's share.
float c64BurnAreaList::CalcCostBySize(float fireSize) const
{
    if (m_burnAreas.IsEmpty())
        return fireSize * g33FMZs::GetAACTable(0)->CostForSize(fireSize);
    const std::vector<qint32> zones = ZonePercents();
    float sum = 0.0f;
    size_t i = 0;
    for (const auto& area : m_burnAreas) {
        const float z = Fraction(zones[i++]);
        const float c = g33FMZs::GetAACTable(area->fmzKey())->CostForSize(fireSize);
        // At 100 acres, 50 per acre and a zone percent of 30 this adds 1500. Since zone percents
        // are truncated, three equal zones at that cost add up to about 4950, not 5000.
        sum = fireSize * c * z + sum;
    }
    return sum;
}
