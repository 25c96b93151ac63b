/*
 * Prints one cost table for each zone: PrintAACTables hands PrintAACTable to the shared zone
 * section as a callback, which gets the table by zone key and turns the size classes into From, To
 * and Cost rows.
 */
#include "reports/r62AACTables.h"

#include "model/c35AACTable.h"
#include "model/g33FMZs.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/ZoneTableSections.h"

using numtext::Format;

namespace r62AACTables {

namespace {

const QString Columns = QStringLiteral(">1500|>1500|>1440;");

void PrintAACTable(print::ReportPrinter& printer, qint32 zoneKey)
{
    const auto table = g33FMZs::GetAACTable(zoneKey);
    ZoneTableSections::PrintTableHeader(
        printer, Columns, {QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Cost")});
    // The first row is built apart because no class before it can give its From; it is printed
    // even when its size and cost are 0.
    print::TableRows rows{{QStringLiteral("0"), Format(table->TopSize(1), QStringLiteral("0.00")),
                           Format(table->Cost(1), QStringLiteral("$0"))}};
    for (qint32 i = 2; i <= c35AACTable::ClassCount; ++i) {
        // A class is left out only when both values are 0; a size of 0 with a cost still gets a
        // row.
        if (table->TopSize(i) == 0 && table->Cost(i) == 0)
            continue;
        rows.push_back({FormatFromSize(table->TopSize(i - 1)),
                        Format(table->TopSize(i), QStringLiteral("#,0.00")),
                        Format(table->Cost(i), QStringLiteral("$0"))});
    }
    printer.TableString(Columns, rows);
}

} // namespace

void PrintAACTables(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    ZoneTableSections::PrintZoneSection(
        printer, options,
        {QStringLiteral("PrintAACTables"), QStringLiteral("AAC Tables"), 4, 3150, &PrintAACTable});
}

QString FormatFromSize(float topSize)
{
    const auto from = c35AACTable::NextLowerBound(topSize);
    return from ? Format(*from, QStringLiteral("#,0.00")) : QString();
}

} // namespace r62AACTables
