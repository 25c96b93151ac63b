/*
 * Keeps one loss per threatened item for a single outcome and adds them up on request. Initialize
 * lists every item with a loss of 0, then overwrites those that have a stored row. The getters
 * read only this snapshot, so later changes to the table show after another Initialize.
 */
#include "model/c66ItemImpactList.h"

#include "frame/u19RowData.h"
#include "model/GroupedTable.h"
#include "model/c36ThreatenedItem.h"
#include "model/c66ItemImpact.h"
#include "model/g36ThreatenedItems.h"

float c66ItemImpactList::ItemImpact() const
{
    return CalcItemImpact();
}

float c66ItemImpactList::SingleItemImpact(qint32 itemKey) const
{
    // Amounts entered this list as floats through InitializeWith, so narrowing them back loses
    // nothing.
    return static_cast<float>(m_impacts.Item(itemKey)->Amount());
}

void c66ItemImpactList::Initialize(qint32 outcomeKey)
{
    m_outcomeKey = outcomeKey;
    m_impacts.Clear();
    // One loss per listed item, 0 until its row is read: the outcome's rows come from one read
    // of the table for all outcomes. Rows of items no longer listed are not read.
    const auto& items = g36ThreatenedItems::GetThreatenedItems();
    m_impacts.Reserve(items.Count());
    const SharedBlock<c66ItemImpact> made(size_t(items.Count()));
    size_t next = 0;
    // The block holds exactly one object per item, so next stays in range.
    for (const auto& item : items) {
        auto impact = made[next++];
        impact->InitializeWith(outcomeKey, item->ItemKey(), 0.0f);
        m_impacts.Add(item->ItemKey(), impact);
    }
    static GroupedTable impacts(QStringLiteral("ItemImpacts"),
                                QStringLiteral("SELECT * FROM ItemImpacts"),
                                QStringLiteral("OutcomeKey"));
    impacts.ForEachRow(outcomeKey, [&](const dao::Recordset& rs) {
        const qint32 itemKey = u19RowData::FieldLong(rs, QStringLiteral("ItemKey"));
        if (const auto impact = m_impacts.Find(itemKey))
            impact->InitializeWith(outcomeKey, itemKey,
                                   u19RowData::FieldSingle(rs, QStringLiteral("ItemLoss")));
    });
}

float c66ItemImpactList::CalcItemImpact() const
{
    // Each addition rounds to single precision: 16777216 + 1 stays 16777216.
    float sum = 0.0f;
    for (const auto& impact : m_impacts)
        sum = sum + static_cast<float>(impact->Amount());
    return sum;
}
