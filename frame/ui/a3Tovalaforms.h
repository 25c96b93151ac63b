#pragma once

#include "frame/ui/WorksheetDispatch.h"

// The main program's worksheet dispatch is the shared one, over the table of its edition.
namespace a3Tovalaforms = WorksheetDispatch;
