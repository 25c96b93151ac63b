#pragma once

#include "frame/ItemDataList.h"

#include <QDateTime>
#include <QString>

#include <functional>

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

// The present moment as every program reads it for the dates and times it fills in: the
// system's clock, or the one a test sets (an empty one: the system's again).
QDateTime Now();
void SetClock(std::function<QDateTime()> clock);
// Now, with the system's clock read to the whole second, for what is asked for again and again
// (the time of every trace line): its local time is worked out once a second rather than at
// every call, as working it out reads the time zone's rules afresh.
QDateTime NowToTheSecond();

// x rounded to n significant digits (halves to even) in single precision; numbers up to 1 in
// size are rounded to n decimal places. A non-finite x is returned unchanged.
float RoundSignificant(float x, qint32 n);

} // namespace u92Utilities
