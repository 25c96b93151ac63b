/*
 * Checks drawing calls from recording to pixels. Coordinates are in twips, 1440 to the inch, and
 * colours are numbers with red in the lowest byte. The recorder keeps each call as an item with a
 * copy of the current settings; the surface keeps items likewise and repaints them, and the
 * painter target replays a recorder's items at a chosen scale. The pixel checks on the surface
 * count on 15 twips to a pixel, that is 96 dots per inch.
 */
#include "platform/draw/ColorRef.h"
#include "platform/draw/DrawRecorder.h"
#include "platform/draw/DrawSurface.h"
#include "platform/draw/PainterTarget.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using draw::BrushStyle;
using draw::DrawItem;
using draw::DrawRecorder;
using draw::HAlign;
using Kind = draw::DrawItem::Kind;

namespace {

// What the decision tree draws: texts at positions and lines between nodes, each kept with
// the settings in force when it was drawn.
TEST(DrawRecorder, EveryCallIsKeptWithItsCoordinatesTextAndSettings)
{
    DrawRecorder recorder;
    recorder.SetPenColor(0x0000FF);
    recorder.DrawLine(3060, 900, 3560, 300);
    recorder.SetTextColor(0x808080);
    recorder.SetFontSize(12);
    recorder.SetFontBold(true);
    recorder.DrawText("Target Outcome", 3620, 100);
    recorder.SetBrushColor(0x00FF00);
    recorder.SetBrushStyle(BrushStyle::Solid);
    recorder.DrawBox(1440, 1920, 2240, 5520);
    recorder.DrawTextBox("Total", 9540, 13340, 1440, 0, HAlign::Right);

    // Refers to the recorder's own list, so it must be read before Clear empties that list.
    const auto& items = recorder.Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, Kind::Line);
    EXPECT_EQ((std::vector<int>{items[0].x1, items[0].y1, items[0].x2, items[0].y2}),
              (std::vector<int>{3060, 900, 3560, 300}));
    EXPECT_EQ(items[0].pen.colour, 0x0000FF);
    EXPECT_EQ(items[1].kind, Kind::Text);
    EXPECT_EQ(items[1].text, "Target Outcome");
    EXPECT_EQ(items[1].x1, 3620);
    EXPECT_EQ(items[1].y1, 100);
    EXPECT_EQ(items[1].textColour, 0x808080);
    EXPECT_EQ(items[1].font.size, 12);
    EXPECT_TRUE(items[1].font.bold);
    EXPECT_EQ(items[0].font.size, 8.25) << "earlier items keep their own settings";
    EXPECT_EQ(items[2].kind, Kind::Box);
    EXPECT_EQ(items[2].brush.colour, 0x00FF00);
    EXPECT_EQ(items[2].brush.style, BrushStyle::Solid);
    EXPECT_EQ(items[3].kind, Kind::TextBox);
    EXPECT_EQ(items[3].hAlign, HAlign::Right);
    EXPECT_GT(items[3].y2, items[3].y1) << "a box of height 0 is as tall as its text";
    // Texts gathers both plain texts and text boxes, in drawing order.
    EXPECT_EQ(recorder.Texts(), (QStringList{"Target Outcome", "Total"}));
    EXPECT_EQ(recorder.ItemsOfKind(Kind::Line).size(), 1u);

    recorder.Clear();
    EXPECT_TRUE(recorder.Items().empty());
}

TEST(DrawRecorder, PrintWritesAtTheCurrentPositionAndMovesToTheNextLine)
{
    DrawRecorder recorder;
    recorder.SetCurrentX(120);
    recorder.SetCurrentY(700);
    recorder.Print("Alternative A");
    recorder.Print("second line");
    const auto& items = recorder.Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].x1, 120);
    EXPECT_EQ(items[0].y1, 700);
    // Print returns to x 0, not to the 120 where the first line began, and moves down by the text
    // height rounded up to a whole twip.
    EXPECT_EQ(items[1].x1, 0);
    EXPECT_EQ(items[1].y1, 700 + int(std::ceil(recorder.TextHeight("Alternative A"))));
}

TEST(DrawRecorder, TextIsMeasuredInTwipsOfItsFont)
{
    DrawRecorder recorder;
    recorder.SetFontSize(10);
    const double width = recorder.TextWidth("Expected Loss:  ");
    const double height = recorder.TextHeight("Expected Loss:  ");
    // A point is 20 twips, so a 10-point font is 200 twips high. The range leaves room for the
    // line spacing of different fonts.
    EXPECT_GT(height, 200 * 0.9) << "a 10-point line is at least about 200 twips";
    EXPECT_LT(height, 200 * 1.8);
    EXPECT_GT(width, height);
    EXPECT_EQ(recorder.TextWidth(""), 0);
    EXPECT_GT(recorder.TextHeight("one\r\ntwo"), 1.5 * height) << "two lines";
    // 600 twips is less than half an inch, so these words must wrap, while "Total" fits on one
    // line in 6000.
    recorder.DrawTextBox("Resource Values and more words", 0, 0, 600, 0);
    recorder.DrawTextBox("Total", 0, 0, 6000, 0);
    EXPECT_GT(recorder.Items()[0].y2, recorder.Items()[1].y2)
        << "a text box of height 0 grows with the lines its width wraps";
    recorder.SetFontSize(20);
    // Twice the font size should give about twice the width. The tolerance allows for glyph widths
    // that do not scale exactly.
    EXPECT_NEAR(recorder.TextWidth("Expected Loss:  "), 2 * width, 0.15 * width);
}

TEST(DrawSurface, TheDrawingIsPaintedInTwipsAndKeptUntilCleared)
{
    draw::DrawSurface surface;
    // 300 pixels are 4500 twips, the ScaleWidth expected below.
    surface.resize(300, 200);
    surface.SetBackColor(0xFFFFFF);
    // No pen colour is set, so the line takes the fore colour.
    surface.SetForeColor(0x0000FF);        // red
    surface.DrawLine(0, 1500, 4500, 1500); // y 1500 twips is pixel row 100
    surface.SetBrushStyle(BrushStyle::Solid);
    surface.SetBrushColor(0xFF0000); // blue
    // In pixels the box covers columns 100 to 200 and rows 20 to 80, so (150, 50) is inside it and
    // (250, 150) is clear of both box and line.
    surface.DrawBox(1500, 300, 3000, 1200);

    QImage image = surface.grab().toImage();
    EXPECT_EQ(image.pixelColor(150, 100), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(150, 50), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(250, 150), QColor(255, 255, 255));
    EXPECT_EQ(surface.ScaleWidth(), 4500);

    image = surface.grab().toImage();
    EXPECT_EQ(image.pixelColor(150, 50), QColor(0, 0, 255)) << "a repaint draws it again";
    // Cls drops the kept items as well as the picture; otherwise the next repaint would bring the
    // box back.
    surface.Cls();
    image = surface.grab().toImage();
    EXPECT_EQ(image.pixelColor(150, 50), QColor(255, 255, 255));
    EXPECT_TRUE(surface.Items().empty());
}

TEST(DrawSurface, AnOvalIsFilledInTheBrushAndClippedByTheSurface)
{
    draw::DrawSurface surface;
    surface.resize(200, 200);
    surface.SetBackColor(0xFFFFFF);
    surface.SetBrushStyle(BrushStyle::Solid);
    surface.SetBrushColor(0x00C000);
    // The pen matches the brush, so the outline cannot show as another colour.
    surface.SetPenColor(0x00C000);
    // Its box starts above and left of the surface: only its lower right quarter shows.
    surface.DrawEllipse(-1500, -1500, 1500, 1500);
    ASSERT_EQ(surface.Items().size(), 1u);
    EXPECT_EQ(surface.Items()[0].kind, Kind::Ellipse);
    const QImage image = surface.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 192, 0));
    EXPECT_EQ(image.pixelColor(90, 90), QColor(255, 255, 255)) << "outside the oval";
    EXPECT_EQ(image.pixelColor(150, 20), QColor(255, 255, 255));
}

TEST(PainterTarget, TheSameDrawingPaintsAtAPrintersScale)
{
    DrawRecorder recorder;
    recorder.SetBrushStyle(BrushStyle::Solid);
    recorder.SetBrushColor(0x00FF00);
    // Without an outline the painted area ends at the box's edges, so the checks just outside it
    // see plain paper.
    recorder.SetPenStyle(draw::PenStyle::Invisible);
    recorder.DrawBox(1440, 1440, 2880, 2880); // one inch square, one inch in

    QImage page(300, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block destroys the painter, which ends the painting, before the page's pixels
        // are read.
        QPainter painter(&page);
        // At this scale 1440 twips become 100 pixels, so the box covers 100 to 200 both ways; 95
        // and 205 fall five pixels outside.
        draw::PainterTarget target(painter, 100.0 / 1440); // 100 dots per inch
        target.PaintAll(recorder.Items());
    }
    EXPECT_EQ(page.pixelColor(150, 150), QColor(0, 255, 0));
    EXPECT_EQ(page.pixelColor(95, 150), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(205, 150), QColor(255, 255, 255));
}

TEST(ColorRef, ColoursAreBlueGreenRedFromHighToLow)
{
    // This value reads the same with red and blue swapped, so the two lines below are what prove
    // the byte order.
    EXPECT_EQ(draw::ColorFromRef(0xC0FFC0), QColor(192, 255, 192));
    EXPECT_EQ(draw::ColorFromRef(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(draw::ColorFromRef(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(draw::RefFromColor(QColor(255, 255, 0)), 0x00FFFF);
}

} // namespace
