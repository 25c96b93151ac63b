#include "frame/DataFileSchema.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Tovala run from a program folder of its own (its trace log is written there), headless.
class ProgramStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString program = m_dir.filePath(QStringLiteral("Tovala"));
        const QString built = QStringLiteral(TOVALA_PROGRAM_DIR "/Tovala");
        // A hard link where the folders share a file system, else a copy: the program folder
        // is the folder of the executable itself, links resolved.
        if (::link(QFile::encodeName(built).constData(), QFile::encodeName(program).constData()) !=
            0) {
            ASSERT_TRUE(QFile::copy(built, program));
        }
    }

    QString DataFile(const QString& name, const QString& stamp)
    {
        const QString path = m_dir.filePath(name);
        auto db = dao::Database::Create(path);
        dao::Transaction build(*db); // one commit, not one disk sync a row
        DataFileSchema::CreateCurrentTables(*db);
        db->Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES "
                                   "('DataFormatID', '04.01.01'), ('ProgramID', ?1)"),
                    {stamp});
        build.Commit();
        return path;
    }

    void Start(const QString& argument)
    {
        // Each start begins the log anew; the last run's lines must not be taken for this one's.
        QFile::remove(m_dir.filePath(QStringLiteral("Tovala.LOG")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_program.setProcessEnvironment(env);
        m_program.setWorkingDirectory(m_dir.path());
        m_program.start(m_dir.filePath(QStringLiteral("Tovala")), {argument});
        ASSERT_TRUE(m_program.waitForStarted(10000));
    }

    QString Log() const
    {
        QFile file(m_dir.filePath(QStringLiteral("Tovala.LOG")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // Waits until the trace log holds the text, or the program has ended.
    bool LogReaches(const QString& text)
    {
        for (int i = 0; i < 300; ++i) {
            if (Log().contains(text))
                return true;
            if (m_program.waitForFinished(100))
                return Log().contains(text);
        }
        return false;
    }

    // SIGTERM, and the program ends on its own account, cleanly.
    void ExpectCleanEndOnTerminate()
    {
        m_program.terminate();
        ASSERT_TRUE(m_program.waitForFinished(20000)) << "SIGTERM was lost";
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_program.exitCode(), 0);
        EXPECT_TRUE(Log().contains(QStringLiteral("* * * * * Program End * * * * *")));
    }

    QTemporaryDir m_dir;
    QProcess m_program;
};

// The whole command line is the path: a file name that looks like one of Qt's options opens
// as a data file and is not also taken by Qt.
TEST_F(ProgramStart, ANameLikeAQtOptionIsTheDataFilesPath)
{
    DataFile(QStringLiteral("-style=Bogus"), QStringLiteral("Standard"));
    Start(QStringLiteral("-style=Bogus"));
    EXPECT_TRUE(LogReaches(QStringLiteral("a1Tovala.LoadFromFile")));
    EXPECT_TRUE(Log().contains(QStringLiteral("a1Tovala.StartWithFile -style=Bogus")));
    ExpectCleanEndOnTerminate();
    EXPECT_FALSE(QString::fromLocal8Bit(m_program.readAllStandardError())
                     .contains(QStringLiteral("style"), Qt::CaseInsensitive));
}

// A start-up message waits for an answer before the main loop runs; the end of the session
// still ends the program, and the question is declined.
TEST_F(ProgramStart, SigtermWhileAStartUpMessageWaitsEndsTheProgramCleanly)
{
    struct Case
    {
        const char* name;
        QString argument;
        QString shownAfter; // the last trace line before the message
    };
    const QString basic = DataFile(QStringLiteral("Basic.tvl"), QStringLiteral("Basic"));
    std::vector<Case> cases = {
        {"a message with OK alone", m_dir.filePath(QStringLiteral("Missing.tvl")),
         QStringLiteral("u11Datafile.OpenDatafile")},
        {"a question with Yes and No", basic, QStringLiteral("a1Tovala.StartWithFile")},
        // Refused without waiting for something to write to it.
        {"the message for a named pipe", m_dir.filePath(QStringLiteral("Pipe.tvl")),
         QStringLiteral("u11Datafile.OpenDatafile")},
    };
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("Pipe.tvl"))).constData(), 0600),
        0);
    // A Jet file that holds mdbtools in a loop: told to end while it is being read, the program
    // stops reading it at once.
    QFile sample(QStringLiteral(TOVALA_FIXTURES_DIR "/jet/DateTestDatabase.mdb"));
    if (sample.open(QIODevice::ReadOnly)) {
        QByteArray bytes = sample.readAll().left(150486);
        for (const auto& [offset, value] : std::vector<std::pair<int, char>>{{16422, '\x06'},
                                                                             {20493, '\xcf'},
                                                                             {20510, '\x76'},
                                                                             {22224, '\xbe'},
                                                                             {73791, '\x31'},
                                                                             {103815, '\xd4'}})
            bytes[offset] = value;
        QFile jet(m_dir.filePath(QStringLiteral("Loop.mdb")));
        ASSERT_TRUE(jet.open(QIODevice::WriteOnly));
        jet.write(bytes);
        cases.push_back({"a Jet file that holds the reader", jet.fileName(),
                         QStringLiteral("a1Tovala.StartWithFile")});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.argument);
        ASSERT_TRUE(LogReaches(c.shownAfter));
        ExpectCleanEndOnTerminate();
        EXPECT_FALSE(Log().contains(QStringLiteral("a1Tovala.LoadFromFile")));
    }
    // Declining the question keeps the basic edition's file as it was.
    auto db = dao::Database::Open(basic, dao::OpenMode::ReadOnly);
    auto rs = db->OpenRecordset(
        QStringLiteral("SELECT Value FROM Properties WHERE Property = 'ProgramID'"));
    EXPECT_EQ(rs->Field(QStringLiteral("Value")).toString(), QStringLiteral("Basic"));
}

} // namespace
