#pragma once

namespace grid {
class FlexGrid;
}

// The resource master-list grid grdMasterList as both the main program and the prep program
// show it: one row per resource, the columns below.
namespace setupshared {

namespace MasterListColumn {
constexpr int Position = 0;
constexpr int LongName = 1;
constexpr int ShortName = 2;
constexpr int Units = 3;
constexpr int Cost = 4;
constexpr int Key = 5; // hidden
} // namespace MasterListColumn

// The grid's layout: one header row "#", "Name", "Short Name", "Units", "Cost" and the hidden
// key; widths 480, 3600, the short name's width, 900 and 1320 twips; the position and units
// centred, the names left and the cost right; the position a whole number ("#"), the cost
// whole dollars ("$#,0"). The names take the room the other columns leave.
void SetupMasterListGrid(grid::FlexGrid& grid, int shortNameWidth);

// The most characters the cell editor takes in a column: 4, 50, 20, 10 and 5 for the position,
// name, short name, units and cost; 0 for any other column.
int MasterListEditLength(int col);

// grdMasterList_BeforeEdit: sets the editor's limit of the column (nothing for a column without
// one); it never cancels the edit.
void grdMasterList_BeforeEdit(grid::FlexGrid& grid, int col);

} // namespace setupshared
