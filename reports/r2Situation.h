#pragma once

#include "reports/ReportOptions.h"

// Report section 1, "Situation": the title page (the table naming the document and the
// incident) and the fire situation: start, current size and the situation topics. Its first
// page carries no header and the section no title.
namespace r2Situation {

void PrintSituation(print::ReportPrinter& printer, const reports::ReportOptions& options);
void ShowTovalaInformation(print::ReportPrinter& printer);
void ShowFireSituation(print::ReportPrinter& printer);
void ShowSituationTopics(print::ReportPrinter& printer);

} // namespace r2Situation
