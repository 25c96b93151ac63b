/*
 * Passes each fill operation on to the wrapped FlexGrid with its row and column numbers unchanged;
 * the grid is held by reference, so it must outlive this object.
 */
#include "worksheets/common/FlexGridTarget.h"

#include "platform/grid/FlexGrid.h"

int FlexGridTarget::Rows() const
{
    return m_grid.Rows();
}

void FlexGridTarget::SetRows(int rows)
{
    m_grid.SetRows(rows);
}

void FlexGridTarget::SetTextMatrix(int row, int col, const QString& text)
{
    m_grid.SetTextMatrix(row, col, text);
}

void FlexGridTarget::SetRowData(int row, qint32 data)
{
    m_grid.SetRowData(row, data);
}

void FlexGridTarget::SetMergeRow(int row, bool merge)
{
    m_grid.SetMergeRow(row, merge);
}

void FlexGridTarget::SetCellCentered(int row, int col)
{
    m_grid.SetCellAlignment(row, col, grid::Alignment::CenterCenter);
}

void FlexGridTarget::SetRowItem(int row, std::shared_ptr<c36ThreatenedItem> item)
{
    // Without a sink the item is dropped, and the grid is not told of it.
    if (m_rowItems)
        m_rowItems(row, std::move(item));
}
