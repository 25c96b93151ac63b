/*
 * Lists the release procedures of five modules as name and function pairs, for a caller to run or
 * look up; building the list releases nothing.
 */
#include "model/ModelReleasesB.h"

#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "model/g36ThreatenedItems.h"
#include "model/g38SRTypes.h"
#include "model/g68SRUses.h"

namespace model {

std::vector<NamedStep> ReleaseStepsB()
{
    // The rows keep the same relative order as their counterparts in kReleases.
    return {
        {QStringLiteral("g33FMZs.ReleaseFMZs"), &g33FMZs::ReleaseFMZs},
        {QStringLiteral("g34NVCResources.ResetResourceNames"),
         &g34NVCResources::ResetResourceNames},
        {QStringLiteral("g36ThreatenedItems.ReleaseThreatenedItems"),
         &g36ThreatenedItems::ReleaseThreatenedItems},
        {QStringLiteral("g38SRTypes.ReleaseSRTypes"), &g38SRTypes::ReleaseSRTypes},
        {QStringLiteral("g68SRUses.ResetSRUseKey"), &g68SRUses::ResetSRUseKey},
    };
}

} // namespace model
