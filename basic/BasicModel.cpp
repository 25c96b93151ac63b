/*
 * Supplies the basic edition's answers where the data model asks its variant for objectives,
 * weights and scores. Once InstallBasicModel has run, the model reaches this object through the
 * base class.
 */
#include "basic/BasicModel.h"

#include "basic/g41Objectives.h"
#include "model/c41Objective.h"
#include "model/c62Rating.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"

namespace basic {

KeyedList<c41Objective> BasicModel::ActiveObjectives() const
{
    return g41Objectives::ActiveObjectives();
}

KeyedList<c41Objective> BasicModel::ActiveCategories() const
{
    return g41Objectives::ActiveCategories();
}

float BasicModel::ObjectiveWeight(qint32 objectiveKey)
{
    // The objectives root has key 1, so a parent key of 1 marks a flat objective.
    const auto objective = ::g41Objectives::GetObjective(objectiveKey);
    if (objective->ParentKey() != 1)
        return 0.0f;
    qint32 flat = 0;
    for (const auto& node : *::g41Objectives::AllObjectives())
        if (node->ParentKey() == 1)
            ++flat;
    // Dividing from 1.0 keeps this out of integer arithmetic, where four objectives would give 0
    // and not 0.25.
    return static_cast<float>(1.0 / flat);
}

float BasicModel::WeightedScore(const c62Rating& rating) const
{
    const float weight = rating.bSafetyIssue()
                             ? g42SafetyIssues::GetSafetyIssue(rating.CriterionKey())->Weight()
                             : ObjectiveWeight(rating.CriterionKey());
    // With four flat objectives, a raw score of 8 gives 0.25 * 8 = 2.
    return weight * rating.RawScore();
}

float BasicModel::CategoryScore(const c62Rating& rating) const
{
    return rating.RawScore();
}

void InstallBasicModel()
{
    model::SetVariant(std::make_shared<BasicModel>());
}

} // namespace basic
