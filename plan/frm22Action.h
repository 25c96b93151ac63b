#pragma once

#include "model/FileBound.h"
#include "plan/PlanForm.h"

class ItemListBox;
class MultiLineTextBox;

namespace marvik {

// Worksheet w22 "Short-term Actions" of Stage II: the sections of the initial implementation
// actions, the rows of Marvik2Topics in key order. The user picks a section and edits its
// heading and its narrative as plain text; the section on screen is written when another one
// is picked and by the commit. The sections are the file's: none is added or deleted.
class frm22Action : public PlanForm
{
    Q_OBJECT
public:
    explicit frm22Action(QWidget* parent = nullptr);

    void Setup() override;
    // Writes the section on screen when its heading or body changed.
    void Update() override;

    // Fills the list with the sections' headings.
    void LoadSections();
    // Shows the section of the key in program mode.
    void ShowSection(qint32 key);

    ItemListBox* lstSections() const { return m_lstSections; }
    MultiLineTextBox* txtHeading() const { return m_txtHeading; }
    MultiLineTextBox* txtBody() const { return m_txtBody; }

private:
    void lstSections_Click();

    ItemListBox* m_lstSections = nullptr;
    MultiLineTextBox* m_txtHeading = nullptr;
    MultiLineTextBox* m_txtBody = nullptr;
    qint32 m_currentSectionKey = 0;
    model::FileBound<bool> m_sectionChanged = false;
};

} // namespace marvik
