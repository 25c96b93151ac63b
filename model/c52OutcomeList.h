#pragma once

#include <QtGlobal>
#include <array>
#include <memory>

class c53Outcome;

// The three outcomes of one alternative and the probabilities and probability-weighted
// expected values computed from them. Nothing is cached: every value reads the level of
// analysis and the success percents again.
class c52OutcomeList
{
public:
    // Outcome i (1 target, 2 fall-back, 3 worst case); nullptr for another number.
    std::shared_ptr<c53Outcome> Outcome(qint32 i) const;
    // The whole percent of outcome i; 0 for a number outside 1 to 3.
    qint32 OutcomePercent(qint32 i);

    // Expected values, rounded to 2 significant digits.
    float ExpectedScore();
    float ExpectedCategoryScore(qint32 categoryKey);
    float ExpectedWgtObjScore(qint32 objectiveKey);
    float ExpectedRawObjScore(qint32 objectiveKey);
    float ExpectedSafetyScore();
    float ExpectedWgtSafetyScore(qint32 issueKey);
    float ExpectedRawSafetyScore(qint32 issueKey);
    // The rounded expected values as whole numbers, halves to even. These four figures are shown
    // whatever the file holds: one beyond the 32-bit range is the nearest end of it.
    qint32 ExpectedLoss();
    qint32 ExpectedCost();
    // Outcome 1's EstimatedCost and fire size as whole numbers, halves to even.
    qint32 EstimatedCost();
    qint32 EstimatedSize();

    // Creates and reads the three outcomes; an outcome row that is missing (a damaged or
    // converted file) is created as a new outcome row first, with its burn areas, as one change.
    // True when it put back such a row.
    bool Initialize(qint32 alternativeKey);
    // Deletes outcome 1, 2 and 3 with what hangs on them.
    void Delete();

    qint32 AlternativeKey() const { return m_alternativeKey; }

private:
    qint32 CalcOutcomePercent(qint32 i);
    // The same at the level of analysis given (the one in use).
    qint32 CalcOutcomePercent(qint32 i, qint32 level);
    // The probability-weighted sum of one outcome member, rounded to 2 significant digits.
    template <typename Member> float CalcExpected(Member member);

    qint32 m_alternativeKey = 0;
    std::array<std::shared_ptr<c53Outcome>, 3> m_outcomes;
};
