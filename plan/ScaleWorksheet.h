#pragma once

#include "plan/PlanForm.h"
#include "plan/ScaleChart.h"

#include <array>
#include <vector>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace marvik {

// The worksheets that place the fire on four three-point scales around a chart (the relative
// risk rating and the Stage III need assessment). Each scale is a group of three options,
// numbered 10 x scale + position ("optValue(21)"): scales 1 and 3 left and right of the chart,
// one above the other with position 2 at the top; scales 2 and 4 above and below it, side by
// side with position 2 at the left, as bare circles whose captions are labels of their own
// ("lblValue(21)") that select them when clicked. An option that becomes selected, by the user,
// its label or the code that shows the stored positions, moves its end of a chart line and
// stores its position at once.
class ScaleWorksheet : public PlanForm
{
    Q_OBJECT
public:
    // A scale's caption and the captions of its positions 0, 1 and 2 (nullptr: none).
    struct Scale
    {
        const char* caption;
        std::array<const char*, 3> positions;
    };

    QRadioButton* optValue(int n) const;
    QLabel* lblValue(int n) const;
    ScaleChart* picChart() const { return m_chart; }
    // The position of the selected option of scale key (1 to 4); 0 when none is selected.
    int SelectedPosition(int key) const;

protected:
    ScaleWorksheet(const QString& id, int helpContext, ScaleChart::Kind kind,
                   const std::array<Scale, 4>& scales, QWidget* parent);

    // Selects the option of each scale's position (0 to 2), scale 1 first.
    void SelectPositions(const std::array<int, 4>& positions);
    // Stores a chosen position (the handler's step 2 or 3).
    virtual void StorePosition(int key, int position) = 0;
    // What follows the store (the risk shows its rating).
    virtual void AfterChoice() {}
    // The trace text of an option number outside the twelve.
    virtual QString UnexpectedOptionText() const = 0;

    // A control of the worksheet's own that moves with the chart.
    void KeepWithChart(QWidget* control) { m_withChart.push_back(control); }
    // The last step of a worksheet's constructor, once all its controls stand where designed:
    // the chart, its scales and what moves with them stay together in the middle of the room
    // the window gives.
    void MakeLayout();

    // The place of the chart in twips, as designed.
    static constexpr int ChartLeft = 2880;
    static constexpr int ChartTop = 1560;

private:
    void optValue_Click(int n);

    ScaleChart* m_chart = nullptr;
    std::array<QButtonGroup*, 4> m_groups{};
    std::vector<QWidget*> m_withChart;
};

} // namespace marvik
