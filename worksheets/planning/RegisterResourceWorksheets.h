#pragma once

// The resource use and zone share worksheets of the Alternatives section ("w45", "w46"),
// registered with the frame's dispatch by their worksheet IDs. The program's main calls it
// once, beside the other worksheet registrations.
namespace worksheets_planning {

void RegisterResourceWorksheets();

} // namespace worksheets_planning
