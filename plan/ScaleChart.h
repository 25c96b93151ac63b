#pragma once

#include "plan/PlanRules.h"
#include "platform/draw/DrawSurface.h"

namespace marvik {

// The chart of the risk and need worksheets: a yellow picture of 4095 x 2655 twips with the
// fixed drawing of its worksheet (the risk's red and green bands and the words High, Moderate
// and Low; the need's green corner with its two results) and the two lines that the four scales
// move. The words keep clear of the lines (ChartCaptions), each in the region it names.
// Everything is drawn through the picture's drawing calls, so what it shows can be read back
// from its items: the captions are its text boxes, the two movable lines the last two line
// items.
class ScaleChart : public draw::DrawSurface
{
    Q_OBJECT
public:
    enum class Kind { Risk, Need };
    ScaleChart(Kind kind, QWidget* parent);

    const PlanRules::ChartLines& Lines() const { return m_lines; }
    void SetLines(const PlanRules::ChartLines& lines);
    // Draws the picture again: the fixed drawing, then the two lines.
    void Repaint();

private:
    void drawRisk();
    void drawNeed();

    Kind m_kind;
    PlanRules::ChartLines m_lines;
};

} // namespace marvik
