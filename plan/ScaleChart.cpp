#include "plan/ScaleChart.h"

#include "platform/widgets/Twips.h"

namespace marvik {

namespace {

constexpr long ChartBack = 0x80FFFF;
constexpr long Red = 0x0000FF;
constexpr long Green = 0x00FF00;
constexpr long StageIIIGreen = 0x00C000;
// The movable lines: the horizontal one from x 60 to 4020, the vertical one from y 60 to 2580.
constexpr int LineLeft = 60;
constexpr int LineRight = 4020;
constexpr int LineTop = 60;
constexpr int LineBottom = 2580;
// They are drawn two pixels wide, so they stand out on the bands.
constexpr int LinePixels = 2;

} // namespace

ScaleChart::ScaleChart(Kind kind, QWidget* parent)
    : draw::DrawSurface(parent), m_kind(kind), m_lines(PlanRules::MiddleLines())
{
    setObjectName(QStringLiteral("picChart"));
    SetBackColor(ChartBack);
    resize(widgets::SizeFromTwips(PlanRules::ChartWidth, PlanRules::ChartHeight));
    Repaint();
}

void ScaleChart::SetLines(const PlanRules::ChartLines& lines)
{
    m_lines = lines;
    Repaint();
}

void ScaleChart::Repaint()
{
    Clear();
    if (m_kind == Kind::Risk)
        drawRisk();
    else
        drawNeed();
    SetPenColor(0);
    SetPenStyle(draw::PenStyle::Solid);
    SetPenWidth(LinePixels * widgets::TwipsPerPixel);
    DrawLine(LineLeft, m_lines.leftY, LineRight, m_lines.rightY);
    DrawLine(m_lines.topX, LineTop, m_lines.bottomX, LineBottom);
}

// Five diagonal bands that the picture clips: the upper left red, the lower right green, the
// middle left yellow; widths in pixels.
void ScaleChart::drawRisk()
{
    const struct
    {
        long colour;
        int pixels;
        int x1, y1, x2, y2;
    } bands[] = {
        {Red, 100, 2520, -600, -660, 1240}, {Green, 115, 4680, 1425, 1500, 3265},
        {Red, 15, 3120, -240, -60, 1600},   {Green, 15, 4200, 840, 1020, 2680},
        {Red, 100, 660, -300, -360, 285},
    };
    SetPenStyle(draw::PenStyle::Solid);
    for (const auto& band : bands) {
        SetPenColor(band.colour);
        SetPenWidth(band.pixels * widgets::TwipsPerPixel);
        DrawLine(band.x1, band.y1, band.x2, band.y2);
    }
    draw::Font font = GetFont();
    font.size = 9.75;
    font.bold = true;
    SetFont(font);
    SetTextColor(0);
    DrawText(QStringLiteral("High"), 120, 90);
    DrawTextBox(QStringLiteral("Moderate"), 0, 1200, PlanRules::ChartWidth, 255,
                draw::HAlign::Center, draw::VAlign::Middle);
    DrawTextBox(QStringLiteral("Low"), PlanRules::ChartWidth - 1120, PlanRules::ChartHeight - 285,
                1000, 255, draw::HAlign::Right, draw::VAlign::Bottom);
}

// The green corner where Stage III actions are needed: the lower right quarter of an oval whose
// box starts 3900 twips left of and 2400 above the picture, with the two results.
void ScaleChart::drawNeed()
{
    SetPenColor(StageIIIGreen);
    SetPenWidth(0);
    SetBrush({StageIIIGreen, draw::BrushStyle::Solid});
    DrawEllipse(-3900, -2400, -3900 + 6975, -2400 + 4395);
    SetBrush({0xFFFFFF, draw::BrushStyle::Transparent});
    SetTextColor(0);
    DrawTextBox(QStringLiteral("Develop and initiate Stage III Implementation Actions"), 180, 180,
                1575, 855, draw::HAlign::Center, draw::VAlign::Middle);
    DrawTextBox(QStringLiteral("Maintain Stage II Implementation Actions"), 2160, 1740, 1575, 615,
                draw::HAlign::Center, draw::VAlign::Middle);
}

} // namespace marvik
