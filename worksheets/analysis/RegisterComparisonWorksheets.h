#pragma once

// The worksheet forms of the Comparison section (graph, decision tree, matrix and decision:
// "w62" to "w65") and of the Complexity section ("w72" to "w74"), registered with the frame's
// dispatch by their worksheet IDs for the running edition. The program's main calls it once,
// beside the other worksheet registrations.
namespace tovala {

void RegisterComparisonWorksheets();

} // namespace tovala
