#include "model/g8Summary.h"

#include "model/ListTargets.h"
#include "model/LoadedDatafile.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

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

qint32 NewSummaryItem()
{
    // The last position in use: after deletions it can lie above the number of topics, which is
    // the position a new item of a group takes.
    qint32 last = 0;
    {
        auto rs = model::LoadedDatafile().OpenRecordset(
            QStringLiteral("SELECT MAX(ChildIndex) AS LastIndex FROM Items WHERE ParentKey = 28"));
        if (rs->RecordCount() > 0) {
            rs->MoveFirst();
            last = rs->Field(QStringLiteral("LastIndex")).toInt();
        }
        rs->Close();
    }
    dao::Transaction change(model::LoadedDatafile());
    const qint32 key = g0Items::NewItem(QString(), 28);
    model::LoadedDatafile().Execute(
        QStringLiteral("UPDATE Items SET ChildIndex = ?1 WHERE ItemKey = ?2"), {last + 1, key});
    change.Commit();
    return key;
}

} // namespace g8Summary
