#pragma once

#include "prep/PrepSRMaster.h"
#include "prep/frm3SRMasterAdd.h"
#include "worksheets/common/WorksheetForm.h"

#include <QPointer>

class MultiLineTextBox;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace vure {

// Step 3 "Suppression Resources" ("SRM"): the unit's suppression resource master list
// (SRMasterList), one grid row per resource in position order with its name, short name, units
// and cost per unit, and the note on the source of the cost data (SRDataSource). The grid is
// the working copy between commits: typed names, units and costs and the positions a move
// renumbers are written by UpdateTable, only for the rows that differ from the file. A resource
// added through the add dialog or deleted is in the file (or gone from it) at once.
class frm3SRMaster : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm3SRMaster(QWidget* parent = nullptr);
    ~frm3SRMaster() override;

    void Setup() override;
    // Writes the source note when it was edited since the last write.
    void SaveChanges() override;
    // Writes every grid row that differs from its stored row.
    void UpdateTable() override;
    // The unload writes the grid once more while a file is loaded.
    void Form_Unload() override;

    grid::FlexGrid* grdMasterList() const { return m_grdMasterList; }
    MultiLineTextBox* txtSource() const { return m_txtSource; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    // The add dialog last opened, nullptr once it is gone.
    frm3SRMasterAdd* PendingAdd() const { return m_pendingAdd; }

    // The number of resources listed.
    int ResourceCount() const;
    // For the add dialog: shows the resource it added (its key) at the position, 1 to the
    // count + 1, numbers the rows from there on by their place, and makes its name current.
    void InsertResourceRow(int position, const QString& longName, const QString& shortName,
                           const QString& units, float cost, qint32 key);

    void cmdAdd_Click();
    void cmdDelete_Click();

private:
    void SetupGrid();
    void LoadGrid();
    void MoveRow(int from, int to);
    // A grid row's resource as the commit writes it.
    PrepSRMaster::Row GridRow(int row) const;
    // Each row from the first on shows its place as its position.
    void Renumber(int first);

    void grdMasterList_EnterCell();
    void grdMasterList_KeyPressEdit(int row, int col, int& keyAscii);
    void grdMasterList_AfterEdit(int row, int col);
    void txtSource_Change();

    grid::FlexGrid* m_grdMasterList = nullptr;
    MultiLineTextBox* m_txtSource = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPointer<frm3SRMasterAdd> m_pendingAdd;
};

} // namespace vure
