#pragma once

#include <QString>

class QWidget;

// Display services of the main windows: sizing to the screen at start-up, centring dialogs,
// and the makers' notice of the start screens and About boxes.
namespace u21Display {

// Screens taller than 9120 twips: the window goes to 0, 0 at 12120 x 9120 twips; taller than
// 8000: maximised; otherwise a warning that the display is too small.
void CheckDisplaySize(QWidget* mainWindow);
// The same rule for a given screen height in twips (the part that needs no screen).
void CheckDisplaySize(QWidget* mainWindow, int screenHeightTwips);
// Moves the form to the centre of the main window; its size is unchanged.
void CenterForm(QWidget* form, QWidget* mainWindow);
// The notice of the main program's start form and About box: the program and its edition,
// then the makers' notice; lines separated by CR LF.
QString NoticeText();
// The makers' two-line notice, the same in every program (the plan and prep programs show it
// as it is).
QString CopyrightNotice();

} // namespace u21Display
