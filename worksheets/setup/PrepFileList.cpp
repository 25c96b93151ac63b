/*
 * Lists the .fcd files of a folder with the unit each was made for. BuildFCDFileList hands each
 * matching file to ReadUnitName, which opens it, checks its tables and reads one property. An
 * exception from there becomes a sentence from ProblemOf in that file's entry, so one unreadable
 * file does not stop the listing.
 */
#include "worksheets/setup/PrepFileList.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/Recordset.h"
#include "frame/PrepSchema.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace tovala {

namespace {

// The unit name of one prep file; throws when the file cannot be read.
QString ReadUnitName(const QString& path)
{
    // Read-only: listing the files must never change one.
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    std::unique_ptr<dao::Recordset> rs = db->OpenTable(QStringLiteral("Properties"));
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    // A file the import would refuse is said to be so now.
    rs->Seek(QStringLiteral("="), QStringLiteral("DataFormatID"));
    // A "3.00.00" file gets its ManagementGoals table only when the import converts it, so here
    // the table may be absent.
    const bool withGoals =
        u19RowData::FieldString(*rs, QStringLiteral("Value")) != QLatin1String("3.00.00");
    const QStringList faults = PrepSchema::PrepFileFaults(*db, withGoals);
    if (!faults.isEmpty())
        throw dao::DaoError(dao::err::NotADatabase, faults.join(QLatin1Char(' ')));
    rs->Seek(QStringLiteral("="), QStringLiteral("UnitName"));
    QString unitName;
    // A missing unit name is only a warning: the entry keeps an empty problem and still counts as
    // importable.
    if (rs->NoMatch())
        u91Trace::TraceWarning(QStringLiteral("Tovala Vure file has no unit name"));
    else
        unitName = u19RowData::FieldString(*rs, QStringLiteral("Value"));
    rs->Close();
    db->Close();
    return unitName;
}

// Why a file cannot be imported, in words for the user.
QString ProblemOf(const std::exception& error)
{
    const auto* daoError = dynamic_cast<const dao::DaoError*>(&error);
    // An error that is not a DaoError is switched on as 0 and takes the default, as do the table
    // faults thrown above.
    switch (daoError ? daoError->Number() : 0) {
    case dao::err::FileInUse:
        return QStringLiteral("The file is in use by another program.");
    case dao::err::Damaged:
        return QStringLiteral("The file is damaged.");
    default:
        return QStringLiteral("The file is not a Tovala Vure file.");
    }
}

} // namespace

std::vector<PrepFileEntry> BuildFCDFileList(const QString& folder)
{
    u91Trace::TraceLine(QStringLiteral("frmImport.BuildFCDFileList for ") + folder);
    std::vector<PrepFileEntry> entries;
    const QDir dir(folder);
    // Hidden and system files have to be asked for, because QDir::Files alone leaves them out.
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        if (!file.fileName().endsWith(QLatin1String(".fcd"), Qt::CaseInsensitive))
            continue;
        u91Trace::TraceLine(file.fileName() + QStringLiteral("  "));
        try {
            // ReadUnitName runs before anything is added, so a file that throws gets just the one
            // entry made in the catch.
            entries.push_back({file.fileName(), ReadUnitName(file.filePath()), QString()});
        } catch (const std::exception& error) {
            u91Trace::TraceWarning(QStringLiteral("Error reading ") + file.fileName());
            u91Trace::TraceLine(dao::ErrorText(error));
            entries.push_back({file.fileName(), QString(), ProblemOf(error)});
        }
    }
    return entries;
}

} // namespace tovala
