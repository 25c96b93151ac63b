#pragma once

#include "platform/chart/BarChartControl.h"

class QWidget;

namespace chart {

// A new bar chart, a child of the parent. The first chart loads the chart library: from the
// program's own folder, or the copy a program linked with it has loaded already. Throws
// std::runtime_error, naming what failed, when the library cannot be loaded; the next chart
// tries again.
BarChartControl* NewBarChart(QWidget* parent);

} // namespace chart
