#pragma once

// The worksheet forms that TovalaBasic has in place of the full edition's, registered with the
// frame's dispatch by their worksheet IDs: the introductions, the flat objectives, the
// target-only outcomes, the objective ratings, the loss and cost analyses, and the graph and
// matrix that no tab shows; and the report's objectives section. The wiring of TovalaBasic
// calls it after the shared worksheets' and report sections' registrations.
namespace basic {

void RegisterBasicWorksheets();

} // namespace basic
