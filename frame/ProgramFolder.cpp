#include "frame/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFolder {

namespace {
QString g_folder;
} // namespace

QString Path()
{
    if (!g_folder.isEmpty())
        return g_folder;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetPath(const QString& folder)
{
    // Kept without a trailing separator, as the folder paths built from it expect.
    QString cleaned = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    g_folder = cleaned;
}

QString FilePath(const QString& name)
{
    return Path() + QLatin1Char('/') + name;
}

} // namespace ProgramFolder
