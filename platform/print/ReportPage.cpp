#include "platform/print/ReportPage.h"

#include "platform/draw/ColorRef.h"
#include "platform/draw/PainterTarget.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace print {

namespace {

// Hatch lines stand this far apart on every device, so a hatched bar looks the same printed as
// in the preview.
constexpr double kHatchSpacing = 100;
constexpr double kHatchWidth = 10;

void PaintHatch(QPainter& painter, const QRectF& rect, const draw::Brush& brush)
{
    using draw::BrushStyle;
    QPen pen(draw::ColorFromRef(brush.colour));
    pen.setWidthF(kHatchWidth);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(pen);
    const bool horizontal =
        brush.style == BrushStyle::Horizontal || brush.style == BrushStyle::Cross;
    const bool vertical = brush.style == BrushStyle::Vertical || brush.style == BrushStyle::Cross;
    const bool up =
        brush.style == BrushStyle::UpwardDiagonal || brush.style == BrushStyle::DiagonalCross;
    const bool down =
        brush.style == BrushStyle::DownwardDiagonal || brush.style == BrushStyle::DiagonalCross;
    if (horizontal)
        for (double y = rect.top() + kHatchSpacing / 2; y < rect.bottom(); y += kHatchSpacing)
            painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    if (vertical)
        for (double x = rect.left() + kHatchSpacing / 2; x < rect.right(); x += kHatchSpacing)
            painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    const double span = rect.width() + rect.height();
    if (up)
        for (double d = kHatchSpacing / 2; d < span; d += kHatchSpacing)
            painter.drawLine(QPointF(rect.left() + d, rect.bottom()),
                             QPointF(rect.left() + d - rect.height(), rect.top()));
    if (down)
        for (double d = kHatchSpacing / 2; d < span; d += kHatchSpacing)
            painter.drawLine(QPointF(rect.left() + d - rect.height(), rect.bottom()),
                             QPointF(rect.left() + d, rect.top()));
    painter.restore();
}

// A pen thinner than one device pixel draws one pixel wide, as printers draw their thinnest
// lines: at the preview's scale a line of a few twips would otherwise fade to a faint grey.
QPen DevicePen(const draw::Pen& pen, double unitsPerTwip)
{
    QPen qtPen = draw::QtPen(pen);
    if (!qtPen.isCosmetic() && qtPen.widthF() * unitsPerTwip < 1.0) {
        qtPen.setWidthF(0);
        qtPen.setCosmetic(true);
    }
    return qtPen;
}

void PaintBox(QPainter& painter, const PageItem& item, double unitsPerTwip)
{
    const QRectF rect = QRectF(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2)).normalized();
    using draw::BrushStyle;
    if (item.brush.style == BrushStyle::Solid)
        painter.fillRect(rect, draw::ColorFromRef(item.brush.colour));
    else if (item.brush.style != BrushStyle::Transparent)
        PaintHatch(painter, rect, item.brush);
    if (item.pen.style != draw::PenStyle::Invisible) {
        painter.setPen(DevicePen(item.pen, unitsPerTwip));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
}

} // namespace

QString PageItem::Text() const
{
    return kind == Kind::Text && block ? block->TextBetween(from, to) : QString();
}

QRectF PageItem::Bounds() const
{
    if (kind != Kind::Text)
        return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    const double width = block ? std::max(block->FrameWidth(), block->NaturalWidth()) : 0;
    const QRectF upright(x, y, width, to - from);
    if (rotation == 0)
        return upright;
    QTransform turn;
    turn.translate(x, y);
    turn.rotate(rotation);
    return turn.mapRect(QRectF(0, 0, width, to - from));
}

QStringList ReportPage::Texts() const
{
    QStringList texts;
    for (const PageItem& item : items)
        if (item.kind == PageItem::Kind::Text)
            texts << item.Text();
    return texts;
}

std::vector<const PageItem*> ReportPage::ItemsOfKind(PageItem::Kind kind) const
{
    std::vector<const PageItem*> found;
    for (const PageItem& item : items)
        if (item.kind == kind)
            found.push_back(&item);
    return found;
}

void PaintPage(QPainter& painter, const ReportPage& page, double unitsPerTwip)
{
    painter.save();
    painter.scale(unitsPerTwip, unitsPerTwip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
    LaidOutTexts texts;
    for (const PageItem& item : page.items) {
        painter.save();
        if (!item.clip.isEmpty())
            painter.setClipRect(item.clip, Qt::IntersectClip);
        switch (item.kind) {
        case PageItem::Kind::Text:
            if (item.rotation != 0) {
                painter.translate(item.x, item.y);
                painter.rotate(item.rotation);
                item.block->Paint(painter, QPointF(0, 0), item.from, item.to, &texts);
            } else {
                item.block->Paint(painter, QPointF(item.x, item.y), item.from, item.to, &texts);
            }
            break;
        case PageItem::Kind::Line:
            if (item.pen.style != draw::PenStyle::Invisible) {
                painter.setPen(DevicePen(item.pen, unitsPerTwip));
                painter.drawLine(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
            }
            break;
        case PageItem::Kind::Box:
            PaintBox(painter, item, unitsPerTwip);
            break;
        }
        painter.restore();
    }
    painter.restore();
}

QImage PageImage(const ReportPage& page, double dpi)
{
    const double scale = dpi / 1440.0;
    QImage image(std::max(1, int(std::lround(page.width * scale))),
                 std::max(1, int(std::lround(page.height * scale))), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, scale);
    return image;
}

} // namespace print
