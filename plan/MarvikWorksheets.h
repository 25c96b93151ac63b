#pragma once

#include "frame/ui/WorksheetTable.h"

namespace marvik {

// The worksheets of the plan program: five sections, the introduction as tab 1 of each, the
// next-step page under four tabs and the Stage III need assessment under two.
const WorksheetTable& Worksheets();

} // namespace marvik
