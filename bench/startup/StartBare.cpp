// A bare Qt main window with a menu bar as Tovala's (five menus with their items), shown and
// painted once; then the program ends. The measure of a start that does nothing of its own.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tovala"));
    const char* const menus[] = {"&File", "&Section", "&Worksheet", "&Edit", "&Help"};
    for (const char* menu : menus) {
        QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
        for (int item = 1; item <= 8; ++item)
            m->addAction(QStringLiteral("Item %1").arg(item));
    }
    window.resize(857, 538);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
