#include <QApplication>
#include <QMainWindow>

#include "platform/ui/TerminationHandler.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::TerminationHandler termination;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Marvik"));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
