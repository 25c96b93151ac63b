/*
 * Prints the stored topics in recordset order, each as a bold heading, an indented body if it has
 * visible text, and an empty line, then places the signature lines. Indent, size and bold persist
 * on the printer from one paragraph to the next, so each topic sets them afresh and the signature
 * part resets them once more.
 */
#include "plan/r31Longterm.h"

#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "plan/PlanPages.h"
#include "plan/Reports.h"
#include "platform/dao/Recordset.h"
#include "platform/print/ReportPrinter.h"
#include "platform/rtf/Rtf.h"
#include "reports/u8Print.h"

namespace marvik::r31Longterm {

namespace {

// Whether a stored body shows any character; a body of formatting and empty lines does not.
bool HasText(const QString& body)
{
    // The text is extracted before the test because rich text with nothing to show is still a
    // string full of formatting codes.
    return !rtf::PlainText(rtf::StoredBytes(body)).trimmed().isEmpty();
}

} // namespace

void PR_LongTerm(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceStart(QStringLiteral("PR_LongTerm"));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage III"),
                             QStringLiteral("Implementation Plan"));
    dao::Recordset& topics = Marvikdata::Recordset(Marvikdata::PlanTable::Topics3);
    // MoveFirst needs a row to go to; with no topics only the header and signature lines are
    // printed.
    if (topics.RecordCount() > 0) {
        for (topics.MoveFirst(); !topics.IsEOF(); topics.MoveNext()) {
            const QString heading = PlanPages::TextField(topics, QStringLiteral("Heading"));
            const QString body = PlanPages::TextField(topics, QStringLiteral("Body"));
            printer.SetLeftIndent(0);
            printer.SetFontSize(heading.startsWith(QLatin1String("  ")) ? 11 : 12);
            u91Trace::TraceLine(heading);
            printer.SetBold(true);
            printer.PrintParagraph(heading);
            if (HasText(body)) {
                printer.SetLeftIndent(720);
                // The body's own formatting decides what is bold, not the heading's.
                printer.SetBold(false);
                printer.PrintParagraph(body);
            }
            printer.PrintParagraph(QString());
        }
    }
    printer.SetTableBorder(0);
    printer.SetLeftIndent(0);
    // Keeps the signature lines off the foot of the page: at exactly 12240 they stay here after
    // three empty lines, beyond it they start a new page after two.
    if (printer.CurrentY() > 12240) {
        printer.NewPage();
        printer.PrintParagraph(QString());
        printer.PrintParagraph(QString());
    } else {
        for (int i = 0; i < 3; ++i)
            printer.PrintParagraph(QString());
    }
    printer.SetFontSize(11);
    // A last topic without a body leaves the heading's bold on, so it is cleared here.
    printer.SetBold(false);
    PlanPages::PrintSignatureLines(
        printer, QStringLiteral("7380|2160;"),
        {PlanPages::Underscores(53), PlanPages::Underscores(15)},
        {QStringLiteral("Signature / Title"), QStringLiteral("Date and Time")});
    u8Print::PrintSet_Restore(printer);
    u91Trace::TraceFinished(QStringLiteral("PR_LongTerm"));
}

} // namespace marvik::r31Longterm
