/*
 * Prints a page that is completed by hand: an estimate line and a blank review table, followed by
 * the lines for the closing review. PrintSignaturePage saves the printer settings, prints the
 * header and title, runs the two parts in order and restores the settings. Each part sets its own
 * alignment, font size and weight first, so neither depends on what was printed before it.
 */
#include "reports/r82SignaturePage.h"

#include "frame/u91Trace.h"
#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

namespace r82SignaturePage {

using print::CellRange;
using print::TableCell;

void PrintSignaturePage(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PrintSignaturePage"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Daily Review"));
    PrintDailyReview(printer);
    PrintFinalReview(printer);
    u8Print::PrintSet_Restore(printer);
}

void PrintDailyReview(print::ReportPrinter& printer)
{
    printer.SetTextAlignment(7);
    printer.SetFontSize(10);
    printer.SetBold(false);
    // Without a selected alternative the estimate line is left out, while the review table is
    // still printed.
    if (const auto selected = g51Alternatives::GetSelectedAlternative()) {
        printer.SetTableBorder(0);
        // The three widths add up to 9420, the same as the eight columns of the review table, so
        // the two line up.
        printer.TableString(QStringLiteral(">1860|<1200|6360;"),
                            {{numtext::Format(selected->EstimatedCost(), QStringLiteral("$#,0")),
                              numtext::Format(selected->EstimatedSize(), QStringLiteral("#,0")),
                              QStringLiteral("Estimated target suppression cost and size")}});
    }
    printer.PrintParagraph(QString());

    // Every cell ruled, so that the empty rows can be filled in by hand.
    printer.SetTableBorder(7);
    // The cell settings below address the table that AddTable defines, so they stand between that
    // call and EndTable.
    printer.BeginTable();
    printer.AddTable(QStringLiteral("420|420|1020|720|480|4320|1080|960;"),
                     {QStringLiteral(" National Preparedness Level"),
                      QStringLiteral(" Regional Preparedness Level"),
                      QStringLiteral(" Suppression cost to date"), QStringLiteral(" Size to date"),
                      QStringLiteral("Selected alternative remains valid (Y or N)"),
                      QStringLiteral("By"), QStringLiteral("Date"), QStringLiteral("Time")},
                     {});
    printer.SetTableCell(TableCell::CellAlignment, CellRange(0, 1, 0, 5), 6);
    printer.SetTableCell(TableCell::CellAlignment, CellRange(0, 6, 0, 8), 4);
    printer.SetTableCell(TableCell::CategoryRow, CellRange(0), false);
    // The first five columns are only 420 to 1020 wide, too narrow for their long titles, so these
    // are turned. The last three titles stay upright.
    printer.SetTableCell(TableCell::RotatedText, CellRange(0, 1, 0, 5), true);
    // AddTable was given a heading and no body rows. The ten rows have to exist before their
    // heights are set below; row 0 is the heading, so they are rows 1 to 10.
    printer.SetTableCell(TableCell::RowCount, CellRange::WholeTable(), 10);
    // The turned titles need this height. Together with ten rows of 480 the table is 8700 high, a
    // sum to check before adding rows, since the final review follows on below it.
    printer.SetTableCell(TableCell::RowHeight, CellRange(0), 3900);
    printer.SetTableCell(TableCell::RowHeight, CellRange(1, 0, 10, 0), 480);
    printer.EndTable();
}

void PrintFinalReview(print::ReportPrinter& printer)
{
    printer.SetTextAlignment(7);
    printer.SetFontSize(12);
    printer.SetBold(true);
    // The empty lines take the font in force at the call: 12 point bold above the title, 11 point
    // regular after it.
    const auto twoEmpty = [&printer] {
        printer.PrintParagraph(QString());
        printer.PrintParagraph(QString());
    };
    twoEmpty();
    printer.PrintParagraph(QStringLiteral("Final Review"));
    printer.SetFontSize(11);
    printer.SetBold(false);
    twoEmpty();
    printer.PrintParagraph(QStringLiteral("The elements of the selected alternative were met on:"));
    twoEmpty();
    printer.PrintParagraph(QStringLiteral("Date:") + QString(26, QLatin1Char('_')) +
                           QStringLiteral("     Time:") + QString(22, QLatin1Char('_')));
    twoEmpty();
    printer.PrintParagraph(QStringLiteral("By:") + QString(58, QLatin1Char('_')));
    printer.PrintParagraph(QStringLiteral("Agency Administrator"));
}

} // namespace r82SignaturePage
