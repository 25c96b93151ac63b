#pragma once

#include <QObject>

class QSocketNotifier;

namespace ui {

// Turns SIGTERM and SIGINT into an orderly close of every window, so that a program ended
// by the session (logout, kill) commits and closes its data file as if the user had exited.
// A signal that comes while a dialog or message box waits for an answer (also one shown before
// the main loop runs, at start-up) declines it; from then on no box waits for an answer, and
// the program's main ends the program once its start-up returns (TerminationRequested). One that
// comes while an event handler is under way (a report being produced lets events run) closes
// the windows once that handler has returned (ui::WhenHandlersReturn). A second signal ends the
// program at once, also while it is held where no event is handled.
class TerminationHandler : public QObject
{
    Q_OBJECT
public:
    explicit TerminationHandler(QObject* parent = nullptr);
    ~TerminationHandler() override;

private:
    void onSignal();
    QSocketNotifier* m_notifier = nullptr;
};

// Whether the program has been told to end; every question is declined from then on.
bool TerminationRequested();
// Whether the signal has come, also before the event loop has handled it: for a wait outside
// the event loop (the Jet reader's) that should stop at once.
bool TerminationSignalled();

} // namespace ui
