#include "reports/ReportPaging.h"

#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/print/ReportPrinter.h"

#include <algorithm>

namespace ReportPaging {

void ForEachPageOf(int count, int perPage, const std::function<void(int first, int last)>& page,
                   const std::function<void()>& newPage)
{
    for (int first = 1; first <= count; first += perPage) {
        const int last = std::min(first + perPage - 1, count);
        page(first, last);
        if (last < count)
            newPage();
    }
}

void ShowSections(print::ReportPrinter& printer,
                  const std::function<void(c51Alternative& alternative)>& section)
{
    printer.SetCurrentX(printer.LeftMargin());
    printer.SetCurrentY(1440);
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        section(*alternative);
}

} // namespace ReportPaging
