#pragma once

#include "model/g0Items.h"

class ListTarget;

// The resource management areas (children of group 21).
namespace g13RMAs {

void GetRMAItems(g0Items::ItemArray& items);
std::shared_ptr<c0Item> GetRMA(qint32 itemKey);
// Clears the list and adds each area's Heading with its ItemKey as item data.
void FillRMAList(ListTarget& list);
// Saves every cached item, of whatever group.
void SaveRMAs();
// Adds the row at once (empty name, EmptyRtf body) and returns the cached item with the
// heading and body set; they reach the row with the next save of cached items.
std::shared_ptr<c0Item> NewRMA(const QString& heading, const QString& body);
void DeleteRMA(qint32 itemKey);

} // namespace g13RMAs
