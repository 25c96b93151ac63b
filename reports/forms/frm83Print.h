#pragma once

#include "reports/ReportOptions.h"
#include "reports/ReportSections.h"
#include "worksheets/common/WorksheetForm.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tovala {

// Worksheet w83 "Preview and Print" of the Report section, caption "Print Report": the user
// ticks the report's sections (seventeen, ten in the basic edition) and previews them, prints
// them or saves them as a rich-text file. The worksheet writes no data.
class frm83Print : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm83Print(QWidget* parent = nullptr);

    void Setup() override;

    // The number of sections ticked at the last selection.
    int miSectionsToPrintCount() const { return m_selection.count; }

    QCheckBox* chkSection(int n) const;
    // The graph colouring chosen with the option buttons.
    reports::GraphColors GraphColors() const;

private:
    void SelectSections();
    void PreviewSelectedSections();
    void PrintSelectedSections();
    void SaveSelectedSections();
    void SetAll(bool ticked);
    reports::ReportOptions Options() const;

    std::vector<QCheckBox*> m_chkSection; // entry n - 1 for section n
    QGroupBox* m_graphColors = nullptr;
    QRadioButton* m_optBWPatterns = nullptr;
    QRadioButton* m_optColorPatterns = nullptr;
    QRadioButton* m_optSolid = nullptr;
    reports::SectionSelection m_selection;
};

} // namespace tovala
