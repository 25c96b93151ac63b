#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <gtest/gtest.h>

namespace {

class ProgramShell : public ::testing::TestWithParam<const char*>
{
};

// Each program starts headless, keeps running until it is told to end, and then closes its
// windows and exits cleanly.
TEST_P(ProgramShell, StartsAndExitsCleanlyWhenClosed)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QString(TOVALA_PROGRAM_DIR) + "/" + GetParam(), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << GetParam();
    EXPECT_FALSE(program.waitForFinished(1500)) << "exited on its own: " << GetParam();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramShell,
                         ::testing::Values("Tovala", "TovalaBasic", "Marvik", "Vure"));

} // namespace
