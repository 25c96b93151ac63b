#pragma once

#include "reports/ReportOptions.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class c51Alternative;

namespace print {
class ReportPrinter;
}

// What the three comparison graphs of the report draw alike: the scale rule of their value
// axis, the grid of a score graph with its value labels, the brush of a series, the filled box
// of a bar or a legend swatch, and the label under an alternative's column. Positions are page
// twips; the grid runs from x 1440 to 8640 in three columns of 2400, one per alternative of the
// page.
namespace BarGraphDrawing {

constexpr long GridLeft = 1440;
constexpr long GridRight = 8640;
constexpr long ColumnWidth = 2400;
constexpr long GridHeight = 3600;

// The value between two neighbouring grid lines and their distance in twips.
struct AxisScale
{
    float step = 0.1f;
    long spacing = 360;
    bool operator==(const AxisScale&) const = default;
};

// The scale of an axis whose largest value is v: its top line stands for the first of 1, 2,
// 4, 5, 6, 8 and 10 that v stays below by more than 0.001 (10 for anything larger), and the
// grid is always 3600 twips tall.
AxisScale ScaleFor(float v);

// The scale of the largest value of all alternatives (0 when none is higher).
AxisScale ScaleOfLargest(const std::function<float(c51Alternative& alternative)>& value);

// The left edge of the column of the alternative in place q (1 to 3) of the page.
long ColumnLeft(int q);

// The height of a bar for a value on the axis: value x spacing / step, rounded to whole twips
// with halves to even. A value beyond the axis (only a file another program wrote gives one)
// draws its bar to the end of the axis and one step past it, either way.
long BarHeight(double value, const AxisScale& scale);

// The vertical grid lines at the column edges, from top to bottom.
void DrawColumnLines(print::ReportPrinter& printer, const reports::ReportOptions& options, long top,
                     long bottom);

// The grid of a score graph whose value 0 lies at y0: a line every spacing up to 3600 twips
// above it, each labelled at both sides ("0" when the step is 1, else "0.0") at 9 points, and
// the column lines.
void DrawScoreAxes(print::ReportPrinter& printer, const reports::ReportOptions& options,
                   const AxisScale& scale, long y0);

// The brush of a series: its colour, black for "B/W patterns" on paper; the pattern given, solid
// for "Solid colors". A rich-text export always gets the colour and a solid fill.
void SetSeriesBrush(print::ReportPrinter& printer, const reports::ReportOptions& options,
                    qint32 series, int pattern);

// A bar: sets the series brush, then fills the rectangle with it when the height is above 0.
void DrawBox(print::ReportPrinter& printer, const reports::ReportOptions& options, qint32 series,
             int pattern, long left, long top, long width, long height);

// A legend entry: a swatch of 240 by 240 twips at (left, top) and the caption beside it, to
// the right margin (at least 1440 twips wide), in the font and alignment in force.
void DrawLegendEntry(print::ReportPrinter& printer, const reports::ReportOptions& options,
                     qint32 series, int pattern, const QString& caption, long left, long top);

// The alternative's label centred under its column q, the printer's settings left as found.
void DrawAlternativeLabel(print::ReportPrinter& printer, const QString& label, int q, long top);

// The alternatives first to last (positions from 1) in columns 1 on: each one's bar or bars,
// then its label under the column at labelTop.
void DrawBars(print::ReportPrinter& printer, int first, int last, long labelTop,
              const std::function<void(c51Alternative& alternative, int q)>& bar);

} // namespace BarGraphDrawing
