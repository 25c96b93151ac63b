#pragma once

#include "model/FileBound.h"

#include <QtGlobal>

// The loss in dollars (a loss positive) of one threatened item in one outcome: an ItemImpacts
// row, which is added on the first save of an amount.
class c66ItemImpact
{
public:
    c66ItemImpact() = default;
    c66ItemImpact(const c66ItemImpact&) = delete;
    c66ItemImpact& operator=(const c66ItemImpact&) = delete;

    // Whole dollars as typed, up to 13 digits: held in double precision so that a large loss is
    // stored to the dollar (a single would round it to 7 significant digits).
    double Amount() const { return m_amount; }
    void SetAmount(double amount);
    qint32 OutcomeKey() const { return m_outcomeKey; }
    qint32 ItemKey() const { return m_itemKey; }
    bool IsDirty() const { return m_dirty; }

    // Points the object at (outcome, item) and reads its amount (0 without a row). May be
    // called again to point it elsewhere; the dirty flag is left as it was.
    void Initialize(qint32 outcomeKey, qint32 itemKey);
    // The same with the amount already read (an item-impact list reads all rows of its outcome
    // at once).
    void InitializeWith(qint32 outcomeKey, qint32 itemKey, float amount);
    // When dirty, writes the amount, adding the row when it is missing while the outcome and the
    // threatened item still exist (a loss of a deleted one is not written).
    void SaveChanges();

private:
    qint32 m_outcomeKey = 0;
    qint32 m_itemKey = 0;
    double m_amount = 0.0;
    model::FileBound<bool> m_dirty = false;
};
