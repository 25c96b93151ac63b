#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <vector>

namespace ui {

// The application object of every program and test program. An exception that escapes an event
// handler (a slot of a signal the event raised included) ends that event, never the program: it
// goes to the escaped-error handler, and the event counts as not handled.
//
// It also knows whether an event handler is under way further up the stack (one that lets
// events run while it works, as a report's production does, or waits in a dialog), so that
// what must not happen under such a handler can wait until it returns.
class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the action at once when no handler is under way but the caller's own event;
    // otherwise once the outermost handler under way has returned.
    void WhenHandlersReturn(std::function<void()> action);

private:
    void RunDeferred();

    int m_depth = 0; // events being delivered, one inside the other
    std::vector<std::function<void()>> m_deferred;
};

// GuardedApplication::WhenHandlersReturn of the program's application; at once when the
// application is no GuardedApplication.
void WhenHandlersReturn(std::function<void()> action);

// Where an error escaped: an event handler (the program goes on), or the whole program, which
// std::terminate ends once the handler returns.
enum class Escape { Event, ProgramEnd };

// What is done with an exception that escaped: the exception (null when the program ends with
// none), where it was caught ("a MouseButtonRelease event of QPushButton", "the program") and
// whether the program goes on. Called inside the catch.
using EscapedErrorHandler =
    std::function<void(std::exception_ptr error, const QString& where, Escape escape)>;
// Sets the handler and returns the one it replaces; without one the error is written to the
// standard error output.
EscapedErrorHandler SetEscapedErrorHandler(EscapedErrorHandler handler);

// The text of an escaped error: for a std::exception, text of it (what it says of itself unless
// given); fixed texts for no exception and for one of any other type.
QString ErrorTextOf(std::exception_ptr error,
                    const std::function<QString(const std::exception&)>& text = {});

// Makes std::terminate (an exception that nothing caught, one thrown where none may be) pass
// what ended the program to the escaped-error handler before the program aborts.
void InstallTerminateHandler();

} // namespace ui
