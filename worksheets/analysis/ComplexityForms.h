#pragma once

#include "model/ComplexityTables.h"

#include <array>

class QLabel;
class QWidget;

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

} // namespace tovala::ComplexityForms
