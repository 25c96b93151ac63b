#include "frame/u91Trace.h"

#include "frame/ProgramFolder.h"
#include "frame/u92Utilities.h"

#include "platform/text/NumberText.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace u91Trace {

namespace {

const QString TraceLogName = QStringLiteral("Tovala.LOG");
const QString ErrorLogName = QStringLiteral("ERROR.LOG");

QString TimeText()
{
    return u92Utilities::Now().time().toString(QStringLiteral("hh:mm:ss"));
}

QString DateText()
{
    return u92Utilities::Now().date().toString(QStringLiteral("MM/dd/yyyy"));
}

// Writes the lines in one go and closes the file, so they are on disk when it returns; a log
// that cannot be opened is skipped (tracing must not end the program).
void WriteLines(const QString& logName, const QStringList& lines, bool emptyFirst)
{
    QFile file(ProgramFolder::FilePath(logName));
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (emptyFirst ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(mode))
        return;
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLocal8Bit();
        bytes += "\r\n";
    }
    file.write(bytes);
    file.close();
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
