#pragma once

#include "worksheets/common/WorksheetForm.h"

class ItemListBox;
class MultiLineTextBox;
class QPushButton;

namespace vure {

// Step 2 "Management Goals" ("RMA"): the unit's resource management areas, each with its
// heading and a plain-text explanation of its objectives relevant to fire suppression, one
// ManagementGoals row each, listed in the order they were made. The worksheet writes the row
// it shows itself, in Update, whenever the user leaves the row (another entry, Add, Delete)
// and when it unloads; the frame's commit of the step writes nothing.
class frm2RMAs : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm2RMAs(QWidget* parent = nullptr);

    void Setup() override;
    // Writes the shown row when it was typed in since it was shown or last written.
    void Update() override;
    // The unload writes the shown row.
    void Form_Unload() override;

    ItemListBox* lstRMAs() const { return m_lstRMAs; }
    MultiLineTextBox* txtHeading() const { return m_txtHeading; }
    MultiLineTextBox* txtBody() const { return m_txtBody; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }

    void cmdAdd_Click();
    void cmdDelete_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadRMAList();
    void ShowRMA(qint32 key);
    void EnableBoxes(bool enabled);

    void lstRMAs_Click();
    void txtHeading_Change();
    void txtBody_Change();

    ItemListBox* m_lstRMAs = nullptr;
    MultiLineTextBox* m_txtHeading = nullptr;
    MultiLineTextBox* m_txtBody = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;

    qint32 m_key = 0;
    bool m_changed = false;
};

} // namespace vure
