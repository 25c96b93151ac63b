#pragma once

#include "platform/dao/WorkFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <memory>

// What copies and conversions that were killed leave beside their target, and files that only
// look like it, for the cases of their removal.
namespace workfiles {

struct Planted
{
    QStringList stale;  // ours, held by no write: removed by the next copy or conversion
    QStringList others; // never touched
    std::unique_ptr<dao::WorkFile> held; // a running write's own: kept
};

inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Plants them beside the target (the target itself is not made).
inline Planted Plant(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString n = info.fileName();
    Planted planted;
    planted.stale = {
        "." + n + ".0123456789ab.copy",
        "." + n + ".0123456789ab.copy-journal",
        "." + n + ".a1b2c3d4e5f6.converting",
        "." + n + ".a1b2c3d4e5f6.converting-journal",
        "." + n + ".ffffffffffff.converting-journal", // its work file already gone
        ".." + n + ".a1b2c3d4e5f6.converting.00000000aaaa.copy",
        ".." + n + ".999999999999.converting.00000000bbbb.copy-journal",
    };
    planted.others = {
        "." + n + ".0123456789ab.copy.bak",
        "." + n + ".0123456789AB.copy",
        "." + n + ".0123456789a.copy",
        "." + n + ".0123456789ab.copied",
        "." + n + ".0123456789ab.copy-journal.old",
        n + ".0123456789ab.copy",
        ".Other" + n + ".0123456789ab.copy",
        "kept.txt",
        "." + n + ".dddddddddddd.copy", // a link to kept.txt
    };
    for (const QString& name : planted.stale)
        Write(folder.filePath(name), "SQLite format 3");
    for (const QString& name : planted.others)
        if (!name.endsWith(QLatin1String(".dddddddddddd.copy")))
            Write(folder.filePath(name), "someone else's");
    QFile::link(folder.filePath(QStringLiteral("kept.txt")),
                folder.filePath("." + n + ".dddddddddddd.copy"));
    folder.mkdir("." + n + ".cccccccccccc.copy");
    planted.others << "." + n + ".cccccccccccc.copy"; // a folder
    planted.held = std::make_unique<dao::WorkFile>(target, QStringLiteral("copy"));
    planted.held->Create();
    planted.others << QFileInfo(planted.held->Path()).fileName();
    return planted;
}

// Every name in the folder, hidden ones included.
inline QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace workfiles
