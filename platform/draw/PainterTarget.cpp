/*
 * Paints items with Qt, converting their colours, pens, brushes and fonts at the moment of
 * painting. A direct drawing call reaches PaintItem through Draw and a recorded list reaches it
 * through PaintAll, so both give the same picture. The QPainter is held by reference and must
 * outlive the target.
 */
#include "PainterTarget.h"
#include "ColorRef.h"

#include <QPainter>
#include <QPen>

namespace draw {

QPen QtPen(const Pen& pen)
{
    if (pen.style == PenStyle::Invisible)
        return QPen(Qt::NoPen);
    QPen result(ColorFromRef(pen.colour));
    result.setWidthF(pen.width);
    // Width 0 needs a cosmetic pen, which stays one device pixel wide whatever the scale; a pen of
    // 30 twips at 1/15 comes out 2 pixels wide.
    result.setCosmetic(pen.width == 0);
    switch (pen.style) {
    case PenStyle::Dash:
        result.setStyle(Qt::DashLine);
        break;
    case PenStyle::Dot:
        result.setStyle(Qt::DotLine);
        break;
    case PenStyle::DashDot:
        result.setStyle(Qt::DashDotLine);
        break;
    case PenStyle::DashDotDot:
        result.setStyle(Qt::DashDotDotLine);
        break;
    default:
        result.setStyle(Qt::SolidLine);
        break;
    }
    return result;
}

QBrush QtBrush(const Brush& brush)
{
    const QColor colour = ColorFromRef(brush.colour);
    switch (brush.style) {
    case BrushStyle::Solid:
        return QBrush(colour, Qt::SolidPattern);
    case BrushStyle::Transparent:
        return QBrush(Qt::NoBrush);
    case BrushStyle::Horizontal:
        return QBrush(colour, Qt::HorPattern);
    case BrushStyle::Vertical:
        return QBrush(colour, Qt::VerPattern);
    case BrushStyle::UpwardDiagonal:
        return QBrush(colour, Qt::BDiagPattern);
    case BrushStyle::DownwardDiagonal:
        return QBrush(colour, Qt::FDiagPattern);
    case BrushStyle::Cross:
        return QBrush(colour, Qt::CrossPattern);
    case BrushStyle::DiagonalCross:
        return QBrush(colour, Qt::DiagCrossPattern);
    }
    // Reached when the style holds a number outside the enumeration, such as one cast from an int;
    // nothing is filled then.
    return QBrush(Qt::NoBrush);
}

namespace {

int QtAlignment(const DrawItem& item)
{
    // MeasureTextInWidth wraps with the same flag, and DrawTextBox takes its automatic height from
    // there, so the two have to stay alike.
    int flags = Qt::TextWordWrap;
    flags |= item.hAlign == HAlign::Center  ? Qt::AlignHCenter
             : item.hAlign == HAlign::Right ? Qt::AlignRight
                                            : Qt::AlignLeft;
    flags |= item.vAlign == VAlign::Middle   ? Qt::AlignVCenter
             : item.vAlign == VAlign::Bottom ? Qt::AlignBottom
                                             : Qt::AlignTop;
    return flags;
}

QString WithNewlines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

} // namespace

PainterTarget::PainterTarget(QPainter& painter, double unitsPerTwip)
    : m_painter(painter), m_scale(unitsPerTwip)
{
}

void PainterTarget::PaintAll(const std::vector<DrawItem>& items)
{
    for (const DrawItem& item : items)
        PaintItem(item);
}

void PainterTarget::PaintItem(const DrawItem& item)
{
    // The scale multiplies the painter's own transform. Without the save here and the restore at
    // the end, the second item would be drawn at 1/225 instead of 1/15.
    m_painter.save();
    m_painter.scale(m_scale, m_scale);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Corners given in reverse are swapped, so a box from (300, 300) to (0, 0) still covers 0 to
    // 300.
    const QRectF box = QRectF(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2)).normalized();
    switch (item.kind) {
    case DrawItem::Kind::Line:
        m_painter.setPen(QtPen(item.pen));
        m_painter.drawLine(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
        break;
    case DrawItem::Kind::Text:
        m_painter.setFont(QtFontInTwips(item.font));
        m_painter.setPen(ColorFromRef(item.textColour));
        // Only x1 and y1 place the text; the room of 1e6 twips each way keeps it from being
        // clipped at the measured corner.
        m_painter.drawText(QRectF(item.x1, item.y1, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop,
                           WithNewlines(item.text));
        break;
    case DrawItem::Kind::Box:
        m_painter.setPen(QtPen(item.pen));
        m_painter.setBrush(QtBrush(item.brush));
        m_painter.drawRect(box);
        break;
    case DrawItem::Kind::Ellipse:
        m_painter.setPen(QtPen(item.pen));
        m_painter.setBrush(QtBrush(item.brush));
        m_painter.drawEllipse(box);
        break;
    case DrawItem::Kind::TextBox:
        if (item.framed) {
            m_painter.setPen(QtPen(item.pen));
            m_painter.setBrush(QtBrush(item.brush));
            m_painter.drawRect(box);
        }
        m_painter.setFont(QtFontInTwips(item.font));
        m_painter.setPen(ColorFromRef(item.textColour));
        m_painter.drawText(box, QtAlignment(item), WithNewlines(item.text));
        break;
    }
    m_painter.restore();
}

} // namespace draw
