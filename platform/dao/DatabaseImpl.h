#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Schema.h"

#include <QHash>
#include <QString>
#include <map>
#include <set>
#include <vector>

struct sqlite3;

namespace dao {

// What the data layer knows of one table: Jet's fields and indexes, and the SQLite names of
// the indexes (SQLite index names are global to the file, Jet's belong to a table).
struct TableMeta
{
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
    QStringList sqlIndexNames;                  // parallel to indexes
    int FieldIndex(const QString& field) const; // -1 when absent; case-insensitive
    int IndexIndex(const QString& index) const;
};

// A recordset registers with its database, which detaches it when the database closes, so a
// recordset that outlives its database fails cleanly instead of touching freed memory.
struct RecordsetLink
{
    virtual ~RecordsetLink() = default;
    virtual void Detach() = 0;
};

// The state of an open database shared with its recordsets.
struct Database::Impl
{
    sqlite3* db = nullptr;
    int lockFd = -1;
    QString lockKey;
    QString path;
    OpenMode mode = OpenMode::Exclusive;
    bool inTransaction = false;
    bool columnChecks = true; // off for the copy of an outside database, which is taken as is
    // Versions let a recordset notice that rows changed under it: every write through a
    // recordset raises its table's version; an Execute or a rollback raises all of them.
    quint64 epoch = 1;
    quint64 schema = 1; // raised by every change of a table definition
    QHash<QString, quint64> tableVersions;
    std::map<QString, TableMeta> metaCache; // by lower-case table name
    std::set<RecordsetLink*> recordsets;

    quint64 Version(const QString& table) const
    {
        return epoch + tableVersions.value(table.toLower());
    }
    void Touch(const QString& table) { ++tableVersions[table.toLower()]; }
    void TouchAll()
    {
        ++epoch;
        ++schema;
        metaCache.clear();
    }
    void SchemaChanged(const QString& table)
    {
        metaCache.erase(table.toLower());
        ++schema;
        Touch(table);
    }
    void CheckOpen() const;
    void CheckWritable() const;
    // The table's definition; throws err::TableNotFound when there is no such table.
    const TableMeta& Meta(const QString& table);
    // The table's name as it is stored, or "" when there is no such table.
    QString StoredTableName(const QString& table) const;
    // Next key of a Counter field: the stored counter, and at least one past the highest key.
    qint64 PeekCounter(const QString& table, const QString& field);
};

} // namespace dao
