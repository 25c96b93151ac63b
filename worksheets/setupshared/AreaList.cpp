/*
 * Keeps a list of areas in step with the controls beside it while a heading is typed and after an
 * area is added or deleted.
 */
#include "worksheets/setupshared/AreaList.h"

#include "worksheets/common/ItemListBox.h"

#include <QPushButton>

namespace setupshared {

void FollowHeading(ItemListBox& list, const QString& heading)
{
    if (list.ListIndex() >= 0)
        list.SetList(list.ListIndex(), heading);
}

void ShowAddedArea(ItemListBox& list, const QString& heading, qint32 key, QPushButton& cmdDelete,
                   QWidget& headingBox)
{
    list.AddItem(heading);
    // Applies to the entry just added, so it directly follows AddItem, and it precedes the
    // selection so that the key is there when the area is shown.
    list.SetNewestItemData(key);
    list.SetListIndex(list.ListCount() - 1);
    cmdDelete.setEnabled(true);
    headingBox.setFocus();
}

void ShowAfterDeletedArea(ItemListBox& list, QPushButton& cmdDelete,
                          const std::function<void()>& clearEditors)
{
    if (list.ListCount() > 0) {
        list.SetListIndex(0);
        return;
    }
    clearEditors();
    cmdDelete.setEnabled(false);
}

} // namespace setupshared
