/*
 * Prints the safety issues through PrintCriteria of r4Objectives: the false flag makes the safety
 * root the bold heading row, and the empty format selects the shared header format.
 */
#include "reports/r41SafetyIssues.h"

#include "frame/u91Trace.h"
#include "model/g42SafetyIssues.h"
#include "reports/r4Objectives.h"

namespace r41SafetyIssues {

void PrintSafetyIssues(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PrintSafetyIssues"));
    r4Objectives::PrintCriteria(
        printer, options,
        {QStringLiteral("Safety Issues"),
         {QStringLiteral("Issue"), QStringLiteral("Priority (high=10)"), QStringLiteral("Weight")},
         false, QString()},
        *g42SafetyIssues::AllSafetyIssues());
}

} // namespace r41SafetyIssues
