/*
 * Builds a finished item from the arguments of a drawing call and the pen, brush, font and text
 * colour in force, and hands it to the implementation's Draw. The settings are copied into the
 * item, so a later change of pen or font leaves earlier drawing alone. Text is measured here with
 * a font sized in twips, and the results place text boxes and move the print position.
 */
#include "DrawTarget.h"
#include "PainterTarget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

QStringList SplitLines(const QString& text)
{
    // The pair \r\n stands first in the pattern, so a Windows line break counts as one break and
    // not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

} // namespace

QFont QtFontInTwips(const Font& font)
{
    // The default 8.25 points become 8.25 * 20 = 165 units; the floor of 1 below is there because
    // Qt refuses a pixel size of 0.
    QFont result(font.name);
    // A point is 20 twips; a font sized in twips draws the same on every device once the
    // painter is scaled to twips.
    result.setPixelSize(std::max(1, int(std::lround(font.size * 20.0))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

QSizeF MeasureText(const Font& font, const QString& text)
{
    const QFontMetricsF metrics(QtFontInTwips(font));
    const QStringList lines = SplitLines(text);
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // The first line counts with its full height and further ones with the line spacing. An empty
    // text still splits into one empty line, so it measures one line high.
    const double height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
    return {width, height};
}

QSizeF MeasureTextInWidth(const Font& font, const QString& text, double width)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QChar('\r'), QChar('\n'));
    const QFontMetricsF metrics(QtFontInTwips(font));
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e7), Qt::TextWordWrap, lines);
    return {bounds.width(), std::max(bounds.height(), metrics.height())};
}

DrawItem DrawTarget::MakeItem(DrawItem::Kind kind) const
{
    DrawItem item;
    item.kind = kind;
    item.textColour = m_textColour;
    item.pen = m_pen;
    item.brush = m_brush;
    item.font = m_font;
    return item;
}

void DrawTarget::DrawLine(int x1, int y1, int x2, int y2)
{
    DrawItem item = MakeItem(DrawItem::Kind::Line);
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    Draw(item);
    m_currentX = x2;
    m_currentY = y2;
}

void DrawTarget::DrawText(const QString& text, int x, int y)
{
    DrawItem item = MakeItem(DrawItem::Kind::Text);
    item.text = text;
    item.x1 = x;
    item.y1 = y;
    const QSizeF size = MeasureText(m_font, text);
    item.x2 = x + int(std::ceil(size.width()));
    item.y2 = y + int(std::ceil(size.height()));
    Draw(item);
}

void DrawTarget::DrawBox(int left, int top, int right, int bottom)
{
    DrawItem item = MakeItem(DrawItem::Kind::Box);
    item.x1 = left;
    item.y1 = top;
    item.x2 = right;
    item.y2 = bottom;
    Draw(item);
}

void DrawTarget::DrawEllipse(int left, int top, int right, int bottom)
{
    DrawItem item = MakeItem(DrawItem::Kind::Ellipse);
    item.x1 = left;
    item.y1 = top;
    item.x2 = right;
    item.y2 = bottom;
    Draw(item);
}

void DrawTarget::DrawTextBox(const QString& text, int left, int top, int width, int height,
                             HAlign hAlign, VAlign vAlign, bool framed)
{
    DrawItem item = MakeItem(DrawItem::Kind::TextBox);
    item.text = text;
    item.x1 = left;
    item.y1 = top;
    item.x2 = left + width;
    item.y2 = top + (height > 0 ? height
                                : int(std::ceil(MeasureTextInWidth(m_font, text, width).height())));
    item.hAlign = hAlign;
    item.vAlign = vAlign;
    item.framed = framed;
    Draw(item);
}

void DrawTarget::Print(const QString& text)
{
    DrawText(text, m_currentX, m_currentY);
    // The position returns to x = 0, not to where the text began, and moves down by the whole
    // measured height, so a text of two lines moves it two lines.
    m_currentX = 0;
    m_currentY += int(std::ceil(TextHeight(text)));
}

double DrawTarget::TextWidth(const QString& text) const
{
    return MeasureText(m_font, text).width();
}

double DrawTarget::TextHeight(const QString& text) const
{
    return MeasureText(m_font, text).height();
}

} // namespace draw
