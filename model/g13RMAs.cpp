/*
 * Lists, adds, saves and deletes the Items rows under parent 21, working through the item cache
 * that g0Items shares with other groups.
 */
#include "model/g13RMAs.h"

#include "model/ListTargets.h"

namespace g13RMAs {

void GetRMAItems(g0Items::ItemArray& items)
{
    g0Items::GetChildItems(21, items);
}

std::shared_ptr<c0Item> GetRMA(qint32 itemKey)
{
    return g0Items::GetItem(itemKey);
}

void FillRMAList(ListTarget& list)
{
    list.Clear();
    g0Items::ItemArray items;
    g0Items::GetChildItems(21, items);
    for (const auto& item : items) {
        list.AddItem(item->Heading());
        // Tags the entry just added, so it must directly follow its AddItem.
        list.SetNewestItemData(item->ItemKey());
    }
}

void SaveRMAs()
{
    g0Items::SaveCachedItems();
}

std::shared_ptr<c0Item> NewRMA(const QString& heading, const QString& body)
{
    // The row must exist first, because GetItem reads it by this key.
    const qint32 key = g0Items::NewItem(QString(), 21);
    auto item = g0Items::GetItem(key);
    item->SetHeading(heading);
    item->SetBody(body);
    return item;
}

void DeleteRMA(qint32 itemKey)
{
    g0Items::DeleteItem(itemKey);
}

} // namespace g13RMAs
