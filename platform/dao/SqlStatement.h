#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

// Throws the DaoError that matches an SQLite result code (a unique index gives
// err::DuplicateKey, a locked file err::FileInUse, and so on).
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc, const QString& context);

// One prepared statement, finalized when it goes out of scope. Parameters are bound by
// position; values are converted as the data layer stores them (bool as -1/0, dates as text).
class SqlStatement
{
public:
    SqlStatement(sqlite3* db, const QString& sql);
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
    bool ReadOnly() const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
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
