#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <unistd.h>

// How a timed start tells bench_startup that its window is on screen as a user sees it: one
// byte on its standard output once the window has painted itself and its children; then the
// program ends.
namespace startbench {

inline void SayShown()
{
    const char shown = '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, &shown, 1);
}

// Watches the window for its first paint. The children are painted in the same pass, after
// the window: the program says so and ends once that pass is over.
inline void EndWhenPainted(QWidget& window)
{
    struct FirstPaint : QObject
    {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [] {
                        SayShown();
                        QCoreApplication::quit();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }
    };
    window.installEventFilter(new FirstPaint(&window));
}

} // namespace startbench
