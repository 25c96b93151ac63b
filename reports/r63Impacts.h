#pragma once

#include "reports/ReportOptions.h"

#include <QString>

class c51Alternative;

namespace print {
class ReportPrinter;
}

// Report section 10, "Estimated Loss": for every alternative a block of a subheading and a
// table of the net value change of each resource and the loss of each threatened item in each
// outcome, with the outcome totals and the alternative's expected impact. One to four blocks
// go on a page at fixed heights, their number and the body's font size chosen from the number
// of rows a table has.
namespace r63Impacts {

struct Layout
{
    int blocksPerPage = 4;
    int fontSize = 9;
    bool operator==(const Layout&) const = default;
};

void PrintImpacts(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The two-digit code of the layout for the rows a block's table has: blocks a page, then the
// body's font size (49 for 8 rows or fewer ... 19 for 28 or more).
int GetLayoutCode();
// The layout of the code for the number of alternatives, which gives two or three of them a
// page to themselves where the code would leave them space to spare.
Layout AdjustedLayout(int code, int alternatives);
// One alternative's block at the current top margin.
void PrintAlternativeImpacts(print::ReportPrinter& printer, c51Alternative& alternative,
                             int fontSize);

} // namespace r63Impacts
