/*
 * Checks the conversion between twips and pixels at 15 to 1, for single numbers and for points,
 * sizes and rectangles.
 */
#include "platform/widgets/Twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, FifteenTwipsMakeAPixelRoundedToTheNearest)
{
    // 7/15 is 0.47 and gives 0, while 23/15 is 1.53 and gives 2; negatives mirror this, so -8
    // gives -1.
    const struct
    {
        int twips;
        int pixels;
    } cases[] = {
        {0, 0}, {15, 1}, {1440, 96}, {90, 6}, {180, 12}, {675, 45},
        {7, 0}, {8, 1},  {22, 1},    {23, 2}, {-30, -2}, {-8, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(widgets::TwipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST(Twips, PixelsBackToTwipsAndFormGeometry)
{
    EXPECT_EQ(widgets::PixelsToTwips(96), 1440);
    EXPECT_EQ(widgets::TwipsToPixels(widgets::PixelsToTwips(37)), 37);
    EXPECT_EQ(widgets::RectFromTwips(840, 840, 5415, 5535), QRect(56, 56, 361, 369));
    EXPECT_EQ(widgets::PointFromTwips(0, -30), QPoint(0, -2));
    EXPECT_EQ(widgets::SizeFromTwips(12000, 705), QSize(800, 47));
}

} // namespace
