/*
 * Runs the page on which the user lists resource management areas and types a name and a formatted
 * objectives text for the one selected. The constructor builds and wires the controls, Setup fills
 * the list, and a click on an entry fetches that area's item into m_rma, which the two editors
 * then show. Typing goes into m_rma, and g13RMAs::SaveRMAs is called before another area is
 * fetched and after one is added. DisplayRMA and ClearEditors fill the editors under a
 * ProgramModeGuard, so that the name's change handler does not take their text for typing.
 */
#include "worksheets/setup/frm13RMAs.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c0Item.h"
#include "model/g0Items.h"
#include "model/g13RMAs.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/setupshared/AreaList.h"
#include "worksheets/common/TopicEditor.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using widgets::RectFromTwips;

namespace tovala {

namespace {

// The editors' column, in twips.
constexpr int EditLeft = 4080;
// The right edge is 4080 + 7440 = 11520, the same as that of the instructions above (240 + 11280).
constexpr int EditWidth = 7440;
// The most characters of a name.
constexpr int HeadingLength = 80;

QString Instructions()
{
    return QStringLiteral("Add a Resource Management Area (RMA) to the list by clicking the Add "
                          "RMA button below.  Then type the RMA name and those objectives "
                          "relevant to fire management in the boxes on the right.") +
           QStringLiteral("\n") +
           QStringLiteral("Refer to appropriate land or forest management plan(s).");
}

} // namespace

frm13RMAs::frm13RMAs(QWidget* parent) : WorksheetForm(QStringLiteral("w13"), parent)
{
    QLabel* title =
        MakeLabel(QStringLiteral("Label1(8)"),
                  QStringLiteral("Objectives for Resource Management Areas"), 240, 120, 7000, 315);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    m_lblInstructions =
        MakeLabel(QStringLiteral("lblInstructions"), QString(), 240, 480, 11280, 660);
    m_lblInstructions->setWordWrap(true);
    m_lblInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    MakeLabel(QStringLiteral("Label1(4)"), QStringLiteral("Resource Management Areas"), 240, 1260,
              3600, 255);
    m_lstRMAs = new ItemListBox(this);
    m_lstRMAs->setObjectName(QStringLiteral("lstRMAs"));
    m_lstRMAs->setGeometry(RectFromTwips(240, 1515, 3600, 4260));
    m_cmdAdd = new QPushButton(QStringLiteral("&Add RMA"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setGeometry(RectFromTwips(240, 5880, 1740, 375));
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete RMA"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(2100, 5880, 1740, 375));

    MakeLabel(QStringLiteral("Label1(10)"), QStringLiteral("Resource Management Area"), EditLeft,
              1260, EditWidth, 255);
    m_txtHeading = new MultiLineTextBox(this);
    m_txtHeading->setObjectName(QStringLiteral("txtHeading"));
    m_txtHeading->setGeometry(RectFromTwips(EditLeft, 1515, EditWidth, 555));
    m_txtHeading->SetMaxLength(HeadingLength);
    // Closed, like the objectives below, until DisplayRMA has an item to take the typing.
    m_txtHeading->setEnabled(false);

    m_pnlHeader = new QFrame(this);
    m_pnlHeader->setObjectName(QStringLiteral("pnlHeader(0)"));
    m_pnlHeader->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_pnlHeader->setGeometry(RectFromTwips(EditLeft, 2160, EditWidth, 4095));
    auto* bodyLabel =
        new QLabel(QStringLiteral("Resource Objectives for Management Area"), m_pnlHeader);
    bodyLabel->setObjectName(QStringLiteral("Label1(1)"));
    // The Spellcheck button stands beside the caption, so that the formatting bar has the
    // panel's whole width for its controls.
    bodyLabel->setGeometry(RectFromTwips(120, 60, EditWidth - 1575, 255));
    // The bar, the button and the text box come from the TopicEditor and are moved into the panel
    // here, so their rectangles count from the panel's corner, not the form's. The caption ends at
    // 120 + 5865 = 5985 and the Spellcheck button starts at 6105.
    m_editor = new TopicEditor(this, {/*ruler*/ false, /*focusToChecker*/ true});
    m_editor->TXButtonBar1()->setParent(m_pnlHeader);
    m_editor->TXButtonBar1()->setGeometry(RectFromTwips(120, 390, EditWidth - 240, 390));
    m_editor->cmdSpellcheck()->setParent(m_pnlHeader);
    m_editor->cmdSpellcheck()->setGeometry(RectFromTwips(EditWidth - 1335, 30, 1215, 345));
    m_editor->txtBody()->setParent(m_pnlHeader);
    m_editor->txtBody()->setGeometry(RectFromTwips(120, 840, EditWidth - 240, 3135));
    m_editor->txtBody()->setEnabled(false);

    // Of the room beyond the design, the list takes three tenths of the width and the whole
    // height; the name and the objectives the rest of the width, the objectives the height.
    constexpr double List = 0.3;
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_lblInstructions, StretchLayout::GrowWide);
    // The four numbers are shares of the extra room: shift right, widening, shift down,
    // heightening. With 100 extra pixels of width the list widens by 30, while the name and the
    // panel shift right by 30 and widen by 70, so the gap between the columns stays.
    layout->Add(m_lstRMAs, {0, List, 0, 1});
    layout->Add(m_cmdAdd, StretchLayout::MoveDown);
    layout->Add(m_cmdDelete, StretchLayout::MoveDown);
    // This caption has no member; it is found again by the object name given to MakeLabel above,
    // so the two strings must stay the same.
    layout->Add(findChild<QLabel*>(QStringLiteral("Label1(10)")), {List, 1 - List, 0, 0});
    layout->Add(m_txtHeading, {List, 1 - List, 0, 0});
    layout->Add(m_pnlHeader, {List, 1 - List, 0, 1});
    auto* panel = new StretchLayout(m_pnlHeader);
    panel->Add(bodyLabel, StretchLayout::GrowWide);
    panel->Add(m_editor->TXButtonBar1(), StretchLayout::GrowWide);
    panel->Add(m_editor->cmdSpellcheck(), StretchLayout::MoveRight);
    panel->Add(m_editor->txtBody(), StretchLayout::Grow);

    // Form_Load
    m_editor->Load();
    m_lblInstructions->setText(Instructions());

    // The signals are connected last, so that what the constructor puts in the controls reaches no
    // handler of this form.
    connect(m_lstRMAs, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm13RMAs.lstRMAs_Click"), [this] { lstRMAs_Click(); });
    });
    connect(m_txtHeading, &MultiLineTextBox::Change, this, &frm13RMAs::txtHeading_Change);
    m_editor->SetStore([this](const QString& rtf) { StoreBody(rtf); });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm13RMAs.cmdAdd_Click"), [this] { cmdAdd_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm13RMAs.cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
}

frm13RMAs::~frm13RMAs() = default;

// DisplayRMA is not called here: choosing entry 0 brings the first area on screen by way of the
// list's Click and lstRMAs_Click. An empty list has nothing to choose, so Delete is switched off
// instead.
void frm13RMAs::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    g13RMAs::FillRMAList(*m_lstRMAs);
    if (m_lstRMAs->ListCount() == 0)
        m_cmdDelete->setEnabled(false);
    else
        m_lstRMAs->SetListIndex(0);
}

// The save comes first, while m_rma is still the area being left. The next item is looked up by
// the key stored with the list entry, so two areas of the same name stay apart.
void frm13RMAs::lstRMAs_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstRMAs_Click ") + m_lstRMAs->Text());
    g13RMAs::SaveRMAs();
    m_rma = g13RMAs::GetRMA(u92Utilities::ListItemData(*m_lstRMAs));
    DisplayRMA();
}

void frm13RMAs::DisplayRMA()
{
    {
        // Without program mode txtHeading_Change would treat the name shown as typed and store it
        // back into the item.
        UIMode::ProgramModeGuard programMode;
        m_txtHeading->SetText(m_rma->Heading());
        m_editor->ShowBody(m_rma->Body());
    }
    m_txtHeading->setEnabled(true);
    m_editor->txtBody()->setEnabled(true);
    m_editor->txtBody()->setFocus();
}

void frm13RMAs::ClearEditors()
{
    UIMode::ProgramModeGuard programMode;
    m_txtHeading->SetText(QString());
    m_editor->ShowBody(g0Items::EmptyRtf());
    m_txtHeading->setEnabled(false);
    m_editor->txtBody()->setEnabled(false);
}

void frm13RMAs::txtHeading_Change()
{
    // A typed name goes into the item first, since the list entry is then updated from the item's
    // heading.
    if (!UIMode::InUserMode() || !m_rma)
        return;
    m_rma->SetHeading(m_txtHeading->Text());
    setupshared::FollowHeading(*m_lstRMAs, m_rma->Heading());
}

// Reached through the editor's SetStore. With no area held the text has nowhere to go and is
// dropped.
void frm13RMAs::StoreBody(const QString& rtf)
{
    if (m_rma)
        m_rma->SetBody(rtf);
}

void frm13RMAs::cmdAdd_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAdd_Click"));
    // m_rma changes over to the new item before the list and the name box are updated, so typing
    // that follows goes to the new area.
    m_rma = g13RMAs::NewRMA(QStringLiteral("New RMA"), g0Items::EmptyRtf());
    setupshared::ShowAddedArea(*m_lstRMAs, m_rma->Heading(), m_rma->ItemKey(), *m_cmdDelete,
                               *m_txtHeading);
    g13RMAs::SaveRMAs();
}

void frm13RMAs::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click"));
    if (!m_rma || m_lstRMAs->ListIndex() < 0)
        return;
    if (!u92Utilities::ConfirmDelete(m_lstRMAs->Text()))
        return;
    // The key is read while the item is still held. m_rma is let go before the deletion, so the
    // change handlers, which test it, cannot write to the deleted area.
    const qint32 key = m_rma->ItemKey();
    m_rma.reset();
    g13RMAs::DeleteRMA(key);
    {
        UIMode::ProgramModeGuard programMode;
        g13RMAs::FillRMAList(*m_lstRMAs);
    }
    setupshared::ShowAfterDeletedArea(*m_lstRMAs, *m_cmdDelete, [this] { ClearEditors(); });
}

} // namespace tovala
