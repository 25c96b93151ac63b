/*
 * Keeps a list of alternatives and lets the user edit the chosen one in a details panel, beside
 * fixed guidelines. Choosing an entry drives the form: lstAlternatives_Click saves the alternative
 * held in m_alternative, fetches the new one by the key stored with the entry and fills the fields
 * from it. Edits go straight into m_alternative through the Change handlers and the editor's store
 * callback; SaveChanges then has the alternative save itself. Code that fills fields or selects
 * entries holds a ProgramModeGuard, so that loaded text is not taken for typing. Adding and a
 * completed delete both end by selecting an entry.
 */
#include "worksheets/planning/frm42Alternatives.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/ui/Services.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

using widgets::RectFromTwips;

namespace tovala {

namespace {

// The details panel's place on the form and the controls' places inside it, in twips.
constexpr int PanelLeft = 3360;
constexpr int PanelTop = 120;
constexpr int PanelWidth = 7455;
// The panel ends at 120 + 3855 = 3975 twips, so the guidelines heading at 4080 clears it by 105.
// Inside, the description box ends at 1890 + 1845 = 3735, leaving a margin of 120. A new height
// has to keep both gaps.
constexpr int PanelHeight = 3855;

} // namespace

frm42Alternatives::frm42Alternatives(QWidget* parent) : WorksheetForm(QStringLiteral("w42"), parent)
{
    setWindowTitle(QStringLiteral("Strategies"));

    MakeLabel(QStringLiteral("lblAlternatives"), QStringLiteral("Alternatives"), 120, 120, 3015,
              255);
    m_lstAlternatives = new ItemListBox(this);
    m_lstAlternatives->setObjectName(QStringLiteral("lstAlternatives"));
    m_lstAlternatives->setGeometry(RectFromTwips(120, 375, 3015, 3255));

    m_cmdAdd = new QPushButton(QStringLiteral("&Add New Alternative"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setGeometry(RectFromTwips(120, 3735, 3015, 375));
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete Alternative"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(120, 4200, 3015, 375));

    m_pnlDetails = new QFrame(this);
    m_pnlDetails->setObjectName(QStringLiteral("pnlDetails"));
    m_pnlDetails->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_pnlDetails->setGeometry(RectFromTwips(PanelLeft, PanelTop, PanelWidth, PanelHeight));

    auto panelLabel = [this](const QString& name, const QString& caption, QRect place) {
        auto* label = new QLabel(caption, m_pnlDetails);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setWordWrap(true);
        return label;
    };
    panelLabel(QStringLiteral("lblLabelAndName"), QStringLiteral("Alternative Label and Name"),
               RectFromTwips(120, 60, 4000, 255));
    m_txtLabel = new TextBox(m_pnlDetails);
    m_txtLabel->setObjectName(QStringLiteral("txtLabel"));
    m_txtLabel->setGeometry(RectFromTwips(120, 315, 495, 315));
    m_txtName = new TextBox(m_pnlDetails);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setGeometry(RectFromTwips(720, 315, 6615, 315));
    panelLabel(QStringLiteral("lblTheme"),
               QStringLiteral("Describe the general theme of the  Alternative and what "
                              "strategies would be used to implement it."),
               RectFromTwips(120, 720, 7215, 435));
    panelLabel(QStringLiteral("lblDescription"), QStringLiteral("Description"),
               RectFromTwips(120, 1200, 2000, 255));

    // The editor belongs to the form, but these controls move into the panel, so that their places
    // count from its corner and they are disabled with it. setParent has to come before
    // setGeometry, because Qt moves a widget to (0, 0) in its new parent.
    m_editor = new TopicEditor(this, {/*ruler*/ false, /*focusToChecker*/ true});
    m_editor->TXButtonBar1()->setParent(m_pnlDetails);
    m_editor->TXButtonBar1()->setGeometry(RectFromTwips(120, 1455, 5895, 390));
    m_editor->cmdSpellcheck()->setParent(m_pnlDetails);
    m_editor->cmdSpellcheck()->setGeometry(RectFromTwips(6120, 1455, 1215, 375));
    m_editor->txtBody()->setParent(m_pnlDetails);
    m_editor->txtBody()->setGeometry(RectFromTwips(120, 1890, 7215, 1845));

    QLabel* guidelinesLabel = MakeLabel(QStringLiteral("lblGuidelines"),
                                        QStringLiteral("Guidelines for developing alternatives:"),
                                        PanelLeft, 4080, 7455, 255);
    // The guidelines are longer than the room below the panel leaves them at most fonts and
    // sizes: they scroll rather than being cut off at the bottom.
    auto* guidelinesPanel = new QScrollArea(this);
    guidelinesPanel->setObjectName(QStringLiteral("pnlGuidelines"));
    guidelinesPanel->setGeometry(RectFromTwips(PanelLeft, 4335, 7455, 3015));
    guidelinesPanel->setWidgetResizable(true);
    guidelinesPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guidelinesPanel->setFrameShape(QFrame::NoFrame);
    // Made without a parent because setWidget below hands the label to the scroll area, which then
    // owns and deletes it.
    m_guidelines = new widgets::FLabel;
    m_guidelines->setObjectName(QStringLiteral("FLabel1"));
    // The height-for-width flag tells Qt that the label's height depends on its width, so the
    // scroll area can give the wrapped text the height it needs.
    QSizePolicy wrapping(QSizePolicy::Preferred, QSizePolicy::Preferred);
    wrapping.setHeightForWidth(true);
    m_guidelines->setSizePolicy(wrapping);
    FormColors::SetBackColor(m_guidelines, FormColors::LightYellow);
    guidelinesPanel->setWidget(m_guidelines);
    FormColors::SetBackColor(guidelinesPanel->viewport(), FormColors::LightYellow);

    // Of the room beyond the design, the list takes a quarter of the width and two thirds of
    // the height; the details panel and the guidelines the rest of the width, two thirds and
    // one third of the height.
    constexpr double Details = 2.0 / 3;
    StretchLayout* layout = StretchLayout::ForForm(this);
    // The shares are for left edge, width, top edge and height. With 400 pixels of extra width and
    // 300 of extra height, the list grows by 100 and 200, the panel moves right by 100 and grows
    // by 300 and 200, and the guidelines move down by 200 and grow by 100 in height.
    layout->Add(m_lstAlternatives, {0, 0.25, 0, Details});
    layout->Add(m_cmdAdd, {0, 0.25, Details, 0});
    layout->Add(m_cmdDelete, {0, 0.25, Details, 0});
    layout->Add(m_pnlDetails, {0.25, 0.75, 0, Details});
    layout->Add(guidelinesLabel, {0.25, 0.75, Details, 0});
    layout->Add(guidelinesPanel, {0.25, 0.75, Details, 1 - Details});
    auto* details = new StretchLayout(m_pnlDetails);
    details->Add(m_txtName, StretchLayout::GrowWide);
    // The theme label was not kept in a variable, so it is found by its object name, which must
    // match the one given above.
    details->Add(m_pnlDetails->findChild<QLabel*>(QStringLiteral("lblTheme")),
                 StretchLayout::GrowWide);
    details->Add(m_editor->TXButtonBar1(), StretchLayout::GrowWide);
    details->Add(m_editor->cmdSpellcheck(), StretchLayout::MoveRight);
    details->Add(m_editor->txtBody(), StretchLayout::Grow);

    // Form_Load
    m_editor->Load();

    connect(m_lstAlternatives, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm42Alternatives.lstAlternatives_Click"),
               [this] { lstAlternatives_Click(); });
    });
    connect(m_txtLabel, &TextBox::Change, this, &frm42Alternatives::txtLabel_Change);
    connect(m_txtName, &TextBox::Change, this, &frm42Alternatives::txtName_Change);
    connect(m_txtLabel, &TextBox::GotFocus, this, [this] { m_txtLabel->setSelection(0, 1); });
    connect(m_txtName, &TextBox::GotFocus, m_txtName, &TextBox::SelectAll);
    m_editor->SetStore([this](const QString& rtf) { StoreBody(rtf); });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm42Alternatives.cmdAdd_Click"), [this] { cmdAdd_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm42Alternatives.cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
}

// Joins the pieces with nothing between them, so a sentence that runs on into the next piece needs
// its own space at the break. The |CR| marks stay in the text handed to the label.
QString frm42Alternatives::GuidelineText()
{
    static const char* const pieces[] = {
        "Consider the following when forming alternatives:",
        "|CR|- Frequently on large fires a combination ",
        "of strategies is used on different portions of the perimeter.",
        "|CR|- Each Alternative must be safely implementable.",
        "|CR|- Alternatives should result in significantly different ",
        "outcomes (size, cost, resource protection or damage, etc.) ",
        "to best document trade-offs.",
        "|CR|- Alternatives that include fire suppression techniques ",
        "that may be less desirable should be evaluated, ",
        "particularly during periods of firefighter shortages.",
        "|CR|- Alternatives that result in minimal suppression costs ",
        "must be evaluted, as well as the resultant resource damage ",
        "and/or threat to property.",
        "|CR|- Some Alternatives may only allow for protection of high ",
        "values at risk until the perimeter reaches fuel/topographic ",
        "changes, with resultant large acres burned.",
        "|CR|- An Alternative may be structured that optimizes ",
        "the use of natural or man-made barriers.",
        "|CR|- Some alternatives may aggressively utilize mechanical ",
        "equipment to minimize fire size and firefighter exposure.",
    };
    QString text;
    for (const char* piece : pieces)
        text += QString::fromLatin1(piece);
    return text;
}

// Goes by the last entry's first character rather than by the count, so a gap in the list does not
// repeat the last letter: with A and C left the result is D, where counting two entries would give
// C. Case is kept, so b leads to c.
QString frm42Alternatives::NextLabel(int entryCount, const QString& lastEntryText)
{
    if (entryCount == 0)
        return QStringLiteral("A");
    const int c = lastEntryText.isEmpty() ? 0 : lastEntryText.at(0).unicode();
    // The ranges end at Y and y, so that adding 1 stays within the alphabet. A digit or an entry
    // without text falls through to the count: with two entries 65 + 2 = 67 gives C.
    if ((c >= 65 && c <= 89) || (c >= 97 && c <= 121))
        return QString(QChar(c + 1));
    return QString(QChar(65 + entryCount));
}

// The first alternative comes on screen by choosing entry 0, whose Click runs
// lstAlternatives_Click. With an empty list the details stay disabled until cmdAdd_Click enables
// them.
void frm42Alternatives::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    ShowGuidelines();
    g51Alternatives::FillAlternativeList(*m_lstAlternatives);
    if (m_lstAlternatives->ListCount() > 0) {
        m_lstAlternatives->SetListIndex(0);
        m_pnlDetails->setEnabled(true);
    } else {
        m_pnlDetails->setEnabled(false);
    }
}

void frm42Alternatives::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("frmAlternatives.SaveChanges"));
    if (m_alternative)
        m_alternative->SaveChanges();
}

void frm42Alternatives::ShowGuidelines()
{
    m_guidelines->SetCaption(GuidelineText());
}

// SaveChanges has to come first, while m_alternative is still the one being left; after the
// assignment its edits would be out of reach here. The entry's key must lead to an existing
// alternative, because DisplayAlternative uses the result without a null check.
void frm42Alternatives::lstAlternatives_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstAlternatives_Click ") + m_lstAlternatives->Text());
    SaveChanges();
    m_alternative = g51Alternatives::GetAlternative(u92Utilities::ListItemData(*m_lstAlternatives));
    DisplayAlternative();
    m_txtName->setFocus();
}

// The guard makes txtLabel_Change and txtName_Change return at once, so loading an alternative
// neither writes its texts back nor rewrites its list entry.
void frm42Alternatives::DisplayAlternative()
{
    UIMode::ProgramModeGuard programMode;
    m_txtLabel->SetText(m_alternative->ItemName());
    m_txtName->SetText(m_alternative->Heading());
    m_editor->ShowBody(m_alternative->Body());
}

void frm42Alternatives::RefreshSelectedEntry()
{
    m_lstAlternatives->SetList(m_lstAlternatives->ListIndex(), m_alternative->Label());
}

// Updates the alternative before the list, because the entry's text is taken from the
// alternative's Label.
void frm42Alternatives::txtLabel_Change()
{
    if (!UIMode::InUserMode() || !m_alternative)
        return;
    m_alternative->SetItemName(m_txtLabel->Text());
    RefreshSelectedEntry();
}

void frm42Alternatives::txtName_Change()
{
    if (!UIMode::InUserMode() || !m_alternative)
        return;
    m_alternative->SetHeading(m_txtName->Text());
    RefreshSelectedEntry();
}

// The editor calls this through the store callback set in the constructor. It tests for an
// alternative but not for user mode, unlike the two Change handlers.
void frm42Alternatives::StoreBody(const QString& rtf)
{
    if (m_alternative)
        m_alternative->SetBody(rtf);
}

// Also called by DeleteAlternative when the list has run empty. The final selection runs
// lstAlternatives_Click, which saves the new alternative, fetches it again by key and shows it.
void frm42Alternatives::cmdAdd_Click()
{
    u91Trace::TraceLine(QStringLiteral("frm42Alternatives.cmdAdd_Click"));
    SaveChanges();
    ui::BusyPointer hourglass;
    UIMode::ProgramModeGuard programMode;
    const int count = m_lstAlternatives->ListCount();
    const QString label =
        NextLabel(count, count > 0 ? m_lstAlternatives->List(count - 1) : QString());
    m_alternative = g51Alternatives::NewAlternative(label);
    m_lstAlternatives->AddItem(m_alternative->Label());
    // The key goes to the newest entry, so this must follow AddItem directly;
    // lstAlternatives_Click finds the alternative by it.
    m_lstAlternatives->SetNewestItemData(m_alternative->ItemKey());
    // Enabled before the selection below, because the click handler gives the name box the focus
    // and Qt ignores setFocus on a disabled widget.
    m_pnlDetails->setEnabled(true);
    m_lstAlternatives->SetListIndex(m_lstAlternatives->ListCount() - 1);
}

void frm42Alternatives::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("frm42Alternatives.cmdDelete_Click"));
    SaveChanges();
    // An empty list has nothing to delete.
    if (!m_alternative)
        return;
    if (m_alternative->ItemKey() == g51Alternatives::GetSelectedAlternativeKey()) {
        ui::MsgBox(QStringLiteral("Cannot delete selected Alternative"), ui::Buttons::OK);
        return;
    }
    UIMode::ProgramModeGuard programMode;
    DeleteAlternative();
}

void frm42Alternatives::DeleteAlternative()
{
    if (!u92Utilities::ConfirmDelete(m_alternative->Label()))
        return;
    const int i = m_lstAlternatives->ListIndex();
    // The key is copied because the pointer is dropped next. Dropping it before the new selection
    // matters: that selection runs SaveChanges, which would otherwise save the alternative just
    // deleted.
    const qint32 key = m_alternative->ItemKey();
    m_alternative.reset();
    g51Alternatives::DeleteAlternative(key);

    g51Alternatives::FillAlternativeList(*m_lstAlternatives);
    const int count = m_lstAlternatives->ListCount();
    // Chooses the entry that moved into the gap, or the last one if the end was deleted. Of three
    // entries, deleting index 1 leaves 2 > 1 and chooses 1; deleting index 2 leaves 2 and chooses
    // 2 - 1 = 1. Deleting the sole entry calls cmdAdd_Click, which starts again with label A.
    if (count > i)
        m_lstAlternatives->SetListIndex(i);
    else if (count == 0)
        cmdAdd_Click();
    else
        m_lstAlternatives->SetListIndex(count - 1);
}

} // namespace tovala
