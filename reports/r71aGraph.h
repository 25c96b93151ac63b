#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Report section 16, "Comparison Graphs": the safety, objectives and financial graphs one
// above the other, three alternatives a page, every page on the same scales.
namespace r71aGraph {

void PrintGraph(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The pages of three alternatives; the section title stands on the first only.
void GraphLoop(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The three graphs for the alternatives first to last (positions from 1).
void PrintGraphPage(print::ReportPrinter& printer, const reports::ReportOptions& options, int first,
                    int last);

} // namespace r71aGraph
