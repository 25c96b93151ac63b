#pragma once

#include "frame/ui/WorksheetTable.h"

namespace vure {

// The six steps of the prep program, one worksheet each, on one strip of tabs (the table's
// single section 1).
const WorksheetTable& Worksheets();

} // namespace vure
