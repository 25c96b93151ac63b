#include "platform/dao/JetDatabase.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// Every test program runs headless: no test may need a display or wait for a person.
int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Test programs live apart from the program folder, where the Jet reader is built.
    dao::JetDatabase::SetReaderProgram(QStringLiteral(TOVALA_PROGRAM_DIR "/") +
                                       QString::fromLatin1(dao::JetDatabase::ReaderProgramName));
    return RUN_ALL_TESTS();
}
