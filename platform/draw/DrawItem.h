#pragma once

#include <QString>

namespace draw {

// Pen styles as the printer control numbers them.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };

// Brush styles as the printer control numbers them: 0 solid, 1 transparent, 2 to 7 hatchings.
enum class BrushStyle {
    Solid = 0,
    Transparent = 1,
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Pen
{
    long colour = 0; // &HBBGGRR
    int width = 0;   // twips; 0 is the thinnest line the device draws
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct Brush
{
    long colour = 0xFFFFFF;
    BrushStyle style = BrushStyle::Transparent;
    bool operator==(const Brush&) const = default;
};

struct Font
{
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// One drawing call as it was made, with the settings in force at that moment. Coordinates are
// twips from the top left of the surface or page.
struct DrawItem
{
    enum class Kind {
        Line,    // (x1, y1) to (x2, y2) in the pen
        Text,    // text with its top left at (x1, y1)
        Box,     // rectangle (x1, y1) to (x2, y2): outline in the pen, inside in the brush
        TextBox, // text laid out in the box (x1, y1)-(x2, y2) with the alignments; framed and
                 // filled in the pen and brush when `framed` is set
        Ellipse, // the oval in the rectangle (x1, y1)-(x2, y2): outline in the pen, inside in the
                 // brush
    };

    Kind kind = Kind::Line;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QString text;
    long textColour = 0;
    Pen pen;
    Brush brush;
    Font font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool framed = false;
};

} // namespace draw
