#pragma once

#include "platform/chart/BarChartControl.h"

#include <QChartView>
#include <QString>
#include <QStringList>

#include <vector>

class QGraphicsSimpleTextItem;

namespace chart {

// The comparison worksheets' bar chart, filled like the chart control it stands in for: a
// data grid of rows (the bars' categories, one per alternative) and columns (the series, named
// in the legend), one value per cell handed over as text. Rows and columns count from 1.
// Every change redraws the chart; the getters give back what was set, for tests.
// The row labels are drawn as plain text under their bars and fitted anew to the room each bar
// has whenever the plot area changes: whole when they fit, else shortened with an ellipsis, else
// their first word alone (an alternative's letter, cut where even that does not fit), so that
// even narrow bars are told apart.
class BarChart : public QChartView, public BarChartControl
{
    Q_OBJECT

public:
    explicit BarChart(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }

    ChartType GetChartType() const { return m_type; }
    void SetChartType(ChartType type) override;

    int RowCount() const { return int(m_rowLabels.size()); }
    void SetRowCount(int rows) override;
    int ColumnCount() const { return int(m_columns.size()); }
    void SetColumnCount(int columns) override;

    QString RowLabel(int row) const;
    void SetRowLabel(int row, const QString& label) override;
    void SetColumnLabel(int column, const QString& label) override;
    // The names of the series, in column order.
    QStringList SeriesNames() const;

    // The value of a cell as it was handed over, and as the number drawn (0 for a text that is
    // not a number).
    QString Data(int row, int column) const;
    double Value(int row, int column) const;
    void SetData(int row, int column, const QString& text) override;

    // Stacked: each row's bar is the sum of its series, one segment per series.
    bool Stacking() const { return m_stacking; }
    void SetStacking(bool stacking) override;
    bool ShowLegend() const { return m_showLegend; }
    void SetShowLegend(bool show) override;

    // Colour of a series as &HBBGGRR; each series starts with a colour of its own.
    long SeriesColor(int column) const;
    void SetSeriesColor(int column, long colour);

    void SetRedraw(bool redraw) override;

    QString Title() const { return m_title; }
    void SetTitle(const QString& title);
    void SetValueAxisTitle(const QString& title);

    // The value axis: scaled to the data (0 always included) until a fixed range is set.
    bool AutoScale() const { return m_autoScale; }
    void SetValueAxisRange(double minimum, double maximum);
    double ValueAxisMinimum() const;
    double ValueAxisMaximum() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Column
    {
        QString label;
        long colour = 0;
        std::vector<QString> data;
    };

    bool ValidCell(int row, int column) const;
    void Rebuild();
    void DrawRowLabels(const QFont& font, const QBrush& brush);
    void FitRowLabels();
    void FitValueTicks();

    ChartType m_type = ChartType::Bar2d;
    std::vector<QString> m_rowLabels;
    std::vector<Column> m_columns;
    bool m_stacking = false;
    bool m_showLegend = false;
    bool m_autoScale = true;
    bool m_redraw = true;
    double m_minimum = 0;
    double m_maximum = 0;
    QString m_title;
    QString m_valueAxisTitle;
    // The row labels the last redraw drew, cut to the shown length, and their text items, one a
    // row, children of the chart.
    std::vector<QString> m_drawnLabels;
    std::vector<QGraphicsSimpleTextItem*> m_labelItems;
    // The ticks the value axis was given for its scale, of which a short plot shows fewer.
    int m_valueTicks = 0;
    bool m_labelsToFit = false;
};

} // namespace chart
