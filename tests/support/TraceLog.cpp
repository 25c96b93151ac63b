/*
 * Reads a log from start to end and keeps the matching lines; a log that cannot be opened gives an
 * empty list.
 */
#include "tests/support/TraceLog.h"

#include <QFile>
#include <QTextStream>

QStringList TraceLogLines(const QString& logPath, const QString& containing)
{
    QStringList lines;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&log);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.contains(containing))
            lines << line.mid(line.indexOf(QLatin1Char(' '))).trimmed();
    }
    return lines;
}
