#include "worksheets/setupshared/GridFit.h"

#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace setupshared {

namespace {

// The grid's margins around a cell's text, in pixels, and a little room to spare.
constexpr int TextMarginPixels = 8;

} // namespace

int ColumnWidthForTexts(const grid::FlexGrid& grid, int col, int minimumTwips)
{
    const QFontMetrics metrics(grid.font());
    int widest = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        // A heading of two lines needs the width of its longer line.
        const QStringList lines =
            grid.DisplayText(r, col).split(QRegularExpression(QStringLiteral("[\r\n]+")));
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return std::max(minimumTwips, widgets::PixelsToTwips(widest + TextMarginPixels));
}

void FitGridToCells(grid::FlexGrid& grid)
{
    // The frame and the font as the grid will show them.
    grid.ensurePolished();
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c))
            width += grid.ColWidth(c);
    int height = 0;
    for (int r = 0; r < grid.Rows(); ++r)
        height += grid.RowHeight(r);
    const int frame = 2 * grid.frameWidth() + 1;
    grid.resize(widgets::TwipsToPixels(width) + frame, widgets::TwipsToPixels(height) + frame);
}

} // namespace setupshared
