#pragma once

#include <QChartView>
#include <QString>
#include <QStringList>

#include <vector>

class QGraphicsSimpleTextItem;

namespace chart {

// The chart types the worksheets use, numbered as the chart control's own constants.
enum class ChartType { Bar2d = 1 };

// The comparison worksheets' bar chart, filled like the chart control it stands in for: a
// data grid of rows (the bars' categories, one per alternative) and columns (the series, named
// in the legend), one value per cell handed over as text. Rows and columns count from 1.
// Every change redraws the chart; the getters give back what was set, for tests.
// The row labels are drawn as plain text under their bars and fitted anew to the room each bar
// has whenever the plot area changes: whole when they fit, else shortened with an ellipsis, else
// their first word alone (an alternative's letter, cut where even that does not fit), so that
// even narrow bars are told apart.
// The chart is a library of its own, which a program loads when it makes its first chart
// (chart::NewBarChart), so that no program loads Qt Charts to start. A program calls the chart
// only through its virtual members, which need nothing of the library at link time.
class BarChart : public QChartView
{
    Q_OBJECT

public:
    explicit BarChart(QWidget* parent = nullptr);

    ChartType GetChartType() const { return m_type; }
    virtual void SetChartType(ChartType type);

    int RowCount() const { return int(m_rowLabels.size()); }
    virtual void SetRowCount(int rows);
    // The number of series; 0 clears the data.
    int ColumnCount() const { return int(m_columns.size()); }
    virtual void SetColumnCount(int columns);

    virtual QString RowLabel(int row) const;
    virtual void SetRowLabel(int row, const QString& label);
    virtual void SetColumnLabel(int column, const QString& label);
    // The names of the series, in column order.
    virtual QStringList SeriesNames() const;

    // The value of a cell as it was handed over, and as the number drawn (0 for a text that is
    // not a number).
    virtual QString Data(int row, int column) const;
    virtual double Value(int row, int column) const;
    virtual void SetData(int row, int column, const QString& text);

    // Stacked: each row's bar is the sum of its series, one segment per series.
    bool Stacking() const { return m_stacking; }
    virtual void SetStacking(bool stacking);
    bool ShowLegend() const { return m_showLegend; }
    virtual void SetShowLegend(bool show);

    // Colour of a series as &HBBGGRR; each series starts with a colour of its own.
    virtual long SeriesColor(int column) const;
    virtual void SetSeriesColor(int column, long colour);

    // While Redraw is off, changes are kept but not drawn; turning it on again draws them all
    // at once (a fill of many cells redraws once instead of once a cell).
    virtual void SetRedraw(bool redraw);

    QString Title() const { return m_title; }
    virtual void SetTitle(const QString& title);
    virtual void SetValueAxisTitle(const QString& title);

    // The value axis: scaled to the data (0 always included) until a fixed range is set.
    bool AutoScale() const { return m_autoScale; }
    virtual void SetValueAxisRange(double minimum, double maximum);
    virtual double ValueAxisMinimum() const;
    virtual double ValueAxisMaximum() const;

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

// The library's entry point, which the loader finds by its name: a new chart, a child of the
// parent.
extern "C" Q_DECL_EXPORT chart::BarChart* TovalaNewBarChart(QWidget* parent);
