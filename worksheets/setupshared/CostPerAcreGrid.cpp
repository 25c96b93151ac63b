/*
 * Lays out the cost grid, fills it from a cost table, and carries typed numbers from the editor
 * into the table and back to the cells. The table decides what is shown: StoreTypedCost changes it
 * during typing, and ShowStoredCost redraws the finished cell from it. From is derived from the To
 * one row above, so showing a To also renews the From below it, except after the last class.
 * SetupCostGrid has to run first, since it creates the rows and columns that the others write to.
 */
#include "worksheets/setupshared/CostPerAcreGrid.h"
#include "worksheets/setupshared/GridFit.h"

#include "model/c35AACTable.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"

namespace setupshared {

namespace {

const QString SizeHeading = QStringLiteral("Fire size, in acres");
// One carriage return between the two lines, as the grid breaks a heading.
const QString CostHeading = QStringLiteral("Suppression cost\rper acre");

} // namespace

void SetupCostGrid(grid::FlexGrid& grid)
{
    grid.SetCols(3);
    grid.SetRows(FirstCostRow + CostClassCount);
    grid.SetFixedRows(2);
    grid.SetFixedCols(0);
    grid.SetMergeCells(grid::MergeMode::FixedOnly);
    // Merging joins neighbouring heading cells with equal text: SizeHeading spans From and To in
    // row 0, and CostHeading spans both heading rows. The texts set below must therefore stay
    // identical in the joined cells.
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(CostColumn::Cost, true);
    struct Column
    {
        int width;
        grid::DataType type;
        // A zero whole part shows as 0 ("0.00", "0.26", "$0"), so that no cell shows a bare
        // ".00" or "$".
        const char* format;
    };
    // In the order of CostColumn, because the loop uses the index as the column number; widths are
    // in twips.
    const Column columns[] = {{1400, grid::DataType::Single, "#,0.00"},
                              {1400, grid::DataType::Single, "#,0.00"},
                              {1440, grid::DataType::Currency, "$#,0"}};
    for (int c = 0; c < 3; ++c) {
        grid.SetColWidth(c, columns[c].width);
        grid.SetColDataType(c, columns[c].type);
        grid.SetColFormat(c, QString::fromLatin1(columns[c].format));
        grid.SetColAlignment(c, grid::Alignment::RightCenter);
        grid.SetFixedAlignment(c, grid::Alignment::CenterCenter);
    }
    grid.SetTextMatrix(0, CostColumn::From, SizeHeading);
    grid.SetTextMatrix(0, CostColumn::To, SizeHeading);
    grid.SetTextMatrix(0, CostColumn::Cost, CostHeading);
    grid.SetTextMatrix(1, CostColumn::From, QStringLiteral("From"));
    grid.SetTextMatrix(1, CostColumn::To, QStringLiteral("To"));
    grid.SetTextMatrix(1, CostColumn::Cost, CostHeading);
    // Both lines of the cost heading whole, whatever the font.
    grid.SetColWidth(CostColumn::Cost, ColumnWidthForTexts(grid, CostColumn::Cost, 1440));
}

void grdCosts_BeforeEdit(grid::FlexGrid& grid, bool& cancel)
{
    // Goes by the grid's current column, so the current cell has to be the one about to be edited.
    switch (grid.Col()) {
    case CostColumn::From:
        cancel = true;
        break;
    case CostColumn::To:
        grid.SetEditMaxLength(9);
        break;
    case CostColumn::Cost:
        grid.SetEditMaxLength(7);
        break;
    default:
        break;
    }
}

QString NextLowerBound(float x)
{
    // No value from the table means that no lower bound can be given, and the cell is then empty.
    const auto from = c35AACTable::NextLowerBound(x);
    return from ? numtext::DoubleText(*from) : QString();
}

void ShowNextLowerBound(grid::FlexGrid& grid, int row, float x)
{
    grid.SetTextMatrix(row, CostColumn::From, NextLowerBound(x));
}

void DisplayCosts(grid::FlexGrid& grid, const std::function<float(int sizeClass)>& topSize,
                  const std::function<float(int sizeClass)>& cost)
{
    // Class 1 has no class before it, so its From is fixed. In the loop, class 1 fills row 2 and
    // sets the From of row 3; class 9 fills row 10, the last row, and must not touch a row 11.
    grid.SetTextMatrix(FirstCostRow, CostColumn::From, QStringLiteral("0"));
    for (int i = 1; i <= CostClassCount; ++i) {
        const int row = i + 1;
        const float top = topSize(i);
        grid.SetTextMatrix(row, CostColumn::To, top > 0.0f ? numtext::SingleText(top) : QString());
        grid.SetTextMatrix(row, CostColumn::Cost, numtext::SingleText(cost(i)));
        if (i < CostClassCount)
            ShowNextLowerBound(grid, row + 1, top);
    }
}

void DisplayCosts(grid::FlexGrid& grid, const c35AACTable& table)
{
    DisplayCosts(
        grid, [&](int sizeClass) { return table.TopSize(sizeClass); },
        [&](int sizeClass) { return table.Cost(sizeClass); });
}

bool StoreTypedCost(grid::FlexGrid& grid, c35AACTable& table)
{
    // Editor row 2 gives class 1 and row 10 gives class 9; the heading rows 0 and 1 give -1 and 0
    // and are refused.
    const int sizeClass = grid.EditRow() - 1;
    if (sizeClass < 1 || sizeClass > CostClassCount)
        return false;
    const QString text = grid.EditText();
    // Only the table changes here; the From of the next row keeps its old text until
    // ShowStoredCost runs at the end of the edit.
    if (grid.EditCol() == CostColumn::To)
        table.SetTopSize(sizeClass, numtext::TypedSingle(text));
    else if (grid.EditCol() == CostColumn::Cost)
        table.SetCost(sizeClass, float(numtext::TypedCurrency(text)));
    else
        return false;
    return true;
}

void ShowStoredCost(grid::FlexGrid& grid, int row, int col, const c35AACTable& table)
{
    const int sizeClass = row - 1;
    if (sizeClass < 1 || sizeClass > CostClassCount)
        return;
    if (col == CostColumn::To) {
        const float top = table.TopSize(sizeClass);
        grid.SetTextMatrix(row, col, top > 0.0f ? numtext::SingleText(top) : QString());
        if (sizeClass < CostClassCount)
            ShowNextLowerBound(grid, row + 1, top);
    } else if (col == CostColumn::Cost) {
        grid.SetTextMatrix(row, col, numtext::SingleText(table.Cost(sizeClass)));
    }
}

} // namespace setupshared
