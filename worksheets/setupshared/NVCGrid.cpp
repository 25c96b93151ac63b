/*
 * Lays out the net value change grid, sends typed text either to the resource names or to the
 * caller's store function, and decides when the minus sign reminder shows. Grid rows and value
 * columns equal resource and level numbers, since one heading row and the name column take index
 * 0.
 */
#include "worksheets/setupshared/NVCGrid.h"

#include "model/NVCValues.h"
#include "model/g34NVCResources.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"

#include <QLabel>

namespace setupshared {

void SetupNVCGrid(grid::FlexGrid& grid)
{
    grid.SetRows(1 + NVCValues::ResourceCount);
    grid.SetCols(1 + NVCValues::LevelCount);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetColWidth(NVCNameCol, 2640);
    grid.SetTextMatrix(0, NVCNameCol, QString());
    for (int level = 1; level <= NVCValues::LevelCount; ++level) {
        grid.SetColWidth(level, 1020);
        grid.SetColAlignment(level, grid::Alignment::RightCenter);
        grid.SetFixedAlignment(level, grid::Alignment::CenterCenter);
        grid.SetColDataType(level, grid::DataType::Currency);
        // A zero whole part shows as 0 ("0.00", "-0.50"), never as a bare ".00".
        grid.SetColFormat(level, QStringLiteral("0.00"));
        grid.SetTextMatrix(0, level, QStringLiteral("FIL %1").arg(level));
    }
}

bool StoreTypedNVC(grid::FlexGrid& grid,
                   const std::function<void(int resource, int level, float value)>& store)
{
    const int row = grid.EditRow();
    const int col = grid.EditCol();
    // Row 3, column 2 is resource 3 at level 2; row 0 is the heading and is refused.
    if (row < 1 || row > NVCValues::ResourceCount || col < 0 || col > NVCValues::LevelCount)
        return false;
    const QString text = grid.EditText();
    if (col == NVCNameCol)
        g34NVCResources::SetResourceName(row, text);
    else
        store(row, col, numtext::TypedSingle(text));
    return true;
}

void MinusReminder::KeyTyped(int keyAscii, bool valueIsZero)
{
    // Typing "-5" into a zero cell sets the flag first, so the 5 shows no reminder; typing "5"
    // alone shows it.
    if (keyAscii == '-') {
        m_label->hide();
        m_minusTyped = true;
    } else if (keyAscii >= '0' && keyAscii <= '9' && valueIsZero && !m_minusTyped) {
        m_label->show();
    }
}

} // namespace setupshared
