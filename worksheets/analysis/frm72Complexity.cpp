/*
 * Builds the two-panel worksheet and turns label, grid and button events into calls on
 * ComplexityTables. One category is current: m_category picks it, m_factors holds its element
 * numbers, and m_position counts rows from 1, so grid row r, m_factors[r] and position r + 1 must
 * stay in step. Ticks, additions and deletions go to the tables at once, and the counts they
 * return feed the rating caption and the Delete button. Code that fills the grid runs under
 * ProgramModeGuard, because the edit handlers return early outside user mode.
 */
#include "worksheets/analysis/frm72Complexity.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "worksheets/analysis/ComparisonForms.h"
#include "worksheets/analysis/ComplexityForms.h"
#include "worksheets/common/StretchLayout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using grid::FlexGrid;
using tovala::ComparisonForms::ChildLabel;
using tovala::ComparisonForms::Panel;
using widgets::RectFromTwips;
namespace complexity = ComplexityTables;

namespace tovala {

namespace {

constexpr long CurrentBack = 0x00FFFF;
constexpr long OtherBack = 0xE0FFFF;
constexpr int TickCol = 0;
constexpr int NameCol = 1;
// The longest element text the data file's Name field holds.
constexpr int NameLength = 255;

} // namespace

frm72Complexity::frm72Complexity(QWidget* parent) : WorksheetForm(QStringLiteral("w72"), parent)
{
    setWindowTitle(QStringLiteral("Complexity Analysis"));
    MakeLabel(QStringLiteral("Label1(13)"),
              QStringLiteral("For each category,    check the complexity elements that apply in "
                             "the current situation"),
              120, 60, 11000, 255);

    QFrame* categories = Panel(this, QStringLiteral("Panel3D2"), 120, 420, 4320, 5520);
    ChildLabel(categories, QStringLiteral("Label1(8)"), QStringLiteral("Category"), 1320, 60, 2880,
               255);
    const auto column =
        ComplexityForms::MakeCategoryColumn(categories, 1320, 2880, 555, 360, 630, OtherBack);
    m_lblCategory = column.captions;
    m_lblCategoryComplexity = column.ratings;
    // Category 1 starts in the current colour, in line with the initial m_category;
    // lblCategory_Click moves the colour afterwards.
    FormColors::SetBackColor(m_lblCategory[1], CurrentBack);
    // A QLabel has no clicked signal, so the form watches the mouse presses of each caption in
    // eventFilter.
    for (int i = 1; i <= complexity::CategoryCount; ++i)
        m_lblCategory[size_t(i)]->installEventFilter(this);
    MakeLabel(QStringLiteral("Label1(1)"),
              QStringLiteral("Click on each category to see the elements for that category."), 120,
              6000, 4320, 435)
        ->setWordWrap(true);

    QFrame* elements = Panel(this, QStringLiteral("pnlHeader(0)"), 4560, 420, 7170, 6870);
    ChildLabel(elements, QStringLiteral("Label1(0)"), QStringLiteral("Elements for"), 120, 150,
               1200, 255);
    // The heading copies the caption of category 1, so the category column has to exist before
    // this label is made.
    m_lblFactorsCategory = ChildLabel(elements, QStringLiteral("lblFactorsCategory"),
                                      m_lblCategory[1]->text(), 1380, 90, 3600, 315);
    FormColors::SetBackColor(m_lblFactorsCategory, CurrentBack);
    m_grdFactors = new FlexGrid(elements);
    m_grdFactors->setObjectName(QStringLiteral("grdFactors"));
    m_grdFactors->setGeometry(RectFromTwips(120, 540, 6930, 5640));
    m_grdFactors->SetCols(2);
    // Without fixed rows or columns, grid row 0 is the first element and matches m_factors[0]; a
    // header row would shift each lookup by one.
    m_grdFactors->SetFixedRows(0);
    m_grdFactors->SetFixedCols(0);
    m_grdFactors->SetRows(0);
    m_grdFactors->SetEditable(true);
    m_grdFactors->SetColWidth(NameCol, 6300);
    // The elements' texts take the grid's width beside their tick boxes, a long one on several
    // lines.
    m_grdFactors->SetStretchCol(NameCol);
    ComplexityForms::WrapElements(*m_grdFactors);
    m_cmdAppend = new QPushButton(QStringLiteral("&Add Element"), elements);
    m_cmdAppend->setObjectName(QStringLiteral("cmdAppend"));
    m_cmdAppend->setGeometry(RectFromTwips(120, 6300, 1800, 375));
    m_cmdDelete = new QPushButton(QStringLiteral("&Delete Last Element"), elements);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(2040, 6300, 2400, 375));

    // The elements' panel takes the room beyond the design, its buttons staying under the
    // grid; the categories keep their places.
    StretchLayout::ForForm(this)->Add(elements, StretchLayout::Grow);
    auto* inElements = new StretchLayout(elements);
    inElements->Add(m_grdFactors, StretchLayout::Grow);
    inElements->Add(m_cmdAppend, StretchLayout::MoveDown);
    inElements->Add(m_cmdDelete, StretchLayout::MoveDown);

    const QString name = objectName();
    connect(m_grdFactors, &FlexGrid::EnterCell, this, [this, name] {
        Handle(name + QStringLiteral(".grdFactors_EnterCell"), [this] { grdFactors_EnterCell(); });
    });
    connect(m_grdFactors, &FlexGrid::BeforeEdit, this,
            [this](int, int col, bool&) { grdFactors_BeforeEdit(col); });
    connect(m_grdFactors, &FlexGrid::ChangeEdit, this, [this] { grdFactors_ChangeEdit(); });
    connect(m_grdFactors, &FlexGrid::AfterEdit, this, [this, name](int row, int col) {
        Handle(name + QStringLiteral(".grdFactors_AfterEdit"),
               [this, row, col] { grdFactors_AfterEdit(row, col); });
    });
    connect(m_cmdAppend, &QPushButton::clicked, this, [this, name] {
        Handle(name + QStringLiteral(".cmdAppend_Click"), [this] { cmdAppend_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this, name] {
        Handle(name + QStringLiteral(".cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
    resize(widgets::SizeFromTwips(11850, 7350));
}

void frm72Complexity::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    // The ratings come first because they fill m_counts, which EnableDelete reads at the end of
    // DisplayFactorsForCategory.
    ShowCategoryRatings();
    SetupGrid();
    m_category = 1;
    DisplayFactorsForCategory();
}

void frm72Complexity::Update()
{
    if (!m_namePending)
        return;
    u91Trace::TraceLine(QStringLiteral("frm72Complexity.Update %1").arg(m_position));
    // Position 3 writes to m_factors[2]. A position outside the list has no element to write to,
    // so its name is dropped.
    if (m_position >= 1 && m_position <= int(m_factors.size()))
        complexity::SetFactorName(m_category, m_factors[size_t(m_position - 1)], m_pendingName);
    // Cleared after the write, so a name whose write throws stays pending for the next call.
    m_namePending = false;
}

// Reads the counts of all categories together and keeps them; from then on RateCategory replaces
// one entry at a time, so a tick needs no full recount.
void frm72Complexity::ShowCategoryRatings()
{
    u91Trace::TraceLine(QStringLiteral("ShowCategoryRatings"));
    m_counts = complexity::CountFactors();
    ComplexityForms::ShowRatings(m_lblCategoryComplexity, m_counts);
}

void frm72Complexity::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    m_grdFactors->SetColWidth(TickCol, 300);
    m_grdFactors->SetColDataType(TickCol, grid::DataType::Boolean);
}

// Rebuilds the right-hand panel for m_category. The number list has to be built before the rows,
// since ShowFactors takes both the row count and each lookup from it.
void frm72Complexity::DisplayFactorsForCategory()
{
    u91Trace::TraceLine(QStringLiteral("DisplayFactorsForCategory"));
    UIMode::ProgramModeGuard programMode;
    BuildFactorsList();
    m_position = 1;
    ShowFactors();
    EnableDelete();
}

void frm72Complexity::BuildFactorsList()
{
    u91Trace::TraceLine(QStringLiteral("BuildFactorsList"));
    m_factors = complexity::FactorNumbers(m_category);
}

void frm72Complexity::ShowFactors()
{
    u91Trace::TraceLine(QStringLiteral("ShowFactors"));
    UIMode::ProgramModeGuard programMode;
    // Sized to the list exactly, so rows left from a category with more elements disappear; an
    // empty category gives an empty grid.
    m_grdFactors->SetRows(int(m_factors.size()));
    for (size_t i = 0; i < m_factors.size(); ++i) {
        const complexity::Factor factor = complexity::ReadFactor(m_category, m_factors[i]);
        m_grdFactors->SetTextMatrix(int(i), TickCol,
                                    factor.ticked ? QStringLiteral("-1") : QStringLiteral("0"));
        m_grdFactors->SetTextMatrix(int(i), NameCol, factor.name);
    }
    // Row heights depend on the wrapped texts, so they are fitted once all names are in place.
    ComplexityForms::FitRows(*m_grdFactors);
}

// Keeps the standard elements from being deleted: with 8 standard elements, a count of 9 enables
// the button and a count of 8 disables it. It reads the held counts, so it has to run after
// RateCategory, and cmdDelete_Click relies on the button's state because it makes no such check
// itself.
void frm72Complexity::EnableDelete()
{
    m_cmdDelete->setEnabled(false);
    if (m_counts[size_t(m_category)].elements > complexity::StandardElements(m_category))
        m_cmdDelete->setEnabled(true);
}

void frm72Complexity::RateCategory(int category, const complexity::CategoryCounts& counts)
{
    u91Trace::TraceLine(QStringLiteral("RateCategory"));
    m_lblCategoryComplexity[size_t(category)]->setText(
        complexity::RatingCaption(counts.ticked, counts.elements));
    m_counts[size_t(category)] = counts;
}

// Turns a left press on a category caption into lblCategory_Click. Returning true ends the
// handling of that press; other events and other buttons go on to the base class.
bool frm72Complexity::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 1; i <= complexity::CategoryCount; ++i) {
            if (watched == m_lblCategory[size_t(i)]) {
                Handle(QStringLiteral("frm72Complexity.lblCategory_Click"),
                       [this, i] { lblCategory_Click(i); });
                return true;
            }
        }
    }
    return WorksheetForm::eventFilter(watched, event);
}

void frm72Complexity::lblCategory_Click(int index)
{
    u91Trace::TraceLine(QStringLiteral("lblCategory_Click %1").arg(index));
    // A name still being typed belongs to the category it was typed in: end the edit first.
    m_grdFactors->CommitPendingEdit();
    m_cmdAppend->setFocus();
    // The old category loses its colour before the new one gets it, so clicking the current
    // category again still ends in CurrentBack. m_category must keep the old number until this
    // line has run.
    FormColors::SetBackColor(m_lblCategory[size_t(m_category)], OtherBack);
    FormColors::SetBackColor(m_lblCategory[size_t(index)], CurrentBack);
    m_lblFactorsCategory->setText(m_lblCategory[size_t(index)]->text());
    m_category = index;
    DisplayFactorsForCategory();
}

// Opens the editor as soon as the user moves onto a name, so typing can start at once; the tick
// column is left to its check box.
void frm72Complexity::grdFactors_EnterCell()
{
    u91Trace::TraceLine(QStringLiteral("grdFactors_EnterCell"));
    if (m_grdFactors->Col() == NameCol)
        m_grdFactors->EditCell();
}

void frm72Complexity::grdFactors_BeforeEdit(int col)
{
    if (col == NameCol)
        m_grdFactors->SetEditMaxLength(NameLength);
}

// Copies the name at each change of the text, so Update can write it even while the editor is
// still open. Editing grid row 4 sets position 5, the one Update turns back into entry 4.
void frm72Complexity::grdFactors_ChangeEdit()
{
    u91Trace::TraceLine(QStringLiteral("grdFactors_ChangeEdit"));
    if (!UIMode::InUserMode())
        return;
    m_position = m_grdFactors->EditRow() + 1;
    if (m_grdFactors->EditCol() == NameCol) {
        m_pendingName = m_grdFactors->EditText();
        m_namePending = true;
    }
}

void frm72Complexity::grdFactors_AfterEdit(int row, int col)
{
    u91Trace::TraceLine(QStringLiteral("grdFactors_AfterEdit %1, %2").arg(row).arg(col));
    if (!UIMode::InUserMode())
        return;
    m_position = row + 1;
    if (col == NameCol) {
        // m_position was just set from the finished row, so the pending name goes to the element
        // it was typed for.
        Update();
        // A longer name takes more lines.
        ComplexityForms::FitRows(*m_grdFactors);
    } else if (col == TickCol && m_position <= int(m_factors.size())) {
        // The tables return the category's counts after the tick, so the caption and m_counts
        // change together without another read.
        const auto counts = complexity::SetFactorTicked(
            m_category, m_factors[size_t(m_position - 1)], m_grdFactors->CellChecked(row, col));
        RateCategory(m_category, counts);
    }
}

// Adds an element to the current category. An open edit is finished first, while m_factors still
// describes the grid, and the program mode starts only after that: under the guard, AfterEdit
// would return early and a tick still being edited would not be stored.
void frm72Complexity::cmdAppend_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAppend_Click"));
    m_grdFactors->CommitPendingEdit();
    Update();
    const auto counts = complexity::AppendFactor(m_category);
    BuildFactorsList();
    RateCategory(m_category, counts);
    UIMode::ProgramModeGuard programMode;
    // The old row count is the index of the new row: with 8 rows showing, the new element goes
    // into row 8. This counts on BuildFactorsList putting the new number last.
    const int row = m_grdFactors->Rows();
    m_grdFactors->SetRows(row + 1);
    // The new row is shown ticked and unnamed without reading the element back, so it has to agree
    // with what AppendFactor stores.
    m_grdFactors->SetTextMatrix(row, TickCol, QStringLiteral("-1"));
    m_grdFactors->SetTextMatrix(row, NameCol, QString());
    EnableDelete();
}

void frm72Complexity::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click"));
    // A name still being typed in the last row is written before its element goes; left pending,
    // it would point past the shortened list.
    m_grdFactors->CommitPendingEdit();
    Update();
    const auto counts = complexity::DeleteLastFactor(m_category);
    BuildFactorsList();
    RateCategory(m_category, counts);
    UIMode::ProgramModeGuard programMode;
    // Only the last row goes, matching the element removed from the tables, so the rows above need
    // no refill; the lower bound keeps the count from going below 0.
    m_grdFactors->SetRows(std::max(0, m_grdFactors->Rows() - 1));
    EnableDelete();
}

} // namespace tovala
