#pragma once

#include "frame/Edition.h"
#include "frame/ui/WorksheetTable.h"

namespace tovala {

// The worksheets of the main program: Tovala's eight sections, or TovalaBasic's six (no Setup
// and no Complexity, its own forms for w33, w43, w53, w54 and w55). Any edition but Basic gives
// the full set.
const WorksheetTable& Worksheets(Edition edition);

} // namespace tovala
