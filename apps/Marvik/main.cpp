#include <QApplication>
#include <QMainWindow>

#include "legacy/u18Convert3.h"
#include "platform/ui/CommandLine.h"
#include "platform/ui/TerminationHandler.h"

int main(int argc, char** argv)
{
    // Qt takes none of its options from the command line, which names a data file.
    ui::CommandLine commandLine(argc, argv);
    QApplication app(commandLine.QtArgumentCount(), argv);
    ui::TerminationHandler termination;
    // The data-file open converts files of the older edition.
    u18Convert3::RegisterConverter();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Marvik"));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
