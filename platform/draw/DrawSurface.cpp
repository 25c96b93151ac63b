/*
 * Turns recorded drawing into screen output: a call is appended to the recorder's list and a
 * repaint is requested, and the paint event fills the background and replays the whole list
 * through a temporary PainterTarget at 1/15 pixel per twip.
 */
#include "DrawSurface.h"
#include "ColorRef.h"
#include "PainterTarget.h"

#include <QPainter>
#include <QPalette>

namespace draw {

DrawSurface::DrawSurface(QWidget* parent) : QWidget(parent)
{
    m_backColour = RefFromColor(palette().color(QPalette::Base));
    SetForeColor(RefFromColor(palette().color(QPalette::Text)));
    Font font = GetFont();
    font.bold = false;
    SetFont(font);
}

void DrawSurface::Clear()
{
    DrawRecorder::Clear();
    update();
}

void DrawSurface::SetBackColor(long colour)
{
    m_backColour = colour;
    update();
}

void DrawSurface::SetForeColor(long colour)
{
    SetTextColor(colour);
    SetPenColor(colour);
}

int DrawSurface::ScaleWidth() const
{
    return width() * TwipsPerPixel;
}

int DrawSurface::ScaleHeight() const
{
    return height() * TwipsPerPixel;
}

void DrawSurface::Draw(const DrawItem& item)
{
    DrawRecorder::Draw(item);
    // update() only queues a paint event, so many calls in a row share one repaint.
    update();
}

void DrawSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(m_backColour));
    PainterTarget target(painter, 1.0 / TwipsPerPixel);
    target.PaintAll(Items());
}

} // namespace draw
