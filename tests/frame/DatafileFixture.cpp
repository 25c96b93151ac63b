/*
 * Builds, reads back and resets what the data file tests work on. The Make functions write a file
 * straight through the dao layer and close it again, so the code under test meets it as a finished
 * file on the disk, and StoredProperty reads one back the same way. The constructor and destructor
 * of FrameTest set and undo the state the tests share: the program folder, the edition, the legacy
 * converter and the loaded data file.
 */
#include "DatafileFixture.h"

#include "frame/DataFileSchema.h"
#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QFile>

namespace framefixture {

void MakeDatafile(const QString& path, const PropertyRows& properties, int zones,
                  const QStringList& without)
{
    std::unique_ptr<dao::Database> db = dao::Database::Create(path);
    dao::Transaction build(*db); // one commit, not one disk sync a row
    for (const DataFileSchema::TableDef& table : DataFileSchema::CurrentTables()) {
        if (!without.contains(table.name))
            DataFileSchema::CreateTable(*db, table);
    }
    // Rows can be added only where the loop above has made the table.
    if (!without.contains(QStringLiteral("Properties"))) {
        std::unique_ptr<dao::Recordset> rs = db->OpenTable(QStringLiteral("Properties"));
        for (const auto& row : properties) {
            rs->AddNew();
            rs->SetField(QStringLiteral("Property"), row.first);
            rs->SetField(QStringLiteral("Value"), row.second);
            rs->Update();
        }
    }
    // Numbered from 1: zones = 2 gives "Zone 1" and "Zone 2", and 0 adds no row.
    for (int i = 1; i <= zones; ++i)
        db->Execute(QStringLiteral("INSERT INTO FMZList (Name) VALUES (?1)"),
                    {QStringLiteral("Zone %1").arg(i)});
    build.Commit();
    db->Close();
}

void MakeCurrentFile(const QString& path, const QString& stamp)
{
    MakeDatafile(path, {{QStringLiteral("DataFormatID"), QStringLiteral("04.01.01")},
                        {QStringLiteral("ProgramID"), stamp}});
}

QString StoredProperty(const QString& path, const QString& key)
{
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    std::unique_ptr<dao::Recordset> rs = db->OpenTable(QStringLiteral("Properties"));
    // Seek looks the key up in the current index, so the index has to be set first.
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->Seek(QStringLiteral("="), key);
    const QString value =
        rs->NoMatch() ? QStringLiteral("<none>") : rs->Field(QStringLiteral("Value")).toString();
    rs->Close();
    db->Close();
    return value;
}

void CopyTemplate(const QString& path)
{
    static QTemporaryDir folder;
    // Runs on the first call only; folder is declared before it because the lambda writes into it.
    static const QString generated = [] {
        const QString file = folder.filePath(QStringLiteral("TVL.new"));
        TemplateSchema::WriteTemplate(file);
        return file;
    }();
    // QFile::copy refuses to replace an existing file.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(generated, path));
}

QStringList FileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
    // An empty file splits into one empty piece, so it too ends as an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

FrameTest::FrameTest()
{
    ProgramFolder::SetPath(m_dir.path());
    u11Datafile::SetProgramEdition(Edition::Standard);
    u11Datafile::SetLegacyConverter(nullptr);
}

FrameTest::~FrameTest()
{
    // Members are destroyed after this body, so the file is closed while its folder still exists.
    if (u11Datafile::DatafileDB())
        u11Datafile::CloseDatafile();
    u11Datafile::SetLegacyConverter(nullptr);
    u11Datafile::SetProgramEdition(Edition::Standard);
    ProgramFolder::SetPath(QString());
}

QStringList FrameTest::TraceLog() const
{
    return FileLines(PathOf(QStringLiteral("Tovala.LOG")));
}

QStringList FrameTest::ErrorLog() const
{
    return FileLines(PathOf(QStringLiteral("ERROR.LOG")));
}

} // namespace framefixture
