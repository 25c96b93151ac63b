#pragma once

#include "reports/ReportOptions.h"

#include <QString>

namespace print {
class ReportPrinter;
}

// Report section 9, "AAC Tables": each zone's suppression cost per acre by fire size class,
// four zones a page, as rows From, To and Cost.
namespace r62AACTables {

void PrintAACTables(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The From of a size class: the smallest size above the class before it, whose largest size is
// topSize; empty where that class ends at 0 or is open.
QString FormatFromSize(float topSize);

} // namespace r62AACTables
