#pragma once

#include "plan/ContentsTree.h"
#include "worksheets/common/WorksheetForm.h"

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace marvik {

// Worksheet w42 "Table of Contents" of the Report section: the plan's documentation checklist
// in a grid, the top-level sections shaded and their products indented by four blanks, with
// Needed and Completed tick boxes. Ticks are written when the click ends, names when their
// cell edit ends (or by Update before Add, Delete, leaving the worksheet, a file action and
// exit). Add Subsection adds a product as the last one of the current section; Delete
// Subsection deletes the current product with the products below it. After every change of
// the outline the grid is shown again from the table, so the two never differ.
class frm42Contents : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm42Contents(QWidget* parent = nullptr);

    void Setup() override;
    // Writes the pending name edit, if any.
    void Update() override;
    void Form_Unload() override;

    grid::FlexGrid* Grid1() const { return m_grid; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    const ContentsTree::ContentsMap& ContentsMap() const { return m_map; }

    void cmdAdd_Click();
    void cmdDelete_Click();

private:
    void SetupGrid();
    void BuildContentsMap();
    void DisplayOutline();
    void SetDeleteMode();
    // The map entry of the grid's current row (the first row while none is current).
    int CurrentEntry() const;

    void Grid1_EnterCell();
    void Grid1_BeforeEdit(int row, int col, bool& cancel);
    void Grid1_ChangeEdit();
    void Grid1_AfterEdit(int row, int col);

    grid::FlexGrid* m_grid = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    ContentsTree::ContentsMap m_map;

    // The name being typed: the row's key, whether the row is shown indented, the editor's text.
    struct PendingName
    {
        bool pending = false;
        qint32 key = 0;
        bool indented = false;
        QString text;
    } m_pendingName;
};

} // namespace marvik
