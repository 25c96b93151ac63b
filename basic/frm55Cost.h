#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <QString>
#include <memory>

class c35AACTable;
class c53Outcome;
class ItemComboBox;
class MultiLineTextBox;
class QLabel;
class TextBox;

namespace grid {
class FlexGrid;
}
namespace widgets {
class FLabel;
}

namespace basic {

// Worksheet w55 "Cost Analysis" of TovalaBasic. The edition has no Setup section and no zones,
// so the unit-wide suppression cost per acre by fire-size class (the zone-0 table) is edited
// here, beside the outcomes: for the outcome chosen it shows the cost from its fire size, the
// cost of its suppression resources and the estimated cost, which an adjusted cost with its
// rationale overrides. Every figure is the outcome's own: the table is the one the outcomes
// compute with, so they follow the typing. The frame commits it with SaveChanges (the table,
// then the outcome) and releases nothing after it.
class frm55Cost : public WorksheetForm
{
    Q_OBJECT
public:
    // Columns of grdCosts; class i of the table stands on row i + 1.
    static constexpr int FromCol = 0;
    static constexpr int ToCol = 1;
    static constexpr int CostCol = 2;

    explicit frm55Cost(QWidget* parent = nullptr);

    void Setup() override;
    // The table's SaveChanges, then the current outcome's (each writes only when changed).
    void SaveChanges() override;
    void SetupGrid();
    void DisplayAACData();

    std::shared_ptr<c53Outcome> CurrentOutcome() const { return m_outcome; }

protected:
    // The left-hand column is laid out at the font the form is shown with.
    void showEvent(QShowEvent* event) override;

private:
    // The grid's rows, columns, formats and headings; then the grid as large as its cells.
    void ShapeGrid();
    void LayOutLeftColumn();
    // A wrapping label made as tall as its text needs.
    static void FitHeight(QLabel* label);
    void ShowGuidelines();
    void LoadOutcomeList();
    void ShowOutcomeCosts();
    void ShowOutcomeSummary();
    // lblSizeCost and lblEstimatedCost from the outcome as it stands.
    void ShowComputedCosts();

    void grdCosts_EnterCell();
    void grdCosts_ChangeEdit();
    void grdCosts_AfterEdit(int row, int col);
    void cboOutcomes_Click();
    void txtAdjustedCost_Change();
    void txtCostRationale_Change();

    QLabel* m_instructions = nullptr;
    QLabel* m_gridNote = nullptr;
    grid::FlexGrid* m_grdCosts = nullptr;
    ItemComboBox* m_cboOutcomes = nullptr;
    QLabel* m_pnlSize = nullptr;
    QLabel* m_pnlContain = nullptr;
    QLabel* m_pnlControl = nullptr;
    QLabel* m_lblSizeCost = nullptr;
    QLabel* m_lblSRUseCost = nullptr;
    QLabel* m_lblEstimatedCost = nullptr;
    TextBox* m_txtAdjustedCost = nullptr;
    MultiLineTextBox* m_txtCostRationale = nullptr;
    widgets::FLabel* m_FLabel1 = nullptr;

    std::shared_ptr<c35AACTable> m_table;
    std::shared_ptr<c53Outcome> m_outcome;
};

} // namespace basic
