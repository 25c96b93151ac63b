#pragma once

#include "model/FileBound.h"
#include "plan/Marvikdata.h"
#include "plan/PlanForm.h"
#include "plan/PlanRules.h"

#include <QString>
#include <vector>

class QButtonGroup;
class QLabel;
class QRadioButton;
class TextBox;

namespace marvik {

// The yes/no worksheets: the Stage I response assessment (w15) and the periodic revalidation
// (w52). Each question stands in a panel with a Yes option (numbered 10 x key + 1,
// "optAnswer(11)") and a No option (10 x key + 2); an answer is written to its row at once and
// the result line follows the answers on the screen. The assessment date is free text of a
// Properties key, today's date when the file has none; a typed date is written when the box
// loses the focus and by the commit.
class AnswerWorksheet : public PlanForm
{
    Q_OBJECT
public:
    void Setup() override;
    // Writes a changed date.
    void Update() override;

    QRadioButton* optAnswer(int n) const;
    TextBox* txtDate() const { return m_txtDate; }
    QLabel* lblResult() const { return m_lblResult; }

    // Selects the stored answers (1 Yes, 2 No; anything else selects neither).
    void ShowAnswers();
    // The result of the answers on the screen.
    void ShowResult();

protected:
    struct Sheet
    {
        PlanRules::AnswerSheet sheet;
        Marvikdata::PlanTable table;
        const char* dateKey;
        const char* ruleText;
        bool traceShowAnswers;
    };
    AnswerWorksheet(const QString& id, int helpContext, const Sheet& sheet, QWidget* parent);

private:
    void optAnswer_Click(int n, bool selected);

    Sheet m_sheet;
    QStringList m_questions;
    std::vector<QButtonGroup*> m_groups;
    TextBox* m_txtDate = nullptr;
    QLabel* m_lblResult = nullptr;
    model::FileBound<bool> m_dateChanged = false;
};

} // namespace marvik
