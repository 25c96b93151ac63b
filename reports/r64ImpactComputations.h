#pragma once

#include "reports/ReportOptions.h"

class c51Alternative;

namespace print {
class ReportPrinter;
}

// Report section 11, "Computation of NVC": for every alternative one table that splits each
// outcome's burned area by fire management zone and fire intensity level, with the share, the
// acres, the zone's net value change per acre at the level and the resulting impact, and the
// outcome totals. A loss is negative, as in the NVC tables.
namespace r64ImpactComputations {

void PrintImpactComputations(print::ReportPrinter& printer, const reports::ReportOptions& options);
// One alternative's table, from its begin to its end.
void PrintComputationSection(print::ReportPrinter& printer, c51Alternative& alternative);

} // namespace r64ImpactComputations
