#pragma once

#include "model/c0Item.h"

#include <QString>
#include <memory>
#include <vector>

// The item cache of the open data file: one shared c0Item per key, the children of a group,
// and the adding and deleting of Items rows.
namespace g0Items {

using ItemArray = std::vector<std::shared_ptr<c0Item>>;
using KeyArray = std::vector<qint32>;

// The cached object for the key; created and read from the table on first request.
std::shared_ptr<c0Item> GetItem(qint32 itemKey);
// The item objects of the children of parentKey in ChildIndex order (equal indexes by key);
// entry 0 is child 1. Empty when there are none.
void GetChildItems(qint32 parentKey, ItemArray& items);
// The keys of the children of parentKey in the same order.
void GetChildKeys(qint32 parentKey, KeyArray& keys);
// SaveChanges of every cached object (only the dirty ones write), as one change of the file.
void SaveCachedItems();
// Drops the cache (unsaved changes are discarded) and forgets the remembered highest key.
void ReleaseItemCache();
// Adds a row under parentKey with the next key, ChildIndex = the group's count + 1 and
// EmptyRtf as Body; returns the key. The item is not cached.
qint32 NewItem(const QString& name, qint32 parentKey);
// The number of rows whose ParentKey is parentKey.
qint32 ItemChildCount(qint32 parentKey);
// The remembered highest item key, read from the table when it is 0.
qint32 LastItemKey();
// Deletes the item's row and its child rows as one change, then drops their cached objects
// (which will never write again). A key without a row is no failure; a database failure
// passes to the caller and leaves the rows and the cache as they were.
void DeleteItem(qint32 itemKey);

// The empty rich text given to every new rich-text field of the data model.
QString EmptyRtf();

} // namespace g0Items
