#pragma once

#include "platform/dao/Schema.h"
#include "platform/dao/SourceDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace dao {

class Recordset;

// Where a table's rows stood when a handle last saw them: it moves with every write to the table
// through the handle (recordsets, Execute, schema calls), every rollback and, on a file not held
// exclusively, every change another connection made to the file. Two equal marks mean the rows
// did not change in between; marks of different handles are never equal.
struct ChangeMark
{
    quint64 handle = 0;
    quint64 version = 0;
    qint64 outside = 0;
    bool operator==(const ChangeMark&) const = default;
};

// How a SELECT is opened: as a dynaset where it reads one table's own columns (else as a
// snapshot), or always as a read-only snapshot of its rows as they stood when it was opened.
enum class RecordsetType { Dynaset, Snapshot };

enum class OpenMode {
    Exclusive, // nobody else, in this or another process, can open the file until Close
    Shared,    // others may read and write too
    ReadOnly   // shared, and this handle never writes
};

// Opens the SQLite connection to a data file and sets it up as Database::Open does for the mode,
// without the checks and the lock that Open takes first: for a plain reading of a file that
// compares with this layer's on equal terms. Returns SQLite's result code; *db, which may be
// set also on failure, is for the caller to close. Throws DaoError when the setup fails.
int OpenConnection(const QString& path, OpenMode mode, sqlite3** db);

// An open data file (an SQLite database laid out as Jet tables). Every write is durable on
// the disk when the call that made it returns. All calls throw DaoError on failure. A database
// and its recordsets are used by one thread at a time.
class Database : public SourceDatabase
{
public:
    // Opens an existing file; never creates one (err::FileNotFound). A file held exclusively
    // elsewhere gives err::FileInUse; a file that is no database gives err::NotADatabase.
    static std::unique_ptr<Database> Open(const QString& path, OpenMode mode = OpenMode::Exclusive);
    // Begins Open(path, mode) on a thread of its own, so that the checks of a large file run
    // while the caller does other work; then warm, when given, on the database just opened
    // (reads that fill its caches, made in one read transaction: warm must not write; a failure
    // of warm is passed over). The next Open takes the result: with the same path and mode, the
    // database or the error its open ended in, as if it had opened the file itself; with
    // another, it closes it first. One open is ahead at a time: a second one of another path or
    // mode drops the first, one of the same path and mode leaves the first to go on (with its
    // own warm), so that a program may begin the open before its window does. The file is held
    // from the moment it opens, so what the caller does before the next Open must not need it.
    // Nothing of the open uses Qt's threads or events, so it may be begun before the application
    // object exists (a warm given then must keep to that too).
    static void OpenAhead(const QString& path, OpenMode mode,
                          std::function<void(Database&)> warm = {});
    // Waits for an open begun ahead that no Open took, and closes it: to be called where the
    // caller stops expecting the Open it prepared.
    static void DropOpenAhead();
    // Creates a new, empty database file (the template generator and test fixtures); fails if
    // the file exists.
    static std::unique_ptr<Database> Create(const QString& path);

    ~Database() override;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Close() override;
    bool IsOpen() const;
    QString Name() const; // the path it was opened with

    // Runs one SQL statement; values from outside are always passed as parameters (?1, ?2 ...).
    // Returns the number of rows changed.
    int Execute(const QString& sql, const QVariantList& params = {});

    // A table-type recordset on a table, current index unset until SetIndex.
    std::unique_ptr<Recordset> OpenTable(const QString& table) override;
    // A recordset from a SELECT; updatable like a table-type one when it reads one table.
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql,
                                             const QVariantList& params = {}) override;
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql, const QVariantList& params,
                                             RecordsetType type);

    // Transactions nest: the outermost Begin starts the transaction, each inner one a
    // savepoint. An inner Commit keeps its changes for the outer one to commit or roll back; an
    // inner Rollback undoes only what was written since its Begin. Only the outermost Commit
    // makes the changes durable.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;
    int TransactionDepth() const; // 0 outside a transaction
    // A step that puts the caller's memory back in step with the file (a cached object marked
    // clean or deleted by a write, a list that gained or lost an entry) should the transaction
    // or savepoint open now roll back. The steps of a level run newest first when it rolls
    // back; an inner commit hands its steps to the enclosing level, the outermost commit drops
    // them. Outside a transaction there is nothing to undo and the step is dropped. A step
    // that throws is passed over.
    void OnRollback(std::function<void()> undo);

    // The table's change mark, for a cache of what was read from it.
    ChangeMark TableChangeMark(const QString& table) const;

    // Schema, as Jet's TableDefs, Fields and Indexes collections offer it.
    QStringList TableNames() const override;
    bool TableExists(const QString& table) const override;
    std::vector<FieldDef> Fields(const QString& table) const override;
    std::vector<IndexDef> Indexes(const QString& table) const override;
    void CreateTable(const QString& table, const std::vector<FieldDef>& fields,
                     const std::vector<IndexDef>& indexes = {});
    void AddField(const QString& table, const FieldDef& field);
    void DeleteField(const QString& table, const QString& field);
    void CreateIndex(const QString& table, const IndexDef& index);
    void DeleteIndex(const QString& table, const QString& index);
    void DeleteTable(const QString& table);
    // The next key a Counter field of the table hands out (at least one above the highest key).
    void SetNextCounter(const QString& table, qint64 next);

    // Copies a database file that no one has open to another path, consistently and with no
    // journal left behind; fails on an existing target unless overwrite is set.
    static void CopyClosedFile(const QString& from, const QString& to, bool overwrite = false);
    // Copies what this open database holds to another path in the same way; a target another
    // program holds is not replaced (err::FileInUse).
    void CopyTo(const QString& to, bool overwrite = false);
    // Whether the path it was opened with names another file now, or none: another program (a
    // sync client) replaced or removed the file this handle holds, which takes no more writes
    // (err::FileReplaced) but still holds every committed change.
    bool Replaced() const;

    sqlite3* Handle() const; // for the data layer's own use

private:
    Database();
    // Open without an open ahead to take.
    static std::unique_ptr<Database> OpenNow(const QString& path, OpenMode mode);
    // A database in memory only, which the Jet reader fills with the rows it reads.
    static std::unique_ptr<Database> CreateInMemory();
    // The whole database as the bytes of a file, and a read-only database in memory made from
    // such bytes, checked as a file is at its open (err::Damaged, err::NotADatabase); name is
    // what its errors call it.
    QByteArray Image() const;
    static std::unique_ptr<Database> FromImage(const QByteArray& image, const QString& name);
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class Recordset;
    friend class JetDatabase;
};

// Commits on Commit(), rolls back when the scope is left without it (an exception included).
class Transaction
{
public:
    explicit Transaction(Database& db) : m_db(db) { m_db.BeginTrans(); }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_db.Rollback();
            } catch (...) {
            }
        }
    }
    void Commit()
    {
        m_db.CommitTrans();
        m_done = true;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& m_db;
    bool m_done = false;
};

} // namespace dao
