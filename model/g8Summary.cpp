#include "model/g8Summary.h"

#include "model/ListTargets.h"

namespace g8Summary {

void GetSummaryItems(g0Items::ItemArray& items)
{
    g0Items::GetChildItems(28, items);
}

std::shared_ptr<c0Item> GetSummaryItem(qint32 itemKey)
{
    return g0Items::GetItem(itemKey);
}

void FillSummaryList(ListTarget& list)
{
    list.Clear();
    g0Items::ItemArray items;
    g0Items::GetChildItems(28, items);
    for (const auto& item : items) {
        list.AddItem(item->Heading());
        list.SetNewestItemData(item->ItemKey());
    }
}

void SaveSummaryItems()
{
    g0Items::SaveCachedItems();
}

} // namespace g8Summary
