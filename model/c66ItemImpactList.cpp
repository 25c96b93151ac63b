#include "model/c66ItemImpactList.h"

#include "frame/u19RowData.h"
#include "model/GroupedTable.h"
#include "model/c36ThreatenedItem.h"
#include "model/c66ItemImpact.h"
#include "model/g36ThreatenedItems.h"

#include <QHash>

float c66ItemImpactList::ItemImpact() const
{
    return CalcItemImpact();
}

float c66ItemImpactList::SingleItemImpact(qint32 itemKey) const
{
    return m_impacts.Item(itemKey)->Amount();
}

void c66ItemImpactList::Initialize(qint32 outcomeKey)
{
    m_outcomeKey = outcomeKey;
    m_impacts.Clear();
    const auto& items = g36ThreatenedItems::GetThreatenedItems();
    // The losses of the outcome's listed items, from one read of the table for all outcomes; an
    // item without a row loses 0. Rows of items no longer listed are not read.
    static GroupedTable impacts(QStringLiteral("ItemImpacts"),
                                QStringLiteral("SELECT * FROM ItemImpacts"),
                                QStringLiteral("OutcomeKey"));
    QHash<qint32, float> amounts;
    impacts.ForEachRow(outcomeKey, [&](const dao::Recordset& rs) {
        const qint32 itemKey = u19RowData::FieldLong(rs, QStringLiteral("ItemKey"));
        if (items.Contains(itemKey))
            amounts.insert(itemKey, u19RowData::FieldSingle(rs, QStringLiteral("ItemLoss")));
    });
    for (const auto& item : items) {
        auto impact = std::make_shared<c66ItemImpact>();
        impact->InitializeWith(outcomeKey, item->ItemKey(), amounts.value(item->ItemKey(), 0.0f));
        m_impacts.Add(item->ItemKey(), impact);
    }
}

float c66ItemImpactList::CalcItemImpact() const
{
    float sum = 0.0f;
    for (const auto& impact : m_impacts)
        sum = sum + impact->Amount();
    return sum;
}
