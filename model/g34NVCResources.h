#pragma once

#include <QString>

// The names of the 14 resources valued by net value change (table NVCResources), one list for
// the whole data file, read on first use and kept until ResetResourceNames.
namespace g34NVCResources {

// The name of resource 1..14 ("" when its row is missing); reads all 14 first when not loaded.
// Another resource number throws std::out_of_range.
QString GetResourceName(qint32 resource);
// Sets the name in memory and marks it changed; nothing is written.
void SetResourceName(qint32 resource, const QString& name);
// Forgets the names, so the next GetResourceName reads them again (every data-file load).
void ResetResourceNames();
// Reads the 14 names.
void LoadResourceNames();
// Writes every name changed since the last save, adding a missing row.
void SaveResourceNames();

} // namespace g34NVCResources
