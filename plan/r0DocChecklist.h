#pragma once

#include "reports/ReportOptions.h"

namespace print {
class ReportPrinter;
}

// Section 1 of the plan report, its title page: "Marvikplan", the fire's name and incident
// number, and the documentation checklist of the Table of Contents worksheet as a table of
// products with "x" under Needed and Completed (sections bold and ruled, products indented).
// The page carries no header; the report clears it before this page.
namespace marvik::r0DocChecklist {

void PR_DocChecklist(print::ReportPrinter& printer, const reports::ReportOptions& options);

} // namespace marvik::r0DocChecklist
