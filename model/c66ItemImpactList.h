#pragma once

#include "model/KeyedList.h"

#include <QtGlobal>

class c66ItemImpact;

using ItemImpactCollection = KeyedList<c66ItemImpact>;

// The losses of every threatened item in one outcome, a snapshot taken at Initialize: one impact
// per item then listed, in the item list's order.
class c66ItemImpactList
{
public:
    c66ItemImpactList() = default;
    c66ItemImpactList(const c66ItemImpactList&) = delete;
    c66ItemImpactList& operator=(const c66ItemImpactList&) = delete;

    // The sum of the items' losses, in single precision, not rounded; 0 without items.
    float ItemImpact() const;
    // The loss of the listed item with the key; another key is a ModelError (InvalidKey).
    float SingleItemImpact(qint32 itemKey) const;
    qint32 OutcomeKey() const { return m_outcomeKey; }

    // Builds the list for the outcome from g36ThreatenedItems.GetThreatenedItems.
    void Initialize(qint32 outcomeKey);

private:
    float CalcItemImpact() const;

    qint32 m_outcomeKey = 0;
    ItemImpactCollection m_impacts;
};
