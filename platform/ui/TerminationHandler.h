#pragma once

#include <QObject>

class QSocketNotifier;

namespace ui {

// Turns SIGTERM and SIGINT into an orderly close of every window, so that a program ended
// by the session (logout, kill) commits and closes its data file as if the user had exited.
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

} // namespace ui
