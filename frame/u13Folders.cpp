/*
 * Picks a starting folder by probing fixed names under the program folder, and compares and
 * shortens paths. The folder functions probe anew on each call and keep no result, so a folder
 * added or removed meanwhile counts from the next call. When no probe succeeds they log a warning
 * and return the program folder itself, unprobed.
 */
#include "frame/u13Folders.h"

#include "frame/ProgramFolder.h"
#include "frame/u91Trace.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace u13Folders {

namespace {

// The error number of a listing of a folder that is not there ("Path not found").
constexpr int PathNotFound = 76;

// Lists the folder as the probe does; 0 when the listing works, else the error number.
int ProbeFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // A plain file of that name, or a folder that cannot be read, gives the same 76 as a missing
    // one.
    if (!info.exists() || !info.isDir() || !info.isReadable())
        return PathNotFound;
    return 0;
}

} // namespace

QString DataPath()
{
    const QString programFolder = ProgramFolder::Path();
    const QString data = ProgramFolder::FilePath(QStringLiteral("TovalaData"));
    if (ProbeFolder(data) == 0)
        return data;
    const QString data99 = ProgramFolder::FilePath(QStringLiteral("DATA99"));
    const int err = ProbeFolder(data99);
    if (err == 0)
        return data99;
    u91Trace::TraceWarning(QStringLiteral("  Err = ") + QString::number(err) +
                           QStringLiteral(", DataPath = ") + programFolder);
    return programFolder;
}

QString CostsPath()
{
    const QString programFolder = ProgramFolder::Path();
    const QString costs = ProgramFolder::FilePath(QStringLiteral("Costs"));
    const int err = ProbeFolder(costs);
    if (err == 0)
        return costs;
    u91Trace::TraceWarning(QStringLiteral("  Err = ") + QString::number(err) +
                           QStringLiteral(", CostsPath = ") + programFolder);
    return programFolder;
}

QString FileNameOnly(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // A missing separator gives -1, so the larger index is the last of either kind: "C:\a/b.tvl"
    // gives max(2, 4) = 4, hence "b.tvl".
    const int last =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (last < 0)
        return path;
    return path.mid(last + 1);
}

bool SameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // The canonical path of a missing file is empty; without the first test two missing files
    // would compare as the same.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace u13Folders
