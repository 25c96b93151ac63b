#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace grid {
class FlexGrid;
}

// The flood-bar value input of the grids that take a value from 0 to 10 by a press and drag in
// a bar cell (the priorities, the outcome ratings and the fire intensity amounts): the value
// under the pointer, the drag row, and what a press, a move and a release of the mouse do.
// Each worksheet gives its press test and its own step that sets the value from the pointer;
// one FloodBar serves every grid of a form, so a form has one drag row.
class FloodBar
{
public:
    // Pure blue, the flood colour of every grid that carries bars (&H00BBGGRR).
    static constexpr long Colour = 0xFF0000;
    static constexpr int LeftButton = 1;

    explicit FloodBar(int barCol) : m_barCol(barCol) {}

    // A grid that carries bars: its flood colour, and a selection that stays on the current
    // cell, so that a drag across the row changes the bar alone.
    static void SetUpGrid(grid::FlexGrid& grid);

    int BarCol() const { return m_barCol; }

    // The value 0 to 10 for a pointer at x twips in the grid's current cell: its fraction of
    // the cell's width (0 left of the cell, 1 right of it) in tenths, a fraction halfway between
    // two tenths going up. The bar of the value is 10 x value percent.
    static qint32 ValueFromPointer(const grid::FlexGrid& grid, float x);

    // MouseDown: when the press landed on the current cell, which is a bar cell of a data row
    // and passes the worksheet's test, the value is set from the pointer and the drag row
    // becomes that row; otherwise no drag is in progress. A press on a header row leaves the
    // current cell where it was and moves no bar.
    void MouseDown(grid::FlexGrid& grid, bool takesValue, const std::function<void()>& setValue);
    // MouseMove: the value follows the pointer while the left button alone is down in the row
    // and bar column of the drag.
    void MouseMove(grid::FlexGrid& grid, int button, const std::function<void()>& setValue);
    // MouseUp: with the left button released in the row and bar column of the drag the value is
    // set once more (setValue may be empty: the release only ends the drag); true when it was.
    // The drag ends in every case.
    bool MouseUp(grid::FlexGrid& grid, int button, const std::function<void()>& setValue);

    // The typed path's key filter: digits and control keys (codes below 32 or above 126) pass,
    // with allowPoint also the point; every other key becomes 0 (dropped).
    static void FilterKey(int& keyAscii, bool allowPoint);
    // A typed value: the number typed (numtext::TypedNumber; 0 when none or below 0), at most
    // 10.
    static double TypedValue(const QString& text);

private:
    bool InDrag(const grid::FlexGrid& grid) const;

    int m_barCol;
    int m_dragRow = 0;
};
