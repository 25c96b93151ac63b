#pragma once

#include "model/KeyedList.h"
#include "model/c62Rating.h"

// All ratings of one outcome: one per active objective (category ratings beside their
// objectives) and one per safety issue (the safety-root rating first), fixed when built; the
// scores are computed at every call and left unrounded.
class c62RatingList
{
public:
    float TotalScore() const;
    // The CategoryScore of the rating under the key; a key the list does not hold is a
    // ModelError.
    float CategoryScore(qint32 key) const;
    float WeightedObjScore(qint32 key) const;
    float RawObjScore(qint32 key) const;
    float SafetyScore() const;
    float WeightedSafetyScore(qint32 key) const;
    float RawSafetyScore(qint32 key) const;
    void Initialize(qint32 outcomeKey);

    const KeyedList<c62Rating>& SafetyRatings() const { return m_safety; }

private:
    float CalcTotalScore() const;
    float CalcSafetyScore() const;

    KeyedList<c62Rating> m_objectives;
    KeyedList<c62Rating> m_safety;
};
