/*
 * Runs the frame around a table whose contents the caller's printTable supplies. PrintZoneSection
 * saves the print settings, prints header and title, calls printTable once per zone or once with
 * key 0, and restores the settings.
 */
#include "reports/ZoneTableSections.h"

#include "frame/u91Trace.h"
#include "model/c33FMZ.h"
#include "model/g33FMZs.h"
#include "platform/print/ReportPrinter.h"
#include "reports/ReportPaging.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

namespace ZoneTableSections {

void PrintZoneSection(print::ReportPrinter& printer, const reports::ReportOptions& options,
                      const ZoneSection& section)
{
    u91Trace::TraceLine(section.trace);
    u8Print::PrintSet_Save(printer);
    // Read before anything is printed, so FixedBlocks receives the margin in force on entry.
    const long savedTopMargin = printer.TopMargin();
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, section.title);
    printer.SetTextAlignment(7);
    const qint32 zones = g33FMZs::FMZCount();
    if (zones > 0) {
        const long height = section.blockHeight;
        // With a block height of 4000, slot 0 gives 1440 and slot 1 gives 5440.
        ReportPaging::FixedBlocks blocks(
            printer, section.blocksPerPage, [height](int slot) { return slot * height + 1440; },
            savedTopMargin);
        const auto& fmzs = g33FMZs::GetFMZs();
        // Zones are numbered from 1, so the last one is the count itself.
        for (qint32 z = 1; z <= zones; ++z) {
            const auto& zone = fmzs.At(z);
            // Must come before the subheading, which takes its place from the printer's top
            // margin.
            blocks.PlaceNext();
            printer.PrintParagraph(QString());
            // The subheading leaves bold on, so the table's header row prints bold.
            ReportUtilities::PrintSubheading(printer, QStringLiteral("Fire Management Zone: ") +
                                                          zone->ItemName());
            section.printTable(printer, zone->ItemKey());
        }
    } else {
        // No block is placed on this path, so the margin is set directly.
        printer.SetTopMargin(2880);
        section.printTable(printer, 0);
    }
    u8Print::PrintSet_Restore(printer);
}

void PrintTableHeader(print::ReportPrinter& printer, const QString& format,
                      const QStringList& header)
{
    printer.SetTextAlignment(7);
    printer.SetFontSize(10);
    printer.PrintParagraph(QString());
    printer.PrintParagraph(QString());
    printer.SetTableBorder(0);
    printer.TableString(format, {header});
    printer.SetFontSize(9);
    printer.SetTableBorder(3);
    printer.SetBold(false);
}

} // namespace ZoneTableSections
