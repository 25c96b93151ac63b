#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QRadioButton;

namespace marvik {

// What the plan's worksheets share beyond every worksheet's protocol: their help topic, the
// handlers that write when a control loses the focus, and the option buttons of their control
// arrays ("optValue(21)").
//
// Nothing of a plan worksheet writes while no file is loaded with its plan tables: a control
// that loses the focus while the form goes away after the file was handed over or closed has
// nothing left to write (the frame committed the worksheet before).
class PlanForm : public WorksheetForm
{
    Q_OBJECT
public:
    PlanForm(const QString& id, int helpContext, QWidget* parent);
    // The focus handlers go first: the controls lose the focus while the form is destroyed.
    ~PlanForm() override;

protected:
    // Whether the data file and the plan's tables are open.
    static bool FileLoaded();
    // The action when the control loses the focus (its LostFocus), with the errors of the
    // data file shown and logged under the handler's name.
    void OnLostFocus(QWidget* control, const QString& handler, std::function<void()> action);
    // An option of a control array: object name "array(n)", placed in twips in the parent.
    static QRadioButton* MakeOption(QWidget* parent, const QString& array, int n,
                                    const QString& caption, const QRect& twips);

private:
    QList<QPointer<QObject>> m_focusHandlers;
};

} // namespace marvik
