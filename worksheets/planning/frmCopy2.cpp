/*
 * Asks for an outcome whose list is to replace or extend the shown one, using the grid and buttons
 * of frmCopyBase and passing the answer on through Finish.
 */
#include "worksheets/planning/frmCopy2.h"

#include "frame/u91Trace.h"
#include "platform/grid/FlexGrid.h"

#include <QPushButton>
#include <QRadioButton>

namespace tovala {

frmCopy2::frmCopy2(QWidget* parent)
    : frmCopyBase(QStringLiteral("frmCopy2"), QStringLiteral("Copy resource list"),
                  QStringLiteral("Updating list for:"), QStringLiteral("Copy list from:"), parent)
{
    Place(Grid1(), 120, 1410, 6240, 1950);
    m_optReplace = new QRadioButton(QStringLiteral("Replace existing list"), this);
    m_optReplace->setObjectName(QStringLiteral("optReplace"));
    Place(m_optReplace, 240, 3450, 3000, 285);
    m_optAppend = new QRadioButton(QStringLiteral("Add to existing list"), this);
    m_optAppend->setObjectName(QStringLiteral("optAppend"));
    Place(m_optAppend, 240, 3750, 3000, 285);
    // One of the two choices is thus set from the start, and the default leaves the existing uses
    // in place.
    m_optAppend->setChecked(true);
}

void frmCopy2::UpdateOK()
{
    // The way of copying always has a value, so OK depends on the grid row alone.
    cmdOK()->setEnabled(CurrentCandidate() != nullptr);
}

void frmCopy2::cmdOK_Click()
{
    u91Trace::TraceLine(QStringLiteral("frmCopy2.cmdOK_Click"));
    const std::shared_ptr<c53Outcome> chosen = CurrentCandidate();
    if (!chosen)
        return;
    Finish(m_optReplace->isChecked() ? StatusReplace : StatusAppend, chosen);
}

} // namespace tovala
