/*
 * Turns a press and drag in a grid's bar cell into calls of the worksheet's setValue, and cleans
 * values that are typed instead. MouseDown stores the row in m_dragRow, MouseMove and MouseUp act
 * while the current cell still matches it, and MouseUp clears it. Row 0 is never accepted as a
 * drag row, so 0 can stand for no drag.
 */
#include "worksheets/common/FloodBar.h"

#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"

void FloodBar::SetUpGrid(grid::FlexGrid& grid)
{
    grid.SetFloodColor(Colour);
    grid.SetAllowSelection(false);
}

qint32 FloodBar::ValueFromPointer(const grid::FlexGrid& grid, float x)
{
    const int left = grid.CellLeft();
    const int width = grid.CellWidth();
    if (width <= 0)
        return 0;
    float fraction = static_cast<float>((double(x) - left) / double(width));
    // The negated test also catches NaN, which would pass a plain "less than 0".
    if (!(fraction >= 0))
        fraction = 0;
    if (fraction > 1)
        fraction = 1;
    // Tenths of the fraction as it reads in decimals, one halfway between two tenths going up:
    // a press at 0.35 of the cell gives 4, although the nearest single lies just below 0.35.
    return numtext::RoundToLong(
        numtext::ToDouble(numtext::Format(fraction, QStringLiteral("0.0"))) * 10.0);
}

bool FloodBar::InDrag(const grid::FlexGrid& grid) const
{
    return m_dragRow > 0 && grid.Row() == m_dragRow && grid.Col() == m_barCol;
}

void FloodBar::MouseDown(grid::FlexGrid& grid, bool takesValue,
                         const std::function<void()>& setValue)
{
    const bool onCurrentCell = grid.MouseRow() == grid.Row() && grid.MouseCol() == grid.Col();
    if (onCurrentCell && grid.Col() == m_barCol && grid.Row() > 0 && takesValue) {
        setValue();
        m_dragRow = grid.Row();
    } else {
        m_dragRow = 0;
    }
}

void FloodBar::MouseMove(grid::FlexGrid& grid, int button, const std::function<void()>& setValue)
{
    if (InDrag(grid) && button == LeftButton)
        setValue();
}

bool FloodBar::MouseUp(grid::FlexGrid& grid, int button, const std::function<void()>& setValue)
{
    // An empty setValue is tested first, because calling an empty std::function throws.
    const bool set = setValue && InDrag(grid) && button == LeftButton;
    if (set)
        setValue();
    m_dragRow = 0;
    return set;
}

void FloodBar::FilterKey(int& keyAscii, bool allowPoint)
{
    if (keyAscii < 32 || keyAscii > 126)
        return;
    if (keyAscii >= '0' && keyAscii <= '9')
        return;
    if (allowPoint && keyAscii == '.')
        return;
    keyAscii = 0;
}

double FloodBar::TypedValue(const QString& text)
{
    const double number = numtext::TypedNumber(text);
    // No number above 0, NaN included, gives 0; so -3 gives 0, 7.5 stays 7.5 and 12 gives 10.
    if (!(number > 0))
        return 0;
    return number >= 10 ? 10.0 : number;
}
