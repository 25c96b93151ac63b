#pragma once

#include <QString>
#include <functional>

class QLabel;

namespace grid {
class FlexGrid;
}

// The net value change grid grdNVC as both the main program and the prep program show and edit
// it: 15 rows and 7 columns, the resource names in column 0 and the values of fire intensity
// levels 1 to 6 beside them, and the yellow reminder of the minus sign for losses.
namespace setupshared {

constexpr int NVCNameCol = 0;

// The layout: one fixed heading row "FIL 1" to "FIL 6" over the value columns, no fixed
// column; names 2640 twips wide, values 1020, right-aligned currency shown "0.00".
void SetupNVCGrid(grid::FlexGrid& grid);

// grdNVC_ChangeEdit: the text of the editor on a resource's row becomes that resource's name
// (column 0, one list for every table) or, read by numtext::TypedSingle, the value store is
// given for the resource and level. False when the editor stands on no resource's row.
bool StoreTypedNVC(grid::FlexGrid& grid,
                   const std::function<void(int resource, int level, float value)>& store);

// The reminder "Be sure to include a minus sign (-) for losses.": a digit typed into a value
// cell that holds 0 shows it until a minus sign is typed; after a minus sign no digit shows it
// again until the worksheet forgets it (the main program does when an edit ends in loss-only
// mode).
class MinusReminder
{
public:
    explicit MinusReminder(QLabel* label) : m_label(label) {}
    // grdNVC_KeyPressEdit of a value cell: the key typed and whether the cell's value is 0.
    void KeyTyped(int keyAscii, bool valueIsZero);
    void Forget() { m_minusTyped = false; }

private:
    QLabel* m_label;
    bool m_minusTyped = false;
};

} // namespace setupshared
