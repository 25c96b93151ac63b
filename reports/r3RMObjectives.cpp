/*
 * Prints the resource management areas as topics: page header and title come first, then the topic
 * page is set up, and only then are the areas fetched and printed, all between one save and
 * restore of the print settings.
 */
#include "reports/r3RMObjectives.h"

#include "frame/u91Trace.h"
#include "model/g13RMAs.h"
#include "reports/ReportUtilities.h"
#include "reports/r81Summary.h"
#include "reports/u8Print.h"

namespace r3RMObjectives {

void PrintRMObjectives(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PrintRMObjectives"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Resource Management Objectives"));
    r81Summary::SetTopicPage(printer);
    g0Items::ItemArray areas;
    g13RMAs::GetRMAItems(areas);
    r81Summary::PrintTopics(printer, areas);
    u8Print::PrintSet_Restore(printer);
}

} // namespace r3RMObjectives
