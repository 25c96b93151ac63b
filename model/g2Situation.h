#pragma once

#include "model/g0Items.h"

// The situation topics (children of group 22) and the fixed single facts of the fire.
namespace g2Situation {

void GetSituationItems(g0Items::ItemArray& items);
std::shared_ptr<c0Item> GetSituationItem(qint32 itemKey);
// Saves every cached item, of whatever group.
void SaveSituationItems();
qint32 NewSituationItem(const QString& name);

} // namespace g2Situation
