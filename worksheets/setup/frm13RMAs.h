#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <memory>

class ItemListBox;
class MultiLineTextBox;
class QFrame;
class QLabel;
class QPushButton;
class TopicEditor;
class c0Item;

namespace tovala {

// Worksheet w13 "Resource Objectives" of the Setup section: the resource management areas of
// the data file (items of group 21), each with its name and its resource objectives for fire
// management as a rich-text body. Edits stay in the cached item until another area is chosen,
// one is added, or the frame commits the worksheet (g13RMAs.SaveRMAs).
class frm13RMAs : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm13RMAs(QWidget* parent = nullptr);
    ~frm13RMAs() override;

    void Setup() override;

    // The area on screen, nullptr while none is shown.
    std::shared_ptr<c0Item> CurrentRMA() const { return m_rma; }

    void cmdAdd_Click();
    void cmdDelete_Click();

private:
    void lstRMAs_Click();
    void DisplayRMA();
    // Both editors empty and closed to input, while no area is shown.
    void ClearEditors();
    void txtHeading_Change();
    void StoreBody(const QString& rtf);

    QLabel* m_lblInstructions = nullptr;
    ItemListBox* m_lstRMAs = nullptr;
    MultiLineTextBox* m_txtHeading = nullptr;
    QFrame* m_pnlHeader = nullptr;
    TopicEditor* m_editor = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;

    std::shared_ptr<c0Item> m_rma;
};

} // namespace tovala
