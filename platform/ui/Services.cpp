/*
 * Keeps the program-wide state of the user interface: the services in force, the busy depth, the
 * main window and the title. Callers reach the desktop through services(), which is looked up anew
 * on each call, so a replacement takes effect at once. The state has no locks and belongs to the
 * UI thread.
 */
#include "platform/ui/Services.h"

#include "platform/ui/CutText.h"
#include "platform/ui/QtServices.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {
Services* g_installed = nullptr;
Services* g_fallback = nullptr;
QString g_programTitle;
int g_busyDepth = 0;
// Turns null when the window is destroyed, so DialogParent and MainWindow return no dangling
// pointer.
QPointer<QWidget> g_mainWindow;

QtServices& qtServices()
{
    // Made on the first call that finds neither installed nor fallback services.
    static QtServices instance;
    return instance;
}
} // namespace

Services& services()
{
    if (g_installed)
        return *g_installed;
    return g_fallback ? *g_fallback : qtServices();
}

void setServices(Services* services)
{
    g_installed = services;
}

Services* installedServices()
{
    return g_installed;
}

void setFallbackServices(Services* services)
{
    g_fallback = services;
}

QString ShownMessageText(const QString& text)
{
    return CutToShownLength(CutLongWords(text), MaxMessageLength);
}

void EnterBusy()
{
    ++g_busyDepth;
    services().SetPointer(Pointer::Hourglass);
}

void ExitBusy()
{
    // A depth of -1 would make the next EnterBusy reach 0 and its ExitBusy -1, so the pointer
    // would never be put back.
    if (g_busyDepth <= 0)
        return;
    if (--g_busyDepth == 0)
        services().SetPointer(Pointer::Default);
}

int BusyDepth()
{
    return g_busyDepth;
}

Answer MsgBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
              int defaultButton)
{
    Message message;
    message.text = ShownMessageText(text);
    message.title = title;
    message.buttons = buttons;
    message.icon = icon;
    message.defaultButton = defaultButton;
    return services().MsgBox(message);
}

QWidget* DialogParent()
{
    // A modal dialog that is hidden is passed over, since a box over it would have nothing to
    // stand on.
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->isVisible())
        return dialog;
    if (g_mainWindow)
        return g_mainWindow;
    return QApplication::activeWindow();
}

QWidget* MainWindow()
{
    return g_mainWindow;
}

void SetMainWindow(QWidget* window)
{
    g_mainWindow = window;
}

QString ProgramTitle()
{
    return g_programTitle.isEmpty() ? QCoreApplication::applicationName() : g_programTitle;
}

void SetProgramTitle(const QString& title)
{
    g_programTitle = title;
}

QString MessageTitle(const Message& message)
{
    return message.title.isEmpty() ? ProgramTitle() : message.title;
}

std::vector<Answer> ButtonAnswers(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
        return {Answer::OK};
    case Buttons::OKCancel:
        return {Answer::OK, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    }
    // The list is never empty, also for a value outside the enumeration; DeclinedAnswer and
    // DefaultAnswer rely on that when they take its front or back.
    return {Answer::OK};
}

Answer DeclinedAnswer(Buttons buttons)
{
    const std::vector<Answer> answers = ButtonAnswers(buttons);
    for (Answer answer : answers)
        if (answer == Answer::Cancel)
            return answer;
    return answers.back();
}

Answer DefaultAnswer(const Message& message)
{
    const std::vector<Answer> answers = ButtonAnswers(message.buttons);
    // Buttons count from 1: 2 of YesNoCancel is No, while 3 of YesNo is out of range and gives
    // Yes.
    const int index = message.defaultButton - 1;
    if (index < 0 || index >= static_cast<int>(answers.size()))
        return answers.front();
    return answers[static_cast<size_t>(index)];
}

ProgressScope::ProgressScope(const QString& title)
{
    services().BeginProgress(title);
}

ProgressScope::~ProgressScope()
{
    // Looks the services up again, so those in force must be the same as when the scope began.
    services().EndProgress();
}

} // namespace ui
