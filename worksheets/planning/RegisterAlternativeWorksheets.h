#pragma once

// The forms of the Prioritize worksheet (w34) and of the alternatives, outcomes and outcome
// probabilities worksheets (w42, w43, w44), registered with the frame's dispatch by their
// worksheet IDs. The program's main calls it once, after the edition is set and before the main
// window starts.
namespace worksheets_planning {

void RegisterAlternativeWorksheets();

} // namespace worksheets_planning
