/*
 * Prints the decision section down the page: the selected alternative, the topics, then the
 * signature lines. PrintSelectedAlternative has to run before PrintTopics, which relies on the
 * topic margins already being set and sets them itself only after a page break. Such a break swaps
 * the saved print settings for a new record, so the settings stack ends the section as deep as it
 * began.
 */
#include "reports/r81Summary.h"

#include "frame/u91Trace.h"
#include "model/c0Item.h"
#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "model/g8Summary.h"
#include "platform/print/ReportPrinter.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

namespace r81Summary {

void PrintSummary(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PrintSummary"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Decision Summary"));
    PrintSelectedAlternative(printer);
    g0Items::ItemArray topics;
    g8Summary::GetSummaryItems(topics);
    PrintTopics(printer, topics);
    PrintSignatureBlock(printer);
    u8Print::PrintSet_Restore(printer);
}

void SetTopicPage(print::ReportPrinter& printer)
{
    printer.SetTopMargin(1440);
    printer.SetLeftMargin(2880);
    printer.SetRightMargin(1440);
    printer.SetFontSize(11);
    printer.SetCurrentY(1440);
}

void PrintSelectedAlternative(print::ReportPrinter& printer)
{
    SetTopicPage(printer);
    // The heading starts 1800 twips to the left of the 2880 margin, so it hangs out beside the
    // text below it.
    printer.SetCurrentX(1080);
    printer.SetBold(true);
    printer.PrintParagraph(QStringLiteral("Selected Alternative"));
    printer.SetBold(false);
    // With no alternative selected, the heading is followed by the empty line alone.
    if (const auto selected = g51Alternatives::GetSelectedAlternative())
        printer.PrintParagraph(selected->Label());
    printer.PrintParagraph(QString());
}

void PrintTopics(print::ReportPrinter& printer, const g0Items::ItemArray& topics)
{
    for (const auto& topic : topics) {
        BreakPageBeforeTopic(printer, *topic);
        printer.SetCurrentX(1080);
        printer.SetBold(true);
        printer.PrintParagraph(topic->Heading());
        printer.SetBold(false);
        printer.PrintParagraph(topic->Body());
        printer.PrintParagraph(QString());
    }
}

// From y 9000, a body ending at 13000 stays, as 13000 + 600 = 13600; one ending at 13100 gives
// 13700 and moves to a new page. A topic starting at y 8000 or higher up stays put however long it
// is.
void BreakPageBeforeTopic(print::ReportPrinter& printer, const c0Item& topic)
{
    if (printer.CurrentY() <= 8000)
        return;
    // The heading is not measured: the 600 twips stand for it and the spacing.
    printer.MeasureParagraph(topic.Body());
    if (printer.OutputExtent().y2 + 600 <= 13680)
        return;
    // The page is started under the settings saved before the section, then they are saved again
    // for the final restore. The caller must hold a saved record: without one the restore does
    // nothing and the save leaves an extra record behind.
    u8Print::PrintSet_Restore(printer);
    printer.NewPage();
    u8Print::PrintSet_Save(printer);
    SetTopicPage(printer);
}

void PrintSignatureBlock(print::ReportPrinter& printer)
{
    printer.SetLeftMargin(1440);
    // Up to y 12240 the block follows on the same page; below that it moves to a new one, where
    // the fixed y 5000 overrides the height of the two empty paragraphs.
    if (printer.CurrentY() > 12240) {
        printer.NewPage();
        printer.PrintParagraph(QString());
        printer.PrintParagraph(QString());
        printer.SetCurrentY(5000);
    } else {
        printer.PrintParagraph(QString());
        printer.PrintParagraph(QString());
    }
    printer.SetTableBorder(0);
    const QString line45 = QString(45, QLatin1Char('_'));
    const QString blank = QStringLiteral(" ");
    printer.TableString(QStringLiteral("2880|6660;"),
                        {{QStringLiteral("Analysis prepared by:"), line45},
                         {blank, blank},
                         {QString(), line45},
                         {blank, blank},
                         {blank, blank},
                         {blank, blank}});
    // The column widths are those of the table above in reverse, so both tables are 9540 wide.
    printer.TableString(
        QStringLiteral("6660|2880;"),
        {{QString(48, QLatin1Char('_')), QString(20, QLatin1Char('_'))},
         {QStringLiteral("Agency Administrator Approval"), QStringLiteral("Date/Time")}});
}

} // namespace r81Summary
