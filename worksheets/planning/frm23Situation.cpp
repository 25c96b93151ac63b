/*
 * Lets the user edit a list of narrative topics, one at a time, through a heading box and a
 * rich-text editor. Picking a row runs lstTopics_Click, which saves the topic held in m_topic,
 * fetches the picked one by the key stored with the row and displays it. Edits go into m_topic as
 * they are reported, and SaveChanges then commits them. Code that fills the heading box does so in
 * program mode, which is how txtHeading_Change tells it from typing. Adding and deleting select a
 * row and leave the display to lstTopics_Click, or blank the form when no topic is left.
 */
#include "worksheets/planning/frm23Situation.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/g0Items.h"
#include "model/g2Situation.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"
#include "platform/widgets/Twips.h"
#include "platform/ui/CutText.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"
#include "worksheets/common/TopicPanel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <initializer_list>

using widgets::RectFromTwips;

namespace tovala {

namespace {

// The editor's place inside the panel, in twips.
constexpr int PanelLeft = 3360;
constexpr int PanelTop = 960;
// These three tops are measured inside the panel, not on the form. They stack with gaps of 30: the
// bar ends at 30 + 390 = 420, the ruler runs from 450 to 750, and the body from 780 to 5940 in a
// panel 5970 high.
constexpr int BarTop = 30;
constexpr int RulerTop = 450;
constexpr int BodyTop = 780;

} // namespace

frm23Situation::frm23Situation(QWidget* parent) : WorksheetForm(QStringLiteral("w23"), parent)
{
    MakeLabel(QStringLiteral("lblHint"),
              QStringLiteral("Click on each topic below and fill in narrative on the right."), 120,
              60, 3015, 435)
        ->setWordWrap(true);
    MakeLabel(QStringLiteral("lblTopics"), QStringLiteral("Topics"), 120, 600, 3015, 255);
    m_lstTopics = new ItemListBox(this);
    m_lstTopics->setObjectName(QStringLiteral("lstTopics"));
    m_lstTopics->setGeometry(RectFromTwips(120, 855, 3015, 3480));

    m_cmdNewTopic = new QPushButton(QStringLiteral("&Add Topic"), this);
    m_cmdNewTopic->setObjectName(QStringLiteral("cmdNewTopic"));
    m_cmdNewTopic->setGeometry(RectFromTwips(120, 4440, 1455, 375));
    m_cmdDelete = new QPushButton(QStringLiteral("Delete Topic"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(1680, 4440, 1455, 375));

    QLabel* instructionsTitle =
        MakeLabel(QStringLiteral("lblInstructionsTitle"),
                  QStringLiteral("Special instructions for this topic:"), 120, 4980, 3015, 255);
    m_lblInstructions =
        MakeLabel(QStringLiteral("lblInstructions"), QString(), 120, 5235, 3015, 1695);
    m_lblInstructions->setWordWrap(true);
    m_lblInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FormColors::SetBackColor(m_lblInstructions, FormColors::LightYellow);

    MakeLabel(QStringLiteral("lblHeading"), QStringLiteral("Heading"), PanelLeft, 60, 1000, 255);
    m_txtHeading = new MultiLineTextBox(this);
    m_txtHeading->setObjectName(QStringLiteral("txtHeading"));
    m_txtHeading->SetMaxLength(80);
    m_txtHeading->setGeometry(RectFromTwips(PanelLeft, 315, 5895, 555));

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("SSPanel1"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setGeometry(RectFromTwips(PanelLeft, PanelTop, 7215, 5970));

    m_editor = new TopicEditor(this, {/*ruler*/ true, /*focusToChecker*/ true});
    // Each of these controls gets the panel as parent before its geometry, because setParent moves
    // a widget to the new parent's origin and would undo an earlier position.
    m_editor->TXButtonBar1()->setParent(m_panel);
    m_editor->TXButtonBar1()->setGeometry(RectFromTwips(30, BarTop, 7155, 390));
    m_editor->TXRuler1()->setParent(m_panel);
    m_editor->TXRuler1()->setGeometry(RectFromTwips(30, RulerTop, 7155, 300));
    m_editor->txtBody()->setParent(m_panel);
    m_editor->txtBody()->setGeometry(RectFromTwips(30, BodyTop, 7155, 5160));
    m_editor->txtBody()->setEnabled(false);
    // Not moved into the panel, so its place counts from the form: the right edge, 3360 + 6000 +
    // 1215 = 10575, lines up with the panel's, 3360 + 7215.
    m_editor->cmdSpellcheck()->setGeometry(RectFromTwips(PanelLeft + 6000, 315, 1215, 375));

    // The panel follows the form in resizeEvent; the topic list takes the height beyond the
    // design, the buttons and the instructions below it moving down.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_lstTopics, StretchLayout::GrowTall);
    for (QWidget* control : std::initializer_list<QWidget*>{m_cmdNewTopic, m_cmdDelete,
                                                            instructionsTitle, m_lblInstructions})
        layout->Add(control, StretchLayout::MoveDown);

    // Form_Load
    m_editor->Load();

    connect(m_lstTopics, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm23Situation.lstTopics_Click"), [this] { lstTopics_Click(); });
    });
    connect(m_txtHeading, &MultiLineTextBox::Change, this, &frm23Situation::txtHeading_Change);
    // Attached after Load, so nothing the editor does while loading reaches StoreBody.
    m_editor->SetStore([this](const QString& rtf) { StoreBody(rtf); });
    connect(m_cmdNewTopic, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm23Situation.cmdNewTopic_Click"), [this] { cmdNewTopic_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm23Situation.cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
}

void frm23Situation::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    LoadTopics();
    SelectFirstTopic();
}

void frm23Situation::SaveChanges()
{
    if (m_topic)
        m_topic->SaveChanges();
}

void frm23Situation::LoadTopics()
{
    // Emptied first because cmdDelete_Click fills the list again while the old rows are still in
    // it.
    m_lstTopics->Clear();
    g0Items::ItemArray topics;
    g2Situation::GetSituationItems(topics);
    for (const auto& topic : topics) {
        m_lstTopics->AddItem(topic->ItemName());
        // Applies to the row just added, so it has to follow AddItem directly. The key is what
        // lstTopics_Click later uses to find the topic.
        m_lstTopics->SetNewestItemData(topic->ItemKey());
    }
}

void frm23Situation::SelectFirstTopic()
{
    if (m_lstTopics->ListCount() == 0) {
        m_cmdDelete->setEnabled(false);
        ShowNoTopic();
        return;
    }
    m_cmdDelete->setEnabled(true);
    // Relied on to raise Click, which makes the first topic current and displays it.
    m_lstTopics->SetListIndex(0);
}

void frm23Situation::ShowNoTopic()
{
    // Needed here as well as in Setup: after the last topic is deleted this runs from
    // cmdDelete_Click, which sets no program mode of its own.
    UIMode::ProgramModeGuard programMode;
    m_txtHeading->SetText(QString());
    m_txtHeading->setEnabled(false);
    m_editor->ShowBody(QString());
    m_editor->txtBody()->setEnabled(false);
    m_lblInstructions->setText(QString());
}

void frm23Situation::lstTopics_Click()
{
    u91Trace::TraceLine(QStringLiteral("frm23Situation.lstTopics_Click ") + m_lstTopics->Text());
    // Must come before m_topic is replaced, or the edits of the topic being left would not be
    // saved.
    SaveChanges();
    m_topic = g2Situation::GetSituationItem(m_lstTopics->ItemData(m_lstTopics->ListIndex()));
    DisplayTopic();
    m_lblInstructions->setText(ui::CutLongWords(m_topic->ItemText()));
}

void frm23Situation::DisplayTopic()
{
    // Keeps SetText below from being taken for typing, which would write the heading back to the
    // topic and the list.
    UIMode::ProgramModeGuard programMode;
    m_txtHeading->setEnabled(true);
    m_txtHeading->SetText(m_topic->Heading());
    m_editor->ShowBody(m_topic->Body());
    m_editor->txtBody()->setEnabled(true);
    // Comes after setEnabled, since a disabled widget does not accept the focus.
    m_editor->txtBody()->setFocus();
}

void frm23Situation::txtHeading_Change()
{
    if (!UIMode::InUserMode() || !m_topic)
        return;
    const QString heading = m_txtHeading->Text();
    // Name and heading are kept equal because LoadTopics lists the name while DisplayTopic shows
    // the heading; setting one alone would make the list and the box disagree after a reload.
    m_topic->SetItemName(heading);
    m_topic->SetHeading(heading);
    m_lstTopics->SetList(m_lstTopics->ListIndex(), heading);
}

void frm23Situation::StoreBody(const QString& rtf)
{
    // With no current topic, as after ShowNoTopic, the text has no owner and is dropped.
    if (m_topic)
        m_topic->SetBody(rtf);
}

void frm23Situation::cmdNewTopic_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdNewTopic_Click"));
    SaveChanges();
    const QString name = QStringLiteral("New Topic");
    const qint32 key = g2Situation::NewSituationItem(name);
    m_lstTopics->AddItem(name);
    m_lstTopics->SetNewestItemData(key);
    // The new row is the last one, at count - 1: with four topics already listed it gets index 4.
    // Its key must be set before this, because the selection reads it.
    m_lstTopics->SetListIndex(m_lstTopics->ListCount() - 1);
    // Depends on the selection having already run lstTopics_Click, so that m_topic is the new
    // topic and no longer the previous one.
    m_topic->SetHeading(name);
    m_cmdDelete->setEnabled(true);
    // DisplayTopic has put the focus in the body; a new topic starts with its heading instead.
    m_txtHeading->setFocus();
}

void frm23Situation::cmdDelete_Click()
{
    if (!m_topic)
        return;
    // A topic goes for good, with its body, whether the user added it or it came with the file.
    if (!u92Utilities::ConfirmDelete(m_topic->Heading()))
        return;
    // Read before the reset, which may release the last hold on the topic.
    const qint32 key = m_topic->ItemKey();
    // Cleared before the list is reloaded, so that the SaveChanges in lstTopics_Click finds no
    // topic and does not save the one just deleted.
    m_topic.reset();
    g0Items::DeleteItem(key);
    LoadTopics();
    SelectFirstTopic();
}

void frm23Situation::resizeEvent(QResizeEvent* event)
{
    WorksheetForm::resizeEvent(event);
    FitTopicPanel(*this, *m_panel, *m_editor);
}

} // namespace tovala
