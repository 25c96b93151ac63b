#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <memory>

class c0Item;
class ItemComboBox;
class ItemListBox;
class MultiLineTextBox;
class QFrame;
class StretchLayout;
class QLabel;
class TopicEditor;

namespace tovala {

// Worksheet w65 "Decision" of the Comparison section: the team chooses the selected
// alternative (Properties "SelectedAlternativeKey") and writes the two rich-text topics of the
// decision, "Selected Alternative Description" (item 291) and "Rationale for selecting this
// Alternative" (292). Choosing another alternative fills topic 291 with the alternative's
// description and its target outcome's, as one document; when the topic holds text the user
// wrote, the worksheet asks first. The frame commits it by saving every cached item. The basic
// edition shows the same worksheet.
class frm65Decision : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm65Decision(QWidget* parent = nullptr);

    void Setup() override;
    // The current topic item's SaveChanges, when there is one.
    void SaveChanges() override;
    // Selects the stored selected alternative in the combo (none when there is none).
    void ShowDecision();

    // The topic on screen, nullptr before the first selection.
    std::shared_ptr<c0Item> CurrentTopic() const { return m_topic; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillTopicList();
    void DisplayTopic();
    void cboAlternatives_Click();
    void lstTopics_Click();
    void txtHeading_Change();
    void StoreBody(const QString& rtf);
    // Whether the user lets the choice of the alternative replace text of topic 291 that the
    // user wrote; true without asking when there is none.
    bool MayReplaceDescription(const QString& label);

    ItemComboBox* m_cboAlternatives = nullptr;
    ItemListBox* m_lstTopics = nullptr;
    QLabel* m_lblInstructions = nullptr;
    MultiLineTextBox* m_txtHeading = nullptr;
    QFrame* m_panel = nullptr;
    StretchLayout* m_layout = nullptr;
    int m_panelLeft = 0; // as designed, in pixels
    TopicEditor* m_editor = nullptr;

    std::shared_ptr<c0Item> m_topic;
};

} // namespace tovala
