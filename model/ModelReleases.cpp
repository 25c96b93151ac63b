/*
 * Ties the frame's release and commit steps to the model's procedures through two constant tables.
 * RegisterSteps hands both tables to the frame, together with callbacks for the fire name and the
 * zone count, so the frame reaches the model through registered functions. The release table also
 * drives ReleaseEverything, so one row serves both routes.
 */
#include "model/ModelReleases.h"

#include "frame/ModelSteps.h"
#include "model/c0Item.h"
#include "model/g0Items.h"
#include "model/g13RMAs.h"
#include "model/g2Situation.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "model/g36ThreatenedItems.h"
#include "model/g38SRTypes.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g68SRUses.h"
#include "model/g8Summary.h"

namespace model {

namespace {

using ModelSteps::Commit;
using ModelSteps::Release;

// ReleaseEverything walks these rows from top to bottom, so their order here is the order of
// release.
constexpr ModelSteps::Entry<Release> kReleases[] = {
    {Release::ReleaseItemCache, &g0Items::ReleaseItemCache},
    {Release::ReleaseFMZs, &g33FMZs::ReleaseFMZs},
    {Release::ResetResourceNames, &g34NVCResources::ResetResourceNames},
    {Release::ReleaseThreatenedItems, &g36ThreatenedItems::ReleaseThreatenedItems},
    {Release::ReleaseSRTypes, &g38SRTypes::ReleaseSRTypes},
    {Release::ReleaseSafetyIssues, &g42SafetyIssues::ReleaseSafetyIssues},
    {Release::ReleaseObjectives, &g41Objectives::ReleaseObjectives},
    {Release::ReleaseAlternatives, &g51Alternatives::ReleaseAlternatives},
    {Release::ResetSRUseKey, &g68SRUses::ResetSRUseKey},
};
// An enumerator left out or listed twice stops the build, so a new step needs its row here.
static_assert(ModelSteps::NamesEveryStepOnce<Release, ModelSteps::ReleaseCount>(kReleases),
              "every release step names one procedure of the model");

constexpr ModelSteps::Entry<Commit> kCommits[] = {
    {Commit::SaveRMAs, &g13RMAs::SaveRMAs},
    {Commit::SaveSituationItems, &g2Situation::SaveSituationItems},
    {Commit::SaveAlternatives, &g51Alternatives::SaveAlternatives},
    {Commit::SaveSummaryItems, &g8Summary::SaveSummaryItems},
};
static_assert(ModelSteps::NamesEveryStepOnce<Commit, ModelSteps::CommitCount>(kCommits),
              "every commit step names one procedure of the model");

} // namespace

void RegisterSteps()
{
    for (const auto& entry : kReleases)
        ModelSteps::Register(entry.step, entry.procedure);
    for (const auto& entry : kCommits)
        ModelSteps::Register(entry.step, entry.procedure);
    ModelSteps::RegisterReleaseEverything(&ReleaseEverything);
    ModelSteps::RegisterFireName(&FireName);
    // The lambda converts the zone count to the int that the callback returns.
    ModelSteps::RegisterFMZCount([] { return static_cast<int>(g33FMZs::FMZCount()); });
}

void ReleaseEverything()
{
    // Calls the procedures straight from the table, not through the frame's registrations; an
    // exception from one skips the rest.
    for (const auto& entry : kReleases)
        entry.procedure();
}

QString FireName()
{
    return g2Situation::GetSituationItem(11)->Body();
}

} // namespace model
