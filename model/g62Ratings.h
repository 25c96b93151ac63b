#pragma once

#include <QtGlobal>

// Deleting the Scores rows of a criterion or of an outcome.
namespace g62Ratings {

void DeleteScoresOfCriterion(qint32 criterionKey);
void DeleteScoresOfOutcome(qint32 outcomeKey);

} // namespace g62Ratings
