#pragma once

#include "frame/ItemDataList.h"

#include <QString>

// Small services of the worksheets and dialogs.
namespace u92Utilities {

// Asks "Do you really want to delete " + what (title "Delete", Yes/No, No the default);
// true only for Yes.
bool ConfirmDelete(const QString& what);

// Selects the first entry whose item data equals data; none (-1) when no entry carries it.
void SelectListItem(ItemDataList& list, qint32 data);
// The item data of the selected entry, 0 when none is selected.
qint32 ListItemData(const ItemDataList& list);
void SelectComboItem(ItemDataList& combo, qint32 data);
qint32 ComboItemData(const ItemDataList& combo);

// The system's date separator: the first character of its short date format that is not a part
// of the date ("/" when there is none).
QString DateSeparator();

// x rounded to n significant digits (halves to even) in single precision; numbers up to 1 in
// size are rounded to n decimal places. A non-finite x is returned unchanged.
float RoundSignificant(float x, qint32 n);

} // namespace u92Utilities
