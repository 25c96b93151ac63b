/*
 * Builds a prep data file by copying an empty template and filling it through a database that
 * stays open exclusively until Close or the destructor. The adding methods write straight to that
 * database, so they must not be called after Close. A test has to close or drop the builder before
 * the wizard reads the file. Cell values are computed from their keys, which lets a test work out
 * the expected number without reading the prep file.
 */
#include "PrepFileBuilder.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "frame/PrepSchema.h"

#include <QFile>
#include <QTemporaryDir>

QString PrepTemplatePath()
{
    const QString built = QStringLiteral(TOVALA_PROGRAM_DIR "/FCD.new");
    if (QFile::exists(built))
        return built;
    // Both statics live until the process ends, so the folder and the template in it outlast each
    // builder that copies them. The lambda runs once, on the first call that finds no built
    // template.
    static QTemporaryDir generatedFolder;
    static const QString generated = [] {
        const QString file = generatedFolder.filePath(QStringLiteral("FCD.new"));
        PrepSchema::WriteFcdTemplate(file);
        return file;
    }();
    return generated;
}

PrepFileBuilder::PrepFileBuilder(const QString& path) : m_path(path)
{
    // QFile::copy refuses to overwrite, so a file left at this path has to go first.
    QFile::remove(path);
    // A plain copy: the build's template is read by cases running side by side.
    QFile::copy(PrepTemplatePath(), path);
    // The copy takes over the template's permissions, which may be read-only, and the database
    // must be writable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    m_db = dao::Database::Open(path, dao::OpenMode::Exclusive);
}

PrepFileBuilder::~PrepFileBuilder()
{
    Close();
}

void PrepFileBuilder::Close()
{
    // A second call does nothing, so the destructor can follow an explicit Close.
    if (m_db) {
        m_db->Close();
        m_db.reset();
    }
}

PrepFileBuilder& PrepFileBuilder::Label(const QString& label)
{
    m_db->Execute(QStringLiteral("DELETE FROM Properties WHERE Property = 'DataFormatID'"));
    if (!label.isEmpty())
        Property(QStringLiteral("DataFormatID"), label);
    return *this;
}

PrepFileBuilder& PrepFileBuilder::Property(const QString& key, const QString& value)
{
    // Deleting first makes this a replacement: setting a key twice leaves one row with the later
    // value.
    m_db->Execute(QStringLiteral("DELETE FROM Properties WHERE Property = ?1"), {key});
    m_db->Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES (?1, ?2)"),
                  {key, value});
    return *this;
}

qint32 PrepFileBuilder::Goal(const QString& area, const QString& explanation)
{
    auto rs = m_db->OpenTable(QStringLiteral("ManagementGoals"));
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->AddNew();
    // The new row's key can be read as soon as AddNew has run, before Update stores the row.
    const qint32 key = rs->Field(QStringLiteral("Key")).toInt();
    rs->SetField(QStringLiteral("ManagementArea"), area);
    rs->SetField(QStringLiteral("Explanation"), explanation);
    rs->Update();
    rs->Close();
    return key;
}

float PrepFileBuilder::TopSize(qint32 zoneKey, qint32 sizeClass)
{
    // In 64 bits: a zone key near the Long range would overflow.
    return float(qint64(zoneKey) * 1000 + sizeClass);
}

float PrepFileBuilder::Cost(qint32 sizeClass)
{
    return float(sizeClass * 10);
}

float PrepFileBuilder::NVC(qint32 locationCode, qint32 resource, qint32 level)
{
    // Code 1203, resource 14, level 6 gives -(120300 + 14) - 0.6 = -120314.6. Floats of that size
    // are less than 0.01 apart, so neighbouring levels remain distinct.
    return -(float(qint64(locationCode) * 100 + resource) + float(level) / 10.0f);
}

qint32 PrepFileBuilder::Zone(const QString& name, qint32 rlCount, qint32 key)
{
    auto zones = m_db->OpenTable(QStringLiteral("FMZList"));
    zones->SetIndex(QStringLiteral("PrimaryKey"));
    zones->AddNew();
    if (key != 0)
        zones->SetField(QStringLiteral("Key"), key);
    // Reading the key back covers both cases, the one set above and the one the table assigned.
    const qint32 zoneKey = zones->Field(QStringLiteral("Key")).toInt();
    zones->SetField(QStringLiteral("Name"), name);
    zones->SetField(QStringLiteral("RLCount"), rlCount);
    zones->Update();
    zones->Close();
    // One transaction holds all the detail rows; for three locations that is 9 + 3 x 14 = 51
    // inserts.
    dao::Transaction transaction(*m_db);
    for (qint32 c = 1; c <= 9; ++c)
        m_db->Execute(QStringLiteral("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence, "
                                     "TopSize, Cost) VALUES (?1, ?2, ?3, ?4)"),
                      {zoneKey, c, TopSize(zoneKey, c), Cost(c)});
    // A location has two digits in its code. Location 101 of zone 12 would get 1301, the code of
    // zone 13's first location, so rows stop at 99 while RLCount keeps the full number.
    for (qint32 location = 1; location <= std::min(rlCount, 99); ++location) {
        const qint32 code = zoneKey * 100 + location;
        for (qint32 r = 1; r <= 14; ++r) {
            QVariantList values{code, r};
            for (qint32 level = 1; level <= 6; ++level)
                values << NVC(code, r, level);
            m_db->Execute(QStringLiteral("INSERT INTO NVCPerAcre (FMZRLKey, ResourceNumber, FIL1, "
                                         "FIL2, FIL3, FIL4, FIL5, FIL6) VALUES (?1, ?2, ?3, ?4, "
                                         "?5, ?6, ?7, ?8)"),
                          values);
        }
    }
    transaction.Commit();
    return zoneKey;
}

PrepFileBuilder& PrepFileBuilder::Resource(qint32 sequence, const QString& longName,
                                           const QString& shortName, const QString& unitType,
                                           const QString& units, float cost,
                                           const QVariant& category)
{
    m_db->Execute(QStringLiteral("INSERT INTO SRMasterList (Sequence, LongName, ShortName, "
                                 "UnitType, Units, Cost, Category) VALUES (?1, ?2, ?3, ?4, ?5, "
                                 "?6, ?7)"),
                  {sequence, longName, shortName, unitType, units, cost, category});
    return *this;
}

PrepFileBuilder& PrepFileBuilder::Exec(const QString& sql, const QVariantList& params)
{
    m_db->Execute(sql, params);
    return *this;
}

PrepFileBuilder& PrepFileBuilder::DropTable(const QString& table)
{
    m_db->DeleteTable(table);
    return *this;
}
