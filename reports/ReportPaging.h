#pragma once

#include <functional>

class c51Alternative;

namespace print {
class ReportPrinter;
}

// How the sections that print the alternatives one by one place them on their pages.
namespace ReportPaging {

// Calls page(first, last) for positions 1..count in runs of perPage, and newPage between two
// runs (none after the last, none at all for count 0).
void ForEachPageOf(int count, int perPage, const std::function<void(int first, int last)>& page,
                   const std::function<void()>& newPage);

// The sections that print one table per alternative, one after the other: from the left margin
// at y 1440, each alternative in the stored order; the printer breaks the pages.
void ShowSections(print::ReportPrinter& printer,
                  const std::function<void(c51Alternative& alternative)>& section);

} // namespace ReportPaging
