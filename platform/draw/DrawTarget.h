#pragma once

#include "DrawItem.h"

#include <QSizeF>
#include <QString>

namespace draw {

// Where the programs' drawing code draws: a picture box on screen, a printed page or a
// recording for tests. Coordinates and sizes are twips. The drawing calls and the settings live
// here once; an implementation only paints or keeps finished items (`Draw`) and clears.
class DrawTarget
{
public:
    virtual ~DrawTarget() = default;

    // Removes everything drawn so far; the settings stay.
    virtual void Clear() = 0;

    void DrawLine(int x1, int y1, int x2, int y2);
    // Text with its top left at (x, y), in the font and text colour.
    void DrawText(const QString& text, int x, int y);
    // A rectangle from (left, top) to (right, bottom): outline in the pen, filled in the brush.
    void DrawBox(int left, int top, int right, int bottom);
    // The oval inscribed in the rectangle from (left, top) to (right, bottom): outline in the
    // pen, filled in the brush.
    void DrawEllipse(int left, int top, int right, int bottom);
    // Text in a box of the given width; a height of 0 makes the box as tall as the text. With
    // `framed` the box is outlined in the pen and filled in the brush behind the text.
    void DrawTextBox(const QString& text, int left, int top, int width, int height,
                     HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top,
                     bool framed = false);

    // Picture-box style printing: the text at the current position, which then moves to the
    // start of the next line.
    void Print(const QString& text);
    int CurrentX() const { return m_currentX; }
    int CurrentY() const { return m_currentY; }
    void SetCurrentX(int x) { m_currentX = x; }
    void SetCurrentY(int y) { m_currentY = y; }

    void SetPen(const Pen& pen) { m_pen = pen; }
    void SetPenColor(long colour) { m_pen.colour = colour; }
    void SetPenWidth(int twips) { m_pen.width = twips; }
    void SetPenStyle(PenStyle style) { m_pen.style = style; }
    void SetBrush(const Brush& brush) { m_brush = brush; }
    void SetBrushColor(long colour) { m_brush.colour = colour; }
    void SetBrushStyle(BrushStyle style) { m_brush.style = style; }
    const Font& GetFont() const { return m_font; }
    void SetFont(const Font& font) { m_font = font; }
    void SetFontName(const QString& name) { m_font.name = name; }
    void SetFontSize(double points) { m_font.size = points; }
    void SetFontBold(bool bold) { m_font.bold = bold; }
    void SetTextColor(long colour) { m_textColour = colour; }

    // Size of a text in the current font, in twips; several lines when it holds line breaks.
    virtual double TextWidth(const QString& text) const;
    virtual double TextHeight(const QString& text) const;

protected:
    // Paints or keeps one finished item.
    virtual void Draw(const DrawItem& item) = 0;

private:
    DrawItem MakeItem(DrawItem::Kind kind) const;

    Pen m_pen;
    Brush m_brush;
    Font m_font;
    long m_textColour = 0;
    int m_currentX = 0;
    int m_currentY = 0;
};

// Measures a text in a font, in twips, the same way on every device.
QSizeF MeasureText(const Font& font, const QString& text);
// The same for a text that wraps at words within a width of twips.
QSizeF MeasureTextInWidth(const Font& font, const QString& text, double width);

} // namespace draw
