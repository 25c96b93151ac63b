// A bare Qt main window with a menu bar as Tovala's (five menus with their items), shown and
// painted once, which it tells; then the program ends. The measure of a start that does nothing
// of its own.

#include "bench/startup/Shown.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    startbench::EndWhenPainted(window);
    window.setWindowTitle(QStringLiteral("Tovala"));
    const char* const menus[] = {"&File", "&Section", "&Worksheet", "&Edit", "&Help"};
    for (const char* menu : menus) {
        QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
        for (int item = 1; item <= 8; ++item)
            m->addAction(QStringLiteral("Item %1").arg(item));
    }
    window.resize(857, 538);
    window.show();
    return app.exec();
}
