#pragma once

#include <QString>

// The names of the fourteen resources of the prep file's net value change tables (table
// NVCResources), shared by the tables of every zone and location: read on first use after the
// file is opened, written back at each save of the NVC table worksheet, forgotten when the
// file is closed so that the next file shows its own names.
namespace vure::g34NVCResources {

// The name of resource 1 to 14 ("" when its row is missing); the names are read first when
// they are not yet. Another resource number throws std::out_of_range.
QString GetResourceName(qint32 resource);
// Stores the name in memory and marks it changed; nothing is written.
void SetResourceName(qint32 resource, const QString& name);
// Reads the fourteen names of the loaded file.
void LoadResourceNames();
// Writes every name changed since the last save, all or none; a row missing from the file is
// added.
void SaveResourceNames();
// Forgets the names and their change marks.
void ResetResourceNames();

} // namespace vure::g34NVCResources
