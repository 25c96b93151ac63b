/*
 * Reads and adds the Items rows under parent 22 through g0Items; saving writes changed cached
 * items of every group.
 */
#include "model/g2Situation.h"

namespace g2Situation {

void GetSituationItems(g0Items::ItemArray& items)
{
    g0Items::GetChildItems(22, items);
}

std::shared_ptr<c0Item> GetSituationItem(qint32 itemKey)
{
    return g0Items::GetItem(itemKey);
}

void SaveSituationItems()
{
    g0Items::SaveCachedItems();
}

qint32 NewSituationItem(const QString& name)
{
    return g0Items::NewItem(name, 22);
}

} // namespace g2Situation
