#pragma once

#include "worksheets/common/WorksheetForm.h"
#include "worksheets/setupshared/NVCGrid.h"

#include <array>
#include <memory>

class ItemComboBox;
class QLabel;

namespace grid {
class FlexGrid;
}

namespace vure {

class c34NVCTable;

// Step 5 "NVC Table" ("NVC", caption "Net Value Change"): the net value change per acre of one
// zone and representative location at a time, fourteen resources by fire intensity levels 1 to
// 6 (losses with a minus sign), with each level's total below. The resource names, shared by
// every table of the file, are edited in the first column. Values reach the shown table with
// every keystroke and the file when another location or zone is chosen and when the worksheet
// is committed. A yellow hint reminds of the minus sign until one is typed.
class frm5NVCTable : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm5NVCTable(QWidget* parent = nullptr);
    ~frm5NVCTable() override;

    void Setup() override;
    // Writes the changed resource names, then the shown table.
    void SaveChanges() override;

    ItemComboBox* cboFMZs() const { return m_cboFMZs; }
    ItemComboBox* cboRepLocs() const { return m_cboRepLocs; }
    grid::FlexGrid* grdNVC() const { return m_grdNVC; }
    QLabel* pnlAcreImpact(int level) const { return m_pnlAcreImpact.at(size_t(level)); }
    QLabel* lblMinus() const { return m_lblMinus; }
    // The table on screen; nullptr for a zone without locations.
    const c34NVCTable* ShownTable() const { return m_table.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupGrid();
    // The grid as large as its cells, the names as wide as the longest and each level as wide
    // as its widest value and its total, the totals under their columns and the hint below
    // them.
    void PlaceControls();
    // The zone box as wide as its longest zone name where the form has room, the location's
    // caption and box after it.
    void PlaceZoneBoxes();
    void ShowNVCTable();
    void ShowTotals();

    void cboFMZs_Click();
    void cboRepLocs_Click();
    void grdNVC_EnterCell();
    void grdNVC_BeforeEdit(int row, int col, bool& cancel);
    void grdNVC_KeyPressEdit(int row, int col, int& keyAscii);
    void grdNVC_ChangeEdit();
    void grdNVC_AfterEdit(int row, int col);

    ItemComboBox* m_cboFMZs = nullptr;
    QLabel* m_lblRepLocs = nullptr;
    ItemComboBox* m_cboRepLocs = nullptr;
    grid::FlexGrid* m_grdNVC = nullptr;
    std::array<QLabel*, 7> m_pnlAcreImpact{};
    QLabel* m_lblMinus = nullptr;

    qint32 m_zoneKey = 0;
    std::unique_ptr<c34NVCTable> m_table;
    // The hint, which does not come back once a minus sign has been typed on this visit.
    setupshared::MinusReminder m_minus{nullptr};
};

} // namespace vure
