#pragma once

#include "worksheets/analysis/OutcomeRatingWorksheet.h"

namespace tovala {

// Worksheet w53 "Objective Ratings" of the Analysis section (full edition): every outcome rated
// against each active objective, the categories standing as headers in the list. The frame
// commits it with SaveChanges and then releases the alternatives.
class frm53Ratings : public OutcomeRatingWorksheet
{
    Q_OBJECT
public:
    explicit frm53Ratings(QWidget* parent = nullptr);

protected:
    // The active objectives without the objectives root, which is told by its key: a root of
    // priority 0 is not among them, and dropping the first member would drop a category.
    std::vector<std::shared_ptr<c41Objective>> Criteria() const override;
    std::shared_ptr<c41Objective> LookUp(qint32 key) const override;
    bool IsHeader(const c41Objective& criterion) const override;
    void ShowFirstCriterion() override;
};

} // namespace tovala
