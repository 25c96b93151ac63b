#pragma once

#include "model/FileBound.h"

#include <QtGlobal>
#include <memory>

class c38SRType;

// One use of a suppression resource type by an outcome (an SRUses row): how many units, and
// for how many time periods.
class c68SRUse
{
public:
    c68SRUse() = default;
    c68SRUse(const c68SRUse&) = delete;
    c68SRUse& operator=(const c68SRUse&) = delete;

    // Unit cost x quantity x time periods for a "time" type, unit cost x quantity for any
    // other; single precision, not rounded.
    float UseCost() const;
    qint32 ItemKey() const { return m_key; }
    // Position in the outcome's list, from 1.
    qint32 ItemIndex() const { return m_index; }
    void SetItemIndex(qint32 index);
    std::shared_ptr<c38SRType> SRType() const { return m_type; }
    qint32 Quantity() const { return m_quantity; }
    void SetQuantity(qint32 quantity);
    qint32 TimePeriods() const { return m_periods; }
    void SetTimePeriods(qint32 periods);
    bool IsDirty() const { return m_dirty; }
    bool IsDeleted() const { return m_deleted; }

    // Sets the fields, the type from g38SRTypes.GetSRType (a key with no type is a ModelError);
    // the outcome key is not kept. The use stays clean.
    void Initialize(qint32 itemKey, qint32 outcomeKey, qint32 itemIndex, qint32 typeKey,
                    qint32 quantity, qint32 timePeriods);
    // When changed, writes ItemIndex, Quantity and Periods. A deleted use writes nothing.
    void SaveChanges();
    // Its row is gone (c68SRUseList.DeleteSRUse): no later save may write it.
    void MarkDeleted() { m_deleted.SetWithWrite(true); }

private:
    float CalcUseCost() const;

    qint32 m_key = 0;
    std::shared_ptr<c38SRType> m_type;
    qint32 m_index = 0;
    qint32 m_quantity = 0;
    qint32 m_periods = 0;
    model::FileBound<bool> m_dirty = false;
    model::FileBound<bool> m_deleted = false;
};
