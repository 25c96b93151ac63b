/*
 * Asks how an empty resource list is to start, adding two exclusive choices to the frame supplied
 * by frmCopyBase and handing the answer to Finish as a status and an outcome.
 */
#include "worksheets/planning/frmCopy1.h"

#include "frame/u91Trace.h"
#include "platform/grid/FlexGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tovala {

frmCopy1::frmCopy1(QWidget* parent)
    : frmCopyBase(QStringLiteral("frmCopy1"), QStringLiteral("Initialize resource list"),
                  QStringLiteral("Setting up list for:"), QStringLiteral("Start with"), parent)
{
    m_optEmpty = new QRadioButton(QStringLiteral("new (blank) list"), this);
    m_optEmpty->setObjectName(QStringLiteral("optEmpty"));
    Place(m_optEmpty, 240, 1410, 3000, 285);
    m_optCopy = new QRadioButton(QStringLiteral("copy of list from:"), this);
    m_optCopy->setObjectName(QStringLiteral("optCopy"));
    Place(m_optCopy, 240, 1710, 3000, 285);
    // Set before the signals are connected, so UpdateOK does not run here; Setup calls it once the
    // candidates are in the grid.
    m_optCopy->setChecked(true);
    Place(Grid1(), 120, 2040, 6240, 1950);

    connect(m_optEmpty, &QRadioButton::toggled, this, [this] { UpdateOK(); });
    connect(m_optCopy, &QRadioButton::toggled, this, [this] { UpdateOK(); });
    connect(Grid1(), &grid::FlexGrid::Click, this, [this] { Grid1_Click(); });
}

void frmCopy1::Grid1_Click()
{
    // If the grid stands on no candidate row, the choice already made is kept.
    if (CurrentCandidate())
        m_optCopy->setChecked(true);
}

void frmCopy1::UpdateOK()
{
    // A copy needs an outcome to copy from; a blank list needs nothing.
    cmdOK()->setEnabled(m_optEmpty->isChecked() || (m_optCopy->isChecked() && CurrentCandidate()));
}

void frmCopy1::cmdOK_Click()
{
    u91Trace::TraceLine(QStringLiteral("frmCopy1.cmdOK_Click"));
    if (m_optCopy->isChecked()) {
        const std::shared_ptr<c53Outcome> chosen = CurrentCandidate();
        // Without a source the dialog stays open and unanswered.
        if (!chosen)
            return;
        Finish(StatusCopy, chosen);
    } else if (m_optEmpty->isChecked()) {
        // A blank list has no source, so the selected outcome is handed back as it was.
        Finish(StatusBlank, SelectedOutcome());
    }
}

} // namespace tovala
