/*
 * Gives the plan's worksheets their help topic, option buttons and write-on-leave handlers. A
 * small event filter watches one control and runs its action at each focus-out, and the form wraps
 * that action in a check that the plan's tables are open. The form keeps guarded pointers to the
 * filters so that it can remove them before its controls go.
 */
#include "plan/PlanForm.h"

#include "frame/u11Datafile.h"
#include "plan/Marvikdata.h"
#include "platform/widgets/Twips.h"

#include <QEvent>
#include <QRadioButton>

namespace marvik {

namespace {

// Runs an action at every focus-out of the control it watches.
class LostFocusFilter : public QObject
{
public:
    // The control is the parent, so the filter is destroyed with it at the latest.
    LostFocusFilter(QObject* control, std::function<void()> action)
        : QObject(control), m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && watched == parent())
            m_action();
        // False lets the control handle the event itself as well.
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

PlanForm::PlanForm(const QString& id, int helpContext, QWidget* parent) : WorksheetForm(id, parent)
{
    SetHelpContextID(helpContext);
}

// This body runs before the base classes destroy the child controls. A filter already gone with
// its control reads as null here, and deleting null does nothing.
PlanForm::~PlanForm()
{
    for (const QPointer<QObject>& handler : m_focusHandlers)
        delete handler.data();
}

bool PlanForm::FileLoaded()
{
    return u11Datafile::DatabaseLoaded() && Marvikdata::TablesOpen();
}

void PlanForm::OnLostFocus(QWidget* control, const QString& handler, std::function<void()> action)
{
    m_focusHandlers << new LostFocusFilter(control, [handler, action = std::move(action)] {
        // Checked when the focus is lost, not when the handler is set up, since the file may have
        // been closed in between.
        if (FileLoaded())
            Handle(handler, action);
    });
}

QRadioButton* PlanForm::MakeOption(QWidget* parent, const QString& array, int n,
                                   const QString& caption, const QRect& twips)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QStringLiteral("%1(%2)").arg(array).arg(n));
    option->setGeometry(
        widgets::RectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
    return option;
}

} // namespace marvik
