#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <memory>

class c0Item;
class ItemListBox;
class MultiLineTextBox;
class QFrame;
class QLabel;
class QPushButton;
class TopicEditor;

namespace tovala {

// Worksheet w82 "Topics" of the Report section, caption "Decision Summary": the narrative
// topics that the decision summary of the report prints under the selected alternative (the
// items of group 28), each with a heading, a rich-text body and, for the topics every data file
// brings, special instructions. Topics can be added and deleted, except the description (291)
// and the rationale (292) of the decision. The frame commits it by saving every cached item.
class frm82Topics : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm82Topics(QWidget* parent = nullptr);

    void Setup() override;
    // The current topic's SaveChanges, when there is one.
    void SaveChanges() override;

    // The topic on screen, nullptr before the first selection and after a deletion.
    std::shared_ptr<c0Item> CurrentTopic() const { return m_topic; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lstTopics_Click();
    void DisplayTopic();
    void txtHeading_Change();
    void StoreBody(const QString& rtf);
    void cmdNewTopic_Click();
    void cmdDelete_Click();
    // Fills the list and shows its first topic; with none, nothing to edit.
    void ShowFirstTopic();

    QLabel* m_lblAlternative = nullptr;
    ItemListBox* m_lstTopics = nullptr;
    QLabel* m_lblInstructions = nullptr;
    QPushButton* m_cmdNewTopic = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    MultiLineTextBox* m_txtHeading = nullptr;
    QFrame* m_panel = nullptr;
    TopicEditor* m_editor = nullptr;

    std::shared_ptr<c0Item> m_topic;
};

} // namespace tovala
