#pragma once

#include "reports/ReportOptions.h"
#include "reports/ReportSections.h"
#include "worksheets/common/WorksheetForm.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace marvik {

// Worksheet w43 "Preview and Print" of the Report section: the eleven sections of the plan
// report to tick, the chart colours, and Preview, Print, Printer Setup and Save to File. Each
// run takes the ticks as they are at its click and produces them through the preview form's
// control; the worksheet stores nothing. A run that fails says so and leaves program mode, the
// export settings and the pointer as they were before it.
class frm43Report : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm43Report(QWidget* parent = nullptr);

    void Setup() override;

    // chkSection(n), n from 1 to 11.
    QCheckBox* chkSection(int n) const { return m_chkSection[size_t(n - 1)]; }
    QRadioButton* optBWPatterns() const { return m_optBWPatterns; }

    // The number of sections ticked at the last click of Preview, Print or Save.
    int giSectionsToPrintCount() const { return m_selection.count; }
    const reports::SectionSelection& Selection() const { return m_selection; }
    // The options of a run made now: the chart colours chosen and the count of the selection.
    reports::ReportOptions Options() const;

    void cmdSelect_Click();
    void cmdClear_Click();
    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdSave_Click();
    void cmdPrinterSetup_Click();

private:
    void SelectSections();
    void PreviewSelectedSections();
    void PrintSelectedSections();
    void SaveSelectedSections();

    std::array<QCheckBox*, 11> m_chkSection{};
    QRadioButton* m_optBWPatterns = nullptr;
    QRadioButton* m_optColorPatterns = nullptr;
    QRadioButton* m_optSolid = nullptr;
    reports::SectionSelection m_selection;
};

} // namespace marvik
