#include "basic/r4Objectives.h"

#include "basic/g41Objectives.h"
#include "frame/u91Trace.h"
#include "reports/ReportSections.h"
#include "reports/r4Objectives.h"

namespace basic::r4Objectives {

void PrintObjectives(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PrintObjectives"));
    // The full edition's table, each objective a heading row with its description; the header
    // has no priority and weight columns to mark off.
    ::r4Objectives::PrintCriteria(printer, options,
                                  {QStringLiteral("Objectives"),
                                   {QStringLiteral("Objective")},
                                   true,
                                   QStringLiteral("7800|>2100|^800;")},
                                  g41Objectives::CategoryCollection());
}

void RegisterProducer()
{
    reports::RegisterProducer(QStringLiteral("r4Objectives.PrintObjectives"), &PrintObjectives);
}

} // namespace basic::r4Objectives
