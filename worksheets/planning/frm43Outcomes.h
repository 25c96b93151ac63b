#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <QString>
#include <array>
#include <memory>

class c51Alternative;
class c53Outcome;
class ItemComboBox;
class QRadioButton;
class TextBox;
class TopicEditor;

namespace tovala {

// Worksheet w43 "Outcomes" of the Alternatives section: the level of analysis of the whole
// file (how many outcomes of each alternative take part) and, for each outcome, its rich-text
// description, final fire size and days to contain and to control. At levels 1 and 2 the
// worst case shared by all alternatives is edited under "All Alternatives". The frame commits
// the worksheet with SaveChanges. The basic edition's worksheet is this one at level 1 without
// the choice of the level.
class frm43Outcomes : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm43Outcomes(QWidget* parent = nullptr);

    void Setup() override;
    // The current outcome's SaveChanges, when there is one.
    void SaveChanges() override;

    // The alternative chosen, nullptr for "All Alternatives" (the shared worst case).
    std::shared_ptr<c51Alternative> CurrentAlternative() const { return m_alternative; }
    // The outcome on screen, nullptr while none is shown.
    std::shared_ptr<c53Outcome> CurrentOutcome() const { return m_outcome; }

protected:
    // A worksheet without the option group of the level: the explanation, on the yellow of a
    // note, stands above the lists in the group's place, and the custom dictionary is given to
    // the spell checker or not.
    struct WithoutLevels
    {
        QString note;
        bool customDictionary = true;
    };
    frm43Outcomes(QWidget* parent, const WithoutLevels& variant);

    // Fills the lists for a level, in program mode: the alternatives (with "All Alternatives"
    // first below level 3), and the first one chosen, which shows its outcome.
    void ShowLevel(int level);

private:
    frm43Outcomes(QWidget* parent, const WithoutLevels* variant);
    void MakeLevelChoice();
    void optOutcomes_Click(int level);
    void LoadWorstCaseAndAlternatives();
    void cboAlternatives_Click();
    void cboOutcomes_Click();
    void ShowOutcome();
    // With no alternative to choose (level 3 of a file without alternatives): nothing shown and
    // nothing to edit.
    void ShowNoOutcome();
    void StoreBody(const QString& rtf);
    void txtSize_Change();
    void txtContain_Change();
    void txtControl_Change();

    std::array<QRadioButton*, 4> m_optOutcomes{};
    ItemComboBox* m_cboAlternatives = nullptr;
    ItemComboBox* m_cboOutcomes = nullptr;
    TopicEditor* m_editor = nullptr;
    TextBox* m_txtSize = nullptr;
    TextBox* m_txtContain = nullptr;
    TextBox* m_txtControl = nullptr;

    std::shared_ptr<c51Alternative> m_alternative;
    std::shared_ptr<c53Outcome> m_outcome;
};

} // namespace tovala
