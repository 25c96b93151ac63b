/*
 * Turns worksheet choices into ratings, result texts and chart coordinates, using only the
 * arguments and fixed tables, so a worksheet and a printed page get the same answer. The risk
 * rating and the chart lines share one geometry: scales 1 and 3 set the ends of one line, scales 2
 * and 4 those of the other, and the rating depends on where the two cross.
 */
#include "plan/PlanRules.h"

namespace PlanRules {

float RiskCrossing(qint16 D, qint16 T, qint16 S, qint16 P)
{
    const qint16 dD = qint16(D - S);
    const qint16 dT = qint16(T - P);
    const qint16 a = qint16(dD * dT);
    // Both lines on the same diagonal: they meet everywhere, and the middle is taken.
    if (a == 4)
        return 2.0f;
    // On axes from 0 to 2, with 0 at the right and at the bottom, the lines cross at x = (4P +
    // 2S*dT) / (4 - a) and y = (4S + 2P*dD) / (4 - a); c is x + y. For D=2, T=1, S=1, P=0, a is 1
    // and n is 6, so c = 6 / 3 = 2, "Moderate".
    const qint16 n = qint16(2 * P * dD + 4 * S + 4 * P + 2 * S * dT);
    return float(n) / float(qint16(4 - a));
}

QString ComputeRisk(qint16 D, qint16 T, qint16 S, qint16 P)
{
    const float c = RiskCrossing(D, T, S, P);
    if (c < 1.4f)
        return QStringLiteral("Low");
    if (c <= 2.7f)
        return QStringLiteral("Moderate");
    return QStringLiteral("High");
}

qint32 ComplexityProduct(int key, qint32 value)
{
    if (key < 1 || key > ComplexityElementCount)
        return 0;
    return ComplexityElements()[std::size_t(key - 1)].weight * value;
}

qint32 ComplexityTotal(const std::array<qint32, ComplexityElementCount>& values)
{
    qint32 total = 0;
    for (int key = 1; key <= ComplexityElementCount; ++key)
        total += ComplexityProduct(key, values[std::size_t(key - 1)]);
    return total;
}

QString GetComplexityString(qint32 total)
{
    // The limits belong to the lower rating: 140 is still "Moderate" and 90 still "Low".
    if (total > 140)
        return QStringLiteral("High");
    if (total > 90)
        return QStringLiteral("Moderate");
    return QStringLiteral("Low");
}

QStringList Questions(AnswerSheet sheet)
{
    return sheet == AnswerSheet::Revalidation ? PlanTexts::Questions()
                                              : PlanTexts::Questions().mid(0, 5);
}

QString AssessmentResult(AnswerSheet sheet, int yesCount, int noCount)
{
    const bool assessment = sheet == AnswerSheet::Assessment;
    // One Yes decides at once, even with questions unanswered; the No result needs an answer to
    // each question of the sheet.
    if (yesCount > 0)
        return assessment ? QStringLiteral("Initiate a suppression oriented management response")
                          : QStringLiteral("Initiate a Tovalysis");
    if (noCount == Questions(sheet).size())
        return assessment ? QStringLiteral("Continue with wildland fire use implementation process")
                          : QStringLiteral("Continue with wildland fire use implementation");
    return QString();
}

int LineEndY(int position)
{
    static const int y[] = {2340, 1320, 300};
    return y[position >= 0 && position <= 2 ? position : 1];
}

int LineEndX(int position)
{
    static const int x[] = {3600, 2040, 420};
    return x[position >= 0 && position <= 2 ? position : 1];
}

ChartLines LinesFor(const std::array<int, 4>& positions)
{
    // The positions come in scale order but the fields in line order, hence the indices 0, 2, 1,
    // 3: {2, 1, 0, 1} gives leftY 300, rightY 2340 and both x values 2040.
    return {LineEndY(positions[0]), LineEndY(positions[2]), LineEndX(positions[1]),
            LineEndX(positions[3])};
}

ChartLines MiddleLines()
{
    return LinesFor({1, 1, 1, 1});
}

} // namespace PlanRules
