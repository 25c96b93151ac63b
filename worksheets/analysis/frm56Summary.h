#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <memory>

class c53Outcome;
class ItemComboBox;
class MultiLineTextBox;
class TextBox;

namespace widgets {
class FLabel;
}

namespace tovala {

// Worksheet w56 "Summary" of the Analysis section (full edition): for one outcome at a time
// its estimated losses and suppression costs as the data model computes them, an adjusted cost
// that overrides the computed ones, and the rationale for the estimate. Only the adjusted cost
// and the rationale are written (into the outcome, which saves its row). The frame commits it
// with SaveChanges.
class frm56Summary : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm56Summary(QWidget* parent = nullptr);

    void Setup() override;
    // c53Outcome.SaveChanges of the current outcome.
    void SaveChanges() override;

    ItemComboBox* cboOutcomes() const { return m_cboOutcomes; }
    TextBox* txtAdjustedCost() const { return m_txtAdjustedCost; }
    MultiLineTextBox* txtCostRationale() const { return m_txtCostRationale; }
    widgets::FLabel* FLabel1() const { return m_guidelines; }
    std::shared_ptr<c53Outcome> CurrentOutcome() const { return m_outcome; }

    // The guidelines for estimating a suppression cost, in the label markup (FLabel1 here and
    // on the basic edition's cost analysis).
    static QString CostGuidelines();

private:
    void ShowCostGuidelines();
    void DisplayOutcome();
    void ShowOutcomeSummary();
    void cboOutcomes_Click();
    void txtAdjustedCost_Change();
    void txtCostRationale_Change();
    // A bordered, centred value label on light yellow.
    QLabel* MakeValue(const QString& name, int left, int top, int width);

    ItemComboBox* m_cboOutcomes = nullptr;
    QLabel* m_pnlSize = nullptr;
    QLabel* m_pnlContain = nullptr;
    QLabel* m_pnlControl = nullptr;
    QLabel* m_lblNVCLoss = nullptr;
    QLabel* m_lblItemLoss = nullptr;
    QLabel* m_lblEstimatedLoss = nullptr;
    QLabel* m_lblSizeCost = nullptr;
    QLabel* m_lblSRUseCost = nullptr;
    QLabel* m_lblEstimatedCost = nullptr;
    QLabel* m_lblEstimatedCostLoss = nullptr;
    TextBox* m_txtAdjustedCost = nullptr;
    MultiLineTextBox* m_txtCostRationale = nullptr;
    widgets::FLabel* m_guidelines = nullptr;

    std::shared_ptr<c53Outcome> m_outcome;
};

} // namespace tovala
