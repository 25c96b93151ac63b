#pragma once

#include "model/KeyedList.h"
#include "model/ListTargets.h"

#include <QString>
#include <memory>
#include <vector>

class c38SRType;

using SRTypeCollection = KeyedList<c38SRType>;
// The master-list worksheet's types in the order of its rows: position 1 first.
using SRTypeRows = std::vector<std::shared_ptr<c38SRType>>;

// The suppression resource master list of the open data file, in ChildIndex order, cached on
// first use and shared by every resource use; and the note on the source of its data
// (Properties value SRDataSource).
namespace g38SRTypes {

// The cached type with the key; loads the cache first. A key with no type is a ModelError
// (InvalidKey).
std::shared_ptr<c38SRType> GetSRType(qint32 itemKey);
// A freshly read list for the master-list worksheet; the module holds no cache afterwards, so
// the worksheet's objects and the cache never meet.
SRTypeCollection TakeSRTypes();
// The data-source text; an empty one is read again from the data file on every call, unless it
// was set (to empty) since the last save.
QString GetSRDataSource();
// Changes the text in memory; SaveSRDataSource writes it.
void SetSRDataSource(const QString& text);
// Clears the control, then one entry per type: its long name, with its key as item data.
void FillSRTypeList(ListTarget& list);
// Deletes the SRTypes row; the cache is not changed.
void DeleteSRType(qint32 itemKey);
// Whether a resource use of some outcome refers to the type: such a type is not deleted.
bool IsSRTypeInUse(qint32 itemKey);
// Moves the type at position from of the rows to position to (ListPositions::Move): it takes to
// and the types it passes close up, each with its own changes, all written together or none;
// after a failure every position in memory is as it was. The rows keep their order: the
// worksheet sorts its grid by the new positions.
void MoveSRType(const SRTypeRows& rows, qint32 from, qint32 to);
// Deletes the type at the position and renumbers the types after it to their new places, all
// together or none; the type leaves the rows only when the change was written.
void DeleteListedSRType(SRTypeRows& rows, qint32 position);
// Adds a type at the position (ListPositions::Clamp within 1 to the count + 1, so that a
// larger one appends it): its SRTypes row with a new key, and the types from the position on
// one place further down, all together or none. The new type joins the rows at its place.
std::shared_ptr<c38SRType> AddSRType(SRTypeRows& rows, qint32 position, const QString& longName,
                                     const QString& shortName, const QString& unitType,
                                     const QString& unitName, float unitCost);
// Writes the data-source text when it was changed.
void SaveSRDataSource();
// Drops the cache and the data-source text and its changed mark.
void ReleaseSRTypes();
// Internal: reads the table into the cache.
void LoadSRTypes();

} // namespace g38SRTypes
