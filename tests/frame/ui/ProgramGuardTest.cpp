#include "FrameFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/ProgramGuard.h"
#include "platform/dao/AddressSanitizer.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/GuardedApplication.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>

// The address sanitizer brings the leak checker.
#ifdef TOVALA_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Qt's own delivery of an event, built without clean-ups for an exception, leaves the copies of
// the event it made and the guards of its receiver behind when one passes through it: in the
// program a few hundred bytes for each escaped error, and not the program's to free. The leak
// checker is not told of what is made meanwhile.
class QtLeavesItsEventCopies
{
public:
#ifdef TOVALA_ADDRESS_SANITIZER
    QtLeavesItsEventCopies()
    {
        __lsan_disable();
    }
    ~QtLeavesItsEventCopies()
    {
        __lsan_enable();
    }
#endif
};

// The program's own guard for the length of a case; the test program's one before and after.
class ProgramGuardCase : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_testHandler = ui::SetEscapedErrorHandler({});
        m_testTerminate = std::get_terminate();
        ProgramGuard::Install();
    }
    void TearDown() override
    {
        ui::SetEscapedErrorHandler(m_testHandler);
        std::set_terminate(m_testTerminate);
        FrameFixture::TearDown();
    }

    QString ErrorLog() const
    {
        QFile log(ProgramFolder::FilePath(QStringLiteral("ERROR.LOG")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }

    static int PropertyRows(dao::Database& db, const QString& key)
    {
        auto rs = db.OpenRecordset(
            QStringLiteral("SELECT Value FROM Properties WHERE Property = ?1"), {key});
        int rows = 0;
        for (; !rs->IsEOF(); rs->MoveNext())
            ++rows;
        return rows;
    }

    static void AddProperty(dao::Database& db, const QString& key)
    {
        db.Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES (?1, 'x')"),
                   {key});
    }

private:
    ui::EscapedErrorHandler m_testHandler;
    std::terminate_handler m_testTerminate = nullptr;
};

// A handler that no trap of its own covers fails half-way through a change: the error log names
// it, the user is told what went wrong, the half-written change is not in the file, and the
// program goes on.
TEST_F(ProgramGuardCase, AnErrorThatEscapesAnEventHandlerIsLoggedShownAndTheProgramGoesOn)
{
    StartWithDatafile();
    dao::Database& db = *u11Datafile::DatafileDB();
    // From before the button is made: Qt's guards of it (QPointer) are among what stays behind.
    [[maybe_unused]] QtLeavesItsEventCopies copies;
    QPushButton button(QStringLiteral("Go"), Client());
    button.setObjectName(QStringLiteral("cmdGo"));
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        AddProperty(db, QStringLiteral("Committed %1").arg(clicks));
        dao::Transaction change(db);
        AddProperty(db, QStringLiteral("Begun %1").arg(clicks));
        throw dao::DaoError(dao::err::General, QStringLiteral("The disk went away."));
    });

    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(fake.MessageTexts(),
              QStringList{QStringLiteral("An error occurred.\r\nThe disk went away.")});
    ASSERT_FALSE(fake.Messages().empty());
    EXPECT_EQ(fake.Messages().back().icon, ui::Icon::Critical);
    const QString log = ErrorLog();
    EXPECT_TRUE(log.contains(QStringLiteral("* * * ERROR * * *")));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "An error escaped a MouseButtonRelease event of QPushButton: The disk went away.")))
        << log.toStdString();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(PropertyRows(db, QStringLiteral("Committed 1")), 1);
    EXPECT_EQ(PropertyRows(db, QStringLiteral("Begun 1")), 0);

    // The program is still there: the next click runs the handler again.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(fake.Messages().size(), 2u);
    EXPECT_TRUE(u11Datafile::DatabaseLoaded());
}

// The message box of the program that ends is seen from outside through the standard error.
class EchoingServices : public ui::ScopedFakeServices
{
public:
    ui::Answer MsgBox(const ui::Message& message) override
    {
        std::fprintf(stderr, "MsgBox: %s\n", message.text.toLocal8Bit().constData());
        return ScopedFakeServices::MsgBox(message);
    }
};

// An error that ends the program (thrown where none may pass) is logged and shown before the
// program aborts, and the data file holds what its last commit left, with no journal beside it.
TEST_F(ProgramGuardCase, AnErrorThatEndsTheProgramIsLoggedShownAndLeavesTheLastCommit)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const QString path = MakeDatafile(QStringLiteral("Fire.tvl"));
    EXPECT_EXIT(
        {
            EchoingServices echo;
            u11Datafile::OpenDatafile(path);
            dao::Database& db = *u11Datafile::DatafileDB();
            AddProperty(db, QStringLiteral("Committed"));
            db.BeginTrans();
            AddProperty(db, QStringLiteral("Begun"));
            const std::function<void()> damaged = [] {
                throw std::runtime_error("The index is damaged.");
            };
            [&]() noexcept { damaged(); }();
        },
        testing::KilledBySignal(SIGABRT),
        "MsgBox: An error occurred\\.\r?\nThe index is damaged\\.");

    EXPECT_TRUE(
        ErrorLog().contains(QStringLiteral("An error escaped the program: The index is damaged.")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    auto db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    EXPECT_EQ(PropertyRows(*db, QStringLiteral("Committed")), 1);
    EXPECT_EQ(PropertyRows(*db, QStringLiteral("Begun")), 0);
}

} // namespace
