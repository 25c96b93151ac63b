// Tovala's start as its main makes it, with the data file named on the command line: the main
// window shown and painted once, which it tells; then the program ends.

#include "apps/ProgramWiring.h"
#include "bench/startup/Shown.h"
#include "frame/ui/frm0_Tovala.h"
#include "platform/ui/CommandLine.h"
#include "platform/ui/FontPreload.h"
#include "platform/ui/Services.h"

#include <QApplication>

TOVALA_PRELOAD_FONTS_AT_LOAD;

int main(int argc, char** argv)
{
    ui::CommandLine commandLine(argc, argv);
    const QString commandTail = ShellWindow::CommandLineTail(commandLine.Arguments());
    tovala::frm0_Tovala::OpenAhead(commandTail);
    QApplication app(commandLine.QtArgumentCount(), argv);
    ProgramWiring::WireTovala(Edition::Standard);
    QApplication::setApplicationName(ui::ProgramTitle());
    tovala::frm0_Tovala window;
    startbench::EndWhenPainted(window);
    window.Start(commandTail);
    window.show();
    return app.exec();
}
