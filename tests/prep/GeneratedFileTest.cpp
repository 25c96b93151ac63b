/*
 * Checks that database files written by the prep generators appear whole or not at all. The
 * parameterized tests run each generator against an older file, against paths that cannot be
 * written, and against SQLite's own commit count. The last test calls the shared writer directly
 * with a callback that throws midway, and expects the earlier file to survive. Folder listings
 * include hidden entries, so a leftover temporary file fails the comparison.
 */
#include "frame/GeneratedFile.h"
#include "frame/PrepSchema.h"
#include "prep/UnitNames.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace {

struct Generator
{
    const char* name;
    std::function<void(const QString&)> write;
    const char* table; // a table the complete file holds
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Generator's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Generator& generator, std::ostream* os)
{
    *os << generator.name;
}

const Generator generators[] = {{"FcdTemplate", PrepSchema::WriteFcdTemplate, "NVCResources"},
                                {"UnitNames", UnitNames::WriteUnitNames, "Units"}};

class GeneratorWritesWholeFiles : public ::testing::TestWithParam<Generator>
{
protected:
    QStringList Entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                      QDir::Name);
    }
    // GoogleTest builds a new fixture for each test, so each one begins with an empty folder that
    // is removed afterwards.
    QTemporaryDir m_dir;
};

TEST_P(GeneratorWritesWholeFiles, ReplacesAnOlderFileAndLeavesNoTemporaryFile)
{
    // The inner scope closes the stale file before the generator replaces it. Its content is no
    // database, so finding the table afterwards proves that nothing of it was kept.
    const QString path = m_dir.filePath("target");
    {
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("not a database");
    }
    GetParam().write(path);
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"target"});
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    EXPECT_TRUE(db->TableExists(GetParam().table));
}

TEST_P(GeneratorWritesWholeFiles, FailsWithoutLeavingAPartialFileWhenThePathCannotBeWritten)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    {
        QFile file(m_dir.filePath("file"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct
    {
        const char* path;
        const char* why;
    } cases[] = {{"folder", "the path is a folder"},
                 {"file/target", "the parent is a file"},
                 {"missing/target", "the parent folder does not exist"}};
    // The cases share one folder, so the listing must be the same after each of them: a failed
    // write may neither add an entry nor touch the folder or the empty file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(GetParam().write(m_dir.filePath(c.path)), dao::DaoError);
        EXPECT_EQ(Entries(m_dir.path()), (QStringList{"file", "folder"}));
        EXPECT_TRUE(QFileInfo(m_dir.filePath("folder")).isDir());
        EXPECT_TRUE(Entries(m_dir.filePath("folder")).isEmpty());
        EXPECT_EQ(QFileInfo(m_dir.filePath("file")).size(), 0);
    }
}

// The file is written in one commit, not one for each of its rows (each would cost disk syncs).
TEST_P(GeneratorWritesWholeFiles, WritesTheFileInOneCommit)
{
    // SQLite counts the commits a file has had in its header.
    const auto commits = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(28);
        // The counter is the four big-endian bytes at offset 24, so 28 bytes reach just to its
        // end. If both files were too short, the test would compare -1 with 0 and still fail.
        return header.size() < 28 ? -1 : int(qFromBigEndian<quint32>(header.constData() + 24));
    };
    // Creating a database may itself commit, so an empty one gives the baseline and filling the
    // target may add exactly one to it.
    const QString empty = m_dir.filePath("empty");
    dao::Database::Create(empty)->Close();
    const QString path = m_dir.filePath("target");
    GetParam().write(path);
    EXPECT_EQ(commits(path), commits(empty) + 1);
}

INSTANTIATE_TEST_SUITE_P(PrepFiles, GeneratorWritesWholeFiles, ::testing::ValuesIn(generators),
                         [](const ::testing::TestParamInfo<Generator>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // no blanks or punctuation.
                             return std::string(info.param.name);
                         });

TEST(GeneratedFile, AFailureWhileFillingKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("FCD.new");
    // A complete file has to be there first, as the one that the failing write must keep.
    PrepSchema::WriteFcdTemplate(path);
    EXPECT_THROW(GeneratedFile::WriteDatabase(path,
                                              [](dao::Database& db) {
                                                  // Creating the tables before the throw means that a
                                                  // partly filled database exists when the failure
                                                  // comes.
                                                  PrepSchema::CreateTables(db);
                                                  throw std::runtime_error("disk full");
                                              }),
                 std::runtime_error);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"FCD.new"});
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    // The table is found through the original path, so the earlier file is still a readable
    // database and not just a name in the listing.
    EXPECT_TRUE(db->TableExists("NVCResources"));
}

} // namespace
