#pragma once

#include "model/KeyedList.h"
#include "model/c51Alternative.h"

#include <memory>

class ListTarget;

// The loaded alternatives in display order, the selected alternative (Properties
// "SelectedAlternativeKey"), and the adding, deleting and saving of alternatives.
namespace g51Alternatives {

using AlternativeList = KeyedList<c51Alternative>;

// The collection, loaded first when it does not exist. A holder keeps its list after a release.
std::shared_ptr<AlternativeList> GetAlternatives();
// The loaded alternative of the key; a key that names none is a ModelError.
std::shared_ptr<c51Alternative> GetAlternative(qint32 itemKey);
// The alternative named by SelectedAlternativeKey; nullptr when none.
std::shared_ptr<c51Alternative> GetSelectedAlternative();
void SetSelectedAlternative(const c51Alternative& alternative);
qint32 GetSelectedAlternativeKey();
// Clears the list and adds each alternative's Label with its ItemKey as item data.
void FillAlternativeList(ListTarget& list);
// SaveChanges of every loaded alternative.
void SaveAlternatives();
// Drops the collection, then the shared worst-case outcome.
void ReleaseAlternatives();
// Adds the Items row, the three outcome rows with their burn areas, and the object, as one
// change.
std::shared_ptr<c51Alternative> NewAlternative(const QString& letter);
// Deletes the alternative with its outcomes and what hangs on them, as one change, and removes
// it from the collection.
void DeleteAlternative(qint32 itemKey);
// Builds the collection from the table.
void LoadAlternatives();

} // namespace g51Alternatives
