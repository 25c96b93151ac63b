#pragma once

#include "worksheets/common/WorksheetForm.h"
#include "worksheets/setupshared/NVCGrid.h"

#include <array>
#include <memory>

class ItemComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class c34NVCTable;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w14 "NVC Table" of the Setup section (caption "Net Value Change"): one fire
// management zone at a time (the unit-wide table of zone 0 while the file has no zones), the
// net value change per acre of the 14 resources at the six fire intensity levels, the names of
// the resources (one list for every zone) and the file-wide choice whether gains count
// (Properties key UseNVCGains, written when an option is clicked). Under the grid the total of
// each level. Values live in the zone's table while the user types and are written on a zone
// change and when the frame commits the worksheet.
class frm14NVCTable : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm14NVCTable(QWidget* parent = nullptr);
    ~frm14NVCTable() override;

    void Setup() override;
    // Ends an edit still open in the grid, then writes the changed resource names and the
    // current table.
    void SaveChanges() override;

    // The zone shown (0: the unit-wide table) and its table.
    qint32 ZoneKey() const { return m_zoneKey; }
    std::shared_ptr<c34NVCTable> CurrentTable() const { return m_table; }

private:
    void SetupGrid();
    void PlaceControls();
    void ShowNVCTable();
    void ShowColumnTotals();
    void ToggleGains();
    // Grey for a value that does not count (a gain in loss-only mode), else black.
    void ColourCell(int row, int col, bool gainsCount);

    void cboFMZ_Click();
    // optLoss_Click and optNVC_Click.
    void Option_Click(bool selected, bool gains);
    void grdNVC_EnterCell();
    void grdNVC_BeforeEdit(int row, int col, bool& cancel);
    void grdNVC_KeyPressEdit(int row, int col, int& keyAscii);
    void grdNVC_ChangeEdit();
    void grdNVC_AfterEdit(int row, int col);

    QLabel* m_lblFMZ = nullptr;
    ItemComboBox* m_cboFMZ = nullptr;
    grid::FlexGrid* m_grdNVC = nullptr;
    QLabel* m_pnlLabel = nullptr;
    std::array<QLabel*, 7> m_pnlAcreImpact{};
    QGroupBox* m_pnlHeader = nullptr;
    QRadioButton* m_optNVC = nullptr;
    QRadioButton* m_optLoss = nullptr;
    QLabel* m_lblMinus = nullptr;
    // The reminder of the minus sign (its Tag "minus" once one has been typed).
    setupshared::MinusReminder m_minus{nullptr};

    qint32 m_zoneKey = 0;
    std::shared_ptr<c34NVCTable> m_table;
};

} // namespace tovala
