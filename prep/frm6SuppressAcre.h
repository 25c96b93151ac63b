#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <memory>

class ItemComboBox;
class c35AACTable;

namespace grid {
class FlexGrid;
}

namespace vure {

// Step 6 "Suppression Cost / Acre" ("SCA", caption "Edit suppression costs per acre"): the
// suppression cost per acre of one zone at a time by fire size, nine classes each given by its
// upper size in acres (To); the lower bound (From) of a class follows from the class before and
// is never stored. Values reach the zone's table with every keystroke and the file when another
// zone is chosen and when the worksheet is committed. The zone's table is the data model's
// c35AACTable, which reads and writes the prep file's SuppressionPerAcreCost rows as it does
// the data file's: the two files keep them alike. Its traces use the older names
// frmSuppressAcre and frmCostPerAcre.
class frm6SuppressAcre : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm6SuppressAcre(QWidget* parent = nullptr);
    ~frm6SuppressAcre() override;

    void Setup() override;
    // Writes the table on screen.
    void SaveChanges() override;

    ItemComboBox* cboFMZs() const { return m_cboFMZs; }
    grid::FlexGrid* grdCosts() const { return m_grdCosts; }
    // The zone's table on screen; nullptr before a zone is shown.
    const c35AACTable* ShownTable() const { return m_table.get(); }

protected:
    // The zone box follows the room of the form.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The zone box as wide as its longest zone name, where the form has room.
    void PlaceZoneBox();
    void DisplayData();

    void cboFMZs_Click();
    void grdCosts_EnterCell();
    void grdCosts_KeyPressEdit(int row, int col, int& keyAscii);
    void grdCosts_ChangeEdit();
    void grdCosts_AfterEdit(int row, int col);

    ItemComboBox* m_cboFMZs = nullptr;
    grid::FlexGrid* m_grdCosts = nullptr;
    std::unique_ptr<c35AACTable> m_table;
};

} // namespace vure
