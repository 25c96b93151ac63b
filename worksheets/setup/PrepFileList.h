#pragma once

#include <QString>
#include <vector>

// The prep data files (*.fcd) that the import wizard offers.
namespace tovala {

// One prep file: its name without folder and the unit it was made for, or why it cannot be
// imported.
struct PrepFileEntry
{
    QString fileName;
    QString unitName;
    QString problem; // "" for a file that can be imported
};

// BuildFCDFileList: every file of the folder whose name ends in ".fcd", whatever the letter
// case, in the order the file system gives them, each with its UnitName. A file is opened for
// reading only, shared with others, and only long enough to read that name and check its
// tables; one that cannot be read (held by another program, damaged, no prep file, a table or
// field missing) is listed with the reason as its problem and the trace warning "Error reading "
// and its name, and one without a UnitName row is listed with an empty unit name and the
// warning "Tovala Vure file has no unit name". The folder path ends with a separator.
std::vector<PrepFileEntry> BuildFCDFileList(const QString& folder);

} // namespace tovala
