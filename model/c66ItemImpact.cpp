#include "model/c66ItemImpact.h"

#include "frame/u19RowData.h"
#include "model/LoadedDatafile.h"
#include "model/c36ThreatenedItem.h"

namespace {

// Whether the Items row of the key is still a threatened item (a child of group 23).
bool IsThreatenedItem(qint32 itemKey)
{
    auto rs = model::OpenKeyedTable(QStringLiteral("Items"));
    rs->Seek(QStringLiteral("="), itemKey);
    const bool found = !rs->NoMatch() && u19RowData::FieldLong(*rs, QStringLiteral("ParentKey")) ==
                                             c36ThreatenedItem::GroupKey;
    rs->Close();
    return found;
}

} // namespace

void c66ItemImpact::SetAmount(double amount)
{
    m_amount = amount;
    m_dirty = true;
}

void c66ItemImpact::Initialize(qint32 outcomeKey, qint32 itemKey)
{
    m_outcomeKey = outcomeKey;
    m_itemKey = itemKey;
    auto rs = model::OpenKeyedTable(QStringLiteral("ItemImpacts"));
    rs->Seek(QStringLiteral("="), {outcomeKey, itemKey});
    const QVariant loss = rs->NoMatch() ? QVariant() : rs->Field(QStringLiteral("ItemLoss"));
    m_amount = loss.isNull() ? 0.0 : loss.toDouble();
    rs->Close();
}

void c66ItemImpact::InitializeWith(qint32 outcomeKey, qint32 itemKey, float amount)
{
    m_outcomeKey = outcomeKey;
    m_itemKey = itemKey;
    m_amount = amount;
}

void c66ItemImpact::SaveChanges()
{
    if (!m_dirty)
        return;
    auto rs = model::OpenKeyedTable(QStringLiteral("ItemImpacts"));
    rs->Seek(QStringLiteral("="), {m_outcomeKey, m_itemKey});
    if (rs->NoMatch()) {
        // The rows of a deleted item or outcome were deleted with it; a loss saved afterwards
        // must not come back, for the next new item or outcome may be given the same key.
        if (!model::KeyedRowExists(QStringLiteral("Outcomes"), {m_outcomeKey}) ||
            !IsThreatenedItem(m_itemKey)) {
            rs->Close();
            m_dirty = false;
            return;
        }
        rs->AddNew();
        rs->SetField(QStringLiteral("OutcomeKey"), m_outcomeKey);
        rs->SetField(QStringLiteral("ItemKey"), m_itemKey);
    } else {
        rs->Edit();
    }
    rs->SetField(QStringLiteral("ItemLoss"), m_amount);
    rs->Update();
    rs->Close();
    m_dirty.SetWithWrite(false);
}
