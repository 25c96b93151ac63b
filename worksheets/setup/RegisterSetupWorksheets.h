#pragma once

// The worksheet forms of the Setup section (w12 to w16), registered with the frame's dispatch
// by their worksheet IDs. The basic edition has no Setup section. The program's wiring calls it
// once, after the edition is set and before the main window starts.
namespace tovala {

void RegisterSetupWorksheets();

} // namespace tovala
