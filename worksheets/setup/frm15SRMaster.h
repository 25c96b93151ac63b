#pragma once

#include "model/g38SRTypes.h"
#include "worksheets/common/WorksheetForm.h"
#include "worksheets/setup/frm15zSRMAdd.h"

#include <QPointer>
#include <memory>

class MultiLineTextBox;
class QPushButton;
class c38SRType;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w15 "Suppression Resource List" of the Setup section: the suppression resource
// master list of the data file (SRTypes), one grid row per type with its position, names, unit
// and unit cost, and the note on the source of the cost data (SRDataSource). A type moves when
// a new position is typed; types are added through the add dialog and deleted unless a
// resource use refers to them. Every edit is written when it ends; renumbered rows at once.
// The worksheet reads its own fresh list; when it is left the frame drops the cached list so
// that every other worksheet reads the changed one.
class frm15SRMaster : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm15SRMaster(QWidget* parent = nullptr);
    ~frm15SRMaster() override;

    void Setup() override;
    // Ends an edit still open in the grid, writes every changed type, then the source note.
    void SaveChanges() override;

    // The type of the row last entered, nullptr when none.
    std::shared_ptr<c38SRType> CurrentType() const { return m_type; }
    // The type a grid row shows, nullptr for the header and rows beyond the list.
    std::shared_ptr<c38SRType> RowType(int row) const;
    // The add dialog waiting for the user, nullptr when none is open.
    frm15zSRMAdd* PendingAdd() const { return m_pendingAdd; }

    // For the add dialog: the number of types listed, and the listed types in row order.
    int TypeCount() const;
    SRTypeRows TypeRows() const;
    // Shows a type the add dialog added at its position: the row and its object, the positions
    // of the rows after it as the data model renumbered them; the new row becomes current at
    // its name.
    void InsertTypeRow(const std::shared_ptr<c38SRType>& type);
    // Reads the list again from the data file (after a failed addition).
    void LoadGrid();

    void cmdAdd_Click();
    void cmdDelete_Click();

private:
    void SetupGrid();
    void LoadRow(int row, const std::shared_ptr<c38SRType>& type);
    void MoveRow(int from, int to);
    // Each row's position cell shows its type's position.
    void ShowPositions();

    void grdMasterList_EnterCell();
    void grdMasterList_BeforeEdit(int row, int col, bool& cancel);
    void grdMasterList_ChangeEdit();
    void grdMasterList_AfterEdit(int row, int col);
    void txtSource_Change();

    grid::FlexGrid* m_grdMasterList = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    MultiLineTextBox* m_txtSource = nullptr;

    std::shared_ptr<c38SRType> m_type;
    QPointer<frm15zSRMAdd> m_pendingAdd;
};

} // namespace tovala
