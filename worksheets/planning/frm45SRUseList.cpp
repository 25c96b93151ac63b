/*
 * Edits the list of suppression resources used by one outcome of one alternative. Choosing an
 * alternative or outcome sets m_alternative and m_outcome. DisplayOutcome then rebuilds the grid,
 * unless the outcome is empty and a copy from another one can be offered first. Each grid row
 * carries its c68SRUse as row data, and m_use is the use of the current row: edits go into it as
 * they are typed, and SaveChanges stores it. So SaveChanges has to run before m_use, the outcome
 * or the rows are replaced. Program mode keeps selections made by the code from acting as clicks.
 */
#include "worksheets/planning/frm45SRUseList.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "frame/ui/Shell.h"
#include "model/ListPositions.h"
#include "model/c38SRType.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c68SRUse.h"
#include "model/c68SRUseList.h"
#include "model/g38SRTypes.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/planning/frmCopy1.h"
#include "worksheets/planning/frmCopy2.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

using grid::FlexGrid;
using widgets::RectFromTwips;

// Lets a shared pointer to a use travel in a QVariant, which is how ShowSRUseRow attaches it to a
// row and RowUse gets it back. Qt wants the declaration outside any namespace and ahead of the
// first such use.
Q_DECLARE_METATYPE(std::shared_ptr<c68SRUse>)

namespace tovala {

namespace {

// Grid columns.
constexpr int ColPosition = 0;
// The numbers follow the order of the headings in the constructor and of the columns table in
// SetupGrid; the three have to change together.
constexpr int ColQuantity = 1;
constexpr int ColName = 2;
constexpr int ColTime = 3;
constexpr int ColUnits = 4;
constexpr int ColCost = 5;

// Cell colours.
constexpr long NameColour = 0xE0FFFF;
// Full yellow marks the name in the current row, the light yellow of NameColour the others.
constexpr long CurrentNameColour = 0xFFFF;
constexpr long TimeColour = 0xFFFFFF;
// Grey marks a time cell that does not apply, in the row of a type counted by the item.
constexpr long NoTimeColour = 0xC0C0C0;

// The most characters the editable cells take.
constexpr int CellLength = 4;
// The key code of the minus sign in the editor.
constexpr int KeyMinus = 45;
// The Delete key.
constexpr int KeyDelete = 46;

QString Instructions()
{
    return QStringLiteral("Note: This worksheet is optional.  ") +
           QStringLiteral(
               "It can be used to get a general estimate of potential suppression costs.  ") +
           QStringLiteral("A general estimate may be more useful than a precise estimate that "
                          "takes a lot of analysis time.  ") +
           QStringLiteral("Average Acre Costs can be used if they were imported or input in the "
                          "Setup Section under Cost/Acre.");
}

// A use without a type counts as not an item, so its time cell stays open to editing.
bool IsItemType(const c68SRUse& use)
{
    return use.SRType() && use.SRType()->UnitType() == QLatin1String("item");
}

// A cost in the decimal form of a single-precision number, written without an exponent:
// 1803.75, 1202500000000.
QString CostText(float cost)
{
    // A float turned straight into a double brings out its binary tail: 0.1f would read
    // 0.10000000149011612. Going through the single-precision text first keeps it at 0.1.
    return QString::number(numtext::ToDouble(numtext::SingleText(cost)), 'f',
                           QLocale::FloatingPointShortest);
}

// A typed quantity, period count or position: the leading number, rounded to the nearest
// whole number with halves to even.

QLabel* MakePanel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                  int width, int height)
{
    // Plain text is set because some panels show text that comes from the model, which QLabel
    // could otherwise take for markup.
    auto* panel = new QLabel(caption, parent);
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(RectFromTwips(left, top, width, height));
    return panel;
}

} // namespace

// Builds and connects the controls but loads no data; the lists and the grid stay empty until
// Setup.
frm45SRUseList::frm45SRUseList(QWidget* parent) : WorksheetForm(QStringLiteral("w45"), parent)
{
    m_lblInstructions =
        MakeLabel(QStringLiteral("lblInstructions"), QString(), 120, 60, 11760, 630);
    m_lblInstructions->setWordWrap(true);

    QGroupBox* forFrame =
        MakeFrame(this, QStringLiteral("Panel3D3(0)"),
                  QStringLiteral(" Suppression Resources for:"), 120, 720, 3480, 4260);
    auto* alternativeHeading = new QLabel(QStringLiteral("Alternative"), forFrame);
    alternativeHeading->setObjectName(QStringLiteral("Label1(0)"));
    alternativeHeading->setGeometry(RectFromTwips(120, 300, 3240, 255));
    m_lstAlternatives = new ItemListBox(forFrame);
    m_lstAlternatives->setObjectName(QStringLiteral("lstAlternatives"));
    m_lstAlternatives->setGeometry(RectFromTwips(120, 555, 3240, 1500));
    auto* outcomeHeading = new QLabel(QStringLiteral("Outcome"), forFrame);
    outcomeHeading->setObjectName(QStringLiteral("Label1(1)"));
    outcomeHeading->setGeometry(RectFromTwips(120, 2115, 3240, 255));
    m_lstOutcomes = new ItemListBox(forFrame);
    m_lstOutcomes->setObjectName(QStringLiteral("lstOutcomes"));
    m_lstOutcomes->setGeometry(RectFromTwips(120, 2370, 3240, 780));
    m_pnlSize = MakePanel(forFrame, QStringLiteral("pnlSize"), QString(), 120, 3210, 3240, 300);
    m_pnlContain =
        MakePanel(forFrame, QStringLiteral("pnlContain"), QString(), 120, 3540, 3240, 300);
    m_pnlControl =
        MakePanel(forFrame, QStringLiteral("pnlControl"), QString(), 120, 3870, 3240, 300);

    QGroupBox* masterFrame =
        MakeFrame(this, QStringLiteral("Panel3D8(0)"), QStringLiteral(" Select resources from:"),
                  3720, 720, 2880, 5160);
    m_lstSRMaster = new ItemListBox(masterFrame);
    m_lstSRMaster->setObjectName(QStringLiteral("lstSRMaster"));
    m_lstSRMaster->setGeometry(RectFromTwips(120, 300, 2640, 4740));

    QGroupBox* selectedFrame =
        MakeFrame(this, QStringLiteral("Panel3D8(1)"), QStringLiteral(" Selected resources:"), 6720,
                  720, 5160, 5160);
    m_grdSRList = new FlexGrid(selectedFrame);
    m_grdSRList->setObjectName(QStringLiteral("grdSRList"));
    m_grdSRList->setGeometry(RectFromTwips(120, 300, 4920, 4200));
    m_grdSRList->SetEditable(true);
    m_grdSRList->SetCols(6);
    // No column is fixed, because the first one, the position, is edited to move a row.
    m_grdSRList->SetFixedCols(0);
    const char* const headers[] = {"#", "Qty", "Name", "Time", "Units", "Cost"};
    for (int c = 0; c < 6; ++c) {
        m_grdSRList->SetTextMatrix(0, c, QString::fromLatin1(headers[c]));
        m_grdSRList->SetFixedAlignment(c, grid::Alignment::CenterCenter);
    }
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete Row"), selectedFrame);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(120, 4620, 1335, 375));
    MakePanel(selectedFrame, QStringLiteral("Panel3D2"),
              QStringLiteral(" Total Suppression Costs:"), 1500, 4620, 2250, 375)
        ->setFrameStyle(QFrame::NoFrame);
    m_pnlCost =
        MakePanel(selectedFrame, QStringLiteral("pnlCost"), QString(), 3780, 4620, 1260, 375);
    m_pnlCost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(m_lstAlternatives, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm45SRUseList.lstAlternatives_Click"),
               [this] { lstAlternatives_Click(); });
    });
    connect(m_lstOutcomes, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm45SRUseList.lstOutcomes_Click"), [this] { lstOutcomes_Click(); });
    });
    connect(m_lstSRMaster, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm45SRUseList.lstSRMaster_Click"), [this] { lstSRMaster_Click(); });
    });
    // A click on the entry that is already selected raises no Click of the list.
    m_lstSRMaster->viewport()->installEventFilter(this);
    // Adds the chosen type once more when the user clicks the entry that was already selected. If
    // row 2 was current and row 5 is clicked, Click has added the use and the rows differ here, so
    // nothing more happens. A second click on row 5 finds 5 equal to 5 and adds another. Without
    // the comparison the first click would add two.
    connect(m_lstSRMaster, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_lstSRMaster->row(item) != m_masterRowBeforePress)
            return;
        Handle(QStringLiteral("frm45SRUseList.lstSRMaster_Click"), [this] { lstSRMaster_Click(); });
    });
    connect(m_grdSRList, &FlexGrid::EnterCell, this, [this] {
        Handle(QStringLiteral("frm45SRUseList.grdSRList_EnterCell"),
               [this] { grdSRList_EnterCell(); });
    });
    connect(m_grdSRList, &FlexGrid::LeaveCell, this, [this] { grdSRList_LeaveCell(); });
    connect(m_grdSRList, &FlexGrid::BeforeEdit, this, &frm45SRUseList::grdSRList_BeforeEdit);
    connect(m_grdSRList, &FlexGrid::KeyPressEdit, this, &frm45SRUseList::grdSRList_KeyPressEdit);
    connect(m_grdSRList, &FlexGrid::ChangeEdit, this, [this] { grdSRList_ChangeEdit(); });
    connect(m_grdSRList, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        Handle(QStringLiteral("frm45SRUseList.grdSRList_AfterEdit"),
               [this, row, col] { grdSRList_AfterEdit(row, col); });
    });
    // The key code is captured by reference, since the handler sets it to 0 to swallow the key.
    // That works because the handler has finished before the signal returns to the grid.
    connect(m_grdSRList, &FlexGrid::KeyDown, this, [this](int& keyCode, int shift) {
        Handle(QStringLiteral("frm45SRUseList.grdSRList_KeyDown"),
               [this, &keyCode, shift] { grdSRList_KeyDown(keyCode, shift); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("frm45SRUseList.cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });

    // Of the room beyond the design, the outcome's lists and the master list take a quarter of
    // the width each and the selected resources half; all take the whole height.
    StretchLayout* layout = StretchLayout::ForForm(this);
    // With 400 units of extra width, the first two frames widen by 100 each and the third by 200.
    // The master frame therefore also moves right by 100 and the selected frame by 200, which
    // keeps the gaps between them.
    layout->Add(m_lblInstructions, StretchLayout::GrowWide);
    layout->Add(forFrame, {0, 0.25, 0, 1});
    layout->Add(masterFrame, {0.25, 0.25, 0, 1});
    layout->Add(selectedFrame, {0.5, 0.5, 0, 1});
    auto* forLayout = new StretchLayout(forFrame);
    forLayout->Add(alternativeHeading, StretchLayout::GrowWide);
    forLayout->Add(m_lstAlternatives, StretchLayout::Grow);
    for (QWidget* control : std::initializer_list<QWidget*>{outcomeHeading, m_lstOutcomes,
                                                            m_pnlSize, m_pnlContain, m_pnlControl})
        forLayout->Add(control, StretchLayout::MoveDownGrowWide);
    (new StretchLayout(masterFrame))->Add(m_lstSRMaster, StretchLayout::Grow);
    auto* selectedLayout = new StretchLayout(selectedFrame);
    selectedLayout->Add(m_grdSRList, StretchLayout::Grow);
    selectedLayout->Add(m_cmdDelete, StretchLayout::MoveDown);
    // No pointer to this label was kept, so it is found by the object name given above; the two
    // names have to stay the same.
    selectedLayout->Add(selectedFrame->findChild<QLabel*>(QStringLiteral("Panel3D2")),
                        {1, 0, 1, 0});
    selectedLayout->Add(m_pnlCost, {1, 0, 1, 0});

    // Form_Load
    m_lblInstructions->setText(Instructions());
}

frm45SRUseList::~frm45SRUseList() = default;

// Setup shows the menu item and Form_Unload hides it, so it is there only while this worksheet is.
// Without a shell nothing happens.
void frm45SRUseList::ShowCopyMenuItem(bool visible)
{
    if (Shell* shell = Shell::Instance())
        shell->SetEditMenuItemVisible(8, visible);
}

// m_pendingCopy holds the one open copy dialog, of either kind. The cast gives nullptr when there
// is none or when it is a frmCopy2; PendingCopy2 is the counterpart.
frmCopy1* frm45SRUseList::PendingCopy1() const
{
    return qobject_cast<frmCopy1*>(m_pendingCopy.data());
}

frmCopy2* frm45SRUseList::PendingCopy2() const
{
    return qobject_cast<frmCopy2*>(m_pendingCopy.data());
}

// The order matters: the grid gets its columns before rows, and the lists are filled before an
// entry is selected. Because the selection is made in program mode, the click handlers ignore it,
// and DisplayOutcome has to be called here. For the same reason no copy is offered when the
// worksheet opens on an empty outcome.
void frm45SRUseList::Setup()
{
    BeginSetup();
    ShowCopyMenuItem(true);
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    g38SRTypes::FillSRTypeList(*m_lstSRMaster);
    g51Alternatives::FillAlternativeList(*m_lstAlternatives);
    g53Outcomes::FillOutcomeNameList(*m_lstOutcomes);
    SelectFirstOutcome();
    DisplayOutcome();
}

void frm45SRUseList::Form_Unload()
{
    ShowCopyMenuItem(false);
    WorksheetForm::Form_Unload();
}

void frm45SRUseList::SaveChanges()
{
    // An edit still open in the grid belongs to the current use.
    m_grdSRList->CommitPendingEdit();
    // Storing one use is enough, because grdSRList_EnterCell calls this for the old row before it
    // makes another use current. With no current use there is nothing to store.
    if (m_use)
        m_use->SaveChanges();
}

void frm45SRUseList::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    struct Column
    {
        int width;
        grid::DataType type;
        grid::Alignment alignment;
        const char* format;
    };
    // One entry for each column, in the order of the column constants. A further column needs an
    // entry here, a heading in the constructor, and a higher count in SetCols and in both loops.
    const Column columns[] = {
        {300, grid::DataType::Long, grid::Alignment::CenterCenter, "0"},
        {480, grid::DataType::Long, grid::Alignment::RightCenter, "#"},
        {1500, grid::DataType::Empty, grid::Alignment::General, ""},
        {480, grid::DataType::Long, grid::Alignment::RightCenter, "#"},
        {720, grid::DataType::String, grid::Alignment::CenterCenter, ""},
        {1040, grid::DataType::Single, grid::Alignment::RightCenter, "$#,0"},
    };
    for (int c = 0; c < 6; ++c) {
        // No column is narrower than its heading at the font in use.
        m_grdSRList->SetColWidth(c, std::max(columns[c].width, m_grdSRList->TextWidth(0, c)));
        m_grdSRList->SetColDataType(c, columns[c].type);
        m_grdSRList->SetColAlignment(c, columns[c].alignment);
        m_grdSRList->SetColFormat(c, QString::fromLatin1(columns[c].format));
    }
    // The resource names take the room the other columns leave.
    m_grdSRList->SetStretchCol(ColName);
}

// Sets the members itself, since the click handlers do nothing in program mode. Without
// alternatives both members become null, and the other methods treat a null outcome as an empty
// list.
void frm45SRUseList::SelectFirstOutcome()
{
    UIMode::ProgramModeGuard programMode;
    if (m_lstAlternatives->ListCount() == 0) {
        m_alternative.reset();
        m_outcome.reset();
        return;
    }
    m_alternative = g51Alternatives::GetAlternative(m_lstAlternatives->ItemData(0));
    m_lstAlternatives->SetListIndex(0);
    // Outcomes are numbered from 1, the entries of the list from 0.
    m_outcome = m_alternative->Outcome(1);
    m_lstOutcomes->SetListIndex(0);
}

// ShowSRList forgets the current use without storing it, so a caller with edits to keep calls
// SaveChanges first, as both list handlers do.
void frm45SRUseList::DisplayOutcome()
{
    u91Trace::TraceLine(QStringLiteral("frmSRUse.DisplayOutcome"));
    UIMode::ProgramModeGuard programMode;
    ShowOutcomeSummary();
    ShowSRList();
    ShowTotalCost();
}

void frm45SRUseList::ShowOutcomeSummary()
{
    if (!m_outcome) {
        m_pnlSize->clear();
        m_pnlContain->clear();
        m_pnlControl->clear();
        return;
    }
    m_pnlSize->setText(QStringLiteral("Size: ") + m_outcome->FireSize() + QStringLiteral(" acres"));
    m_pnlContain->setText(QStringLiteral("Contain: ") + m_outcome->ContainTime() +
                          QStringLiteral(" days"));
    m_pnlControl->setText(QStringLiteral("Control: ") + m_outcome->ControlTime() +
                          QStringLiteral(" days"));
}

void frm45SRUseList::ShowSRList()
{
    // Down to the header row, so that no data row is current and the next click enters a cell.
    m_grdSRList->SetRows(1);
    // The rows are gone, and with them the row that m_use stood for; grdSRList_EnterCell sets it
    // again.
    m_use.reset();
    int r = 0;
    if (m_outcome) {
        // Rows are numbered in the order of the collection, so the position shown is the row
        // number.
        for (const auto& use : m_outcome->SRUseList()->SRUseCollection()) {
            ++r;
            m_grdSRList->SetRows(r + 1);
            ShowSRUseRow(use, r);
        }
    }
    m_cmdDelete->setEnabled(r > 0);
}

// Row r has to exist already. The same method serves the rebuilding of the list and the adding of
// a single use.
void frm45SRUseList::ShowSRUseRow(const std::shared_ptr<c68SRUse>& use, int r)
{
    m_grdSRList->SetTextMatrix(r, ColPosition, QString::number(r));
    m_grdSRList->SetTextMatrix(r, ColQuantity, QString::number(use->Quantity()));
    m_grdSRList->SetTextMatrix(r, ColName, use->SRType() ? use->SRType()->ShortName() : QString());
    m_grdSRList->SetCellBackColor(r, ColName, NameColour);
    // A use counted by the item has a quantity but no time: the cell is blank and grey, and
    // grdSRList_BeforeEdit refuses to open it.
    if (IsItemType(*use)) {
        m_grdSRList->SetTextMatrix(r, ColTime, QString());
        m_grdSRList->SetCellBackColor(r, ColTime, NoTimeColour);
    } else {
        m_grdSRList->SetTextMatrix(r, ColTime, QString::number(use->TimePeriods()));
        m_grdSRList->SetCellBackColor(r, ColTime, TimeColour);
    }
    m_grdSRList->SetTextMatrix(r, ColUnits, use->SRType() ? use->SRType()->UnitName() : QString());
    m_grdSRList->SetCellBackColor(r, ColUnits, NameColour);
    // The row data ties the row to its use. It has to follow the row through sorting, as RowUses
    // reads the new order from it after a move.
    m_grdSRList->SetRowData(r, QVariant::fromValue(use));
    ShowRowCost(*use, r);
}

// The use's cost as the data model prices it (the cost summary and the reports use the same
// figure); the cell holds it in full and its format shows whole dollars.
void frm45SRUseList::ShowRowCost(const c68SRUse& use, int r)
{
    m_grdSRList->SetTextMatrix(r, ColCost, CostText(use.UseCost()));
}

// The model's unrounded cost of the shown list.
void frm45SRUseList::ShowTotalCost()
{
    u91Trace::TraceLine(QStringLiteral("ShowTotalCost"));
    // The total comes from the model, not from the rounded figures on screen. Two uses of 10.40
    // each show as $10, while their total of 20.80 shows as $21.
    const float total = m_outcome ? m_outcome->SRUseList()->SRUseCost() : 0.0f;
    m_pnlCost->setText(numtext::Format(total, QStringLiteral("$#,0")));
}

// Gives nullptr for the header row, for no row and for a row past the end, so callers can pass the
// grid's current row unchecked and test the result.
std::shared_ptr<c68SRUse> frm45SRUseList::RowUse(int r) const
{
    if (r < 1 || r >= m_grdSRList->Rows())
        return nullptr;
    return m_grdSRList->RowData(r).value<std::shared_ptr<c68SRUse>>();
}

// Takes clicks of the user only. The open edit is stored while m_use still belongs to the old
// outcome, and the old pair is remembered so that a cancelled copy offer can go back to it.
void frm45SRUseList::lstAlternatives_Click()
{
    if (!UIMode::InUserMode())
        return;
    u91Trace::TraceLine(QStringLiteral("lstAlternatives_Click ") + m_lstAlternatives->Text());
    SaveChanges();
    UIMode::ProgramModeGuard programMode;
    m_previousAlternative = m_alternative;
    m_previousOutcome = m_outcome;
    m_alternative = g51Alternatives::GetAlternative(u92Utilities::ListItemData(*m_lstAlternatives));
    m_outcome = m_alternative->Outcome(1);
    // Still in program mode: otherwise this selection would run lstOutcomes_Click and make a
    // second copy offer.
    m_lstOutcomes->SetListIndex(0);
    SelectionChangeDialog();
}

void frm45SRUseList::lstOutcomes_Click()
{
    if (!UIMode::InUserMode() || !m_alternative)
        return;
    u91Trace::TraceLine(QStringLiteral("lstOutcomes_Click ") + m_lstOutcomes->Text());
    SaveChanges();
    // The alternative stays the same here but is remembered too; otherwise Cancel would return to
    // one left from an earlier change.
    m_previousAlternative = m_alternative;
    m_previousOutcome = m_outcome;
    m_outcome = m_alternative->Outcome(m_lstOutcomes->ListIndex() + 1);
    SelectionChangeDialog();
}

// An outcome that has uses is shown at once; for an empty one a copy is offered when there is
// something to copy. The dialog is not waited for. Until it is answered, m_outcome is already the
// new outcome while the grid still holds the rows of the previous one, and Cancel relies on this.
void frm45SRUseList::SelectionChangeDialog()
{
    u91Trace::TraceLine(QStringLiteral("SelectionChangeDialog"));
    if (!m_outcome || m_outcome->SRUseList()->SRUseCount() > 0) {
        DisplayOutcome();
        return;
    }
    // An offer that was set up but not shown stays loaded for the next one, as the form of a
    // dialog does until it is closed.
    frmCopy1* dialog = m_idleCopy1 ? m_idleCopy1.data() : new frmCopy1(this);
    // The dialog is in use from here on, so it no longer counts as idle.
    m_idleCopy1 = nullptr;
    dialog->Setup(m_alternative->Label(), m_outcome);
    if (dialog->CopyListLength() == 0) {
        m_idleCopy1 = dialog;
        DisplayOutcome();
        return;
    }
    m_pendingCopy = dialog;
    // Connected only after the early return above. A dialog set aside as idle therefore has no
    // connection yet, and taking it up again cannot make CopyOfferAnswered run twice for one
    // answer.
    connect(dialog, &frmCopyBase::Finished, this, [this, dialog] {
        m_pendingCopy = nullptr;
        Handle(QStringLiteral("frm45SRUseList.SelectionChangeDialog"),
               [this, dialog] { CopyOfferAnswered(*dialog); });
        // Deleted later and not at once, because this code runs inside a signal of the dialog
        // itself.
        dialog->deleteLater();
    });
    dialog->show();
}

// Takes its own program mode, since the one of the click handler ended when the dialog was shown.
// Without it, the selections restored for Cancel would count as clicks and start another offer.
void frm45SRUseList::CopyOfferAnswered(const frmCopy1& dialog)
{
    UIMode::ProgramModeGuard programMode;
    switch (dialog.CopyStatus()) {
    case frmCopyBase::StatusCancel:
        // Back to where the user came from; the grid still shows that outcome's rows.
        m_alternative = m_previousAlternative;
        // Neither the rows nor m_use were touched while the offer was open, so only the members
        // and the two lists need to go back.
        m_outcome = m_previousOutcome;
        if (m_alternative)
            u92Utilities::SelectListItem(*m_lstAlternatives, m_alternative->ItemKey());
        if (m_outcome)
            m_lstOutcomes->SetListIndex(m_outcome->OutcomeIndex() - 1);
        break;
    // The user starts with an empty list: nothing is added to the outcome, and the grid goes down
    // to its header row.
    case frmCopyBase::StatusBlank:
        m_grdSRList->SetRows(1);
        m_use.reset();
        m_pnlCost->clear();
        ShowOutcomeSummary();
        break;
    // The offer is made only for an outcome without uses, so appending gives a plain copy of the
    // source. With no source chosen the list is shown empty.
    case frmCopyBase::StatusCopy:
        if (const std::shared_ptr<c53Outcome> source = dialog.SelectedOutcome())
            m_outcome->SRUseList()->AppendList(*source->SRUseList());
        ShowSRList();
        ShowTotalCost();
        ShowOutcomeSummary();
        break;
    default:
        ShowOutcomeSummary();
        break;
    }
}

// Copies another outcome's list into the current one at the user's request, even if the current
// one already has uses. Nothing happens without an outcome or while a copy dialog is open, so
// m_pendingCopy never has to hold two.
void frm45SRUseList::CopySRListToCurrentList()
{
    Handle(QStringLiteral("frm45SRUseList.CopySRListToCurrentList"), [this] {
        u91Trace::TraceLine(QStringLiteral("CopySRListToCurrentList"));
        if (!m_outcome || m_pendingCopy)
            return;
        // The typed quantity of the current use is kept before the list changes.
        SaveChanges();
        auto* dialog = new frmCopy2(this);
        // The alternative needs no test of its own, because m_outcome is only ever set together
        // with an alternative.
        dialog->Setup(m_alternative->ItemName(), m_outcome);
        m_pendingCopy = dialog;
        connect(dialog, &frmCopyBase::Finished, this, [this, dialog] {
            m_pendingCopy = nullptr;
            Handle(QStringLiteral("frm45SRUseList.CopySRListToCurrentList"),
                   [this, dialog] { CopyAnswered(*dialog); });
            dialog->deleteLater();
        });
        dialog->show();
    });
}

// Cancel leaves the grid and the current use as they are. After a replacement the old uses are no
// longer in the list, so the redrawing below also matters because it drops m_use.
void frm45SRUseList::CopyAnswered(const frmCopy2& dialog)
{
    const qint32 status = dialog.CopyStatus();
    if (status == frmCopyBase::StatusCancel)
        return;
    const std::shared_ptr<c53Outcome> source = dialog.SelectedOutcome();
    if (source && m_outcome) {
        if (status == frmCopyBase::StatusReplace)
            m_outcome->SRUseList()->ReplaceList(*source->SRUseList());
        else if (status == frmCopyBase::StatusAppend)
            m_outcome->SRUseList()->AppendList(*source->SRUseList());
    }
    UIMode::ProgramModeGuard programMode;
    ShowSRList();
    ShowTotalCost();
}

// The filter sees the press before the list does, so currentRow is still the entry selected until
// then. The event is passed on, and the list handles it as usual.
bool frm45SRUseList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lstSRMaster->viewport() && event->type() == QEvent::MouseButtonPress)
        m_masterRowBeforePress = m_lstSRMaster->currentRow();
    return WorksheetForm::eventFilter(watched, event);
}

// Adds a use of the chosen type at the end of the outcome's list and opens its quantity for
// typing. The same type can be added more than once.
void frm45SRUseList::lstSRMaster_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstSRMaster_Click ") + m_lstSRMaster->Text());
    if (!m_outcome || m_lstSRMaster->ListIndex() < 0)
        return;
    // An edit still open belongs to a row of the list as it stands.
    m_grdSRList->CommitPendingEdit();
    const qint32 typeKey = u92Utilities::ListItemData(*m_lstSRMaster);
    const std::shared_ptr<c68SRUse> use = m_outcome->SRUseList()->NewSRUse(typeKey);
    // Read before the grid grows: with the header and three uses Rows() is 4, and 4 is also the
    // number of the new row.
    const int r = m_grdSRList->Rows();
    m_grdSRList->SetRows(r + 1);
    ShowSRUseRow(use, r);
    ShowTotalCost();
    m_cmdDelete->setEnabled(true);
    // The quantity can be typed at once.
    m_grdSRList->setFocus();
    // Choosing the cell is also what makes the new use current: m_use is set in
    // grdSRList_EnterCell, not here.
    m_grdSRList->Select(r, ColQuantity);
}

// The use of the row being left is stored before m_use changes. On the header row m_use becomes
// null and nothing is opened.
void frm45SRUseList::grdSRList_EnterCell()
{
    const int row = m_grdSRList->Row();
    const int col = m_grdSRList->Col();
    u91Trace::TraceLine(QStringLiteral("grdSRList_EnterCell %1, %2").arg(row).arg(col));
    SaveChanges();
    m_use = RowUse(row);
    if (!m_use)
        return;
    m_grdSRList->SetCellBackColor(row, ColName, CurrentNameColour);
    // The time cell of an item type is asked for too; grdSRList_BeforeEdit cancels that edit.
    if (col == ColPosition || col == ColQuantity || col == ColTime)
        m_grdSRList->EditCell();
}

void frm45SRUseList::grdSRList_LeaveCell()
{
    const int row = m_grdSRList->Row();
    const int col = m_grdSRList->Col();
    u91Trace::TraceLine(QStringLiteral("grdSRList_LeaveCell %1, %2").arg(row).arg(col));
    // The row may be the header or may no longer exist after the grid has shrunk, hence the test
    // of both ends.
    if (row >= 1 && row < m_grdSRList->Rows())
        m_grdSRList->SetCellBackColor(row, ColName, NameColour);
}

// Decides which cells can be edited. Name and units come from the resource type and the cost is
// worked out, so those columns are refused, and so is a row without a use.
void frm45SRUseList::grdSRList_BeforeEdit(int row, int col, bool& cancel)
{
    const std::shared_ptr<c68SRUse> use = RowUse(row);
    const bool editable =
        use && (col == ColPosition || col == ColQuantity || (col == ColTime && !IsItemType(*use)));
    if (!editable) {
        cancel = true;
        return;
    }
    // Four characters allow counts up to 9999 and positions down to -999.
    m_grdSRList->SetEditMaxLength(CellLength);
}

// Quantities and time periods are counts: a minus sign is refused. A position may be typed
// negative; it puts the row first.
void frm45SRUseList::grdSRList_KeyPressEdit(int /*row*/, int col, int& keyAscii)
{
    if ((col == ColQuantity || col == ColTime) && keyAscii == KeyMinus)
        keyAscii = 0;
}

// Runs while the user is still typing, so that the costs follow at once. The new count goes into
// m_use only; SaveChanges stores it later.
void frm45SRUseList::grdSRList_ChangeEdit()
{
    if (!UIMode::InUserMode() || !m_use)
        return;
    // A position has to wait for grdSRList_AfterEdit: on the way to 12 the row would otherwise
    // move to 1 first.
    const int col = m_grdSRList->EditCol();
    if (col != ColQuantity && col != ColTime)
        return;
    // A pasted minus sign passes the key filter; the count is then 0.
    const qint32 value = std::max(0, numtext::TypedWhole(m_grdSRList->EditText()));
    if (col == ColQuantity)
        m_use->SetQuantity(value);
    else
        m_use->SetTimePeriods(value);
    ShowRowCost(*m_use, m_grdSRList->EditRow());
    ShowTotalCost();
}

// Finishes an edit. A new position moves the row, while a count is already in the use from
// grdSRList_ChangeEdit and only has to be shown as it was stored.
void frm45SRUseList::grdSRList_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(QStringLiteral("grdSRList_AfterEdit %1, %2").arg(row).arg(col));
    SaveChanges();
    const std::shared_ptr<c68SRUse> use = RowUse(row);
    if (!use)
        return;
    if (col == ColPosition) {
        // The position is held between 1 and the number of uses: with five uses, 9 typed means 5
        // and -3 means 1.
        const qint32 p =
            ListPositions::Clamp(numtext::TypedWhole(m_grdSRList->TextMatrix(row, ColPosition)),
                                 m_grdSRList->Rows() - 1);
        // The text is written even though the row stays, because it may hold what was typed: 9 in
        // the last of five rows has to read 5 again.
        if (p == row) {
            m_grdSRList->SetTextMatrix(row, ColPosition, QString::number(p));
            use->SetItemIndex(p);
            return;
        }
        try {
            MoveRow(row, p);
        } catch (...) {
            // Nothing moved: the row shows its position again.
            m_grdSRList->SetTextMatrix(row, ColPosition, QString::number(row));
            // Passed on so that the Handle call around this handler learns of the failure.
            throw;
        }
    } else if (col == ColQuantity || col == ColTime) {
        // The cell shows the count as stored, not the text it was read from ("2.5", "x").
        m_grdSRList->SetTextMatrix(
            row, col, QString::number(col == ColQuantity ? use->Quantity() : use->TimePeriods()));
        ShowRowCost(*use, row);
        ShowTotalCost();
    }
}

// The moved row takes position p and the rows between move by one. All of them are stored
// as one change (the moved use too, so that no two uses are left at one position) before the
// grid shows the new order.
void frm45SRUseList::MoveRow(int o, int p)
{
    u91Trace::TraceLine(QStringLiteral("MoveRow %1 to %2").arg(o).arg(p));
    // The model comes first: if it throws, the grid still has its old order and
    // grdSRList_AfterEdit only has to put one cell right.
    m_outcome->SRUseList()->MoveSRUse(RowUses(), o, p);
    // The new numbers are written into the rows where they stand, and the sort then puts the rows
    // in order. Moving row 4 to 2 gives row 4 the number 2, row 2 the number 3 and row 3 the
    // number 4. Afterwards each position equals its row number again.
    for (const auto& [r, position] : ListPositions::Move(o, p))
        m_grdSRList->SetTextMatrix(r, ColPosition, QString::number(position));
    m_grdSRList->Sort(grid::SortOrder::NumericAscending, ColPosition);
    ResetNameColours();
}

// Lists the uses in the order of the grid, without the header, so row 1 is element 0. MoveSRUse
// and DeleteListedSRUse get it together with row numbers that count from 1, and it has to be taken
// before the grid changes.
SRUseRows frm45SRUseList::RowUses() const
{
    SRUseRows rows;
    for (int r = 1; r < m_grdSRList->Rows(); ++r)
        rows.push_back(RowUse(r));
    return rows;
}

void frm45SRUseList::ResetNameColours()
{
    for (int r = 1; r < m_grdSRList->Rows(); ++r)
        m_grdSRList->SetCellBackColor(r, ColName, NameColour);
}

// Delete removes the row only from the name column, which cannot be edited. In the other columns
// the key is left to the grid, for instance to delete a character.
void frm45SRUseList::grdSRList_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode != KeyDelete)
        return;
    u91Trace::TraceLine(QStringLiteral("grdSRList KEY_DELETE %1").arg(m_grdSRList->Row()));
    if (m_grdSRList->Col() != ColName)
        return;
    if (RowUse(m_grdSRList->Row()))
        DeleteRow();
    // Cleared even when the row has no use, so that the grid does nothing further with the key.
    keyCode = 0;
}

void frm45SRUseList::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click %1").arg(m_grdSRList->Row()));
    DeleteRow();
}

void frm45SRUseList::DeleteRow()
{
    // An edit still open ends first (it may move its row), so it cannot land on the row that
    // takes the deleted one's place.
    m_grdSRList->CommitPendingEdit();
    // Read only after the open edit has ended, since a typed position may have moved the row.
    const int r = m_grdSRList->Row();
    const std::shared_ptr<c68SRUse> doomed = RowUse(r);
    if (!doomed || !m_outcome)
        return;
    // The deletion and the new positions of the rows after it are one change.
    SRUseRows rows = RowUses();
    // The model deletes before the grid does, so if it throws, the row is still there.
    m_outcome->SRUseList()->DeleteListedSRUse(rows, r);
    // Forgotten before the row goes: if the removal makes another cell current,
    // grdSRList_EnterCell calls SaveChanges, which must not store a deleted use.
    if (m_use == doomed)
        m_use.reset();
    m_grdSRList->RemoveItem(r);
    if (m_grdSRList->Rows() > 1 && m_grdSRList->Row() >= 1)
        m_grdSRList->SetCellBackColor(m_grdSRList->Row(), ColName, CurrentNameColour);
    ShowTotalCost();
    // The rows below have moved up by one. After row 2 of five is deleted, the former rows 3 to 5
    // are numbered 2 to 4; the rows above keep their numbers.
    for (int row = r; row < m_grdSRList->Rows(); ++row)
        m_grdSRList->SetTextMatrix(row, ColPosition, QString::number(row));
    if (m_grdSRList->Rows() <= 1) {
        m_cmdDelete->setEnabled(false);
        m_use.reset();
    } else {
        // The row that is now current becomes the one being edited, so that typing and SaveChanges
        // apply to its use and not to the deleted one.
        m_use = RowUse(m_grdSRList->Row());
    }
}

} // namespace tovala
