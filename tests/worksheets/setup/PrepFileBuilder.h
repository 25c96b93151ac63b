#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <memory>

namespace dao {
class Database;
}

// A prep data file for the import's cases, made as the prep program makes one: a copy of the
// template "FCD.new" filled through the data layer. Every zone gets its nine cost rows and the
// fourteen net value change rows of each location, with values that tell the rows apart:
// TopSize = key x 1000 + class, Cost = class x 10; FILn of location code c and resource r is
// -(c x 100 + r) - n / 10.
class PrepFileBuilder
{
public:
    explicit PrepFileBuilder(const QString& path);
    ~PrepFileBuilder();

    // The Properties rows; an empty label removes the DataFormatID row.
    PrepFileBuilder& Label(const QString& label);
    PrepFileBuilder& Property(const QString& key, const QString& value);
    // A management goal; returns its key.
    qint32 Goal(const QString& area, const QString& explanation);
    // A zone with its rows (key 0: the next key); returns its key.
    qint32 Zone(const QString& name, qint32 rlCount, qint32 key = 0);
    // A resource of the master list.
    PrepFileBuilder& Resource(qint32 sequence, const QString& longName, const QString& shortName,
                              const QString& unitType, const QString& units, float cost,
                              const QVariant& category = {});
    // Runs a statement on the file (to remove rows or tables a case needs gone).
    PrepFileBuilder& Exec(const QString& sql, const QVariantList& params = {});
    PrepFileBuilder& DropTable(const QString& table);

    // The values the rows of a zone or a location carry.
    static float TopSize(qint32 zoneKey, qint32 sizeClass);
    static float Cost(qint32 sizeClass);
    static float NVC(qint32 locationCode, qint32 resource, qint32 level);

    dao::Database& Db() { return *m_db; }
    // Closes the file; the builder is done.
    void Close();

private:
    QString m_path;
    std::unique_ptr<dao::Database> m_db;
};

// The prep-file template of the build, or one made here when the build has not made it.
QString PrepTemplatePath();
