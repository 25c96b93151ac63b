#pragma once

#include "model/KeyedList.h"

#include <QtGlobal>
#include <memory>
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

    // Builds the list for the outcome: one burn area per zone of g33FMZs, or the zone-0 one.
    void Initialize(qint32 outcomeKey);

private:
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
