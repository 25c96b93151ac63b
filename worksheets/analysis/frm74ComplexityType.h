#pragma once

#include "model/ComplexityTables.h"
#include "worksheets/analysis/ComplexityForms.h"
#include "worksheets/common/WorksheetForm.h"

#include <array>

class MultiLineTextBox;
class QLabel;
class TextBox;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w74 "Incident Type" of the Complexity section (form caption "Complexity
// Analysis"): the complexity analysis summed up (the ticked elements by category, each
// category's rating, the numbers of categories by rating and of elements ticked and not) beside
// the incident type and its rationale, which the user types (Properties "OverheadTeam" and
// "OverheadTeamRationale"). The type is never computed. Each text is stored when its box loses
// the focus, and by the frame's commit (Update).
class frm74ComplexityType : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm74ComplexityType(QWidget* parent = nullptr);

    void Setup() override;
    // Writes the type and the rationale that the user changed; nothing else.
    void Update() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupGrid();
    void ShowSelectedFactors();
    void ShowCategoryRatings();
    void ShowSummary();

    grid::FlexGrid* m_grdFactors = nullptr;
    ComplexityForms::CategoryLabels m_lblCategoryComplexity{};
    std::array<QLabel*, 3> m_lblCategories{};
    std::array<QLabel*, 3> m_lblFactors{};
    TextBox* m_txtTeam = nullptr;
    MultiLineTextBox* m_txtRationale = nullptr;

    bool m_teamChanged = false;
    bool m_rationaleChanged = false;
};

} // namespace tovala
