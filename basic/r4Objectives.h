#pragma once

#include "platform/print/ReportPrinter.h"
#include "reports/ReportOptions.h"

// Report section 4 of TovalaBasic, "Suppression Objectives": what its objectives worksheet
// shows, the flat objectives, each with its description. The edition gives objectives neither
// priorities nor weights, and the nodes below the flat objectives that a file may hold are
// none of its objectives.
namespace basic::r4Objectives {

void PrintObjectives(print::ReportPrinter& printer, const reports::ReportOptions& options);

// Puts this section's producer in the place of the full edition's under its name.
void RegisterProducer();

} // namespace basic::r4Objectives
