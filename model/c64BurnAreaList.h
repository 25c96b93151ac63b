#pragma once

#include "model/KeyedList.h"

#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

class c64BurnArea;

using BurnAreaKeyedList = KeyedList<c64BurnArea>;

// The burned area of one outcome split over the zones, one burn area per zone in zone order
// (or the single zone-0 burn area of a file without zones), and its value: net value change
// per acre and suppression cost by fire size. Built once, at Initialize.
class c64BurnAreaList
{
public:
    c64BurnAreaList() = default;
    c64BurnAreaList(const c64BurnAreaList&) = delete;
    c64BurnAreaList& operator=(const c64BurnAreaList&) = delete;

    // Net value change per acre of the whole burned area, single precision, a loss negative;
    // not rounded.
    float TotalNVCPerAcre() const;
    // The same for one NVC resource 1..14.
    float ResourceNVCPerAcre(qint32 resource) const;
    // Suppression cost of a fire of the size (acres), every zone's cost per acre looked up at
    // the whole size; not rounded.
    float CostBySize(float fireSize) const;
    // Key 0: the single burn area (nullptr when the list has zones); another key: the zone's
    // burn area, a ModelError (InvalidKey) when the list has none under it.
    std::shared_ptr<c64BurnArea> BurnArea(qint32 zoneKey) const;
    // The zones' burn areas in zone order; empty for a file without zones.
    const BurnAreaKeyedList& BurnAreaCollection() const { return m_burnAreas; }
    // The whole percent of the zone at the position 1..count: 100 with fewer than two zones,
    // else its amount x 100 integer-divided by the sum (equal shares when the sum is 0).
    // With two zones or more, a position outside the list throws std::out_of_range.
    qint32 FMZPercent(qint32 position) const;
    qint32 OutcomeKey() const { return m_outcomeKey; }

    // The burned area zone by zone, as the report shows how the cost and the net value change
    // are made up. The position is that of FMZPercent; without zones every position names the
    // unit's one burned area, at 100 percent. Sizes are acres.
    //
    // The cost per acre of the zone's table (the unit table without zones) at the whole size.
    float FMZCostPerAcre(qint32 position, float fireSize) const;
    // Size x (cost per acre x zone percent) / 100 in double precision. Unlike CostBySize, which
    // sums in single precision, the zones' figures need not add up to the outcome's cost.
    double FMZCost(qint32 position, double fireSize) const;
    // The whole percent of the burned area in the zone at the level: zone percent x level
    // percent / 100, the remainder dropped (without zones the level percent itself).
    qint32 FMZFILPercent(qint32 position, qint32 level) const;
    // The acres in the zone at the level: zone percent x level percent x size / 10000 (without
    // zones level percent x size / 100), the product first rounded to a whole number with halves
    // to even, the remainder of the division dropped. A whole number in double precision, so
    // that no fire size overflows it.
    double FMZFILAcres(qint32 position, qint32 level, double fireSize) const;
    // The net value change of those acres from the unrounded shares: the zone's level total x
    // zone percent x level percent x size / 10000 (without zones / 100); a loss negative.
    double FMZFILNVC(qint32 position, qint32 level, double fireSize) const;

    // Builds the list for the outcome: one burn area per zone of g33FMZs, or the zone-0 one.
    void Initialize(qint32 outcomeKey);

private:
    // The zone's burned area and key at the position, or the unit's (key 0) without zones.
    std::pair<std::shared_ptr<c64BurnArea>, qint32> AreaAt(qint32 position) const;
    qint32 CalcFMZPercent(qint32 position) const;
    // The whole percents of all zones in list order.
    std::vector<qint32> ZonePercents() const;
    float CalcTotalNVCPerAcre() const;
    float CalcResourceNVCPerAcre(qint32 resource) const;
    float CalcCostBySize(float fireSize) const;

    qint32 m_outcomeKey = 0;
    BurnAreaKeyedList m_burnAreas;
    std::shared_ptr<c64BurnArea> m_single;
};
