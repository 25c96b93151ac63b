#include "worksheets/setup/PrepFileList.h"

#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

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
    rs->Seek(QStringLiteral("="), QStringLiteral("UnitName"));
    QString unitName;
    if (rs->NoMatch())
        u91Trace::TraceWarning(QStringLiteral("Tovala Vure file has no unit name"));
    else
        unitName = u19RowData::FieldString(*rs, QStringLiteral("Value"));
    rs->Close();
    db->Close();
    return unitName;
}

} // namespace

std::vector<PrepFileEntry> BuildFCDFileList(const QString& folder)
{
    u91Trace::TraceLine(QStringLiteral("frmImport.BuildFCDFileList for ") + folder);
    std::vector<PrepFileEntry> entries;
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        if (!file.fileName().endsWith(QLatin1String(".fcd"), Qt::CaseInsensitive))
            continue;
        u91Trace::TraceLine(file.fileName() + QStringLiteral("  "));
        try {
            entries.push_back({file.fileName(), ReadUnitName(file.filePath())});
        } catch (const std::exception&) {
            u91Trace::TraceWarning(QStringLiteral("Error reading ") + file.fileName());
        }
    }
    return entries;
}

} // namespace tovala
