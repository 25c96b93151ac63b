/*
 * Prints one value table for each zone, resources down and intensity levels across. PrintNVCTables
 * passes PrintNVCTable as a callback to the shared zone section, which supplies the key by which
 * the zone's table is fetched.
 */
#include "reports/r65NVCTables.h"

#include "model/c34NVCTable.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/ZoneTableSections.h"

namespace r65NVCTables {

namespace {

// One name column and six level columns. Header and rows use the same format, so they line up
// although each row is its own table; a change of LevelCount needs a matching change here.
const QString Columns = QStringLiteral("3000!|^1020!|^1020!|^1020!|^1020!|^1020!|^1020!;");

void PrintNVCTable(print::ReportPrinter& printer, qint32 zoneKey)
{
    const auto table = g33FMZs::GetNVCTable(zoneKey);
    // The empty first cell stands above the resource names.
    QStringList header{QString()};
    for (qint32 level = 1; level <= c34NVCTable::LevelCount; ++level)
        header << QStringLiteral("FIL ") + QString::number(level);
    ZoneTableSections::PrintTableHeader(printer, Columns, header);
    // Every resource, also one whose values are all 0.
    for (qint32 r = 1; r <= c34NVCTable::ResourceCount; ++r) {
        print::TableRow row{g34NVCResources::GetResourceName(r)};
        for (qint32 level = 1; level <= c34NVCTable::LevelCount; ++level)
            row << numtext::SingleText(table->NVCCellValue(r, level));
        printer.TableString(Columns, {row});
    }
}

} // namespace

void PrintNVCTables(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    ZoneTableSections::PrintZoneSection(
        printer, options,
        {QStringLiteral("PrintNVCTables"), QStringLiteral("NVC Tables"), 3, 4200, &PrintNVCTable});
}

} // namespace r65NVCTables
