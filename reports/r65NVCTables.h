#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Report section 12, "NVC Tables": each zone's net value change per acre of the fourteen
// resources at fire intensity levels 1 to 6, three zones a page.
namespace r65NVCTables {

void PrintNVCTables(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace r65NVCTables
