/*
 * Converts form geometry between twips and whole pixels.
 */
#include "platform/widgets/Twips.h"

#include <cmath>

namespace widgets {

int TwipsToPixels(int twips)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / TwipsPerPixel));
}

int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QPoint PointFromTwips(int left, int top)
{
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

QSize SizeFromTwips(int width, int height)
{
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

QRect RectFromTwips(int left, int top, int width, int height)
{
    // Position and size are rounded separately: left 8 and width 8 end at pixel 2, though 16 twips
    // alone round to 1.
    return {PointFromTwips(left, top), SizeFromTwips(width, height)};
}

} // namespace widgets
