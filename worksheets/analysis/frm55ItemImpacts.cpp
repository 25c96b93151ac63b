/*
 * Edits a list of threatened items and, for the selected one, its estimated loss in each outcome.
 * m_rowItems and m_impacts run parallel to the rows of the two grids, with an empty entry 0 for
 * the heading row. Selecting an item saves the previous one, then points the impact objects at the
 * new item and shows their amounts. Typing goes straight into m_item or m_impact, which are saved
 * when the edit ends, when another cell is entered or when the form is committed. The program's
 * own moves run in program mode, where the cell handlers return early.
 */
#include "worksheets/analysis/frm55ItemImpacts.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "model/c36ThreatenedItem.h"
#include "model/c66ItemImpact.h"
#include "model/g36ThreatenedItems.h"
#include "model/g53Outcomes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/ui/CutText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/FlexGridTarget.h"
#include "worksheets/common/StretchLayout.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace tovala {

namespace {

// The loss grid's columns as designed: the least each is wide.
constexpr int kImpactWidths[] = {1860, 1200, 780, 1200};

} // namespace

frm55ItemImpacts::frm55ItemImpacts(QWidget* parent)
    : frm55ItemImpacts(parent, {QStringLiteral("w55"), 13, true, false})
{
}

// Builds the form for a given variant: its worksheet ID, the length limit of a typed loss, whether
// printable keys other than digits are dropped, and whether pending events run once the loss
// editor is open. The public constructor passes the values for w55.
frm55ItemImpacts::frm55ItemImpacts(QWidget* parent, const Variant& variant)
    : WorksheetForm(variant.id, parent), m_variant(variant)
{
    QGroupBox* items = MakeFrame(this, QStringLiteral("Panel3D5"),
                                 QStringLiteral("Values Threatened"), 120, 60, 3600, 6960);
    m_grdItems = new FlexGrid(items);
    m_grdItems->setObjectName(QStringLiteral("grdItems"));
    m_grdItems->setGeometry(RectFromTwips(120, 300, 3360, 5880));
    m_cmdAdd = new QPushButton(QStringLiteral("&Add Item"), items);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAddItem"));
    m_cmdAdd->setGeometry(RectFromTwips(120, 6360, 1560, 420));
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete Item"), items);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDeleteItem"));
    m_cmdDelete->setGeometry(RectFromTwips(1920, 6360, 1560, 420));

    QGroupBox* header =
        MakeFrame(this, QStringLiteral("pnlHeader"),
                  QStringLiteral("Individual item loss or damage"), 3840, 60, 7800, 1920);
    auto* explanation =
        new QLabel(QStringLiteral("List the individual items threatened by the fire whose loss is "
                                  "not adequately reflected in the net value change figures: "
                                  "Federal values, and non-Federal property, income, community "
                                  "assets and the like.  For the item selected, enter its "
                                  "estimated loss or damage in every outcome."),
                   header);
    explanation->setObjectName(QStringLiteral("Label1(6)"));
    explanation->setWordWrap(true);
    explanation->setGeometry(RectFromTwips(120, 300, 7560, 960));
    auto* itemLabel = new QLabel(QStringLiteral("Item:"), header);
    itemLabel->setObjectName(QStringLiteral("Label1(0)"));
    itemLabel->setGeometry(RectFromTwips(120, 1410, 600, 255));
    m_lblCriterion = new QLabel(header);
    m_lblCriterion->setObjectName(QStringLiteral("lblCriterion"));
    m_lblCriterion->setTextFormat(Qt::PlainText);
    m_lblCriterion->setGeometry(RectFromTwips(780, 1380, 6900, 315));
    FormColors::SetBackColor(m_lblCriterion, FormColors::LightGreen);

    auto* impacts = new QFrame(this);
    impacts->setObjectName(QStringLiteral("Panel3D4"));
    impacts->setFrameStyle(QFrame::Panel | QFrame::Raised);
    impacts->setGeometry(RectFromTwips(3840, 2100, 7800, 4920));
    m_grdImpacts = new FlexGrid(impacts);
    m_grdImpacts->setObjectName(QStringLiteral("grdImpacts"));
    m_grdImpacts->setGeometry(RectFromTwips(120, 120, 7560, 4680));

    // Of the room beyond the design, the item names take half the width, the explanation and
    // the outcomes' losses the rest; both grids take the whole height.
    constexpr double Names = 0.5;
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(items, {0, Names, 0, 1});
    layout->Add(header, {Names, 1 - Names, 0, 0});
    layout->Add(impacts, {Names, 1 - Names, 0, 1});
    auto* inItems = new StretchLayout(items);
    inItems->Add(m_grdItems, StretchLayout::Grow);
    inItems->Add(m_cmdAdd, StretchLayout::MoveDown);
    inItems->Add(m_cmdDelete, StretchLayout::MoveDown);
    auto* inHeader = new StretchLayout(header);
    inHeader->Add(explanation, StretchLayout::GrowWide);
    inHeader->Add(m_lblCriterion, StretchLayout::GrowWide);
    (new StretchLayout(impacts))->Add(m_grdImpacts, StretchLayout::Grow);

    connect(m_grdItems, &FlexGrid::EnterCell, this, [this] {
        Handle(QStringLiteral("grdItems_EnterCell"), [this] { grdItems_EnterCell(); });
    });
    connect(m_grdItems, &FlexGrid::ChangeEdit, this, [this] {
        Handle(QStringLiteral("grdItems_ChangeEdit"), [this] { grdItems_ChangeEdit(); });
    });
    connect(m_grdItems, &FlexGrid::AfterEdit, this, [this](int row, int) {
        Handle(QStringLiteral("grdItems_AfterEdit"), [this, row] { grdItems_AfterEdit(row); });
    });
    connect(m_grdImpacts, &FlexGrid::EnterCell, this, [this] {
        Handle(QStringLiteral("grdImpacts_EnterCell"), [this] { grdImpacts_EnterCell(); });
    });
    // The answer goes back through the cancel reference, so the slot has to run before the signal
    // returns.
    connect(m_grdImpacts, &FlexGrid::BeforeEdit, this,
            [this](int, int col, bool& cancel) { grdImpacts_BeforeEdit(col, cancel); });
    // Codes below 32 pass, which leaves Backspace (8) and Enter (13) alone; "7" (55) passes as a
    // digit, while "-" (45) and "." (46) become 0.
    if (variant.filterKeys)
        connect(m_grdImpacts, &FlexGrid::KeyPressEdit, this, [](int, int, int& keyAscii) {
            // A loss is a whole number of dollars typed without sign, separators or point.
            if (keyAscii >= 32 && !(keyAscii >= '0' && keyAscii <= '9'))
                keyAscii = 0;
        });
    connect(m_grdImpacts, &FlexGrid::ChangeEdit, this, [this] {
        Handle(QStringLiteral("grdImpacts_ChangeEdit"), [this] { grdImpacts_ChangeEdit(); });
    });
    connect(m_grdImpacts, &FlexGrid::AfterEdit, this, [this](int row, int) {
        Handle(QStringLiteral("grdImpacts_AfterEdit"), [this, row] { grdImpacts_AfterEdit(row); });
    });
    connect(m_cmdAdd, &QPushButton::clicked, this,
            [this] { Handle(QStringLiteral("cmdAdd_Click"), [this] { cmdAddItem_Click(); }); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(QStringLiteral("cmdDelete_Click"), [this] { cmdDeleteItem_Click(); });
    });
}

// The order counts: the two grids are cut back to their heading rows, then filled; CreateImpacts
// needs the outcome rows to know how many objects to make, and Display needs both the items and
// the impacts.
void frm55ItemImpacts::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    SetupItemGrid();
    SetupImpactGrid();
    // Entry 0 stands for the heading row, so that a grid row indexes its item directly.
    m_rowItems.assign(1, nullptr);
    FlexGridTarget items(*m_grdItems, [this](int row, std::shared_ptr<c36ThreatenedItem> item) {
        m_rowItems.resize(size_t(row + 1));
        m_rowItems[size_t(row)] = std::move(item);
    });
    g36ThreatenedItems::FillThreatenedItemGrid(items);
    // ShowImpacts later reads the RowData of each outcome row to initialize its impact, so this
    // fill has to leave it there.
    FlexGridTarget outcomes(*m_grdImpacts);
    g53Outcomes::FillOutcomeGrid(outcomes);
    FitImpactColumns();
    CreateImpacts();
    Display();
}

// Saves the item and the loss being worked on; edits to other rows were saved as those rows were
// left. m_impact is empty until a row of the loss grid is entered, m_item while no item is
// selected.
void frm55ItemImpacts::SaveChanges()
{
    u91Trace::TraceLine(objectName() + QStringLiteral(".SaveChanges"));
    if (m_item)
        m_item->SaveChanges();
    if (m_impact)
        m_impact->SaveChanges();
}

// Gives nullptr for the heading row and for a row beyond the vector, so callers test the pointer
// instead of the row.
std::shared_ptr<c66ItemImpact> frm55ItemImpacts::Impact(int row) const
{
    if (row < 1 || row >= int(m_impacts.size()))
        return nullptr;
    return m_impacts[size_t(row)];
}

std::shared_ptr<c36ThreatenedItem> frm55ItemImpacts::RowItem(int row) const
{
    if (row < 1 || row >= int(m_rowItems.size()))
        return nullptr;
    return m_rowItems[size_t(row)];
}

void frm55ItemImpacts::SetupItemGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupItemGrid"));
    m_grdItems->SetCols(1);
    m_grdItems->SetRows(1);
    m_grdItems->SetFixedRows(1);
    m_grdItems->SetFixedCols(0);
    // The grid's inside less a vertical scroll bar: its viewport is sized only once the form is
    // on screen.
    const int inside = m_grdItems->width() - 2 * m_grdItems->frameWidth() -
                       m_grdItems->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_grdItems->SetColWidth(0, inside * widgets::TwipsPerPixel);
    // and as wide as the grid is in a larger window.
    m_grdItems->SetStretchCol(0);
    m_grdItems->SetColAlignment(0, grid::Alignment::LeftCenter);
    m_grdItems->SetFixedAlignment(0, grid::Alignment::CenterCenter);
    m_grdItems->SetTextMatrix(0, 0, QStringLiteral("Item name"));
    // Names are edited in place: a click on the current name or a key opens it too.
    m_grdItems->SetEditable(true);
}

void frm55ItemImpacts::SetupImpactGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupImpactGrid"));
    m_grdImpacts->SetCols(4);
    m_grdImpacts->SetRows(1);
    m_grdImpacts->SetFixedRows(1);
    m_grdImpacts->SetFixedCols(0);
    const grid::Alignment alignments[] = {grid::Alignment::LeftCenter, grid::Alignment::LeftCenter,
                                          grid::Alignment::CenterCenter,
                                          grid::Alignment::RightCenter};
    const QString headers[] = {QStringLiteral("Alternative"), QStringLiteral("Outcome"),
                               QStringLiteral("Size"), QStringLiteral("Estimated loss")};
    for (int col = 0; col < 4; ++col) {
        m_grdImpacts->SetColAlignment(col, alignments[col]);
        m_grdImpacts->SetFixedAlignment(col, grid::Alignment::CenterCenter);
        m_grdImpacts->SetTextMatrix(0, col, headers[col]);
        // The widths are minimums: a heading always shows whole at the program's font.
        m_grdImpacts->SetColWidth(col,
                                  std::max(kImpactWidths[col], m_grdImpacts->TextWidth(0, col)));
    }
    m_grdImpacts->SetMergeCells(grid::MergeMode::Free);
    m_grdImpacts->SetMergeCol(0, true);
    m_grdImpacts->SetColDataType(LossCol, grid::DataType::Currency);
    // Shows the plain number that ShowImpacts writes as dollars, so 25000 reads $25,000.
    m_grdImpacts->SetColFormat(LossCol, QStringLiteral("$#,0"));
}

// Makes one impact object per outcome row; ShowImpacts reuses these objects for each item in turn.
// m_impact is emptied because it could still point to an object of the previous set.
void frm55ItemImpacts::CreateImpacts()
{
    m_impacts.assign(size_t(m_grdImpacts->Rows()), nullptr);
    for (int row = 1; row < m_grdImpacts->Rows(); ++row)
        m_impacts[size_t(row)] = std::make_shared<c66ItemImpact>();
    m_impact.reset();
}

// Without items the losses and the Delete button are disabled; Add is left alone, and adding an
// item enables both again.
void frm55ItemImpacts::Display()
{
    u91Trace::TraceLine(QStringLiteral("Display"));
    UIMode::ProgramModeGuard programMode;
    if (m_grdItems->Rows() <= 1) {
        m_grdImpacts->setEnabled(false);
        m_cmdDelete->setEnabled(false);
        return;
    }
    m_cmdDelete->setEnabled(true);
    m_grdItems->Select(1, 0);
    ShowCurrentItem();
}

// Takes the item from the grid's current row, so the row has to be selected first. With no item
// there, m_item ends up empty and the display is left as it was.
void frm55ItemImpacts::ShowCurrentItem()
{
    m_item = RowItem(m_grdItems->Row());
    if (!m_item)
        return;
    ui::ShowNameIn(m_lblCriterion, m_grdItems->TextMatrix(m_grdItems->Row(), 0));
    ShowImpacts(m_item->ItemKey());
    m_grdImpacts->setEnabled(true);
}

// Points the existing objects at another item rather than making new ones, so callers save
// m_impact first. As m_impact shares one of these objects, it afterwards stands for the same
// outcome's loss of the new item.
void frm55ItemImpacts::ShowImpacts(qint32 itemKey)
{
    u91Trace::TraceLine(QStringLiteral("ShowImpacts"));
    for (int row = 1; row < int(m_impacts.size()); ++row) {
        c66ItemImpact& impact = *m_impacts[size_t(row)];
        impact.Initialize(m_grdImpacts->RowData(row).toInt(), itemKey);
        m_grdImpacts->SetTextMatrix(row, LossCol, numtext::DoubleText(impact.Amount()));
    }
    FitImpactColumns();
}

// Starts from the design widths each time, so a column can shrink again: losses needing 1500 twips
// widen column 3 to 1500, and losses needing 900 bring it back to 1200.
void frm55ItemImpacts::FitImpactColumns()
{
    // Each column as designed, or as wide as its texts need: the labels, outcome names and
    // sizes once filled, the losses of the item shown; the labels take what the grid has over.
    for (int col = 0; col < 4; ++col)
        m_grdImpacts->SetColWidth(col,
                                  std::max(kImpactWidths[col], m_grdImpacts->ColTextWidth(col)));
    m_grdImpacts->SetStretchCol(0);
}

void frm55ItemImpacts::ClearImpacts()
{
    u91Trace::TraceLine(QStringLiteral("ClearImpacts"));
    ui::ShowNameIn(m_lblCriterion, QString());
    for (int row = 1; row < m_grdImpacts->Rows(); ++row)
        m_grdImpacts->SetTextMatrix(row, LossCol, QString());
    m_grdImpacts->setEnabled(false);
}

void frm55ItemImpacts::grdItems_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdItems_EnterCell"));
    // Display shows the first item itself; the program's own moves open no editor.
    if (!UIMode::InUserMode())
        return;
    // Has to run before ShowCurrentItem, which replaces m_item and points the impacts at the new
    // item.
    SaveChanges();
    ShowCurrentItem();
    if (m_item)
        m_grdItems->EditCell();
}

// Runs as the text changes, so the label follows the typing and m_item holds the name before the
// edit ends; grdItems_AfterEdit then saves it.
void frm55ItemImpacts::grdItems_ChangeEdit()
{
    if (!UIMode::InUserMode() || !m_item)
        return;
    const QString name = m_grdItems->EditText();
    ui::ShowNameIn(m_lblCriterion, name);
    m_item->SetItemName(name);
}

void frm55ItemImpacts::grdItems_AfterEdit(int row)
{
    u91Trace::TraceLine(QStringLiteral("grdItems_AfterEdit ") + QString::number(row));
    if (m_item)
        m_item->SaveChanges();
}

void frm55ItemImpacts::grdImpacts_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdImpacts_EnterCell"));
    if (!UIMode::InUserMode())
        return;
    // The loss of the row being left is saved before m_impact moves on.
    if (m_impact)
        m_impact->SaveChanges();
    m_impact = Impact(m_grdImpacts->Row());
    if (m_grdImpacts->Col() == LossCol && m_impact) {
        m_grdImpacts->EditCell();
        // Handlers of this form can run inside processEvents and change m_impact, so nothing after
        // this call may rely on it.
        if (m_variant.eventsAfterEditorOpens)
            QCoreApplication::processEvents();
    }
}

// Refuses every column but the loss, and the loss too while no item is selected, since the amount
// would belong to none. The length limit is set anew for each edit that goes ahead.
void frm55ItemImpacts::grdImpacts_BeforeEdit(int col, bool& cancel)
{
    u91Trace::TraceLine(QStringLiteral("grdImpacts_BeforeEdit"));
    if (col != LossCol || !m_item) {
        cancel = true;
        return;
    }
    m_grdImpacts->SetEditMaxLength(m_variant.lossLength);
}

// Keeps the amount in m_impact as it is typed; grdImpacts_AfterEdit or the next SaveChanges stores
// it. The mode test leaves out changes made by the program.
void frm55ItemImpacts::grdImpacts_ChangeEdit()
{
    if (!UIMode::InUserMode() || !m_impact || m_grdImpacts->Col() != LossCol)
        return;
    m_impact->SetAmount(numtext::TypedCurrency(m_grdImpacts->EditText()));
}

void frm55ItemImpacts::grdImpacts_AfterEdit(int row)
{
    u91Trace::TraceLine(QStringLiteral("grdImpacts_AfterEdit ") +
                        QString::number(m_grdImpacts->RowData(row).toInt()));
    if (m_impact)
        m_impact->SaveChanges();
    // A loss typed longer than the column was wide shows whole.
    FitImpactColumns();
}

void frm55ItemImpacts::cmdAddItem_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAdd_Click"));
    // The impacts are about to be pointed at the new item, so the old item's edits are saved
    // first.
    SaveChanges();
    const auto item = g36ThreatenedItems::NewThreatenedItem(QString());
    // The new row goes to the end: with a heading and three items Rows() is 4, the item gets row
    // 4, and grid and vector grow to five.
    const int row = m_grdItems->Rows();
    {
        // Selecting the row in program mode keeps grdItems_EnterCell from acting, so
        // ShowCurrentItem is called here. The block ends the guard before EditCell, which then
        // opens the editor in user mode, as after a click.
        UIMode::ProgramModeGuard programMode;
        m_grdItems->SetRows(row + 1);
        m_rowItems.resize(size_t(row + 1));
        m_rowItems[size_t(row)] = item;
        m_grdItems->Select(row, 0);
        ShowCurrentItem();
    }
    m_cmdDelete->setEnabled(true);
    m_grdItems->setFocus();
    m_grdItems->EditCell();
}

void frm55ItemImpacts::cmdDeleteItem_Click()
{
    const int row = m_grdItems->Row();
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click ") + QString::number(row));
    if (!RowItem(row))
        return;
    SaveChanges();
    // Relies on m_item being the item of the current row, as ShowCurrentItem leaves it.
    g36ThreatenedItems::DeleteThreatenedItem(m_item->ItemKey());
    // Emptied before the row goes, so that an AfterEdit or SaveChanges that follows cannot save
    // the deleted item.
    m_item.reset();
    UIMode::ProgramModeGuard programMode;
    m_grdItems->RemoveItem(row);
    // Grid and vector lose the same row, which keeps them in step: after deleting row 2 of three
    // items, the third item is row 2 in both.
    m_rowItems.erase(m_rowItems.begin() + row);
    if (m_grdItems->Rows() <= 1) {
        m_cmdDelete->setEnabled(false);
        ClearImpacts();
        return;
    }
    if (m_grdItems->Row() < 1)
        m_grdItems->Select(1, 0);
    ShowCurrentItem();
}

} // namespace tovala
