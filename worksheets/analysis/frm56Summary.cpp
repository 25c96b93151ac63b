/*
 * Shows one outcome at a time: its losses and costs are read from the model and formatted into
 * labels, beside two editable fields for the adjusted cost and its rationale. Setup fills the
 * outcome list and picks the first entry; cboOutcomes_Click saves the outcome being left, fetches
 * the chosen one into m_outcome and lets DisplayOutcome fill in the figures. Typing goes the other
 * way: the Change handlers write into m_outcome at once, and SaveChanges later has the outcome
 * store itself. Program mode keeps the two directions apart, so that text set by the form is not
 * taken for the user's. With no outcome, m_outcome is null and the fields are empty and disabled.
 */
#include "worksheets/analysis/frm56Summary.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c53Outcome.h"
#include "model/g53Outcomes.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/StretchLayout.h"

#include <QFrame>
#include <QLabel>

using u92Utilities::RoundSignificant;
using widgets::RectFromTwips;

namespace tovala {

namespace {

// In twips, like the other design positions here. The captions' width is derived from this: they
// start at 120 and are 4740 - 240 = 4500 wide, so they end at 4620, 120 short of the value column.
constexpr int kValueLeft = 4740;
constexpr int kValueWidth = 1740;
// The final 0 keeps a figure of zero visible as "0", so that it differs from the empty label of a
// form without an outcome.
const QString kWhole = QStringLiteral("#,0");

// The figures at three significant digits, as the summary shows them.
float RS(float x)
{
    // For example 1234567 becomes 1230000, shown as 1,230,000. Each figure is rounded by itself,
    // so a displayed total can differ slightly from the sum of the displayed parts.
    return RoundSignificant(x, 3);
}

} // namespace

// Controls are placed first at their design positions, then entered in the stretch layout, and
// their signals are connected last, so that no handler runs while members are still unset.
frm56Summary::frm56Summary(QWidget* parent) : WorksheetForm(QStringLiteral("w56"), parent)
{
    MakeLabel(QStringLiteral("Label1(7)"), QStringLiteral("Outcome"), 120, 150, 900, 255);
    m_cboOutcomes = new ItemComboBox(this);
    m_cboOutcomes->setObjectName(QStringLiteral("cboOutcomes"));
    m_cboOutcomes->setGeometry(RectFromTwips(1080, 90, 5400, 330));
    // The three panels share top and height with the outcome list, which makes one row of them.
    // Their texts come from ShowOutcomeSummary.
    auto panel = [this](const QString& name, int left, int width) {
        QLabel* label = MakeLabel(name, QString(), left, 90, width, 330);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    m_pnlSize = panel(QStringLiteral("pnlSize"), 6600, 2040);
    m_pnlContain = panel(QStringLiteral("pnlContain"), 8700, 1440);
    m_pnlControl = panel(QStringLiteral("pnlControl"), 10200, 1440);

    auto caption = [this](const QString& name, const QString& text, int top, int height = 255) {
        QLabel* label = MakeLabel(name, text, 120, top, kValueLeft - 240, height);
        label->setWordWrap(true);
        return label;
    };
    caption(QStringLiteral("Label1(4)"),
            QStringLiteral("Natural resource losses computed using NVC tables"), 540, 450);
    m_lblNVCLoss = MakeValue(QStringLiteral("lblNVCLoss"), kValueLeft, 600, kValueWidth);
    caption(QStringLiteral("Label1(5)"), QStringLiteral("Individual Item losses"), 1080);
    m_lblItemLoss = MakeValue(QStringLiteral("lblItemLoss"), kValueLeft, 1050, kValueWidth);
    caption(QStringLiteral("Label1(6)"), QStringLiteral("Total estimated loss"), 1470);
    m_lblEstimatedLoss =
        MakeValue(QStringLiteral("lblEstimatedLoss"), kValueLeft, 1440, kValueWidth);
    MakeLabel(QStringLiteral("Label1(10)"),
              QStringLiteral("To adjust the loss amount, go to the Values Threatened worksheet "
                             "and enter any adjustments."),
              120, 1860, 6360, 450)
        ->setWordWrap(true);

    caption(QStringLiteral("Label1(2)"),
            QStringLiteral("Estimated suppression cost based on fire size"), 2400, 450);
    m_lblSizeCost = MakeValue(QStringLiteral("lblSizeCost"), kValueLeft, 2460, kValueWidth);
    caption(QStringLiteral("Label1(8)"), QStringLiteral("Estimated cost of suppression resources"),
            2910, 450);
    m_lblSRUseCost = MakeValue(QStringLiteral("lblSRUseCost"), kValueLeft, 2970, kValueWidth);
    caption(QStringLiteral("Label1(11)"),
            QStringLiteral("To adjust the suppression cost, enter the revised estimate here."),
            3420, 450);
    m_txtAdjustedCost = new TextBox(this);
    m_txtAdjustedCost->setObjectName(QStringLiteral("txtAdjustedCost"));
    m_txtAdjustedCost->setGeometry(RectFromTwips(kValueLeft, 3480, kValueWidth, 330));
    m_txtAdjustedCost->setAlignment(Qt::AlignCenter);
    // The limit counts separators too: "12,345,678,901" is exactly 14 characters.
    m_txtAdjustedCost->SetMaxLength(14);
    MakeLabel(QStringLiteral("Label1(12)"),
              QStringLiteral("Describe the basis or rationale for the cost estimate"), 120, 3990,
              6360, 255);
    m_txtCostRationale = new MultiLineTextBox(this);
    m_txtCostRationale->setObjectName(QStringLiteral("txtCostRationale"));
    m_txtCostRationale->setGeometry(RectFromTwips(120, 4290, 6360, 1440));
    m_txtCostRationale->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caption(QStringLiteral("Label1(0)"), QStringLiteral("Estimated suppression cost"), 5880);
    m_lblEstimatedCost =
        MakeValue(QStringLiteral("lblEstimatedCost"), kValueLeft, 5880, kValueWidth);
    caption(QStringLiteral("Label1(3)"), QStringLiteral("Total Estimated Cost + Loss"), 6300);
    m_lblEstimatedCostLoss =
        MakeValue(QStringLiteral("lblEstimatedCostLoss"), kValueLeft, 6300, kValueWidth);

    // The title and the guidelines are children of this frame, so their positions are relative to
    // it. Its right edge, 6600 + 5040 = 11640, lines up with that of pnlControl, 10200 + 1440.
    auto* guide = new QFrame(this);
    guide->setObjectName(QStringLiteral("Panel3D2(1)"));
    guide->setFrameStyle(QFrame::Panel | QFrame::Raised);
    guide->setGeometry(RectFromTwips(6600, 600, 5040, 5940));
    auto* guideTitle =
        new QLabel(QStringLiteral("Guidelines for estimating suppression cost:"), guide);
    guideTitle->setObjectName(QStringLiteral("Label1(1)"));
    guideTitle->setGeometry(RectFromTwips(120, 120, 4800, 255));
    QFont bold = guideTitle->font();
    bold.setBold(true);
    guideTitle->setFont(bold);
    m_guidelines = new widgets::FLabel(guide);
    m_guidelines->setObjectName(QStringLiteral("FLabel1"));
    m_guidelines->setGeometry(RectFromTwips(120, 450, 4800, 5370));

    // Of the room beyond the design, the outcome's list and the rationale take half the width,
    // the outcome's figures and the guidelines beside them move along and take the rest; the
    // rationale and the guidelines take the height, the totals below the rationale moving down.
    constexpr double Left = 0.5;
    StretchLayout* layout = StretchLayout::ForForm(this);
    // The four factors are the shares of the extra room that go to moving right, growing wider,
    // moving down and growing taller. With 600 extra in width the list grows by 300; the panels
    // grow by 100 each and move by 300, 400 and 500, so the gaps between them stay as designed.
    layout->Add(m_cboOutcomes, {0, Left, 0, 0});
    constexpr double Figure = (1 - Left) / 3;
    layout->Add(m_pnlSize, {Left, Figure, 0, 0});
    layout->Add(m_pnlContain, {Left + Figure, Figure, 0, 0});
    layout->Add(m_pnlControl, {Left + 2 * Figure, Figure, 0, 0});
    layout->Add(m_txtCostRationale, {0, Left, 0, 1});
    // These two captions were not kept in members and are looked up by object name. The names must
    // match those given to caption() above, as findChild returns null for an unknown one.
    for (const char* name : {"Label1(0)", "Label1(3)"})
        layout->Add(findChild<QLabel*>(QString::fromLatin1(name)), StretchLayout::MoveDown);
    layout->Add(m_lblEstimatedCost, StretchLayout::MoveDown);
    layout->Add(m_lblEstimatedCostLoss, StretchLayout::MoveDown);
    layout->Add(guide, {Left, 1 - Left, 0, 1});
    // The frame needs a layout of its own, because the form's layout moves and sizes only the
    // frame and not what lies inside it.
    auto* inGuide = new StretchLayout(guide);
    inGuide->Add(guideTitle, StretchLayout::GrowWide);
    inGuide->Add(m_guidelines, StretchLayout::Grow);

    connect(m_cboOutcomes, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("cboOutcomes_Click"), [this] { cboOutcomes_Click(); });
    });
    // With the old amount selected on entry, the first key typed replaces it.
    connect(m_txtAdjustedCost, &TextBox::GotFocus, m_txtAdjustedCost, &TextBox::SelectAll);
    connect(m_txtAdjustedCost, &TextBox::Change, this, [this] {
        Handle(QStringLiteral("txtAdjustedCost_Change"), [this] { txtAdjustedCost_Change(); });
    });
    connect(m_txtCostRationale, &MultiLineTextBox::Change, this, [this] {
        Handle(QStringLiteral("txtCostRationale_Change"), [this] { txtCostRationale_Change(); });
    });
}

QLabel* frm56Summary::MakeValue(const QString& name, int left, int top, int width)
{
    QLabel* label = MakeLabel(name, QString(), left, top, width, 315);
    label->setAlignment(Qt::AlignCenter);
    FormColors::SetBackColor(label, FormColors::LightYellow);
    return label;
}

// Can be run again to reload the worksheet: the list is refilled and the display goes back to the
// first outcome. Edits still held in the previous outcome are not saved here.
void frm56Summary::Setup()
{
    BeginSetup();
    // Lasts to the end of Setup, so that a click raised by filling the list or selecting in it
    // does not make cboOutcomes_Click save.
    UIMode::ProgramModeGuard programMode;
    ShowCostGuidelines();
    g53Outcomes::FillOutcomeList(*m_cboOutcomes);
    // Dropped before the selection below, so that no outcome from an earlier list stays current
    // when the new list is empty.
    m_outcome.reset();
    // Selecting the first entry leads to the display through the list's Click. An empty list has
    // nothing to select, so the empty display is called for directly.
    if (m_cboOutcomes->ListCount() > 0)
        m_cboOutcomes->SetListIndex(0);
    else
        DisplayOutcome();
}

void frm56Summary::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("frm56Summary.SaveChanges"));
    if (m_outcome)
        m_outcome->SaveChanges();
}

QString frm56Summary::CostGuidelines()
{
    // The |CR| and |PARALEFT:180| marks are markup for FLabel; a plain label would show them as
    // text. The indent mark stands once, ahead of the first factor.
    return QStringLiteral("If historical costs are available, they should be used ") +
           QStringLiteral("as an initial starting point.  ") +
           QStringLiteral("Revise costs as necessary to reflect the current incident.") +
           QStringLiteral("|CR|Describe the basis for the cost estimate in the space provided.") +
           QStringLiteral("|CR|Consider the following factors when making a cost estimate:") +
           QStringLiteral("|CR||PARALEFT:180|- Fire location") +
           QStringLiteral("|CR|- Distance to non-Federal lands") + QStringLiteral("|CR|- Access") +
           QStringLiteral("|CR|- Terrain") + QStringLiteral("|CR|- Land management direction") +
           QStringLiteral("|CR|- Fuel types") + QStringLiteral("|CR|- Duration") +
           QStringLiteral("|CR|- Values at risk") +
           QStringLiteral("|CR|- Other factors that might influence overall cost");
}

void frm56Summary::ShowCostGuidelines()
{
    m_guidelines->SetCaption(CostGuidelines());
}

void frm56Summary::cboOutcomes_Click()
{
    u91Trace::TraceLine(QStringLiteral("cboOutcomes_Click ") + m_cboOutcomes->Text());
    // Must come before m_outcome is replaced, since SaveChanges writes whichever outcome is
    // current. Done later, it would address the new outcome and the edits to the old one would be
    // left unsaved.
    if (UIMode::InUserMode())
        SaveChanges();
    m_outcome = g53Outcomes::GetListedOutcome(*m_cboOutcomes);
    DisplayOutcome();
}

void frm56Summary::ShowOutcomeSummary()
{
    m_pnlSize->setText(m_outcome ? QStringLiteral("Size: ") + m_outcome->FireSize() +
                                       QStringLiteral(" acres")
                                 : QString());
    m_pnlContain->setText(m_outcome ? QStringLiteral("Contain: ") + m_outcome->ContainTime() +
                                          QStringLiteral(" days")
                                    : QString());
    m_pnlControl->setText(m_outcome ? QStringLiteral("Control: ") + m_outcome->ControlTime() +
                                          QStringLiteral(" days")
                                    : QString());
}

// Refills every figure and both inputs from m_outcome, and is the one place where the form's state
// without an outcome is set.
void frm56Summary::DisplayOutcome()
{
    // Setting the two text boxes can raise their Change signals. In program mode the handlers
    // ignore these; otherwise merely showing an outcome would write the formatted text back into
    // it.
    UIMode::ProgramModeGuard programMode;
    ShowOutcomeSummary();
    const bool shown = m_outcome != nullptr;
    m_txtAdjustedCost->setEnabled(shown);
    m_txtCostRationale->setEnabled(shown);
    if (!shown) {
        // No outcome to show (no alternative at level 3): every figure empty.
        for (QLabel* value : {m_lblNVCLoss, m_lblItemLoss, m_lblEstimatedLoss, m_lblSizeCost,
                              m_lblSRUseCost, m_lblEstimatedCost, m_lblEstimatedCostLoss})
            value->clear();
        m_txtAdjustedCost->SetText(QString());
        m_txtCostRationale->SetText(QString());
        return;
    }
    c53Outcome& outcome = *m_outcome;
    m_lblNVCLoss->setText(numtext::Format(RS(outcome.NVCLoss()), kWhole));
    m_lblItemLoss->setText(numtext::Format(RS(outcome.ItemImpact()), kWhole));
    m_lblEstimatedLoss->setText(numtext::Format(RS(outcome.EstimatedLoss()), kWhole));
    m_lblSizeCost->setText(numtext::Format(RS(outcome.CostBySize()), kWhole));
    // "#,#": a cost of 0 shows nothing.
    m_lblSRUseCost->setText(numtext::Format(RS(outcome.SRUseCost()), QStringLiteral("#,#")));
    // Not passed through RS, because this is the user's own entry: 1234567 comes back as 1,234,567
    // and not as 1,230,000. An amount of 0 leaves the box empty.
    m_txtAdjustedCost->SetText(numtext::Format(outcome.AdjustedCost(), QStringLiteral("#,#")));
    m_txtCostRationale->SetText(outcome.CostRationale());
    m_lblEstimatedCost->setText(numtext::Format(RS(outcome.EstimatedCost()), kWhole));
    // The outcome supplies this sum already rounded, so RS is not applied again.
    m_lblEstimatedCostLoss->setText(
        numtext::Format(outcome.RoundedCostLoss(), QStringLiteral("$#,0")));
}

// Runs on each change of the text, so the totals follow the typing. The box itself is not
// reformatted here, which leaves the user's text and cursor alone.
void frm56Summary::txtAdjustedCost_Change()
{
    if (!UIMode::InUserMode() || !m_outcome)
        return;
    // The outcome must take the new amount before the two totals are read, as they are computed
    // from it.
    m_outcome->SetAdjustedCost(float(numtext::TypedCurrency(m_txtAdjustedCost->Text())));
    // Unrounded while typed; the rounded figures come back when the outcome is shown again.
    m_lblEstimatedCost->setText(numtext::Format(m_outcome->EstimatedCost(), kWhole));
    m_lblEstimatedCostLoss->setText(
        numtext::Format(m_outcome->EstimatedCostLoss(), QStringLiteral("$#,0")));
}

// Only updates the outcome in memory; the text is stored when SaveChanges runs, on a change of
// outcome or when the frame commits the form.
void frm56Summary::txtCostRationale_Change()
{
    if (UIMode::InUserMode() && m_outcome)
        m_outcome->SetCostRationale(m_txtCostRationale->Text());
}

} // namespace tovala
