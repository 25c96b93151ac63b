#pragma once

namespace grid {
class FlexGrid;
}

// Sizing the Setup worksheets' grids to what they show, so that no text is cut and a grid of
// fixed size needs no scroll bars.
namespace setupshared {

// The width in twips that a column needs to show the text of every row whole (each line of a
// text of several lines), at least minimumTwips.
int ColumnWidthForTexts(const grid::FlexGrid& grid, int col, int minimumTwips);

// Resizes the grid, at its place, to show every row and column; it has no scroll bars.
void FitGridToCells(grid::FlexGrid& grid);

} // namespace setupshared
