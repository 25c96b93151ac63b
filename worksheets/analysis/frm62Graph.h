#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <array>

class QLabel;

namespace chart {
class BarChartControl;
}

namespace tovala {

// Worksheet w62 "Graph" of the Comparison section (form caption "Comparison Graph"): every
// alternative side by side in three bar charts, one above the other: the expected safety
// score, the expected score of each active objective category (stacked), and the expected
// suppression cost, expected loss and their total in thousands of dollars drawn below zero. It
// only reads the data model; the charts are filled once, in Setup, and the frame commits
// nothing for it. The basic edition's graph has no safety chart and keeps its design layout.
class frm62Graph : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm62Graph(QWidget* parent = nullptr);

    void Setup() override;

    void DisplaySafetyChart(chart::BarChartControl& chart);
    void DisplayCriteriaChart(chart::BarChartControl& chart);
    void DisplayCostChart(chart::BarChartControl& chart);
    // Lays the three captions and charts out over the form's height.
    void ResizeCharts();

protected:
    // The two charts of objectives and financial impact, one above the other, laid out once.
    struct WithoutSafetyChart
    {
    };
    frm62Graph(QWidget* parent, WithoutSafetyChart);

    chart::BarChartControl* chtCriteria() const { return m_chtCriteria; }
    chart::BarChartControl* chtCosts() const { return m_chtCosts; }

    void resizeEvent(QResizeEvent* event) override;

private:
    // Label1(n), placed in twips; a chart control, placed in twips.
    void MakeCaption(int n, const QString& text, int top, int width);
    chart::BarChartControl* MakeChart(const char* name, int left, int top, int width, int height);
    // The common first steps of the three fills: the chart's data cleared, the bar type, one
    // row per alternative with its label cut to 28 characters. The cost chart names its three
    // series between the row count and the row labels.
    void StartChart(chart::BarChartControl& chart, const QStringList& costColumns = {});

    chart::BarChartControl* m_chtSafety = nullptr;
    chart::BarChartControl* m_chtCriteria = nullptr;
    chart::BarChartControl* m_chtCosts = nullptr;
    // Label1(1) to Label1(3).
    std::array<QLabel*, 4> m_label{};
};

} // namespace tovala
