/*
 * Tests how a database file is opened, locked, changed in transactions and copied, with much of
 * the checking done through the error numbers that ErrorOf catches. Locks and crashes need a
 * second process, so RunChild starts this same test program again with DAO_CHILD set, and the
 * Helper test then acts as that process. The two talk one way: the child prints a DAO-RESULT line
 * and ends, or prints DAO-READY and holds the file until Kill. Tests that hand a file to a child
 * or copy it must first let go of their own Database, since an open without a mode is exclusive.
 */
#include "DaoTestSupport.h"
#include "platform/dao/FaultInjection.h"
#include "tests/support/WorkFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <cstdlib>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace dao;
using daotest::ErrorOf;

namespace {

// The test program doubles as the second process: run with DAO_CHILD set, this one test does
// what the parent asks and reports on its output.
TEST(DaoChildProcess, Helper)
{
    // In an ordinary run the variable is unset, so this test skips itself; RunChild sets it in the
    // child's environment alone.
    const QString mode = qEnvironmentVariable("DAO_CHILD");
    if (mode.isEmpty())
        GTEST_SKIP() << "only runs as the child process of another test";
    const QString path = qEnvironmentVariable("DAO_CHILD_FILE");
    // This mode ends by itself after one report, so the parent waits for it to finish instead of
    // killing it. ErrorOf gives 0 for an open that went through.
    if (mode == "open") {
        // Try to open the file once and say how it went.
        const int number = ErrorOf([&] { Database::Open(path); });
        printf("DAO-RESULT %d\n", number);
        // Output to a pipe is buffered in blocks, so without the flush the line could stay in the
        // child while the parent waits for it.
        fflush(stdout);
        return;
    }
    // The other modes keep this exclusive open for the rest of the child's life. "hold" has no
    // branch of its own: it opens the file and goes straight to the ready line.
    auto db = Database::Open(path);
    if (mode == "write") {
        auto rs = db->OpenTable("Items");
        rs->AddNew();
        rs->SetField("ItemKey", 7);
        rs->SetField("Name", "written before the kill");
        rs->Update();
        // A second change to the same row, this time by SQL, so that the parent can check both
        // ways of writing after the kill.
        db->Execute("UPDATE Items SET Body = ?1 WHERE ItemKey = ?2", {"executed", 7});
    }
    if (mode == "transaction") {
        // Killed inside its transaction: the journal that puts the file back stays beside it.
        // A small cache spills the changed pages into the file before the commit, as a large
        // change does.
        sqlite3_exec(db->Handle(), "PRAGMA cache_size=1", nullptr, nullptr, nullptr);
        db->BeginTrans();
        // Every name grows to 50 letters; with the 200 rows the parent made that is some 10,000
        // characters, enough to overflow the tiny cache. No commit follows, so the kill finds the
        // transaction open.
        db->Execute("UPDATE Items SET Name = ?1", {QString(50, QLatin1Char('h'))});
    }
    // Printed after the work of the mode is done, so a parent that has read it may kill at once
    // and still know which writes had been made.
    printf("DAO-READY\n");
    fflush(stdout);
    for (;;) // held until the parent kills the process
        QThread::msleep(100);
}

// Adds a second process to the scratch folder of DaoTest. The QProcess belongs to the test, which
// must wait for the child or kill it before it expects the file to be free.
class FileTest : public daotest::DaoTest
{
protected:
    // Starts the test program as a child in the given mode and waits for its report line.
    QString RunChild(QProcess& child, const QString& mode, const QString& path)
    {
        // Starting from the parent's own environment keeps whatever the program needs to run; the
        // two variables are added to this copy and leave the parent unchanged.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DAO_CHILD", mode);
        env.insert("DAO_CHILD_FILE", path);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=DaoChildProcess.Helper"});
        EXPECT_TRUE(child.waitForStarted(30000));
        QByteArray out;
        // The test framework prints its own lines to the same output, and a report may arrive in
        // pieces, so everything read is collected and searched as a whole.
        while (!out.contains("DAO-READY") && !out.contains("DAO-RESULT")) {
            // The limit holds for each wait, not for the whole loop. On a timeout or an early end
            // of the child, the text so far is returned and the caller's check for the report line
            // fails.
            if (!child.waitForReadyRead(30000))
                break;
            out += child.readAllStandardOutput();
        }
        return QString::fromUtf8(out);
    }
    void Kill(QProcess& child)
    {
        child.kill();
        // kill() only sends the signal. The system drops the child's file locks when the process
        // is gone, so an open tried before that could still find the file in use.
        child.waitForFinished(30000);
    }
};

TEST_F(FileTest, OpeningAMissingFileFailsAndCreatesNothing)
{
    const QString path = Path("missing.tvl");
    EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), err::FileNotFound);
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, OpenMode::ReadOnly); }), err::FileNotFound);
    EXPECT_FALSE(QFile::exists(path));
    // The returned Database is dropped at the end of this statement, so the file exists but is
    // closed when Create is tried on it again.
    NewDatabase("there.tvl");
    EXPECT_EQ(ErrorOf([&] { Database::Create(Path("there.tvl")); }), err::FileExists);
}

TEST_F(FileTest, AFileThatIsNoDatabaseIsRefused)
{
    // An empty file and one with foreign bytes. The length 25 is given because the text holds a
    // zero byte after its first 15 characters, where a plain C string would end.
    for (const QByteArray& content : {QByteArray(), QByteArray("Standard Jet DB\0 not ours", 25)}) {
        QFile f(Path("other.tvl"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        EXPECT_EQ(ErrorOf([&] { Database::Open(Path("other.tvl")); }), err::NotADatabase);
        // The failed open held nothing: the next attempt fails the same way, not as in use.
        EXPECT_EQ(ErrorOf([&] { Database::Open(Path("other.tvl")); }), err::NotADatabase);
    }
}

// A named pipe or a device would hold an open that reads it until something writes to it.
TEST_F(FileTest, WhatIsNoRegularFileIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.tvl")).constData(), 0600), 0);
    for (const QString& path : {Path("pipe.tvl"), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        for (OpenMode mode : {OpenMode::Exclusive, OpenMode::Shared, OpenMode::ReadOnly})
            EXPECT_EQ(ErrorOf([&] { Database::Open(path, mode); }), err::NotADatabase);
        // The source of a copy is held to the same rule as an open, and the refusal must come
        // before a target file is made.
        EXPECT_EQ(ErrorOf([&] { Database::CopyClosedFile(path, Path("copy.tvl")); }),
                  err::NotADatabase);
        EXPECT_FALSE(QFile::exists(Path("copy.tvl")));
    }
}

TEST_F(FileTest, AnExclusiveOpenLocksOutEveryOtherOpenUntilClosed)
{
    NewDatabase()->Close();
    auto db = Database::Open(Path());
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path()); }), err::FileInUse);
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path(), OpenMode::ReadOnly); }), err::FileInUse);
    EXPECT_EQ(ErrorOf([&] { Database::CopyClosedFile(Path(), Path("copy.tvl")); }), err::FileInUse);
    QProcess child;
    // The child reports the number as text, so it is compared as digits here. This shows the lock
    // works between processes as well as inside one.
    EXPECT_TRUE(RunChild(child, "open", Path()).contains("DAO-RESULT 3045"));
    child.waitForFinished(30000);
    // Close gives up the lock although the db object lives on to the end of the test.
    db->Close();
    QProcess again;
    EXPECT_TRUE(RunChild(again, "open", Path()).contains("DAO-RESULT 0"));
    again.waitForFinished(30000);
}

TEST_F(FileTest, AFileHeldByAnotherProcessIsInUseUntilThatProcessEnds)
{
    NewDatabase()->Close();
    QProcess child;
    ASSERT_TRUE(RunChild(child, "hold", Path()).contains("DAO-READY"));
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path()); }), err::FileInUse);
    // The child holds the file exclusively, so asking for less than exclusive use does not help.
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path(), OpenMode::Shared); }), err::FileInUse);
    Kill(child);
    EXPECT_NO_THROW(Database::Open(Path()));
}

TEST_F(FileTest, SharedOpensMayCoexistButNotWithAnExclusiveOne)
{
    // The temporary Database lives until the end of this statement: the table is made, then the
    // file is closed for the opens below.
    daotest::CreateKeyedTable(*NewDatabase(), "Items");
    auto a = Database::Open(Path(), OpenMode::Shared);
    auto b = Database::Open(Path(), OpenMode::ReadOnly);
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path()); }), err::FileInUse);
    // The read-only open must refuse all three ways of changing the file: SQL, a new record and a
    // new field.
    EXPECT_EQ(ErrorOf([&] { b->Execute("CREATE TABLE T (x)"); }), err::ReadOnly);
    EXPECT_EQ(ErrorOf([&] { b->OpenTable("Items")->AddNew(); }), err::ReadOnly);
    EXPECT_EQ(ErrorOf([&] { b->AddField("Items", {"X", FieldType::Long}); }), err::ReadOnly);
    daotest::AddKeyed(*a->OpenTable("Items"), 1, "shared write");
    // b was opened before the row was written and still sees it, so a shared reader is not tied to
    // the state it opened on.
    EXPECT_EQ(b->OpenTable("Items")->RecordCount(), 1);
    a->Close();
    b->Close();
    EXPECT_NO_THROW(Database::Open(Path()));
}

TEST_F(FileTest, WritesSurviveTheKillOfTheProcessThatMadeThem)
{
    {
        // The block closes the database before the child starts; otherwise the child's exclusive
        // open would fail.
        auto db = NewDatabase();
        daotest::CreateKeyedTable(*db, "Items");
    }
    QProcess child;
    ASSERT_TRUE(RunChild(child, "write", Path()).contains("DAO-READY"));
    Kill(child); // SIGKILL: nothing is flushed or closed
    auto db = Database::Open(Path());
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 7);
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Field("Name").toString(), "written before the kill");
    EXPECT_EQ(rs->Field("Body").toString(), "executed");
}

TEST_F(FileTest, RollbackLeavesTheFileAsItWas)
{
    auto db = NewDatabase();
    daotest::CreateKeyedTable(*db, "Items");
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    daotest::AddKeyed(*rs, 1, "kept");
    {
        Transaction t(*db);
        daotest::AddKeyed(*rs, 2, "dropped");
        rs->Seek("=", 1);
        rs->Edit();
        rs->SetField("Name", "changed");
        rs->Update();
        // Changes to the table layout belong to the transaction just as rows do, so a new table, a
        // new field and a dropped index must all be undone too.
        db->CreateTable("NewTable", {{"X", FieldType::Long}});
        db->AddField("Items", {"Extra", FieldType::Long});
        db->DeleteIndex("Items", "ByName");
        EXPECT_TRUE(db->InTransaction());
        // leaving the scope without Commit rolls everything back
    }
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rs->RecordCount(), 1);
    // rs was opened before the transaction and last stood on the row edited inside it; moving
    // again makes it read the row as the rollback left it.
    rs->MoveFirst();
    EXPECT_EQ(rs->Field("Name").toString(), "kept");
    EXPECT_FALSE(db->TableExists("NewTable"));
    // CreateKeyedTable gives three fields and two indexes. If the rollback missed the layout,
    // there would be four fields with Extra, or one index without ByName.
    EXPECT_EQ(db->Fields("Items").size(), 3u);
    EXPECT_EQ(db->Indexes("Items").size(), 2u);
    db->Close();
    auto reopened = Database::Open(Path());
    EXPECT_EQ(reopened->OpenTable("Items")->RecordCount(), 1);
    EXPECT_EQ(ErrorOf([&] { reopened->CommitTrans(); }), err::NotInTransaction);
}

TEST_F(FileTest, ACommittedTransactionKeepsItsChanges)
{
    auto db = NewDatabase();
    daotest::CreateKeyedTable(*db, "Items");
    {
        Transaction t(*db);
        auto rs = db->OpenTable("Items");
        daotest::AddKeyed(*rs, 1, "one");
        t.Commit();
    }
    // Closing and reopening makes the count come from the file, not from anything the first
    // connection still holds.
    db->Close();
    EXPECT_EQ(Database::Open(Path())->OpenTable("Items")->RecordCount(), 1);
}

TEST_F(FileTest, AnInnerTransactionRollsBackOnlyItsOwnChangesAndCommitsWithTheOuterOne)
{
    auto db = NewDatabase();
    daotest::CreateKeyedTable(*db, "Items");
    auto rs = db->OpenTable("Items");
    rs->SetIndex("PrimaryKey");
    {
        Transaction outer(*db);
        daotest::AddKeyed(*rs, 1, "outer");
        {
            Transaction inner(*db);
            EXPECT_EQ(db->TransactionDepth(), 2);
            daotest::AddKeyed(*rs, 2, "inner, rolled back");
            db->CreateTable("Dropped", {{"X", FieldType::Long}});
        }
        EXPECT_EQ(db->TransactionDepth(), 1);
        // Only key 1 is left at this point: the inner level took back key 2, while the outer
        // transaction stays open with its own row.
        EXPECT_EQ(rs->RecordCount(), 1);
        EXPECT_FALSE(db->TableExists("Dropped"));
        {
            Transaction inner(*db);
            daotest::AddKeyed(*rs, 3, "inner, committed");
            inner.Commit();
        }
        EXPECT_TRUE(db->InTransaction());
        outer.Commit();
    }
    EXPECT_EQ(db->TransactionDepth(), 0);
    db->Close();
    auto reopened = Database::Open(Path());
    auto check = reopened->OpenTable("Items");
    // Keys 1 and 3 make the two rows; the seek below confirms that key 2 is the one missing.
    EXPECT_EQ(check->RecordCount(), 2);
    check->SetIndex("PrimaryKey");
    check->Seek("=", 2);
    EXPECT_TRUE(check->NoMatch());
}

TEST_F(FileTest, AnInnerCommitIsUndoneWhenTheOuterTransactionRollsBack)
{
    auto db = NewDatabase();
    daotest::CreateKeyedTable(*db, "Items");
    auto rs = db->OpenTable("Items");
    {
        Transaction outer(*db);
        {
            Transaction inner(*db);
            daotest::AddKeyed(*rs, 1, "inner");
            inner.Commit();
        }
    }
    // An inner commit hands its changes to the outer level rather than to the file, so they go
    // when outer leaves its scope without a commit.
    EXPECT_EQ(rs->RecordCount(), 0);
}

TEST_F(FileTest, RollbackStepsRunNewestFirstWithTheLevelThatRollsBackAndCommitsHandThemOut)
{
    auto db = NewDatabase();
    QStringList undone;
    // Makes a rollback step that appends its name to undone, so the list records which steps ran
    // and in what order.
    auto step = [&undone](const char* name) { return [&undone, name] { undone << name; }; };
    db->OnRollback(step("outside")); // nothing to undo outside a transaction
    {
        Transaction outer(*db);
        db->OnRollback(step("outer 1"));
        {
            Transaction inner(*db);
            db->OnRollback(step("inner, committed"));
            inner.Commit();
        }
        {
            Transaction inner(*db);
            // Steps run newest first, so this one runs after "inner, rolled back". Its exception
            // must neither leave the rollback nor disturb the outer transaction.
            db->OnRollback([] { throw std::runtime_error("passed over"); });
            db->OnRollback(step("inner, rolled back"));
        }
        EXPECT_EQ(undone, QStringList{"inner, rolled back"});
        db->OnRollback(step("outer 2"));
    }
    // After the inner commit the outer level holds "outer 1", "inner, committed" and "outer 2",
    // and runs them backwards. "outside" is missing because it was given while no transaction was
    // open.
    EXPECT_EQ(undone,
              (QStringList{"inner, rolled back", "outer 2", "inner, committed", "outer 1"}));

    undone.clear();
    {
        Transaction kept(*db);
        db->OnRollback(step("kept"));
        kept.Commit();
    }
    {
        // Rolls back with no steps of its own. If the commit before it had kept its steps, "kept"
        // would now run and show up in the list.
        Transaction next(*db);
    }
    EXPECT_TRUE(undone.isEmpty());
}

TEST_F(FileTest, AnArmedFaultFailsTheChosenWriteOnceAndTheTransactionLeavesNothing)
{
    if (!faults::Enabled())
        GTEST_SKIP() << "this build counts no writes";
    auto db = NewDatabase();
    daotest::CreateKeyedTable(*db, "Items");
    auto rs = db->OpenTable("Items");
    // Armed after the table and recordset are ready, so that their writes are not counted. The
    // second write counted from here fails.
    faults::ScopedFault fault(2);
    EXPECT_EQ(ErrorOf([&] {
                  // The transaction is inside the call, so the error rolls it back on the way out,
                  // before ErrorOf returns the number.
                  Transaction t(*db);
                  for (int key = 1; key <= 5; ++key)
                      daotest::AddKeyed(*rs, key, "row");
                  t.Commit();
              }),
              err::General);
    // The count stops at the failed write: the loop was left before its five rows were in, and the
    // rollback added nothing to the count.
    EXPECT_EQ(faults::WritesSeen(), 2);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rs->RecordCount(), 0);
    // one failure per arming: the next write goes through
    daotest::AddKeyed(*rs, 9, "after");
    EXPECT_EQ(rs->RecordCount(), 1);
}

TEST_F(FileTest, CopyingAClosedFileGivesAnIdenticalDatabaseAndNoJournal)
{
    {
        auto db = NewDatabase();
        daotest::CreateKeyedTable(*db, "Items");
        auto rs = db->OpenTable("Items");
        for (int k = 1; k <= 3; ++k)
            daotest::AddKeyed(*rs, k, QString("n%1").arg(k));
    }
    Database::CopyClosedFile(Path(), Path("copy.tvl"));
    EXPECT_FALSE(QFile::exists(Path("copy.tvl-journal")));
    EXPECT_EQ(ErrorOf([&] { Database::CopyClosedFile(Path(), Path("copy.tvl")); }),
              err::FileExists);
    EXPECT_EQ(ErrorOf([&] { Database::CopyClosedFile(Path("none.tvl"), Path("x.tvl")); }),
              err::FileNotFound);
    {
        auto source = Database::Open(Path());
        // Makes the source differ from the first copy, two rows against three, so the count at the
        // end proves that the second copy replaced the first.
        source->Execute("DELETE FROM Items WHERE ItemKey = 1");
    }
    {
        auto inUse = Database::Open(Path("copy.tvl"));
        // Permission to replace the target does not override its lock.
        EXPECT_EQ(ErrorOf([&] { Database::CopyClosedFile(Path(), Path("copy.tvl"), true); }),
                  err::FileInUse);
    }
    Database::CopyClosedFile(Path(), Path("copy.tvl"), true);
    // Hidden files are listed too, so a work file left behind by any of the copies, failed ones
    // included, would show up.
    QStringList entries = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"copy.tvl", "test.tvl"}));
    auto copy = Database::Open(Path("copy.tvl"));
    EXPECT_EQ(copy->OpenTable("Items")->RecordCount(), 2);
    EXPECT_EQ(copy->Indexes("Items").size(), 2u);
    // Field 1 is Name, declared with 50 characters: the copy keeps the declared sizes, not just
    // the rows.
    EXPECT_EQ(copy->Fields("Items")[1].size, 50);
}

// A write killed inside its transaction leaves the journal that would put its file back. A
// copy that replaces that file takes the journal with it: played back into the copy, it would
// turn part of the copy into the file it replaced.
TEST_F(FileTest, ACopyOntoAFileThatAKilledWriteLeftWithItsJournalIsTheCopyAlone)
{
    for (const QString& name : {QStringLiteral("test.tvl"), QStringLiteral("copy.tvl")}) {
        auto db = NewDatabase(name);
        daotest::CreateKeyedTable(*db, "Items");
        auto rs = db->OpenTable("Items");
        // Each row carries the name of the file it was written to, so a row found later tells
        // which database it came from.
        for (int key = 1; key <= 200; ++key)
            daotest::AddKeyed(*rs, key, name);
    }
    QProcess child;
    ASSERT_TRUE(RunChild(child, "transaction", Path("copy.tvl")).contains("DAO-READY"));
    Kill(child);
    // Makes sure the kill really left a journal; without one the checks below would pass without
    // testing anything.
    ASSERT_TRUE(QFile::exists(Path("copy.tvl-journal")));

    Database::CopyClosedFile(Path(), Path("copy.tvl"), true);

    EXPECT_FALSE(QFile::exists(Path("copy.tvl-journal")));
    auto copy = Database::Open(Path("copy.tvl"));
    // Finds any row that is not from the source: "copy.tvl" if the old journal was played back, or
    // a run of h from the killed update.
    auto rs = copy->OpenRecordset("SELECT Name FROM Items WHERE Name <> 'test.tvl'");
    // The message after the check is evaluated only when it fails, so the field is read only when
    // there is a row to read it from.
    EXPECT_TRUE(rs->IsEOF()) << rs->Field("Name").toString().left(20).toStdString();
    EXPECT_EQ(copy->OpenTable("Items")->RecordCount(), 200);
}

// A copy killed before it ended leaves its work file, and its journal, hidden beside the target;
// so does a conversion. The next copy onto that target removes what no running write holds, and
// nothing else.
TEST_F(FileTest, ACopyRemovesTheWorkFilesThatKilledWritesLeftBesideItsTarget)
{
    {
        auto db = NewDatabase();
        daotest::CreateKeyedTable(*db, "Items");
    }
    const workfiles::Planted planted = workfiles::Plant(Path("copy.tvl"));
    // The planted files listed in others must survive the copy; any further planted file still in
    // the folder makes the lists differ.
    QStringList expected = planted.others + QStringList{"copy.tvl", "test.tvl"};
    expected.sort();

    Database::CopyClosedFile(Path(), Path("copy.tvl"));

    QStringList names = workfiles::Names(m_dir.path());
    names.sort();
    // Both lists are sorted, then joined into one string each, so a failure prints the full set of
    // names.
    EXPECT_EQ(names.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_TRUE(Database::Open(Path("copy.tvl"))->TableExists("Items"));
}

} // namespace
