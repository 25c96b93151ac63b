#pragma once

#include "worksheets/common/WorksheetForm.h"
#include "worksheets/setup/PrepFile.h"
#include "worksheets/setup/PrepFileList.h"
#include "worksheets/setup/PrepImport.h"

#include <array>
#include <vector>

class ItemListBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w12 "Import Data" of the Setup section: the four-step wizard that imports from a
// prep data file (*.fcd) of the Costs folder. Step 1 picks the file, step 2 the resource
// management areas, step 3 the representative locations of its zones, and the import copies
// them (and, on a data file's first import, the suppression resource master list) into the
// data file in one transaction. Step 4 shows the areas and zones the data file now holds and
// lets the user delete zones or start another import. Everything it changes is written at
// once; the frame has nothing to commit for it.
class frm12Import : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm12Import(QWidget* parent = nullptr);
    ~frm12Import() override;

    void Setup() override;
    // DBPrep_Close when a prep file is open; the trace.
    void Form_Unload() override;

    // The step panel on screen, 1 to 4; 0 before Setup.
    int CurrentStep() const { return m_step; }
    // The file list as built by Setup (entries 1 to n; entry 0 is the chosen file).
    const PrepFileEntry& ChosenFile() const { return m_chosen; }
    const PrepFile& OpenPrepFile() const { return m_prep; }

    // The button handlers, as the buttons run them.
    void cmdNext1_Click();
    void cmdNext2_Click();
    void cmdPrevious_Click(int index);
    void cmdFinish_Click();
    void cmdMore_Click();
    void cmdDeleteFMZ_Click();

private:
    // The layout that gives the step panels the room beyond the design (the buttons of steps 2
    // and 3 are the constructor's own).
    void StretchControls(QPushButton* next2, QPushButton* finish, QPushButton* previous2,
                         QPushButton* previous3);
    void SetupFCDGrid();
    void DisplayFCDFiles();
    void ShowStep(int step);
    // The lists of step 4 from the data file, and whether Delete FMZ shows.
    void ShowImported();
    // What the run is to bring: the entries chosen in steps 2 and 3 and, when due, the master
    // list. Asks before a changed master list is replaced and before zones the data file
    // already holds are added again; what the user declines is left out.
    ImportChoice ChooseImport();

    QLabel* m_lblSRML = nullptr;
    std::array<QFrame*, 5> m_pnlStep{};
    grid::FlexGrid* m_grdFCD = nullptr;
    QPushButton* m_cmdNext1 = nullptr;
    QListWidget* m_lstRMA = nullptr;
    QListWidget* m_lstFMZ = nullptr;
    ItemListBox* m_lstRMAList = nullptr;
    ItemListBox* m_lstFMZList = nullptr;
    QPushButton* m_cmdMore = nullptr;
    QPushButton* m_cmdDeleteFMZ = nullptr;

    int m_step = 0;
    std::vector<PrepFileEntry> m_files;
    PrepFileEntry m_chosen;
    PrepFile m_prep;
};

} // namespace tovala
