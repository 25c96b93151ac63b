#pragma once

#include "model/KeyedList.h"

#include <QString>
#include <memory>

class c36ThreatenedItem;
class ThreatenedItemGridTarget;

using ThreatenedItemCollection = KeyedList<c36ThreatenedItem>;

// The threatened items of the open data file, in ascending key order, cached on first use.
namespace g36ThreatenedItems {

const ThreatenedItemCollection& GetThreatenedItems();
// Sets the grid to its header row, then one row per item: its name in column 0 and the item as
// the row's object.
void FillThreatenedItemGrid(ThreatenedItemGridTarget& grid);
void ReleaseThreatenedItems();
// Adds an Items row under group 23 (g0Items.NewItem) and appends its object to the list.
std::shared_ptr<c36ThreatenedItem> NewThreatenedItem(const QString& name);
// Deletes the listed item with the key (its impact rows and its Items row, as one change) and
// removes it from the list; a key not in the list is a ModelError (InvalidKey), before anything is
// deleted.
void DeleteThreatenedItem(qint32 itemKey);
// Internal: builds the list.
void LoadThreatenedItems();

} // namespace g36ThreatenedItems
