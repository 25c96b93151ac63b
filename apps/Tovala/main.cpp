#include <QApplication>
#include <QMainWindow>

#include "platform/ui/TerminationHandler.h"

#if defined(TOVALA_EDITION_BASIC)
static const char* const kCaption = "Tovala Basic";
#else
static const char* const kCaption = "Tovala";
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::TerminationHandler termination;
    QMainWindow window;
    window.setWindowTitle(QString::fromLatin1(kCaption));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
