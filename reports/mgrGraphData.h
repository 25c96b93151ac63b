#pragma once

#include <QtGlobal>

#include <optional>

// The colour and the brush pattern of each series of the drawn comparison graphs: series 1 the
// safety bar, the first objective category or the suppression cost; 2 the second category or
// the resource values; 3 the third category or the total; 4 and 5 further categories.
namespace mgrGraphData {

// The colour reference of series 1 to 5 (red in the low byte); none for any other series.
std::optional<long> SeriesColor(qint32 series);
// The brush pattern code of series 1 to 5; none for any other series.
std::optional<int> SeriesPattern(qint32 series);

} // namespace mgrGraphData
