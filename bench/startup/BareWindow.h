#pragma once

#include <QMainWindow>
#include <QMenuBar>

namespace startbench {

// The bare main window of the timed starts: Tovala's title and a menu bar as Tovala's (five
// menus with their items), and nothing else.
inline void BuildBareWindow(QMainWindow& window)
{
    window.setWindowTitle(QStringLiteral("Tovala"));
    const char* const menus[] = {"&File", "&Section", "&Worksheet", "&Edit", "&Help"};
    for (const char* menu : menus) {
        QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
        for (int item = 1; item <= 8; ++item)
            m->addAction(QStringLiteral("Item %1").arg(item));
    }
}

} // namespace startbench
