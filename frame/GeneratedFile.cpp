#include "frame/GeneratedFile.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"

#include <QFile>

#include <filesystem>
#include <memory>

namespace GeneratedFile {

void WriteDatabase(const QString& path, const std::function<void(dao::Database&)>& fill)
{
    const QString partial = path + QStringLiteral(".part");
    // A leftover of an interrupted run would make the creation fail.
    QFile::remove(partial);
    {
        std::unique_ptr<dao::Database> db = dao::Database::Create(partial);
        try {
            // One commit: the file is put in place whole or not at all anyway, and a commit of
            // each row would cost a disk sync each.
            dao::Transaction build(*db);
            fill(*db);
            build.Commit();
            db->Close();
        } catch (...) {
            db.reset();
            QFile::remove(partial);
            throw;
        }
    }
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(partial.toStdString()),
                            std::filesystem::path(path.toStdString()), error);
    if (error) {
        QFile::remove(partial);
        throw dao::DaoError(dao::err::General,
                            QStringLiteral("Cannot write %1: %2")
                                .arg(path, QString::fromStdString(error.message())));
    }
}

} // namespace GeneratedFile
