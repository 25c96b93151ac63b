#include "reports/ReportPaging.h"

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

} // namespace ReportPaging
