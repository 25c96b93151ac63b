/*
 * Searches for a caption box by geometry alone, keeping nothing between calls. Place returns the
 * designed box at once when Meets finds no line near it; otherwise it shifts that box over a grid
 * and takes the closest free position that WhollyIn accepts. Lines, boxes, gap and step must share
 * one unit.
 */
#include "plan/ChartCaptions.h"

#include <algorithm>
#include <cmath>

namespace marvik::ChartCaptions {

bool Meets(const ChartLine& line, const QRectF& box, double gap)
{
    // The segment clipped to the box grown by half the line's width and the gap (Liang-Barsky).
    const double grow = line.width / 2 + gap;
    const QRectF area = box.adjusted(-grow, -grow, grow, grow);
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1 - area.left(), area.right() - line.x1, line.y1 - area.top(),
                         area.bottom() - line.y1};
    double from = 0;
    double to = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, u);
        else
            to = std::min(to, u);
    }
    return from <= to;
}

bool WhollyIn(const QRectF& box, const Region& region, double step)
{
    // Rounding up keeps the samples at most a step apart: a width of 130 with step 60 gives 3
    // intervals. The minimum of 1 avoids dividing by zero for an empty box.
    const int across = std::max(1, int(std::ceil(box.width() / step)));
    const int down = std::max(1, int(std::ceil(box.height() / step)));
    for (int i = 0; i <= across; ++i)
        for (int j = 0; j <= down; ++j)
            if (!region(QPointF(box.left() + box.width() * i / across,
                                box.top() + box.height() * j / down)))
                return false;
    return true;
}

std::optional<QRectF> Place(const QRectF& designed, const std::vector<ChartLine>& lines,
                            const Region& region, const QRectF& bounds, double step)
{
    auto free = [&](const QRectF& box) {
        return std::none_of(lines.cbegin(), lines.cend(),
                            [&](const ChartLine& line) { return Meets(line, box, Gap); });
    };
    if (free(designed))
        return designed;
    // The boxes of the grid within the bounds that no line meets, nearest first.
    struct Candidate
    {
        double distance;
        QRectF box;
    };
    std::vector<Candidate> candidates;
    // Offsets count steps from the designed box. Rounding down can start one step too far out
    // (-100 / 30 gives -4, that is -120), which the contains test below drops.
    const int left = int(std::floor((bounds.left() - designed.left()) / step));
    const int right = int(std::floor((bounds.right() - designed.right()) / step));
    const int up = int(std::floor((bounds.top() - designed.top()) / step));
    const int down = int(std::floor((bounds.bottom() - designed.bottom()) / step));
    for (int i = left; i <= right; ++i)
        for (int j = up; j <= down; ++j) {
            const QRectF box = designed.translated(i * step, j * step);
            if (bounds.contains(box) && free(box))
                candidates.push_back({std::hypot(i * step, j * step), box});
        }
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    // The region is sampled only now, nearest box first, so the search stops at the first fit. At
    // equal distance the stable sort keeps the smaller i, then the smaller j, in front.
    for (const Candidate& c : candidates)
        if (WhollyIn(c.box, region))
            return c.box;
    return std::nullopt;
}

} // namespace marvik::ChartCaptions
