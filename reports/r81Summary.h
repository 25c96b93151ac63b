#pragma once

#include "model/g0Items.h"
#include "reports/ReportOptions.h"

// Report section 2, "Decision, Rationale": under the title "Decision Summary" the selected
// alternative, every decision-summary topic with its heading and rich-text body, and the
// signature block for the analysts and the agency administrator. Its topic printer also prints
// the resource management areas of section 4.
namespace r81Summary {

void PrintSummary(print::ReportPrinter& printer, const reports::ReportOptions& options);
void PrintSelectedAlternative(print::ReportPrinter& printer);
// The topics in order: each heading (bold, from x 1080) over its body and an empty line, a
// topic that starts low on the page and would run past the usable part moved to a new page.
void PrintTopics(print::ReportPrinter& printer, const g0Items::ItemArray& topics);
// The new page before a topic whose body, measured from a current y above 8000, would end
// within 600 twips of y 13680 or below it.
void BreakPageBeforeTopic(print::ReportPrinter& printer, const c0Item& topic);
void PrintSignatureBlock(print::ReportPrinter& printer);
// The settings of the topic pages: margins 1440 top, 2880 left, 1440 right, 11 points,
// current y 1440.
void SetTopicPage(print::ReportPrinter& printer);

} // namespace r81Summary
