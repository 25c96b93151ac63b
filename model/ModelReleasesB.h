#pragma once

#include "model/ModelReleases.h"

#include <vector>

namespace model {

// The release steps of the zone, net value change, threatened-item, resource-type and
// resource-use modules, under the names of the frame's ClearCollections and worksheet table;
// ReleaseSteps hands them on with the others.
std::vector<NamedStep> ReleaseStepsB();

} // namespace model
