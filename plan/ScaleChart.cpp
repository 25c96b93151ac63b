#include "plan/ScaleChart.h"

#include "plan/ChartCaptions.h"
#include "platform/widgets/Twips.h"

#include <cmath>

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

// Five diagonal bands that the picture clips: the upper left red, the lower right green, the
// middle left yellow; widths in pixels.
struct Band
{
    long colour;
    int pixels;
    int x1, y1, x2, y2;
};
constexpr Band Bands[] = {
    {Red, 100, 2520, -600, -660, 1240}, {Green, 115, 4680, 1425, 1500, 3265},
    {Red, 15, 3120, -240, -60, 1600},   {Green, 15, 4200, 840, 1020, 2680},
    {Red, 100, 660, -300, -360, 285},
};

// The colour the bands give a point of the picture: the last band drawn over it, else the
// picture's own.
long BandColourAt(const QPointF& p)
{
    long colour = ChartBack;
    for (const Band& band : Bands) {
        const double dx = band.x2 - band.x1;
        const double dy = band.y2 - band.y1;
        const double length = std::hypot(dx, dy);
        const double half = band.pixels * widgets::TwipsPerPixel / 2.0;
        // Along the band from its first end, and across it from its middle line.
        const double along = ((p.x() - band.x1) * dx + (p.y() - band.y1) * dy) / length;
        const double across = ((p.x() - band.x1) * dy - (p.y() - band.y1) * dx) / length;
        if (along >= -half && along <= length + half && std::abs(across) <= half)
            colour = band.colour;
    }
    return colour;
}

// The oval of the need chart's Stage III corner.
const QRectF StageIIIOval(-3900, -2400, 6975, 4395);

bool InOval(const QPointF& p)
{
    const QPointF c = StageIIIOval.center();
    const double rx = StageIIIOval.width() / 2;
    const double ry = StageIIIOval.height() / 2;
    const double x = (p.x() - c.x()) / rx;
    const double y = (p.y() - c.y()) / ry;
    return x * x + y * y < 1;
}

// A caption of the chart: its text as it is laid out in its designed place, aligned there, and
// the region it names with the colour the region shows.
struct Caption
{
    QString text;
    QRectF designed;
    draw::HAlign align;
    ChartCaptions::Region region;
    long colour;
};

// The box of a text of the given size aligned within a designed box.
QRectF AlignedIn(const QRectF& area, QSizeF size, draw::HAlign h, draw::VAlign v)
{
    const double x = h == draw::HAlign::Left     ? area.left()
                     : h == draw::HAlign::Center ? area.left() + (area.width() - size.width()) / 2
                                                 : area.right() - size.width();
    const double y = v == draw::VAlign::Top      ? area.top()
                     : v == draw::VAlign::Middle ? area.top() + (area.height() - size.height()) / 2
                                                 : area.bottom() - size.height();
    return QRectF(QPointF(x, y), size);
}

// Draws the chart's two lines and its captions, each where the lines leave it clear, or, where
// they leave its region no room, over them on a patch of its region's colour.
void DrawLinesAndCaptions(draw::DrawTarget& chart, const PlanRules::ChartLines& at,
                          const std::vector<Caption>& captions)
{
    const double width = LinePixels * widgets::TwipsPerPixel;
    const std::vector<ChartCaptions::ChartLine> lines = {
        {LineLeft, double(at.leftY), LineRight, double(at.rightY), width},
        {double(at.topX), LineTop, double(at.bottomX), LineBottom, width}};
    // The boxes are drawn a twip or two larger than measured.
    const QRectF picture(0, 0, PlanRules::ChartWidth - 2, PlanRules::ChartHeight - 2);
    auto draw = [&](const Caption& caption, const QRectF& box, bool patched) {
        // A twip more than the text needs, so that it wraps as it was measured.
        chart.DrawTextBox(caption.text, int(std::lround(box.left())), int(std::lround(box.top())),
                          int(std::ceil(box.width())) + 1, int(std::ceil(box.height())),
                          caption.align, draw::VAlign::Top, patched);
    };
    std::vector<const Caption*> crossed;
    for (const Caption& caption : captions) {
        if (const auto box = ChartCaptions::Place(caption.designed, lines, caption.region, picture))
            draw(caption, *box, false);
        else
            crossed.push_back(&caption);
    }
    chart.SetPenColor(0);
    chart.SetPenStyle(draw::PenStyle::Solid);
    chart.SetPenWidth(int(width));
    chart.DrawLine(LineLeft, at.leftY, LineRight, at.rightY);
    chart.DrawLine(at.topX, LineTop, at.bottomX, LineBottom);
    for (const Caption* caption : crossed) {
        chart.SetPen({caption->colour, 0, draw::PenStyle::Solid});
        chart.SetBrush({caption->colour, draw::BrushStyle::Solid});
        draw(*caption, caption->designed, true);
    }
}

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
}

void ScaleChart::drawRisk()
{
    SetPenStyle(draw::PenStyle::Solid);
    for (const Band& band : Bands) {
        SetPenColor(band.colour);
        SetPenWidth(band.pixels * widgets::TwipsPerPixel);
        DrawLine(band.x1, band.y1, band.x2, band.y2);
    }
    draw::Font font = GetFont();
    font.size = 9.75;
    font.bold = true;
    SetFont(font);
    SetTextColor(0);
    auto size = [&](const char* text) { return draw::MeasureText(font, QLatin1String(text)); };
    auto colour = [](long wanted) {
        return [wanted](const QPointF& p) { return BandColourAt(p) == wanted; };
    };
    // "High" near the top left corner, "Moderate" in the middle, "Low" near the bottom right.
    DrawLinesAndCaptions(
        *this, m_lines,
        {{QStringLiteral("High"), QRectF(QPointF(120, 90), size("High")), draw::HAlign::Left,
          colour(Red), Red},
         {QStringLiteral("Moderate"),
          AlignedIn(QRectF(0, 1200, PlanRules::ChartWidth, 255), size("Moderate"),
                    draw::HAlign::Center, draw::VAlign::Middle),
          draw::HAlign::Left, colour(ChartBack), ChartBack},
         {QStringLiteral("Low"),
          AlignedIn(QRectF(PlanRules::ChartWidth - 1120, PlanRules::ChartHeight - 285, 1000, 255),
                    size("Low"), draw::HAlign::Right, draw::VAlign::Bottom),
          draw::HAlign::Left, colour(Green), Green}});
}

// The green corner where Stage III actions are needed: the lower right quarter of an oval whose
// box starts 3900 twips left of and 2400 above the picture, with the two results.
void ScaleChart::drawNeed()
{
    SetPenColor(StageIIIGreen);
    SetPenWidth(0);
    SetBrush({StageIIIGreen, draw::BrushStyle::Solid});
    DrawEllipse(int(StageIIIOval.left()), int(StageIIIOval.top()), int(StageIIIOval.right()),
                int(StageIIIOval.bottom()));
    SetBrush({0xFFFFFF, draw::BrushStyle::Transparent});
    SetTextColor(0);
    // Each result as its lines take it in its designed box, centred there.
    auto caption = [&](const char* text, const QRectF& area, ChartCaptions::Region region,
                       long colour) {
        const QString words = QLatin1String(text);
        return Caption{words,
                       AlignedIn(area, draw::MeasureTextInWidth(GetFont(), words, area.width()),
                                 draw::HAlign::Center, draw::VAlign::Middle),
                       draw::HAlign::Center, std::move(region), colour};
    };
    DrawLinesAndCaptions(
        *this, m_lines,
        {caption("Develop and initiate Stage III Implementation Actions",
                 QRectF(180, 180, 1575, 855), InOval, StageIIIGreen),
         caption(
             "Maintain Stage II Implementation Actions", QRectF(2160, 1740, 1575, 615),
             [](const QPointF& p) { return !InOval(p); }, ChartBack)});
}

} // namespace marvik
