#pragma once

#include <functional>

// The pages of the sections that print a fixed number of alternatives a page (the decision
// tree, the comparison matrix and graphs).
namespace ReportPaging {

// Calls page(first, last) for positions 1..count in runs of perPage, and newPage between two
// runs (none after the last, none at all for count 0).
void ForEachPageOf(int count, int perPage, const std::function<void(int first, int last)>& page,
                   const std::function<void()>& newPage);

} // namespace ReportPaging
