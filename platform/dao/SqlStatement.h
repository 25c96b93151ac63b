#pragma once

#include "platform/dao/Schema.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace dao {

// Throws the DaoError that matches an SQLite result code (a unique index gives
// err::DuplicateKey, a locked file err::FileInUse, and so on).
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc, const QString& context);

// Prepared statements of one connection kept for reuse, by their SQL text. A statement in use
// is out of the cache, so two users at once never share one; one given back is reset and
// unbound, and so holds no lock. Clear finalizes them all (the schema changed, or the
// connection closes); a statement taken before a Clear is finalized when it comes back.
class StatementCache
{
public:
    StatementCache() = default;
    ~StatementCache() { Clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A kept statement of the text, nullptr when there is none; *generation names the state of
    // the cache it was taken from.
    sqlite3_stmt* Take(const QString& sql, quint64* generation);
    // Keeps a statement its user is done with, or finalizes it when the cache was cleared since
    // it was taken or is full.
    void Give(const QString& sql, sqlite3_stmt* stmt, quint64 generation);
    void Clear();

private:
    QHash<QString, std::vector<sqlite3_stmt*>> m_idle;
    int m_count = 0;
    quint64 m_generation = 1;
};

// One prepared statement, finalized when it goes out of scope, or handed back to the cache it
// came from. Parameters are bound by position; values are converted as the data layer stores
// them (bool as -1/0, dates as text).
class SqlStatement
{
public:
    SqlStatement(sqlite3* db, const QString& sql, StatementCache* cache = nullptr);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    void Bind(int index, const QVariant& value); // index from 1
    void BindAll(const QVariantList& values);
    // Steps once; true while a row is there.
    bool Step();
    // Runs to the end; returns the rows changed when the statement writes.
    int Run();
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int i) const;
    QString ColumnDeclType(int i) const;
    // The table and column a result column reads, or "" for an expression.
    QString ColumnTableName(int i) const;
    QString ColumnOriginName(int i) const;
    // The stored value as it is: qint64, double, QString, QByteArray or null.
    QVariant Column(int i) const;
    qint64 ColumnInt(int i) const;
    // The stored value itself, for reads of its type and number without a call per part.
    sqlite3_value* ColumnValue(int i) const;
    // The value of a field of the type kept in the column, as fieldValue::FromStorage gives it.
    QVariant FieldColumn(int i, const FieldDef& field) const;
    bool ReadOnly() const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    StatementCache* m_cache = nullptr;
    quint64 m_generation = 0;
};

// The form in which a parameter value is stored: what Bind binds.
QVariant StorageOfParameter(const QVariant& value);

// Double-quoted SQL identifier, after checking that it is a name Jet accepts.
QString QuoteName(const QString& name);
// Whether a table, field or index name is acceptable (Jet's rules, and not one of ours).
bool IsValidName(const QString& name);
void CheckName(const QString& name);
// Single-quoted SQL string literal, for the few places where SQL admits no parameter (DDL).
QString QuoteLiteral(const QString& text);

} // namespace dao
