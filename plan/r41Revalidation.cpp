/*
 * Prints the revalidation page by passing its recordset and a count of 6 to the shared
 * PrintDecisionTable, between saving and restoring the printer's settings.
 */
#include "plan/r41Revalidation.h"

#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "plan/PlanPages.h"
#include "plan/Reports.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

namespace marvik::r41Revalidation {

void PR_Revalidation(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PR_Revalidation"));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, QStringLiteral("Periodic Fire Assessment"),
                             QStringLiteral("Periodic Fire Assessment, Part 1: Re-validation"));
    PlanPages::PrintDecisionTable(printer,
                                  Marvikdata::Recordset(Marvikdata::PlanTable::Revalidation), 6);
    // Border and spacing are cleared explicitly once the table is done, not left to
    // PrintSet_Restore alone.
    printer.SetTableBorder(0);
    printer.SetSpacingBefore(0);
    printer.SetSpacingAfter(0);
    u8Print::PrintSet_Restore(printer);
}

} // namespace marvik::r41Revalidation
