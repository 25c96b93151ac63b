#include "apps/ProgramWiring.h"
#include "plan/frm0_Marvik.h"
#include "frame/ui/ProgramGuard.h"
#include "platform/dao/JetDatabase.h"
#include "platform/ui/CommandLine.h"
#include "platform/ui/FontPreload.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/Services.h"
#include "platform/ui/TerminationHandler.h"

#include <QApplication>

// The fonts are read from the moment the program is loaded, while its libraries and Qt start.
TOVALA_PRELOAD_FONTS_AT_LOAD;

int main(int argc, char** argv)
{
    // Qt takes none of its options from the command line, which names a data file.
    ui::CommandLine commandLine(argc, argv);
    ui::GuardedApplication app(commandLine.QtArgumentCount(), argv);
    // From here on no error ends the program unlogged and unexplained.
    ProgramGuard::Install();
    ProgramWiring::WireMarvik();
    QApplication::setApplicationName(ui::ProgramTitle());
    ui::TerminationHandler termination;
    // A Jet file that holds the reader stops being read when the program is told to end.
    dao::JetDatabase::SetStopCheck(&ui::TerminationSignalled);

    marvik::frm0_Marvik window;
    window.Start(ShellWindow::CommandLineTail(commandLine.Arguments()));
    if (ui::TerminationRequested()) {
        window.close();
        return 0;
    }
    window.show();
    return app.exec();
}
