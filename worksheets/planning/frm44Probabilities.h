#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <QString>
#include <array>
#include <memory>

class c51Alternative;
class ItemListBox;
class QFrame;
class QLabel;
class TextBox;

namespace tovala {

// Worksheet w44 "Probabilities" of the Alternatives section: for one alternative at a time a
// small decision tree whose two success percents (of the Target and of the Fallback plan) the
// user enters; each failure percent is 100 minus its success. Beside the branches each outcome's
// fire size and days to contain and control are shown read-only. At level 1 the fallback branch
// is hidden and the worst case hangs from the Target's failure. The frame commits the worksheet
// with SaveChanges.
class frm44Probabilities : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm44Probabilities(QWidget* parent = nullptr);

    void Setup() override;
    // SaveChanges of outcomes 1 and 2 of the current alternative; nothing without one.
    void SaveChanges() override;

    // At level 1 hides the fallback branch and moves the worst-case panel under the Target's
    // failure branch; at levels 2 and 3 the designed layout stays.
    void PositionOutcomes();
    void ShowAlternative();

    std::shared_ptr<c51Alternative> CurrentAlternative() const { return m_alternative; }

private:
    void ShowOutcomes();
    void lstAlternatives_Click();
    // txtSuccess1_Change and txtSuccess2_Change: outcome 1 or 2.
    void txtSuccess_Change(int outcome);
    // Success1_Set and Success2_Set with the number typed: clamped to 0 to 100, shown in the
    // box (unless the box holds a number only begun), stored as the whole number nearest
    // (halves to even).
    void SuccessSet(int outcome, double value, bool rewriteBox);

    ItemListBox* m_lstAlternatives = nullptr;
    QLabel* m_lblAlternative = nullptr;
    std::array<TextBox*, 3> m_txtSuccess{};
    std::array<QLabel*, 3> m_lblFailure{};
    std::array<QFrame*, 4> m_pnlOutcome{};
    std::array<QLabel*, 4> m_lblSize{};
    std::array<QLabel*, 4> m_lblContain{};
    std::array<QLabel*, 4> m_lblControl{};
    // What the level-1 layout hides besides the fallback panel, box and failure label.
    std::array<QFrame*, 5> m_line2{};
    std::array<QLabel*, 3> m_label2{};

    std::shared_ptr<c51Alternative> m_alternative;
};

} // namespace tovala
