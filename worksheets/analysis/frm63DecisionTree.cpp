/*
 * Draws, in each of two panes, the decision tree of the alternative chosen in the combo box on
 * that pane. Setup fills the lists and selects the starting entries but draws nothing itself; the
 * drawing comes from the Click handler, which turns the entry's key into an alternative and passes
 * it to DrawDecisionTree. That method clears the pane and runs the drawing steps, with the
 * analysis level deciding whether the tree stops after the first chance or goes on to a fallback
 * stage. The steps share nothing but their fixed coordinates, which have to meet end to end, and
 * read every figure from the model as they draw.
 */
#include "worksheets/analysis/frm63DecisionTree.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/draw/DrawSurface.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/analysis/ComparisonForms.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"

#include <QLabel>

using draw::DrawTarget;
using widgets::RectFromTwips;

namespace tovala {

namespace {

// How much of an alternative's label the tree shows.
constexpr int TitleLength = 35;
// An alternative's list reaches to just short of the target outcome's caption, which the tree
// draws at 3620 twips across.
constexpr int ListWidth = 3480;

// One decimal is kept even for whole scores: 7 shows as "7.0".
QString Score(float value)
{
    return numtext::Format(value, QStringLiteral("0.0"));
}

// Whole dollars of a Long figure, or of a Single figure from its decimal form.
template <typename Number> QString Money(Number value)
{
    return numtext::Format(value, QStringLiteral("$#,0"));
}

// The value is already in percent and is not scaled: 35 gives "35%".
QString Percent(qint32 value)
{
    return QString::number(value) + QLatin1Char('%');
}

} // namespace

frm63DecisionTree::frm63DecisionTree(QWidget* parent) : WorksheetForm(QStringLiteral("w63"), parent)
{
    setWindowTitle(QStringLiteral("Decision Tree"));
    ComparisonForms::SetFormFont(this, true);
    // Entry 0 of both tables is filler, so that the pane numbers 1 and 2 index them directly. With
    // panes 3015 twips tall the first runs from 480 to 3495 and the second from 4020 to 7035,
    // inside the form's 7350; the captions sit 240 above, at 240 and 3780.
    const int paneTops[] = {0, 480, 4020};
    const int labelNumbers[] = {0, 0, 2};
    for (int index = 1; index <= 2; ++index) {
        QLabel* label = MakeLabel(QStringLiteral("Label1(%1)").arg(labelNumbers[index]),
                                  QStringLiteral("Select Alternative to display"), 1140,
                                  paneTops[index] - 240, 2400, 255);
        label->setAttribute(Qt::WA_TranslucentBackground);
        ComparisonForms::SetFormFont(label, false);

        auto* pane = new draw::DrawSurface(this);
        pane->setObjectName(QStringLiteral("picDecisionTree(%1)").arg(index));
        pane->setGeometry(RectFromTwips(1080, paneTops[index], 9615, 3015));
        m_picDecisionTree[size_t(index)] = pane;

        // The combo box is a child of the pane, not of the form: its position counts from the
        // pane's corner, and hiding the pane hides it as well.
        auto* combo = new ItemComboBox(pane);
        combo->setObjectName(QStringLiteral("cboAlternative(%1)").arg(index));
        combo->setGeometry(RectFromTwips(60, 60, ListWidth, 315));
        m_cboAlternative[size_t(index)] = combo;
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(combo, &ItemComboBox::Click, this, [this, index] {
            Handle(QStringLiteral("frm63DecisionTree.cboAlternative_Click"),
                   [this, index] { cboAlternative_Click(index); });
        });
    }
    resize(widgets::SizeFromTwips(11850, 7350));
    // The trees keep their drawing; a wider window gives the panes room on the right, where
    // the outcomes' texts end.
    StretchLayout* layout = StretchLayout::ForForm(this);
    for (int index = 1; index <= 2; ++index)
        layout->Add(m_picDecisionTree[size_t(index)], StretchLayout::GrowWide);
}

void frm63DecisionTree::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    ItemComboBox* first = m_cboAlternative[1];
    g51Alternatives::FillAlternativeList(*first);
    // With no alternatives nothing is selected and the first pane stays without a tree.
    if (first->ListCount() > 0)
        first->SetListIndex(0);
    // A second tree needs a second alternative to compare with. When there is one, the second pane
    // starts on entry 1, so the two panes open on different entries.
    if (first->ListCount() < 2) {
        m_picDecisionTree[2]->hide();
    } else {
        g51Alternatives::FillAlternativeList(*m_cboAlternative[2]);
        m_cboAlternative[2]->SetListIndex(1);
    }
}

void frm63DecisionTree::cboAlternative_Click(int index)
{
    // Also in program mode: it only draws.
    const qint32 key = u92Utilities::ComboItemData(*m_cboAlternative[size_t(index)]);
    // The alternative is dereferenced unchecked, so the key of every list entry must belong to an
    // existing alternative.
    DrawDecisionTree(*g51Alternatives::GetAlternative(key), *m_picDecisionTree[size_t(index)]);
}

void frm63DecisionTree::DrawDecisionTree(c51Alternative& alternative, DrawTarget& pane)
{
    // Clearing comes before the check below, so that an alternative without a tree leaves an empty
    // pane and not the tree of the previous choice.
    pane.Clear();
    // An alternative whose outcomes cannot be had shows no tree rather than half of one.
    for (qint32 i = 1; i <= 3; ++i)
        if (!alternative.Outcome(i))
            return;
    DrawAlternativeTitle(alternative, pane);
    DrawExpectedValues(alternative, pane);
    DrawTargetChance(alternative, pane);
    DrawTargetOutcome(alternative, pane);
    // At level 1 the lower branch of the first chance ends in the shared worst case. At the other
    // levels the fallback plan takes that same place and a second chance follows it.
    if (g53Outcomes::GetAnalysisLevel() == 1) {
        DrawSharedWorstCase(pane);
        return;
    }
    DrawFallbackPlan(pane);
    DrawFallbackChance(alternative, pane);
    DrawFallbackOutcome(alternative, pane);
    DrawWorstCaseOutcome(alternative, pane);
}

// The title's line runs at height 900 and ends at 3060, exactly where the first chance node
// stands; moving one means moving the other.
void frm63DecisionTree::DrawAlternativeTitle(c51Alternative& alternative, DrawTarget& pane)
{
    DrawText(alternative.Label().left(TitleLength), 120, 700, pane);
    DrawLine(60, 900, 3060, 900, pane);
}

void frm63DecisionTree::DrawExpectedValues(c51Alternative& alternative, DrawTarget& pane)
{
    DrawText(QStringLiteral("Expected Objectives Score:  ") + Score(alternative.ExpectedScore()),
             120, 900, pane);
    DrawText(QStringLiteral("Expected Safety Score:  ") + Score(alternative.ExpectedSafetyScore()),
             120, 1100, pane);
    DrawText(QStringLiteral("Expected Cost:  ") + Money(alternative.ExpectedCost()), 120, 1300,
             pane);
    DrawText(QStringLiteral("Expected Loss:  ") + Money(alternative.ExpectedLoss()), 120, 1500,
             pane);
}

// The success percent belongs to the upper branch and the failure percent to the lower one. The
// branches must end where the outcome lines begin: from a node at 3060 they reach 3560, which is
// 60 short of the outcome texts at 3620.
void frm63DecisionTree::DrawChance(const c53Outcome& outcome, int textX, int successY, int failureY,
                                   int nodeX, int nodeY, int upperY, int lowerY, DrawTarget& pane)
{
    DrawText(Percent(outcome.Success()), textX, successY, pane);
    DrawText(Percent(outcome.FailurePercent()), textX, failureY, pane);
    DrawLine(nodeX, nodeY, nodeX + 500, upperY, pane);
    DrawLine(nodeX, nodeY, nodeX + 500, lowerY, pane);
}

void frm63DecisionTree::DrawOutcome(const QString& caption, c53Outcome* outcome, int x, int y,
                                    DrawTarget& pane)
{
    DrawText(caption, x, y - 200, pane);
    // A null outcome is allowed and leaves just the caption and the line.
    if (outcome)
        DrawOutcomeDetails(*outcome, x, y, pane);
    DrawLine(x - 60, y, x + 2590, y, pane);
}

// Outcome 1 is dereferenced without a test here; DrawDecisionTree has already checked outcomes 1
// to 3, and a direct caller must do the same.
void frm63DecisionTree::DrawTargetChance(c51Alternative& alternative, DrawTarget& pane)
{
    DrawChance(*alternative.Outcome(1), 2960, 450, 1150, 3060, 900, 300, 1500, pane);
}

void frm63DecisionTree::DrawTargetOutcome(c51Alternative& alternative, DrawTarget& pane)
{
    DrawOutcome(QStringLiteral("Target Outcome"), alternative.Outcome(1).get(), 3620, 300, pane);
}

void frm63DecisionTree::DrawSharedWorstCase(DrawTarget& pane)
{
    DrawOutcome(QStringLiteral("Worst Case Outcome"), g53Outcomes::GetWorstCaseOutcome().get(),
                3620, 1500, pane);
}

// The line of this entry ends at 3620 + 2590 = 6210 at height 1500, which is the node
// DrawFallbackChance starts from.
void frm63DecisionTree::DrawFallbackPlan(DrawTarget& pane)
{
    DrawOutcome(QStringLiteral("Fallback Plan"), nullptr, 3620, 1500, pane);
}

void frm63DecisionTree::DrawFallbackChance(c51Alternative& alternative, DrawTarget& pane)
{
    DrawChance(*alternative.Outcome(2), 6110, 1000, 1750, 6210, 1500, 800, 2000, pane);
}

void frm63DecisionTree::DrawFallbackOutcome(c51Alternative& alternative, DrawTarget& pane)
{
    DrawOutcome(QStringLiteral("Fallback Outcome"), alternative.Outcome(2).get(), 6770, 800, pane);
}

// Level 3 gives each alternative a worst case of its own; below that the one from g53Outcomes
// serves them all. The local variable holds the result while its raw pointer is in use.
void frm63DecisionTree::DrawWorstCaseOutcome(c51Alternative& alternative, DrawTarget& pane)
{
    const auto worst = g53Outcomes::GetAnalysisLevel() == 3 ? alternative.Outcome(3)
                                                            : g53Outcomes::GetWorstCaseOutcome();
    DrawOutcome(QStringLiteral("Worst Case Outcome"), worst.get(), 6770, 2000, pane);
}

// The last line starts 720 below y. For the target outcome at 300 that is 1020, clear of the lower
// caption at 1300; for the worst case at 2000 it is 2720, within the pane's 3015.
void frm63DecisionTree::DrawOutcomeDetails(c53Outcome& outcome, int x, int y, DrawTarget& pane)
{
    DrawText(QStringLiteral("Size:  ") + outcome.FireSize() + QStringLiteral(" acres. Control: ") +
                 outcome.ControlTime() + QStringLiteral(" days"),
             x, y, pane);
    DrawText(QStringLiteral("Objectives Score:  ") + Score(outcome.TotalScore()), x, y + 180, pane);
    DrawText(QStringLiteral("Safety Score:  ") + Score(outcome.SafetyScore()), x, y + 360, pane);
    DrawText(QStringLiteral("Estimated Cost:  ") + Money(outcome.EstimatedCost()), x, y + 540,
             pane);
    DrawText(QStringLiteral("Estimated Loss:  ") + Money(outcome.EstimatedLoss()), x, y + 720,
             pane);
}

void frm63DecisionTree::DrawLine(int x1, int y1, int x2, int y2, DrawTarget& pane)
{
    pane.DrawLine(x1, y1, x2, y2);
}

void frm63DecisionTree::DrawText(const QString& text, int x, int y, DrawTarget& pane)
{
    pane.SetCurrentX(x);
    pane.SetCurrentY(y);
    pane.DrawText(text, x, y);
}

} // namespace tovala
