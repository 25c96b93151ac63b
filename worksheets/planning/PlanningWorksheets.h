#pragma once

// The worksheet forms of the Situation, Objectives and Alternatives sections, registered with
// the frame's dispatch by their worksheet IDs, those of the running edition only. A program's
// wiring calls it once, after the edition is set and before the main window starts.
namespace worksheets_planning {

void RegisterWorksheets();

} // namespace worksheets_planning
