#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <array>
#include <memory>

class ItemComboBox;
class c51Alternative;
class c53Outcome;

namespace draw {
class DrawSurface;
class DrawTarget;
} // namespace draw

namespace tovala {

// Worksheet w63 "Decision Tree" of the Comparison section: for the alternative chosen in each
// of two panes, its decision tree: the alternative with its expected values, the chance of the
// target outcome against the fall-back branch and, above level 1, the chance of the fall-back
// outcome against the worst case; each outcome with its fire size, control time, scores, cost
// and loss. It only reads the data model; the frame commits nothing for it. The basic edition
// shows the same worksheet.
class frm63DecisionTree : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm63DecisionTree(QWidget* parent = nullptr);

    void Setup() override;

    // The drawing of one alternative into a pane (the pane is cleared first), and its steps. All
    // coordinates are whole twips of the pane.
    void DrawDecisionTree(c51Alternative& alternative, draw::DrawTarget& pane);
    void DrawAlternativeTitle(c51Alternative& alternative, draw::DrawTarget& pane);
    void DrawExpectedValues(c51Alternative& alternative, draw::DrawTarget& pane);
    void DrawTargetChance(c51Alternative& alternative, draw::DrawTarget& pane);
    void DrawTargetOutcome(c51Alternative& alternative, draw::DrawTarget& pane);
    void DrawSharedWorstCase(draw::DrawTarget& pane);
    void DrawFallbackPlan(draw::DrawTarget& pane);
    void DrawFallbackChance(c51Alternative& alternative, draw::DrawTarget& pane);
    void DrawFallbackOutcome(c51Alternative& alternative, draw::DrawTarget& pane);
    void DrawWorstCaseOutcome(c51Alternative& alternative, draw::DrawTarget& pane);
    // The outcome's five lines, 180 twips apart, from (x, y).
    void DrawOutcomeDetails(c53Outcome& outcome, int x, int y, draw::DrawTarget& pane);
    static void DrawLine(int x1, int y1, int x2, int y2, draw::DrawTarget& pane);
    static void DrawText(const QString& text, int x, int y, draw::DrawTarget& pane);

private:
    // A chance node at (nodeX, nodeY): the outcome's success and failure percents at textX, and
    // its two branches, 500 twips wide, up to upperY and down to lowerY.
    void DrawChance(const c53Outcome& outcome, int textX, int successY, int failureY, int nodeX,
                    int nodeY, int upperY, int lowerY, draw::DrawTarget& pane);
    // An outcome's caption 200 twips above y, its details from (x, y) (none for the fall-back
    // plan, which has no outcome of its own) and its line along y from x - 60 to x + 2590.
    void DrawOutcome(const QString& caption, c53Outcome* outcome, int x, int y,
                     draw::DrawTarget& pane);
    // cboAlternative_Click (index 1 or 2): draws the chosen alternative into its pane.
    void cboAlternative_Click(int index);

    // picDecisionTree(1), (2) and cboAlternative(1), (2); entry 0 unused.
    std::array<draw::DrawSurface*, 3> m_picDecisionTree{};
    std::array<ItemComboBox*, 3> m_cboAlternative{};
};

} // namespace tovala
