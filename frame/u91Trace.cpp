#include "frame/u91Trace.h"

#include "frame/ProgramFolder.h"
#include "frame/u92Utilities.h"

#include "platform/text/NumberText.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace u91Trace {

namespace {

const QString TraceLogName = QStringLiteral("Tovala.LOG");
const QString ErrorLogName = QStringLiteral("ERROR.LOG");

// Made once a second: every line of a run of them, one for each zone an import adds, shows it.
QString TimeText()
{
    thread_local QDateTime at;
    thread_local QString text;
    const QDateTime now = u92Utilities::NowToTheSecond();
    if (text.isNull() || now != at) {
        text = now.time().toString(QStringLiteral("hh:mm:ss"));
        at = now;
    }
    return text;
}

QString DateText()
{
    return u92Utilities::Now().date().toString(QStringLiteral("MM/dd/yyyy"));
}

// A log file kept open from write to write: opening the file for every line took longer than
// much of the work it traced (an import writes a line for each of a hundred locations). Each
// write still lands in the file the path names: a log deleted or replaced since, or a path of
// another folder, is opened afresh.
struct OpenLog
{
    QByteArray name;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;

    void Close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    // The file the path names, open for appending (emptied first when asked); false when it
    // cannot be opened.
    bool Reach(const QByteArray& path, bool emptyFirst)
    {
        struct stat named
        {
        };
        if (fd >= 0 && (path != name || ::stat(path.constData(), &named) != 0 ||
                        named.st_dev != device || named.st_ino != inode))
            Close();
        if (fd >= 0)
            return !emptyFirst || ::ftruncate(fd, 0) == 0;
        name = path;
        fd = ::open(path.constData(),
                    O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (emptyFirst ? O_TRUNC : 0), 0666);
        struct stat opened
        {
        };
        if (fd < 0 || ::fstat(fd, &opened) != 0) {
            Close();
            return false;
        }
        device = opened.st_dev;
        inode = opened.st_ino;
        return true;
    }
};

// Writes the lines in one go, so they are in the file when it returns; a log that cannot be
// opened is skipped (tracing must not end the program).
void WriteLines(const QString& logName, const QStringList& lines, bool emptyFirst)
{
    static OpenLog traceLog;
    static OpenLog errorLog;
    OpenLog& log = logName == ErrorLogName ? errorLog : traceLog;
    if (!log.Reach(QFile::encodeName(ProgramFolder::FilePath(logName)), emptyFirst))
        return;
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLocal8Bit();
        bytes += "\r\n";
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(log.fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += written;
    }
}

void Trace(const QStringList& lines)
{
    WriteLines(TraceLogName, lines, false);
}

QString ScreenText()
{
    float width = 0;
    float height = 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const double dpi = screen->logicalDotsPerInch();
            const double twipsPerPixel = dpi > 0 ? 1440.0 / dpi : 15.0;
            width = static_cast<float>(screen->geometry().width() * twipsPerPixel);
            height = static_cast<float>(screen->geometry().height() * twipsPerPixel);
        }
    }
    // Each size as the standard text of a single-precision number.
    return QStringLiteral("Screen: ") + numtext::SingleText(width) + QStringLiteral(" x ") +
           numtext::SingleText(height);
}

} // namespace

void TraceProgramStart(const QString& text)
{
    WriteLines(TraceLogName,
               {QString(), QStringLiteral("* * * * * Program Start * * * * *"), DateText(),
                QStringLiteral("App.Path = ") + ProgramFolder::Path(), ScreenText(),
                TimeText() + QStringLiteral(" Start ") + text, QString()},
               true);
}

void TraceProgramEnd(const QString& text)
{
    Trace({QString(), TimeText() + QStringLiteral(" ") + text,
           QStringLiteral("* * * * * Program End * * * * *"), QString()});
}

void TraceLine(const QString& text)
{
    Trace({TimeText() + QStringLiteral("   ") + text});
}

void TraceFormLoad(const QString& name)
{
    Trace({TimeText() + QStringLiteral("   Load ") + name});
}

void TraceFormUnload(const QString& name)
{
    Trace({TimeText() + QStringLiteral("   Unloaded ") + name});
}

void TraceStart(const QString& text)
{
    Trace({QString(), TimeText() + QStringLiteral(" Start ") + text});
}

void TraceFinished(const QString& text)
{
    Trace({TimeText() + QStringLiteral(" Finished ") + text, QString()});
}

void TraceWarning(const QString& text)
{
    Trace({QString(), TimeText() + QStringLiteral("  Warning! ") + text, QString()});
}

void TraceError(const QString& text)
{
    const QString time = TimeText();
    Trace({QString(), QStringLiteral("* * * ERROR * * *"), time + QStringLiteral("   ") + text,
           QString()});
    WriteLines(ErrorLogName,
               {QString(), QStringLiteral("* * * ERROR * * *"), DateText(),
                time + QStringLiteral("   ") + text, QString()},
               false);
}

} // namespace u91Trace
