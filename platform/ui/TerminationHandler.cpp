#include "platform/ui/TerminationHandler.h"

#include "platform/ui/GuardedApplication.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ui {

namespace {
int g_pipe[2] = {-1, -1};
bool g_requested = false;
volatile sig_atomic_t g_signals = 0;

void handleSignal(int sig)
{
    // Told a second time: whatever holds the program (a file that never answers, a loop), it
    // ends now, as it would have without this handler.
    if (g_signals > 0) {
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    g_signals = 1;
    char c = 1;
    [[maybe_unused]] auto n = ::write(g_pipe[1], &c, 1);
}
} // namespace

TerminationHandler::TerminationHandler(QObject* parent) : QObject(parent)
{
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationHandler::onSignal);
    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationHandler::~TerminationHandler()
{
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}

bool TerminationRequested()
{
    return g_requested;
}

bool TerminationSignalled()
{
    return g_signals > 0;
}

void TerminationHandler::onSignal()
{
    char c;
    [[maybe_unused]] auto n = ::read(g_pipe[0], &c, 1);
    g_requested = true;
    // A box waiting for an answer holds the program in its own loop, and one without a Cancel
    // button ignores being closed: decline it, so the code that asked goes on to its end.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
    // A menu waits in its own loop too.
    while (QWidget* popup = QApplication::activePopupWidget())
        if (!popup->close())
            break;
    // A handler that lets events run while it works (a report's production reading the data
    // file) must not have the windows, and with them the data file, closed under it: the close
    // waits until it has returned.
    WhenHandlersReturn([] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
}

} // namespace ui
