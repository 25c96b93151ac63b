#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <memory>
#include <vector>

class c36ThreatenedItem;
class c66ItemImpact;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w55 "Values Threatened" of the Analysis section (full edition): the fire's list of
// threatened items, named in place in grdItems, and for the item selected there its estimated
// dollar loss in every outcome (grdImpacts). The losses are the form's own c66ItemImpact
// objects, one per outcome row, pointed at each item shown. The frame commits it with
// SaveChanges and then releases the alternatives, so that the outcomes read the losses again.
// The basic edition shows it as its Loss Analysis (w54), with a loss cell a character shorter
// and no filter on what is typed.
class frm55ItemImpacts : public WorksheetForm
{
    Q_OBJECT
public:
    static constexpr int LossCol = 3;

    explicit frm55ItemImpacts(QWidget* parent = nullptr);

    void Setup() override;
    // SaveChanges of the current item, then of the current item impact (each writes only when
    // dirty).
    void SaveChanges() override;

    grid::FlexGrid* grdItems() const { return m_grdItems; }
    grid::FlexGrid* grdImpacts() const { return m_grdImpacts; }
    QPushButton* cmdAddItem() const { return m_cmdAdd; }
    QPushButton* cmdDeleteItem() const { return m_cmdDelete; }
    QLabel* lblCriterion() const { return m_lblCriterion; }
    std::shared_ptr<c36ThreatenedItem> CurrentItem() const { return m_item; }
    // The loss object of an outcome row, nullptr for another row.
    std::shared_ptr<c66ItemImpact> Impact(int row) const;

protected:
    // Where the editions' worksheets differ.
    struct Variant
    {
        QString id;
        int lossLength;  // the most characters a loss cell takes
        bool filterKeys; // only digits may be typed into a loss
        // Pending events are processed as soon as a loss cell's editor opens.
        bool eventsAfterEditorOpens;
    };
    frm55ItemImpacts(QWidget* parent, const Variant& variant);

private:
    void SetupItemGrid();
    void SetupImpactGrid();
    void CreateImpacts();
    void Display();
    void ShowCurrentItem();
    void ShowImpacts(qint32 itemKey);
    // Every column as wide as its texts need, at least as designed; the labels take the rest.
    void FitImpactColumns();
    void ClearImpacts();
    std::shared_ptr<c36ThreatenedItem> RowItem(int row) const;

    void grdItems_EnterCell();
    void grdItems_ChangeEdit();
    void grdItems_AfterEdit(int row);
    void grdImpacts_EnterCell();
    void grdImpacts_BeforeEdit(int col, bool& cancel);
    void grdImpacts_ChangeEdit();
    void grdImpacts_AfterEdit(int row);
    void cmdAddItem_Click();
    void cmdDeleteItem_Click();

    grid::FlexGrid* m_grdItems = nullptr;
    grid::FlexGrid* m_grdImpacts = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QLabel* m_lblCriterion = nullptr;
    Variant m_variant;

    std::vector<std::shared_ptr<c36ThreatenedItem>> m_rowItems; // by grdItems row; row 0 none
    std::vector<std::shared_ptr<c66ItemImpact>> m_impacts;      // by grdImpacts row; row 0 none
    std::shared_ptr<c36ThreatenedItem> m_item;
    std::shared_ptr<c66ItemImpact> m_impact;
};

} // namespace tovala
