#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class ItemListBox;
class QPushButton;
class QWidget;

// The list of resource management areas beside their heading box and objectives, as the main
// program's and the prep program's worksheets keep it alike.
namespace setupshared {

// The selected entry's text follows the heading as it is typed.
void FollowHeading(ItemListBox& list, const QString& heading);

// An area just added: its entry (the heading, the key as item data) goes last and is selected,
// which shows it; Delete is enabled and the heading box takes the focus.
void ShowAddedArea(ItemListBox& list, const QString& heading, qint32 key, QPushButton& cmdDelete,
                   QWidget& headingBox);

// After an area was deleted and the list filled again: the first entry is selected, which
// shows it; with none left the editors are cleared (clearEditors) and Delete is disabled.
void ShowAfterDeletedArea(ItemListBox& list, QPushButton& cmdDelete,
                          const std::function<void()>& clearEditors);

} // namespace setupshared
