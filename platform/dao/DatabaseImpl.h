#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Schema.h"
#include "platform/dao/SqlStatement.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

struct sqlite3;

namespace dao {

// The lower-case form of a table, field or index name, by which the data layer files them. The
// names are nearly always plain ASCII, which is folded here without the general case mapping.
inline QString FoldName(const QString& name)
{
    const qsizetype n = name.size();
    qsizetype i = 0;
    for (const QChar* c = name.constData(); i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u >= 0x80)
            return name.toLower();
        if (u >= 'A' && u <= 'Z')
            break;
    }
    if (i == n)
        return name;
    QString folded = name;
    QChar* out = folded.data();
    for (; i < n; ++i) {
        const char16_t u = out[i].unicode();
        if (u >= 0x80)
            return name.toLower();
        if (u >= 'A' && u <= 'Z')
            out[i] = QChar(char16_t(u + ('a' - 'A')));
    }
    return folded;
}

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

// The ordered rows of a recordset. They are held in chunks of a few hundred: adding or removing
// a row moves the rows of its chunk only, so a list kept in order while its table grows row by
// row costs the same for every row, however long the table.
class RowList
{
public:
    RowList() = default;
    // The rows in the order given.
    explicit RowList(std::vector<TableRow> rows);

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const TableRow& operator[](size_t i) const
    {
        const auto [chunk, offset] = Locate(i);
        return m_chunks[chunk][offset];
    }
    TableRow& operator[](size_t i)
    {
        const auto [chunk, offset] = Locate(i);
        return m_chunks[chunk][offset];
    }
    void push_back(TableRow row) { insert(m_size, std::move(row)); }
    void insert(size_t at, TableRow row);
    void erase(size_t at);
    // n rows that hold nothing in place of the rows (a snapshot counts its rows by them).
    void resize(size_t n);
    // The first position whose row is not below, for rows ordered so that the rows below come
    // first (as std::partition_point).
    template <typename Below> size_t PartitionPoint(Below below) const
    {
        // The first chunk whose last row is not below holds the point.
        const auto chunk = std::partition_point(
            m_chunks.begin(), m_chunks.end(),
            [&](const std::vector<TableRow>& rows) { return below(rows.back()); });
        if (chunk == m_chunks.end())
            return m_size;
        const size_t first = size_t(chunk - m_chunks.begin());
        return m_starts[first] +
               size_t(std::partition_point(chunk->begin(), chunk->end(), below) - chunk->begin());
    }
    // The same point, looked for just after `near` and at it first: seeks that go through the
    // rows in order find each there without a search.
    template <typename Below> size_t PartitionPointNear(Below below, size_t near) const
    {
        for (const size_t at : {near + 1, near})
            if (at <= m_size && (at == m_size || !below((*this)[at])) &&
                (at == 0 || below((*this)[at - 1])))
                return at;
        return PartitionPoint(below);
    }
    // The position of the row with the rowid, looked for at `near` first; size() when none.
    size_t Find(qint64 rowid, size_t near = 0) const;

private:
    static constexpr size_t ChunkRows = 256;
    std::pair<size_t, size_t> Locate(size_t i) const
    {
        if (m_chunks.size() == 1)
            return {0, i};
        const size_t chunk =
            size_t(std::upper_bound(m_starts.begin(), m_starts.end(), i) - m_starts.begin()) - 1;
        return {chunk, i - m_starts[chunk]};
    }
    // The starts from the chunk on, after its size changed.
    void Renumber(size_t fromChunk);

    std::vector<std::vector<TableRow>> m_chunks; // none empty
    std::vector<size_t> m_starts;                // the position of each chunk's first row
    size_t m_size = 0;
};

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
    // A table-type recordset reads its rows when it is first used rather than when it is opened
    // (most are given their index first, which orders them anew). Before anything else changes
    // rows of its table it reads them, so that it sees them as they stood when it was opened.
    virtual void ReadIfUnread(const QString& tableKey) = 0;
};

// The SQL texts that reach a table's rows, made once for the table as its schema stands: a
// recordset writing row after row would otherwise quote every name again for every row.
struct TableTexts
{
    QString name;          // the table's name, quoted
    QString fieldList;     // every field, quoted, in order, between commas
    QString rowByRowid;    // SELECT fieldList FROM name WHERE _rowid_ = ?1
    QString entryByRowid;  // SELECT _rowid_, fieldList FROM name WHERE _rowid_ = ?1
    QString deleteByRowid; // DELETE FROM name WHERE _rowid_ = ?1
    // INSERT and UPDATE by the fields they write: one byte a field, 1 where it is written.
    QHash<QByteArray, QString> inserts;
    QHash<QByteArray, QString> updates;
    QHash<QString, QString> highestOf; // SELECT coalesce(max(field), 0) FROM name, by field
};

// What the data layer learnt of a SELECT the first time it ran: whether it is a dynaset (a view
// of one table's own columns) and how to run it. Kept by SQL text while the schema stands.
struct SelectShape
{
    bool updatable = false;
    QString table;             // Dynaset: the stored name of its table
    QString sql;               // the statement run: a dynaset's selects its rows' rowid, then
                               // every field of the table in order (its own columns when they
                               // are just that, else ahead of them)
    int leading = 0;           // the columns ahead of the select's own
    QStringList columnNames;   // the names the select gave its columns
    QStringList columnOrigins; // Dynaset: the table field each column reads
    std::vector<int> columnOf; // Dynaset: the index of that field (-1: none)
    std::vector<FieldDef> snapshotFields;
};

// The state of an open database shared with its recordsets.
struct Database::Impl
{
    Impl();
    const quint64 serial; // tells handles apart in their change marks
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
    // By lower-case table name; a slot never moves, so a recordset keeps a pointer to its own.
    std::map<QString, quint64> tableVersions;
    std::map<QString, TableMeta> metaCache; // by lower-case table name
    // Whether the file holds this layer's own tables, as learnt under the schema below.
    mutable bool metaTables = false;
    mutable quint64 metaTablesSchema = 0;
    // Prepared statements for reuse, valid for the schema they were prepared under.
    mutable StatementCache statements;
    mutable quint64 statementsSchema = 0;
    QHash<QString, SelectShape> shapes; // by the SELECT's text, for the schema below
    quint64 shapesSchema = 0;
    std::set<RecordsetLink*> recordsets;
    // The row lists last read, by table and key fields (Recordset's ListKey), shared as they
    // stand between the table-type recordsets: opening one, or setting its index, on a table
    // that has not changed takes the list instead of reading and sorting the table again.
    QHash<QString, KeptRowList> keptRows;
    // The SQL texts of the tables, by lower-case name, for the schema below.
    std::map<QString, TableTexts> texts;
    quint64 textsSchema = 0;
    TableTexts& Texts(const QString& tableKey, const QString& storedName,
                      const std::vector<FieldDef>& fields)
    {
        if (textsSchema != schema) {
            texts.clear();
            textsSchema = schema;
        }
        const auto [it, added] = texts.try_emplace(tableKey);
        TableTexts& t = it->second;
        if (added) {
            t.name = QuoteName(storedName);
            QStringList quoted;
            for (const FieldDef& f : fields)
                quoted << QuoteName(f.name);
            t.fieldList = quoted.join(QStringLiteral(", "));
            t.rowByRowid = "SELECT " + t.fieldList + " FROM " + t.name + " WHERE _rowid_ = ?1";
            t.entryByRowid =
                "SELECT _rowid_, " + t.fieldList + " FROM " + t.name + " WHERE _rowid_ = ?1";
            t.deleteByRowid = "DELETE FROM " + t.name + " WHERE _rowid_ = ?1";
        }
        return t;
    }

    // The table's slot by its lower-case name.
    quint64* VersionSlot(const QString& tableKey) { return &tableVersions[tableKey]; }
    quint64 Version(const QString& table) const
    {
        const auto it = tableVersions.find(FoldName(table));
        return epoch + (it == tableVersions.end() ? 0 : it->second);
    }
    void Touch(const QString& table) { ++*VersionSlot(FoldName(table)); }
    // Rows of any table may have changed (an Execute that writes rows).
    void RowsChanged()
    {
        ++epoch;
        keptRows.clear();
    }
    // Rows and definitions of any table may have changed (a rollback, a statement of any kind).
    void TouchAll()
    {
        RowsChanged();
        ++schema;
        metaCache.clear();
    }
    // A count of the changes other connections made to the file, which this handle's versions
    // do not see; 0 when the file is open exclusively, as no one else can change it then.
    qint64 OutsideVersion() const;
    // The kept list under the key, when its table still stands at the version; else null.
    std::shared_ptr<const RowList> KeptRows(const QString& key, quint64 version,
                                            qint64 outside) const
    {
        const auto it = keptRows.constFind(key);
        if (it == keptRows.cend() || it->version != version || it->schema != schema ||
            it->outside != outside)
            return nullptr;
        return it->rows;
    }
    // Keeps the list read at the version, when the table still stands at the current one.
    void KeepRows(const QString& key, quint64 version, quint64 current, qint64 outside,
                  std::shared_ptr<const RowList> rows)
    {
        if (version != current)
            return;
        keptRows.insert(key, KeptRowList{version, schema, outside, std::move(rows)});
    }
    // Drops the kept list under the key if it is the given one; whether it did.
    bool ForgetRows(const QString& key, const RowList* rows)
    {
        const auto it = keptRows.find(key);
        if (it == keptRows.end() || it->rows.get() != rows)
            return false;
        keptRows.erase(it);
        return true;
    }
    // The recordsets that have not read their rows yet.
    int unreadRecordsets = 0;
    // Before a change of the table's rows (every table's when tableKey is empty) by anyone but
    // `writer`: the recordsets of the table that have not read their rows read them now.
    void BeforeRowsChange(const QString& tableKey = {}, const RecordsetLink* writer = nullptr)
    {
        if (unreadRecordsets == 0)
            return;
        // Reading adds no recordset and removes none.
        for (RecordsetLink* rs : recordsets)
            if (rs != writer)
                rs->ReadIfUnread(tableKey);
    }
    void SchemaChanged(const QString& table)
    {
        metaCache.erase(FoldName(table));
        ++schema;
        Touch(table);
    }
    // The kept statements, emptied first when the schema changed since they were prepared.
    StatementCache* Statements() const
    {
        if (statementsSchema != schema) {
            statements.Clear();
            statementsSchema = schema;
        }
        return &statements;
    }
    // How to run a SELECT, learnt the first time and kept while the schema stands.
    SelectShape ShapeOfSelect(const QString& sql);
    void CheckOpen() const;
    void CheckWritable() const;
    // The table's definition; throws err::TableNotFound when there is no such table.
    const TableMeta& Meta(const QString& table);
    // The table's name as it is stored, or "" when there is no such table.
    QString StoredTableName(const QString& table) const;
    // Whether the file holds this layer's own tables (asked once for each schema).
    bool HasOwnTables() const;
    // Next key of a Counter field: the stored counter, and at least one past the highest key.
    qint64 PeekCounter(const QString& table, const QString& field);
};

} // namespace dao
