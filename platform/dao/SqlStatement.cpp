/*
 * Prepares, binds, steps and reads SQL statements on an SQLite connection, converting values
 * between QVariant and SQLite's storage forms. A statement comes from the cache when an idle one
 * with the same text exists, and is compiled otherwise; its destructor hands it back with the
 * cache generation seen at the start, so that Clear can retire statements still in use. In
 * between, parameters are bound first, then Step or Run advances, and the column readers work on
 * the row Step stopped at. Result codes other than success end in ThrowSqlite, which turns them
 * into a DaoError. The name helpers check and quote what is written into SQL text itself.
 */
#include "platform/dao/SqlStatement.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/FaultInjection.h"
#include "platform/dao/FieldValue.h"

#include <QDate>
#include <QDateTime>
#include <sqlite3.h>

namespace dao {

void ThrowSqlite(sqlite3* db, int rc, const QString& context)
{
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xff is 19, SQLITE_CONSTRAINT. The tests on rc itself match only when the connection
    // reports extended codes.
    const int primary = rc & 0xff;
    // SQLite keeps only the message of the latest call on the connection, so callers must come
    // here before they use the connection for anything else.
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    const QString message = context.isEmpty() ? detail : context + ": " + detail;
    switch (primary) {
    case SQLITE_CONSTRAINT:
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw DaoError(err::DuplicateKey,
                           "The changes you requested to the table were not successful because "
                           "they would create duplicate values in the index, primary key, or "
                           "relationship. (" +
                               detail + ")");
        // SQLite's message for a failed CHECK includes the constraint's name, and that name alone
        // tells a range check from a size check.
        if (rc == SQLITE_CONSTRAINT_CHECK && detail.contains("_dao_range_"))
            throw DaoError(err::Overflow, "Overflow: " + detail);
        if (rc == SQLITE_CONSTRAINT_CHECK && detail.contains("_dao_size_"))
            throw DaoError(err::FieldTooSmall,
                           "The field is too small to accept the amount of data you attempted "
                           "to add. (" +
                               detail + ")");
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            throw DaoError(err::NullNotAllowed, message);
        throw DaoError(err::General, message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DaoError(err::FileInUse,
                       "Could not use the file; file already in use. (" + detail + ")");
    case SQLITE_NOTADB:
        throw DaoError(err::NotADatabase, "Unrecognized database format. (" + detail + ")");
    case SQLITE_CORRUPT:
        throw DaoError(err::Damaged, "The file is damaged. (" + detail + ")");
    case SQLITE_CANTOPEN:
        throw DaoError(err::FileNotFound, message);
    case SQLITE_READONLY:
        // Sync clients put a new file in place of the open one: writes to the file this
        // program holds would be lost, and SQLite takes it read-only.
        if (rc == SQLITE_READONLY_DBMOVED)
            throw DaoError(err::FileReplaced,
                           "Another program replaced the file on the disk; the changes cannot "
                           "be written to it. Use Save As to keep them in a new file.");
        throw DaoError(err::ReadOnly, "The database is read-only. (" + detail + ")");
    case SQLITE_FULL:
        throw DaoError(err::DiskFull, "The disk is full. (" + detail + ")");
    case SQLITE_ERROR:
        // SQLITE_ERROR covers many failures, so the start of the message decides: "no such table:
        // Parts" gives TableNotFound, while text matching neither prefix counts as a syntax error.
        if (detail.startsWith("no such table"))
            throw DaoError(err::TableNotFound, message);
        if (detail.startsWith("no such column"))
            throw DaoError(err::ItemNotFound, message);
        throw DaoError(err::SyntaxError, message);
    default:
        throw DaoError(err::General, message);
    }
}

namespace {
// More statements than the programs' own distinct texts; past it, new ones are not kept.
constexpr int MaxKeptStatements = 256;
} // namespace

// The generation is set on a miss too, because the caller then compiles the text itself and later
// gives that statement back under this number.
sqlite3_stmt* StatementCache::Take(const QString& sql, quint64* generation)
{
    *generation = m_generation;
    const auto it = m_idle.find(sql);
    // Taking the last statement of a text leaves an empty list under its key, so a found key does
    // not yet mean a statement.
    if (it == m_idle.end() || it->empty())
        return nullptr;
    sqlite3_stmt* stmt = it->back();
    it->pop_back();
    --m_count;
    return stmt;
}

void StatementCache::Give(const QString& sql, sqlite3_stmt* stmt, quint64 generation)
{
    // A statement taken at generation 1 and given back after a Clear meets generation 2 and is
    // finalized. The limit counts idle statements only, not those in use.
    if (generation != m_generation || m_count >= MaxKeptStatements) {
        sqlite3_finalize(stmt);
        return;
    }
    // SQLite refuses to bind to a statement in mid-run, so the next user depends on this reset.
    // Cleared parameters read as NULL, so no value of the last user carries over.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    m_idle[sql].push_back(stmt);
    ++m_count;
}

void StatementCache::Clear()
{
    for (const auto& statements : std::as_const(m_idle))
        for (sqlite3_stmt* stmt : statements)
            sqlite3_finalize(stmt);
    m_idle.clear();
    m_count = 0;
    // Statements in use are not in m_idle and cannot be finalized here; the new number makes Give
    // do it when they return.
    ++m_generation;
}

// The cache must hold statements of this same connection, since a kept one is used without a look
// at db. It must also outlive this object, which keeps a plain pointer to it.
SqlStatement::SqlStatement(sqlite3* db, const QString& sql, StatementCache* cache)
    : m_db(db), m_sql(sql), m_cache(cache)
{
    if (m_cache) {
        m_stmt = m_cache->Take(sql, &m_generation);
        if (m_stmt)
            return;
    }
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK)
        ThrowSqlite(db, rc, QString());
    // SQLite compiles only the first statement and points tail at the rest. "SELECT 1; ;" passes,
    // but "SELECT 1; SELECT 2" throws, as does a comment after the semicolon.
    if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
        // A constructor that throws gets no destructor call, so the statement has to be finalized
        // here.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DaoError(err::SyntaxError, "Characters found after end of SQL statement.");
    }
    // Blank text, or text with only a comment, compiles without an error but yields no statement.
    if (!m_stmt)
        throw DaoError(err::SyntaxError, "Empty SQL statement.");
}

SqlStatement::~SqlStatement()
{
    if (m_cache && m_stmt)
        m_cache->Give(m_sql, m_stmt, m_generation);
    else
        sqlite3_finalize(m_stmt);
}

QVariant StorageOfParameter(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QVariant(qint64(value.toBool() ? -1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
        return QVariant(value.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return QVariant(qint64(value.toULongLong()));
    case QMetaType::Float:
        // Widening is exact and does not round to the shorter decimal: 0.1f is stored as
        // 0.10000000149011612.
        return QVariant(double(value.toFloat()));
    case QMetaType::Double:
        return QVariant(value.toDouble());
    case QMetaType::QDateTime:
        return QVariant(fieldValue::DateToText(value.toDateTime()));
    case QMetaType::QDate:
        // A date alone gets midnight, so it is stored in the same text form as a QDateTime.
        return QVariant(fieldValue::DateToText(QDateTime(value.toDate(), QTime(0, 0))));
    case QMetaType::QByteArray:
        return value;
    default:
        return QVariant(value.toString());
    }
}

// A statement that has been stepped must be Reset before it is bound again. An index outside the
// statement's parameters throws err::General.
void SqlStatement::Bind(int index, const QVariant& value)
{
    // The forms the data layer stores its numbers in are bound as they are, without a copy of
    // the value in its stored form between.
    const bool stored =
        (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double) &&
        !value.isNull();
    // A null QVariant can still carry the type LongLong or Double; the isNull test sends it
    // through the conversion, so that NULL is bound and not 0.
    const QVariant converted = stored ? QVariant() : StorageOfParameter(value);
    const QVariant& v = stored ? value : converted;
    int rc = SQLITE_OK;
    if (!v.isValid()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else if (v.typeId() == QMetaType::LongLong) {
        rc = sqlite3_bind_int64(m_stmt, index, v.value<qint64>());
    } else if (v.typeId() == QMetaType::Double) {
        rc = sqlite3_bind_double(m_stmt, index, v.value<double>());
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local buffer is gone
        // before the statement runs.
        rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else {
        const QByteArray t = v.toString().toUtf8();
        rc = sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        ThrowSqlite(m_db, rc, "Binding parameter " + QString::number(index));
}

void SqlStatement::BindAll(const QVariantList& values)
{
    // SQLite would silently read an unbound parameter as NULL, so a differing count is refused
    // before anything is bound.
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != values.size())
        throw DaoError(err::SyntaxError,
                       QString("Wrong number of parameters: the statement takes %1, %2 given.")
                           .arg(expected)
                           .arg(values.size()));
    for (int i = 0; i < values.size(); ++i)
        Bind(i + 1, values[i]);
}

bool SqlStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Ends the failed run so that it holds no locks while the exception travels. The reset reports
    // the step's error again, so ThrowSqlite still finds its message.
    sqlite3_reset(m_stmt);
    ThrowSqlite(m_db, rc, QString());
}

int SqlStatement::Run()
{
    if (!ReadOnly())
        faults::BeforeWrite();
    while (Step()) {
    }
    // sqlite3_changes keeps the count of the last INSERT, UPDATE or DELETE, so after a read it
    // would return an earlier statement's number.
    return ReadOnly() ? 0 : sqlite3_changes(m_db);
}

void SqlStatement::Reset()
{
    sqlite3_reset(m_stmt);
    // sqlite3_reset alone keeps the bindings; after this call, parameters not bound again are
    // NULL.
    sqlite3_clear_bindings(m_stmt);
}

int SqlStatement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqlStatement::ColumnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QString SqlStatement::ColumnDeclType(int i) const
{
    const char* t = sqlite3_column_decltype(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

// Gives the real table behind an alias: for "SELECT p.Id AS k FROM Parts p" this is "Parts", and
// ColumnOriginName gives "Id" where ColumnName gives "k".
QString SqlStatement::ColumnTableName(int i) const
{
    const char* t = sqlite3_column_table_name(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

QString SqlStatement::ColumnOriginName(int i) const
{
    const char* t = sqlite3_column_origin_name(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

QVariant SqlStatement::Column(int i) const
{
    // The column's value once, instead of a column call with its checks for the type and again
    // for the value: what the column calls do, without SQLite's locking, which a connection used
    // by one thread at a time (Database) does not need.
    sqlite3_value* value = sqlite3_column_value(m_stmt, i);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        // The text is fetched before its length, because fetching may convert it to UTF-8 and the
        // byte count must be that of the converted form.
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QVariant(QString::fromUtf8(text, sqlite3_value_bytes(value)));
    }
    case SQLITE_BLOB: {
        const char* blob = static_cast<const char*>(sqlite3_value_blob(value));
        return QVariant(QByteArray(blob, sqlite3_value_bytes(value)));
    }
    default:
        return QVariant();
    }
}

QVariant SqlStatement::FieldColumn(int i, const FieldDef& field) const
{
    // Numbers go to the field's type straight from SQLite's value, without a QVariant between.
    // The forms the data layer writes are read here at once; others go the general way.
    const FieldType type = field.type;
    sqlite3_value* value = sqlite3_column_value(m_stmt, i);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        const qint64 stored = sqlite3_value_int64(value);
        if (type == FieldType::Long || type == FieldType::Integer || type == FieldType::Byte ||
            type == FieldType::Counter)
            return QVariant(fieldValue::NearestWhole(type, stored));
        return fieldValue::FromStoredInteger(type, stored);
    }
    case SQLITE_FLOAT: {
        const double stored = sqlite3_value_double(value);
        if (type == FieldType::Single)
            return QVariant(fieldValue::NearestSingle(stored));
        return fieldValue::FromStoredReal(type, stored);
    }
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_TEXT:
        if (fieldValue::IsText(type)) {
            const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return QVariant(
                fieldValue::FittedText(field, QString::fromUtf8(text, sqlite3_value_bytes(value))));
        }
        // Text in a field that is not a text type, such as a date, which is stored as text, needs
        // parsing by the field's type.
        return fieldValue::FromStorage(field, Column(i));
    default:
        return fieldValue::FromStorage(field, Column(i));
    }
}

// SQLite converts what is not an integer, and NULL reads as 0, so a caller that must tell the two
// apart needs Column.
qint64 SqlStatement::ColumnInt(int i) const
{
    return sqlite3_column_int64(m_stmt, i);
}

// The pointer belongs to the statement and holds only until the next Step, Reset or the end of
// this object.
sqlite3_value* SqlStatement::ColumnValue(int i) const
{
    return sqlite3_column_value(m_stmt, i);
}

bool SqlStatement::ReadOnly() const
{
    return sqlite3_stmt_readonly(m_stmt) != 0;
}

bool IsValidName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64 || name.startsWith(' ') || name.trimmed().isEmpty())
        return false;
    // SQLite reserves the prefix "sqlite_"; "_dao_" marks this layer's own names, such as the
    // check constraints ThrowSqlite looks for.
    if (name.startsWith("_dao_", Qt::CaseInsensitive) ||
        name.startsWith("sqlite_", Qt::CaseInsensitive))
        return false;
    // Spaces inside a name are fine, as in "Order Details". Refusing the double quote is what lets
    // QuoteName wrap a name without escaping.
    for (const QChar c : name) {
        if (c.unicode() < 32 || c == '.' || c == '!' || c == '`' || c == '[' || c == ']' ||
            c == '"')
            return false;
    }
    return true;
}

void CheckName(const QString& name)
{
    if (!IsValidName(name))
        throw DaoError(err::InvalidName, "'" + name + "' is not a valid name.");
}

QString QuoteName(const QString& name)
{
    CheckName(name);
    return '"' + name + '"';
}

QString QuoteLiteral(const QString& text)
{
    QString t = text;
    // A doubled quote stands for one quote inside an SQL literal: it's becomes 'it''s'.
    t.replace('\'', "''");
    return '\'' + t + '\'';
}

} // namespace dao
