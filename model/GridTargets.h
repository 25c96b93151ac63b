#pragma once

#include "model/ListTargets.h"

#include <memory>

class c36ThreatenedItem;

// A grid whose rows carry a threatened item as their attached object (the threatened-items
// worksheet's item list).
class ThreatenedItemGridTarget : public GridTarget
{
public:
    // Attaches the item to the row (the grid's RowData holding the object).
    virtual void SetRowItem(int row, std::shared_ptr<c36ThreatenedItem> item) = 0;
};
