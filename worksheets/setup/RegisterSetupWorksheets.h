#pragma once

// The worksheet forms of the Setup section (w12 to w16), registered with the frame's dispatch
// by their worksheet IDs. The program's main calls it once, after the edition is set and before
// the main window starts; the basic edition has no Setup section, so no tab ever shows them.
namespace worksheets_setup {

void RegisterSetupWorksheets();

} // namespace worksheets_setup
