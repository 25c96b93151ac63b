#pragma once

#include "platform/draw/DrawItem.h"
#include "platform/print/TextBlock.h"

#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace print {

// One thing on a laid-out page, in page twips.
struct PageItem
{
    enum class Kind {
        Text, // the part from..to of a text block, its top-left at (x, y); turned by `rotation`
              // degrees about that point (-90: the text runs upwards)
        Line, // (x1, y1) to (x2, y2) in the pen
        Box,  // the rectangle, filled with the brush and outlined with the pen
    };
    Kind kind = Kind::Text;
    std::shared_ptr<const TextBlock> block;
    double x = 0;
    double y = 0;
    double from = 0;
    double to = 0;
    double rotation = 0;
    QRectF clip; // empty: none
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    draw::Pen pen;
    draw::Brush brush;
    bool header = false; // part of the page header

    // The text shown (for text items), lines joined by "\n".
    QString Text() const;
    // The rectangle the item covers on the page.
    QRectF Bounds() const;
};

// A finished page: its items in drawing order, with the page header printed on it.
struct ReportPage
{
    long number = 0;
    double width = 12240;
    double height = 15840;
    std::vector<PageItem> items;
    QStringList header; // the parts printed, page number put in

    // The texts of the page's text items (the header's too), in order.
    QStringList Texts() const;
    std::vector<const PageItem*> ItemsOfKind(PageItem::Kind kind) const;
};

// Paints a page on a painter whose device has `unitsPerTwip` units to the twip, white paper
// first; the painter's transform is kept.
void PaintPage(QPainter& painter, const ReportPage& page, double unitsPerTwip);
// The same with the texts laid out kept in `texts`, for pages painted one after the other.
void PaintPage(QPainter& painter, const ReportPage& page, double unitsPerTwip, LaidOutTexts& texts);
// The page as an image at a resolution in dots per inch.
QImage PageImage(const ReportPage& page, double dpi);

} // namespace print
