#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace ui {

// The application object of every program and test program. An exception that escapes an event
// handler (a slot of a signal the event raised included) ends that event, never the program: it
// goes to the escaped-error handler, and the event counts as not handled.
class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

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

// Makes std::terminate (an exception that nothing caught, one thrown where none may be) pass
// what ended the program to the escaped-error handler before the program aborts.
void InstallTerminateHandler();

} // namespace ui
