#include "platform/dao/Database.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/DatabaseImpl.h"
#include "platform/dao/FieldValue.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/SelectText.h"
#include "platform/dao/SqlStatement.h"
#include "platform/dao/WorkFile.h"
#include "platform/threads/Beside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <sqlite3.h>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

namespace {

// The journals of savepoints and statements stay in memory, as they hold no more than the
// pages of the file a change touched: past SQLite's own threshold of 64 KiB the nested changes
// of an import (a zone with its rows is one change inside the whole) wrote the pages each
// touched out to a temporary file, page by page. A setting of the library, made before
// anything opens a file.
const bool g_journalsInMemory = [] {
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1);
    return true;
}();

// Quotes one of the data layer's own identifiers (index and trigger names), which the name
// check would refuse.
QString QuoteOwn(const QString& name)
{
    QString n = name;
    n.replace('"', "\"\"");
    return '"' + n + '"';
}

// Files this process holds open. The flock on a file guards against other processes; this
// table guards against a second open in this one without touching the file at all. All
// shared opens of one file share one descriptor, because closing any descriptor of a file
// drops the POSIX locks that SQLite holds on it for the whole process.
struct OpenFile
{
    int fd = -1;
    int count = 0;
    bool exclusive = false;
};

struct OpenFiles
{
    QMutex mutex;
    QHash<QString, OpenFile> files; // by device and inode
};

OpenFiles& openFiles()
{
    static OpenFiles files;
    return files;
}

QString FileKey(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QString("%1:%2").arg(qulonglong(st.st_dev)).arg(qulonglong(st.st_ino));
}

[[noreturn]] void ThrowNotARegularFile(const QString& path)
{
    throw DaoError(err::NotADatabase, "'" + path + "' is not a regular file.");
}

[[noreturn]] void ThrowInUse(const QString& path)
{
    throw DaoError(err::FileInUse, "Could not use '" + path + "'; file already in use.");
}

// Takes the lock that makes an open exclusive or shared. Returns the descriptor that holds
// it; *key names the file for ReleaseFileLock.
int AcquireFileLock(const QString& path, bool exclusive, bool readOnly, QString* key)
{
    *key = FileKey(path);
    if (key->isEmpty())
        throw DaoError(err::FileNotFound, "Could not find file '" + path + "'.");
    const QByteArray name = QFile::encodeName(path);
    if (!readOnly && ::access(name.constData(), W_OK) != 0)
        throw DaoError(err::ReadOnly, "The file '" + path + "' cannot be opened for writing.");
    OpenFiles& open = openFiles();
    QMutexLocker lock(&open.mutex);
    auto it = open.files.find(*key);
    if (it != open.files.end()) {
        if (exclusive || it->exclusive)
            ThrowInUse(path);
        ++it->count;
        return it->fd;
    }
    // Not blocking: a named pipe would hold the open until something writes to it.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw DaoError(err::FileNotFound, "Could not find file '" + path + "'.");
    // What was opened decides, not what the path named a moment before.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        QString("%1:%2").arg(qulonglong(st.st_dev)).arg(qulonglong(st.st_ino)) != *key) {
        ::close(fd);
        ThrowNotARegularFile(path);
    }
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd); // this process has no other descriptor of the file (see the table)
        ThrowInUse(path);
    }
    open.files.insert(*key, OpenFile{fd, 1, exclusive});
    return fd;
}

void ReleaseFileLock(const QString& key)
{
    OpenFiles& open = openFiles();
    QMutexLocker lock(&open.mutex);
    auto it = open.files.find(key);
    if (it == open.files.end())
        return;
    if (--it->count > 0)
        return;
    ::flock(it->fd, LOCK_UN);
    ::close(it->fd);
    open.files.erase(it);
}

// A file is taken for a database only when it carries SQLite's header; an empty file would
// otherwise pass as an empty database. Read through the lock's descriptor: opening and
// closing another would drop SQLite's locks.
void CheckDatabaseHeader(int fd, const QString& path)
{
    char head[20] = {};
    if (::pread(fd, head, sizeof head, 0) != ssize_t(sizeof head) ||
        QByteArray(head, 16) != QByteArray("SQLite format 3\0", 16))
        throw DaoError(err::NotADatabase, "Unrecognized database format '" + path + "'.");
    // Bytes 18 and 19 are 2 in a file kept in write-ahead-log mode, which this data layer never
    // uses: such a file belongs to another program, and writing to it would switch its mode.
    if (head[18] != 1 || head[19] != 1)
        throw DaoError(err::NotADatabase,
                       "The file '" + path + "' uses a journal mode this program does not write.");
}

// The path names a file the system can reach: a missing file, a folder and a path too long for
// the system are told apart, so the user can be told what is wrong.
void CheckPath(const QString& path)
{
    if (path.isEmpty())
        throw DaoError(err::FileNotFound, "Could not find file '" + path + "'.");
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENAMETOOLONG)
            throw DaoError(err::PathTooLong, "The path '" + path + "' is too long.");
        throw DaoError(err::FileNotFound, "Could not find file '" + path + "'.");
    }
    if (S_ISDIR(st.st_mode))
        throw DaoError(err::NotAFile, "'" + path + "' is a folder, not a file.");
    // A named pipe, a device or a socket: no database, and reading one may never end.
    if (!S_ISREG(st.st_mode))
        ThrowNotARegularFile(path);
}

// Whether the file or folder may be written: the system allows it and it is not marked
// read-only (no write permission for anyone), which the administrator's access check would
// not see.
bool MayWrite(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    return ::stat(name.constData(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) &&
           ::access(name.constData(), W_OK) == 0;
}

// A writable open changes the file and makes its journal beside it: both must be writable.
void CheckWritable(const QString& path)
{
    if (!MayWrite(path))
        throw DaoError(err::ReadOnly, "The file '" + path + "' is read-only.");
    if (!MayWrite(QFileInfo(path).absolutePath()))
        throw DaoError(err::FolderReadOnly,
                       "The folder of the file '" + path + "' cannot be written.");
}

void Exec(sqlite3* db, const QString& sql, const QVariantList& params = {},
          StatementCache* cache = nullptr)
{
    SqlStatement st(db, sql, cache);
    st.BindAll(params);
    st.Run();
}

qint64 QueryInt(sqlite3* db, const QString& sql, const QVariantList& params = {},
                StatementCache* cache = nullptr)
{
    SqlStatement st(db, sql, cache);
    st.BindAll(params);
    return st.Step() ? st.ColumnInt(0) : 0;
}

// Every connection of the data layer: extended error codes; no SQL that could damage the file
// itself (defensive mode); and no function or virtual table named in the file's own schema
// runs, so a file cannot make the program run what it brought along.
void ConfigureConnection(sqlite3* db)
{
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

void SetPragmas(sqlite3* db, bool readOnly, bool shared = false)
{
    if (!readOnly)
        Exec(db, "PRAGMA journal_mode=DELETE");
    Exec(db, "PRAGMA synchronous=FULL");
    Exec(db, "PRAGMA recursive_triggers=OFF");
    // Room for the pages a large write changes: with SQLite's default of 2 MiB, an import into
    // a full analysis wrote changed pages out to the file again and again before its commit.
    Exec(db, "PRAGMA cache_size=-32768");
    // An exclusive holder has no one to wait for; shared ones wait briefly for each other.
    sqlite3_busy_timeout(db, shared ? 5000 : 0);
}

void CreateMetaTables(sqlite3* db)
{
    Exec(db, "CREATE TABLE IF NOT EXISTS _dao_fields (tbl TEXT COLLATE NOCASE NOT NULL, "
             "ord INTEGER NOT NULL, name TEXT COLLATE NOCASE NOT NULL, type TEXT NOT NULL, "
             "size INTEGER NOT NULL DEFAULT 0, required INTEGER NOT NULL DEFAULT 0, defval, "
             "PRIMARY KEY (tbl, name))");
    Exec(db, "CREATE TABLE IF NOT EXISTS _dao_indexes (tbl TEXT COLLATE NOCASE NOT NULL, "
             "name TEXT COLLATE NOCASE NOT NULL, sqlname TEXT NOT NULL, fields TEXT NOT NULL, "
             "isprimary INTEGER NOT NULL, isunique INTEGER NOT NULL, PRIMARY KEY (tbl, name))");
    Exec(db, "CREATE TABLE IF NOT EXISTS _dao_counters (tbl TEXT COLLATE NOCASE NOT NULL, "
             "field TEXT COLLATE NOCASE NOT NULL, next INTEGER NOT NULL, "
             "PRIMARY KEY (tbl, field))");
}

bool HasMetaTables(sqlite3* db, StatementCache* cache = nullptr)
{
    return QueryInt(db,
                    "SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                    "name='_dao_fields'",
                    {}, cache) > 0;
}

// The bookkeeping goes into a file with its first change of a table definition, never at the
// open: a file the program then refuses keeps nothing of this layer.
void EnsureMetaTables(sqlite3* db)
{
    if (!HasMetaTables(db))
        CreateMetaTables(db);
}

// The definitions of the bookkeeping tables as SQLite stores them, by lower-case name.
const QHash<QString, QString>& MetaTableDefinitions()
{
    static const QHash<QString, QString> definitions = [] {
        QHash<QString, QString> sql;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK) {
            CreateMetaTables(db);
            SqlStatement st(db, "SELECT name, sql FROM sqlite_master WHERE type='table'");
            while (st.Step())
                sql.insert(st.Column(0).toString().toLower(), st.Column(1).toString());
        }
        sqlite3_close(db);
        return sql;
    }();
    return definitions;
}

// Schema calls are all-or-nothing, inside a transaction of the caller or on their own.
class Savepoint
{
public:
    explicit Savepoint(sqlite3* db) : m_db(db) { Exec(m_db, "SAVEPOINT dao_schema"); }
    ~Savepoint()
    {
        if (!m_released) {
            try {
                Exec(m_db, "ROLLBACK TO dao_schema");
                Exec(m_db, "RELEASE dao_schema");
            } catch (...) {
            }
        }
    }
    void Release()
    {
        Exec(m_db, "RELEASE dao_schema");
        m_released = true;
    }

private:
    sqlite3* m_db;
    bool m_released = false;
};

QString TriggerName(const QString& table, const QString& field, const QString& what)
{
    return "_dao_ctr_" + table.toLower() + "_" + field.toLower() + "_" + what;
}

// A Counter field takes the next number when a row comes without one, and any key that a row
// brings (explicitly or by an edit) moves the counter past it, so no number is handed out twice.
// what is "ins" or "upd"; the open compares a file's triggers with these texts.
QString CounterTriggerSql(const QString& table, const QString& field, const QString& what)
{
    const QString t = QuoteName(table);
    const QString f = QuoteName(field);
    const QString where = "tbl = " + QuoteLiteral(table) + " AND field = " + QuoteLiteral(field);
    if (what == QLatin1String("ins"))
        return "CREATE TRIGGER " + QuoteOwn(TriggerName(table, field, "ins")) +
               " AFTER INSERT ON " + t + " BEGIN UPDATE " + t + " SET " + f +
               " = (SELECT next FROM _dao_counters WHERE " + where +
               ") WHERE rowid = NEW.rowid AND NEW." + f + " IS NULL; " +
               "UPDATE _dao_counters SET next = max(next, (SELECT " + f + " FROM " + t +
               " WHERE rowid = NEW.rowid) + 1) WHERE " + where + "; END";
    return "CREATE TRIGGER " + QuoteOwn(TriggerName(table, field, "upd")) + " AFTER UPDATE OF " +
           f + " ON " + t + " WHEN NEW." + f +
           " IS NOT NULL BEGIN UPDATE _dao_counters SET next = max(next, NEW." + f +
           " + 1) WHERE " + where + "; END";
}

void CreateCounterTriggers(sqlite3* db, const QString& table, const QString& field)
{
    Exec(db, CounterTriggerSql(table, field, "ins"));
    Exec(db, CounterTriggerSql(table, field, "upd"));
}

[[noreturn]] void ThrowForeign(const QString& path, const QString& what)
{
    throw DaoError(err::NotADatabase,
                   "The file '" + path + "' holds what this data layer never writes: " + what);
}

// A file is taken only when its schema holds nothing but tables, indexes and this layer's own
// bookkeeping exactly as it makes it: the file's own triggers would run with the program's
// writes, and a view or a virtual table could stand in for a table.
void CheckSchema(sqlite3* db, const QString& path)
{
    struct Entry
    {
        QString type;
        QString name;
        QString sql;
    };
    std::vector<Entry> entries;
    {
        SqlStatement st(db, "SELECT type, name, sql FROM sqlite_master");
        while (st.Step())
            entries.push_back(
                {st.Column(0).toString(), st.Column(1).toString(), st.Column(2).toString()});
    }
    bool counters = false;
    for (const Entry& e : entries) {
        if (e.type != QLatin1String("table"))
            continue;
        if (e.sql.startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive))
            ThrowForeign(path, "the virtual table " + e.name);
        if (!e.name.startsWith(QLatin1String("_dao_"), Qt::CaseInsensitive))
            continue;
        const auto own = MetaTableDefinitions().constFind(e.name.toLower());
        if (own == MetaTableDefinitions().constEnd() || *own != e.sql)
            ThrowForeign(path, "the table " + e.name);
        if (e.name.compare(QLatin1String("_dao_counters"), Qt::CaseInsensitive) == 0)
            counters = true;
    }
    // The counter triggers this layer would make for the counters the file records.
    QHash<QString, QString> ownTriggers;
    if (counters) {
        SqlStatement st(db, "SELECT tbl, field FROM _dao_counters");
        while (st.Step()) {
            const QString table = st.Column(0).toString();
            const QString field = st.Column(1).toString();
            for (const char* what : {"ins", "upd"})
                ownTriggers.insert(TriggerName(table, field, what),
                                   CounterTriggerSql(table, field, what));
        }
    }
    for (const Entry& e : entries) {
        if (e.type == QLatin1String("view"))
            ThrowForeign(path, "the view " + e.name);
        if (e.type == QLatin1String("trigger")) {
            const auto own = ownTriggers.constFind(e.name);
            if (own == ownTriggers.constEnd() || *own != e.sql)
                ThrowForeign(path, "the trigger " + e.name);
        }
    }
}

// Whether the file can be read as it stands, on a connection opened read-only: a crash in the
// middle of a change leaves a journal that SQLite must roll back first; false when that is so.
// What it reads is the file's header, not its schema.
bool NoUnfinishedChange(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_READONLY_ROLLBACK)
        return false;
    if (rc != SQLITE_OK)
        ThrowSqlite(db, rc, QString());
    return true;
}

// Before the file is opened for use: where it may be written, a journal left by a crash is
// rolled back first, as every open of the file would; a file that may not be written is
// refused then. Nothing else is written.
void RecoverUnfinishedChange(const QString& path, bool mayRecover, bool shared)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0;; ++attempt) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        try {
            if (rc != SQLITE_OK)
                ThrowSqlite(db, rc, "Opening '" + path + "'");
            ConfigureConnection(db);
            sqlite3_busy_timeout(db, shared ? 5000 : 0);
            const bool readable = NoUnfinishedChange(db);
            sqlite3_close(db);
            db = nullptr;
            if (readable)
                return;
            if (!mayRecover || attempt > 0)
                throw DaoError(err::Damaged,
                               "The file '" + path + "' holds a change that was never finished.");
            rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            if (rc != SQLITE_OK)
                ThrowSqlite(db, rc, "Opening '" + path + "'");
            ConfigureConnection(db);
            QueryInt(db, "SELECT count(*) FROM sqlite_master");
            sqlite3_close(db);
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
    }
}

// The pages of cache the quick check of a file reads through.
constexpr int kCheckCachePages = 20;

// Reads the file through the connection that stays, before anything is written to it: its
// pages must pass SQLite's quick check and its schema the check above. The rows are not held
// to the CHECK constraints of the columns here (the writes are): a check of a file opened
// read-only passes over them too, so every file is taken alike.
void CheckContents(sqlite3* db, const QString& path)
{
    // The quick check reads each page once, so a few pages of cache serve it. Kept, every page
    // of a large file took a new block of the thread's heap, which the C library grows a page or
    // two at a time, with a system call each that holds up the program's other threads (at the
    // start, the window's layout and paint) longer than reading a page again from the system
    // costs.
    const qint64 cacheSize = QueryInt(db, "PRAGMA cache_size");
    const auto restore = [db, cacheSize] {
        Exec(db, "PRAGMA ignore_check_constraints = OFF");
        Exec(db, "PRAGMA cache_size = " + QString::number(cacheSize));
    };
    Exec(db, "PRAGMA ignore_check_constraints = ON");
    Exec(db, "PRAGMA cache_size = " + QString::number(kCheckCachePages));
    try {
        SqlStatement check(db, "PRAGMA quick_check(1)");
        if (!check.Step() || check.Column(0).toString() != QLatin1String("ok"))
            throw DaoError(err::Damaged, "The file '" + path + "' is damaged.");
    } catch (...) {
        restore();
        throw;
    }
    restore();
    CheckSchema(db, path);
}

// The connection to a data file, opened and configured for the mode; SQLite's result code.
int OpenConfigured(const QString& path, OpenMode mode, sqlite3** db)
{
    const bool readOnly = mode == OpenMode::ReadOnly;
    // One thread uses a handle at a time: SQLite need not lock it at every call.
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), db, flags, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    ConfigureConnection(*db);
    sqlite3_busy_timeout(*db, mode != OpenMode::Exclusive ? 5000 : 0);
    return SQLITE_OK;
}

void DropCounterTriggers(sqlite3* db, const QString& table, const QString& field)
{
    Exec(db, "DROP TRIGGER IF EXISTS " + QuoteOwn(TriggerName(table, field, "ins")));
    Exec(db, "DROP TRIGGER IF EXISTS " + QuoteOwn(TriggerName(table, field, "upd")));
}

// SQL DEFAULT clause for a field's default value, so that rows added by SQL get it too.
QString DefaultClause(const FieldDef& field)
{
    if (!field.defaultValue.isValid() || field.defaultValue.isNull())
        return QString();
    const QVariant v = fieldValue::ToStorage(field, field.defaultValue);
    if (v.typeId() == QMetaType::LongLong)
        return " DEFAULT " + QString::number(v.toLongLong());
    if (v.typeId() == QMetaType::Double)
        return " DEFAULT " + QString::number(v.toDouble(), 'g', 17);
    return " DEFAULT " + QuoteLiteral(v.toString());
}

// Column checks, so that rows written by SQL keep to the field's type as recordset writes do.
QString CheckClause(const FieldDef& field, bool withChecks)
{
    if (!withChecks)
        return QString();
    const QString f = QuoteName(field.name);
    auto range = [&](qint64 low, qint64 high) {
        return " CONSTRAINT " + QuoteOwn("_dao_range_" + field.name) + " CHECK (" + f +
               " BETWEEN " + QString::number(low) + " AND " + QString::number(high) + ")";
    };
    switch (field.type) {
    case FieldType::Byte:
        return range(0, 255);
    case FieldType::Integer:
        return range(-32768, 32767);
    case FieldType::Long:
    case FieldType::Counter:
        return range(INT32_MIN, INT32_MAX);
    case FieldType::Text:
        return " CONSTRAINT " + QuoteOwn("_dao_size_" + field.name) + " CHECK (length(" + f +
               ") <= " +
               QString::number(field.size > 0 ? field.size : fieldValue::DefaultTextSize) + ")";
    default:
        return QString();
    }
}

void InsertFieldMeta(sqlite3* db, const QString& table, int ord, const FieldDef& f)
{
    Exec(db,
         "INSERT INTO _dao_fields (tbl, ord, name, type, size, required, defval) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
         {table, ord, f.name, fieldValue::TypeName(f.type),
          f.type == FieldType::Text ? (f.size > 0 ? f.size : fieldValue::DefaultTextSize) : 0,
          f.required ? 1 : 0,
          f.defaultValue.isValid() ? fieldValue::ToStorage(f, f.defaultValue) : QVariant()});
}

// A write killed inside its transaction leaves beside its file the journal that puts the file
// back. The file that replaces it must not find that journal: SQLite would play it back into
// the new file. It is rolled back into the file it belongs to; one that SQLite would not play
// back (nothing in it was made durable) is dropped.
void SettleJournal(const QString& path)
{
    const QString journal = path + QStringLiteral("-journal");
    if (!QFileInfo::exists(journal))
        return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        ConfigureConnection(db);
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    QFile::remove(journal);
}

// Writes what the connection holds to a new file at to: under a hidden name beside it, synced,
// then renamed over it, so that the path holds the old file or the whole copy. Nothing of the
// copy is left behind when it fails.
void WriteCopy(sqlite3* src, const QString& from, const QString& to)
{
    const QFileInfo target(to);
    // Held until the end, after SQLite has closed it: closing a descriptor of a file drops the
    // locks SQLite holds on it.
    WorkFile work(to, QStringLiteral("copy"));
    const QString temp = work.Path();
    if (!work.Create())
        throw DaoError(err::General, "Cannot write the file '" + to + "'.");
    sqlite3* dst = nullptr;
    try {
        int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &dst,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            ThrowSqlite(dst, rc, "Creating '" + to + "'");
        ConfigureConnection(dst);
        SetPragmas(dst, false);
        sqlite3_backup* backup = sqlite3_backup_init(dst, "main", src, "main");
        if (!backup)
            ThrowSqlite(dst, sqlite3_errcode(dst), "Copying '" + from + "'");
        rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            ThrowSqlite(dst, rc, "Copying '" + from + "'");
        if (sqlite3_close(dst) != SQLITE_OK)
            ThrowSqlite(dst, sqlite3_errcode(dst), "Closing '" + to + "'");
        dst = nullptr;
        const int tfd = ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_CLOEXEC);
        if (tfd >= 0) {
            const bool synced = ::fsync(tfd) == 0;
            const int error = errno;
            ::close(tfd);
            if (!synced && error == ENOSPC)
                throw DaoError(err::DiskFull, "The disk is full: '" + to + "' cannot be written.");
        }
        if (target.exists())
            SettleJournal(to);
        if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(to).constData()) != 0)
            throw DaoError(err::General, "Cannot write the file '" + to + "'.");
        const int dfd = ::open(QFile::encodeName(target.absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    } catch (...) {
        if (dst)
            sqlite3_close_v2(dst);
        QFile::remove(temp);
        QFile::remove(temp + "-journal");
        throw;
    }
}

} // namespace

// ---- TableMeta

int TableMeta::FieldIndex(const QString& field) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int TableMeta::IndexIndex(const QString& index) const
{
    for (size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i].name.compare(index, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// ---- Database::Impl

namespace {
std::atomic<quint64> g_handles{0};
} // namespace

Database::Impl::Impl() : serial(++g_handles) {}

void Database::Impl::CheckOpen() const
{
    if (!db)
        throw DaoError(err::General, "The database is not open.");
}

void Database::Impl::CheckWritable() const
{
    CheckOpen();
    if (mode == OpenMode::ReadOnly)
        throw DaoError(err::ReadOnly, "The database '" + path + "' is open read-only.");
}

QString Database::Impl::StoredTableName(const QString& table) const
{
    SqlStatement st(db,
                    "SELECT name FROM sqlite_master WHERE type='table' AND "
                    "name = ?1 COLLATE NOCASE",
                    Statements());
    st.BindAll({table});
    return st.Step() ? st.Column(0).toString() : QString();
}

bool Database::Impl::HasOwnTables() const
{
    if (metaTablesSchema != schema) {
        metaTables = HasMetaTables(db, Statements());
        metaTablesSchema = schema;
    }
    return metaTables;
}

const TableMeta& Database::Impl::Meta(const QString& table)
{
    CheckOpen();
    const QString key = FoldName(table);
    auto it = metaCache.find(key);
    if (it != metaCache.end())
        return it->second;
    const QString stored = StoredTableName(table);
    if (stored.isEmpty() || stored.startsWith("_dao_") || stored.startsWith("sqlite_"))
        throw DaoError(err::TableNotFound, "Could not find the table '" + table + "'.");
    TableMeta meta;
    meta.name = stored;
    if (HasOwnTables()) {
        SqlStatement st(db,
                        "SELECT name, type, size, required, defval FROM _dao_fields "
                        "WHERE tbl = ?1 ORDER BY ord",
                        Statements());
        st.BindAll({stored});
        while (st.Step()) {
            FieldDef f;
            f.name = st.Column(0).toString();
            fieldValue::TypeFromName(st.Column(1).toString(), &f.type);
            f.size = int(st.ColumnInt(2));
            f.required = st.ColumnInt(3) != 0;
            f.defaultValue = fieldValue::FromStorage(f.type, st.Column(4));
            meta.fields.push_back(f);
        }
    }
    if (!meta.fields.empty()) {
        // The bookkeeping speaks for the columns the table has: a column another program took
        // away is no field, whatever the bookkeeping still says.
        QSet<QString> columns;
        SqlStatement st(db, "SELECT name FROM pragma_table_info(?1)", Statements());
        st.BindAll({stored});
        while (st.Step())
            columns.insert(FoldName(st.Column(0).toString()));
        meta.fields.erase(
            std::remove_if(meta.fields.begin(), meta.fields.end(),
                           [&](const FieldDef& f) { return !columns.contains(FoldName(f.name)); }),
            meta.fields.end());
    }
    if (meta.fields.empty()) {
        // A table made by plain SQL: its fields as the column declarations tell them.
        SqlStatement st(db, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
        st.BindAll({stored});
        while (st.Step())
            meta.fields.push_back(
                fieldValue::FieldFromDeclaration(st.Column(0).toString(), st.Column(1).toString()));
        SqlStatement il(db, "SELECT name, \"unique\", origin FROM pragma_index_list(?1)");
        il.BindAll({stored});
        while (il.Step()) {
            IndexDef ix;
            ix.name = il.Column(0).toString();
            ix.unique = il.ColumnInt(1) != 0;
            ix.primary = il.Column(2).toString() == "pk";
            SqlStatement ii(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
            ii.BindAll({ix.name});
            while (ii.Step())
                ix.fields << ii.Column(0).toString();
            meta.indexes.push_back(ix);
            meta.sqlIndexNames << ix.name;
        }
    } else {
        SqlStatement st(db,
                        "SELECT name, sqlname, fields, isprimary, isunique FROM _dao_indexes "
                        "WHERE tbl = ?1 ORDER BY rowid",
                        Statements());
        st.BindAll({stored});
        while (st.Step()) {
            IndexDef ix;
            ix.name = st.Column(0).toString();
            ix.fields = st.Column(2).toString().split('\t');
            ix.primary = st.ColumnInt(3) != 0;
            ix.unique = st.ColumnInt(4) != 0 || ix.primary;
            meta.indexes.push_back(ix);
            meta.sqlIndexNames << st.Column(1).toString();
        }
    }
    return metaCache.emplace(key, meta).first->second;
}

qint64 Database::Impl::PeekCounter(const QString& table, const QString& field)
{
    qint64 next = 1;
    if (HasOwnTables())
        next = std::max(next, QueryInt(db,
                                       "SELECT next FROM _dao_counters WHERE tbl = ?1 AND "
                                       "field = ?2",
                                       {table, field}, Statements()));
    const TableMeta& meta = Meta(table);
    TableTexts& texts = Texts(FoldName(table), meta.name, meta.fields);
    QString& highestSql = texts.highestOf[field];
    if (highestSql.isEmpty())
        highestSql = "SELECT coalesce(max(" + QuoteName(field) + "), 0) FROM " + texts.name;
    const qint64 highest = QueryInt(db, highestSql, {}, Statements());
    return std::max(next, highest + 1);
}

qint64 Database::Impl::OutsideVersion() const
{
    if (mode == OpenMode::Exclusive || !db)
        return 0;
    return QueryInt(db, "PRAGMA data_version");
}

// ---- Database

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    try {
        Close();
    } catch (...) {
    }
}

int OpenConnection(const QString& path, OpenMode mode, sqlite3** db)
{
    const int rc = OpenConfigured(path, mode, db);
    if (rc != SQLITE_OK)
        return rc;
    QueryInt(*db, "SELECT count(*) FROM sqlite_master");
    SetPragmas(*db, mode == OpenMode::ReadOnly, mode != OpenMode::Exclusive);
    return SQLITE_OK;
}

namespace {

// Runs reads in one read transaction: outside one, each statement takes the file's lock and
// looks for a journal and a change by another program anew, which for many small reads (the
// fields of every table) costs more than the reads. The connection is outside any transaction
// again afterwards, however the reads end.
void ReadTogether(sqlite3* db, const std::function<void()>& reads)
{
    Exec(db, "BEGIN");
    try {
        reads();
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// The open begun by OpenAhead, until an Open takes it or it is dropped. Only the thread that
// begins it touches it; the open itself runs on a thread of its own.
struct AheadOpen
{
    QString path;
    OpenMode mode = OpenMode::Exclusive;
    threads::Started<std::unique_ptr<Database>> open;
};

std::optional<AheadOpen>& Ahead()
{
    static std::optional<AheadOpen> ahead;
    return ahead;
}

// The database of an open ahead that was not wanted, closed; its error, if it failed, is no
// one's concern.
void Drop(AheadOpen& ahead)
{
    try {
        std::unique_ptr<Database> db = ahead.open.result.get();
        db->Close();
    } catch (...) {
    }
}

} // namespace

void Database::OpenAhead(const QString& path, OpenMode mode, std::function<void(Database&)> warm)
{
    if (const std::optional<AheadOpen>& ahead = Ahead();
        ahead && ahead->path == path && ahead->mode == mode)
        return;
    DropOpenAhead();
    auto open = [path, mode, warm = std::move(warm)] {
        // The patterns the caller's first reads of the file match with are made here: the
        // caller's thread has more to do before then than this one.
        PrepareSelectText();
        std::unique_ptr<Database> db = OpenNow(path, mode);
        if (warm) {
            try {
                ReadTogether(db->d->db, [&] { warm(*db); });
            } catch (...) {
            }
        }
        return db;
    };
    try {
        Ahead() = AheadOpen{path, mode, threads::StartBeside(std::move(open))};
    } catch (const std::system_error&) {
        // No thread to be had: the Open opens the file itself, as without an open ahead.
    }
}

void Database::DropOpenAhead()
{
    std::optional<AheadOpen>& ahead = Ahead();
    if (!ahead)
        return;
    AheadOpen taken = std::move(*ahead);
    ahead.reset();
    Drop(taken);
}

std::unique_ptr<Database> Database::Open(const QString& path, OpenMode mode)
{
    std::optional<AheadOpen>& ahead = Ahead();
    if (ahead) {
        AheadOpen taken = std::move(*ahead);
        ahead.reset();
        if (taken.path == path && taken.mode == mode)
            return taken.open.result.get();
        Drop(taken);
    }
    return OpenNow(path, mode);
}

std::unique_ptr<Database> Database::OpenNow(const QString& path, OpenMode mode)
{
    CheckPath(path);
    const bool readOnly = mode == OpenMode::ReadOnly;
    if (!readOnly)
        CheckWritable(path);
    QString key;
    const int fd = AcquireFileLock(path, mode == OpenMode::Exclusive, readOnly, &key);
    std::unique_ptr<Database> result(new Database);
    Impl& d = *result->d;
    d.lockFd = fd;
    d.lockKey = key;
    d.path = path;
    d.mode = mode;
    try {
        CheckDatabaseHeader(fd, path);
        // Nothing is written to a file before it has been read and accepted, through the
        // connection that stays.
        RecoverUnfinishedChange(path, !readOnly, mode != OpenMode::Exclusive);
        const int rc = OpenConfigured(path, mode, &d.db);
        if (rc != SQLITE_OK)
            ThrowSqlite(d.db, rc, "Opening '" + path + "'");
        CheckContents(d.db, path);
        SetPragmas(d.db, readOnly, mode != OpenMode::Exclusive);
        // Another program that reads the file (SQLite alone, not through this layer) would
        // make every commit fail as locked: the file is in use, as for a writer's lock. An
        // exclusive lock taken and given back at once writes nothing.
        if (mode == OpenMode::Exclusive) {
            Exec(d.db, "BEGIN EXCLUSIVE");
            Exec(d.db, "COMMIT");
        }
    } catch (...) {
        result->Close();
        throw;
    }
    return result;
}

bool Database::Replaced() const
{
    if (d->lockFd < 0)
        return false;
    struct stat held, named;
    if (::fstat(d->lockFd, &held) != 0)
        return false;
    if (held.st_nlink == 0)
        return true;
    return ::stat(QFile::encodeName(d->path).constData(), &named) != 0 ||
           held.st_dev != named.st_dev || held.st_ino != named.st_ino;
}

void Database::CopyTo(const QString& to, bool overwrite)
{
    d->CheckOpen();
    if (QFileInfo::exists(to) && !overwrite)
        throw DaoError(err::FileExists, "The file '" + to + "' already exists.");
    // What a copy or a conversion killed before it ended left beside the target goes now.
    RemoveStaleWorkFiles(to);
    QString targetKey;
    if (QFileInfo::exists(to)) {
        if (FileKey(to) == d->lockKey)
            throw DaoError(err::General, "A file cannot be copied onto itself.");
        // A target that someone has open is not replaced under them.
        AcquireFileLock(to, true, false, &targetKey);
    }
    try {
        WriteCopy(d->db, d->path, to);
    } catch (...) {
        if (!targetKey.isEmpty())
            ReleaseFileLock(targetKey);
        throw;
    }
    if (!targetKey.isEmpty())
        ReleaseFileLock(targetKey);
}

std::unique_ptr<Database> Database::Create(const QString& path)
{
    if (path.isEmpty())
        throw DaoError(err::FileNotFound, "No file name given.");
    if (QFileInfo::exists(path))
        throw DaoError(err::FileExists, "Database '" + path + "' already exists.");
    {
        sqlite3* db = nullptr;
        const QByteArray name = QFile::encodeName(path);
        const int rc = sqlite3_open_v2(name.constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
            sqlite3_close(db);
            throw DaoError(err::FileNotFound, "Cannot create '" + path + "': " + msg);
        }
        try {
            ConfigureConnection(db);
            SetPragmas(db, false);
            CreateMetaTables(db);
        } catch (...) {
            sqlite3_close(db);
            QFile::remove(path);
            throw;
        }
        sqlite3_close(db);
    }
    return Open(path, OpenMode::Exclusive);
}

std::unique_ptr<Database> Database::CreateInMemory()
{
    std::unique_ptr<Database> result(new Database);
    Impl& d = *result->d;
    d.path = ":memory:";
    d.mode = OpenMode::Exclusive;
    const int rc =
        sqlite3_open_v2(":memory:", &d.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        ThrowSqlite(d.db, rc, "Creating a database in memory");
    ConfigureConnection(d.db);
    CreateMetaTables(d.db);
    return result;
}

QByteArray Database::Image() const
{
    d->CheckOpen();
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(d->db, "main", &size, 0);
    if (!bytes)
        ThrowSqlite(d->db, SQLITE_NOMEM, "Writing the image of '" + d->path + "'");
    const QByteArray image(reinterpret_cast<const char*>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return image;
}

std::unique_ptr<Database> Database::FromImage(const QByteArray& image, const QString& name)
{
    if (image.size() < 100 || !image.startsWith(QByteArray("SQLite format 3\0", 16)))
        throw DaoError(err::NotADatabase, "Unrecognized database format '" + name + "'.");
    std::unique_ptr<Database> result(new Database);
    Impl& d = *result->d;
    d.path = name;
    d.mode = OpenMode::ReadOnly;
    int rc =
        sqlite3_open_v2(":memory:", &d.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        ThrowSqlite(d.db, rc, "Reading the image of '" + name + "'");
    ConfigureConnection(d.db);
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(image.size())));
    if (!bytes)
        ThrowSqlite(d.db, SQLITE_NOMEM, "Reading the image of '" + name + "'");
    memcpy(bytes, image.constData(), size_t(image.size()));
    rc = sqlite3_deserialize(d.db, "main", bytes, image.size(), image.size(),
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK)
        ThrowSqlite(d.db, rc, "Reading the image of '" + name + "'");
    CheckContents(d.db, name);
    return result;
}

namespace {
void RunUndoSteps(std::vector<std::function<void()>>& steps)
{
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
        }
    }
}
} // namespace

void Database::Close()
{
    const std::set<RecordsetLink*> open = d->recordsets;
    for (RecordsetLink* rs : open)
        rs->Detach();
    d->recordsets.clear();
    d->statements.Clear();
    d->shapes.clear();
    if (d->db) {
        if (d->transactionDepth > 0) {
            sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
            d->transactionDepth = 0;
            // The file is back where the outermost level began: so is memory, innermost first.
            while (!d->undoLevels.empty()) {
                std::vector<std::function<void()>> steps = std::move(d->undoLevels.back());
                d->undoLevels.pop_back();
                RunUndoSteps(steps);
            }
        }
        d->undoLevels.clear();
        sqlite3_close_v2(d->db);
        d->db = nullptr;
    }
    if (d->lockFd >= 0) {
        // The lock goes only after SQLite has let go of the file.
        ReleaseFileLock(d->lockKey);
        d->lockFd = -1;
    }
    d->metaCache.clear();
    d->TouchAll();
}

bool Database::IsOpen() const
{
    return d->db != nullptr;
}

QString Database::Name() const
{
    return d->path;
}

sqlite3* Database::Handle() const
{
    return d->db;
}

namespace {

// Whether a statement can only change rows, by the word it opens with: the others (CREATE,
// DROP, ALTER ...) may change table definitions too.
bool ChangesRowsOnly(const QString& sql)
{
    qsizetype start = 0;
    while (start < sql.size() && sql.at(start).isSpace())
        ++start;
    qsizetype end = start;
    while (end < sql.size() && sql.at(end).isLetter())
        ++end;
    const QStringView word = QStringView(sql).mid(start, end - start);
    if (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
        return false;
    for (const char* rowWord : {"INSERT", "UPDATE", "DELETE", "REPLACE"})
        if (word.compare(QLatin1String(rowWord), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

int Database::Execute(const QString& sql, const QVariantList& params)
{
    d->CheckOpen();
    SqlStatement st(d->db, sql, d->Statements());
    st.BindAll(params);
    const bool writes = !st.ReadOnly();
    if (writes && d->mode == OpenMode::ReadOnly)
        throw DaoError(err::ReadOnly, "The database '" + d->path + "' is open read-only.");
    if (writes)
        d->BeforeRowsChange();
    // The data layer cannot tell which tables a statement changed: every one may have.
    const auto changed = [&] {
        if (!writes)
            return;
        if (ChangesRowsOnly(sql))
            d->RowsChanged();
        else
            d->TouchAll();
    };
    try {
        const int n = st.Run();
        changed();
        return n;
    } catch (...) {
        changed();
        throw;
    }
}

namespace {
QString SavepointName(int depth)
{
    return "dao_trans_" + QString::number(depth);
}
} // namespace

void Database::BeginTrans()
{
    d->CheckOpen();
    if (d->transactionDepth == 0)
        Exec(d->db, d->mode == OpenMode::ReadOnly ? "BEGIN" : "BEGIN IMMEDIATE", {},
             d->Statements());
    else
        Exec(d->db, "SAVEPOINT " + SavepointName(d->transactionDepth + 1), {}, d->Statements());
    ++d->transactionDepth;
    d->undoLevels.emplace_back();
}

void Database::CommitTrans()
{
    d->CheckOpen();
    if (d->transactionDepth == 0)
        throw DaoError(err::NotInTransaction, "You tried to commit without BeginTrans.");
    try {
        if (d->transactionDepth == 1)
            Exec(d->db, "COMMIT", {}, d->Statements());
        else
            Exec(d->db, "RELEASE " + SavepointName(d->transactionDepth), {}, d->Statements());
    } catch (...) {
        // A failed commit may have rolled the transaction back already.
        d->TouchAll();
        throw;
    }
    --d->transactionDepth;
    std::vector<std::function<void()>> steps = std::move(d->undoLevels.back());
    d->undoLevels.pop_back();
    // The enclosing level may still roll back what this one kept.
    if (!d->undoLevels.empty()) {
        auto& outer = d->undoLevels.back();
        for (auto& step : steps)
            outer.push_back(std::move(step));
    }
}

void Database::Rollback()
{
    d->CheckOpen();
    if (d->transactionDepth == 0)
        throw DaoError(err::NotInTransaction, "You tried to roll back without BeginTrans.");
    d->BeforeRowsChange();
    const int depth = d->transactionDepth--;
    std::vector<std::function<void()>> steps;
    if (!d->undoLevels.empty()) {
        steps = std::move(d->undoLevels.back());
        d->undoLevels.pop_back();
    }
    d->TouchAll();
    try {
        if (depth == 1) {
            Exec(d->db, "ROLLBACK", {}, d->Statements());
        } else {
            Exec(d->db, "ROLLBACK TO " + SavepointName(depth), {}, d->Statements());
            Exec(d->db, "RELEASE " + SavepointName(depth), {}, d->Statements());
        }
    } catch (...) {
        RunUndoSteps(steps);
        throw;
    }
    RunUndoSteps(steps);
}

void Database::OnRollback(std::function<void()> undo)
{
    if (d->transactionDepth > 0 && !d->undoLevels.empty() && undo)
        d->undoLevels.back().push_back(std::move(undo));
}

bool Database::InTransaction() const
{
    return d->transactionDepth > 0;
}

int Database::TransactionDepth() const
{
    return d->transactionDepth;
}

ChangeMark Database::TableChangeMark(const QString& table) const
{
    d->CheckOpen();
    return ChangeMark{d->serial, d->Version(table), d->OutsideVersion()};
}

QStringList Database::TableNames() const
{
    d->CheckOpen();
    SqlStatement st(d->db, "SELECT name FROM sqlite_master WHERE type='table' AND "
                           "name NOT LIKE '\\_dao\\_%' ESCAPE '\\' AND "
                           "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE");
    QStringList names;
    while (st.Step())
        names << st.Column(0).toString();
    return names;
}

bool Database::TableExists(const QString& table) const
{
    d->CheckOpen();
    const QString stored = d->StoredTableName(table);
    return !stored.isEmpty() && !stored.startsWith("_dao_", Qt::CaseInsensitive) &&
           !stored.startsWith("sqlite_", Qt::CaseInsensitive);
}

std::vector<FieldDef> Database::Fields(const QString& table) const
{
    return d->Meta(table).fields;
}

std::vector<IndexDef> Database::Indexes(const QString& table) const
{
    return d->Meta(table).indexes;
}

void Database::CreateTable(const QString& table, const std::vector<FieldDef>& fields,
                           const std::vector<IndexDef>& indexes)
{
    d->CheckWritable();
    CheckName(table);
    if (!d->StoredTableName(table).isEmpty())
        throw DaoError(err::TableExists, "Table '" + table + "' already exists.");
    if (fields.empty())
        throw DaoError(err::General, "No field defined; cannot append the table '" + table + "'.");
    QStringList columns;
    for (size_t i = 0; i < fields.size(); ++i) {
        CheckName(fields[i].name);
        for (size_t j = 0; j < i; ++j)
            if (fields[j].name.compare(fields[i].name, Qt::CaseInsensitive) == 0)
                throw DaoError(err::FieldExists,
                               "The field '" + fields[i].name + "' is defined twice.");
        columns << QuoteName(fields[i].name) + ' ' + fieldValue::ColumnDeclaration(fields[i]) +
                       DefaultClause(fields[i]) + CheckClause(fields[i], d->columnChecks);
    }
    Savepoint sp(d->db);
    EnsureMetaTables(d->db);
    d->metaCache.erase(FoldName(table));
    Exec(d->db, "CREATE TABLE " + QuoteName(table) + " (" + columns.join(", ") + ")");
    for (size_t i = 0; i < fields.size(); ++i) {
        InsertFieldMeta(d->db, table, int(i) + 1, fields[i]);
        if (fields[i].type == FieldType::Counter) {
            Exec(d->db, "INSERT INTO _dao_counters (tbl, field, next) VALUES (?1, ?2, 1)",
                 {table, fields[i].name});
            CreateCounterTriggers(d->db, table, fields[i].name);
        }
    }
    d->metaCache.erase(FoldName(table));
    try {
        for (const IndexDef& ix : indexes)
            CreateIndex(table, ix);
    } catch (...) {
        d->metaCache.erase(FoldName(table));
        throw;
    }
    sp.Release();
    d->SchemaChanged(table);
}

void Database::CreateIndex(const QString& table, const IndexDef& index)
{
    d->CheckWritable();
    d->BeforeRowsChange();
    const TableMeta meta = d->Meta(table);
    CheckName(index.name);
    if (meta.IndexIndex(index.name) >= 0)
        throw DaoError(err::IndexExists, "The index '" + index.name + "' already exists.");
    if (index.primary)
        for (const IndexDef& ix : meta.indexes)
            if (ix.primary)
                throw DaoError(err::IndexExists,
                               "The table '" + meta.name + "' already has a primary key.");
    if (index.fields.isEmpty())
        throw DaoError(err::General, "The index '" + index.name + "' has no fields.");
    QStringList cols;
    QStringList storedFields;
    QStringList nullTests;
    for (const QString& f : index.fields) {
        const int fi = meta.FieldIndex(f);
        if (fi < 0)
            throw DaoError(err::ItemNotFound, "Item not found in this collection: '" + f + "'.");
        cols << QuoteName(meta.fields[fi].name);
        storedFields << meta.fields[fi].name;
        nullTests << QuoteName(meta.fields[fi].name) + " IS NULL";
    }
    if (index.primary && QueryInt(d->db, "SELECT count(*) FROM " + QuoteName(meta.name) +
                                             " WHERE " + nullTests.join(" OR ")) > 0)
        throw DaoError(err::IndexNullKey, "Index or primary key cannot contain a Null value.");
    QString sqlName = "_dao_ix_" + meta.name.toLower() + "_" + index.name.toLower();
    for (int n = 2; QueryInt(d->db,
                             "SELECT count(*) FROM sqlite_master WHERE name = ?1 COLLATE "
                             "NOCASE",
                             {sqlName}) > 0;
         ++n)
        sqlName = "_dao_ix_" + meta.name.toLower() + "_" + index.name.toLower() + "_" +
                  QString::number(n);
    const bool unique = index.unique || index.primary;
    Savepoint sp(d->db);
    EnsureMetaTables(d->db);
    Exec(d->db, QString("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + QuoteOwn(sqlName) +
                    " ON " + QuoteName(meta.name) + " (" + cols.join(", ") + ")");
    Exec(d->db,
         "INSERT INTO _dao_indexes (tbl, name, sqlname, fields, isprimary, isunique) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
         {meta.name, index.name, sqlName, storedFields.join('\t'), index.primary ? 1 : 0,
          unique ? 1 : 0});
    sp.Release();
    d->SchemaChanged(table);
}

void Database::DeleteIndex(const QString& table, const QString& index)
{
    d->CheckWritable();
    d->BeforeRowsChange();
    const TableMeta meta = d->Meta(table);
    const int i = meta.IndexIndex(index);
    if (i < 0)
        throw DaoError(err::ItemNotFound, "Item not found in this collection: '" + index + "'.");
    Savepoint sp(d->db);
    Exec(d->db, "DROP INDEX " + QuoteOwn(meta.sqlIndexNames[i]));
    if (HasMetaTables(d->db))
        Exec(d->db, "DELETE FROM _dao_indexes WHERE tbl = ?1 AND name = ?2",
             {meta.name, meta.indexes[i].name});
    sp.Release();
    d->SchemaChanged(table);
}

void Database::AddField(const QString& table, const FieldDef& field)
{
    d->CheckWritable();
    d->BeforeRowsChange();
    const TableMeta meta = d->Meta(table);
    CheckName(field.name);
    if (meta.FieldIndex(field.name) >= 0)
        throw DaoError(err::FieldExists, "The field '" + field.name + "' already exists.");
    Savepoint sp(d->db);
    EnsureMetaTables(d->db);
    Exec(d->db, "ALTER TABLE " + QuoteName(meta.name) + " ADD COLUMN " + QuoteName(field.name) +
                    ' ' + fieldValue::ColumnDeclaration(field) + DefaultClause(field) +
                    CheckClause(field, d->columnChecks));
    const int ord = int(QueryInt(d->db,
                                 "SELECT coalesce(max(ord), 0) FROM _dao_fields WHERE "
                                 "tbl = ?1",
                                 {meta.name})) +
                    1;
    if (QueryInt(d->db, "SELECT count(*) FROM _dao_fields WHERE tbl = ?1", {meta.name}) == 0) {
        // First schema change to a table made by plain SQL: record the fields it has.
        for (size_t i = 0; i < meta.fields.size(); ++i)
            InsertFieldMeta(d->db, meta.name, int(i) + 1, meta.fields[i]);
        InsertFieldMeta(d->db, meta.name, int(meta.fields.size()) + 1, field);
    } else {
        InsertFieldMeta(d->db, meta.name, ord, field);
    }
    if (field.type == FieldType::Counter) {
        // Jet numbers the rows a table already holds when a counter is added.
        const QString t = QuoteName(meta.name);
        const QString f = QuoteName(field.name);
        Exec(d->db, "UPDATE " + t + " SET " + f + " = (SELECT count(*) FROM " + t +
                        " AS o WHERE o.rowid <= " + t + ".rowid)");
        const qint64 n = QueryInt(d->db, "SELECT count(*) FROM " + t);
        Exec(d->db, "INSERT INTO _dao_counters (tbl, field, next) VALUES (?1, ?2, ?3)",
             {meta.name, field.name, n + 1});
        CreateCounterTriggers(d->db, meta.name, field.name);
    }
    sp.Release();
    d->SchemaChanged(table);
}

void Database::DeleteField(const QString& table, const QString& field)
{
    d->CheckWritable();
    d->BeforeRowsChange();
    const TableMeta meta = d->Meta(table);
    const int fi = meta.FieldIndex(field);
    if (fi < 0)
        throw DaoError(err::ItemNotFound, "Item not found in this collection: '" + field + "'.");
    const QString stored = meta.fields[fi].name;
    for (const IndexDef& ix : meta.indexes)
        for (const QString& f : ix.fields)
            if (f.compare(stored, Qt::CaseInsensitive) == 0)
                throw DaoError(err::FieldInIndex, "Cannot delete the field '" + stored +
                                                      "': it is part of the index '" + ix.name +
                                                      "'.");
    Savepoint sp(d->db);
    DropCounterTriggers(d->db, meta.name, stored);
    EnsureMetaTables(d->db);
    if (QueryInt(d->db, "SELECT count(*) FROM _dao_fields WHERE tbl = ?1", {meta.name}) == 0) {
        for (size_t i = 0; i < meta.fields.size(); ++i)
            InsertFieldMeta(d->db, meta.name, int(i) + 1, meta.fields[i]);
    }
    Exec(d->db, "DELETE FROM _dao_counters WHERE tbl = ?1 AND field = ?2", {meta.name, stored});
    Exec(d->db, "DELETE FROM _dao_fields WHERE tbl = ?1 AND name = ?2", {meta.name, stored});
    Exec(d->db, "ALTER TABLE " + QuoteName(meta.name) + " DROP COLUMN " + QuoteName(stored));
    sp.Release();
    d->SchemaChanged(table);
}

void Database::DeleteTable(const QString& table)
{
    d->CheckWritable();
    d->BeforeRowsChange();
    const TableMeta meta = d->Meta(table);
    Savepoint sp(d->db);
    Exec(d->db, "DROP TABLE " + QuoteName(meta.name));
    if (HasMetaTables(d->db)) {
        Exec(d->db, "DELETE FROM _dao_fields WHERE tbl = ?1", {meta.name});
        Exec(d->db, "DELETE FROM _dao_indexes WHERE tbl = ?1", {meta.name});
        Exec(d->db, "DELETE FROM _dao_counters WHERE tbl = ?1", {meta.name});
    }
    sp.Release();
    d->SchemaChanged(table);
}

void Database::SetNextCounter(const QString& table, qint64 next)
{
    d->CheckWritable();
    const TableMeta meta = d->Meta(table);
    QString counter;
    for (const FieldDef& f : meta.fields)
        if (f.type == FieldType::Counter) {
            counter = f.name;
            break;
        }
    if (counter.isEmpty())
        throw DaoError(err::ItemNotFound, "The table '" + meta.name + "' has no counter field.");
    const qint64 highest = QueryInt(d->db, "SELECT coalesce(max(" + QuoteName(counter) +
                                               "), 0) FROM " + QuoteName(meta.name));
    const qint64 value = std::max(next, highest + 1);
    if (value > INT32_MAX)
        throw DaoError(err::Overflow, "Overflow: the counter cannot go past the Long range.");
    EnsureMetaTables(d->db);
    Exec(d->db, "INSERT OR REPLACE INTO _dao_counters (tbl, field, next) VALUES (?1, ?2, ?3)",
         {meta.name, counter, value});
    d->Touch(table);
}

void Database::CopyClosedFile(const QString& from, const QString& to, bool overwrite)
{
    const QFileInfo source(from);
    if (from.isEmpty() || !source.exists() || source.isDir())
        throw DaoError(err::FileNotFound, "Could not find file '" + from + "'.");
    const QFileInfo target(to);
    if (target.exists()) {
        if (!overwrite)
            throw DaoError(err::FileExists, "The file '" + to + "' already exists.");
        if (FileKey(from) == FileKey(to))
            throw DaoError(err::General, "A file cannot be copied onto itself.");
    }
    // What a copy or a conversion killed before it ended left beside the target goes now.
    RemoveStaleWorkFiles(to);
    QString key;
    const int fd = AcquireFileLock(from, true, false, &key);
    // A target that someone has open is not replaced under them.
    QString targetKey;
    if (target.exists()) {
        try {
            AcquireFileLock(to, true, false, &targetKey);
        } catch (...) {
            ReleaseFileLock(key);
            throw;
        }
    }
    sqlite3* src = nullptr;
    auto cleanup = [&] {
        if (src)
            sqlite3_close_v2(src);
        src = nullptr;
        if (!targetKey.isEmpty())
            ReleaseFileLock(targetKey);
        ReleaseFileLock(key);
    };
    try {
        CheckDatabaseHeader(fd, from);
        // Opening for writing lets SQLite roll back a journal that a crash left behind, so the
        // copy holds only what was committed.
        int rc = sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READWRITE,
                                 nullptr);
        if (rc != SQLITE_OK)
            ThrowSqlite(src, rc, "Opening '" + from + "'");
        ConfigureConnection(src);
        QueryInt(src, "SELECT count(*) FROM sqlite_master");
        WriteCopy(src, from, to);
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}

} // namespace dao
