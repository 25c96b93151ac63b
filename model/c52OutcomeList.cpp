#include "model/c52OutcomeList.h"

#include "model/LoadedDatafile.h"
#include "model/c53Outcome.h"
#include "model/g53Outcomes.h"

#include "frame/u92Utilities.h"
#include "platform/text/NumberText.h"

#include <algorithm>

namespace {

// A stored percent outside 0 to 100 (a damaged or hand-edited file) counts as its nearest
// bound, so the three percents stay between 0 and 100 and add up to 100.
qint32 ClampedPercent(qint32 percent)
{
    return std::clamp(percent, 0, 100);
}

} // namespace

std::shared_ptr<c53Outcome> c52OutcomeList::Outcome(qint32 i) const
{
    if (i < 1 || i > 3)
        return nullptr;
    return m_outcomes[static_cast<size_t>(i - 1)];
}

qint32 c52OutcomeList::OutcomePercent(qint32 i)
{
    return CalcOutcomePercent(i);
}

qint32 c52OutcomeList::CalcOutcomePercent(qint32 i)
{
    // The level only matters past the first outcome.
    return CalcOutcomePercent(i, i == 2 || i == 3 ? g53Outcomes::GetAnalysisLevel() : 1);
}

qint32 c52OutcomeList::CalcOutcomePercent(qint32 i, qint32 level)
{
    const qint32 s1 = ClampedPercent(m_outcomes[0]->Success());
    if (i == 1)
        return s1;
    if (i != 2 && i != 3)
        return 0;
    qint32 p2 = 0;
    if (level != 1) {
        const qint32 s2 = ClampedPercent(m_outcomes[1]->Success());
        // (100 - S1) x S2 / 100 to the nearest whole percent, halves up.
        p2 = ((100 - s1) * s2 + 50) / 100;
    }
    return i == 2 ? p2 : 100 - s1 - p2;
}

template <typename Member> float c52OutcomeList::CalcExpected(Member member)
{
    const qint32 level = g53Outcomes::GetAnalysisLevel();
    float sum = 0;
    // Each term in double (a single value times a whole percent); the sum kept in single precision,
    // so that an expected value is the same wherever it is summed.
    for (qint32 i = 1; i <= level; ++i) {
        const double v = member(*m_outcomes[static_cast<size_t>(i - 1)]);
        const qint32 p = CalcOutcomePercent(i, level);
        sum = static_cast<float>(static_cast<double>(sum) + v * p / 100.0);
    }
    if (level < 3) {
        const double v = member(*g53Outcomes::GetWorstCaseOutcome());
        const qint32 p = CalcOutcomePercent(3, level);
        sum = static_cast<float>(static_cast<double>(sum) + v * p / 100.0);
    }
    return u92Utilities::RoundSignificant(sum, 2);
}

float c52OutcomeList::ExpectedScore()
{
    return CalcExpected([](c53Outcome& o) { return o.TotalScore(); });
}

float c52OutcomeList::ExpectedCategoryScore(qint32 categoryKey)
{
    return CalcExpected([categoryKey](c53Outcome& o) { return o.CategoryScore(categoryKey); });
}

float c52OutcomeList::ExpectedWgtObjScore(qint32 objectiveKey)
{
    return CalcExpected([objectiveKey](c53Outcome& o) { return o.WeightedObjScore(objectiveKey); });
}

float c52OutcomeList::ExpectedRawObjScore(qint32 objectiveKey)
{
    return CalcExpected([objectiveKey](c53Outcome& o) { return o.RawObjScore(objectiveKey); });
}

float c52OutcomeList::ExpectedSafetyScore()
{
    return CalcExpected([](c53Outcome& o) { return o.SafetyScore(); });
}

float c52OutcomeList::ExpectedWgtSafetyScore(qint32 issueKey)
{
    return CalcExpected([issueKey](c53Outcome& o) { return o.WeightedSafetyScore(issueKey); });
}

float c52OutcomeList::ExpectedRawSafetyScore(qint32 issueKey)
{
    return CalcExpected([issueKey](c53Outcome& o) { return o.RawSafetyScore(issueKey); });
}

qint32 c52OutcomeList::ExpectedLoss()
{
    return numtext::NearestLong(CalcExpected([](c53Outcome& o) { return o.EstimatedLoss(); }));
}

qint32 c52OutcomeList::ExpectedCost()
{
    return numtext::NearestLong(CalcExpected([](c53Outcome& o) { return o.EstimatedCost(); }));
}

qint32 c52OutcomeList::EstimatedCost()
{
    return numtext::NearestLong(m_outcomes[0]->EstimatedCost());
}

qint32 c52OutcomeList::EstimatedSize()
{
    return numtext::NearestLong(numtext::ToDouble(m_outcomes[0]->FireSize()));
}

bool c52OutcomeList::Initialize(qint32 alternativeKey)
{
    bool repaired = false;
    m_alternativeKey = alternativeKey;
    for (qint32 i = 1; i <= 3; ++i) {
        auto outcome = std::make_shared<c53Outcome>();
        if (!outcome->Initialize(alternativeKey, i)) {
            // A damaged or converted file lost this outcome: give the alternative its row back,
            // with its burn areas, or nothing.
            dao::Transaction change(model::LoadedDatafile());
            const qint32 key = g53Outcomes::NewOutcomeRecord(alternativeKey, i);
            g53Outcomes::AddOutcomeBurnAreas(key);
            change.Commit();
            outcome->Initialize(alternativeKey, i);
            repaired = true;
        }
        m_outcomes[static_cast<size_t>(i - 1)] = std::move(outcome);
    }
    return repaired;
}

void c52OutcomeList::Delete()
{
    dao::Transaction change(model::LoadedDatafile());
    for (const auto& outcome : m_outcomes)
        outcome->Delete();
    change.Commit();
}
