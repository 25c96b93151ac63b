#pragma once

#include "prep/PrepRows.h"
#include "worksheets/common/WorksheetForm.h"

#include <vector>

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace vure {

// Step 4 "FMZs" ("FMZ", caption "Fire Management Zones"): the unit's fire management zones,
// one grid row each in key order, with the number of representative locations of each. A zone
// added here is in the file at once with all the rows it owns (nine cost rows, fourteen net
// value change rows per location); names and counts typed into the grid reach the file when
// the worksheet is committed, a raised count adding the rows of the new locations. Zones can
// also be appended from a UXMA database. No zone is ever deleted or reordered.
//
// A location count outside 1 to 99 (the key scheme holds no more) is brought into that range
// with a message naming the zone: when it is typed, and at the commit for a count the import
// brought in.
class frm4FMZs : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm4FMZs(QWidget* parent = nullptr);

    void Setup() override { FMZ_Setup(); }
    void FMZ_Setup();
    // Writes every grid row: new zones with their rows, changed names and counts.
    void FMZ_Update() override;
    // The unload commits once more while a file is loaded.
    void Form_Unload() override;

    grid::FlexGrid* grdFMZs() const { return m_grdFMZs; }

    void cmdAdd_Click();
    void cmdImport_Click();

private:
    void SetupGrid();
    void FMZ_LoadGrid();
    void FMZ_CreateRecord(int row);
    // A grid row's zone as the commit writes it (the count as RowCount reads it).
    PrepRows::Zone RowZone(int row);
    // The count of a row as it is stored: whole, 1 to 99; the cell shows it so. A count
    // brought into that range is told after the commit (m_toldCounts).
    qint32 RowCount(int row);
    // Tells that the count of the row's zone is set to count, naming the zone.
    void TellCount(int row, qint32 count);

    void grdFMZs_EnterCell();
    void grdFMZs_BeforeEdit(int row, int col, bool& cancel);
    void grdFMZs_KeyPressEdit(int row, int col, int& keyAscii);
    void grdFMZs_AfterEdit(int row, int col);

    grid::FlexGrid* m_grdFMZs = nullptr;
    QPushButton* m_cmdImport = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    std::vector<int> m_toldCounts;
};

} // namespace vure
