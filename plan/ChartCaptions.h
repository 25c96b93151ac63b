#pragma once

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

// Where the captions of the risk and need charts stand, on the worksheets and on the report
// pages alike. The two lines that the scales move can run almost anywhere across a chart, so a
// caption keeps its designed place only while no line crosses it; otherwise it moves to the
// nearest place in the region it names where none does. Where the lines leave the region no
// such place, the caption keeps its place and is drawn over the lines on a patch of its
// region's colour, so that no line runs through its words.
namespace marvik::ChartCaptions {

// A line of the chart, (x1, y1) to (x2, y2), drawn `width` wide.
struct ChartLine
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0;
};

// Whether the line, its width taken in, comes within `gap` of the box.
bool Meets(const ChartLine& line, const QRectF& box, double gap);

// Whether a point lies in the region a caption names.
using Region = std::function<bool(const QPointF&)>;

// The keep-off distance between a caption and a line.
inline constexpr double Gap = 30;

// The box a caption takes clear of the lines: the designed one when no line meets it (Gap);
// otherwise the nearest box of the same size within `bounds` that no line meets and that lies
// wholly in the region; nothing when there is none. The places tried lie on a grid of `step`
// twips around the designed one.
std::optional<QRectF> Place(const QRectF& designed, const std::vector<ChartLine>& lines,
                            const Region& region, const QRectF& bounds, double step = 30);

// Whether every point of the box, sampled a step apart and at its corners, lies in the region.
bool WhollyIn(const QRectF& box, const Region& region, double step = 60);

} // namespace marvik::ChartCaptions
