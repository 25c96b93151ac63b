#pragma once

#include "platform/chart/BarChartControl.h"

class QWidget;

namespace chart {

// A new bar chart, a child of the parent. The first chart loads the chart library: the one in
// the program's own folder, else the copy a program linked with it has loaded already or the
// one of the program's library folders. Throws std::runtime_error, naming what failed, when the
// library cannot be loaded; the next chart tries again.
BarChartControl* NewBarChart(QWidget* parent);

} // namespace chart
