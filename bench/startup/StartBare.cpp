// A bare Qt main window with a menu bar as Tovala's (five menus with their items), shown and
// painted once, which it tells; then the program ends. The measure of a start that does nothing
// of its own.

#include "bench/startup/BareWindow.h"
#include "bench/startup/Shown.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    startbench::EndWhenPainted(window);
    startbench::BuildBareWindow(window);
    window.resize(857, 538);
    window.show();
    return app.exec();
}
