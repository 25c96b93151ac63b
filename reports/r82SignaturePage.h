#pragma once

#include "reports/ReportOptions.h"

// Report section 3, "Signature Page": under the title "Daily Review" the selected alternative's
// estimated target cost and size, an empty ruled table of ten daily reviews to be filled in by
// hand, and the "Final Review" block.
namespace r82SignaturePage {

void PrintSignaturePage(print::ReportPrinter& printer, const reports::ReportOptions& options);
void PrintDailyReview(print::ReportPrinter& printer);
void PrintFinalReview(print::ReportPrinter& printer);

} // namespace r82SignaturePage
