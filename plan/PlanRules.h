#pragma once

#include "frame/PlanTexts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The plan's rules that a worksheet and a report page both apply, in one place and without a
// widget: the relative risk rating, the complexity weights and rating, the assessment
// questions and results, and where a choice on a three-point scale puts the ends of the chart
// lines of the risk and need worksheets.
namespace PlanRules {

// frm14Risk.ComputeRisk: the relative risk rating of the four scale positions (0 to 2 each):
// D fire danger indicator, T time of season, S fire size, P potential complexity. "Low",
// "Moderate" or "High".
QString ComputeRisk(qint16 D, qint16 T, qint16 S, qint16 P);
// The crossing value c of the rating (0 to 4) on which ComputeRisk decides.
float RiskCrossing(qint16 D, qint16 T, qint16 S, qint16 P);

// The complexity elements of the complexity worksheet (row key = position + 1).
using PlanTexts::ComplexityElement;
using PlanTexts::ComplexityElementCount;
using PlanTexts::ComplexityElements;
// weight x value of element key (1 to 12); value 0 (not rated) gives 0.
qint32 ComplexityProduct(int key, qint32 value);
// The sum of the products of the twelve values (values[0] is element 1).
qint32 ComplexityTotal(const std::array<qint32, ComplexityElementCount>& values);
// frm23Complexity.GetComplexityString: "High" above 140, "Moderate" above 90, else "Low".
QString GetComplexityString(qint32 total);

// The two answer worksheets: the Stage I response assessment and the periodic revalidation.
enum class AnswerSheet { Assessment, Revalidation };
// The questions in key order: five for the assessment, six for the revalidation.
QStringList Questions(AnswerSheet sheet);
// The result line for the answers on the screen: the text for any Yes when at least one is
// Yes, the text for all No when every question is No, else empty.
QString AssessmentResult(AnswerSheet sheet, int yesCount, int noCount);

// The chart of the risk and need worksheets (4095 x 2655 twips). A position 0, 1, 2 of scale 1
// or 3 sets the y of the horizontal line's left or right end; of scale 2 or 4 the x of the
// vertical line's top or bottom end.
inline constexpr int ChartWidth = 4095;
inline constexpr int ChartHeight = 2655;
// A position outside 0 to 2 gives the middle.
int LineEndY(int position); // 2340, 1320, 300
int LineEndX(int position); // 3600, 2040, 420
// The two lines for the four positions (scale 1 to 4 in order).
struct ChartLines
{
    int leftY, rightY; // the horizontal line from (60, leftY) to (4020, rightY)
    int topX, bottomX; // the vertical line from (topX, 60) to (bottomX, 2580)
};
ChartLines LinesFor(const std::array<int, 4>& positions);
// Both lines through the middle, before any choice.
ChartLines MiddleLines();

} // namespace PlanRules
