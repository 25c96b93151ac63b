#pragma once

#include "platform/draw/ColorRef.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace widgets {

// The forms' geometry is given in twips: 1440 to the inch, so 15 to the pixel at 96 dpi, the
// logical resolution Qt lays widgets out in.
constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPixel = draw::TwipsPerPixel;

// Twips to pixels, rounded to the nearest pixel (whole twips never fall on a half pixel).
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

QPoint PointFromTwips(int left, int top);
QSize SizeFromTwips(int width, int height);
// A control's place and size as the forms give them: left, top, width, height in twips.
QRect RectFromTwips(int left, int top, int width, int height);

} // namespace widgets
