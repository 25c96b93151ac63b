#pragma once

#include "frame/ItemDataList.h"

#include <QString>

// What the data model's fill operations need of a list box or combo box. The worksheets' Qt
// controls implement it; the model stays free of widgets. The item-data side (reading the
// selected entry's data) is the frame's ItemDataList.
class ListTarget : public ItemDataList
{
public:
    // Removes every entry.
    virtual void Clear() = 0;
    // Adds an entry with the text; it becomes the newest entry.
    virtual void AddItem(const QString& text) = 0;
    // Sets the item data of the newest entry.
    virtual void SetNewestItemData(qint32 data) = 0;
};

// What FillOutcomeGrid needs of a grid: the caller has set the columns and the heading row 0.
class GridTarget
{
public:
    virtual ~GridTarget() = default;
    virtual int Rows() const = 0;
    virtual void SetRows(int rows) = 0;
    virtual void SetTextMatrix(int row, int col, const QString& text) = 0;
    // The value attached to a row (the grid's RowData).
    virtual void SetRowData(int row, qint32 data) = 0;
    // Whether equal neighbouring cells of the row show as one cell.
    virtual void SetMergeRow(int row, bool merge) = 0;
    // Centres the text of one cell horizontally and vertically.
    virtual void SetCellCentered(int row, int col) = 0;
};
