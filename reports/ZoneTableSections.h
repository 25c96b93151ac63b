#pragma once

#include "reports/ReportOptions.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace print {
class ReportPrinter;
}

// The two sections that print a per-acre table of each fire management zone, a fixed number of
// zone blocks a page under a subheading each, or without zones the unit's one table under the
// title: the cost per acre tables (section 9) and the net value change tables (section 12).
namespace ZoneTableSections {

struct ZoneSection
{
    QString trace;
    QString title;
    int blocksPerPage = 1;
    long blockHeight = 0;
    // Prints the table of the zone of the key (0: the unit's table of a file without zones) at
    // the current position.
    std::function<void(print::ReportPrinter& printer, qint32 zoneKey)> printTable;
};

void PrintZoneSection(print::ReportPrinter& printer, const reports::ReportOptions& options,
                      const ZoneSection& section);

// The start both tables share: two empty lines at 10 points, then the header row at the bold
// setting in force, then 9 points, border 3 and bold off for the body.
void PrintTableHeader(print::ReportPrinter& printer, const QString& format,
                      const QStringList& header);

} // namespace ZoneTableSections
