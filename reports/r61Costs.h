#pragma once

#include "reports/ReportOptions.h"

#include <QString>
#include <QtGlobal>

class c51Alternative;
class c53Outcome;

namespace print {
class ReportPrinter;
}

// Report section 8, "Estimated Suppression Costs": for every alternative, with more than one
// fire management zone, a table of each outcome's cost by zone; then a table of the resources
// planned for each outcome with its estimated cost and the basis of that estimate.
namespace r61Costs {

void PrintCosts(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The zone table (with two zones or more) and the resource table of one alternative.
void PrintCostSection(print::ReportPrinter& printer, c51Alternative& alternative);
// The most resource uses of the alternative's three outcomes and the shared worst case.
long GetSRUseRowCount(c51Alternative& alternative);
// "Basis for cost estimate:" and, on a second line, where the outcome's estimated cost came
// from: the historic cost per acre, the resource list, or the rationale of an adjusted cost.
QString CostBasisText(c53Outcome& outcome);

} // namespace r61Costs
