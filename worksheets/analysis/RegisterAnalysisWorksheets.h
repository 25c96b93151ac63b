#pragma once

// The worksheet forms of the Analysis section (w52 to w56), registered with the frame's
// dispatch by their worksheet IDs; the basic edition gets the one it shares (w52). The
// program's main calls it once, after the edition is set and before the main window starts.
namespace tovala {

void RegisterAnalysisWorksheets();

} // namespace tovala
