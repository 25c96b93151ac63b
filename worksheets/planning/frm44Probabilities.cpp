/*
 * Draws the decision tree of one alternative and takes its two success percents. The constructor
 * lays the tree out in twips, Setup fills the list and selects its first entry, and the click
 * handler loads that entry into m_alternative and shows its figures. Typing in a box runs
 * txtSuccess_Change and then SuccessSet, which clamps the number, puts it in the outcome and works
 * out the failure. Program mode keeps the two directions apart, so that text set by the code is
 * not taken for typing. What was typed stays in the model's objects until SaveChanges.
 */
#include "worksheets/planning/frm44Probabilities.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/text/NumberText.h"
#include "platform/ui/CutText.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/KeyFilter.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

using widgets::RectFromTwips;

namespace tovala {

namespace {

// The light yellow behind the alternative's label.
constexpr long LabelBack = 0xE0FFFF;

// The tree, in twips: the branches start at the left, the outcome panels stand on the right.
constexpr int TreeLeft = 3120;
// The Target's failure branch goes down at this x, the Fallback plan's at FallbackX.
constexpr int FailureX = 3360;
constexpr int FallbackX = 5280;
constexpr int PanelLeft = 8280;
constexpr int PanelWidth = 3480;
constexpr int PanelHeight = 1095;
// Heights of the three level branches. The constructor puts each outcome panel 480 above its
// branch, so the Target's panel runs from 720 to 1815 and the Fallback's starts at 2580. Branches
// closer together than PanelHeight would make the panels overlap.
constexpr int TargetY = 1200;
constexpr int FallbackY = 3060;
constexpr int WorstY = 4860;
// Where the worst case goes at level 1: the end of the Target's failure branch.
constexpr int Level1WorstLeft = 3360;
// Together with Level1WorstLeft this is the same point as FailureX and FallbackY: the corner of
// the moved panel meets the lower end of Line1(2), which stays visible at level 1. Whoever moves
// that branch has to change this pair too.
constexpr int Level1WorstTop = 3060;

// Draws a branch as a thin QFrame. It can be level or upright only: when y1 and y2 differ, x2 is
// ignored. The first point has to be the left or upper end, since the length is the second minus
// the first. The frame is 45 twips thick and begins 15 before the coordinate, which leaves room
// around the drawn line.
QFrame* MakeLine(QWidget* form, const QString& name, int x1, int y1, int x2, int y2)
{
    auto* line = new QFrame(form);
    line->setObjectName(name);
    const bool horizontal = y1 == y2;
    line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    if (horizontal)
        line->setGeometry(RectFromTwips(x1, y1 - 15, x2 - x1, 45));
    else
        line->setGeometry(RectFromTwips(x1 - 15, y1, 45, y2 - y1));
    return line;
}

} // namespace

frm44Probabilities::frm44Probabilities(QWidget* parent)
    : WorksheetForm(QStringLiteral("w44"), parent)
{
    MakeLabel(QStringLiteral("lblAlternatives"), QStringLiteral("Alternative to describe:"), 120,
              120, 2775, 255);
    // With the figures above, the list is 4860 - 480 + 1095 - 375 = 5100 twips high and ends at
    // 5475, level with the foot of the worst-case panel.
    m_lstAlternatives = new ItemListBox(this);
    m_lstAlternatives->setObjectName(QStringLiteral("lstAlternatives"));
    // Down to the foot of the tree.
    m_lstAlternatives->setGeometry(RectFromTwips(120, 375, 2775, WorstY - 480 + PanelHeight - 375));

    MakeLabel(QStringLiteral("lblStrategyName"), QStringLiteral("Strategy Name"), TreeLeft, 120,
              PanelLeft + PanelWidth - TreeLeft, 255)
        ->setAlignment(Qt::AlignCenter);
    m_lblAlternative = MakeLabel(QStringLiteral("lblAlternative"), QString(), TreeLeft, 375,
                                 PanelLeft + PanelWidth - TreeLeft, 315);
    m_lblAlternative->setAlignment(Qt::AlignCenter);
    FormColors::SetBackColor(m_lblAlternative, LabelBack);

    // The Target's branches.
    MakeLine(this, QStringLiteral("Line1(1)"), TreeLeft, TargetY, PanelLeft, TargetY);
    MakeLine(this, QStringLiteral("Line1(2)"), FailureX, TargetY, FailureX, FallbackY);
    // The Fallback plan's branches.
    m_line2[1] =
        MakeLine(this, QStringLiteral("Line2(1)"), FailureX, FallbackY, FallbackX, FallbackY);
    m_line2[2] =
        MakeLine(this, QStringLiteral("Line2(2)"), FallbackX, FallbackY, PanelLeft, FallbackY);
    m_line2[3] =
        MakeLine(this, QStringLiteral("Line2(3)"), FallbackX, FallbackY, FallbackX, WorstY);
    m_line2[4] = MakeLine(this, QStringLiteral("Line2(4)"), FallbackX, WorstY, PanelLeft, WorstY);

    // The limit of 100 characters says nothing about the value; SuccessSet keeps that within 0 to
    // 100. The handler captures n by value because it runs after this call has returned.
    auto successBox = [this](int n, int left, int top, int width) {
        auto* box = new TextBox(this);
        box->setObjectName(QStringLiteral("txtSuccess%1").arg(n));
        box->SetMaxLength(100);
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(RectFromTwips(left, top, width, 315));
        connect(box, &TextBox::Change, this, [this, n] {
            Handle(QStringLiteral("frm44Probabilities.txtSuccess%1_Change").arg(n),
                   [this, n] { txtSuccess_Change(n); });
        });
        // A success is a whole number: the box takes no key that could not make one.
        KeyFilter::WholeNumber(box);
        box->SetSelectOnEntry(true);
        return box;
    };
    // A label and not a box, since the failure is worked out from the success and cannot be typed.
    auto failureLabel = [this](int n, int left, int top, int width) {
        QLabel* label =
            MakeLabel(QStringLiteral("lblFailure(%1)").arg(n), QString(), left, top, width, 285);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    const QString successCaption = QStringLiteral("%  Probability of success");
    const QString failureCaption = QStringLiteral("%  Probability of failure");

    m_txtSuccess[1] = successBox(1, 3600, TargetY - 360, 615);
    MakeLabel(QStringLiteral("Label1(0)"), successCaption, 4260, TargetY - 330, 2400, 255);
    m_lblFailure[1] = failureLabel(1, 3480, 2100, 615);
    MakeLabel(QStringLiteral("Label1(1)"), failureCaption, 4140, 2100, 2400, 255);

    // The fallback's figures have the room between its branch point and the outcome panels
    // only: narrower boxes leave the whole captions beside them.
    m_label2[0] = MakeLabel(QStringLiteral("Label2(0)"), QStringLiteral("Fallback Plan"), 3480,
                            FallbackY - 300, 1680, 255);
    m_txtSuccess[2] = successBox(2, 5340, FallbackY - 360, 555);
    // Ends at 5940 + 2310 = 8250, 30 twips short of the outcome panels.
    m_label2[1] =
        MakeLabel(QStringLiteral("Label2(1)"), successCaption, 5940, FallbackY - 330, 2310, 255);
    m_lblFailure[2] = failureLabel(2, 5340, 3900, 555);
    m_label2[2] = MakeLabel(QStringLiteral("Label2(2)"), failureCaption, 5940, 3900, 2310, 255);

    // Entry 0 is a filler here and in panelTops, so that i is the outcome's number, as it is in
    // the member arrays.
    const char* const titles[] = {"", "Target Outcome", "Fallback Outcome", "Worst Case Outcome"};
    const int panelTops[] = {0, TargetY - 480, FallbackY - 480, WorstY - 480};
    for (int i = 1; i <= 3; ++i) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("pnlOutcome(%1)").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setGeometry(RectFromTwips(PanelLeft, panelTops[i], PanelWidth, PanelHeight));
        // The labels are children of the panel: their positions count from its corner, and they go
        // with it when PositionOutcomes hides or moves it.
        auto label = [panel](const QString& name, const QString& caption, int left, int top,
                             int width) {
            auto* l = new QLabel(caption, panel);
            l->setObjectName(name);
            l->setGeometry(RectFromTwips(left, top, width, 240));
            return l;
        };
        label(QStringLiteral("lblTitle(%1)").arg(i), QString::fromLatin1(titles[i]), 60, 30,
              PanelWidth - 120)
            ->setAlignment(Qt::AlignCenter);
        const char* const rows[] = {" Final fire size", " Time to contain", " Time to control"};
        const char* const names[] = {"lblSize", "lblContain", "lblControl"};
        const char* const units[] = {" acres", " days", " days"};
        for (int r = 0; r < 3; ++r) {
            const int top = 300 + r * 255;
            QLabel* caption = label(QStringLiteral("lblCaption%1(%2)").arg(r).arg(i),
                                    QString::fromLatin1(rows[r]), 60, top, 1560);
            QLabel* value = label(QStringLiteral("%1(%2)").arg(QLatin1String(names[r])).arg(i),
                                  QString(), 1620, top, 900);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QLabel* unit = label(QStringLiteral("lblUnit%1(%2)").arg(r).arg(i),
                                 QString::fromLatin1(units[r]), 2580, top, 840);
            if (r == 0)
                m_lblSize[i] = value;
            else if (r == 1)
                m_lblContain[i] = value;
            else
                m_lblControl[i] = value;
            // The worst case shows only its fire size.
            if (i == 3 && r > 0) {
                // Hidden but still kept in the arrays, because at level 3 ShowOutcomes writes all
                // three values of outcome 3.
                caption->hide();
                value->hide();
                unit->hide();
            }
        }
        m_pnlOutcome[i] = panel;
    }

    // The tree keeps its drawing; the list of alternatives takes the height beyond the design.
    StretchLayout::ForForm(this)->Add(m_lstAlternatives, StretchLayout::GrowTall);

    connect(m_lstAlternatives, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm44Probabilities.lstAlternatives_Click"),
               [this] { lstAlternatives_Click(); });
    });
}

// Shows no alternative itself: it relies on the selection of entry 0 raising Click, whose handler
// sets m_alternative and fills the tree. In program mode that handler skips its save, as nothing
// has been typed yet.
void frm44Probabilities::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    PositionOutcomes();
    g51Alternatives::FillAlternativeList(*m_lstAlternatives);
    if (m_lstAlternatives->ListCount() == 0) {
        // Nothing to enter until the Alternatives worksheet has an alternative.
        for (int n = 1; n <= 2; ++n)
            m_txtSuccess[n]->setEnabled(false);
        ui::MsgBox(QStringLiteral("No alternatives"), ui::Buttons::OK);
    } else {
        m_lstAlternatives->SetListIndex(0);
    }
}

// Reads nothing from the boxes: SuccessSet has already put each accepted change into the
// alternative's outcomes, and only the saving of them is left to do.
void frm44Probabilities::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("frm44Probabilities.SaveChanges"));
    if (m_alternative)
        m_alternative->SaveProbabilities();
}

void frm44Probabilities::PositionOutcomes()
{
    if (g53Outcomes::GetAnalysisLevel() != 1)
        return;
    // Starts at 1 because m_line2[0] is never set and stays null. m_label2 is filled from 0, so
    // the loop over it can take every element.
    for (int n = 1; n <= 4; ++n)
        m_line2[n]->hide();
    m_pnlOutcome[2]->hide();
    m_txtSuccess[2]->hide();
    for (QLabel* caption : m_label2)
        caption->hide();
    m_lblFailure[2]->hide();
    m_pnlOutcome[3]->move(widgets::PointFromTwips(Level1WorstLeft, Level1WorstTop));
}

// The outgoing alternative has to be saved before m_alternative is replaced, because SaveChanges
// works on that member.
void frm44Probabilities::lstAlternatives_Click()
{
    u91Trace::TraceLine(QStringLiteral("frm44Probabilities.lstAlternatives_Click ") +
                        m_lstAlternatives->Text());
    if (UIMode::InUserMode())
        SaveChanges();
    m_alternative = g51Alternatives::GetAlternative(u92Utilities::ListItemData(*m_lstAlternatives));
    ShowAlternative();
}

void frm44Probabilities::ShowAlternative()
{
    u91Trace::TraceLine(QStringLiteral("frm44Probabilities.ShowAlternative"));
    UIMode::ProgramModeGuard programMode;
    if (!m_alternative) {
        ui::MsgBox(QStringLiteral("No current alternative"), ui::Buttons::OK);
        return;
    }
    m_lblAlternative->setText(ui::CutLongWords(m_alternative->Label()));
    ShowOutcomes();
}

// Needs m_alternative, which ShowAlternative has checked. Panels 1 up to the level show the
// alternative's own outcomes. Below level 3 the third panel shows the shared worst case instead:
// at level 2 that means outcomes 1 and 2 of the alternative and the common fire size in panel 3.
// At level 1 panel 2 is left unfilled, since it is hidden.
void frm44Probabilities::ShowOutcomes()
{
    UIMode::ProgramModeGuard programMode;
    const qint32 level = g53Outcomes::GetAnalysisLevel();
    for (int i = 1; i <= level; ++i) {
        const auto outcome = m_alternative->Outcome(i);
        m_lblSize[i]->setText(outcome->FireSize());
        m_lblContain[i]->setText(outcome->ContainTime());
        m_lblControl[i]->setText(outcome->ControlTime());
    }
    if (level < 3)
        m_lblSize[3]->setText(g53Outcomes::GetWorstCaseOutcome()->FireSize());
    // Both boxes are filled at every level, the hidden second one too, so Outcome(2) has to exist
    // even at level 1.
    for (int n = 1; n <= 2; ++n) {
        const qint32 success = m_alternative->Outcome(n)->Success();
        m_txtSuccess[n]->setEnabled(true);
        m_txtSuccess[n]->SetText(QString::number(success));
        m_lblFailure[n]->setText(QString::number(100 - success));
    }
}

void frm44Probabilities::txtSuccess_Change(int outcome)
{
    // ShowOutcomes and SuccessSet write to the boxes in program mode. Without this test a Change
    // raised by such a write would come back here and be stored as if typed.
    if (!UIMode::InUserMode() || !m_alternative)
        return;
    TextBox* box = m_txtSuccess[outcome];
    // A minus sign typed alone begins a number: it stays in the box until the number is
    // complete, instead of being rewritten at once.
    const bool begun = box->Text() == QLatin1String("-");
    // Adding 0 turns a typed "-0" into 0.
    SuccessSet(outcome, numtext::TypedNumber(box->Text()) + 0.0, !begun);
    // A lone 0 is selected so that the next digit replaces it: typing 7 gives 7, not 07 or 70.
    if (box->Text() == QLatin1String("0"))
        box->setSelection(0, 1);
}

void frm44Probabilities::SuccessSet(int outcome, double value, bool rewriteBox)
{
    // Taken before the clamping, so the trace shows the number as it was typed.
    QString s = numtext::DoubleText(value);
    u91Trace::TraceLine(QStringLiteral("Success%1_Set ").arg(outcome) + s);
    // The value and its text are clamped together, or the box and the model would differ: 150
    // becomes 100 in both and leaves a failure of 0.
    if (value > 100) {
        value = 100;
        s = QStringLiteral("100");
    } else if (value < 0) {
        value = 0;
        s = QStringLiteral("0");
    }
    UIMode::ProgramModeGuard programMode;
    TextBox* box = m_txtSuccess[outcome];
    // A box that already shows the right text is left untouched.
    if (rewriteBox && box->Text() != s)
        box->SetText(s);
    const auto target = m_alternative->Outcome(outcome);
    // A value with a fraction is rounded only here: 33.5 is stored as 34, and the failure below
    // becomes 66.
    target->SetSuccess(numtext::RoundToLong(value));
    // The failure is what the stored success leaves, so that the two always add up to 100.
    m_lblFailure[outcome]->setText(QString::number(100 - target->Success()));
}

} // namespace tovala
