#pragma once

#include "DrawRecorder.h"

#include <QWidget>

namespace draw {

// The picture box of the worksheets: a widget that is drawn on in twips and keeps what was
// drawn, so the drawing survives every repaint until it is cleared.
class DrawSurface : public QWidget, public DrawRecorder
{
    Q_OBJECT

public:
    explicit DrawSurface(QWidget* parent = nullptr);

    void Clear() override;
    // Clears the surface, as the picture box's Cls.
    void Cls() { Clear(); }

    long BackColor() const { return m_backColour; }
    void SetBackColor(long colour);
    // The fore colour is the colour of text and lines alike.
    void SetForeColor(long colour);

    // Width and height of the surface in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

protected:
    void Draw(const DrawItem& item) override;
    void paintEvent(QPaintEvent* event) override;

private:
    long m_backColour;
};

} // namespace draw
