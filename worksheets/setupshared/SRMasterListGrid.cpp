#include "worksheets/setupshared/SRMasterListGrid.h"

#include "platform/grid/FlexGrid.h"

namespace setupshared {

int MasterListEditLength(int col)
{
    switch (col) {
    case MasterListColumn::Position:
        return 4;
    case MasterListColumn::LongName:
        return 50;
    case MasterListColumn::ShortName:
        return 20;
    case MasterListColumn::Units:
        return 10;
    case MasterListColumn::Cost:
        return 5;
    default:
        return 0;
    }
}

void grdMasterList_BeforeEdit(grid::FlexGrid& grid, int col)
{
    const int length = MasterListEditLength(col);
    if (length > 0)
        grid.SetEditMaxLength(length);
}

} // namespace setupshared
