/*
 * Works out sizes from what a grid holds: the width of a column from its texts, and the size of a
 * whole grid from its visible columns and its rows.
 */
#include "worksheets/setupshared/GridFit.h"

#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"

#include <algorithm>

namespace setupshared {

int ColumnWidthForTexts(const grid::FlexGrid& grid, int col, int minimumTwips)
{
    return std::max(minimumTwips, grid.ColTextWidth(col));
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
    // The frame is already in pixels and lies on both sides, so it is added after the twips sums
    // are converted.
    const int frame = 2 * grid.frameWidth();
    grid.resize(widgets::TwipsToPixels(width) + frame, widgets::TwipsToPixels(height) + frame);
}

} // namespace setupshared
