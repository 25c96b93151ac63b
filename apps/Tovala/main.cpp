#include "apps/ProgramWiring.h"
#include "frame/ui/frm0_Tovala.h"
#include "platform/ui/Services.h"
#include "platform/ui/TerminationHandler.h"

#include <QApplication>
#include <QStringList>

#if defined(TOVALA_EDITION_BASIC)
static const Edition kEdition = Edition::Basic;
#else
static const Edition kEdition = Edition::Standard;
#endif

int main(int argc, char** argv)
{
    // The command line as it was given, before Qt takes its own options out of it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QApplication app(argc, argv);
    ProgramWiring::WireTovala(kEdition);
    QApplication::setApplicationName(ui::ProgramTitle());
    ui::TerminationHandler termination;

    tovala::frm0_Tovala window;
    window.Start(ShellWindow::CommandLineTail(arguments));
    window.show();
    return app.exec();
}
