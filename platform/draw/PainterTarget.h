#pragma once

#include "DrawTarget.h"

#include <QBrush>
#include <QFont>
#include <QPen>

#include <vector>

class QPainter;

namespace draw {

// Paints the drawing calls straight onto a QPainter: a widget, an image or a printed page.
// The painter's own transform is kept; twips are scaled by `unitsPerTwip` device units
// (1/15 on screen, dpi/1440 on a printer).
class PainterTarget : public DrawTarget
{
public:
    PainterTarget(QPainter& painter, double unitsPerTwip);

    // Does nothing: a painter always starts on a fresh surface or page.
    void Clear() override {}

    void PaintItem(const DrawItem& item);
    void PaintAll(const std::vector<DrawItem>& items);

protected:
    void Draw(const DrawItem& item) override { PaintItem(item); }

private:
    QPainter& m_painter;
    double m_scale;
};

// The pen and brush of the drawing calls as Qt draws them, for a painter scaled to twips: a pen
// width of 0 is the thinnest line of the device; the hatch brushes are Qt's patterns.
QPen QtPen(const Pen& pen);
QBrush QtBrush(const Brush& brush);

// A Qt font sized in twips for a painter scaled to twips.
QFont QtFontInTwips(const Font& font);

} // namespace draw
