/*
 * Lays out the resource master list and limits what its cell editor accepts. SetupMasterListGrid
 * sets the dimensions first, then applies a table holding one entry per column. Later,
 * grdMasterList_BeforeEdit looks up the column's limit through MasterListEditLength and hands it
 * to the grid.
 */
#include "worksheets/setupshared/SRMasterListGrid.h"

#include "platform/grid/FlexGrid.h"

#include <QString>

namespace setupshared {

void SetupMasterListGrid(grid::FlexGrid& grid, int shortNameWidth)
{
    grid.SetCols(6);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    struct ColumnLayout
    {
        const char* header;
        int width;
        grid::Alignment alignment;
        grid::DataType type;
        const char* format;
    };
    // The entries are matched to columns by place alone, so their order must follow
    // MasterListColumn: the fifth entry, "Cost", is column 4. A new column also needs the count in
    // SetCols and the loop bound raised from 6.
    const ColumnLayout columns[] = {
        {"#", 480, grid::Alignment::CenterCenter, grid::DataType::Long, "#"},
        {"Name", 3600, grid::Alignment::LeftCenter, grid::DataType::String, ""},
        {"Short Name", shortNameWidth, grid::Alignment::LeftCenter, grid::DataType::String, ""},
        {"Units", 900, grid::Alignment::CenterCenter, grid::DataType::String, ""},
        {"Cost", 1320, grid::Alignment::RightCenter, grid::DataType::Currency, "$#,0"},
        {"", 0, grid::Alignment::General, grid::DataType::Long, ""},
    };
    for (int c = 0; c < 6; ++c) {
        grid.SetTextMatrix(0, c, QString::fromLatin1(columns[c].header));
        grid.SetColWidth(c, columns[c].width);
        grid.SetColAlignment(c, columns[c].alignment);
        grid.SetFixedAlignment(c, grid::Alignment::CenterCenter);
        grid.SetColDataType(c, columns[c].type);
        grid.SetColFormat(c, QString::fromLatin1(columns[c].format));
    }
    grid.SetColHidden(MasterListColumn::Key, true);
    grid.SetStretchCol(MasterListColumn::LongName);
}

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
        // Zero means no limit is defined, as for the key column; BeforeEdit then leaves the
        // editor's setting untouched.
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
