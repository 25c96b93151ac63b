#pragma once

#include <QColor>

namespace draw {

// The programs give colours as the Windows controls take them: &H00BBGGRR, blue in the high
// byte and red in the low one. These two convert between that form and QColor.
inline QColor ColorFromRef(long ref)
{
    const unsigned long value = static_cast<unsigned long>(ref) & 0xFFFFFFul;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline long RefFromColor(const QColor& colour)
{
    return long(colour.red()) | (long(colour.green()) << 8) | (long(colour.blue()) << 16);
}

// Twips per screen pixel, the fixed ratio of every on-screen control.
constexpr int TwipsPerPixel = 15;

} // namespace draw
