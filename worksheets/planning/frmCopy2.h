#pragma once

#include "worksheets/planning/frmCopyBase.h"

class QRadioButton;

namespace tovala {

// "Copy resource list": opened by the main window's Edit menu item "&Copy resource list from
// ..." while the resource use worksheet is shown. The user picks an outcome (SelectedOutcome)
// and replaces the shown list with its list (CopyStatus 13) or adds its list to the shown one
// (14), or cancels (2). The outcome being updated is not offered.
class frmCopy2 : public frmCopyBase
{
    Q_OBJECT
public:
    explicit frmCopy2(QWidget* parent = nullptr);

    QRadioButton* optReplace() const { return m_optReplace; }
    QRadioButton* optAppend() const { return m_optAppend; }

    void cmdOK_Click() override;

protected:
    void UpdateOK() override;

private:
    QRadioButton* m_optReplace = nullptr;
    QRadioButton* m_optAppend = nullptr;
};

} // namespace tovala
