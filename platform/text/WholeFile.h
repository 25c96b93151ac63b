#pragma once

#include <QByteArray>
#include <QString>

namespace text {

// Writes a whole file the programs produce (a saved report, exported topics): under a temporary
// name, then put in place, so that the path holds either the file it held or the whole new one.
// Returns "" when written, else why not, in words for the user: "The disk is full." when there
// is no room for it.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace text
