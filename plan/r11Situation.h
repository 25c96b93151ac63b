#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Section 2 of the plan report, "Fire Situation": the fire's general facts as a two-column
// list, and on the next page the four condition texts of the fire situation worksheet. It reads
// the plan date as the worksheets store it; when the file has none it shows today's date and
// stores nothing (producing a report never writes to the data file).
namespace marvik::r11Situation {

void PR_Situation(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r11Situation
