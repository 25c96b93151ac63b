#pragma once

#include <QString>

// The folder of the running program: where the logs, the template "TVL.new" and the data
// folders live. It defaults to the folder of the executable; tests and tools point it elsewhere.
namespace ProgramFolder {

QString Path();
// An empty path goes back to the folder of the executable.
void SetPath(const QString& folder);
// The path of a file or folder directly in the program folder.
QString FilePath(const QString& name);

} // namespace ProgramFolder
