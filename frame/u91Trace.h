#pragma once

#include <QString>

// The running trace log "Tovala.LOG" and the error log "ERROR.LOG" in the program folder.
// Every writer opens the file, appends whole lines (CR LF) and closes it again, so each line is
// on disk when the call returns. A log that cannot be written is skipped silently: tracing
// must never stop the program.
namespace u91Trace {

// Empties the trace log and writes the start block (date, program folder, screen size).
void TraceProgramStart(const QString& text);
void TraceProgramEnd(const QString& text);
void TraceLine(const QString& text);
void TraceFormLoad(const QString& name);
void TraceFormUnload(const QString& name);
// Around a longer action, with the same text.
void TraceStart(const QString& text);
void TraceFinished(const QString& text);
void TraceWarning(const QString& text);
// Writes the error block to the trace log, then (with the date) to the error log.
void TraceError(const QString& text);

} // namespace u91Trace
