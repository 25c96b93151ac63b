/*
 * Fills one grid with the costs, outcome probabilities and scores of the alternatives. SetupGrid
 * has to run first: it collects the alternatives, the analysis level, the objectives and the
 * safety issues into members and sizes the grid from their counts, and the fill steps then walk
 * the same lists to reach the same rows. The score rows all go through FillScoreRow, which takes
 * one function for the value of an outcome and one for the expected value of an alternative.
 * FitColumns and the heading's row height come last because they measure the text already in the
 * cells. After that a resize changes the grid's outer size, not its contents.
 */
#include "worksheets/analysis/frm64Matrix.h"

#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/draw/ColorRef.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/analysis/ComparisonForms.h"

#include <QResizeEvent>

#include <algorithm>

using grid::Alignment;
using grid::FlexGrid;

namespace tovala {

namespace {

// Colours are held with red in the lowest byte: 0xE0FFFF is full red, full green and blue at E0,
// which makes a pale yellow.
constexpr long PaleYellow = 0xE0FFFF;
constexpr long Green = 0x00FF00;
constexpr int GridTop = 60;
constexpr int GridLeft = 60;
constexpr int GridWidth = 9195;
// The heading row at least.
constexpr int HeadingHeight = 660;
// Rows above the objective members.
constexpr int ObjectiveTotalRow = 8;
const QString MemberIndent = QStringLiteral("     ");

// Whole dollars with thousands separators: 1234567 gives "$1,234,567".
QString Money(qint64 value)
{
    return numtext::Format(value, QStringLiteral("$#,0"));
}

QString Expected(float value)
{
    return numtext::Format(value, QStringLiteral("0.0"));
}

QString WeightText(float weight)
{
    return numtext::Format(weight, QStringLiteral("fixed"));
}

} // namespace

frm64Matrix::frm64Matrix(QWidget* parent) : WorksheetForm(QStringLiteral("w64"), parent)
{
    setWindowTitle(QStringLiteral("Matrix"));
    ComparisonForms::SetFormFont(this, true);
    m_grid1 = new FlexGrid(this);
    m_grid1->setObjectName(QStringLiteral("Grid1"));
    m_grid1->setGeometry(widgets::RectFromTwips(GridLeft, GridTop, GridWidth, 7215));
    m_grid1->SetFixedRows(1);
    m_grid1->SetFixedCols(0);
    // In the rows marked by SetMergeRow, neighbouring cells with equal text join into one. This is
    // why the fill steps write the same label or amount into several columns.
    m_grid1->SetMergeCells(grid::MergeMode::Free);
    m_grid1->SetEditable(false);
    resize(widgets::SizeFromTwips(11850, 7350));
}

void frm64Matrix::Setup()
{
    // No program mode: the grid raises nothing that writes data.
    BeginSetup();
    // The order matters: the fill steps use the lists and grid size made here, and FitColumns
    // needs their texts in place. The heading row is measured after FitColumns, since where a
    // label wraps depends on the final column widths.
    SetupGrid();
    FillCostRows();
    FillOutcomeHeader();
    FillObjectiveRows();
    FillSafetyRows();
    FitColumns();
    // The alternatives' labels wrap in the heading row, which grows as tall as they need.
    m_grid1->AutoSizeRow(0);
    if (m_grid1->RowHeight(0) < HeadingHeight)
        m_grid1->SetRowHeight(0, HeadingHeight);
}

void frm64Matrix::FitColumns()
{
    // The figure columns are 450 twips as designed, wider where a weight, heading or score
    // needs more at the font in use; the money rows and titles span several columns anyway.
    for (int col = 1; col < m_grid1->Cols(); ++col) {
        // Column 2 is the thin gap between the weights and the figures and must keep its 24 twips.
        if (col == 2)
            continue;
        int width = 450;
        // Rows 0 to 4 are left out because their labels and amounts spread over an alternative's
        // four columns. From row 5 on, a cell that has been merged across columns is skipped for
        // the same reason; otherwise its whole text would widen each single column under it.
        for (int row = 5; row < m_grid1->Rows(); ++row)
            if (m_grid1->MergedRange(row, col).col1 == m_grid1->MergedRange(row, col).col2)
                width = std::max(width, m_grid1->TextWidth(row, col));
        m_grid1->SetColWidth(col, width);
    }
    // The names take the room the figures leave.
    m_grid1->SetStretchCol(0);
}

// Every collected objective or category takes one row below the objectives total. With 5 of them
// they fill rows 9 to 13 and the safety total is row 8 + 1 + 5 = 14. The value is right once
// SetupGrid has filled m_objectives.
int frm64Matrix::SafetyTotalRow() const
{
    return ObjectiveTotalRow + 1 + m_objectives.Count();
}

long frm64Matrix::ButtonFace() const
{
    return draw::RefFromColor(palette().color(QPalette::Button));
}

void frm64Matrix::SetRowBackColor(int row, long colour)
{
    m_grid1->SetCellBackColor(row, 0, row, m_grid1->Cols() - 1, colour);
}

void frm64Matrix::SetupGrid()
{
    m_alternatives = g51Alternatives::GetAlternatives();
    m_level = g53Outcomes::GetAnalysisLevel();
    // The roots stand for the two title rows; a root is known by its key, so that an objectives
    // root of priority 0 (then missing from the active list) drops no category with it.
    m_objectives.Clear();
    for (const auto& member : g41Objectives::ActiveObjectives())
        if (!member->bRoot())
            m_objectives.Add(member->ItemKey(), member);
    m_safetyIssues.Clear();
    for (const auto& member : *g42SafetyIssues::AllSafetyIssues())
        if (!member->bSafetyRoot())
            m_safetyIssues.Add(member->ItemKey(), member);

    const int n = m_alternatives->Count();
    // Column 0 holds the names, 1 the weights and 2 the gap, followed by four columns per
    // alternative. Two alternatives give 11 columns: 3 to 6 for the first and 7 to 10 for the
    // second, matching FirstColumn.
    m_grid1->SetCols(4 * n + 3);
    // With 5 objectives and 4 safety issues this is 14 + 1 + 4 = 19 rows, the issues filling rows
    // 15 to 18.
    m_grid1->SetRows(SafetyTotalRow() + 1 + m_safetyIssues.Count());
    m_grid1->SetRowHeight(0, HeadingHeight);
    // A label too long for its four columns wraps within the tall heading row.
    m_grid1->SetWordWrap(true);
    m_grid1->SetColWidth(0, 3000);
    for (int col = 1; col < m_grid1->Cols(); ++col)
        m_grid1->SetColWidth(col, 450);
    // Set after the loop, which has just given this column the common width.
    m_grid1->SetColWidth(2, 24);
    // Right alignment is the rule for figures; the name and weight columns are put back to the
    // left afterwards, so these calls must stay below the loop.
    for (int col = 0; col < m_grid1->Cols(); ++col)
        m_grid1->SetColAlignment(col, Alignment::RightCenter);
    m_grid1->SetColAlignment(0, Alignment::LeftCenter);
    m_grid1->SetColAlignment(1, Alignment::LeftCenter);
    for (int row = 0; row <= 4; ++row)
        m_grid1->SetMergeRow(row, true);
    m_grid1->SetMergeRow(ObjectiveTotalRow, true);
}

void frm64Matrix::FillCostRows()
{
    const long face = ButtonFace();
    // Both cells get the same text, so that they join into one blank heading above the names and
    // weights.
    for (int col = 0; col <= 1; ++col) {
        m_grid1->SetCellBackColor(0, col, face);
        m_grid1->SetTextMatrix(0, col, QStringLiteral(" "));
    }
    const int n = m_alternatives->Count();
    for (int i = 1; i <= n; ++i) {
        const QString label = m_alternatives->At(i)->Label();
        for (int col = FirstColumn(i); col < FirstColumn(i) + 4; ++col) {
            m_grid1->SetCellAlignment(0, col, Alignment::CenterCenter);
            m_grid1->SetCellBackColor(0, col, face);
            m_grid1->SetTextMatrix(0, col, label);
        }
    }
    // Entry 0 is filler, as it is in the figures below, so that the grid's row number is the
    // index. Each title goes into columns 0 and 1 to be merged across them.
    const char* const titles[] = {"", "Estimated Target Suppression Cost",
                                  "Expected Suppression Cost", "Expected Resource and Item Loss",
                                  "Total Expected Cost Devi Loss"};
    for (int row = 1; row <= 4; ++row)
        for (int col = 0; col <= 1; ++col)
            m_grid1->SetTextMatrix(row, col, QString::fromLatin1(titles[row]));
    for (int i = 1; i <= n; ++i) {
        c51Alternative& alternative = *m_alternatives->At(i);
        const QString figures[] = {
            QString(), Money(alternative.EstimatedCost()), Money(alternative.ExpectedCost()),
            Money(alternative.ExpectedLoss()), Money(alternative.ExpectedCostAndLoss())};
        for (int row = 1; row <= 4; ++row)
            for (int col = FirstColumn(i); col < FirstColumn(i) + 4; ++col)
                m_grid1->SetTextMatrix(row, col, figures[row]);
    }
    SetRowBackColor(1, PaleYellow);
    SetRowBackColor(4, Green);
}

void frm64Matrix::FillOutcomeHeader()
{
    const int last = m_grid1->Cols() - 1;
    m_grid1->SetCellBackColor(5, 0, 7, last, ButtonFace());
    // Starts at column 1, so the names column keeps its own alignment; the probabilities' caption
    // in row 6 is then set to the right by itself.
    m_grid1->SetCellAlignment(5, 1, 7, last, Alignment::CenterCenter);
    for (int i = 1; i <= m_alternatives->Count(); ++i) {
        c51Alternative& alternative = *m_alternatives->At(i);
        for (int j = 1; j <= 3; ++j)
            m_grid1->SetTextMatrix(5, FirstColumn(i) + j - 1, g53Outcomes::OutcomeShortName(j));
        // The fourth column is headed by the first character of the alternative's item name: a
        // name beginning with B gives "Alt B".
        m_grid1->SetTextMatrix(5, FirstColumn(i) + 3,
                               QStringLiteral("Alt ") + alternative.ItemName().left(1));
    }
    m_grid1->SetCellAlignment(6, 0, Alignment::RightCenter);
    m_grid1->SetTextMatrix(6, 0, QStringLiteral("Outcome Probabilities"));
    // Three probabilities are written whatever the analysis level is. The expected value column
    // has none and stays empty in this row.
    for (int i = 1; i <= m_alternatives->Count(); ++i)
        for (int j = 1; j <= 3; ++j)
            m_grid1->SetTextMatrix(6, FirstColumn(i) + j - 1,
                                   QString::number(m_alternatives->At(i)->OutcomePercent(j)));
    m_grid1->SetTextMatrix(7, 0, QStringLiteral("Objective"));
    m_grid1->SetTextMatrix(7, 1, QStringLiteral("Wgt"));
}

void frm64Matrix::FillOutcomeValues(int row, int i, c51Alternative& alternative,
                                    const OutcomeValue& value)
{
    // At level 2, alternative 2 gets outcomes 1 and 2 in columns 7 and 8 and the shared worst case
    // in column 9. At level 1 column 8 stays blank, and at level 3 all three columns hold outcomes
    // of its own. Outcomes 1 to the level must exist, as they are dereferenced unchecked.
    for (int j = 1; j <= m_level; ++j)
        m_grid1->SetTextMatrix(row, FirstColumn(i) + j - 1,
                               numtext::SingleText(value(*alternative.Outcome(j))));
    if (m_level < 3)
        m_grid1->SetTextMatrix(row, FirstColumn(i) + 2,
                               numtext::SingleText(value(*g53Outcomes::GetWorstCaseOutcome())));
}

// The outcome values are written as plain numbers, while the expected value in the fourth column
// is rounded to one decimal.
void frm64Matrix::FillScoreRow(int row, const OutcomeValue& value, const ExpectedValue& expected)
{
    for (int i = 1; i <= m_alternatives->Count(); ++i) {
        c51Alternative& alternative = *m_alternatives->At(i);
        FillOutcomeValues(row, i, alternative, value);
        m_grid1->SetTextMatrix(row, FirstColumn(i) + 3, Expected(expected(alternative)));
    }
}

void frm64Matrix::FillObjectiveRows()
{
    m_grid1->SetTextMatrix(ObjectiveTotalRow, 0, QStringLiteral("Expected Objectives Score"));
    FillScoreRow(
        ObjectiveTotalRow, [](c53Outcome& outcome) { return outcome.TotalScore(); },
        [](c51Alternative& alternative) { return alternative.ExpectedScore(); });
    SetRowBackColor(ObjectiveTotalRow, Green);
    int row = ObjectiveTotalRow;
    for (const auto& member : m_objectives) {
        // The row advances for every member, categories included. SafetyTotalRow counts the same
        // list, so skipping a member here would shift the rows against the safety block.
        ++row;
        // A category is a heading: it gets its name and a colour but no weight and no scores.
        if (member->bCategory()) {
            m_grid1->SetTextMatrix(row, 0, member->ItemName());
            SetRowBackColor(row, FormColors::LightGreen);
            continue;
        }
        m_grid1->SetTextMatrix(row, 0, MemberIndent + member->ItemName());
        if (member->bObjective())
            m_grid1->SetTextMatrix(row, 1, WeightText(member->Weight()));
        // The key is copied into both functions, which look up the raw score of this one member
        // for whichever outcome or alternative FillScoreRow hands them.
        const qint32 key = member->ItemKey();
        FillScoreRow(
            row, [key](c53Outcome& outcome) { return outcome.RawObjScore(key); },
            [key](c51Alternative& alternative) { return alternative.ExpectedRawObjScore(key); });
    }
}

void frm64Matrix::FillSafetyRows()
{
    int row = SafetyTotalRow();
    m_grid1->SetTextMatrix(row, 0, QStringLiteral("Expected Safety Score"));
    FillScoreRow(
        row, [](c53Outcome& outcome) { return outcome.SafetyScore(); },
        [](c51Alternative& alternative) { return alternative.ExpectedSafetyScore(); });
    SetRowBackColor(row, Green);
    // Unlike the objectives, these have no heading rows: each member gets its scores, and the
    // weight is added where bSafetyIssue holds.
    for (const auto& member : m_safetyIssues) {
        ++row;
        m_grid1->SetTextMatrix(row, 0, MemberIndent + member->ItemName());
        if (member->bSafetyIssue())
            m_grid1->SetTextMatrix(row, 1, WeightText(member->Weight()));
        const qint32 key = member->ItemKey();
        FillScoreRow(
            row, [key](c53Outcome& outcome) { return outcome.RawSafetyScore(key); },
            [key](c51Alternative& alternative) { return alternative.ExpectedRawSafetyScore(key); });
    }
}

void frm64Matrix::resizeEvent(QResizeEvent* event)
{
    WorksheetForm::resizeEvent(event);
    // Leaves 60 twips free above and below the grid: a form 7350 high gives it 7230.
    const int height = widgets::PixelsToTwips(this->height()) - GridTop - 60;
    // The grid reaches across the form as far as its height reaches down: the figures of many
    // alternatives, and the names, take the room the window gives them.
    const int width = std::max(GridWidth, widgets::PixelsToTwips(this->width()) - GridLeft - 60);
    // A form too short for the grid leaves it no height rather than a negative one.
    m_grid1->resize(widgets::TwipsToPixels(width), widgets::TwipsToPixels(std::max(0, height)));
}

} // namespace tovala
