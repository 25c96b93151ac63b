#pragma once

#include <QString>
#include <functional>

class c35AACTable;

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

// Fills the nine class rows from a table: From of class 1 "0", each To (empty when not above
// 0), each cost, and the From of every later class from the To before it.
void DisplayCosts(grid::FlexGrid& grid, const std::function<float(int sizeClass)>& topSize,
                  const std::function<float(int sizeClass)>& cost);

// DisplayCosts of the main program's cost table.
void DisplayCosts(grid::FlexGrid& grid, const c35AACTable& table);

// grdCosts_ChangeEdit: the number typed into the editor (numtext::TypedSingle for a To,
// TypedCurrency for a cost) becomes the To or the cost of the class edited; false when the
// editor stands on no class's cell.
bool StoreTypedCost(grid::FlexGrid& grid, c35AACTable& table);
// grdCosts_AfterEdit: the edited cell shows what the table holds (a To of 0 empty), and a new To
// renews the From of the class after it.
void ShowStoredCost(grid::FlexGrid& grid, int row, int col, const c35AACTable& table);

} // namespace setupshared
