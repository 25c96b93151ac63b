#pragma once

// The worksheet forms of the Situation, Objectives and Alternatives sections, registered with
// the frame's dispatch by their worksheet IDs. A program's wiring calls it once, after the
// edition is set and before the main window starts; the basic edition's own forms under the
// same IDs (w33, w43) are registered by the basic edition after it.
namespace worksheets_planning {

void RegisterWorksheets();

} // namespace worksheets_planning
