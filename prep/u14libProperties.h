#pragma once

#include "frame/u14Properties.h"

// The Properties store of the loaded prep file. The prep file is the process's loaded data
// file, so the frame's store serves it unchanged: Property_Get, Property_GetDefault and
// Property_Set (which adds a missing row and writes nothing for an unchanged value).
namespace u14libProperties = u14Properties;
