#pragma once

#include "model/GridTargets.h"

#include <functional>

namespace grid {
class FlexGrid;
}

// A worksheet grid as the data model's fill operations see it (g53Outcomes.FillOutcomeGrid,
// g36ThreatenedItems.FillThreatenedItemGrid). The grid keeps no objects: a form that fills
// rows carrying threatened items gives the function that attaches them.
class FlexGridTarget : public ThreatenedItemGridTarget
{
public:
    using RowItemSink = std::function<void(int row, std::shared_ptr<c36ThreatenedItem>)>;
    explicit FlexGridTarget(grid::FlexGrid& grid, RowItemSink rowItems = {})
        : m_grid(grid), m_rowItems(std::move(rowItems))
    {
    }

    int Rows() const override;
    void SetRows(int rows) override;
    void SetTextMatrix(int row, int col, const QString& text) override;
    void SetRowData(int row, qint32 data) override;
    void SetMergeRow(int row, bool merge) override;
    void SetCellCentered(int row, int col) override;
    void SetRowItem(int row, std::shared_ptr<c36ThreatenedItem> item) override;

private:
    grid::FlexGrid& m_grid;
    RowItemSink m_rowItems;
};
