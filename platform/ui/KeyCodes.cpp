/*
 * Turns Qt's key and modifier values into the numbers the key handlers expect. Runs of consecutive
 * Qt codes are shifted by arithmetic, and the remaining keys are looked up one by one.
 */
#include "platform/ui/KeyCodes.h"

#include <QKeyEvent>

namespace ui {

int VirtualKey(const QKeyEvent* event)
{
    const int key = event->key();
    // Qt gives the same key value for upper and lower case, so b and B both give 66.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    // The keypad modifier separates the two sets of digits: 5 gives 101 on the keypad and 53
    // elsewhere.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (event->modifiers() & Qt::KeypadModifier) ? 96 + (key - Qt::Key_0)
                                                         : '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; both give 9, and ShiftState tells them apart.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Minus:
        return (event->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Period:
        return (event->modifiers() & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Comma:
        return 188;
    default:
        return 0;
    }
}

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    // Each modifier has its own bit, so Shift with Ctrl gives 3; other modifiers, such as the
    // keypad's, are left out.
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

} // namespace ui
