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

namespace {

// The items of a page painted one after the other, each setting the place, the clip and the pen
// it draws with rather than saving and restoring the painter around it: a printer's engine
// writes the whole state of the painter out at every change of the clip or of the place, and a
// page holds hundreds of items. A painter clipped already keeps its clip, each item's taken
// within it: the painter then goes back to the state it came in with before every item.
class ItemPainter
{
public:
    ItemPainter(QPainter& painter, double unitsPerTwip)
        : m_painter(painter), m_page(painter.transform()), m_unitsPerTwip(unitsPerTwip),
          m_within(painter.hasClipping())
    {
        if (m_within)
            m_painter.save();
    }
    ~ItemPainter()
    {
        if (m_within)
            m_painter.restore();
    }
    ItemPainter(const ItemPainter&) = delete;
    ItemPainter& operator=(const ItemPainter&) = delete;

    void Paint(const PageItem& item, LaidOutTexts& texts)
    {
        switch (item.kind) {
        case PageItem::Kind::Text:
            if (item.rotation != 0) {
                OnPage(item.clip);
                m_painter.save();
                m_painter.translate(item.x, item.y);
                m_painter.rotate(item.rotation);
                item.block->Paint(m_painter, QPointF(0, 0), item.from, item.to, &texts);
                m_painter.restore();
            } else {
                // The block's own clip, and the item's where it has one, as one rectangle in the
                // block's coordinates.
                const double top = item.y - item.from;
                QRectF clip = item.block->PartRect(item.from, item.to);
                if (!item.clip.isEmpty())
                    clip &= item.clip.translated(-item.x, -top);
                QTransform at = m_page;
                at.translate(item.x, top);
                Start();
                m_painter.setTransform(at);
                Clip(clip);
                m_onPage = false;
                item.block->DrawPart(m_painter, item.from, item.to, &texts);
            }
            break;
        case PageItem::Kind::Line:
            OnPage(item.clip);
            if (item.pen.style != draw::PenStyle::Invisible) {
                m_painter.setPen(DevicePen(item.pen, m_unitsPerTwip));
                m_painter.drawLine(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
            }
            break;
        case PageItem::Kind::Box:
            OnPage(item.clip);
            PaintBox(m_painter, item, m_unitsPerTwip);
            break;
        }
    }

private:
    // Within a clip the painter came with: its state as it came, for the next item.
    void Start()
    {
        if (m_within) {
            m_painter.restore();
            m_painter.save();
            m_onPage = true;
            m_clipped = false;
        }
    }
    void Clip(const QRectF& clip)
    {
        m_painter.setClipRect(clip, m_within ? Qt::IntersectClip : Qt::ReplaceClip);
        m_clipped = true;
    }
    // The page's coordinates, clipped to the rectangle, or not at all when it is empty.
    void OnPage(const QRectF& clip)
    {
        Start();
        if (!m_onPage) {
            m_painter.setTransform(m_page);
            m_onPage = true;
        }
        if (!clip.isEmpty()) {
            Clip(clip);
        } else if (m_clipped) {
            m_painter.setClipping(false);
            m_clipped = false;
        }
    }

    QPainter& m_painter;
    const QTransform m_page;
    const double m_unitsPerTwip;
    const bool m_within;
    bool m_onPage = true;
    bool m_clipped = false;
};

} // namespace

void PaintPage(QPainter& painter, const ReportPage& page, double unitsPerTwip)
{
    LaidOutTexts texts;
    PaintPage(painter, page, unitsPerTwip, texts);
}

void PaintPage(QPainter& painter, const ReportPage& page, double unitsPerTwip, LaidOutTexts& texts)
{
    painter.save();
    painter.scale(unitsPerTwip, unitsPerTwip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
    {
        ItemPainter items(painter, unitsPerTwip);
        for (const PageItem& item : page.items)
            items.Paint(item, texts);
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
