#pragma once

#include "worksheets/analysis/OutcomeRatingWorksheet.h"

namespace basic {

// Worksheet w53 "Objective Ratings" of TovalaBasic (caption "Evaluate"): every outcome rated
// against each flat objective, listed without headers or indentation. A click on a rating cell
// starts typing at once, and a typed rating is written the moment its edit ends; a dragged one
// with the next SaveChanges. Its traces name it frmRatings. The frame commits it with
// SaveChanges and then releases the alternatives.
class frm53Ratings : public tovala::OutcomeRatingWorksheet
{
    Q_OBJECT
public:
    explicit frm53Ratings(QWidget* parent = nullptr);

protected:
    std::vector<std::shared_ptr<c41Objective>> Criteria() const override;
    std::shared_ptr<c41Objective> LookUp(qint32 key) const override;
    bool IsHeader(const c41Objective&) const override { return false; }
    QString EntryText(const c41Objective& criterion) const override;
    // The first objective, or the grid disabled when there is none.
    void ShowFirstCriterion() override;
    void RatingTyped() override;

private:
    void Grid1_Click();
};

} // namespace basic
