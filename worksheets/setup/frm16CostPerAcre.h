#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <memory>

class ItemComboBox;
class QLabel;
class c35AACTable;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w16 "Cost / Acre" of the Setup section (caption "Edit suppression costs per acre"):
// for one fire management zone at a time (the unit-wide table of zone 0 while the file has no
// zones), the suppression cost per acre of nine fire-size classes, each given by its upper
// size in acres; the lower bound of a class is derived from the class before and never
// stored. Values live in the zone's table while the user types and are written on a zone
// change and when the frame commits the worksheet. Its traces use the older name
// frmCostPerAcre.
class frm16CostPerAcre : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm16CostPerAcre(QWidget* parent = nullptr);
    ~frm16CostPerAcre() override;

    void Setup() override;
    // Ends an edit still open in the grid, then writes the current table.
    void SaveChanges() override;

    qint32 ZoneKey() const { return m_zoneKey; }
    std::shared_ptr<c35AACTable> CurrentTable() const { return m_table; }

private:
    void DisplayData();

    void cboFMZ_Click();
    void grdCosts_EnterCell();
    void grdCosts_ChangeEdit();
    void grdCosts_AfterEdit(int row, int col);

    QLabel* m_lblFMZ = nullptr;
    ItemComboBox* m_cboFMZ = nullptr;
    grid::FlexGrid* m_grdCosts = nullptr;

    qint32 m_zoneKey = 0;
    std::shared_ptr<c35AACTable> m_table;
};

} // namespace tovala
