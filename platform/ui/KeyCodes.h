#pragma once

#include <Qt>

class QKeyEvent;

namespace ui {

// The Windows key code of a key event, as the programs' key handlers know them (13 Enter,
// 37 to 40 the arrows, 46 Delete, 65 to 90 the letters, 96 to 105 the keypad digits ...); 0 for
// a key they have no code for.
int VirtualKey(const QKeyEvent* event);
// The shift argument of the key and mouse events: 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftState(Qt::KeyboardModifiers modifiers);

} // namespace ui
