/*
 * Fits the shared outcome-rating form to safety issues: the overrides supply the issues, the
 * header test and the entry to open on, and the class adds a rationale box under the grid. Showing
 * an issue makes its first outcome row current, RatingEntered fills the outcome label and the box,
 * and typing in the box goes into the current rating. Filling and typing both reach
 * txtRating_Change, and the program mode set while filling tells them apart.
 */
#include "worksheets/analysis/frm52SafetyRatings.h"

#include "frame/UIMode.h"
#include "model/c41Objective.h"
#include "model/c62Rating.h"
#include "model/g42SafetyIssues.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>

namespace tovala {

namespace {

const QString kWorstCase = QStringLiteral("Worst Case");

} // namespace

frm52SafetyRatings::frm52SafetyRatings(QWidget* parent)
    : OutcomeRatingWorksheet(
          QStringLiteral("w52"), parent, /*safety*/ true,
          {QStringLiteral("Safety Issues"), QStringLiteral("Rating for issue:"),
           QStringLiteral("Select each issue in turn"),
           QStringLiteral("Rate how well each outcome addresses or mitigates the issue:")},
          2700)
{
    MakeLabel(QStringLiteral("Label1(4)"), QStringLiteral("Alternative / Outcome:"), 3480, 5220,
              2100, 255);
    m_lblOutcome = MakeLabel(QStringLiteral("lblOutcome"), QString(), 5640, 5190, 6075, 315);
    // An outcome name that looks like markup shows as typed; by default QLabel would format it.
    m_lblOutcome->setTextFormat(Qt::PlainText);
    m_lblOutcome->setBackgroundRole(QPalette::ToolTipBase);
    m_lblOutcome->setForegroundRole(QPalette::ToolTipText);
    m_lblOutcome->setAutoFillBackground(true);
    m_lblOutcome->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* hint = MakeLabel(
        QStringLiteral("Label1(3)"),
        QStringLiteral("Use the box below to document the rating assigned to each outcome.  "
                       "Describe specific safety concerns for each outcome.  Appropriate "
                       "mitigation measures may also be noted.  Select each outcome by clicking "
                       "on it in the list above."),
        3480, 5580, 8235, 720);
    hint->setWordWrap(true);
    m_txtRating = new MultiLineTextBox(this);
    m_txtRating->setObjectName(QStringLiteral("txtRating"));
    m_txtRating->setGeometry(widgets::RectFromTwips(3480, 6360, 8235, 1020));
    m_txtRating->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No rating is current yet; RatingEntered enables the box once there is one to write to.
    m_txtRating->setEnabled(false);
    // The grid and the rationale box below it share the room of the height.
    constexpr double Grid = 0.5;
    StretchLayout* layout = StretchControls(Grid);
    // The last two shares are the move down and the growth in height: in a form 100 pixels taller
    // the grid takes 50, the controls below it move down 50, and the box grows by the other 50.
    const StretchLayout::Share below{ListShare, 0, Grid, 0};
    layout->Add(findChild<QLabel*>(QStringLiteral("Label1(4)")), below);
    layout->Add(m_lblOutcome, {ListShare, 1 - ListShare, Grid, 0});
    layout->Add(hint, {ListShare, 1 - ListShare, Grid, 0});
    layout->Add(m_txtRating, {ListShare, 1 - ListShare, Grid, 1 - Grid});
    connect(m_txtRating, &MultiLineTextBox::Change, this,
            [this] { Handle(QStringLiteral("txtRating_Change"), [this] { txtRating_Change(); }); });
}

std::vector<std::shared_ptr<c41Objective>> frm52SafetyRatings::Criteria() const
{
    std::vector<std::shared_ptr<c41Objective>> criteria;
    for (const auto& member : *g42SafetyIssues::AllSafetyIssues())
        criteria.push_back(member);
    return criteria;
}

std::shared_ptr<c41Objective> frm52SafetyRatings::LookUp(qint32 key) const
{
    return g42SafetyIssues::GetSafetyIssue(key);
}

bool frm52SafetyRatings::IsHeader(const c41Objective& criterion) const
{
    return criterion.bSafetyRoot();
}

// Entry 0 is not selected here: with two entries the form opens on entry 1, and with one or none
// there is nothing to rate.
void frm52SafetyRatings::ShowFirstCriterion()
{
    if (lstObjectives()->ListCount() > 1)
        SelectCriterion(1);
    else
        DisableRating();
}

void frm52SafetyRatings::DisableRating()
{
    lstObjectives()->setEnabled(false);
    Grid1()->setEnabled(false);
    m_txtRating->setEnabled(false);
}

void frm52SafetyRatings::CriterionShown()
{
    if (OutcomeRows() > 0)
        MakeRowCurrent(1);
}

void frm52SafetyRatings::RatingEntered()
{
    // The guard must stand before SetText, or the stored text would come back through
    // txtRating_Change as if typed.
    UIMode::ProgramModeGuard programMode;
    const int row = Grid1()->Row();
    const QString alternative = Grid1()->TextMatrix(row, 0);
    // The worst case row is told by its text in column 0 and shown alone; another row joins
    // columns 0 and 1, so "A" and "Small" give "A Small".
    m_lblOutcome->setText(alternative == kWorstCase
                              ? kWorstCase
                              : alternative + QLatin1Char(' ') + Grid1()->TextMatrix(row, 1));
    m_txtRating->SetText(CurrentRating()->Description());
    m_txtRating->setEnabled(true);
}

void frm52SafetyRatings::txtRating_Change()
{
    // Only the user's typing is a rationale: showing the stored one writes nothing.
    if (!UIMode::InUserMode() || !CurrentRating())
        return;
    CurrentRating()->SetDescription(m_txtRating->Text());
}

} // namespace tovala
