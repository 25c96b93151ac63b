#include "platform/dao/WorkFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

namespace {

// The hold is a lock of the open file description (so neither another descriptor of this
// process nor SQLite's own locks release it), on a byte far from the range SQLite locks.
constexpr off_t kHoldByte = off_t(1) << 32;

flock HoldRange(short type)
{
    flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = kHoldByte;
    range.l_len = 1;
    return range;
}

bool TakeHold(int fd)
{
    flock range = HoldRange(F_RDLCK);
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// A regular file (no link, no folder) at the path.
bool IsRegularFile(const QString& path)
{
    struct stat st;
    return ::lstat(Encoded(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whether a running write holds the work file; a file that cannot be asked counts as held.
bool IsHeld(const QString& path)
{
    const int fd = ::open(Encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return true;
    flock range = HoldRange(F_WRLCK);
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &range) == 0;
    ::close(fd);
    return !asked || range.l_type != F_UNLCK;
}

const QString kKinds = QStringLiteral("(?:copy|converting)");
const QString kHash = QStringLiteral("[0-9a-f]{12}");

} // namespace

WorkFile::WorkFile(const QString& target, const QString& kind)
{
    const QFileInfo info(target);
    do {
        m_path = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                 QUuid::createUuid().toString(QUuid::Id128).left(12) + QLatin1Char('.') + kind;
    } while (QFileInfo::exists(m_path));
}

WorkFile::~WorkFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WorkFile::Create()
{
    const int fd = ::open(Encoded(m_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (!TakeHold(fd)) {
        ::close(fd);
        QFile::remove(m_path);
        return false;
    }
    m_fd = fd;
    return true;
}

bool WorkFile::Hold()
{
    const int fd = ::open(Encoded(m_path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    if (!TakeHold(fd)) {
        ::close(fd);
        return false;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    return true;
}

void RemoveStaleWorkFiles(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    // A work file of the target, or a work file of a conversion's work file of it; each with or
    // without "-journal".
    const QString name = QRegularExpression::escape(info.fileName());
    const QRegularExpression ours(QStringLiteral("^\\.(?:\\.%1\\.%2\\.converting|%1)\\.%2\\.%3"
                                                 "(-journal)?$")
                                      .arg(name, kHash, kKinds));
    const QStringList entries =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = ours.match(entry);
        if (!match.hasMatch())
            continue;
        const QString path = folder.filePath(entry);
        if (!IsRegularFile(path))
            continue;
        if (!match.captured(1).isEmpty()) {
            // A journal goes with its work file: when that is gone, or left by a killed write.
            const QString main = path.chopped(int(qstrlen("-journal")));
            if (!QFileInfo::exists(main) || (IsRegularFile(main) && !IsHeld(main)))
                QFile::remove(path);
            continue;
        }
        if (!IsHeld(path))
            QFile::remove(path);
    }
}

} // namespace dao
