#pragma once

#include <QtGlobal>

// What the list and combo helpers need of a list box or combo box: its entries' item data and
// the selected index (-1: none). The widgets implement it; the helpers stay widget-free.
class ItemDataList
{
public:
    virtual ~ItemDataList() = default;
    virtual int ListCount() const = 0;
    virtual qint32 ItemData(int index) const = 0;
    virtual int ListIndex() const = 0;
    virtual void SetListIndex(int index) = 0;
};
