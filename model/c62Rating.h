#pragma once

#include "model/FileBound.h"

#include <QString>
#include <memory>
#include <vector>

// The rating of one outcome against one criterion (a Scores row), or a group rating that
// stands for a category or the safety root and holds its members' ratings.
class c62Rating
{
public:
    bool bCategory() const { return m_category; }
    bool bSafetyRoot() const { return m_safety && m_category; }
    bool bSafetyIssue() const { return m_safety && !m_category; }
    // Ratings go from 0 to 10; a stored one outside reads as the nearest of them.
    static constexpr float MaxRawScore = 10;
    float RawScore() const { return m_rawScore; }
    void SetRawScore(float value);
    QString Description() const { return m_description; }
    void SetDescription(const QString& value);
    // The criterion's weight x the raw score, unrounded; 0 for a group rating. (An edition's
    // variant weighs by its own rule, model::EditionVariant.)
    float WeightedScore() const;
    // The sum of the children's weighted scores; 0 without children (or the variant's).
    float CategoryScore() const;

    // Points the rating at an outcome and a criterion; a plain rating reads its row again. In an
    // edition without group ratings every rating is a plain one.
    void Initialize(qint32 outcomeKey, qint32 criterionKey, bool bSafety, bool bCategory);
    // The same with the stored values already read (a rating list reads all rows of its
    // outcome at once).
    void InitializeWith(qint32 outcomeKey, qint32 criterionKey, bool bSafety, bool bCategory,
                        float rawScore, const QString& description);
    // Writes the row when dirty, adding it when missing.
    void SaveChanges();
    void AddChild(std::shared_ptr<c62Rating> rating);

    qint32 OutcomeKey() const { return m_outcomeKey; }
    qint32 CriterionKey() const { return m_criterionKey; }
    bool IsDirty() const { return m_dirty; }
    const std::vector<std::shared_ptr<c62Rating>>& Children() const { return m_children; }

private:
    float CalcWeightedScore() const;
    float CalcCategoryScore() const;

    bool m_category = false;
    bool m_safety = false;
    qint32 m_outcomeKey = 0;
    qint32 m_criterionKey = 0;
    float m_rawScore = 0;
    QString m_description;
    model::FileBound<bool> m_dirty = false;
    std::vector<std::shared_ptr<c62Rating>> m_children;
};
