/*
 * Edits a description and three figures for the outcome chosen in two lists. Control cascades: a
 * level option leads to ShowLevel, which fills the alternatives' list and chooses its first entry;
 * cboAlternatives_Click then fills the outcome list and chooses again, and cboOutcomes_Click ends
 * in ShowOutcome. Two pointers carry the state: m_alternative, null for the shared worst case, and
 * m_outcome, which takes the edits and is null when there is nothing to show. When the user is
 * acting, the handlers save the old outcome before replacing it; a ProgramModeGuard marks steps
 * taken by the code. The form can also be built without the level options.
 */
#include "worksheets/planning/frm43Outcomes.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/KeyFilter.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

using widgets::RectFromTwips;

namespace tovala {

namespace {

// These are the codes TextBox::KeyDown reports, not Qt::Key values; Qt::Key_Up, for one, is
// 0x01000013.
constexpr int KeyEnter = 13;
constexpr int KeyUp = 38;
constexpr int KeyDown = 40;

// An option button whose caption wraps over several lines beside its indicator; a press
// anywhere on the caption chooses the option, as on a one-line option.
class WrappingOption : public QRadioButton
{
public:
    WrappingOption(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

    // The caption's place: right of the indicator, over the button's full height.
    QRect CaptionRect() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const int indicator =
            style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this) +
            style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
        // With an indicator of 13 pixels and a spacing of 6, the caption starts 19 pixels in. Both
        // the painting and the note under the first option go by this place.
        return rect().adjusted(indicator, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With the text cleared from the option, the style draws the indicator alone and not a
        // one-line caption as well. The button's own text() is untouched and is drawn wrapped
        // below.
        option.text.clear();
        // The indicator on the caption's first line.
        const int lineHeight = fontMetrics().height();
        option.rect.setHeight(lineHeight);
        painter.drawControl(QStyle::CE_RadioButton, option);
        painter.drawItemText(CaptionRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             palette(), isEnabled(), text(), QPalette::WindowText);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

// The option group of the level of analysis.
void frm43Outcomes::MakeLevelChoice()
{
    auto* levels = new QGroupBox(QStringLiteral("Select level of analysis:"), this);
    levels->setObjectName(QStringLiteral("fraLevel"));
    levels->setGeometry(RectFromTwips(120, 60, 5295, 2775));
    auto* group = new QButtonGroup(this);
    const char* const captions[] = {
        "Analyze one (Target) outcome for each alternative, plus a single Worst Case outcome "
        "shared by all alternatives.",
        "Analyze two outcomes (Target and Fallback) for each alternative, plus a single Worst "
        "Case outcome shared by all alternatives.",
        "Analyze three outcomes (Target, Fallback and Worst Case) for each alternative."};
    // Indexed by level like m_optOutcomes, so entry 0 is a filler, while captions counts from 0
    // and needs n - 1. Option 1 ends at 300 + 645 = 945, so the note from 960 to 1215 fits before
    // option 2 at 1320.
    const int tops[] = {0, 300, 1320, 2040};
    for (int n = 1; n <= 3; ++n) {
        auto* option = new WrappingOption(QString::fromLatin1(captions[n - 1]), levels);
        option->setObjectName(QStringLiteral("optOutcomes(%1)").arg(n));
        option->setGeometry(RectFromTwips(120, tops[n], 5055, 645));
        group->addButton(option, n);
        m_optOutcomes[n] = option;
        // Unlike clicked, toggled is also emitted for setChecked, by which Setup brings up the
        // stored level. Changing the option emits it for the one going off as well as the one
        // going on; the test lets just the latter act.
        connect(option, &QRadioButton::toggled, this, [this, n](bool checked) {
            if (checked)
                Handle(QStringLiteral("frm43Outcomes.optOutcomes_Click"),
                       [this, n] { optOutcomes_Click(n); });
        });
    }
    auto* note =
        new QLabel(QStringLiteral("This type of analysis is suggested for initial Tovala"), levels);
    note->setObjectName(QStringLiteral("lblSuggested"));
    note->setGeometry(RectFromTwips(420, 960, 4755, 255));
    // Under the first option's caption.
    const auto* first = static_cast<WrappingOption*>(m_optOutcomes[1]);
    // Both positions count from the group box, so adding the caption's offset to the option's x
    // lines the note up with the caption, whatever indicator width the style has.
    note->move(first->x() + first->CaptionRect().left(), note->y());
}

frm43Outcomes::frm43Outcomes(QWidget* parent) : frm43Outcomes(parent, nullptr) {}

frm43Outcomes::frm43Outcomes(QWidget* parent, const WithoutLevels& variant)
    : frm43Outcomes(parent, &variant)
{
}

// The other two constructors lead here; a null variant means the form with its level options. The
// variant is read during construction and its address is not kept, so it need not outlive the
// call.
frm43Outcomes::frm43Outcomes(QWidget* parent, const WithoutLevels* variant)
    : WorksheetForm(QStringLiteral("w43"), parent)
{
    if (!variant)
        MakeLevelChoice();
    // Without the option group the controls below it move up into its place.
    const int shift = variant ? -1680 : 0;
    QLabel* explanation = nullptr;
    if (variant) {
        explanation =
            MakeLabel(QStringLiteral("lblExplanation"), variant->note, 120, 120, 10695, 1035);
        FormColors::SetBackColor(explanation, FormColors::LightYellow);
    } else {
        explanation = MakeLabel(
            QStringLiteral("lblExplanation"),
            QStringLiteral(
                "The analysis of each alternative requires predicting its outcome.  Because of "
                "the uncertainties involved in predicting fire behavior, a complete analysis "
                "will consider more than one possible outcome.  The Tovala software supports "
                "analysis of up to three different outcomes for each alternative: the Target, "
                "Fallback, and Worst Case outcomes.  At a minimum, an analysis should look at "
                "the Target outcome for each alternative plus a single Worst Case outcome which "
                "will be used as the Failure outcome for all alternatives.  For more accuracy, "
                "you can analyze a Fallback and Worst Case outcome for each alternative."),
            5640, 120, 5175, 2715);
    }
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    MakeLabel(QStringLiteral("lblAlternative"), QStringLiteral("Alternative"), 120, 3000 + shift,
              3495, 255);
    m_cboAlternatives = new ItemComboBox(this);
    m_cboAlternatives->setObjectName(QStringLiteral("cboAlternatives"));
    m_cboAlternatives->setGeometry(RectFromTwips(120, 3255 + shift, 3495, 315));
    MakeLabel(QStringLiteral("lblOutcome"), QStringLiteral("Outcome"), 3720, 3000 + shift, 2295,
              255);
    m_cboOutcomes = new ItemComboBox(this);
    m_cboOutcomes->setObjectName(QStringLiteral("cboOutcomes"));
    m_cboOutcomes->setGeometry(RectFromTwips(3720, 3255 + shift, 2295, 315));

    MakeLabel(QStringLiteral("lblDescribe"), QStringLiteral("Describe the outcome"), 120,
              3720 + shift, 3495, 255);
    m_editor = new TopicEditor(this, {/*ruler*/ false, /*focusToChecker*/ true});
    m_editor->TXButtonBar1()->setGeometry(RectFromTwips(120, 3975 + shift, 5895, 390));
    m_editor->cmdSpellcheck()->setGeometry(RectFromTwips(6120, 3975 + shift, 1215, 375));
    m_editor->txtBody()->setGeometry(RectFromTwips(120, 4410 + shift, 7215, 2535));

    // One row of controls per figure. The name also builds the object names, such as lblSize,
    // txtSize and lblSizeUnit, by which the layout code below finds the controls again, so both
    // places must build them alike.
    struct Figure
    {
        const char* name;
        const char* caption;
        const char* unit;
        int maxLength;
    };
    const Figure figures[] = {{"Size", " Final fire size", " acres", 9},
                              {"Contain", " Time to contain", " days", 4},
                              {"Control", " Time to control", " days", 4}};
    TextBox* boxes[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The rows stand 420 twips apart, at 4410, 4830 and 5250 before the shift. Labels sit 30
        // lower than their box.
        const int top = 4410 + shift + i * 420;
        const QString name = QString::fromLatin1(figures[i].name);
        MakeLabel(QStringLiteral("lbl") + name, QString::fromLatin1(figures[i].caption), 7560,
                  top + 30, 1575, 255);
        auto* box = new TextBox(this);
        box->setObjectName(QStringLiteral("txt") + name);
        box->SetMaxLength(figures[i].maxLength);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setGeometry(RectFromTwips(9180, top, 1095, 315));
        MakeLabel(QStringLiteral("lbl") + name + QStringLiteral("Unit"),
                  QString::fromLatin1(figures[i].unit), 10320, top + 30, 615, 255);
        box->SetSelectOnEntry(true);
        boxes[i] = box;
    }
    // The order of the figures table decides which box becomes which member.
    m_txtSize = boxes[0];
    m_txtContain = boxes[1];
    m_txtControl = boxes[2];
    KeyFilter::Characters(m_txtSize, QStringLiteral(","));
    KeyFilter::Characters(m_txtContain, QString());
    KeyFilter::Characters(m_txtControl, QString());

    // The description takes the room beyond the design, the figures beside it moving along; the
    // alternative's list takes half the extra width, the outcome's list moving by it.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(explanation, StretchLayout::GrowWide);
    layout->Add(m_cboAlternatives, {0, 0.5, 0, 0});
    layout->Add(findChild<QLabel*>(QStringLiteral("lblOutcome")), {0.5, 0, 0, 0});
    layout->Add(m_cboOutcomes, {0.5, 0, 0, 0});
    layout->Add(m_editor->TXButtonBar1(), StretchLayout::GrowWide);
    layout->Add(m_editor->cmdSpellcheck(), StretchLayout::MoveRight);
    layout->Add(m_editor->txtBody(), StretchLayout::Grow);
    for (const Figure& figure : figures) {
        const QString name = QString::fromLatin1(figure.name);
        for (const QString& control : {QStringLiteral("lbl") + name, QStringLiteral("txt") + name,
                                       QStringLiteral("lbl") + name + QStringLiteral("Unit")})
            layout->Add(findChild<QWidget*>(control), StretchLayout::MoveRight);
    }

    // Form_Load
    m_editor->Load();
    if (variant && !variant->customDictionary)
        m_editor->VSSpell1()->SetCustomDictionary(QString());

    connect(m_cboAlternatives, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm43Outcomes.cboAlternatives_Click"),
               [this] { cboAlternatives_Click(); });
    });
    connect(m_cboOutcomes, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm43Outcomes.cboOutcomes_Click"), [this] { cboOutcomes_Click(); });
    });
    m_editor->SetStore([this](const QString& rtf) { StoreBody(rtf); });
    connect(m_txtSize, &TextBox::Change, this, [this] {
        Handle(QStringLiteral("frm43Outcomes.txtSize_Change"), [this] { txtSize_Change(); });
    });
    connect(m_txtContain, &TextBox::Change, this, [this] {
        Handle(QStringLiteral("frm43Outcomes.txtContain_Change"), [this] { txtContain_Change(); });
    });
    connect(m_txtControl, &TextBox::Change, this, [this] {
        Handle(QStringLiteral("frm43Outcomes.txtControl_Change"), [this] { txtControl_Change(); });
    });
    // Down and Enter lead from size to contain to control, and Up leads back. The walk stops at
    // both ends instead of wrapping round.
    connect(m_txtSize, &TextBox::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == KeyDown || keyCode == KeyEnter)
            m_txtContain->setFocus();
    });
    connect(m_txtContain, &TextBox::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == KeyDown || keyCode == KeyEnter)
            m_txtControl->setFocus();
        else if (keyCode == KeyUp)
            m_txtSize->setFocus();
    });
    connect(m_txtControl, &TextBox::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == KeyUp)
            m_txtContain->setFocus();
    });
}

// Checking the option runs optOutcomes_Click through toggled, and the guard makes that show the
// level without storing it again. The form must have its option group and the level must be 1 to
// 3, since MakeLevelChoice fills m_optOutcomes for just those.
void frm43Outcomes::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    const qint32 level = g53Outcomes::GetAnalysisLevel();
    m_optOutcomes[level]->setChecked(true);
}

void frm43Outcomes::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("frm43Outcomes.SaveChanges"));
    if (m_outcome)
        m_outcome->SaveChanges();
}

void frm43Outcomes::optOutcomes_Click(int level)
{
    u91Trace::TraceLine(QStringLiteral("optOutcomes_Click ") + QString::number(level));
    // A level picked by the user is stored; one checked by Setup came from the model and is not.
    // SaveChanges has to run before ShowLevel, which replaces m_outcome.
    if (UIMode::InUserMode()) {
        SaveChanges();
        g53Outcomes::SetAnalysisLevel(level);
    }
    ShowLevel(level);
}

// At level 3 the list is filled with the alternatives alone; at the other levels an entry for the
// shared worst case comes first. Choosing entry 0 runs cboAlternatives_Click, which fills the
// outcome list anew.
void frm43Outcomes::ShowLevel(int level)
{
    UIMode::ProgramModeGuard programMode;
    if (level == 3) {
        g51Alternatives::FillAlternativeList(*m_cboAlternatives);
        g53Outcomes::FillOutcomeNameList(*m_cboOutcomes);
    } else {
        LoadWorstCaseAndAlternatives();
        m_cboOutcomes->Clear();
        m_cboOutcomes->AddItem(QStringLiteral("Worst Case"));
    }
    // The list can be empty here only at level 3 with no alternatives, as the other branch adds
    // "All Alternatives" regardless.
    if (m_cboAlternatives->ListCount() > 0)
        m_cboAlternatives->SetListIndex(0);
    else
        ShowNoOutcome();
}

void frm43Outcomes::LoadWorstCaseAndAlternatives()
{
    u91Trace::TraceLine(QStringLiteral("LoadWorstCaseAndAlternatives"));
    m_cboAlternatives->Clear();
    m_cboAlternatives->AddItem(QStringLiteral("All Alternatives"));
    // Key 0 marks the shared worst case, and cboAlternatives_Click reads it as no alternative. A
    // real alternative's key must therefore not be 0.
    m_cboAlternatives->SetNewestItemData(0);
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        m_cboAlternatives->AddItem(alternative->Label());
        m_cboAlternatives->SetNewestItemData(alternative->ItemKey());
    }
}

void frm43Outcomes::cboAlternatives_Click()
{
    u91Trace::TraceLine(QStringLiteral("cboAlternatives_Click ") + m_cboAlternatives->Text());
    // The mode is tested before the guard is set, because under the guard the test would fail and
    // the edits would not be saved. The selection at the end runs cboOutcomes_Click under the
    // guard, which skips a second save.
    if (UIMode::InUserMode())
        SaveChanges();
    UIMode::ProgramModeGuard programMode;
    const qint32 key = u92Utilities::ComboItemData(*m_cboAlternatives);
    if (key != 0) {
        m_alternative = g51Alternatives::GetAlternative(key);
        g53Outcomes::FillOutcomeNameList(*m_cboOutcomes);
    } else {
        // With m_alternative null, ShowOutcome takes the shared worst case.
        m_alternative.reset();
        m_cboOutcomes->Clear();
        m_cboOutcomes->AddItem(QStringLiteral("Worst Case"));
    }
    // The lists were refilled with nothing chosen, so choosing the first shows its outcome.
    m_cboOutcomes->SetListIndex(0);
}

void frm43Outcomes::cboOutcomes_Click()
{
    u91Trace::TraceLine(QStringLiteral("cboOutcomes_Click ") + m_cboOutcomes->Text());
    if (UIMode::InUserMode())
        SaveChanges();
    ShowOutcome();
}

void frm43Outcomes::ShowOutcome()
{
    u91Trace::TraceLine(QStringLiteral("ShowOutcome"));
    // A list position becomes an outcome number by adding 1: index 0 asks for outcome 1, index 2
    // for outcome 3, so the list must follow that numbering. The result is used below without a
    // null check.
    if (m_alternative)
        m_outcome = m_alternative->Outcome(m_cboOutcomes->ListIndex() + 1);
    else
        m_outcome = g53Outcomes::GetWorstCaseOutcome();
    // Keeps the figures' Change handlers from writing back the texts being loaded; for the fire
    // size that would also turn an empty text into 0.
    UIMode::ProgramModeGuard programMode;
    // Undoes the disabling by ShowNoOutcome. It has to come before setFocus below, as Qt gives no
    // focus to a disabled widget.
    for (QWidget* field :
         {static_cast<QWidget*>(m_editor->txtBody()), static_cast<QWidget*>(m_txtSize),
          static_cast<QWidget*>(m_txtContain), static_cast<QWidget*>(m_txtControl)})
        field->setEnabled(true);
    m_editor->ShowBody(m_outcome->Description());
    m_txtSize->SetText(m_outcome->FireSize());
    m_txtContain->SetText(m_outcome->ContainTime());
    m_txtControl->SetText(m_outcome->ControlTime());
    m_editor->txtBody()->setFocus();
}

void frm43Outcomes::ShowNoOutcome()
{
    // Both pointers go first. StoreBody does not test the mode, so if clearing the editor stores
    // its text, there is no outcome left to overwrite.
    m_alternative.reset();
    m_outcome.reset();
    UIMode::ProgramModeGuard programMode;
    m_cboOutcomes->Clear();
    m_editor->ShowBody(QString());
    for (TextBox* box : {m_txtSize, m_txtContain, m_txtControl})
        box->SetText(QString());
    for (QWidget* field :
         {static_cast<QWidget*>(m_editor->txtBody()), static_cast<QWidget*>(m_txtSize),
          static_cast<QWidget*>(m_txtContain), static_cast<QWidget*>(m_txtControl)})
        field->setEnabled(false);
}

void frm43Outcomes::StoreBody(const QString& rtf)
{
    if (m_outcome)
        m_outcome->SetDescription(rtf);
}

void frm43Outcomes::txtSize_Change()
{
    if (!UIMode::InUserMode() || !m_outcome)
        return;
    // An emptied box turns into a selected 0, so the next digit typed replaces it instead of
    // following it. The guard lasts for this block and makes a Change raised by SetText return at
    // once; the outcome is then set below, from the text 0.
    if (m_txtSize->Text().isEmpty()) {
        UIMode::ProgramModeGuard programMode;
        m_txtSize->SetText(QStringLiteral("0"));
        m_txtSize->setSelection(0, 1);
    }
    // The outcome converts the text of the number typed.
    m_outcome->SetFireSize(numtext::SingleText(numtext::TypedSingle(m_txtSize->Text())));
}

void frm43Outcomes::txtContain_Change()
{
    if (!UIMode::InUserMode() || !m_outcome)
        return;
    // Passed on as it stands in the box, so emptying it stores an empty text, unlike the fire
    // size, which becomes 0. The time to control is treated in the same way.
    m_outcome->SetContainTime(m_txtContain->Text());
}

void frm43Outcomes::txtControl_Change()
{
    if (!UIMode::InUserMode() || !m_outcome)
        return;
    m_outcome->SetControlTime(m_txtControl->Text());
}

} // namespace tovala
