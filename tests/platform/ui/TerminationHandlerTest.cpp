#include "platform/ui/TerminationHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Run by the test below as its child: the handler is installed, then the program is held where
// no event is handled, as by a read that never returns.
TEST(TerminationChild, HeldOutsideTheEventLoop)
{
    if (qEnvironmentVariable("TERMINATION_CHILD").isEmpty())
        GTEST_SKIP() << "only runs as the child process of another test";
    ui::TerminationHandler handler;
    printf("HELD\n");
    fflush(stdout);
    for (;;)
        QThread::msleep(10);
}

TEST(TerminationHandler, ASecondSigtermEndsAProgramThatIsHeldAtOnce)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TERMINATION_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TerminationChild.HeldOutsideTheEventLoop")});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray out;
    while (!out.contains("HELD") && child.waitForReadyRead(10000))
        out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("HELD"));
    // The first is for the event loop, which the program does not reach.
    child.terminate();
    EXPECT_FALSE(child.waitForFinished(200));
    QElapsedTimer clock;
    clock.start();
    child.terminate();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit); // ended by the signal itself
}

} // namespace
