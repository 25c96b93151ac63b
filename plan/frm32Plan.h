#pragma once

#include "model/FileBound.h"
#include "plan/PlanForm.h"

class ItemListBox;
class MultiLineTextBox;
class QFrame;
class QLabel;

namespace richedit {
class ButtonBar;
class RichEdit;
} // namespace richedit

namespace marvik {

// Worksheet w32 "Long-term Implementation Actions" of Stage III: the topics of the long-term
// plan, the rows of Marvik3Topics in key order. The user picks a topic, edits its heading as
// plain text and its narrative as rich text under a formatting bar, and reads its special
// instructions where the file's table has them. Heading and body are written, each when it
// changed, when its control loses the focus, when another topic is picked and by the commit.
class frm32Plan : public PlanForm
{
    Q_OBJECT
public:
    explicit frm32Plan(QWidget* parent = nullptr);

    void Setup() override;
    // Writes what changed of the topic on screen: the heading first, then the body (its final
    // paragraph closed).
    void Update() override;

    // Fills the list with the topics' headings.
    void LoadSections();
    // Shows the topic of the key in program mode.
    void ShowSection(qint32 key);

    ItemListBox* lstSections() const { return m_lstSections; }
    MultiLineTextBox* txtHeading() const { return m_txtHeading; }
    richedit::RichEdit* txtBody() const { return m_txtBody; }
    QLabel* lblInstructions() const { return m_lblInstructions; }
    QFrame* SSPanel1() const { return m_panel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lstSections_Click();

    ItemListBox* m_lstSections = nullptr;
    QLabel* m_lblInstructions = nullptr;
    MultiLineTextBox* m_txtHeading = nullptr;
    QFrame* m_panel = nullptr;
    richedit::ButtonBar* m_bar = nullptr;
    richedit::RichEdit* m_txtBody = nullptr;
    qint32 m_currentSectionKey = 0;
    model::FileBound<bool> m_headingChanged = false;
    model::FileBound<bool> m_bodyChanged = false;
};

} // namespace marvik
