/*
 * Prints the decision criteria page in a fixed order: page header, question table from the
 * Assessment records, two boxes for the recommended response, and the signature lines. The table
 * and signature layouts come from PlanPages, and this code supplies the spacing and borders
 * between them. Settings changed on the way are undone by the closing restore.
 */
#include "plan/r12Assess.h"

#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "plan/PlanPages.h"
#include "plan/Reports.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

namespace marvik::r12Assess {

void PR_Assess(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PR_Assess"));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage I"),
                             QStringLiteral("Decision Criteria Checklist"));
    PlanPages::PrintDecisionTable(printer, Marvikdata::Recordset(Marvikdata::PlanTable::Assessment),
                                  5);

    printer.PrintParagraph(QString());
    printer.SetBold(true);
    printer.PrintParagraph(QStringLiteral("Recommended Response Action"));
    // Only the heading is bold; the weight is switched off again so that the two response rows
    // print as plain text.
    printer.SetBold(false);
    // With every cell ruled, the second cell is a box to be marked by hand.
    printer.TableString(QStringLiteral("7000|1000;"),
                        {{QStringLiteral("Suppression-oriented response:"), QString()}});
    printer.TableString(QStringLiteral("7000|1000;"),
                        {{QStringLiteral("Other appropriate management response:"), QString()}});
    for (int i = 0; i < 3; ++i)
        printer.PrintParagraph(QString());

    // The ruling and paragraph spacing still in force from the tables are removed first, so the
    // signature area shows just its underscores, with the captions close beneath them.
    printer.SetTableBorder(0);
    printer.SetSpacingBefore(0);
    printer.SetSpacingAfter(0);
    PlanPages::PrintSignatureLines(printer, QStringLiteral("6660|2880;"),
                                   {PlanPages::Underscores(48), PlanPages::Underscores(20)},
                                   {QStringLiteral("Signature"), QStringLiteral("Date and Time")});
    u8Print::PrintSet_Restore(printer);
}

} // namespace marvik::r12Assess
