#pragma once

#include "frame/ui/WorksheetDispatch.h"

// The plan program's worksheet dispatch: the shared one, over the plan program's table, under
// the names the plan program knows it by.
namespace Marvikforms {

using WorksheetDispatch::DisplayWorksheet;
using WorksheetDispatch::PositionWorksheet;
using WorksheetDispatch::ResizeCurrentWorksheet;
using WorksheetDispatch::UnloadCurrentWorksheet;

// Commits the current worksheet; false when the commit failed (the worksheet stays).
inline bool Marvik_Update()
{
    return WorksheetDispatch::UpdateCurrentWorksheet();
}

} // namespace Marvikforms
