#pragma once

#include <QString>
#include <QStringList>

// The lines of a trace log that contain the text, without the time that begins each line.
QStringList TraceLogLines(const QString& logPath, const QString& containing);
