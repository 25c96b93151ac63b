/*
 * Sums up the ticked complexity elements and lets the user record the incident's type and the
 * reason for it. Setup fills the grid, the ratings and the counts from ComplexityTables, which
 * this code only reads. The two text boxes hold the values it stores: a change made in user mode
 * sets a flag, and Update, run when a box loses the focus, writes the flagged values as
 * properties. Loading runs in program mode, so filling the boxes sets no flag.
 */
#include "worksheets/analysis/frm74ComplexityType.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "worksheets/analysis/ComparisonForms.h"
#include "worksheets/analysis/ComplexityForms.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/StretchLayout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

using grid::FlexGrid;
using tovala::ComparisonForms::ChildLabel;
using tovala::ComparisonForms::Panel;
using widgets::RectFromTwips;
namespace complexity = ComplexityTables;

namespace tovala {

namespace {

constexpr long CategoryBack = 0xE0FFFF;
// Both keys serve for reading in ShowSummary and for writing in Update; the two sides have to use
// the same key, or a stored value would not come back.
const QString TeamKey = QStringLiteral("OverheadTeam");
const QString RationaleKey = QStringLiteral("OverheadTeamRationale");
// The longest type, and the most the Properties row's Value field holds.
constexpr int TeamLength = 6;
constexpr int ValueLength = 255;

} // namespace

frm74ComplexityType::frm74ComplexityType(QWidget* parent)
    : WorksheetForm(QStringLiteral("w74"), parent)
{
    setWindowTitle(QStringLiteral("Complexity Analysis"));
    m_grdFactors = new FlexGrid(this);
    m_grdFactors->setObjectName(QStringLiteral("grdFactors"));
    m_grdFactors->setGeometry(RectFromTwips(120, 120, 6300, 4800));
    m_grdFactors->SetCols(2);
    // The single row is the fixed heading; the elements are added below it, from row 1.
    m_grdFactors->SetRows(1);
    m_grdFactors->SetFixedRows(1);
    m_grdFactors->SetFixedCols(0);
    m_grdFactors->SetTextMatrix(0, 0, QStringLiteral("Category"));
    m_grdFactors->SetTextMatrix(0, 1, QStringLiteral("Selected Elements"));
    m_grdFactors->SetColWidth(1, 3800);
    // The selected elements take the grid's width beside their categories, a long one on
    // several lines.
    m_grdFactors->SetStretchCol(1);
    ComplexityForms::WrapElements(*m_grdFactors);

    QFrame* categories = Panel(this, QStringLiteral("Panel3D2"), 6600, 120, 5130, 4800);
    ChildLabel(categories, QStringLiteral("Label1(0)"), QStringLiteral("Rating"), 60, 60, 1200, 255)
        ->setAlignment(Qt::AlignCenter);
    ChildLabel(categories, QStringLiteral("Label1(8)"), QStringLiteral("Category"), 1380, 60, 3600,
               255);
    // Only the rating labels are kept, since the category captions neither change nor react to
    // clicks on this worksheet.
    m_lblCategoryComplexity =
        ComplexityForms::MakeCategoryColumn(categories, 1380, 3600, 435, 360, 540, CategoryBack)
            .ratings;

    QFrame* summary = Panel(this, QStringLiteral("Panel3D3"), 120, 5040, 5400, 2160);
    ChildLabel(summary, QStringLiteral("Label2(5)"), QStringLiteral("Summary"), 60, 60, 2000, 255);
    // The counts stand under the words of their headings.
    constexpr int CountsLeft = 1500;
    ChildLabel(summary, QStringLiteral("Label1(2)"), QStringLiteral("Low   Med   High"), CountsLeft,
               420, 2400, 255);
    ChildLabel(summary, QStringLiteral("Label1(3)"), QStringLiteral("Categories"), 60, 720, 1400,
               255);
    // Gives 1500, 2040 and 2580 twips, which puts the three counts under Low, Med and High in the
    // heading above.
    const int categoryColumns[] = {CountsLeft, CountsLeft + 540, CountsLeft + 1080};
    for (int k = 0; k < 3; ++k)
        m_lblCategories[size_t(k)] = ChildLabel(summary, QStringLiteral("lblCategories(%1)").arg(k),
                                                QString(), categoryColumns[k], 720, 420, 255);
    ChildLabel(summary, QStringLiteral("Label1(1)"), QStringLiteral("No        Yes"), CountsLeft,
               1200, 2400, 255);
    ChildLabel(summary, QStringLiteral("Label1(4)"), QStringLiteral("Elements"), 60, 1500, 1400,
               255);
    const int factorColumns[] = {CountsLeft, CountsLeft + 420, CountsLeft + 840};
    for (int k = 0; k < 3; ++k)
        m_lblFactors[size_t(k)] = ChildLabel(summary, QStringLiteral("lblFactors(%1)").arg(k),
                                             QString(), factorColumns[k], 1500, 420, 255);
    // The elements have only a No and a Yes count, at indexes 0 and 2. The middle label stays
    // hidden, and ShowSummary gives it no text.
    m_lblFactors[1]->hide();

    MakeLabel(QStringLiteral("Label2(3)"),
              QStringLiteral("Determine the type of incident based on its complexity"), 5700, 5040,
              6030, 255);
    QFrame* decision = Panel(this, QStringLiteral("pnlHeader(1)"), 5700, 5340, 6030, 1860);
    ChildLabel(decision, QStringLiteral("Label2(2)"), QStringLiteral("Incident Complexity"), 60, 60,
               2400, 255);
    ChildLabel(decision, QStringLiteral("Label1(5)"), QStringLiteral("Type"), 60, 420, 600, 255);
    m_txtTeam = new TextBox(decision);
    m_txtTeam->setObjectName(QStringLiteral("txtTeam"));
    m_txtTeam->setGeometry(RectFromTwips(660, 390, 1200, 315));
    m_txtTeam->setAlignment(Qt::AlignCenter);
    m_txtTeam->SetMaxLength(TeamLength);
    ChildLabel(decision, QStringLiteral("Label2(1)"), QStringLiteral("Rationale:"), 2040, 420, 1200,
               255);
    m_txtRationale = new MultiLineTextBox(decision);
    m_txtRationale->setObjectName(QStringLiteral("txtRationale"));
    m_txtRationale->setGeometry(RectFromTwips(2040, 690, 3900, 1080));
    m_txtRationale->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtRationale->SetMaxLength(ValueLength);

    // Selects the whole type on entry, so typing replaces the old value instead of running into
    // the six-character limit.
    connect(m_txtTeam, &TextBox::GotFocus, m_txtTeam, &TextBox::SelectAll);
    // Only a change made by the user marks the value; without the test, showing the stored type
    // could cause it to be written back.
    connect(m_txtTeam, &TextBox::Change, this, [this] {
        if (UIMode::InUserMode())
            m_teamChanged = true;
    });
    connect(m_txtRationale, &MultiLineTextBox::Change, this, [this] {
        if (UIMode::InUserMode())
            m_rationaleChanged = true;
    });
    // The filter catches the moment the focus leaves a box, which is when its value is stored.
    m_txtTeam->installEventFilter(this);
    m_txtRationale->installEventFilter(this);
    resize(widgets::SizeFromTwips(11850, 7350));

    // Of the room beyond the design, the selected elements take the width the categories leave
    // and the height the panels below leave; the decision's panel and its rationale widen.
    StretchLayout* layout = StretchLayout::ForForm(this);
    // The four numbers stand for moving right, widening, moving down and growing taller. The grid
    // takes all the extra width, so the categories have to move right by the same amount: 100 more
    // pixels widen the grid by 100 and shift the categories by 100, which keeps the gap between
    // them.
    layout->Add(m_grdFactors, {0, 1, 0, 1});
    layout->Add(categories, {1, 0, 0, 0});
    layout->Add(summary, StretchLayout::MoveDown);
    // The label was not kept in a variable when it was made, so it is looked up by its object
    // name; renaming it there means renaming it here.
    layout->Add(findChild<QLabel*>(QStringLiteral("Label2(3)")), StretchLayout::MoveDown);
    layout->Add(decision, {0, 1, 1, 0});
    (new StretchLayout(decision))->Add(m_txtRationale, StretchLayout::GrowWide);
}

// SetupGrid has to come before ShowSelectedFactors, which appends to the rows it finds: without
// the cut back to the heading, a second Setup would list the elements twice. The guard covers the
// text boxes filled by ShowSummary at the end.
void frm74ComplexityType::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    ShowSelectedFactors();
    ShowCategoryRatings();
    ShowSummary();
}

// Writes only what the user changed, so leaving an unedited box stores nothing, while a box the
// user emptied stores an empty text. Each flag is cleared after its own write; if the write
// throws, the value stays marked for the next call.
void frm74ComplexityType::Update()
{
    if (m_teamChanged) {
        u14Properties::Property_Set(TeamKey, m_txtTeam->Text());
        m_teamChanged = false;
    }
    if (m_rationaleChanged) {
        u14Properties::Property_Set(RationaleKey, m_txtRationale->Text());
        m_rationaleChanged = false;
    }
}

bool frm74ComplexityType::eventFilter(QObject* watched, QEvent* event)
{
    // txtTeam_LostFocus and txtRationale_LostFocus: each value is stored as the user leaves it.
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_txtTeam) {
            Handle(QStringLiteral("frm74ComplexityType.txtTeam_LostFocus"), [this] { Update(); });
        } else if (watched == m_txtRationale) {
            u91Trace::TraceLine(QStringLiteral("txtRationale_LostFocus"));
            Handle(QStringLiteral("frm74ComplexityType.txtRationale_LostFocus"),
                   [this] { Update(); });
        }
    }
    // The focus event is passed on after the values are stored, so the box still does its own work
    // on losing the focus.
    return WorksheetForm::eventFilter(watched, event);
}

void frm74ComplexityType::SetupGrid()
{
    m_grdFactors->SetColWidth(0, 2160);
    m_grdFactors->SetMergeCells(grid::MergeMode::Free);
    // Equal neighbouring cells of the category column merge, so a category with three selected
    // elements shows its name once beside three rows.
    m_grdFactors->SetMergeCol(0, true);
    m_grdFactors->SetRows(1);
}

void frm74ComplexityType::ShowSelectedFactors()
{
    u91Trace::TraceLine(QStringLiteral("ShowSelectedFactors"));
    for (const complexity::SelectedFactor& factor : complexity::SelectedFactors()) {
        // The row count before the grid grows is the index of the new row: with only the heading
        // there, the first element goes into row 1. With nothing selected, the heading stands
        // alone.
        const int row = m_grdFactors->Rows();
        m_grdFactors->SetRows(row + 1);
        m_grdFactors->SetTextMatrix(row, 0, factor.category);
        m_grdFactors->SetTextMatrix(row, 1, factor.name);
    }
    ComplexityForms::FitRows(*m_grdFactors);
}

void frm74ComplexityType::ShowCategoryRatings()
{
    u91Trace::TraceLine(QStringLiteral("ShowCategoryRatings"));
    // The counts are read afresh and not kept, since nothing on this worksheet changes them.
    ComplexityForms::ShowRatings(m_lblCategoryComplexity, complexity::CountFactors());
}

void frm74ComplexityType::ShowSummary()
{
    u91Trace::TraceLine(QStringLiteral("ShowSummary"));
    u91Trace::TraceLine(QStringLiteral("SumIncidentScores"));
    const complexity::Summary summary = complexity::SumIncidentScores();
    for (int k = 0; k < 3; ++k)
        m_lblCategories[size_t(k)]->setText(QString::number(summary.categories[size_t(k)]));
    // Index 0 goes under No and index 2 under Yes; index 1 belongs to the hidden label and is
    // skipped.
    m_lblFactors[0]->setText(QString::number(summary.elements[0]));
    m_lblFactors[2]->setText(QString::number(summary.elements[2]));
    // There is no guard here, so this method relies on the caller's program mode; in user mode,
    // loading these two texts could mark them as changed by the user.
    m_txtTeam->SetText(u14Properties::Property_Get(TeamKey));
    m_txtRationale->SetText(u14Properties::Property_Get(RationaleKey));
}

} // namespace tovala
