/*
 * Edits the ManagementGoals rows through a list and two text boxes. A list entry carries its row's
 * key as item data; a click writes the row shown so far and then loads the one clicked. The boxes
 * belong to the row m_key, and m_changed tells whether they hold typing not yet written. Typing
 * counts just in user mode, so code that fills the boxes first switches to program mode. Adding,
 * deleting and unloading also begin with Update, so typed text isn't lost.
 */
#include "prep/frm2RMAs.h"

#include "frame/UIMode.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "platform/dao/Recordset.h"
#include "platform/widgets/Twips.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/setupshared/AreaList.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

using widgets::RectFromTwips;

namespace vure {

namespace {

const QString Key = QStringLiteral("Key");
const QString ManagementArea = QStringLiteral("ManagementArea");
const QString Explanation = QStringLiteral("Explanation");

} // namespace

frm2RMAs::frm2RMAs(QWidget* parent) : WorksheetForm(QStringLiteral("RMA"), parent)
{
    SetHelpContextID(220);
    QLabel* title =
        MakeLabel(QStringLiteral("lblTitle"),
                  QStringLiteral("Objectives for Resource Management Areas"), 240, 120, 11280, 360);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    title->setFont(font);
    QLabel* instruction = MakeLabel(
        QStringLiteral("lblInstruction"),
        QStringLiteral("Add a Resource Management Area (RMA) by clicking the button below.  Then "
                       "type the RMA name and objectives relevant to fire suppression in the "
                       "boxes on the right."),
        240, 540, 11280, 480);
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel* listCaption =
        MakeLabel(QStringLiteral("lblRMAs"), QStringLiteral("Resource Management Areas"), 240, 1140,
                  3600, 255);
    m_lstRMAs = new ItemListBox(this);
    m_lstRMAs->setObjectName(QStringLiteral("lstRMAs"));
    m_lstRMAs->setGeometry(RectFromTwips(240, 1400, 3600, 4320));
    m_cmdAdd = new QPushButton(QStringLiteral("&Add Management Area"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setGeometry(RectFromTwips(240, 5880, 3600, 375));
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete Management Area"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(240, 6360, 3600, 375));
    // Stays off while the list is empty; Setup turns it on once an entry is selected.
    m_cmdDelete->setEnabled(false);

    QLabel* headingCaption =
        MakeLabel(QStringLiteral("lblHeading"), QStringLiteral("Resource Management Area"), 4080,
                  1140, 7440, 255);
    m_txtHeading = new MultiLineTextBox(this);
    m_txtHeading->setObjectName(QStringLiteral("txtHeading"));
    m_txtHeading->SetMaxLength(80);
    m_txtHeading->setGeometry(RectFromTwips(4080, 1400, 7440, 735));
    m_txtHeading->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QLabel* bodyCaption = MakeLabel(QStringLiteral("lblBody"),
                                    QStringLiteral("Management Objectives"), 4080, 2280, 7440, 255);
    m_txtBody = new MultiLineTextBox(this);
    m_txtBody->setObjectName(QStringLiteral("txtBody"));
    m_txtBody->setGeometry(RectFromTwips(4080, 2540, 7440, 4195));
    m_txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With no row shown there is no key to write under, so nothing can be typed until ShowRMA
    // turns the boxes on.
    EnableBoxes(false);

    // Of the width beyond the design the list (and its buttons) takes two fifths, enough for
    // headings of 80 characters in a large window, and the boxes the rest; the list and the
    // explanation take the height.
    constexpr double List = 0.4;
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(title, StretchLayout::GrowWide);
    layout->Add(instruction, StretchLayout::GrowWide);
    layout->Add(listCaption, {0, List, 0, 0});
    layout->Add(m_lstRMAs, {0, List, 0, 1});
    layout->Add(m_cmdAdd, {0, List, 1, 0});
    layout->Add(m_cmdDelete, {0, List, 1, 0});
    // The four shares are for left edge, width, top edge and height. With 1000 twips of extra
    // width the list grows by 400, and the boxes move right by 400 and grow by 600, which uses up
    // the extra width exactly.
    layout->Add(headingCaption, {List, 1 - List, 0, 0});
    layout->Add(m_txtHeading, {List, 1 - List, 0, 0});
    layout->Add(bodyCaption, {List, 1 - List, 0, 0});
    layout->Add(m_txtBody, {List, 1 - List, 0, 1});

    m_txtHeading->installEventFilter(this);
    connect(m_lstRMAs, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm2RMAs.lstRMAs_Click"), [this] { lstRMAs_Click(); });
    });
    connect(m_txtHeading, &MultiLineTextBox::Change, this, &frm2RMAs::txtHeading_Change);
    connect(m_txtBody, &MultiLineTextBox::Change, this, &frm2RMAs::txtBody_Change);
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm2RMAs.cmdAdd_Click"), [this] { cmdAdd_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm2RMAs.cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
}

void frm2RMAs::Setup()
{
    u91Trace::TraceLine(QStringLiteral("frm2RMAs.Setup"));
    SetupFrame();
    StretchLayout::ApplyTo(this);
    // Holds program mode to the end of Setup, so that filling the controls doesn't pass for
    // typing.
    UIMode::ProgramModeGuard programMode;
    LoadRMAList();
    if (m_lstRMAs->ListCount() > 0) {
        m_lstRMAs->SetListIndex(0);
        m_cmdDelete->setEnabled(true);
    }
}

void frm2RMAs::LoadRMAList()
{
    m_lstRMAs->Clear();
    dao::Recordset& goals = PrepDatatables::ManagementGoalsRS();
    // An empty table leaves the list empty and skips MoveFirst, which needs a row to go to.
    if (goals.RecordCount() <= 0)
        return;
    for (goals.MoveFirst(); !goals.IsEOF(); goals.MoveNext()) {
        m_lstRMAs->AddItem(u19RowData::FieldString(goals, ManagementArea));
        // Applies to the entry just added, so it has to follow AddItem directly. The key stored
        // here is what the click and Delete use to find the row.
        m_lstRMAs->SetNewestItemData(u19RowData::FieldLong(goals, Key));
    }
}

void frm2RMAs::lstRMAs_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstRMAs_Click ") + m_lstRMAs->Text());
    // Must run before m_key changes, because the boxes still hold the old row's text. If row 3 was
    // typed in and row 5 is clicked, setting m_key first would write the text of row 3 over row 5.
    Update();
    m_key = u92Utilities::ListItemData(*m_lstRMAs);
    ShowRMA(m_key);
}

void frm2RMAs::ShowRMA(qint32 key)
{
    // Without the guard the two SetText calls would reach the Change handlers as typing and mark a
    // row changed that was merely shown.
    UIMode::ProgramModeGuard programMode;
    dao::Recordset& goals = PrepDatatables::ManagementGoalsRS();
    goals.Seek(QStringLiteral("="), key);
    m_txtHeading->SetText(u19RowData::FieldString(goals, ManagementArea));
    m_txtBody->SetText(u19RowData::FieldString(goals, Explanation));
    EnableBoxes(true);
    m_txtBody->setFocus();
}

void frm2RMAs::EnableBoxes(bool enabled)
{
    m_txtHeading->setEnabled(enabled);
    m_txtBody->setEnabled(enabled);
}

void frm2RMAs::txtHeading_Change()
{
    if (!UIMode::InUserMode())
        return;
    // The list follows the heading while the user types; the row itself waits for Update.
    setupshared::FollowHeading(*m_lstRMAs, m_txtHeading->Text());
    m_changed = true;
}

void frm2RMAs::txtBody_Change()
{
    if (UIMode::InUserMode())
        m_changed = true;
}

bool frm2RMAs::eventFilter(QObject* watched, QEvent* event)
{
    // The filter just traces the focus; the event goes on to the base class unaltered.
    if (watched == m_txtHeading && event->type() == QEvent::FocusIn)
        u91Trace::TraceLine(QStringLiteral("txtHeading_GotFocus"));
    return WorksheetForm::eventFilter(watched, event);
}

void frm2RMAs::Update()
{
    // Also covers the calls made before a row has been shown, when m_key is still 0: the flag is
    // false then, and nothing is written.
    if (!m_changed)
        return;
    u91Trace::TraceLine(QStringLiteral("Update %1").arg(m_key));
    dao::Recordset& goals = PrepDatatables::ManagementGoalsRS();
    PrepRows::WriteRow(goals, {Key}, {m_key}, [&] {
        goals.SetField(ManagementArea, m_txtHeading->Text());
        goals.SetField(Explanation, m_txtBody->Text());
    });
    // Cleared after the write, so if WriteRow throws, the flag stays set and the next Update tries
    // again.
    m_changed = false;
}

void frm2RMAs::cmdAdd_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAdd_Click"));
    // The boxes still belong to the previous row, so its text is written before the new row takes
    // them over.
    Update();
    dao::Recordset& goals = PrepDatatables::ManagementGoalsRS();
    // The empty callback sets no fields; the heading starts blank, to match the empty text given
    // to the list below.
    PrepRows::AddRow(goals, [] {});
    // The new row carries the highest key: it is the last in key order.
    goals.MoveLast();
    const qint32 key = u19RowData::FieldLong(goals, Key);
    setupshared::ShowAddedArea(*m_lstRMAs, QString(), key, *m_cmdDelete, *m_txtHeading);
}

void frm2RMAs::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click"));
    // Writes the typed text and clears m_changed. Were the flag still set after the deletion, a
    // later Update would write under the deleted key, and WriteRow adds a row that it doesn't
    // find.
    Update();
    const int index = m_lstRMAs->ListIndex();
    // A negative index means that no entry is selected.
    if (index < 0)
        return;
    if (!u92Utilities::ConfirmDelete(m_lstRMAs->List(index)))
        return;
    dao::Recordset& goals = PrepDatatables::ManagementGoalsRS();
    goals.Seek(QStringLiteral("="), m_lstRMAs->ItemData(index));
    // When the row is already gone there is nothing to delete, and the reload below drops its
    // entry.
    if (!goals.NoMatch())
        goals.Delete();
    LoadRMAList();
    setupshared::ShowAfterDeletedArea(*m_lstRMAs, *m_cmdDelete, [this] {
        // Emptying the boxes in program mode keeps m_changed false, so the blank texts aren't
        // written to a row.
        UIMode::ProgramModeGuard programMode;
        m_txtHeading->SetText(QString());
        m_txtBody->SetText(QString());
        EnableBoxes(false);
    });
}

void frm2RMAs::Form_Unload()
{
    // The write needs an open file and the boxes' contents, so it is skipped once the file is
    // closed and otherwise comes before the base class unloads the form.
    if (PrepDatafile::DatabaseLoaded())
        Handle(QStringLiteral("frm2RMAs.Form_Unload"), [this] { Update(); });
    WorksheetForm::Form_Unload();
}

} // namespace vure
