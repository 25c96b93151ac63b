#pragma once

// The worksheet forms of the Report section (w82 topics, w83 preview and print), registered
// with the frame's dispatch by their worksheet IDs for both editions, and the report's section
// producers. The program's main calls it once, after the edition is set and before the main
// window starts.
namespace tovala {

void RegisterReportWorksheets();

} // namespace tovala
