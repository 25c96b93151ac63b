/*
 * Delivers events so that an exception from a handler is reported instead of unwinding through
 * Qt's event loop. The count of nested deliveries also decides when a deferred action may run: at
 * once at depth 0 or 1, otherwise when the count falls back to 0. Errors from events, deferred
 * actions and std::terminate all go through Escaped, which picks the installed handler or the
 * standard error output.
 */
#include "platform/ui/GuardedApplication.h"

#include <QEvent>
#include <QMetaEnum>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace ui {

namespace {

EscapedErrorHandler& escapedErrorHandler()
{
    static EscapedErrorHandler handler;
    return handler;
}

void Escaped(std::exception_ptr error, const QString& where, Escape escape)
{
    if (const EscapedErrorHandler& handler = escapedErrorHandler()) {
        handler(error, where, escape);
        return;
    }
    std::fprintf(stderr, "An error escaped %s: %s\n", where.toLocal8Bit().constData(),
                 ErrorTextOf(error).toLocal8Bit().constData());
}

[[noreturn]] void Terminate()
{
    // A second end while the first is being reported (the report itself failed) ends at once.
    static bool ending = false;
    if (!ending) {
        ending = true;
        try {
            // The exception is null when std::terminate was called with none active; ErrorTextOf
            // has a text for that case.
            Escaped(std::current_exception(), QStringLiteral("the program"), Escape::ProgramEnd);
        } catch (...) {
        }
    }
    std::abort();
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // Read before the event is delivered: its handler may delete the receiver.
    const char* receiverClass = receiver ? receiver->metaObject()->className() : "no object";
    const QEvent::Type type = event ? event->type() : QEvent::None;
    // Counts in its constructor and destructor, so the depth is right however the delivery ends.
    // With an event inside another, the depth goes 1, 2, 1, 0, and deferred actions run only at
    // the last step. The catch below runs before the destructor, so an error is reported ahead of
    // those actions.
    struct Depth
    {
        GuardedApplication& app;
        explicit Depth(GuardedApplication& a) : app(a) { ++app.m_depth; }
        ~Depth()
        {
            if (--app.m_depth == 0)
                app.RunDeferred();
        }
    } depth(*this);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Null for a type the enum does not name, such as one an application registers; its number
        // is shown instead.
        const char* typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
        const QString where =
            QStringLiteral("a %1 event of %2")
                .arg(typeName ? QString::fromLatin1(typeName) : QString::number(int(type)),
                     QString::fromLatin1(receiverClass));
        Escaped(std::current_exception(), where, Escape::Event);
        return false;
    }
}

void GuardedApplication::WhenHandlersReturn(std::function<void()> action)
{
    if (m_depth <= 1) {
        action();
        return;
    }
    m_deferred.push_back(std::move(action));
}

// What waited for the handlers runs once the outermost one has returned; what it sets off may
// wait in its turn.
void GuardedApplication::RunDeferred()
{
    while (!m_deferred.empty()) {
        std::vector<std::function<void()>> due;
        // Taken out first, because an action that delivers events can come back here through
        // notify; it must neither run these actions again nor change the vector being walked.
        due.swap(m_deferred);
        for (const auto& action : due) {
            // Caught one by one, so a failing action does not stop those after it, and none leaves
            // the destructor that called this, which would end the program.
            try {
                action();
            } catch (...) {
                Escaped(std::current_exception(), QStringLiteral("an action after an event"),
                        Escape::Event);
            }
        }
    }
}

void WhenHandlersReturn(std::function<void()> action)
{
    if (auto* app = qobject_cast<GuardedApplication*>(QCoreApplication::instance()))
        app->WhenHandlersReturn(std::move(action));
    else
        action();
}

EscapedErrorHandler SetEscapedErrorHandler(EscapedErrorHandler handler)
{
    // Returning the old handler lets a caller put it back later; an empty one brings back the
    // standard error output.
    return std::exchange(escapedErrorHandler(), std::move(handler));
}

QString ErrorTextOf(std::exception_ptr error,
                    const std::function<QString(const std::exception&)>& text)
{
    // Tested first, since rethrowing a null exception_ptr is undefined.
    if (!error)
        return QStringLiteral("The program was ended by an internal error.");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return text ? text(e) : QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error.");
    }
}

void InstallTerminateHandler()
{
    std::set_terminate(&Terminate);
}

} // namespace ui
