#include "apps/ProgramWiring.h"
#include "frame/ui/frm0_Tovala.h"
#include "frame/ui/ProgramGuard.h"
#include "platform/dao/JetDatabase.h"
#include "platform/ui/CommandLine.h"
#include "platform/ui/FontPreload.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/Services.h"
#include "platform/ui/TerminationHandler.h"

#include <QApplication>

#if defined(TOVALA_EDITION_BASIC)
static const Edition kEdition = Edition::Basic;
#else
static const Edition kEdition = Edition::Standard;
#endif

// The fonts are read from the moment the program is loaded, while its libraries and Qt start.
TOVALA_PRELOAD_FONTS_AT_LOAD;

int main(int argc, char** argv)
{
    // Qt takes none of its options from the command line, which names a data file.
    ui::CommandLine commandLine(argc, argv);
    const QString commandTail = ShellWindow::CommandLineTail(commandLine.Arguments());
    // Begun before Qt starts, so that both go on while it does: the data file is opened and
    // checked for the window's start to take.
    tovala::frm0_Tovala::OpenAhead(commandTail);
    ui::GuardedApplication app(commandLine.QtArgumentCount(), argv);
    // From here on no error ends the program unlogged and unexplained.
    ProgramGuard::Install();
    ProgramWiring::WireTovala(kEdition);
    QApplication::setApplicationName(ui::ProgramTitle());
    ui::TerminationHandler termination;
    // A Jet file that holds the reader stops being read when the program is told to end.
    dao::JetDatabase::SetStopCheck(&ui::TerminationSignalled);

    tovala::frm0_Tovala window;
    window.Start(commandTail);
    // Told to end while a start-up message waited for an answer: end now, as an exit does.
    if (ui::TerminationRequested()) {
        window.close();
        return 0;
    }
    window.show();
    return app.exec();
}
