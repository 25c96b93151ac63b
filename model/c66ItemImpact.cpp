#include "model/c66ItemImpact.h"

#include "frame/u19RowData.h"
#include "model/LoadedDatafile.h"

void c66ItemImpact::SetAmount(float amount)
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
    m_amount = u19RowData::FieldSingle(*rs, QStringLiteral("ItemLoss"));
    rs->Close();
}

void c66ItemImpact::SaveChanges()
{
    if (!m_dirty)
        return;
    auto rs = model::OpenKeyedTable(QStringLiteral("ItemImpacts"));
    rs->Seek(QStringLiteral("="), {m_outcomeKey, m_itemKey});
    if (rs->NoMatch()) {
        rs->AddNew();
        rs->SetField(QStringLiteral("OutcomeKey"), m_outcomeKey);
        rs->SetField(QStringLiteral("ItemKey"), m_itemKey);
    } else {
        rs->Edit();
    }
    rs->SetField(QStringLiteral("ItemLoss"), m_amount);
    rs->Update();
    rs->Close();
    m_dirty = false;
}
