#pragma once

// The worksheet forms of the Situation and Objectives sections, registered with the frame's
// dispatch by their worksheet IDs. The program's main calls it once, after the edition is set
// and before the main window starts.
namespace worksheets_planning {

void RegisterWorksheets();

} // namespace worksheets_planning
