#pragma once

#include "frame/TemplateSchema.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <memory>

// Helpers of the tests that work on data files made from the template (header only: each test
// program that includes it links the frame and the data layer).
namespace datafilevalues {

// The template of the build "TVL.new", or one generated once per test program when the build
// has not made it yet.
inline QString TemplatePath()
{
    const QString built = QStringLiteral(TOVALA_PROGRAM_DIR "/TVL.new");
    if (QFile::exists(built))
        return built;
    static QTemporaryDir generatedFolder;
    static const QString generated = [] {
        const QString file = generatedFolder.filePath(QStringLiteral("TVL.new"));
        TemplateSchema::WriteTemplate(file);
        return file;
    }();
    return generated;
}

// The first column of the first row of a query; invalid when it gives no row.
inline QVariant FirstValue(dao::Database& db, const QString& sql, const QVariantList& params)
{
    std::unique_ptr<dao::Recordset> rs = db.OpenRecordset(sql, params);
    QVariant value;
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        value = rs->Field(rs->FieldNames().value(0));
    }
    rs->Close();
    return value;
}

} // namespace datafilevalues
