#pragma once

#include "worksheets/analysis/OutcomeRatingWorksheet.h"

class MultiLineTextBox;

namespace tovala {

// Worksheet w52 "Safety Ratings" of the Analysis section (the same in both editions): every
// outcome rated against each safety issue, with a written rationale for every rating in
// txtRating. The frame commits it with SaveChanges and then releases the alternatives, so that
// scores are computed afresh from the saved ratings.
class frm52SafetyRatings : public OutcomeRatingWorksheet
{
    Q_OBJECT
public:
    explicit frm52SafetyRatings(QWidget* parent = nullptr);

    MultiLineTextBox* txtRating() const { return m_txtRating; }
    QLabel* lblOutcome() const { return m_lblOutcome; }

protected:
    std::vector<std::shared_ptr<c41Objective>> Criteria() const override;
    std::shared_ptr<c41Objective> LookUp(qint32 key) const override;
    bool IsHeader(const c41Objective& criterion) const override;
    void ShowFirstCriterion() override;
    void CriterionShown() override;
    void RatingEntered() override;

private:
    // Nothing to rate: the list, the grid and the rationale box disabled.
    void DisableRating();
    void txtRating_Change();

    QLabel* m_lblOutcome = nullptr;
    MultiLineTextBox* m_txtRating = nullptr;
};

} // namespace tovala
