/*
 * Derives this edition's flat objectives from the model's cached tree: ActiveCategories and
 * CategoryCollection both end in GetCategoryCollection, which filters by parent key 1 and so
 * leaves out the root and everything below the first level.
 */
#include "basic/g41Objectives.h"

#include "frame/u91Trace.h"
#include "model/c41Objective.h"

namespace basic::g41Objectives {

ObjectiveList ActiveObjectives()
{
    return *::g41Objectives::AllObjectives();
}

ObjectiveList ActiveCategories()
{
    return CategoryCollection();
}

ObjectiveList CategoryCollection()
{
    return GetCategoryCollection();
}

ObjectiveList GetCategoryCollection()
{
    u91Trace::TraceLine(QStringLiteral("Objectives.GetCategoryCollection"));
    ObjectiveList flat;
    for (const auto& node : *::g41Objectives::AllObjectives())
        if (node->ParentKey() == 1)
            flat.Add(node->ItemKey(), node);
    return flat;
}

} // namespace basic::g41Objectives
