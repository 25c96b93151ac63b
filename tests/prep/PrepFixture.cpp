#include "tests/prep/PrepFixture.h"

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "platform/dao/Recordset.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepDatatables.h"
#include "frame/PrepSchema.h"
#include "prep/UnitNames.h"
#include "tests/support/TraceLog.h"

#include <QDir>

void PrepFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    ProgramFolder::SetPath(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Costs")));
    PrepSchema::WriteFcdTemplate(folder.filePath(QStringLiteral("FCD.new")));
    UnitNames::WriteUnitNames(folder.filePath(QStringLiteral("fcdname.dat")));
    ProgramWiring::Unwire();
    ProgramWiring::WireVure();
}

void PrepFixture::TearDown()
{
    WorksheetDispatch::UnloadCurrentWorksheet();
    PrepDatatables::CloseDatafile();
    PrepDatafile::PrepFileName.clear();
    PrepDatafile::PrepUnitName.clear();
    ProgramWiring::Unwire();
    ProgramFolder::SetPath(QString());
}

QString PrepFixture::CostsFile(const QString& name) const
{
    return folder.filePath(QStringLiteral("Costs/") + name);
}

QString PrepFixture::TraceLog() const
{
    return folder.filePath(QStringLiteral("Tovala.LOG"));
}

QStringList PrepFixture::TraceLines(const QString& containing) const
{
    return TraceLogLines(TraceLog(), containing);
}

void PrepFixture::LoadNewFile(const QString& name)
{
    dao::Database::CopyClosedFile(folder.filePath(QStringLiteral("FCD.new")), CostsFile(name));
    ASSERT_TRUE(PrepDatafile::OpenDatatables(CostsFile(name)));
    ASSERT_EQ(PrepDatatables::OpenRecordsets(), PrepDatatables::Opened);
    PrepDatafile::PrepFileName = name;
}

dao::Database& PrepFixture::Db() const
{
    return *u11Datafile::DatafileDB();
}

QVariant PrepFixture::Value(const QString& sql, const QVariantList& params) const
{
    std::unique_ptr<dao::Recordset> rs = Db().OpenRecordset(sql, params);
    const QVariant value = rs->IsEOF() ? QVariant() : rs->Field(rs->FieldNames().first());
    rs->Close();
    return value;
}

int PrepFixture::Count(const QString& table, const QString& where, const QVariantList& params) const
{
    return Value(QStringLiteral("SELECT count(*) AS n FROM ") + table +
                     (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                 params)
        .toInt();
}

void MakePrepFile(const QString& path, const std::function<void(dao::Database&)>& change)
{
    std::unique_ptr<dao::Database> db = dao::Database::Create(path);
    dao::Transaction build(*db); // one commit, not one disk sync a row
    PrepSchema::CreateTables(*db);
    PrepSchema::WriteTemplateRows(*db);
    if (change)
        change(*db);
    build.Commit();
    db->Close();
}

void SetFormatLabel(dao::Database& db, const QString& label)
{
    if (label.isEmpty())
        db.Execute(QStringLiteral("DELETE FROM Properties WHERE Property = 'DataFormatID'"));
    else
        db.Execute(QStringLiteral("UPDATE Properties SET Value = ?1 WHERE Property = "
                                  "'DataFormatID'"),
                   {label});
}
