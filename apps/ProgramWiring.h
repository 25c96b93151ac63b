#pragma once

#include "frame/Edition.h"

// What each program's main does before its main window exists: the edition and title, the
// program's worksheet table, the data model's steps and the forms of the worksheets that are
// built. The tests wire a program the same way.
namespace ProgramWiring {

// Tovala (Edition::Standard) or TovalaBasic (Edition::Basic).
void WireTovala(Edition edition);
void WireMarvik();
void WireVure();

// Forgets what a wiring registered (tests).
void Unwire();

} // namespace ProgramWiring
