#include "DaoTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <atomic>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace dao;
using daotest::ErrorOf;

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs SQL on a file with SQLite alone, as another program would.
void RawSql(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql.toStdString();
    sqlite3_free(error);
    sqlite3_close(db);
}

// Writes the file as it was with 64 bytes from the offset on damaged: its open is refused as
// damaged, or as no database, and leaves the file as it is.
void ExpectDamageRefused(const QString& path, const QByteArray& sound, qsizetype offset)
{
    QByteArray damaged = sound;
    for (int i = 0; i < 64; ++i)
        damaged[offset + i] = char(0xA5 ^ i);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    const int error = ErrorOf([&] { Database::Open(path); });
    EXPECT_TRUE(error == err::Damaged || error == err::NotADatabase) << error;
    EXPECT_EQ(Bytes(path), damaged);
}

class OpenCheckTest : public daotest::DaoTest
{
protected:
    // A file of this layer with a counter table and a keyed table of as many items as asked,
    // closed.
    QString MakeFile(const QString& name = "test.tvl", int items = 400)
    {
        auto db = NewDatabase(name);
        db->CreateTable("Zones", {{"Key", FieldType::Counter}, {"Name", FieldType::Text, 50}},
                        {{"PrimaryKey", {"Key"}, true}});
        daotest::CreateKeyedTable(*db, "Items");
        Transaction rows(*db);
        auto rs = db->OpenTable("Items");
        for (int k = 1; k <= items; ++k)
            daotest::AddKeyed(*rs, k, QString("item %1 ").arg(k).repeated(3));
        rs->Close();
        rows.Commit();
        db->Execute("INSERT INTO Zones (Name) VALUES ('North')");
        db->Close();
        return Path(name);
    }
};

TEST_F(OpenCheckTest, AFileOfThisLayerOpensAndKeepsItsCounters)
{
    const QString path = MakeFile();
    auto db = Database::Open(path);
    db->AddField("Items", {"Serial", FieldType::Counter});
    db->Close();
    db = Database::Open(path);
    db->Execute("INSERT INTO Zones (Name) VALUES ('South')");
    auto rs = db->OpenRecordset("SELECT max(Key) AS k FROM Zones");
    EXPECT_EQ(rs->Field("k").toInt(), 2);
}

// Every file below is refused, and is byte for byte what it was: nothing is written before a
// file is accepted.
TEST_F(OpenCheckTest, FilesWithObjectsThisLayerNeverMakesAreRefusedUntouched)
{
    struct Case
    {
        const char* name;
        const char* sql;
    };
    const std::vector<Case> cases = {
        {"a trigger of the file's own",
         "CREATE TRIGGER wipe AFTER UPDATE ON Items BEGIN DELETE FROM Items; END"},
        {"a view", "CREATE VIEW AllItems AS SELECT * FROM Items"},
        {"a trigger under this layer's name with another body",
         "DROP TRIGGER _dao_ctr_zones_key_ins; CREATE TRIGGER _dao_ctr_zones_key_ins AFTER "
         "INSERT ON Zones BEGIN DELETE FROM Items; END"},
        {"a counter trigger of a counter the file does not record",
         "CREATE TRIGGER \"_dao_ctr_items_itemkey_upd\" AFTER UPDATE OF \"ItemKey\" ON \"Items\" "
         "WHEN NEW.\"ItemKey\" IS NOT NULL BEGIN UPDATE _dao_counters SET next = max(next, "
         "NEW.\"ItemKey\" + 1) WHERE tbl = 'Items' AND field = 'ItemKey'; END"},
        {"bookkeeping of another definition",
         "DROP TABLE _dao_indexes; CREATE TABLE _dao_indexes (tbl, name, sqlname, fields, "
         "isprimary, isunique)"},
        {"a table in this layer's name space", "CREATE TABLE _dao_extra (x)"},
        {"a virtual table", "CREATE VIRTUAL TABLE Notes USING fts5(body)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = MakeFile(QString("%1.tvl").arg(&c - cases.data()));
        RawSql(path, c.sql);
        const QByteArray before = Bytes(path);
        EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), err::NotADatabase);
        EXPECT_EQ(ErrorOf([&] { Database::Open(path, OpenMode::ReadOnly); }), err::NotADatabase);
        EXPECT_EQ(Bytes(path), before);
        EXPECT_FALSE(QFile::exists(path + "-journal"));
    }
}

TEST_F(OpenCheckTest, AnotherProgramsDatabaseInWalModeIsRefusedAndKeepsItsMode)
{
    const QString path = Path("other.db");
    RawSql(path, "PRAGMA journal_mode=WAL; CREATE TABLE Properties (Property, Value); "
                 "INSERT INTO Properties VALUES ('DataFormatID', '04.01.01')");
    const QByteArray before = Bytes(path);
    ASSERT_EQ(before.at(18), 2);

    EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), err::NotADatabase);

    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(QFile::exists(path + "-wal"));
    EXPECT_FALSE(QFile::exists(path + "-shm"));
}

TEST_F(OpenCheckTest, AnAcceptedFileOfAnotherProgramGetsNoBookkeepingUnlessItsTablesChange)
{
    const QString path = Path("plain.db");
    RawSql(path, "CREATE TABLE Properties (Property TEXT PRIMARY KEY, Value TEXT)");
    const QByteArray before = Bytes(path);
    {
        auto db = Database::Open(path);
        EXPECT_EQ(db->TableNames(), QStringList{"Properties"});
        auto rs = db->OpenRecordset("SELECT count(*) AS n FROM sqlite_master WHERE name LIKE "
                                    "'\\_dao\\_%' ESCAPE '\\'");
        EXPECT_EQ(rs->Field("n").toInt(), 0);
    }
    EXPECT_EQ(Bytes(path), before);
    auto db = Database::Open(path);
    db->CreateTable("Items", {{"ItemKey", FieldType::Long}}, {{"PrimaryKey", {"ItemKey"}, true}});
    EXPECT_EQ(db->Fields("Items").size(), 1u);
}

TEST_F(OpenCheckTest, DamagedPagesAreFoundAtTheOpenAndNothingIsWritten)
{
    const QString path = MakeFile();
    const QByteArray sound = Bytes(path);
    const int pageSize = 4096;
    ASSERT_GT(sound.size(), 6 * pageSize);
    // The first page's schema, page headers and cell pointers of pages further in, the last
    // page.
    const std::vector<qsizetype> offsets = {120, pageSize, 2 * pageSize + 8, 4 * pageSize + 12,
                                            sound.size() - pageSize};
    for (qsizetype offset : offsets) {
        SCOPED_TRACE(offset);
        ExpectDamageRefused(path, sound, offset);
    }
}

// The check reads a file of many more pages than it keeps in cache: a damaged page far in is
// still found, and a connection that passed it has the cache of an open connection, not the
// check's.
TEST_F(OpenCheckTest, TheCheckOfALargeFileFindsItsDamageAndLeavesTheConnectionsCache)
{
    const QString path = MakeFile("large.tvl", 15000);
    const QByteArray sound = Bytes(path);
    const int pageSize = 4096;
    ASSERT_GT(sound.size(), 150 * pageSize);

    const auto cacheSize = [](Database& db) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db.Handle(), "PRAGMA cache_size", -1, &st, nullptr);
        const int size = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
        sqlite3_finalize(st);
        return size;
    };
    for (OpenMode mode : {OpenMode::Exclusive, OpenMode::Shared, OpenMode::ReadOnly}) {
        auto db = Database::Open(path, mode);
        EXPECT_EQ(cacheSize(*db), -32768);
        db->Close();
    }
    ExpectDamageRefused(path, sound, sound.size() - 40 * pageSize + 8);
}

// An open begun ahead ends as the open it stands for: the next Open of its path and mode gets
// its database, already read by the warm-up, or the error it met; any other open, or giving it
// up, leaves the file free again.
TEST_F(OpenCheckTest, AnOpenBegunAheadIsTakenByTheOpenOfItsPathAndModeAndOtherwiseGivenUp)
{
    const QString path = MakeFile();
    const QString other = MakeFile("other.tvl");

    int warmedFields = 0;
    Database::OpenAhead(path, OpenMode::Exclusive,
                        [&](Database& db) { warmedFields = int(db.Fields("Items").size()); });
    auto db = Database::Open(path, OpenMode::Exclusive);
    EXPECT_EQ(warmedFields, 3);
    EXPECT_EQ(db->OpenRecordset("SELECT count(*) AS n FROM Items")->Field("n").toInt(), 400);
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, OpenMode::Shared); }), err::FileInUse);
    db->Close();

    // A warm-up that fails spoils nothing.
    Database::OpenAhead(path, OpenMode::Shared, [](Database& db) { db.Fields("NoSuchTable"); });
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, OpenMode::Shared)->Close(); }), 0);

    // Another path, another mode, or none: the file opened ahead is closed again.
    const std::vector<std::function<void()>> giveUps = {
        [&] { Database::Open(other, OpenMode::Exclusive)->Close(); },
        [&] {
            auto readOnly = Database::Open(path, OpenMode::ReadOnly);
            EXPECT_EQ(ErrorOf([&] { readOnly->Execute("DELETE FROM Items"); }), err::ReadOnly);
            readOnly->Close();
        },
        [] { Database::DropOpenAhead(); },
        [&] { Database::OpenAhead(other, OpenMode::Exclusive); },
    };
    for (size_t i = 0; i < giveUps.size(); ++i) {
        SCOPED_TRACE(i);
        Database::OpenAhead(path, OpenMode::Exclusive);
        giveUps[i]();
        EXPECT_EQ(ErrorOf([&] { Database::Open(path, OpenMode::Exclusive)->Close(); }), 0);
    }
    Database::DropOpenAhead();

    // Its error comes from the Open it stands for, as that open would have met it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(4096 + 8);
    file.write(QByteArray(64, char(0xA5)));
    file.close();
    Database::OpenAhead(path, OpenMode::Exclusive);
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, OpenMode::Exclusive); }), err::Damaged);
    Database::OpenAhead(Path("missing.tvl"), OpenMode::Exclusive);
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path("missing.tvl"), OpenMode::Exclusive); }),
              err::FileNotFound);
}

// A program begins the open of its file before its window does, and the window's start begins it
// again: the open under way goes on, with its own warm-up, and the Open takes what it found.
TEST_F(OpenCheckTest, AnOpenBegunAheadAgainForItsPathAndModeGoesOn)
{
    const QString path = MakeFile();
    std::atomic<int> first = 0;
    std::atomic<int> second = 0;
    Database::OpenAhead(path, OpenMode::Exclusive, [&](Database&) { ++first; });
    Database::OpenAhead(path, OpenMode::Exclusive, [&](Database&) { ++second; });
    auto db = Database::Open(path, OpenMode::Exclusive);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(db->OpenRecordset("SELECT count(*) AS n FROM Items")->Field("n").toInt(), 400);
    db->Close();
}

// The warm-up reads in a transaction of its own: however it ends, the database taken is outside
// any, so that what the program writes next is in the file once it is closed.
TEST_F(OpenCheckTest, AnOpenBegunAheadLeavesNoTransactionOpenHoweverItsWarmUpEnds)
{
    const QString path = MakeFile();
    const std::vector<std::function<void(Database&)>> warms = {
        [](Database& db) { db.Fields("Items"); },
        [](Database& db) {
            db.Fields("Zones");
            db.Fields("NoSuchTable");
        },
        [](Database& db) { db.BeginTrans(); },
    };
    for (size_t i = 0; i < warms.size(); ++i) {
        SCOPED_TRACE(i);
        Database::OpenAhead(path, OpenMode::Exclusive, warms[i]);
        auto db = Database::Open(path, OpenMode::Exclusive);
        db->Execute(QString("UPDATE Items SET Name = 'written %1' WHERE ItemKey = 1").arg(i));
        Transaction change(*db);
        db->Execute(QString("UPDATE Items SET Name = 'committed %1' WHERE ItemKey = 2").arg(i));
        change.Commit();
        db->Close();
        auto again = Database::Open(path, OpenMode::ReadOnly);
        auto rs =
            again->OpenRecordset("SELECT Name FROM Items WHERE ItemKey IN (1, 2) ORDER BY ItemKey");
        EXPECT_EQ(rs->Field("Name").toString(), QString("written %1").arg(i));
        rs->MoveNext();
        EXPECT_EQ(rs->Field("Name").toString(), QString("committed %1").arg(i));
        rs->Close();
        again->Close();
    }
}

// The check at the open reads pages and rows alike in every mode; the ranges of the columns
// bind the writes, and bind them again once the file is open.
TEST_F(OpenCheckTest, ARowOutsideItsRangeOpensInEveryModeAndWritesStillKeepToTheRanges)
{
    const QString path = MakeFile();
    RawSql(path, "PRAGMA ignore_check_constraints = ON; "
                 "UPDATE Items SET ItemKey = 99999999999 WHERE ItemKey = 1");
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::Shared, OpenMode::Exclusive}) {
        auto db = Database::Open(path, mode);
        auto rs = db->OpenRecordset("SELECT count(*) AS n FROM Items");
        EXPECT_EQ(rs->Field("n").toInt(), 400);
        if (mode != OpenMode::ReadOnly) {
            EXPECT_EQ(ErrorOf([&] {
                          db->Execute("UPDATE Items SET ItemKey = 3000000000 WHERE ItemKey = 2");
                      }),
                      err::Overflow);
        }
    }
}

TEST_F(OpenCheckTest, WhatStandsInTheWayOfWritingIsToldApart)
{
    const QString path = MakeFile();
    const QString folder = Path("folder.tvl");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(ErrorOf([&] { Database::Open(folder); }), err::NotAFile);
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path(QString(300, 'a'))); }), err::PathTooLong);

    // A file marked read-only is refused for writing, even to the administrator, and can
    // still be read.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), err::ReadOnly);
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, OpenMode::ReadOnly); }), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);

    // A folder that cannot be written takes no journal, so no change could be made.
    const QString locked = Path("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(QFile::copy(path, locked + "/test.tvl"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    EXPECT_EQ(ErrorOf([&] { Database::Open(locked + "/test.tvl"); }), err::FolderReadOnly);
    EXPECT_EQ(ErrorOf([&] { Database::Open(locked + "/test.tvl", OpenMode::ReadOnly); }), 0);
    ::chmod(QFile::encodeName(locked).constData(), 0755);
}

TEST_F(OpenCheckTest, SqlCannotRewriteTheSchemaBehindTheDataLayer)
{
    auto db = Database::Open(MakeFile());
    EXPECT_NE(ErrorOf([&] {
                  db->Execute("PRAGMA writable_schema=ON");
                  db->Execute("UPDATE sqlite_master SET sql = 'CREATE TABLE Items (x)' WHERE "
                              "name = 'Items'");
              }),
              0);
    db->Close();
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path()); }), 0);
}

TEST_F(OpenCheckTest, RollbackHooksFollowTheLevelTheyWereGivenIn)
{
    auto db = Database::Open(MakeFile());
    QStringList undone;
    auto note = [&](const char* what) { return [&undone, what] { undone << what; }; };

    db->OnRollback(note("outside")); // durable already: never undone
    db->BeginTrans();
    db->OnRollback(note("outer"));
    db->BeginTrans();
    db->OnRollback(note("inner kept"));
    db->CommitTrans();
    db->BeginTrans();
    db->OnRollback(note("inner undone"));
    db->Rollback();
    EXPECT_EQ(undone, QStringList{"inner undone"});
    db->Rollback();
    EXPECT_EQ(undone, (QStringList{"inner undone", "inner kept", "outer"}));

    undone.clear();
    db->BeginTrans();
    db->OnRollback(note("committed"));
    db->CommitTrans();
    db->BeginTrans();
    db->OnRollback(note("open at close"));
    db->Close();
    EXPECT_EQ(undone, QStringList{"open at close"});
}

} // namespace
