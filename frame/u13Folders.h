#pragma once

#include <QString>

// The folders where data files and prep files are offered.
namespace u13Folders {

// program folder/"TovalaData", else program folder/"DATA99", else the program folder itself
// (with a warning in the trace log); no trailing separator.
QString DataPath();
// program folder/"Costs", else the program folder (with a warning); no trailing separator.
QString CostsPath();
// The text after the last path separator ("\" or "/"); the whole path when it has none, ""
// for "" and for a path that ends in a separator.
QString FileNameOnly(const QString& path);
// Whether two paths name the same existing file, through links, "./" and ".." included.
bool SameFile(const QString& a, const QString& b);

} // namespace u13Folders
