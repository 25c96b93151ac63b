#include "reports/OutcomePlaces.h"

#include "model/c51Alternative.h"
#include "model/g53Outcomes.h"

namespace OutcomePlaces {

std::shared_ptr<c53Outcome> WorstCase(c51Alternative& alternative, qint32 level)
{
    return level == 3 ? alternative.Outcome(3) : g53Outcomes::GetWorstCaseOutcome();
}

} // namespace OutcomePlaces
