#pragma once

#include "worksheets/planning/frmCopyBase.h"

class QRadioButton;

namespace tovala {

// "Initialize resource list": offered by the resource use worksheet when the user moves to an
// outcome whose list is empty. The user starts with a new blank list (CopyStatus 12) or with a
// copy of a listed outcome's list (11, SelectedOutcome that outcome), or cancels (2).
class frmCopy1 : public frmCopyBase
{
    Q_OBJECT
public:
    explicit frmCopy1(QWidget* parent = nullptr);

    // The number of outcomes offered; the worksheet shows the dialog only when it is above 0.
    qint32 CopyListLength() const { return CandidateCount(); }

    QRadioButton* optEmpty() const { return m_optEmpty; }
    QRadioButton* optCopy() const { return m_optCopy; }

    void cmdOK_Click() override;
    // A click on a candidate row chooses "copy of list from:".
    void Grid1_Click();

protected:
    void UpdateOK() override;

private:
    QRadioButton* m_optEmpty = nullptr;
    QRadioButton* m_optCopy = nullptr;
};

} // namespace tovala
