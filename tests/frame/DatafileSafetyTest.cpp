/*
 * Checks that an open or a Save As that cannot succeed names the cause and leaves the files on the
 * disk as they were. The files are real ones made by the fixture or by plain SQL, then spoilt with
 * SQLite calls, direct writes, file modes or a rename. The tests take the bytes and the folder's
 * entries before the call and compare them afterwards, so a partial write or a journal left behind
 * shows up. Messages come from the fake services, which keep collecting them through a whole test.
 */
#include "DatafileFixture.h"
#include "tests/support/SmallDisk.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <cstdio>
#include <sys/stat.h>

#include <functional>

using namespace framefixture;

namespace {

const QString CrLf = QStringLiteral("\r\n");
// Ends most of the refusals. The messages about a locked folder and a full disk close with another
// sentence and are written out where they are expected.
const QString CannotBeOpened = CrLf + QStringLiteral("It cannot be opened.");
const QString NotATovalaFile =
    QStringLiteral("The file does not appear to be a Tovala Devi file.") + CannotBeOpened;

// The files beside a data file, the program's logs left out.
QStringList FilesBeside(const QString& path)
{
    // Most test files lie in the program folder, where the logs are written too; a log first made
    // during an open would otherwise look like a file left behind.
    QStringList files = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
    files.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".LOG")); });
    return files;
}

QByteArray Bytes(const QString& path)
{
    // A missing path and a folder also give an empty array. For them the byte comparison proves
    // nothing, and the checks on existence and on the folder's entries carry the case.
    if (!QFileInfo(path).isFile())
        return QByteArray(); // a named pipe would hold the read
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// SQL run on a file by SQLite alone, as another program would.
void RawSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    // sqlite3_open makes a missing file, which is how the cases for foreign databases start from
    // nothing but SQL. A fatal failure here leaves this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The error text belongs to the caller and needs SQLite's own free, which accepts the null
    // left by a successful run.
    sqlite3_free(error);
    sqlite3_close(db);
}

class DatafileSafetyTest : public FrameTest
{
protected:
    // A current-format file with one item, which a trigger of the file could empty.
    QString ItemFile(const QString& name)
    {
        const QString path = PathOf(name);
        MakeCurrentFile(path);
        // The row goes in through SQLite after the fixture has closed the file, so no connection
        // is open when the path is returned.
        RawSql(path, "INSERT INTO Items (ItemKey, ItemName) VALUES (11, 'Cedar Creek')");
        return path;
    }
};

TEST_F(DatafileSafetyTest, AFileThatIsRefusedIsToldWhyAndLeftByteForByteAsItWas)
{
    struct Case
    {
        const char* name;
        // Called inside the loop, right before its case is opened, so what it does to the disk is
        // part of the "before" picture of that case.
        std::function<QString()> make; // the path to open
        QString message;
    };
    const std::vector<Case> cases = {
        {"a missing file", [&] { return PathOf(QStringLiteral("Missing.tvl")); },
         QStringLiteral("The file cannot be found.") + CannotBeOpened},
        {"a folder",
         [&] {
             // The folder bears the extension of a data file, so its name alone does not give it
             // away.
             QDir().mkdir(PathOf(QStringLiteral("Fire.tvl")));
             return PathOf(QStringLiteral("Fire.tvl"));
         },
         QStringLiteral("This is a folder, not a Tovala Devi file.") + CannotBeOpened},
        {"a path too long for the system",
         [&] { return PathOf(QString(300, QLatin1Char('f')) + QStringLiteral(".tvl")); },
         QStringLiteral("The file's path is too long.") + CannotBeOpened},
        {"a read-only file",
         [&] {
             // The item has to be written before the mode changes: 0444 takes the right to write
             // from the owner as well.
             const QString path = ItemFile(QStringLiteral("ReadOnly.tvl"));
             ::chmod(QFile::encodeName(path).constData(), 0444);
             return path;
         },
         QStringLiteral("The file is read-only.") + CannotBeOpened},
        {"a file in a folder that cannot be written",
         [&] {
             // The folder stays writable until the file is in it. Mode 0555 then bars new entries
             // while the file itself can still be written, and SQLite needs to create its journal
             // beside the database. The mode is given back after the loop so that the temporary
             // folder can be cleared.
             QDir().mkdir(PathOf(QStringLiteral("locked")));
             const QString path = ItemFile(QStringLiteral("locked/Fire.tvl"));
             ::chmod(QFile::encodeName(PathOf(QStringLiteral("locked"))).constData(), 0555);
             return path;
         },
         QStringLiteral("The folder of the file cannot be written.") + CrLf +
             QStringLiteral("The file cannot be opened.")},
        {"a damaged file",
         [&] {
             const QString path = ItemFile(QStringLiteral("Damaged.tvl"));
             QFile file(path);
             // ReadWrite keeps the content; WriteOnly would cut the file to nothing.
             file.open(QIODevice::ReadWrite);
             // Offset 8192 is the start of the third page at SQLite's default page size of 4096
             // bytes. The header on the first page stays whole, so the file still looks like a
             // database at its start.
             file.seek(2 * 4096);
             file.write(QByteArray(40, '\x7f'));
             return path;
         },
         QStringLiteral("The file is damaged.") + CannotBeOpened},
        {"a named pipe",
         [&] {
             // Nobody writes to this pipe, so a plain read of it would wait without end. The
             // refusal has to come from the kind of file, not from its content.
             const QString path = PathOf(QStringLiteral("Pipe.tvl"));
             ::mkfifo(QFile::encodeName(path).constData(), 0600);
             return path;
         },
         NotATovalaFile},
        {"a file whose Items table has lost a field another program took away",
         [&] {
             const QString path = ItemFile(QStringLiteral("Column.tvl"));
             // Changes the table itself and touches no row of _dao_fields.
             RawSql(path, "ALTER TABLE Items DROP COLUMN Body");
             return path;
         },
         NotATovalaFile},
        {"a file whose field holds a text where a number belongs",
         [&] {
             const QString path = ItemFile(QStringLiteral("Type.tvl"));
             // The reverse of the case before: the recorded type changes while the column in
             // Outcomes stays as it was.
             RawSql(path, "UPDATE _dao_fields SET type = 'Text' WHERE tbl = 'Outcomes' AND "
                          "name = 'Success'");
             return path;
         },
         NotATovalaFile},
        {"a prep file",
         [&] {
             const QString path = PathOf(QStringLiteral("Prep.fcd"));
             // Properties has the right shape here, but the other tables are foreign. The same
             // version text in a file with the full set of tables is reported as an incompatible
             // format in DatafileTest; this file is reported as no data file at all.
             RawSql(path, "CREATE TABLE Properties (Property TEXT, Value TEXT); CREATE UNIQUE "
                          "INDEX PrimaryKey ON Properties (Property); CREATE TABLE NVCPerAcre "
                          "(FMZRLKey INTEGER, ResourceNumber INTEGER); INSERT INTO Properties "
                          "VALUES ('DataFormatID', '4.01.01')");
             return path;
         },
         NotATovalaFile},
        {"a file with a trigger that empties Items",
         [&] {
             const QString path = ItemFile(QStringLiteral("Trigger.tvl"));
             // A successful open records the path in Properties, and an update there would fire
             // this trigger and delete the item. The refusal therefore has to come before the
             // first write.
             RawSql(path, "CREATE TRIGGER wipe AFTER UPDATE ON Properties "
                          "BEGIN DELETE FROM Items; END");
             return path;
         },
         NotATovalaFile},
        {"a file with a view",
         [&] {
             const QString path = ItemFile(QStringLiteral("View.tvl"));
             // A view changes no table and no row, yet its presence is enough for a refusal.
             RawSql(path, "CREATE VIEW Names AS SELECT ItemName FROM Items");
             return path;
         },
         NotATovalaFile},
        {"another program's database in write-ahead-log mode",
         [&] {
             const QString path = PathOf(QStringLiteral("Other.db"));
             // The journal mode is stored in the database file. SQLite puts "-wal" and "-shm"
             // files beside such a database while it is in use, and the comparison of the folder's
             // entries would show them.
             RawSql(path, "PRAGMA journal_mode=WAL; CREATE TABLE Properties (Property TEXT PRIMARY "
                          "KEY, Value TEXT); INSERT INTO Properties VALUES ('DataFormatID', "
                          "'04.01.01')");
             return path;
         },
         NotATovalaFile},
        {"another program's database of another version",
         [&] {
             const QString path = PathOf(QStringLiteral("Version.db"));
             // Outcomes and Scores exist, if with one column each, and the version is foreign: the
             // message is then about the format.
             RawSql(path, "CREATE TABLE Properties (Property TEXT, Value TEXT); CREATE UNIQUE "
                          "INDEX PrimaryKey ON Properties (Property); CREATE TABLE Outcomes "
                          "(ItemKey INTEGER); CREATE TABLE Scores (OutcomeKey INTEGER); "
                          "INSERT INTO Properties VALUES ('DataFormatID', '9.0')");
             return path;
         },
         QStringLiteral("This file uses an incompatible format") + CrLf +
             QStringLiteral("and cannot be opened using Tovala 04.")},
        {"another program's database without our tables",
         [&] {
             const QString path = PathOf(QStringLiteral("Tables.db"));
             // The counterpart: the version is the current one but the tables are missing, so a
             // matching version alone does not get a file accepted.
             RawSql(path, "CREATE TABLE Properties (Property TEXT, Value TEXT); CREATE UNIQUE "
                          "INDEX PrimaryKey ON Properties (Property); "
                          "INSERT INTO Properties VALUES ('DataFormatID', '04.01.01')");
             return path;
         },
         NotATovalaFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.make();
        // The picture is taken after make has run and before the open, so it holds the spoilt
        // file, not the sound one it came from.
        const bool existed = QFile::exists(path);
        const QByteArray before = Bytes(path);
        const QStringList entries = FilesBeside(path);
        const size_t messages = m_fake.Messages().size();

        EXPECT_FALSE(u11Datafile::OpenDatafile(path));

        EXPECT_FALSE(u11Datafile::DatabaseLoaded());
        EXPECT_EQ(u11Datafile::DatafileDB(), nullptr);
        EXPECT_EQ(u11Datafile::DatafilePath(), QString());
        // Exactly one message per refusal. The check is fatal because back() needs a list that is
        // not empty.
        ASSERT_EQ(m_fake.Messages().size(), messages + 1);
        EXPECT_EQ(m_fake.Messages().back().text, c.message);
        EXPECT_EQ(QFile::exists(path), existed);
        EXPECT_EQ(Bytes(path), before);
        // No journal or other file is left beside it.
        EXPECT_EQ(FilesBeside(path), entries);
    }
    ::chmod(QFile::encodeName(PathOf(QStringLiteral("locked"))).constData(), 0755);
}

// Another program that only reads the file (SQLite's own tools, a backup) holds it as a writer
// would: every commit would fail as locked, so the open says the file is in use.
TEST_F(DatafileSafetyTest, AFileAnotherProgramIsReadingIsInUseAndLeftAsItWas)
{
    const QString path = ItemFile(QStringLiteral("Read.tvl"));
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock; the SELECT takes the shared one, which the open transaction then
    // keeps until COMMIT.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Items", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QByteArray before = Bytes(path);

    EXPECT_FALSE(u11Datafile::OpenDatafile(path));

    EXPECT_EQ(
        m_fake.MessageTexts(),
        QStringList{QStringLiteral("The file is in use by another program.") + CannotBeOpened});
    EXPECT_EQ(Bytes(path), before);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    // The same path opens once the reader has gone, so the refused attempt left nothing holding
    // the file.
    EXPECT_TRUE(u11Datafile::OpenDatafile(path));
}

// A sync client puts another file where the open one was: writes to the file this program
// holds would be lost, and say why; Save As keeps what the program holds, changes included,
// and leaves the other program's file alone.
TEST_F(DatafileSafetyTest, AFileReplacedOnTheDiskIsSaidSoAndSaveAsKeepsItsChanges)
{
    const QString path = ItemFile(QStringLiteral("Fire.tvl"));
    ASSERT_TRUE(u11Datafile::OpenDatafile(path));
    // Written while the file is still in its place, so it belongs to what the program holds.
    u14Properties::Property_Set(QStringLiteral("OverheadTeam"), QStringLiteral("Type 2"));
    const QString other = PathOf(QStringLiteral("Other.tvl"));
    MakeCurrentFile(other);
    // rename swaps the directory entry in one step. The open connection keeps the old file, which
    // no longer has a name, and path now leads to the other one.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
              0);
    const QByteArray theirs = Bytes(path);

    try {
        u14Properties::Property_Set(QStringLiteral("OverheadTeam"), QStringLiteral("Type 1"));
        ADD_FAILURE() << "the write went to a file no longer on the disk";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.Number(), dao::err::FileReplaced);
        EXPECT_TRUE(e.Description().startsWith(
            QStringLiteral("Another program replaced the file on the disk")));
    }

    const QString saved = PathOf(QStringLiteral("Saved.tvl"));
    m_fake.QueueFile(saved);
    ASSERT_EQ(u11Datafile::QuerySaveAsDatafile(), u11Datafile::OpenedFile);
    // Compared in canonical form, as the temporary folder may be reached through a link.
    EXPECT_EQ(u11Datafile::DatafilePath(), QFileInfo(saved).canonicalFilePath());
    // The refused "Type 1" must not turn up in the copy, only the value written before the swap.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("OverheadTeam")),
              QStringLiteral("Type 2"));
    u11Datafile::CloseDatafile();
    EXPECT_EQ(Bytes(path), theirs);
    // Other.tvl is absent because the rename moved it onto Fire.tvl.
    EXPECT_EQ(FilesBeside(path),
              (QStringList{QStringLiteral("Fire.tvl"), QStringLiteral("Saved.tvl")}));
}

// A full disk is named as such: a file that cannot be brought to the current format, and a copy
// that cannot be written, each leave nothing behind.
TEST_F(DatafileSafetyTest, AFullDiskIsSaidToBeFull)
{
    SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    // An older file whose upgrade needs room the disk has not.
    const QString older = disk.Path(QStringLiteral("Older.tvl"));
    CopyTemplate(older);
    // The older file has to be in place before the space goes; its bytes are read after that, so
    // filling the disk is not taken for a change.
    disk.Fill();
    const QByteArray before = Bytes(older);
    EXPECT_FALSE(u11Datafile::OpenDatafile(older));
    EXPECT_EQ(m_fake.MessageTexts(), QStringList{QStringLiteral("The disk is full.") + CrLf +
                                                 QStringLiteral("The file cannot be opened.")});
    EXPECT_EQ(Bytes(older), before);
    EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("Older.tvl")});

    // Save As onto the full disk.
    const QString path = ItemFile(QStringLiteral("Fire.tvl"));
    // The source lies on the ordinary disk, so only the copy runs out of room.
    ASSERT_TRUE(u11Datafile::OpenDatafile(path));
    m_fake.QueueFile(disk.Path(QStringLiteral("Copy.tvl")));
    EXPECT_EQ(u11Datafile::QuerySaveAsDatafile(), u11Datafile::Failed);
    // The last message, since the refusal of the older file is still in the list.
    EXPECT_EQ(m_fake.MessageTexts().last(),
              QStringLiteral("Unable to save file.") + CrLf + QStringLiteral("The disk is full."));
    EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("Older.tvl")});
}

} // namespace
