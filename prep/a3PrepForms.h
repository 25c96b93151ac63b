#pragma once

#include "frame/ui/WorksheetDispatch.h"

// The prep program's worksheet dispatch is the shared one, over the prep program's table.
namespace a3PrepForms = WorksheetDispatch;
