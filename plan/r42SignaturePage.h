#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Section 11 of the plan report, "Periodic Fire Assessment Signature Table": a form to fill in
// by hand, a tall header row with the two statements printed upwards, a caption row and 19
// empty rows, every cell ruled.
namespace marvik::r42SignaturePage {

void PR_SignaturePage(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r42SignaturePage
