/*
 * Lets the user choose the selected alternative and write the heading and text of two topics about
 * that choice. Setup fills both lists and opens the first topic; from then on m_topic is the topic
 * on show, and edits of heading and body go to it. Every change of topic or alternative first
 * calls SaveChanges, while m_topic still points at the old topic. The lists and boxes raise the
 * same events whether the program or the user changes them, so program mode marks the program's
 * own changes and keeps them from being stored as the user's.
 */
#include "worksheets/analysis/frm65Decision.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c51Alternative.h"
#include "model/g2Situation.h"
#include "model/g51Alternatives.h"
#include "model/g8Summary.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"
#include "platform/ui/CutText.h"
#include "worksheets/analysis/ComparisonForms.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"
#include "worksheets/common/TopicPanel.h"
#include "worksheets/common/StretchLayout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

using widgets::RectFromTwips;

namespace tovala {

namespace {

// The left column's share of the room beyond the design.
constexpr double LeftShare = 0.25;

} // namespace

frm65Decision::frm65Decision(QWidget* parent) : WorksheetForm(QStringLiteral("w65"), parent)
{
    ComparisonForms::SetFormFont(this, true);
    // Applies the form font with the other setting to one widget and hands the widget back, so
    // that it can be wrapped around a MakeLabel call. It returns a plain QWidget, hence the cast
    // where the label is needed again.
    auto regular = [](QWidget* widget) {
        ComparisonForms::SetFormFont(widget, false);
        return widget;
    };
    MakeLabel(QStringLiteral("Label1(0)"), QStringLiteral("1. Select an Alternative"), 120, 180,
              2775, 195);
    m_cboAlternatives = new ItemComboBox(this);
    m_cboAlternatives->setObjectName(QStringLiteral("cboAlternatives"));
    m_cboAlternatives->setGeometry(RectFromTwips(120, 420, 2775, 315));
    regular(m_cboAlternatives);

    MakeLabel(QStringLiteral("Label1(4)"), QStringLiteral("2. Description and Rationale"), 120,
              2040, 2895, 195);
    auto* hint = static_cast<QLabel*>(regular(
        MakeLabel(QStringLiteral("Label1(9)"),
                  QStringLiteral("Click on each topic below and fill in narrative on the right."),
                  60, 2280, 3075, 480)));
    hint->setWordWrap(true);
    m_lstTopics = new ItemListBox(this);
    m_lstTopics->setObjectName(QStringLiteral("lstTopics"));
    m_lstTopics->setGeometry(RectFromTwips(60, 2820, 3075, 810));
    // The second topic's text is longer than the list is wide at our font: it wraps.
    m_lstTopics->setWordWrap(true);
    m_lstTopics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    regular(m_lstTopics);
    regular(MakeLabel(QStringLiteral("Label1(1)"),
                      QStringLiteral("Special instructions for this topic:"), 60, 3840, 3015, 195));
    m_lblInstructions =
        MakeLabel(QStringLiteral("lblInstructions"), QString(), 60, 4080, 3075, 1215);
    regular(m_lblInstructions);
    // Plain text keeps QLabel from reading characters such as "<" in the instructions as markup.
    m_lblInstructions->setTextFormat(Qt::PlainText);
    m_lblInstructions->setWordWrap(true);
    m_lblInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FormColors::SetBackColor(m_lblInstructions, FormColors::LightYellow);

    regular(
        MakeLabel(QStringLiteral("Label1(10)"), QStringLiteral("Heading"), 3180, 120, 735, 195));
    m_txtHeading = new MultiLineTextBox(this);
    m_txtHeading->setObjectName(QStringLiteral("txtHeading"));
    m_txtHeading->SetMaxLength(80);
    m_txtHeading->setGeometry(RectFromTwips(3960, 60, 5835, 492));

    m_editor = new TopicEditor(this, {/*ruler*/ true, /*focusToChecker*/ true});
    m_panel = MakeDecisionTopicPanel(*this, *m_editor);
    regular(m_editor->cmdSpellcheck());

    // Form_Load
    m_editor->Load();

    // Connected after the editor has been loaded and the widgets built, so none of that start-up
    // work reaches these handlers.
    connect(m_cboAlternatives, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm65Decision.cboAlternatives_Click"),
               [this] { cboAlternatives_Click(); });
    });
    connect(m_lstTopics, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm65Decision.lstTopics_Click"), [this] { lstTopics_Click(); });
    });
    connect(m_txtHeading, &MultiLineTextBox::Change, this, &frm65Decision::txtHeading_Change);
    // The editor hands its text back through this function as RTF, and StoreBody puts it into the
    // topic on show.
    m_editor->SetStore([this](const QString& rtf) { StoreBody(rtf); });
    resize(widgets::SizeFromTwips(11850, 7350));

    // Of the room beyond the design, the alternatives' list, the topics and the instructions
    // take a quarter of the width; the heading and the editor's panel (placed in resizeEvent)
    // move along and take the rest.
    m_panelLeft = m_panel->x();
    m_layout = StretchLayout::ForForm(this);
    for (const char* name : {"Label1(0)", "Label1(4)", "Label1(9)", "Label1(1)"})
        m_layout->Add(findChild<QLabel*>(QString::fromLatin1(name)), {0, LeftShare, 0, 0});
    m_layout->Add(m_cboAlternatives, {0, LeftShare, 0, 0});
    m_layout->Add(m_lstTopics, {0, LeftShare, 0, 0});
    m_layout->Add(m_lblInstructions, {0, LeftShare, 0, 0});
    m_layout->Add(findChild<QLabel*>(QStringLiteral("Label1(10)")), {LeftShare, 0, 0, 0});
    // With 400 pixels of extra width the left column grows by 100, and this box moves 100 to the
    // right and grows by the other 300.
    m_layout->Add(m_txtHeading, {LeftShare, 1 - LeftShare, 0, 0});
}

void frm65Decision::Setup()
{
    BeginSetup();
    // Selecting the stored alternative below must not count as a new choice, which would set it
    // again or ask about the description.
    UIMode::ProgramModeGuard programMode;
    g51Alternatives::FillAlternativeList(*m_cboAlternatives);
    // Follows the filling of the list, because an entry has to be there before it can be selected.
    ShowDecision();
    FillTopicList();
    m_lstTopics->SetListIndex(0);
}

// Does nothing until a first topic has been opened.
void frm65Decision::SaveChanges()
{
    if (m_topic)
        m_topic->SaveChanges();
}

void frm65Decision::ShowDecision()
{
    u91Trace::TraceLine(QStringLiteral("frm65Decision.ShowDecision"));
    // Has its own guard and so does not depend on the caller's mode. With no alternative selected
    // yet, the combo box is left as it is.
    UIMode::ProgramModeGuard programMode;
    if (const auto selected = g51Alternatives::GetSelectedAlternative())
        u92Utilities::SelectComboItem(*m_cboAlternatives, selected->ItemKey());
}

// The description topic must stay first: Setup and cboAlternatives_Click open it by index 0. The
// item data is the key by which lstTopics_Click finds the topic.
void frm65Decision::FillTopicList()
{
    m_lstTopics->Clear();
    m_lstTopics->AddItem(QStringLiteral("Selected Alternative Description"));
    m_lstTopics->SetNewestItemData(g8Summary::SelectedAlternativeTopic);
    m_lstTopics->AddItem(QStringLiteral("Rationale for selecting this Alternative"));
    m_lstTopics->SetNewestItemData(g8Summary::RationaleTopic);
}

void frm65Decision::cboAlternatives_Click()
{
    u91Trace::TraceLine(QStringLiteral("frm65Decision.cboAlternatives_Click ") +
                        m_cboAlternatives->Text());
    // Runs before the mode check and before the description can be replaced, so pending edits are
    // saved in either case.
    SaveChanges();
    if (!UIMode::InUserMode())
        return;
    const qint32 key = u92Utilities::ComboItemData(*m_cboAlternatives);
    // Picking the alternative that is already selected neither asks nor replaces anything; it just
    // brings the description topic back.
    if (key != g51Alternatives::GetSelectedAlternativeKey()) {
        const auto alternative = g51Alternatives::GetAlternative(key);
        // If the user wants to keep the edited description, the new alternative is still selected,
        // but through SetSelectedAlternative and not through ChooseAlternative.
        if (MayReplaceDescription(alternative->Label()))
            g8Summary::ChooseAlternative(*alternative);
        else
            g51Alternatives::SetSelectedAlternative(*alternative);
    }
    // The editor shows topic 291 again, with its new text.
    if (m_lstTopics->ListIndex() != 0)
        m_lstTopics->SetListIndex(0);
    else
        lstTopics_Click();
}

// Asks when the description has been edited; an unedited one may be replaced without a question.
// Any answer other than Yes keeps the text. The label is that of the newly chosen alternative.
bool frm65Decision::MayReplaceDescription(const QString& label)
{
    if (!g8Summary::SelectedDescriptionEdited())
        return true;
    return ui::MsgBox(QStringLiteral("Replace the text of \"Selected Alternative Description\" "
                                     "with the description of ") +
                          label + QStringLiteral("?\r\nThe text now in that topic will be lost."),
                      ui::Buttons::YesNo, QStringLiteral("Selected Alternative"),
                      ui::Icon::Question, 2) == ui::Answer::Yes;
}

void frm65Decision::lstTopics_Click()
{
    u91Trace::TraceLine(QStringLiteral("frm65Decision.lstTopics_Click ") + m_lstTopics->Text());
    // Must come before m_topic is replaced: SaveChanges works on m_topic, and after the next line
    // the topic being left could no longer be reached.
    SaveChanges();
    m_topic = g2Situation::GetSituationItem(m_lstTopics->ItemData(m_lstTopics->ListIndex()));
    DisplayTopic();
    m_lblInstructions->setText(ui::CutLongWords(m_topic->ItemText()));
}

void frm65Decision::DisplayTopic()
{
    // Without program mode, setting the heading would run txtHeading_Change and write the text
    // back to the topic as if it had been typed.
    UIMode::ProgramModeGuard programMode;
    m_txtHeading->SetText(m_topic->Heading());
    m_editor->ShowBody(m_topic->Body());
    // Enabled before it is given the focus, since Qt gives no keyboard focus to a disabled widget.
    m_editor->txtBody()->setEnabled(true);
    m_editor->txtBody()->setFocus();
}

void frm65Decision::txtHeading_Change()
{
    // Drops changes made by DisplayTopic and any that come before a topic is open; what the user
    // types is stored at each change.
    if (!UIMode::InUserMode() || !m_topic)
        return;
    m_topic->SetHeading(m_txtHeading->Text());
}

// There is no mode check here, so whatever the editor hands over goes to the current topic. The
// editor must therefore deliver a text before m_topic moves on to another one.
void frm65Decision::StoreBody(const QString& rtf)
{
    if (m_topic)
        m_topic->SetBody(rtf);
}

void frm65Decision::resizeEvent(QResizeEvent* event)
{
    WorksheetForm::resizeEvent(event);
    // m_layout is set near the end of the constructor; the test covers a resize that arrives
    // earlier.
    if (m_layout) {
        // Computed from the design position and not from the current one, so repeated resizes do
        // not add up: 400 extra pixels always put the panel 100 to the right of m_panelLeft. A
        // form narrower than the design counts as no extra room.
        const int extra = std::max(0, width() - m_layout->DesignSize().width());
        m_panel->move(m_panelLeft + int(std::lround(extra * LeftShare)), m_panel->y());
    }
    // Comes after the move, so that the panel is fitted from its new position.
    FitTopicPanel(*this, *m_panel, *m_editor);
}

} // namespace tovala
