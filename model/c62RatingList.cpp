/*
 * Builds the ratings of one outcome in two keyed lists, objectives and safety issues, and sums
 * their weighted scores. Initialize must run first: it gathers the stored values, makes a rating
 * for each node and hangs plain ratings under their group. A child is shared between its list and
 * its group, so a change made through one shows in the other. The totals walk the flat lists and
 * skip the groups.
 */
#include "model/c62RatingList.h"

#include "model/c41Objective.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"

#include "model/GroupedTable.h"

#include "frame/u19RowData.h"

#include <QHash>
#include <utility>

float c62RatingList::TotalScore() const
{
    return CalcTotalScore();
}

float c62RatingList::CategoryScore(qint32 key) const
{
    return m_objectives.Item(key)->CategoryScore();
}

float c62RatingList::WeightedObjScore(qint32 key) const
{
    return m_objectives.Item(key)->WeightedScore();
}

float c62RatingList::RawObjScore(qint32 key) const
{
    return m_objectives.Item(key)->RawScore();
}

float c62RatingList::SafetyScore() const
{
    return CalcSafetyScore();
}

float c62RatingList::WeightedSafetyScore(qint32 key) const
{
    return m_safety.Item(key)->WeightedScore();
}

float c62RatingList::RawSafetyScore(qint32 key) const
{
    return m_safety.Item(key)->RawScore();
}

void c62RatingList::Initialize(qint32 outcomeKey)
{
    // Every stored rating of the outcome, from one read of the table for all outcomes; a
    // criterion without a row reads 0 and "".
    static GroupedTable scores(QStringLiteral("Scores"), QStringLiteral("SELECT * FROM Scores"),
                               QStringLiteral("OutcomeKey"));
    QHash<qint32, std::pair<float, QString>> stored;
    scores.ForEachRow(outcomeKey, [&stored](const dao::Recordset& rs) {
        // Keyed by criterion alone, as the outcome is fixed here; a later row with the same
        // criterion replaces the earlier one.
        stored.insert(
            u19RowData::FieldLong(rs, QStringLiteral("CriterionKey")),
            {u19RowData::FieldSingleIn(rs, QStringLiteral("Value"), 0, c62Rating::MaxRawScore),
             u19RowData::FieldString(rs, QStringLiteral("Description"))});
    });
    const auto init = [&](c62Rating& rating, qint32 criterionKey, bool bSafety, bool bCategory) {
        const auto row = stored.value(criterionKey);
        rating.InitializeWith(outcomeKey, criterionKey, bSafety, bCategory, row.first, row.second);
    };

    m_objectives.Clear();
    const auto objectives = g41Objectives::SharedActiveObjectives();
    m_objectives.Reserve(objectives->Count());
    for (const auto& node : *objectives) {
        auto rating = std::make_shared<c62Rating>();
        if (node->bCategory()) {
            init(*rating, node->ItemKey(), false, true);
        } else if (node->ParentKey() == 0) {
            // This node takes the score stored under criterion 1, whatever its own key, while the
            // list holds it under its own key.
            init(*rating, 1, false, false);
        } else {
            init(*rating, node->ItemKey(), false, false);
            // An objective joins its own category's rating only; when that category is not
            // active (its priority 0 in a converted file) it joins none and counts only in
            // the total.
            const auto group = m_objectives.Find(node->ParentKey());
            // Find sees only ratings added so far, so a category must come before its objectives.
            // The bCategory test also stops children from joining a rating that the edition has
            // made a plain one.
            if (group && group->bCategory())
                group->AddChild(rating);
        }
        m_objectives.Add(node->ItemKey(), rating);
    }

    m_safety.Clear();
    std::shared_ptr<c62Rating> safetyRoot;
    const auto issues = g42SafetyIssues::AllSafetyIssues();
    m_safety.Reserve(issues->Count());
    for (const auto& node : *issues) {
        auto rating = std::make_shared<c62Rating>();
        // The node with key 2 becomes the group and must come before the other issues: one met
        // earlier joins no group.
        if (node->ItemKey() == 2) {
            init(*rating, 2, true, true);
            safetyRoot = rating;
        } else {
            init(*rating, node->ItemKey(), true, false);
            if (safetyRoot)
                safetyRoot->AddChild(rating);
        }
        m_safety.Add(node->ItemKey(), rating);
    }
}

float c62RatingList::CalcTotalScore() const
{
    float sum = 0;
    for (const auto& rating : m_objectives) {
        // Two objectives at 6 and 4.5 in one category give 10.5; the category's own rating is
        // passed over.
        if (!rating->bCategory())
            sum += rating->WeightedScore();
    }
    return sum;
}

float c62RatingList::CalcSafetyScore() const
{
    float sum = 0;
    for (const auto& rating : m_safety) {
        // In an edition without group ratings the rating under key 2 is a plain one, so it is
        // added like the others.
        if (!rating->bSafetyRoot())
            sum += rating->WeightedScore();
    }
    return sum;
}
