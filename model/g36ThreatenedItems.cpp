/*
 * Keeps the items under one parent of the Items table as a list of shared objects, read when first
 * needed. Adding and deleting change the table as well as the list, and register a copy of the
 * list beforehand so that a rollback of the open change restores it.
 */
#include "model/g36ThreatenedItems.h"

#include "frame/u19RowData.h"
#include "model/GridTargets.h"
#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "model/c36ThreatenedItem.h"
#include "model/g0Items.h"

#include <optional>

namespace g36ThreatenedItems {

namespace {

std::optional<ThreatenedItemCollection>& Items()
{
    static std::optional<ThreatenedItemCollection> items;
    return items;
}

ThreatenedItemCollection& List()
{
    if (!Items())
        LoadThreatenedItems();
    return *Items();
}

// The list as it stands, back again should the open change roll back.
void KeepForRollback()
{
    if (!Items() || !model::InOpenChange())
        return;
    model::OnRollback([before = *Items()] {
        // A list released in the meantime stays released; the next access reads the rows again.
        if (Items())
            *Items() = before;
    });
}

} // namespace

const ThreatenedItemCollection& GetThreatenedItems()
{
    return List();
}

void FillThreatenedItemGrid(ThreatenedItemGridTarget& grid)
{
    grid.SetRows(1);
    for (const auto& item : List()) {
        // The row count before growing is the index of the new row: with only the header it is 1,
        // the grid grows to 2 and the first item lands in row 1.
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        grid.SetTextMatrix(row, 0, item->ItemName());
        grid.SetRowItem(row, item);
    }
}

void ReleaseThreatenedItems()
{
    Items().reset();
}

std::shared_ptr<c36ThreatenedItem> NewThreatenedItem(const QString& name)
{
    // Loaded before the row is added. A first load afterwards would already contain the new key,
    // and the Add below would bring it in a second time.
    ThreatenedItemCollection& list = List();
    const qint32 key = g0Items::NewItem(name, c36ThreatenedItem::GroupKey);
    auto item = std::make_shared<c36ThreatenedItem>();
    item->Initialize(key, name);
    KeepForRollback();
    list.Add(key, item);
    return item;
}

void DeleteThreatenedItem(qint32 itemKey)
{
    ThreatenedItemCollection& list = List();
    auto item = list.Item(itemKey);
    dao::Transaction change(model::LoadedDatafile());
    item->Delete();
    // Must come before Remove, so that the copy still holds the item.
    KeepForRollback();
    list.Remove(itemKey);
    change.Commit();
}

void LoadThreatenedItems()
{
    ThreatenedItemCollection items;
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT * FROM Items WHERE ParentKey = ?1 ORDER BY ItemKey"),
        {c36ThreatenedItem::GroupKey});
    while (!rs->IsEOF()) {
        const qint32 key = u19RowData::FieldLong(*rs, QStringLiteral("ItemKey"));
        auto item = std::make_shared<c36ThreatenedItem>();
        item->Initialize(key, u19RowData::FieldString(*rs, QStringLiteral("ItemName")));
        items.Add(key, item);
        rs->MoveNext();
    }
    rs->Close();
    // Replaces the list only when every row was read.
    Items() = std::move(items);
}

} // namespace g36ThreatenedItems
