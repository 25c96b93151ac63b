/*
 * Edits the decision summary's topics one at a time. Choosing a list row saves the topic shown
 * before, puts the new one in m_topic and copies its heading and body into the editors. Edits flow
 * back into that item through txtHeading_Change and StoreBody, and SaveChanges commits them. Text
 * that the form itself sets goes in under a ProgramModeGuard, so that it isn't taken for the
 * user's typing. With no topic chosen m_topic is null, and the methods that write to it check for
 * that first.
 */
#include "reports/forms/frm82Topics.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c0Item.h"
#include "model/c51Alternative.h"
#include "model/g0Items.h"
#include "model/g51Alternatives.h"
#include "model/g8Summary.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"
#include "platform/widgets/Twips.h"
#include "platform/ui/CutText.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"
#include "worksheets/common/TopicPanel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tovala {

using widgets::RectFromTwips;

namespace {

// The two topics of the decision itself, which the decision worksheet edits too.
bool IsProtected(qint32 key)
{
    return key == g8Summary::SelectedAlternativeTopic || key == g8Summary::RationaleTopic;
}

} // namespace

// Builds the controls first and connects them last, so nothing set during the build reaches the
// handlers. Sizes and positions are in twips.
frm82Topics::frm82Topics(QWidget* parent) : WorksheetForm(QStringLiteral("w82"), parent)
{
    SetHelpContextID(4820);
    QFont bold = font();
    bold.setBold(true);
    MakeLabel(QStringLiteral("Label1(0)"), QStringLiteral("Selected Alternative"), 180, 240, 2295,
              195)
        ->setFont(bold);
    // As wide as the column and two lines high, so that a long label shows whole.
    m_lblAlternative = MakeLabel(QStringLiteral("lblAlternative"), QString(), 60, 480, 3075, 495);
    m_lblAlternative->setWordWrap(true);
    m_lblAlternative->setTextFormat(Qt::PlainText);
    m_lblAlternative->setAlignment(Qt::AlignCenter);
    m_lblAlternative->setFrameStyle(QFrame::Box | QFrame::Plain);
    MakeLabel(QStringLiteral("Label1(9)"),
              QStringLiteral("Click on each topic name below and fill in a narrative on the "
                             "right.  Add additional topics as needed."),
              120, 1260, 2535, 900)
        ->setWordWrap(true);
    MakeLabel(QStringLiteral("Label1(4)"), QStringLiteral("Decision Summary Topics"), 60, 2340,
              3075, 195)
        ->setFont(bold);
    m_lstTopics = new ItemListBox(this);
    m_lstTopics->setObjectName(QStringLiteral("lstTopics"));
    m_lstTopics->setGeometry(RectFromTwips(60, 2580, 3075, 1785));
    MakeLabel(QStringLiteral("Label1(1)"), QStringLiteral("Special instructions for this topic:"),
              60, 4500, 3015, 195);
    m_lblInstructions =
        MakeLabel(QStringLiteral("lblInstructions"), QString(), 60, 4740, 3075, 1215);
    m_lblInstructions->setWordWrap(true);
    m_lblInstructions->setTextFormat(Qt::PlainText);
    m_lblInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FormColors::SetBackColor(m_lblInstructions, FormColors::LightYellow);

    m_cmdNewTopic = new QPushButton(QStringLiteral("&Add Topic"), this);
    m_cmdNewTopic->setObjectName(QStringLiteral("cmdNewTopic"));
    m_cmdNewTopic->setGeometry(RectFromTwips(60, 6060, 1395, 375));
    m_cmdDelete = new QPushButton(QStringLiteral("Delete Topic"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(1680, 6060, 1455, 375));

    MakeLabel(QStringLiteral("Label1(10)"), QStringLiteral("Heading"), 3180, 120, 780, 195);
    m_txtHeading = new MultiLineTextBox(this);
    m_txtHeading->setObjectName(QStringLiteral("txtHeading"));
    m_txtHeading->setGeometry(RectFromTwips(3960, 60, 5835, 492));

    m_editor = new TopicEditor(this, {/*ruler*/ true, /*focusToChecker*/ true});
    m_panel = MakeDecisionTopicPanel(*this, *m_editor);
    // Heading and body stay disabled until DisplayTopic has an item to write them to.
    m_editor->txtBody()->setEnabled(false);
    m_txtHeading->setEnabled(false);

    // Form_Load
    m_editor->Load();

    connect(m_lstTopics, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm82Topics.lstTopics_Click"), [this] { lstTopics_Click(); });
    });
    connect(m_txtHeading, &MultiLineTextBox::Change, this, &frm82Topics::txtHeading_Change);
    // The editor hands its text over as RTF, and StoreBody passes it to whichever topic is current
    // at that time.
    m_editor->SetStore([this](const QString& rtf) { StoreBody(rtf); });
    connect(m_cmdNewTopic, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm82Topics.cmdNewTopic_Click"), [this] { cmdNewTopic_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm82Topics.cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
}

void frm82Topics::Setup()
{
    BeginSetup();
    const auto selected = g51Alternatives::GetSelectedAlternative();
    // Without a selected alternative the label is blank, and the topics can still be edited.
    m_lblAlternative->setText(selected ? ui::CutLongWords(selected->Label()) : QString());
    ShowFirstTopic();
}

void frm82Topics::SaveChanges()
{
    if (m_topic)
        m_topic->SaveChanges();
}

void frm82Topics::ShowFirstTopic()
{
    g8Summary::FillSummaryList(*m_lstTopics);
    if (m_lstTopics->ListCount() > 0) {
        // Choosing the row raises the list's Click, and lstTopics_Click then loads and shows the
        // topic, so nothing more is done here.
        m_lstTopics->SetListIndex(0);
        return;
    }
    // A file without topics: nothing to show or delete until one is added.
    UIMode::ProgramModeGuard programMode;
    // Dropped before the boxes are emptied: a change reported by them then finds no topic, and the
    // blanks can't overwrite the last one's text.
    m_topic.reset();
    m_txtHeading->SetText(QString());
    m_txtHeading->setEnabled(false);
    m_editor->ShowBody(QString());
    m_editor->txtBody()->setEnabled(false);
    m_lblInstructions->setText(QString());
    m_cmdDelete->setEnabled(false);
}

void frm82Topics::lstTopics_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstTopics_Click ") + m_lstTopics->Text());
    // Must run while m_topic still points to the topic being left, since SaveChanges saves
    // whatever is current. At the first selection there is none and nothing is saved.
    SaveChanges();
    // Each row carries its topic's key as item data, so the lookup doesn't depend on the heading,
    // which may be empty or occur twice.
    m_topic = g8Summary::GetSummaryItem(m_lstTopics->ItemData(m_lstTopics->ListIndex()));
    DisplayTopic();
    m_cmdDelete->setEnabled(!IsProtected(m_topic->ItemKey()));
    m_lblInstructions->setText(ui::CutLongWords(m_topic->ItemText()));
}

// The guard lasts for the whole method; without it SetText would come back through
// txtHeading_Change as an edit by the user.
void frm82Topics::DisplayTopic()
{
    UIMode::ProgramModeGuard programMode;
    m_txtHeading->SetText(m_topic->Heading());
    m_editor->ShowBody(m_topic->Body());
    m_txtHeading->setEnabled(true);
    m_editor->txtBody()->setEnabled(true);
    m_editor->txtBody()->setFocus();
}

void frm82Topics::txtHeading_Change()
{
    if (!UIMode::InUserMode() || !m_topic)
        return;
    const QString heading = m_txtHeading->Text();
    // Keeps the list in step with the typing. The chosen row must be the row of m_topic, which
    // holds because m_topic is set from that row.
    m_lstTopics->SetList(m_lstTopics->ListIndex(), heading);
    m_topic->SetHeading(heading);
}

void frm82Topics::StoreBody(const QString& rtf)
{
    if (m_topic)
        m_topic->SetBody(rtf);
}

void frm82Topics::cmdNewTopic_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdNewTopic_Click"));
    const qint32 key = g8Summary::NewSummaryItem();
    m_lstTopics->AddItem(QString());
    // The key has to be on the row before the row is chosen, because lstTopics_Click reads it to
    // find the item.
    m_lstTopics->SetNewestItemData(key);
    // The new row is the last one: with four topics before, the list now counts five and the index
    // is 4.
    m_lstTopics->SetListIndex(m_lstTopics->ListCount() - 1);
    // Comes after the selection, during which DisplayTopic gives the focus to the body; the later
    // call wins, and the user starts with the heading.
    m_txtHeading->setFocus();
}

void frm82Topics::cmdDelete_Click()
{
    // The button is already disabled for the two protected topics; the test here keeps them from
    // deletion however the method is reached.
    if (!m_topic || IsProtected(m_topic->ItemKey()))
        return;
    const QString heading = m_topic->Heading();
    if (!u92Utilities::ConfirmDelete(heading.isEmpty() ? QStringLiteral("this topic") : heading))
        return;
    // Taken before the reset, after which the form no longer has the item to ask.
    const qint32 key = m_topic->ItemKey();
    // Its pending edits go with it: the deleted item never writes again.
    m_topic.reset();
    g0Items::DeleteItem(key);
    // With m_topic null, the save at the start of lstTopics_Click has nothing to write when the
    // first remaining topic is chosen.
    ShowFirstTopic();
}

void frm82Topics::resizeEvent(QResizeEvent* event)
{
    WorksheetForm::resizeEvent(event);
    // Needs the panel and the editor, both made in the constructor.
    FitTopicPanel(*this, *m_panel, *m_editor);
}

} // namespace tovala
