#include "model/g0Items.h"

#include "model/FileBound.h"
#include "model/KeyedList.h"
#include "model/LoadedDatafile.h"
#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "platform/rtf/Rtf.h"

#include <QSet>
#include <algorithm>

using u19RowData::FieldLong;

namespace g0Items {

namespace {

// The item cache; absent until the first GetItem after a load.
std::unique_ptr<KeyedList<c0Item>> itemCache;
// The highest item key handed out; 0 until read from the table.
qint32 lastItemKey = 0;

std::unique_ptr<dao::Recordset> ChildQuery(qint32 parentKey)
{
    // The key orders siblings that share a ChildIndex (after a deletion and an addition).
    return model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM Items WHERE ParentKey = ?1 ORDER BY ChildIndex, ItemKey"),
        {parentKey});
}

} // namespace

QString EmptyRtf()
{
    return QString::fromLatin1(rtf::EmptyRtf());
}

std::shared_ptr<c0Item> GetItem(qint32 itemKey)
{
    if (!itemCache)
        itemCache = std::make_unique<KeyedList<c0Item>>();
    else if (auto cached = itemCache->Find(itemKey))
        return cached;
    auto item = std::make_shared<c0Item>();
    item->Initialize(itemKey);
    itemCache->Add(itemKey, item);
    return item;
}

void GetChildKeys(qint32 parentKey, KeyArray& keys)
{
    keys.clear();
    auto rs = ChildQuery(parentKey);
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        while (!rs->IsEOF()) {
            keys.push_back(FieldLong(*rs, QStringLiteral("ItemKey")));
            rs->MoveNext();
        }
    }
    rs->Close();
}

void GetChildItems(qint32 parentKey, ItemArray& items)
{
    KeyArray keys;
    GetChildKeys(parentKey, keys);
    items.clear();
    items.reserve(keys.size());
    for (qint32 key : keys)
        items.push_back(GetItem(key));
}

// All the changed items are written, or none: a failure part-way leaves every one of them
// changed, to be written by the next save.
void SaveCachedItems()
{
    if (!itemCache)
        return;
    const bool anyChanged = std::any_of(itemCache->begin(), itemCache->end(),
                                        [](const auto& item) { return item->IsDirty(); });
    if (!anyChanged)
        return;
    dao::Transaction change(model::LoadedDatafile());
    for (const auto& item : *itemCache)
        item->SaveChanges();
    change.Commit();
}

void ReleaseItemCache()
{
    itemCache.reset();
    lastItemKey = 0;
}

qint32 ItemChildCount(qint32 parentKey)
{
    // Counted rather than read: every item added below a parent asks how many it has.
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS n FROM Items WHERE ParentKey = ?1"), {parentKey},
        dao::RecordsetType::Snapshot);
    const qint32 count = rs->Field(QStringLiteral("n")).toInt();
    rs->Close();
    return count;
}

qint32 LastItemKey()
{
    // Read from the table once per loaded file; NewItem advances it from then on, so a key
    // handed out and then deleted is not handed out again.
    if (lastItemKey == 0) {
        model::LoadedDatafile();
        lastItemKey = u11Datafile::LastKey(QStringLiteral("Items"), QStringLiteral("ItemKey"));
    }
    return lastItemKey;
}

qint32 NewItem(const QString& name, qint32 parentKey)
{
    const qint32 childIndex = ItemChildCount(parentKey) + 1;
    const qint32 key = LastItemKey() + 1;
    auto rs = model::LoadedDatafile().OpenTable(QStringLiteral("Items"));
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->AddNew();
    rs->SetField(QStringLiteral("ItemKey"), key);
    rs->SetField(QStringLiteral("ItemName"), name);
    rs->SetField(QStringLiteral("ParentKey"), parentKey);
    rs->SetField(QStringLiteral("ChildIndex"), childIndex);
    rs->SetField(QStringLiteral("Body"), EmptyRtf());
    rs->Update();
    rs->Close();
    // Remembered only once the row is stored, so a refused add does not skip a key; a change
    // that rolls the row back gives the key back too.
    const qint32 before = lastItemKey;
    lastItemKey = key;
    model::OnRollback([before] { lastItemKey = before; });
    return key;
}

namespace {

// The item's key and the keys of what hangs below it, children first. No item that the
// worksheets delete has children; this keeps a damaged file from gaining orphans.
void CollectItemKeys(qint32 itemKey, QSet<qint32>& visited, KeyArray& keys)
{
    visited.insert(itemKey);
    KeyArray children;
    GetChildKeys(itemKey, children);
    for (qint32 child : children) {
        if (!visited.contains(child))
            CollectItemKeys(child, visited, keys);
    }
    keys.push_back(itemKey);
}

// The cache as it stands, back again should the open change roll back.
void KeepCacheForRollback()
{
    if (!itemCache || !model::InOpenChange())
        return;
    model::OnRollback([before = *itemCache] {
        if (itemCache)
            *itemCache = before;
    });
}

} // namespace

void DeleteItem(qint32 itemKey)
{
    dao::Transaction change(model::LoadedDatafile());
    QSet<qint32> visited;
    KeyArray keys;
    CollectItemKeys(itemKey, visited, keys);
    auto rs = model::OpenKeyedTable(QStringLiteral("Items"));
    for (qint32 key : keys) {
        rs->Seek(QStringLiteral("="), key);
        if (!rs->NoMatch())
            rs->Delete();
    }
    rs->Close();
    // The cached objects go with their rows, and never write again.
    KeepCacheForRollback();
    if (itemCache) {
        for (qint32 key : keys) {
            if (auto cached = itemCache->Find(key)) {
                cached->MarkDeleted();
                itemCache->Remove(key);
            }
        }
    }
    change.Commit();
}

} // namespace g0Items
