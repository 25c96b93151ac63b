#include "apps/ProgramWiring.h"
#include "platform/ui/Services.h"
#include "platform/ui/TerminationHandler.h"
#include "prep/frm0_Prep.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    // The command line as it was given, before Qt takes its own options out of it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QApplication app(argc, argv);
    ProgramWiring::WireVure();
    QApplication::setApplicationName(ui::ProgramTitle());
    ui::TerminationHandler termination;

    vure::frm0_Prep window;
    window.Start(ShellWindow::CommandLineTail(arguments));
    window.show();
    return app.exec();
}
