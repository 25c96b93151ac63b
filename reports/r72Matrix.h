#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Report section 15, "Comparison Matrix": the alternatives side by side, three a page, each
// row of the matrix a table of its own on one column grid: the costs and losses, the expected
// objectives score, the outcome probabilities, every active objective and every safety issue
// with its weight, the outcomes' ratings and the expected rating, and the expected safety score.
namespace r72Matrix {

void PrintMatrix(print::ReportPrinter& printer, const reports::ReportOptions& options);
// One page of the alternatives first to last (positions from 1, at most three).
void PrintMatrixPage(print::ReportPrinter& printer, const reports::ReportOptions& options,
                     int first, int last);

} // namespace r72Matrix
