/*
 * Fits a main window to the height of its screen, centres a form over a main window and builds the
 * notice text. The one-argument CheckDisplaySize only finds the height and leaves the decision to
 * the other overload. Nothing is kept between calls.
 */
#include "frame/ui/u21Display.h"

#include "frame/u11Datafile.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace u21Display {

void CheckDisplaySize(QWidget* mainWindow)
{
    // Without a screen of its own the window is judged by the primary one; with no screen at all
    // the height is 0, which leads to the warning.
    const QScreen* screen = mainWindow && mainWindow->screen() ? mainWindow->screen()
                                                               : QGuiApplication::primaryScreen();
    const int height = screen ? widgets::PixelsToTwips(screen->geometry().height()) : 0;
    CheckDisplaySize(mainWindow, height);
}

void CheckDisplaySize(QWidget* mainWindow, int screenHeightTwips)
{
    if (!mainWindow)
        return;
    // Both limits are exclusive. At 15 twips to the pixel, 768 pixels are 11520 and get the fixed
    // size, 600 are 9000 and maximise, 480 are 7200 and warn.
    if (screenHeightTwips > 9120) {
        // The size is the window's outer size, frame and title bar included.
        const QSize frame = mainWindow->frameGeometry().size() - mainWindow->size();
        mainWindow->move(0, 0);
        // resize() sets the size without the frame, so the frame's share is taken off first.
        mainWindow->resize(widgets::SizeFromTwips(12120, 9120) - frame);
    } else if (screenHeightTwips > 8000) {
        mainWindow->setWindowState(mainWindow->windowState() | Qt::WindowMaximized);
    } else {
        ui::MsgBox(QStringLiteral("This program is designed for display at 800 x 600 ") +
                   QStringLiteral("resolution or higher.") + QStringLiteral("\r\n") +
                   QStringLiteral("You may have difficulty ") +
                   QStringLiteral("using the program with your current display settings."));
    }
}

void CenterForm(QWidget* form, QWidget* mainWindow)
{
    if (!form || !mainWindow)
        return;
    const QRect main = mainWindow->frameGeometry();
    const QRect own = form->frameGeometry();
    const double left = main.left() + (main.width() - own.width()) / 2.0;
    const double top = main.top() + (main.height() - own.height()) / 2.0;
    // A form larger than the main window gets a negative offset and sticks out evenly on both
    // sides; the position is not held to the screen.
    form->move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

QString NoticeText()
{
    const Edition edition = u11Datafile::ProgramEdition();
    QString first = ui::ProgramTitle();
    // For other editions the first line is the program title alone.
    if (edition == Edition::Standard || edition == Edition::Basic)
        first += QStringLiteral(", ") + EditionStamp(edition) + QStringLiteral(" Edition");
    return first + QStringLiteral("\r\n") + CopyrightNotice();
}

QString CopyrightNotice()
{
    return QStringLiteral("Decision support for wildland fire management teams.") +
           QStringLiteral("\r\n") +
           QStringLiteral("This program is provided as is, without warranty of any kind.");
}

} // namespace u21Display
