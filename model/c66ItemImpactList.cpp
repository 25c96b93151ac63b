#include "model/c66ItemImpactList.h"

#include "model/c36ThreatenedItem.h"
#include "model/c66ItemImpact.h"
#include "model/g36ThreatenedItems.h"

float c66ItemImpactList::ItemImpact() const
{
    return CalcItemImpact();
}

float c66ItemImpactList::SingleItemImpact(qint32 itemKey) const
{
    return static_cast<float>(m_impacts.Item(itemKey)->Amount());
}

void c66ItemImpactList::Initialize(qint32 outcomeKey)
{
    m_outcomeKey = outcomeKey;
    m_impacts.Clear();
    for (const auto& item : g36ThreatenedItems::GetThreatenedItems()) {
        auto impact = std::make_shared<c66ItemImpact>();
        impact->Initialize(outcomeKey, item->ItemKey());
        m_impacts.Add(item->ItemKey(), impact);
    }
}

float c66ItemImpactList::CalcItemImpact() const
{
    float sum = 0.0f;
    for (const auto& impact : m_impacts)
        sum = sum + static_cast<float>(impact->Amount());
    return sum;
}
