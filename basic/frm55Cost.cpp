/*
 * Lets the user enter suppression costs per acre and adjust the cost estimate of one outcome at a
 * time. The form holds two model objects: the cost table behind the grid and the outcome chosen in
 * the list. Typing goes into these objects at once and the computed figures are shown again from
 * them; SaveChanges passes the save on to both. Filling the controls happens under a
 * ProgramModeGuard, and the handlers that store typing or open a cell test for user mode, so the
 * form's own updates are not taken for the user's.
 */
#include "basic/frm55Cost.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "model/c35AACTable.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g33FMZs.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/analysis/frm56Summary.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/setupshared/CostPerAcreGrid.h"
#include "worksheets/setupshared/GridFit.h"

#include <QFrame>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace basic {

namespace {

// Rows 0 and 1 carry headings; a cell opens for typing only from this row down.
constexpr int FirstClassRow = setupshared::FirstCostRow;
const QString CostHeading = QStringLiteral("Suppression\r cost/acre");

// The money figures of the outcome summary: "#,0" shows 0 as "0", "#,#" shows nothing for it.
QString Dollars(float value)
{
    return numtext::Format(value, QStringLiteral("#,0"));
}
// An adjusted cost of 0 therefore leaves its box empty, while a computed cost of 0 reads "0".
QString DollarsOrNothing(float value)
{
    return numtext::Format(value, QStringLiteral("#,#"));
}

} // namespace

frm55Cost::frm55Cost(QWidget* parent) : WorksheetForm(QStringLiteral("w55"), parent)
{
    // Makes a caption that wraps and starts at the top left, so that a longer text grows downwards
    // and FitHeight can measure it.
    auto wrapping = [this](const QString& name, const QString& caption, int left, int top,
                           int width, int height) {
        QLabel* label = MakeLabel(name, caption, left, top, width, height);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    QLabel* instructions =
        wrapping(QStringLiteral("lblInstructions"),
                 QStringLiteral("To have the program compute an estimated cost based on fire "
                                "size, enter a cost per acre value below.  You may enter a single "
                                "value or different values for different fire sizes.\n"
                                "Then step through each of the outcomes from the drop-down list "
                                "on the right to make any adjustments."),
                 120, 60, 4800, 1155);
    m_grdCosts = new FlexGrid(this);
    m_grdCosts->setObjectName(QStringLiteral("grdCosts"));
    m_grdCosts->setGeometry(RectFromTwips(120, 1320, 3720, 3060));
    m_grdCosts->SetEditable(true);
    QLabel* gridNote = wrapping(
        QStringLiteral("lblUpperBound"),
        QStringLiteral("To enter values for different fire sizes, enter the upper bound in the "
                       "\"To\" column.  For example, if fires below 1000 acres have a different "
                       "average cost than fires above 1000 acres, enter 1000 in the \"To\" "
                       "column."),
        120, 4500, 4800, 1035);
    // Both labels are kept because LayOutLeftColumn sizes and places them again when the form is
    // shown.
    m_instructions = instructions;
    m_gridNote = gridNote;

    // Positions are in twips. The left column ends at 120 + 4800 = 4920, which leaves 240 before
    // this one.
    const int right = 5160;
    const int rightWidth = 6540;
    MakeLabel(QStringLiteral("lblOutcome"), QStringLiteral("Outcome"), right, 60, 2400, 255);
    m_cboOutcomes = new ItemComboBox(this);
    m_cboOutcomes->setObjectName(QStringLiteral("cboOutcomes"));
    m_cboOutcomes->setGeometry(RectFromTwips(right, 315, rightWidth, 315));
    // The three panels are 2100 wide and start 2220 apart, a gap of 120. The last ends at 5160 +
    // 4440 + 2100 = 11700, level with the right edge of the list above (5160 + 6540).
    auto panel = [this](const char* name, int left) {
        auto* p = new QLabel(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setGeometry(RectFromTwips(left, 720, 2100, 315));
        return p;
    };
    m_pnlSize = panel("pnlSize", right);
    m_pnlContain = panel("pnlContain", right + 2220);
    m_pnlControl = panel("pnlControl", right + 4440);

    // Each figure's caption on the left of the column, its value right-aligned beside it.
    const int valueLeft = right + 4440;
    // The number n goes into the caption's object name alone. Captions 2 and 4 are made without
    // this helper, because an input box and not a figure belongs to them.
    auto figure = [&](const char* name, const QString& caption, int n, int top) {
        wrapping(QStringLiteral("Label1(%1)").arg(n), caption, right, top, 4320, 315);
        QLabel* value = MakeLabel(QString::fromLatin1(name), QString(), valueLeft, top, 2100, 315);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return value;
    };
    m_lblSizeCost = figure(
        "lblSizeCost", QStringLiteral("Estimated suppression cost based on fire size"), 0, 1200);
    m_lblSRUseCost =
        figure("lblSRUseCost", QStringLiteral("Estimated cost of suppression resources"), 1, 1590);
    wrapping(QStringLiteral("Label1(2)"),
             QStringLiteral("To adjust the suppression cost, enter the revised estimate here."),
             right, 1980, 4320, 435);
    m_txtAdjustedCost = new TextBox(this);
    m_txtAdjustedCost->setObjectName(QStringLiteral("txtAdjustedCost"));
    m_txtAdjustedCost->setGeometry(RectFromTwips(valueLeft, 1980, 2100, 315));
    m_txtAdjustedCost->setAlignment(Qt::AlignCenter);
    // The limit counts characters, so typed thousands separators use it up as digits do.
    m_txtAdjustedCost->SetMaxLength(12);
    m_txtAdjustedCost->SetSelectOnEntry(true);
    m_lblEstimatedCost =
        figure("lblEstimatedCost", QStringLiteral("Estimated suppression cost"), 3, 2490);
    QFont bold = m_lblEstimatedCost->font();
    bold.setBold(true);
    m_lblEstimatedCost->setFont(bold);

    wrapping(QStringLiteral("Label1(4)"),
             QStringLiteral("Describe the basis or rationale for the cost estimate"), right, 2940,
             rightWidth, 255);
    m_txtCostRationale = new MultiLineTextBox(this);
    m_txtCostRationale->setObjectName(QStringLiteral("txtCostRationale"));
    // The rationale scrolls; the guidelines below it show all their lines.
    m_txtCostRationale->setGeometry(RectFromTwips(right, 3195, rightWidth, 960));
    m_txtCostRationale->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QGroupBox* guidelines = MakeFrame(this, QStringLiteral("pnlGuidelines"),
                                      QStringLiteral("Guidelines for estimating suppression cost:"),
                                      right, 4260, rightWidth, 3000);
    m_FLabel1 = new widgets::FLabel(guidelines);
    m_FLabel1->setObjectName(QStringLiteral("FLabel1"));
    m_FLabel1->setGeometry(RectFromTwips(120, 300, rightWidth - 240, 2580));

    // The right-hand column takes the room beyond the design; the rationale and the guidelines
    // take the extra height.
    StretchLayout* layout = StretchLayout::ForForm(this);
    // The four numbers are the shares of the extra room added to left, width, top and height. With
    // 100 pixels of extra height the rationale grows by 50, and the guidelines move down 50 and
    // grow by 50, so the two neither overlap nor drift apart.
    layout->Add(m_cboOutcomes, StretchLayout::GrowWide);
    layout->Add(m_txtCostRationale, {0, 1, 0, 0.5});
    layout->Add(guidelines, {0, 1, 0.5, 0.5});
    (new StretchLayout(guidelines))->Add(m_FLabel1, StretchLayout::Grow);

    // The signals are connected after all controls exist, so building the form runs none of these
    // handlers.
    connect(m_grdCosts, &FlexGrid::EnterCell, this, [this] {
        Handle(QStringLiteral("grdCosts_EnterCell"), [this] { grdCosts_EnterCell(); });
    });
    // The answer goes back through the bool reference while the signal is being sent, so this
    // connection has to stay a direct one.
    connect(m_grdCosts, &FlexGrid::BeforeEdit, this, [this](int, int, bool& cancel) {
        setupshared::grdCosts_BeforeEdit(*m_grdCosts, cancel);
    });
    connect(m_grdCosts, &FlexGrid::ChangeEdit, this, [this] {
        Handle(QStringLiteral("grdCosts_ChangeEdit"), [this] { grdCosts_ChangeEdit(); });
    });
    connect(m_grdCosts, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        Handle(QStringLiteral("grdCosts_AfterEdit"),
               [this, row, col] { grdCosts_AfterEdit(row, col); });
    });
    connect(m_cboOutcomes, &ItemComboBox::Click, this, [this] {
        Handle(QStringLiteral("frm55Cost.cboOutcomes_Click"), [this] { cboOutcomes_Click(); });
    });
    // Change also comes from text the form sets itself; the handler tells the two apart by the
    // mode.
    connect(m_txtAdjustedCost, &TextBox::Change, this, [this] {
        Handle(QStringLiteral("frm55Cost.txtAdjustedCost_Change"),
               [this] { txtAdjustedCost_Change(); });
    });
    connect(m_txtCostRationale, &MultiLineTextBox::Change, this, [this] {
        Handle(QStringLiteral("frm55Cost.txtCostRationale_Change"),
               [this] { txtCostRationale_Change(); });
    });
}

// Fills the form in the order its parts depend on one another: the grid is shaped before costs go
// into it, and the cost table is fetched before an outcome is shown. The guard covers the whole of
// it, so choosing the first outcome saves nothing.
void frm55Cost::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    ShowGuidelines();
    DisplayAACData();
    LoadOutcomeList();
    // Index 0 is the first alternative's target outcome, or the worst case when there are no
    // alternatives.
    if (m_cboOutcomes->ListCount() > 0)
        m_cboOutcomes->SetListIndex(0);
}

// The left column is measured here and not in the constructor, since its heights depend on the
// font in force when the form appears.
void frm55Cost::showEvent(QShowEvent* event)
{
    WorksheetForm::showEvent(event);
    LayOutLeftColumn();
}

// Works from top to bottom, because each control's place follows from the final height of the one
// above it.
void frm55Cost::LayOutLeftColumn()
{
    // The instructions, the grid and the note below it, one under the other, each whole at
    // the font the form shows them in.
    FitHeight(m_instructions);
    const int gap = widgets::TwipsToPixels(105);
    // In Qt a rectangle's bottom() is top + height - 1, so the 1 leads to the first free pixel. A
    // label at 4 with height 77 has its bottom at 80; with a gap of 7 the grid starts at 88.
    m_grdCosts->move(m_grdCosts->x(), m_instructions->geometry().bottom() + 1 + gap);
    setupshared::FitGridToCells(*m_grdCosts);
    m_gridNote->move(m_gridNote->x(), m_grdCosts->geometry().bottom() + 1 + gap);
    FitHeight(m_gridNote);
}

// Either pointer can still be null if the form is saved before Setup has fetched the table or an
// outcome has been chosen; that part is then passed over.
void frm55Cost::SaveChanges()
{
    u91Trace::TraceLine(QStringLiteral("frm55Cost.SaveChanges"));
    if (m_table)
        m_table->SaveChanges();
    if (m_outcome)
        m_outcome->SaveChanges();
}

void frm55Cost::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    ShapeGrid();
}

void frm55Cost::ShapeGrid()
{
    // The cost-per-acre grid of the Setup section, with narrower columns and its own heading.
    setupshared::SetupCostGrid(*m_grdCosts);
    // These widths come after SetupCostGrid so that they replace the ones it gives.
    m_grdCosts->SetColWidth(FromCol, 1200);
    m_grdCosts->SetColWidth(ToCol, 1200);
    m_grdCosts->SetTextMatrix(0, CostCol, CostHeading);
    m_grdCosts->SetTextMatrix(1, CostCol, CostHeading);
    // The width is worked out from the column's texts, so the heading has to be in place before
    // this call.
    m_grdCosts->SetColWidth(CostCol, setupshared::ColumnWidthForTexts(*m_grdCosts, CostCol, 1200));
}

// Grows a label until its wrapped text fits its width, with 2 pixels to spare, and never shrinks
// it. A label 77 high whose text needs 90 becomes 92; one whose text needs 60 stays at 77.
void frm55Cost::FitHeight(QLabel* label)
{
    const int needed = label->heightForWidth(label->width()) + 2;
    if (needed > label->height())
        label->resize(label->width(), needed);
}

void frm55Cost::ShowGuidelines()
{
    m_FLabel1->SetCaption(tovala::frm56Summary::CostGuidelines());
}

// Fetches the table and keeps it, since the edit handlers store into it and SaveChanges saves it.
// The table is dereferenced at once, so key 0 has to have one.
void frm55Cost::DisplayAACData()
{
    u91Trace::TraceLine(QStringLiteral("DisplayAACData"));
    m_table = g33FMZs::GetAACTable(0);
    UIMode::ProgramModeGuard programMode;
    setupshared::DisplayCosts(*m_grdCosts, *m_table);
}

// Opens the "To" and cost cells for typing as soon as the user enters them. Other columns and the
// heading rows stay closed, and in program mode moving the current cell opens nothing.
void frm55Cost::grdCosts_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdCosts_EnterCell"));
    const int col = m_grdCosts->Col();
    if (UIMode::InUserMode() && (col == ToCol || col == CostCol) &&
        m_grdCosts->Row() >= FirstClassRow)
        m_grdCosts->EditCell();
}

// Runs while a cell is being typed in. When StoreTypedCost returns false the computed figures stay
// as they are. Refreshing just those figures leaves the adjusted cost and the rationale boxes
// untouched.
void frm55Cost::grdCosts_ChangeEdit()
{
    if (!UIMode::InUserMode() || !m_table)
        return;
    // The outcome's costs are computed from this very table: they follow the typing.
    if (setupshared::StoreTypedCost(*m_grdCosts, *m_table))
        ShowComputedCosts();
}

// Once the edit ends, the cell is shown again from the table, so that it displays what was stored
// and not the raw typing. The guard keeps this rewrite from counting as user input.
void frm55Cost::grdCosts_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(QStringLiteral("grdCosts_AfterEdit %1, %2").arg(row).arg(col));
    if (!m_table)
        return;
    UIMode::ProgramModeGuard programMode;
    setupshared::ShowStoredCost(*m_grdCosts, row, col, *m_table);
}

// Lists one target outcome for each alternative and then the shared worst case, which has no
// alternative of its own. The label is cut to 25 characters so that the outcome's name after it
// stays in view.
void frm55Cost::LoadOutcomeList()
{
    UIMode::ProgramModeGuard programMode;
    m_cboOutcomes->Clear();
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        m_cboOutcomes->AddItem(alternative->Label().left(25) + QLatin1Char(' ') +
                               g53Outcomes::OutcomeName(1));
        // The item data packs the alternative's key and the outcome number 1 into one value: key 3
        // gives 3 * 10 + 1 = 31. The worst case gets plain 1, as if its alternative were 0, so it
        // stays distinct as long as alternative keys start at 1.
        m_cboOutcomes->SetNewestItemData(alternative->ItemKey() * 10 + 1);
    }
    m_cboOutcomes->AddItem(QStringLiteral("Worst case"));
    m_cboOutcomes->SetNewestItemData(1);
}

void frm55Cost::cboOutcomes_Click()
{
    u91Trace::TraceLine(QStringLiteral("cboOutcomes_Click ") + m_cboOutcomes->Text());
    // The save has to come before m_outcome is replaced; afterwards SaveChanges would reach the
    // new outcome and miss the edits to the old one.
    if (UIMode::InUserMode())
        SaveChanges();
    m_outcome = g53Outcomes::GetListedOutcome(*m_cboOutcomes);
    ShowOutcomeCosts();
}

// Needs m_outcome to be set, as it is read here without a test. The guard matters for the adjusted
// cost: the box shows no decimals, so without it 1234.56 would be shown as "1,235" and then stored
// back as 1235.
void frm55Cost::ShowOutcomeCosts()
{
    UIMode::ProgramModeGuard programMode;
    ShowOutcomeSummary();
    m_lblSRUseCost->setText(DollarsOrNothing(m_outcome->SRUseCost()));
    m_txtAdjustedCost->SetText(DollarsOrNothing(m_outcome->AdjustedCost()));
    m_txtCostRationale->SetText(m_outcome->CostRationale());
    ShowComputedCosts();
}

void frm55Cost::ShowOutcomeSummary()
{
    m_pnlSize->setText(QStringLiteral("Size: ") + m_outcome->FireSize() + QStringLiteral(" acres"));
    m_pnlContain->setText(QStringLiteral("Contain: ") + m_outcome->ContainTime() +
                          QStringLiteral(" days"));
    m_pnlControl->setText(QStringLiteral("Control: ") + m_outcome->ControlTime() +
                          QStringLiteral(" days"));
}

// Refreshes the two figures that depend on the cost table. With no outcome chosen yet there is
// nothing to compute, which can happen when costs are typed first.
void frm55Cost::ShowComputedCosts()
{
    if (!m_outcome)
        return;
    m_lblSizeCost->setText(Dollars(m_outcome->CostBySize()));
    m_lblEstimatedCost->setText(Dollars(m_outcome->EstimatedCost()));
}

// Stores the amount at each change of the text and refreshes the final estimate. The cost by fire
// size does not come from this box and is left alone, and the box itself is not reformatted under
// the user's typing.
void frm55Cost::txtAdjustedCost_Change()
{
    if (!UIMode::InUserMode() || !m_outcome)
        return;
    // The box shows the amount with its thousands separators, and may be edited as shown.
    m_outcome->SetAdjustedCost(float(numtext::TypedCurrency(m_txtAdjustedCost->Text())));
    m_lblEstimatedCost->setText(Dollars(m_outcome->EstimatedCost()));
}

// The text goes into the outcome object at each change; the outcome's own SaveChanges is called
// later, when the form is saved or another outcome is picked.
void frm55Cost::txtCostRationale_Change()
{
    if (!UIMode::InUserMode() || !m_outcome)
        return;
    m_outcome->SetCostRationale(m_txtCostRationale->Text());
}

} // namespace basic
