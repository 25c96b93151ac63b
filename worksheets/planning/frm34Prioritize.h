#pragma once

#include "frame/ui/Worksheet.h"
#include "worksheets/common/FloodBar.h"

#include <QString>
#include <memory>
#include <vector>

class c41Objective;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w34 "Prioritize Objectives" of the Objectives section: a priority from 0 to 10 for
// every safety issue (grid grdSafety) and every objective (grid Grid1), typed in the number
// column or dragged on the bar beside it, with each one's weight in percent of its kind. Only
// the priorities are stored; the frame commits the worksheet with SaveChanges. Its trace lines
// name it "frmPrioritize", its loading and unloading too.
class frm34Prioritize : public Worksheet
{
    Q_OBJECT
public:
    explicit frm34Prioritize(QWidget* parent = nullptr);

    void Setup() override;
    // SaveChanges of the current safety issue, then of the current objective.
    void SaveChanges() override;
    // The trace only.
    void Form_Unload() override;

    grid::FlexGrid* grdSafety() const { return m_grdSafety; }
    grid::FlexGrid* Grid1() const { return m_grid1; }
    // The objects last entered, edited or pressed in either grid; nullptr before that.
    std::shared_ptr<c41Objective> CurrentSafetyIssue() const { return m_currentSafety; }
    std::shared_ptr<c41Objective> CurrentObjective() const { return m_currentObjective; }
    // The row object of a grid row, nullptr for the header or a row without one.
    std::shared_ptr<c41Objective> RowObject(grid::FlexGrid* grid, int row) const;

private:
    // What differs between the two grids.
    struct GridSide
    {
        grid::FlexGrid* grid = nullptr;
        std::shared_ptr<c41Objective>* current = nullptr;
        std::vector<std::shared_ptr<c41Objective>>* rows = nullptr;
        bool safety = false;
        QString name;
    };

    void SetupGrid(grid::FlexGrid* grid, const QString& header);
    void DisplaySafetyPriorities();
    void DisplayObjectivePriorities();
    void ShowPercents(grid::FlexGrid* grid);
    void SetPriorityFromMouse(float x, const GridSide& side);
    // Whether the row's object takes a priority on this grid.
    bool TakesPriority(const GridSide& side, int row) const;
    void ConnectGrid(GridSide side);

    void EnterCell(const GridSide& side);
    void BeforeEdit(const GridSide& side, int row, int col, bool& cancel);
    void ChangeEdit(const GridSide& side);
    void AfterEdit(const GridSide& side, int row, int col);
    void MouseDown(const GridSide& side, int button, float x);
    void MouseMove(const GridSide& side, int button, float x);
    void MouseUp(const GridSide& side, int button, float x);

    grid::FlexGrid* m_grdSafety = nullptr;
    grid::FlexGrid* m_grid1 = nullptr;
    std::vector<std::shared_ptr<c41Objective>> m_safetyRows;
    std::vector<std::shared_ptr<c41Objective>> m_objectiveRows;
    std::shared_ptr<c41Objective> m_currentSafety;
    std::shared_ptr<c41Objective> m_currentObjective;
    // The bars of both grids, with one drag row for the two.
    FloodBar m_floodBar{2};
};

} // namespace tovala
