#include "basic/frm53Ratings.h"

#include "basic/g41Objectives.h"
#include "model/c41Objective.h"
#include "model/g41Objectives.h"
#include "platform/grid/FlexGrid.h"
#include "worksheets/common/ItemListBox.h"

namespace basic {

frm53Ratings::frm53Ratings(QWidget* parent)
    : OutcomeRatingWorksheet(QStringLiteral("w53"), parent, /*safety*/ false, ObjectiveCaptions(),
                             ObjectiveGridHeight, QStringLiteral("frmRatings"))
{
    setWindowTitle(QStringLiteral("Evaluate"));
    StretchControls(1);
    connect(Grid1(), &grid::FlexGrid::Click, this,
            [this] { Handle(QStringLiteral("Grid1_Click"), [this] { Grid1_Click(); }); });
}

std::vector<std::shared_ptr<c41Objective>> frm53Ratings::Criteria() const
{
    std::vector<std::shared_ptr<c41Objective>> criteria;
    for (const auto& objective : g41Objectives::CategoryCollection())
        criteria.push_back(objective);
    return criteria;
}

std::shared_ptr<c41Objective> frm53Ratings::LookUp(qint32 key) const
{
    return ::g41Objectives::GetObjective(key);
}

QString frm53Ratings::EntryText(const c41Objective& criterion) const
{
    return criterion.ItemName();
}

void frm53Ratings::ShowFirstCriterion()
{
    if (lstObjectives()->ListCount() > 0)
        SelectCriterion(0);
    else
        Grid1()->setEnabled(false);
}

void frm53Ratings::RatingTyped()
{
    // A typed rating is in the data file before the user leaves its cell.
    SaveChanges();
}

// A single click on a rating cell starts typing, also in the cell that is already current.
void frm53Ratings::Grid1_Click()
{
    if (Grid1()->Col() == NumberCol && Rating(Grid1()->Row()) && !Grid1()->IsEditing())
        Grid1()->EditCell();
}

} // namespace basic
