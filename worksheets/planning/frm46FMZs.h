#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <memory>
#include <vector>

class ItemListBox;
class c53Outcome;
class c64BurnArea;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w46 "FMZs" of the Alternatives section (shown only with two or more fire
// management zones): for each outcome, one whole-number portion per zone of how its burned
// area is shared among the zones. The portions are relative; the data model turns them into
// percentages. A typed portion is kept in memory and written when another outcome is chosen or
// the frame commits the worksheet; once its edit ends, the cell shows the portion as kept.
class frm46FMZs : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm46FMZs(QWidget* parent = nullptr);
    ~frm46FMZs() override;

    void Setup() override;
    // Saves every shown burned area (each writes only when changed); an edit still open in the
    // grid is ended first.
    void SaveChanges() override;

    // The outcome shown, nullptr when the list is empty.
    std::shared_ptr<c53Outcome> CurrentOutcome() const { return m_outcome; }

private:
    void SetupGrid();
    void DisplayFMZs();
    void ShowOutcomePortions();
    // The cell of a row shows its burned area's portion.
    void ShowPortion(int row);

    void lstOutcomes_Click();
    void grdFMZs_EnterCell();
    void grdFMZs_BeforeEdit(int row, int col, bool& cancel);
    void grdFMZs_KeyPressEdit(int row, int col, int& keyAscii);
    void grdFMZs_ChangeEdit();
    void grdFMZs_AfterEdit(int row, int col);

    ItemListBox* m_lstOutcomes = nullptr;
    grid::FlexGrid* m_grdFMZs = nullptr;

    std::shared_ptr<c53Outcome> m_outcome;
    // The current outcome's burned areas by grid row (index 0 unused).
    std::vector<std::shared_ptr<c64BurnArea>> m_burnAreas;
};

} // namespace tovala
