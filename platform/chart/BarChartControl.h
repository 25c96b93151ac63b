#pragma once

class QString;
class QWidget;

namespace chart {

// The chart types the worksheets use, numbered as the chart control's own constants.
enum class ChartType { Bar2d = 1 };

// What a program asks of a bar chart (BarChart): the chart is a library of its own, which a
// program loads when it makes its first chart (chart::NewBarChart), so that no program loads
// Qt Charts to start. A program reaches the chart only through this interface, which needs
// nothing of the library to build and link. Rows and columns count from 1.
class BarChartControl
{
public:
    virtual ~BarChartControl() = default;

    // The chart as the control placed on a form.
    virtual QWidget* Widget() = 0;

    virtual void SetChartType(ChartType type) = 0;
    virtual void SetRowCount(int rows) = 0;
    // The number of series; 0 clears the data.
    virtual void SetColumnCount(int columns) = 0;
    virtual void SetRowLabel(int row, const QString& label) = 0;
    virtual void SetColumnLabel(int column, const QString& label) = 0;
    virtual void SetData(int row, int column, const QString& text) = 0;
    virtual void SetStacking(bool stacking) = 0;
    virtual void SetShowLegend(bool show) = 0;
    // While Redraw is off, changes are kept but not drawn; turning it on again draws them all
    // at once (a fill of many cells redraws once instead of once a cell).
    virtual void SetRedraw(bool redraw) = 0;
};

} // namespace chart

// The chart library's entry point, which the loader finds by its name: a new chart, a child of
// the parent.
extern "C" chart::BarChartControl* TovalaNewBarChart(QWidget* parent);
