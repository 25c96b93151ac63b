#include "platform/dao/JetDatabase.h"
#include "platform/ui/FakeServices.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/Services.h"

#include <cstdlib>
#include <gtest/gtest.h>

// Every test program runs headless: no test may need a display or wait for a person. A dialog
// that a test did not script (it installed no services of its own) fails that test at once and
// names the dialog (a message box then gets its default button, a file dialog is cancelled).
// The application guards its events as the programs' does; an exception that escapes an event
// handler fails the test that was running.
int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ui::GuardedApplication app(argc, argv);
    // Test programs live apart from the program folder, where the Jet reader is built.
    dao::JetDatabase::SetReaderProgram(QStringLiteral(TOVALA_PROGRAM_DIR "/") +
                                       QString::fromLatin1(dao::JetDatabase::ReaderProgramName));
    ui::SetEscapedErrorHandler([](std::exception_ptr error, const QString& where, ui::Escape) {
        ADD_FAILURE() << "an error escaped " << where.toStdString() << ": "
                      << ui::ErrorTextOf(error).toStdString();
    });
    ui::FakeServices unscripted;
    unscripted.SetStrict(true);
    unscripted.SetFailureHandler([](const QString& what) {
        ADD_FAILURE() << "no services scripted for this test: " << what.toStdString();
    });
    ui::setFallbackServices(&unscripted);
    const int result = RUN_ALL_TESTS();
    ui::setFallbackServices(nullptr);
    return result;
}
