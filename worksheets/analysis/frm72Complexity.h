#pragma once

#include "model/ComplexityTables.h"
#include "worksheets/analysis/ComplexityForms.h"
#include "worksheets/common/WorksheetForm.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w72 "Complexity Analysis" of the Complexity section: for each of eight fixed
// categories the user ticks the complexity elements that apply and may add elements of their
// own; each category is rated Low, Med or High by its share of ticked elements. Every tick, add
// and delete is written at once with the category's new rating; only an element's name being
// typed waits (pending) until the edit ends, another category is chosen, an element is added or
// deleted, or the frame commits the worksheet through Update.
class frm72Complexity : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm72Complexity(QWidget* parent = nullptr);

    void Setup() override;
    // Writes a pending element name; nothing when none is pending.
    void Update() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCategoryRatings();
    void SetupGrid();
    void DisplayFactorsForCategory();
    void BuildFactorsList();
    void ShowFactors();
    void EnableDelete();
    // The category's rating after a change of its elements: its caption and held counts.
    void RateCategory(int category, const ComplexityTables::CategoryCounts& counts);

    void lblCategory_Click(int index);
    void grdFactors_EnterCell();
    void grdFactors_BeforeEdit(int col);
    void grdFactors_ChangeEdit();
    void grdFactors_AfterEdit(int row, int col);
    void cmdAppend_Click();
    void cmdDelete_Click();

    // lblCategory(1) to (8) and lblCategoryComplexity(1) to (8); entry 0 unused.
    ComplexityForms::CategoryLabels m_lblCategory{};
    ComplexityForms::CategoryLabels m_lblCategoryComplexity{};
    QLabel* m_lblFactorsCategory = nullptr;
    grid::FlexGrid* m_grdFactors = nullptr;
    QPushButton* m_cmdAppend = nullptr;
    QPushButton* m_cmdDelete = nullptr;

    int m_category = 1;
    // The FactorNumber of the current category's elements: grid row r shows entry r.
    std::vector<int> m_factors;
    // The list position (from 1) of the grid row last edited.
    int m_position = 1;
    QString m_pendingName;
    bool m_namePending = false;
    ComplexityTables::AllCounts m_counts{};
};

} // namespace tovala
