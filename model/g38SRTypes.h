#pragma once

#include "model/KeyedList.h"
#include "model/ListTargets.h"

#include <QString>
#include <memory>

class c38SRType;

using SRTypeCollection = KeyedList<c38SRType>;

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
// Writes the data-source text when it was changed.
void SaveSRDataSource();
// Drops the cache and the data-source text and its changed mark.
void ReleaseSRTypes();
// Internal: reads the table into the cache.
void LoadSRTypes();

} // namespace g38SRTypes
