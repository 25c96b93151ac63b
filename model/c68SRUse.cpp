#include "model/c68SRUse.h"

#include "model/LoadedDatafile.h"
#include "model/c38SRType.h"
#include "model/g38SRTypes.h"

float c68SRUse::UseCost() const
{
    return CalcUseCost();
}

void c68SRUse::SetItemIndex(qint32 index)
{
    m_index = index;
    m_dirty = true;
}

void c68SRUse::SetQuantity(qint32 quantity)
{
    m_quantity = quantity;
    m_dirty = true;
}

void c68SRUse::SetTimePeriods(qint32 periods)
{
    m_periods = periods;
    m_dirty = true;
}

void c68SRUse::Initialize(qint32 itemKey, qint32 outcomeKey, qint32 itemIndex, qint32 typeKey,
                          qint32 quantity, qint32 timePeriods)
{
    Q_UNUSED(outcomeKey); // the row keeps it
    m_type = g38SRTypes::GetSRType(typeKey);
    m_key = itemKey;
    m_index = itemIndex;
    m_quantity = quantity;
    m_periods = timePeriods;
    m_dirty = false;
}

void c68SRUse::SaveChanges()
{
    if (!m_dirty)
        return;
    if (m_deleted) {
        m_dirty = false;
        return;
    }
    auto rs = model::OpenKeyedTable(QStringLiteral("SRUses"));
    rs->Seek(QStringLiteral("="), m_key);
    // A use whose row is gone was deleted; the use does not know its outcome to add it again.
    if (!rs->NoMatch()) {
        rs->Edit();
        rs->SetField(QStringLiteral("ItemIndex"), m_index);
        rs->SetField(QStringLiteral("Quantity"), m_quantity);
        rs->SetField(QStringLiteral("Periods"), m_periods);
        rs->Update();
    }
    rs->Close();
    m_dirty.SetWithWrite(false);
}

// Quantity x periods is taken in 64 bits, so large counts give their cost instead of an
// overflow; the product with the unit cost is made in double and kept as a Single.
float c68SRUse::CalcUseCost() const
{
    const double unitCost = m_type ? double(m_type->UnitCost()) : 0.0;
    const bool byTime = m_type && m_type->UnitType() == QLatin1String("time");
    const qint64 units = byTime ? qint64(m_quantity) * qint64(m_periods) : qint64(m_quantity);
    return static_cast<float>(unitCost * double(units));
}
