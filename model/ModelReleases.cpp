#include "model/ModelReleases.h"

#include "model/ModelReleasesB.h"

#include "model/c0Item.h"
#include "model/g0Items.h"
#include "model/g13RMAs.h"
#include "model/g2Situation.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g8Summary.h"

namespace model {

std::vector<NamedStep> ReleaseSteps()
{
    std::vector<NamedStep> steps{
        {QStringLiteral("g0Items.ReleaseItemCache"), &g0Items::ReleaseItemCache},
        {QStringLiteral("g42SafetyIssues.ReleaseSafetyIssues"),
         &g42SafetyIssues::ReleaseSafetyIssues},
        {QStringLiteral("g41Objectives.ReleaseObjectives"), &g41Objectives::ReleaseObjectives},
        {QStringLiteral("g51Alternatives.ReleaseAlternatives"),
         &g51Alternatives::ReleaseAlternatives},
    };
    for (NamedStep& step : ReleaseStepsB())
        steps.push_back(std::move(step));
    return steps;
}

std::vector<NamedStep> CommitSteps()
{
    return {
        {QStringLiteral("g13RMAs.SaveRMAs"), &g13RMAs::SaveRMAs},
        {QStringLiteral("g2Situation.SaveSituationItems"), &g2Situation::SaveSituationItems},
        {QStringLiteral("g51Alternatives.SaveAlternatives"), &g51Alternatives::SaveAlternatives},
        {QStringLiteral("g8Summary.SaveSummaryItems"), &g8Summary::SaveSummaryItems},
    };
}

void RegisterReleases(const Registration& registerRelease, const Registration& registerCommit)
{
    if (registerRelease) {
        for (const NamedStep& step : ReleaseSteps())
            registerRelease(step.name, step.procedure);
    }
    if (registerCommit) {
        for (const NamedStep& step : CommitSteps())
            registerCommit(step.name, step.procedure);
    }
}

QString FireName()
{
    return g2Situation::GetSituationItem(11)->Body();
}

} // namespace model
