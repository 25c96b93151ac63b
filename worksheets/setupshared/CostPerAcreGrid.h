#pragma once

#include <QString>
#include <functional>

namespace grid {
class FlexGrid;
}

// The suppression cost per acre grid grdCosts as both the main program and the prep program
// show it: two heading rows, then one row per fire-size class (grid row = class + 1) with the
// derived lower bound (From), the upper bound (To) and the cost per acre.
namespace setupshared {

namespace CostColumn {
constexpr int From = 0; // derived, never edited
constexpr int To = 1;
constexpr int Cost = 2;
} // namespace CostColumn

constexpr int CostClassCount = 9;
// The grid row of class 1.
constexpr int FirstCostRow = 2;

// 11 rows and 3 columns, the two merged heading rows, widths, alignment, types and patterns.
void SetupCostGrid(grid::FlexGrid& grid);

// grdCosts_BeforeEdit: the From column (the grid's current column 0) is never edited; the
// editor takes at most 9 characters in To and 7 in the cost.
void grdCosts_BeforeEdit(grid::FlexGrid& grid, bool& cancel);

// The From of a class whose class before it ends at x acres: empty for x at most 0 or from
// 9999999 on; 1 when x to one decimal is 0.9; x + 0.01 below 1; 10 for exactly 9; x + 0.1
// below 10; else the whole part of x + 1. The sums are formed in double precision.
QString NextLowerBound(float x);
// Sets the From cell of the row from the upper bound of the class before.
void ShowNextLowerBound(grid::FlexGrid& grid, int row, float x);
// The cell's text: the value's text, or empty when it is not shown.
void ShowStoredValue(grid::FlexGrid& grid, int row, int col, float value, bool shown);

// How a program reads the number typed into a To or cost cell.
using TypedValue = float (*)(const QString& text);

// grdCosts_ChangeEdit, at every change of the editor's text: the class of the edited row (grid
// row = class + 1) takes
// the number read from the text as its To (TopSize) or its cost. The table is the program's
// cost table of one zone (TopSize, Cost, SetTopSize, SetCost by class 1 to 9).
template <typename Table>
void CostsChangeEdit(int editRow, int editCol, const QString& editText, Table& table,
                     TypedValue read)
{
    const int sizeClass = editRow - 1;
    if (sizeClass < 1 || sizeClass > CostClassCount)
        return;
    const float value = read(editText);
    if (editCol == CostColumn::To)
        table.SetTopSize(sizeClass, value);
    else if (editCol == CostColumn::Cost)
        table.SetCost(sizeClass, value);
}

// grdCosts_AfterEdit: the edited cell shows what the table stores, not the text it was read
// from (a To of 0 or less empty), and after a To the From of the next class follows it.
template <typename Table>
void CostsAfterEdit(grid::FlexGrid& grid, int row, int col, const Table& table)
{
    const int sizeClass = row - 1;
    if (sizeClass < 1 || sizeClass > CostClassCount)
        return;
    if (col == CostColumn::To) {
        const float top = table.TopSize(sizeClass);
        ShowStoredValue(grid, row, col, top, top > 0.0f);
        if (sizeClass < CostClassCount)
            ShowNextLowerBound(grid, row + 1, top);
    } else if (col == CostColumn::Cost) {
        ShowStoredValue(grid, row, col, table.Cost(sizeClass), true);
    }
}

// Fills the nine class rows from a table: From of class 1 "0", each To (empty when not above
// 0), each cost, and the From of every later class from the To before it.
void DisplayCosts(grid::FlexGrid& grid, const std::function<float(int sizeClass)>& topSize,
                  const std::function<float(int sizeClass)>& cost);

} // namespace setupshared
