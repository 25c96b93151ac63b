#pragma once

#include "model/KeyedList.h"
#include "worksheets/common/WorksheetForm.h"

#include <functional>
#include <memory>

class c41Objective;
class c51Alternative;
class c53Outcome;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w64 "Matrix" of the Comparison section: one read-only grid that sets every
// alternative side by side, four columns each (target, fall-back and worst-case outcome, and
// the probability-weighted expected value), with rows for the costs and losses, the outcome
// probabilities, the objectives score with the raw rating of every active objective, and the
// safety score with the raw rating of every safety issue. The grid is built once, in Setup;
// the frame commits nothing for it.
//
// Rows: 0 the alternatives' labels, 1 to 4 the money figures, 5 to 7 the outcome headings and
// probabilities, 8 the objectives score followed by a row per active category and objective
// (the objectives root is never shown, whatever its priority), then the safety score followed
// by a row per safety issue.
class frm64Matrix : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm64Matrix(QWidget* parent = nullptr);

    void Setup() override;

    void SetupGrid();
    void FillCostRows();
    void FillOutcomeHeader();
    void FillObjectiveRows();
    void FillSafetyRows();
    // Widens a figure column beyond its 450 twips where one of its cells needs it.
    void FitColumns();

    // The row of "Expected Safety Score".
    int SafetyTotalRow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using OutcomeValue = std::function<float(c53Outcome&)>;
    using ExpectedValue = std::function<float(c51Alternative&)>;
    // The four columns of alternative i (from 1) start at this column.
    static int FirstColumn(int i) { return 4 * i - 1; }
    // The outcome values of one score in alternative i's Tgt, FB and WC columns: outcomes 1 to
    // the level, the shared worst case in WC below level 3.
    void FillOutcomeValues(int row, int i, c51Alternative& alternative, const OutcomeValue& value);
    // A score row: the outcome values of every alternative and its expected value ("0.0").
    void FillScoreRow(int row, const OutcomeValue& value, const ExpectedValue& expected);
    void SetRowBackColor(int row, long colour);
    long ButtonFace() const;

    grid::FlexGrid* m_grid1 = nullptr;
    // What SetupGrid finds, for the fill steps.
    std::shared_ptr<KeyedList<c51Alternative>> m_alternatives;
    int m_level = 1;
    KeyedList<c41Objective> m_objectives;
    KeyedList<c41Objective> m_safetyIssues;
};

} // namespace tovala
