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

// Worksheet w23 "Conditions" of the Situation section: the narrative of the fire situation as
// a list of topics (the items of group 22), each with a heading, a rich-text body and, for the
// topics every data file brings, special instructions. Topics can be added and deleted (after
// the user confirms). The frame commits it by saving every cached item.
class frm23Situation : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm23Situation(QWidget* parent = nullptr);

    void Setup() override;
    // The current topic's SaveChanges, when there is one.
    void SaveChanges() override;

    void LoadTopics();
    void SelectFirstTopic();
    void DisplayTopic();

    // The topic on screen, nullptr before the first selection and after a deletion.
    std::shared_ptr<c0Item> CurrentTopic() const { return m_topic; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lstTopics_Click();
    void txtHeading_Change();
    void StoreBody(const QString& rtf);
    void cmdNewTopic_Click();
    void cmdDelete_Click();
    // What the form shows while no topic is current: nothing, and nothing to edit.
    void ShowNoTopic();

    ItemListBox* m_lstTopics = nullptr;
    MultiLineTextBox* m_txtHeading = nullptr;
    QFrame* m_panel = nullptr;
    TopicEditor* m_editor = nullptr;
    QLabel* m_lblInstructions = nullptr;
    QPushButton* m_cmdNewTopic = nullptr;
    QPushButton* m_cmdDelete = nullptr;

    std::shared_ptr<c0Item> m_topic;
};

} // namespace tovala
