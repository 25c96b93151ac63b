#include "platform/chartload/ChartLoad.h"

#include "platform/libload/LibraryLoad.h"

namespace chart {

BarChartControl* NewBarChart(QWidget* parent)
{
    // Found once; a failed load throws out of the initialisation, so the next chart tries anew.
    static const auto factory = reinterpret_cast<decltype(&TovalaNewBarChart)>(
        libload::Entry(TOVALA_CHART_LIBRARY, "TovalaNewBarChart",
                       "The chart library could not be loaded", "The chart library has no charts"));
    return factory(parent);
}

} // namespace chart
