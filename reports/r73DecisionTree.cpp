/*
 * Draws each alternative's tree at fixed offsets from the top of its band, so a whole tree moves
 * with one y value. DecisionTreeLoop hands out the bands page by page, and DrawAlternativeTree
 * places the decision node, the splits and the outcome nodes from left to right. The analysis
 * level decides the shape: level 1 has one split, higher levels add the fallback plan with a
 * second. The small print helpers set font size and alignment themselves, so nodes can be drawn in
 * different orders, while bold is set once per tree.
 */
#include "reports/r73DecisionTree.h"

#include "frame/u91Trace.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/OutcomePlaces.h"
#include "reports/ReportPaging.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

using numtext::Format;

namespace r73DecisionTree {

namespace {

// The four bands start at 1440, 4440, 7440 and 10440, and the last ends at 13440. Height, first
// band and count have to be changed together to stay on the page.
constexpr long BandHeight = 3000;
constexpr long FirstBand = 1440;
constexpr int BandsPerPage = 4;
constexpr long NodeWidth = 3600;

const QString Lines = QStringLiteral("\r\n");

void PrintNodeLabel(print::ReportPrinter& printer, long x, long y, const QString& text)
{
    printer.SetFontSize(10);
    printer.SetTextAlignment(6);
    printer.TextBox(text, x, y, NodeWidth, 0);
}

void PrintNodeText(print::ReportPrinter& printer, long x, long y, const QString& text)
{
    printer.SetFontSize(9);
    printer.SetTextAlignment(6);
    printer.TextBox(text, x, y, NodeWidth, 0);
}

// A branch's chance, centred on x.
void PrintBranchPercent(print::ReportPrinter& printer, long x, long y, qint32 percent)
{
    printer.SetFontSize(9);
    printer.SetTextAlignment(8);
    // The box is 600 wide and starts 300 left of x, which puts its middle on x.
    printer.TextBox(QString::number(percent) + QLatin1Char('%'), x - 300, y, 600, 0);
}

// An end of the tree: its caption above a line 3100 twips long from (x, lineY), its values
// under the line.
void DrawOutcomeNode(print::ReportPrinter& printer, const reports::ReportOptions& options,
                     const QString& caption, long x, long lineY, c53Outcome& outcome)
{
    // The caption starts 250 above the line and the values start right at it, so a caption of two
    // lines would run into the line.
    PrintNodeLabel(printer, x + 25, lineY - 250, caption);
    ReportUtilities::DrawLine(printer, options, x, lineY, x + 3100, lineY);
    printer.SetFontSize(9);
    PrintNodeText(printer, x + 75, lineY, OutcomeValuesText(outcome));
}

// A chance node at (x, y): the upper branch to (x + 500, y - 700) with the outcome's chance of
// success, the lower one to (x + 500, y + 700) with its complement; the percents stand left of
// the branches, centred 100 twips left of the node.
void DrawSplit(print::ReportPrinter& printer, const reports::ReportOptions& options, long x, long y,
               const c53Outcome& outcome)
{
    ReportUtilities::DrawLine(printer, options, x, y, x + 500, y - 700);
    // The two percents are the outcome's own chances, not multiplied along the path: at the
    // fallback's split they tell how the fallback itself ends, once the target has failed.
    PrintBranchPercent(printer, x - 100, y - 500, outcome.Success());
    ReportUtilities::DrawLine(printer, options, x, y, x + 500, y + 700);
    PrintBranchPercent(printer, x - 100, y + 300, outcome.FailurePercent());
}

} // namespace

QString ExpectedValuesText(c51Alternative& alternative)
{
    // The parts are joined, so a line break stands between two lines but none after the last.
    return QStringList{QStringLiteral("Expected Objectives Score:  ") +
                           Format(alternative.ExpectedScore(), QStringLiteral("0.0")),
                       QStringLiteral("Expected Safety Score:  ") +
                           Format(alternative.ExpectedSafetyScore(), QStringLiteral("0.0")),
                       QStringLiteral("Expected Cost: ") +
                           Format(alternative.ExpectedCost(), QStringLiteral("$#,0")),
                       QStringLiteral("Expected Loss: ") +
                           Format(alternative.ExpectedLoss(), QStringLiteral("$#,0"))}
        .join(Lines);
}

QString OutcomeValuesText(c53Outcome& outcome)
{
    // Size and control time share the first line and are used as the outcome returns them, while
    // scores get one decimal and amounts a dollar sign with grouped digits.
    return QStringList{
        QStringLiteral("Size:  ") + outcome.FireSize() + QStringLiteral(" acres.  ") +
            QStringLiteral("Control: ") + outcome.ControlTime() + QStringLiteral(" days"),
        QStringLiteral("Objectives Score:  ") + Format(outcome.TotalScore(), QStringLiteral("0.0")),
        QStringLiteral("Safety Score:  ") + Format(outcome.SafetyScore(), QStringLiteral("0.0")),
        QStringLiteral("Estimated Cost:  ") +
            Format(outcome.EstimatedCost(), QStringLiteral("$#,0")),
        QStringLiteral("Estimated Loss:  ") +
            Format(outcome.EstimatedLoss(), QStringLiteral("$#,0"))}
        .join(Lines);
}

void PrintDecisionTree(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r53DecisionTree.PrintDecisionTree"));
    u8Print::PrintSet_Save(printer);
    // Header and title are printed once, ahead of the loop; the loop's own page change only starts
    // a new page.
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Decision Tree"));
    DecisionTreeLoop(printer, options);
    u8Print::PrintSet_Restore(printer);
}

void DecisionTreeLoop(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r53DecisionTree.DecisionTreeLoop"));
    const auto alternatives = g51Alternatives::GetAlternatives();
    ReportPaging::ForEachPageOf(
        alternatives->Count(), BandsPerPage,
        [&](int first, int last) {
            // Starts again at the first band on each page. With five alternatives the fifth is
            // alone on the second page, at 1440.
            long y = FirstBand;
            for (int k = first; k <= last; ++k, y += BandHeight)
                DrawAlternativeTree(printer, options, *alternatives->At(k), y);
        },
        [&] { printer.NewPage(); });
}

void DrawAlternativeTree(print::ReportPrinter& printer, const reports::ReportOptions& options,
                         c51Alternative& alternative, long y)
{
    printer.SetFontSize(10);
    printer.SetBold(false);
    // The decision node: the alternative and its expected values.
    PrintNodeLabel(printer, 745, y + 750, alternative.Label().left(35));
    ReportUtilities::DrawLine(printer, options, 720, y + 1000, 4020, y + 1000);
    PrintNodeText(printer, 795, y + 1000, ExpectedValuesText(alternative));

    const auto target = alternative.Outcome(1);
    // From (4020, y + 1000) the split ends at (4520, y + 300) and (4520, y + 1700). The nodes
    // below repeat these points as numbers, so an offset changed in DrawSplit must be changed
    // there too.
    DrawSplit(printer, options, 4020, y + 1000, *target);
    DrawOutcomeNode(printer, options, OutcomePlaces::TargetCaption, 4520, y + 300, *target);

    const qint32 level = g53Outcomes::GetAnalysisLevel();
    // With no fallback the lower branch ends the tree, and returning here keeps the second outcome
    // from being fetched. The worst case is asked for without naming an alternative.
    if (level == 1) {
        DrawOutcomeNode(printer, options, OutcomePlaces::WorstCaseCaption, 4520, y + 1700,
                        *g53Outcomes::GetWorstCaseOutcome());
        return;
    }
    PrintNodeLabel(printer, 4545, y + 1450, QStringLiteral("Fallback Plan"));
    ReportUtilities::DrawLine(printer, options, 4520, y + 1700, 7620, y + 1700);
    const auto fallback = alternative.Outcome(2);
    // Starts where the fallback plan's line ends, at 7620, and its branches lead to y + 1000 and y
    // + 2400, the heights of the two end nodes.
    DrawSplit(printer, options, 7620, y + 1700, *fallback);
    DrawOutcomeNode(printer, options, OutcomePlaces::FallbackCaption, 8120, y + 1000, *fallback);
    DrawOutcomeNode(printer, options, OutcomePlaces::WorstCaseCaption, 8120, y + 2400,
                    *OutcomePlaces::WorstCase(alternative, level));
}

} // namespace r73DecisionTree
