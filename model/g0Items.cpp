#include "model/g0Items.h"

#include "model/KeyedList.h"

#include "model/LoadedDatafile.h"
#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "platform/rtf/Rtf.h"

#include <QSet>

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

void SaveCachedItems()
{
    if (!itemCache)
        return;
    for (const auto& item : *itemCache)
        item->SaveChanges();
}

void ReleaseItemCache()
{
    itemCache.reset();
    lastItemKey = 0;
}

qint32 ItemChildCount(qint32 parentKey)
{
    auto rs = ChildQuery(parentKey);
    qint32 count = 0;
    if (rs->RecordCount() > 0) {
        rs->MoveLast();
        count = rs->RecordCount();
    }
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
    // Remembered only once the row is stored, so a refused add does not skip a key.
    lastItemKey = key;
    return key;
}

namespace {

void DeleteItemRows(qint32 itemKey, QSet<qint32>& visited)
{
    visited.insert(itemKey);
    // Children first, so that a failure leaves no child whose parent is gone. No item that
    // the worksheets delete has children; this keeps a damaged file from gaining orphans.
    KeyArray children;
    GetChildKeys(itemKey, children);
    for (qint32 child : children) {
        if (!visited.contains(child))
            DeleteItemRows(child, visited);
    }
    if (itemCache) {
        if (auto cached = itemCache->Find(itemKey)) {
            cached->MarkDeleted();
            itemCache->Remove(itemKey);
        }
    }
    auto rs = model::LoadedDatafile().OpenTable(QStringLiteral("Items"));
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->Seek(QStringLiteral("="), itemKey);
    if (!rs->NoMatch())
        rs->Delete();
    rs->Close();
}

} // namespace

void DeleteItem(qint32 itemKey)
{
    QSet<qint32> visited;
    DeleteItemRows(itemKey, visited);
}

} // namespace g0Items
