#pragma once

#include "model/ComplexityTables.h"

#include <array>

class QLabel;
class QWidget;

namespace grid {
class FlexGrid;
}

// What the complexity analysis and the incident type worksheets share: the column of the
// eight categories, each caption (" Fire Behavior" ...) with its rating to the left of it.
namespace tovala::ComplexityForms {

using CategoryLabels = std::array<QLabel*, ComplexityTables::CategoryCount + 1>;

struct CategoryColumn
{
    // lblCategory(1) to (8) and lblCategoryComplexity(1) to (8); entry 0 unused.
    CategoryLabels captions{};
    CategoryLabels ratings{};
};

// The column in a panel: row i's caption at (captionLeft, firstTop + (i - 1) x step), bordered on
// the back colour, its rating centred at left 60, 1200 twips wide, level with the caption's
// middle.
CategoryColumn MakeCategoryColumn(QWidget* panel, int captionLeft, int captionWidth,
                                  int captionHeight, int firstTop, int step, long back);
// Every category's rating caption from the counts ("Med    2/5").
void ShowRatings(const CategoryLabels& ratings, const ComplexityTables::AllCounts& counts);

// The elements' grid shows a long element on as many lines as it needs at the grid's width,
// now and whenever the grid's width changes; FitRows after the grid is filled.
void WrapElements(grid::FlexGrid& grid);
void FitRows(grid::FlexGrid& grid);

} // namespace tovala::ComplexityForms
