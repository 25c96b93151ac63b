#pragma once

#include "model/g0Items.h"

class ListTarget;

// The decision-summary topics (children of group 28).
namespace g8Summary {

void GetSummaryItems(g0Items::ItemArray& items);
std::shared_ptr<c0Item> GetSummaryItem(qint32 itemKey);
// Clears the list and adds each topic's Heading with its ItemKey as item data.
void FillSummaryList(ListTarget& list);
// Saves every cached item, of whatever group.
void SaveSummaryItems();
// Adds a topic row (empty name, EmptyRtf body) whose position comes after every topic there
// is, also after deletions have left gaps in the positions; returns its key. One change of
// the file.
qint32 NewSummaryItem();

} // namespace g8Summary
