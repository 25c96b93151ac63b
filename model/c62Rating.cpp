/*
 * Keeps one outcome's score and description for a criterion, and turns the score into weighted
 * figures. Loading runs its own query or takes values the caller has read; both ways settle first
 * whether the rating is a group. The setters mark it dirty, and SaveChanges then writes the row.
 * Weighted and category scores are computed at each call, by the edition's variant where there is
 * one.
 */
#include "model/c62Rating.h"

#include "model/LoadedDatafile.h"
#include "model/ModelEdition.h"
#include "model/c41Objective.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"

#include "frame/u19RowData.h"

void c62Rating::SetRawScore(float value)
{
    m_rawScore = value;
    m_dirty = true;
}

void c62Rating::SetDescription(const QString& value)
{
    m_description = value;
    m_dirty = true;
}

float c62Rating::WeightedScore() const
{
    return CalcWeightedScore();
}

float c62Rating::CategoryScore() const
{
    return CalcCategoryScore();
}

namespace {

// An edition without group ratings takes every rating as a plain one, whatever its caller asks.
bool groupRating(bool bCategory)
{
    const model::EditionVariant* variant = model::Variant();
    return bCategory && (!variant || variant->HasGroupRatings());
}

} // namespace

void c62Rating::Initialize(qint32 outcomeKey, qint32 criterionKey, bool bSafety, bool bCategory)
{
    m_outcomeKey = outcomeKey;
    m_criterionKey = criterionKey;
    m_safety = bSafety;
    m_category = groupRating(bCategory);
    // A group rating reads no row: its raw score and description stay as they were, 0 and empty in
    // a new object.
    if (m_category)
        return;
    // The row of the primary key, read by a query: a table cursor would read the whole table.
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT Value, Description FROM Scores WHERE OutcomeKey = ?1 AND "
                       "CriterionKey = ?2"),
        {outcomeKey, criterionKey});
    if (rs->IsEOF()) {
        m_rawScore = 0;
        m_description.clear();
    } else {
        m_rawScore = u19RowData::FieldSingleIn(*rs, QStringLiteral("Value"), 0, MaxRawScore);
        m_description = u19RowData::FieldString(*rs, QStringLiteral("Description"));
    }
    rs->Close();
}

void c62Rating::InitializeWith(qint32 outcomeKey, qint32 criterionKey, bool bSafety, bool bCategory,
                               float rawScore, const QString& description)
{
    m_outcomeKey = outcomeKey;
    m_criterionKey = criterionKey;
    m_safety = bSafety;
    m_category = groupRating(bCategory);
    if (m_category)
        return;
    // Assigned directly, not through the setters, so that loading does not mark the rating dirty.
    m_rawScore = rawScore;
    m_description = description;
}

void c62Rating::SaveChanges()
{
    if (!m_dirty)
        return;
    auto rs = model::OpenKeyedTable(QStringLiteral("Scores"));
    rs->Seek(QStringLiteral("="), QVariantList{m_outcomeKey, m_criterionKey});
    if (rs->NoMatch()) {
        rs->AddNew();
        rs->SetField(QStringLiteral("OutcomeKey"), m_outcomeKey);
        rs->SetField(QStringLiteral("CriterionKey"), m_criterionKey);
    } else {
        rs->Edit();
    }
    rs->SetField(QStringLiteral("Value"), m_rawScore);
    rs->SetField(QStringLiteral("Description"), m_description);
    rs->Update();
    rs->Close();
    // Cleared last, so a write that throws leaves the rating dirty and a later SaveChanges tries
    // again.
    m_dirty.SetWithWrite(false);
}

void c62Rating::AddChild(std::shared_ptr<c62Rating> rating)
{
    m_children.push_back(std::move(rating));
}

float c62Rating::CalcWeightedScore() const
{
    if (const model::EditionVariant* variant = model::Variant())
        return variant->WeightedScore(*this);
    // The safety flag picks the list in which the key is looked up. A weight of 2.5 and a raw
    // score of 4 give 10.
    const auto criterion = m_safety ? g42SafetyIssues::GetSafetyIssue(m_criterionKey)
                                    : g41Objectives::GetObjective(m_criterionKey);
    return criterion->Weight() * m_rawScore;
}

float c62Rating::CalcCategoryScore() const
{
    if (const model::EditionVariant* variant = model::Variant())
        return variant->CategoryScore(*this);
    float sum = 0;
    // Only direct children count, as WeightedScore does not descend: children at 6 and 4.5 give
    // 10.5.
    for (const auto& child : m_children)
        sum += child->WeightedScore();
    return sum;
}
