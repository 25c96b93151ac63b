#pragma once

#include "reports/ReportOptions.h"

#include <QString>

class c51Alternative;
class c53Outcome;

// Report section 13, "Safety Assessment": one table per alternative laying the safety issues
// against its outcomes, each cell the rationale written when that outcome was rated against
// that issue.
namespace r74SafetyAssessment {

void PrintSafetyAssessment(print::ReportPrinter& printer, const reports::ReportOptions& options);
void PrintAlternativeTable(print::ReportPrinter& printer, c51Alternative& alternative);
// The rationale of the safety rating of the outcome against the issue; "" when none.
QString RatingRationale(const c53Outcome& outcome, qint32 issueKey);

} // namespace r74SafetyAssessment
