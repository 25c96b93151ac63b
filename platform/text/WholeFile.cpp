#include "platform/text/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/statvfs.h>

namespace text {

namespace {

// Whether the folder has less room than the file needs: the reason a write most often fails,
// which Qt does not always name (a failed sync reports an unknown error).
bool NoRoomFor(const QString& path, qint64 size)
{
    struct statvfs fs;
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &fs) != 0)
        return false;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize) < size + 4096;
}

} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return QString();
    if (errno == ENOSPC || file.error() == QFileDevice::ResourceError ||
        NoRoomFor(path, bytes.size()))
        return QStringLiteral("The disk is full.");
    return file.errorString();
}

} // namespace text
