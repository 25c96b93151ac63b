#pragma once

#include "frame/ui/WorksheetDispatch.h"
#include "model/c68SRUseList.h"
#include "worksheets/common/WorksheetForm.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ItemListBox;
class QLabel;
class QPushButton;
class c51Alternative;
class c53Outcome;
class c68SRUse;

namespace grid {
class FlexGrid;
}

namespace tovala {

class frmCopy1;
class frmCopy2;
class frmCopyBase;

// Worksheet w45 "Suppression Resources" of the Alternatives section: for each outcome of each
// alternative the suppression resources it would need (types of the master list, each with a
// quantity and a number of time periods) and their total cost. A click on the master list adds
// a use; quantities and periods are typed into the grid; the "#" column moves a row; rows are
// deleted without asking. Moving to an outcome with an empty list offers to start it from
// another outcome's list (frmCopy1); while the worksheet is loaded, Edit menu item 8 copies
// another outcome's list into the shown one (frmCopy2).
class frm45SRUseList : public WorksheetForm, public ResourceListCopier
{
    Q_OBJECT
public:
    explicit frm45SRUseList(QWidget* parent = nullptr);
    ~frm45SRUseList() override;

    void Setup() override;
    // Saves the current use when there is one (an edit still open in the grid is ended first).
    void SaveChanges() override;
    // Hides Edit menu item 8 again.
    void Form_Unload() override;

    // Edit menu item 8: opens "Copy resource list" for the shown outcome.
    void CopySRListToCurrentList() override;

    // The outcome shown, nullptr when the file has no alternative.
    std::shared_ptr<c53Outcome> CurrentOutcome() const { return m_outcome; }
    std::shared_ptr<c51Alternative> CurrentAlternative() const { return m_alternative; }
    // The use of the grid row last entered, nullptr when none.
    std::shared_ptr<c68SRUse> CurrentUse() const { return m_use; }
    // The copy dialog waiting for the user's answer, nullptr when none is open.
    frmCopy1* PendingCopy1() const;
    frmCopy2* PendingCopy2() const;

private:
    void SetupGrid();
    void SelectFirstOutcome();
    void SelectionChangeDialog();
    void CopyOfferAnswered(const frmCopy1& dialog);
    void CopyAnswered(const frmCopy2& dialog);
    void DisplayOutcome();
    void ShowOutcomeSummary();
    void ShowSRList();
    void ShowSRUseRow(const std::shared_ptr<c68SRUse>& use, int r);
    void ShowRowCost(const c68SRUse& use, int r);
    void ShowTotalCost();
    void MoveRow(int o, int p);
    // The uses of the grid rows in row order.
    SRUseRows RowUses() const;
    void ResetNameColours();
    void DeleteRow();
    // The use attached to a grid row, nullptr for the header and rows without one.
    std::shared_ptr<c68SRUse> RowUse(int r) const;

    void lstAlternatives_Click();
    void lstOutcomes_Click();
    void lstSRMaster_Click();
    void grdSRList_EnterCell();
    void grdSRList_LeaveCell();
    void grdSRList_BeforeEdit(int row, int col, bool& cancel);
    void grdSRList_KeyPressEdit(int row, int col, int& keyAscii);
    void grdSRList_ChangeEdit();
    void grdSRList_AfterEdit(int row, int col);
    void grdSRList_KeyDown(int& keyCode, int shift);
    void cmdDelete_Click();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows Edit menu item 8, or hides it.
    static void ShowCopyMenuItem(bool visible);

    QLabel* m_lblInstructions = nullptr;
    ItemListBox* m_lstAlternatives = nullptr;
    ItemListBox* m_lstOutcomes = nullptr;
    QLabel* m_pnlSize = nullptr;
    QLabel* m_pnlContain = nullptr;
    QLabel* m_pnlControl = nullptr;
    ItemListBox* m_lstSRMaster = nullptr;
    grid::FlexGrid* m_grdSRList = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QLabel* m_pnlCost = nullptr;

    std::shared_ptr<c51Alternative> m_alternative;
    std::shared_ptr<c53Outcome> m_outcome;
    std::shared_ptr<c51Alternative> m_previousAlternative;
    std::shared_ptr<c53Outcome> m_previousOutcome;
    std::shared_ptr<c68SRUse> m_use;
    QPointer<frmCopyBase> m_pendingCopy;
    // The offer last set up without being shown (no outcome had a list to copy).
    QPointer<frmCopy1> m_idleCopy1;
    // The master list's entry before a mouse press: a click on the entry already selected
    // changes no selection, yet adds one more use of it.
    int m_masterRowBeforePress = -1;
};

} // namespace tovala
