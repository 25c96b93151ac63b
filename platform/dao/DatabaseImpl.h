#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Schema.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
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

// One row of a recordset's ordered list.
struct TableRow
{
    qint64 rowid = 0;
    QVariantList keys;   // Table: the current index's key values
    QVariantList values; // Snapshot, and Table on a file open exclusively: the whole row
};
using RowList = std::vector<TableRow>;

// A table's rows in the order of one index, as read when the table stood at a version.
struct KeptRowList
{
    quint64 version = 0;
    quint64 schema = 0;
    qint64 outside = 0;
    std::shared_ptr<const RowList> rows;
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
    int transactionDepth = 0; // nested BeginTrans calls; 1 and above: inside a transaction
    // The OnRollback steps of each open level, the outermost first.
    std::vector<std::vector<std::function<void()>>> undoLevels;
    bool columnChecks = true; // off for the copy of an outside database, which is taken as is
    // Versions let a recordset notice that rows changed under it: every write through a
    // recordset raises its table's version; an Execute or a rollback raises all of them.
    quint64 epoch = 1;
    quint64 schema = 1; // raised by every change of a table definition
    QHash<QString, quint64> tableVersions;
    std::map<QString, TableMeta> metaCache; // by lower-case table name
    std::set<RecordsetLink*> recordsets;
    // The row lists last read, by table and key fields (Recordset's ListKey), shared as they
    // stand between the table-type recordsets: opening one, or setting its index, on a table
    // that has not changed takes the list instead of reading and sorting the table again.
    QHash<QString, KeptRowList> keptRows;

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
        keptRows.clear();
    }
    // A count of the changes other connections made to the file, which this handle's versions
    // do not see; 0 when the file is open exclusively, as no one else can change it then.
    qint64 OutsideVersion() const;
    // The kept list under the key, when its table has not changed since; else null.
    std::shared_ptr<const RowList> KeptRows(const QString& key, const QString& table,
                                            qint64 outside) const
    {
        const auto it = keptRows.constFind(key);
        if (it == keptRows.cend() || it->version != Version(table) || it->schema != schema ||
            it->outside != outside)
            return nullptr;
        return it->rows;
    }
    void KeepRows(const QString& key, const QString& table, quint64 version, qint64 outside,
                  std::shared_ptr<const RowList> rows)
    {
        if (version != Version(table))
            return;
        keptRows.insert(key, KeptRowList{version, schema, outside, std::move(rows)});
    }
    // Drops the kept list under the key if it is the given one.
    void ForgetRows(const QString& key, const RowList* rows)
    {
        const auto it = keptRows.find(key);
        if (it != keptRows.end() && it->rows.get() == rows)
            keptRows.erase(it);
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
