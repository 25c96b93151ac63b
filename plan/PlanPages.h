#pragma once

#include <QString>

namespace dao {
class Recordset;
}
namespace print {
class ReportPrinter;
}

// Pieces that several pages of the plan report print alike.
namespace marvik::PlanPages {

// A line to sign or write on: n underscores.
QString Underscores(int n);

// A text field of the row a walk or a move stands on; "" when it is Null.
QString TextField(const dao::Recordset& rs, const QString& field);

// The decision table of the decision criteria and revalidation pages: from 2000 twips down,
// every cell ruled, the header "Decision Element", "Yes", "No" at 10 points, then one row per
// question (keys 1 to count) at 12 points with an "x" under its answer. A missing row prints an
// empty question without a mark. Leaves the border on every cell and the spacing at 100.
void PrintDecisionTable(print::ReportPrinter& printer, dao::Recordset& questions, int count);

// A row of signature lines and the captions below them, as one borderless table.
void PrintSignatureLines(print::ReportPrinter& printer, const QString& format,
                         const QStringList& lines, const QStringList& captions);

} // namespace marvik::PlanPages
