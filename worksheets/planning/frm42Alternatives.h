#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <QString>
#include <memory>

class c51Alternative;
class ItemListBox;
class QFrame;
class QPushButton;
class TextBox;
class TopicEditor;

namespace widgets {
class FLabel;
}

namespace tovala {

// Worksheet w42 "Identify Alternatives" of the Alternatives section (caption "Strategies"): the
// alternative suppression strategies, each with a letter label, a name and a rich-text
// description, beside fixed guidelines for developing them. Adding an alternative brings its
// three outcomes into being; the alternative recorded as the decision cannot be deleted. The
// frame commits the worksheet by saving every alternative and then releases them.
class frm42Alternatives : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm42Alternatives(QWidget* parent = nullptr);

    void Setup() override;
    // The current alternative's SaveChanges, when there is one.
    void SaveChanges() override;

    // The label the next new alternative gets, by the letter of the last list entry.
    static QString NextLabel(int entryCount, const QString& lastEntryText);
    // The guideline text of the formatted label.
    static QString GuidelineText();

    // The alternative on screen, nullptr while the list is empty.
    std::shared_ptr<c51Alternative> CurrentAlternative() const { return m_alternative; }

private:
    void ShowGuidelines();
    void DisplayAlternative();
    void DeleteAlternative();
    void lstAlternatives_Click();
    void txtLabel_Change();
    void txtName_Change();
    void StoreBody(const QString& rtf);
    void cmdAdd_Click();
    void cmdDelete_Click();
    // The selected entry shows the current alternative's Label again.
    void RefreshSelectedEntry();

    ItemListBox* m_lstAlternatives = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QFrame* m_pnlDetails = nullptr;
    TextBox* m_txtLabel = nullptr;
    TextBox* m_txtName = nullptr;
    TopicEditor* m_editor = nullptr;
    widgets::FLabel* m_guidelines = nullptr;

    std::shared_ptr<c51Alternative> m_alternative;
};

} // namespace tovala
