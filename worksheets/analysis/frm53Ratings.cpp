/*
 * Supplies the shared outcome-rating form with the objectives to rate, the lookup by key, the
 * header test and the entry to open on.
 */
#include "worksheets/analysis/frm53Ratings.h"

#include "model/c41Objective.h"
#include "model/g41Objectives.h"
#include "platform/grid/FlexGrid.h"
#include "worksheets/common/ItemListBox.h"

namespace tovala {

frm53Ratings::frm53Ratings(QWidget* parent)
    : OutcomeRatingWorksheet(QStringLiteral("w53"), parent, /*safety*/ false, ObjectiveCaptions(),
                             ObjectiveGridHeight)
{
    StretchControls(1);
}

std::vector<std::shared_ptr<c41Objective>> frm53Ratings::Criteria() const
{
    std::vector<std::shared_ptr<c41Objective>> criteria;
    for (const auto& member : g41Objectives::ActiveObjectives())
        if (!member->bRoot())
            criteria.push_back(member);
    return criteria;
}

std::shared_ptr<c41Objective> frm53Ratings::LookUp(qint32 key) const
{
    return g41Objectives::GetObjective(key);
}

bool frm53Ratings::IsHeader(const c41Objective& criterion) const
{
    return criterion.bCategory();
}

// Entry 1 is preferred because the list can begin with a category header; with a single entry,
// entry 0 is selected, and an empty list leaves the grid disabled.
void frm53Ratings::ShowFirstCriterion()
{
    const int count = lstObjectives()->ListCount();
    if (count > 0)
        SelectCriterion(count > 1 ? 1 : 0);
    else
        Grid1()->setEnabled(false);
}

} // namespace tovala
