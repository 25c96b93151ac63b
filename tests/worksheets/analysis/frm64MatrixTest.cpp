/*
 * Checks the grid that frm64Matrix fills for a small analysis of two alternatives: its figures,
 * merged cells, colours, widths and its answer to unusual data. Each test opens an analysis,
 * changes rows by SQL where it needs to, and only then calls ShowGrid, so that the form fills its
 * grid from the changed data. Columns 0 to 2 hold title, weight and divider, and each alternative
 * adds four: target, fall-back, worst case and expected. Rows 1 to 4 hold money, rows 5 to 7
 * headings and probabilities, and the scores start at row 8, with each total above the rows it is
 * made from.
 */
#include "ComparisonFixture.h"

#include "frame/ui/a3Tovalaforms.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/draw/ColorRef.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "worksheets/analysis/frm64Matrix.h"

#include <QPalette>

namespace {

using grid::Alignment;
using grid::CellRange;
using grid::FlexGrid;
using tovala::frm64Matrix;

// Colours carry red in the lowest byte and blue in the highest, so 0xE0FFFF is full red and green
// with slightly less blue, a pale yellow. Read as RRGGBB it would be a pale cyan.
constexpr long PaleYellow = 0xE0FFFF;
constexpr long Green = 0x00FF00;
constexpr long PaleGreen = 0xC0FFC0;

class MatrixWorksheet : public ComparisonFixture
{
protected:
    // Shows the form and finds its grid by object name. The grid is a child of the form, so the
    // pointer is good only as long as the form lives. The call also sets form, which ButtonFace
    // and the SafetyTotalRow checks depend on.
    FlexGrid* ShowGrid()
    {
        form = Show<frm64Matrix>();
        return form->findChild<FlexGrid*>(QStringLiteral("Grid1"));
    }
    // Reads the text of each column by itself, so a merged cell appears once for every column it
    // spans. That is why the expected rows repeat names and amounts.
    static QStringList Row(const FlexGrid* grid, int row)
    {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        return cells;
    }
    // Taken from the form's own palette instead of a constant, so the colour checks hold under
    // whatever palette the platform gives. Needs ShowGrid to have run first.
    long ButtonFace() const { return draw::RefFromColor(form->palette().color(QPalette::Button)); }
    // Ratings of outcome i of alternative A (0: the shared worst case) for one criterion.
    void Rate(qint32 alternative, int i, qint32 criterion, float value)
    {
        // Index 1 is the target and 2 the fall-back, found as children of the alternative. Index 0
        // skips the query, because the shared worst case is the outcome with key 1 whichever
        // alternative is given.
        const qint32 outcome =
            i == 0 ? 1
                   : Value(QStringLiteral("SELECT ItemKey FROM Outcomes WHERE ParentKey = ?1 AND "
                                          "ChildIndex = ?2"),
                           {alternative, i})
                         .toInt();
        Exec(QStringLiteral("UPDATE Scores SET Value = ?1 WHERE OutcomeKey = ?2 AND "
                            "CriterionKey = ?3"),
             {value, outcome, criterion});
    }

    frm64Matrix* form = nullptr;
};

// Builds an expected row from plain literals. An empty literal compares equal to a null QString in
// Qt, so "" matches a cell without text.
QStringList Cells(std::initializer_list<const char*> texts)
{
    QStringList cells;
    for (const char* text : texts)
        cells << QString::fromLatin1(text);
    return cells;
}

TEST_F(MatrixWorksheet, AtLevelThreeEveryCellShowsTheModelsFigures)
{
    OpenSmallAnalysis(3);
    FlexGrid* grid = ShowGrid();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w64"));
    // Two alternatives: 4 x 2 + 3 columns; 4 objective and 3 safety rows below 10 others.
    ASSERT_EQ(grid->Cols(), 11);
    ASSERT_EQ(grid->Rows(), 17);
    const QString a = LabelA;
    const QString b = LabelB;
    EXPECT_EQ(Row(grid, 0), (QStringList{QStringLiteral(" "), QStringLiteral(" "), QString(), a, a,
                                         a, a, b, b, b, b}));
    // The empty first entry makes the index equal the grid row, so titles[1] belongs to row 1.
    // Both lists of figures follow the same scheme.
    const QStringList titles =
        Cells({"", "Estimated Target Suppression Cost", "Expected Suppression Cost",
               "Expected Resource and Item Loss", "Total Expected Cost Devi Loss"});
    // Row 4 is the sum of rows 2 and 3: 440,000 + 4,000 = 444,000 for A, and 340,000 + 0 for B.
    const QStringList figuresA = Cells({"", "$120,000", "$440,000", "$4,000", "$444,000"});
    const QStringList figuresB = Cells({"", "$250,000", "$340,000", "$0", "$340,000"});
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        // The title stands in columns 0 and 1 alike, since equal neighbours are what lets the two
        // cells merge. The empty third text is the divider.
        QStringList expected{titles[row], titles[row], QString()};
        for (int k = 0; k < 4; ++k)
            expected << figuresA[row];
        for (int k = 0; k < 4; ++k)
            expected << figuresB[row];
        EXPECT_EQ(Row(grid, row), expected);
    }
    // Entry 0 is grid row 5. An expected score weighs the outcomes by the probabilities in row 6:
    // keeping costs down gives A 0.70 x 8 + 0.18 x 5 + 0.12 x 2 = 6.74, shown as 6.7. A total
    // weighs its rows by the Wgt column: A's target gives 0.80 x 8 + 0.20 x 6 = 7.6. The weights
    // of the objectives sum to 1 and so do those of the safety issues. Rolling rocks weighs 0.00
    // and leaves its total unchanged, yet keeps its row.
    const std::vector<QStringList> rest{
        Cells({"", "", "", "Tgt", "FB", "WC", "Alt A", "Tgt", "FB", "WC", "Alt B"}),
        Cells({"Outcome Probabilities", "", "", "70", "18", "12", "", "80", "10", "10", ""}),
        Cells({"Objective", "Wgt", "", "", "", "", "", "", "", "", ""}),
        Cells({"Expected Objectives Score", "", "", "7.6", "5", "2.4", "6.5", "8.6", "5.4", "3",
               "7.7"}),
        Cells({"Economic", "", "", "", "", "", "", "", "", "", ""}),
        Cells({"     Keep costs down", "0.80", "", "8", "5", "2", "6.7", "9", "6", "3", "8.1"}),
        Cells({"Social", "", "", "", "", "", "", "", "", "", ""}),
        Cells(
            {"     Keep the highway open", "0.20", "", "6", "5", "4", "5.6", "7", "3", "3", "6.2"}),
        Cells({"Expected Safety Score", "", "", "6", "5", "3", "5.5", "8", "4", "2", "7.0"}),
        Cells({"     Night operations", "0.75", "", "7", "5", "2", "6.0", "8", "4", "2", "7.0"}),
        Cells({"     Rolling rocks", "0.00", "", "5", "5", "2", "4.6", "8", "4", "2", "7.0"}),
        Cells({"     Smoke on the road", "0.25", "", "3", "5", "6", "3.7", "8", "4", "2", "7.0"}),
    };
    for (int row = 5; row < grid->Rows(); ++row)
        EXPECT_EQ(Row(grid, row), rest[size_t(row - 5)]) << "row " << row;
    // The same figures the model gives, not a copy computed beside it.
    const auto alternative = g51Alternatives::GetAlternative(keyA);
    // Row 10, column 6 is A's expected score for keeping costs down. The model's value goes
    // through the same one-decimal format before comparing, as 6.74 would not equal the text 6.7.
    EXPECT_EQ(
        grid->TextMatrix(10, 6),
        numtext::Format(alternative->ExpectedRawObjScore(KeepCostsDown), QStringLiteral("0.0")));
    EXPECT_EQ(grid->TextMatrix(4, 3),
              numtext::Format(alternative->ExpectedCostAndLoss(), QStringLiteral("$#,0")));
}

// A file another program wrote may hold costs past the range of the whole dollars the money
// rows show: each shows as the nearest figure they can hold, and the rest of the Matrix fills.
TEST_F(MatrixWorksheet, CostsPastTheRangeOfTheMoneyRowsShowAsTheNearestFigure)
{
    for (const char* stored : {"99999999999", "1e308"}) {
        SCOPED_TRACE(stored);
        // Opened anew in each pass, so the second cost is tried on an unchanged analysis and not
        // on the leftovers of the first.
        OpenSmallAnalysis(3);
        // SQLite skips CHECK constraints while this is on, so a cost outside the permitted range
        // can be stored. The setting belongs to the connection, so it follows each opening.
        Exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        // The cost is written into the SQL as a literal through %1, while ?1 stays behind for the
        // bound key. Only A's outcomes change, which leaves B as the control.
        Exec(QStringLiteral("UPDATE Outcomes SET AdjustedCost = %1 WHERE ParentKey = ?1")
                 .arg(QLatin1String(stored)),
             {keyA});
        FlexGrid* grid = ShowGrid();
        // The limit applies to the cost before the loss is added, so the total may exceed it:
        // 2,100,000,000 + 4,000 = 2,100,004,000. Even the target's 70 percent of 99,999,999,999 is
        // about 70 billion, so the expected cost in row 2 reaches the limit as well.
        const QStringList figuresA =
            Cells({"", "$2,100,000,000", "$2,100,000,000", "$4,000", "$2,100,004,000"});
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(grid->TextMatrix(row, 3), figuresA[row]) << "row " << row;
        EXPECT_EQ(grid->TextMatrix(4, 7), QStringLiteral("$340,000"));
        // Scores do not depend on costs, so both keep the values of the unchanged analysis. They
        // also prove that filling went on past the money rows, down to the last cell of the grid.
        EXPECT_EQ(grid->TextMatrix(10, 6), QStringLiteral("6.7"));
        EXPECT_EQ(grid->TextMatrix(16, 10), QStringLiteral("7.0"));
        EXPECT_EQ(fake.MessageTexts(), QStringList());
    }
}

// One case for the levels under three: the level the analysis is opened at, and what row 6 and row
// 8 must then show for alternative A.
struct LowerLevel
{
    int level;
    // The probabilities of target, fall-back and worst case. They sum to 100 at either level;
    // level 1 has no fall-back, so its share is 0.
    QStringList percentsA;
    QStringList totalsA; // Tgt, FB, WC and expected of the objectives total
};

class MatrixBelowLevelThree : public MatrixWorksheet,
                              public ::testing::WithParamInterface<LowerLevel>
{
};

TEST_P(MatrixBelowLevelThree, TheWorstCaseColumnsHoldTheSharedWorstCase)
{
    const LowerLevel& c = GetParam();
    OpenSmallAnalysis(c.level);
    FlexGrid* grid = ShowGrid();
    // Column 3 is A's first figure. Three cells take in the probabilities, and four in row 8 add
    // the expected total.
    EXPECT_EQ(Row(grid, 6).mid(3, 3), c.percentsA);
    EXPECT_EQ(Row(grid, 8).mid(3, 4), c.totalsA);
    // Rows 9 and 11 are the category headings Economic and Social, which hold no figures. The
    // other rows from 8 down, both totals included, hold scores.
    for (int row = 8; row < grid->Rows(); ++row) {
        const bool category = row == 9 || row == 11;
        // Every alternative's WC column holds the same worst case, rated 1 throughout.
        for (int wc : {5, 9})
            EXPECT_EQ(grid->TextMatrix(row, wc), category ? QString() : QStringLiteral("1")) << row;
        // Without a fall-back its columns stay empty in every score row. An empty cell is expected
        // there, not a 0 that would read as a rating.
        if (c.level == 1) {
            for (int fb : {4, 8})
                EXPECT_EQ(grid->TextMatrix(row, fb), QString()) << row;
        }
    }
}

// With the worst case rated 1, level 1 expects 0.70 x 7.6 + 0.30 x 1 = 5.62, shown as 5.6. Level 2
// expects 0.70 x 7.6 + 0.18 x 5 + 0.12 x 1 = 6.34, shown as 6.3.
INSTANTIATE_TEST_SUITE_P(
    Levels, MatrixBelowLevelThree,
    ::testing::Values(LowerLevel{1, Cells({"70", "0", "30"}), Cells({"7.6", "", "1", "5.6"})},
                      LowerLevel{2, Cells({"70", "18", "12"}), Cells({"7.6", "5", "1", "6.3"})}),
    [](const ::testing::TestParamInfo<LowerLevel>& info) {
        // GoogleTest accepts only letters, digits and underscores here and needs each name to be
        // unique, so every level may occur once in the list.
        return "Level" + std::to_string(info.param.level);
    });

TEST_F(MatrixWorksheet, EqualNeighboursMergeInTheMoneyRowsAndTheObjectivesTotalOnly)
{
    OpenSmallAnalysis(3);
    // No loss for anyone; A's fall-back rated as its target in every criterion.
    Exec(QStringLiteral("DELETE FROM ItemImpacts"));
    // These are A's target ratings, so the fall-back gets equal totals: 7.6 for objectives and 6
    // for safety. Equal texts in both totals are needed to show that one row merges and the other
    // does not.
    for (auto [criterion, value] : std::vector<std::pair<qint32, float>>{{KeepCostsDown, 8},
                                                                         {KeepHighwayOpen, 6},
                                                                         {NightOperations, 7},
                                                                         {RollingRocks, 5},
                                                                         {SmokeOnTheRoad, 3}})
        Rate(keyA, 2, criterion, value);
    FlexGrid* grid = ShowGrid();
    EXPECT_EQ(grid->MergedRange(0, 0), (CellRange{0, 0, 0, 1}));
    // Asked for any cell in a merged block, MergedRange gives the whole block as first row, first
    // column, last row, last column. A cell that stands alone gives its own position twice.
    EXPECT_EQ(grid->MergedRange(0, 4), (CellRange{0, 3, 0, 6}));
    EXPECT_EQ(grid->MergedRange(1, 0), (CellRange{1, 0, 1, 1}));
    EXPECT_EQ(grid->MergedRange(2, 5), (CellRange{2, 3, 2, 6}));
    // Both alternatives without loss: one cell across both.
    EXPECT_EQ(grid->TextMatrix(3, 3), QStringLiteral("$0"));
    EXPECT_EQ(grid->MergedRange(3, 3), (CellRange{3, 3, 3, 10}));
    // The divider never joins the titles to the figures.
    EXPECT_EQ(grid->MergedRange(1, 2), (CellRange{1, 2, 1, 2}));
    EXPECT_EQ(grid->TextMatrix(8, 3), grid->TextMatrix(8, 4));
    EXPECT_EQ(grid->MergedRange(8, 3), (CellRange{8, 3, 8, 4}));
    // The row is asked of the form because it moves with the number of objective rows above it.
    // The texts are asserted equal first; otherwise the missing merge would prove nothing.
    const int safety = form->SafetyTotalRow();
    ASSERT_EQ(grid->TextMatrix(safety, 3), grid->TextMatrix(safety, 4));
    EXPECT_EQ(grid->MergedRange(safety, 3), (CellRange{safety, 3, safety, 3}));
    for (int row = 5; row <= 7; ++row)
        EXPECT_FALSE(grid->MergeRow(row));
}

TEST_F(MatrixWorksheet, ColoursWidthsAndAlignmentsFollowTheRows)
{
    OpenSmallAnalysis(3);
    FlexGrid* grid = ShowGrid();
    const int last = grid->Cols() - 1;
    for (int col = 0; col <= last; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(grid->CellBackColor(1, col), PaleYellow);
        EXPECT_EQ(grid->CellBackColor(4, col), Green);
        EXPECT_EQ(grid->CellBackColor(8, col), Green);
        EXPECT_EQ(grid->CellBackColor(form->SafetyTotalRow(), col), Green);
        EXPECT_EQ(grid->CellBackColor(9, col), PaleGreen);
        EXPECT_EQ(grid->CellBackColor(11, col), PaleGreen);
        for (int row = 5; row <= 7; ++row)
            EXPECT_EQ(grid->CellBackColor(row, col), ButtonFace());
        // The divider column is left out for the row of names, so no colour is required of that
        // one cell.
        if (col != 2) {
            EXPECT_EQ(grid->CellBackColor(0, col), ButtonFace());
        }
        if (col >= 1) {
            EXPECT_EQ(grid->CellAlignment(5, col), Alignment::CenterCenter);
        }
    }
    EXPECT_EQ(grid->CellAlignment(0, 3), Alignment::CenterCenter);
    EXPECT_EQ(grid->CellAlignment(6, 0), Alignment::RightCenter);
    EXPECT_EQ(grid->CellAlignment(10, 0), Alignment::LeftCenter);
    EXPECT_EQ(grid->CellAlignment(10, 3), Alignment::RightCenter);
    EXPECT_EQ(grid->RowHeight(0), 660);
    EXPECT_EQ(grid->ColWidth(0), 3000);
    EXPECT_EQ(grid->ColWidth(2), 24);
    // The figure columns are at least as designed, and wide enough for every weight, heading
    // and score at the font in use.
    for (int col = 1; col <= last; ++col) {
        if (col == 2)
            continue;
        EXPECT_GE(grid->ColWidth(col), 450) << col;
        // Starts below the money rows, whose amounts spread over several columns. A merged text
        // may be wider than its own column, so only cells that stand alone are tested for cut
        // text.
        for (int row = 5; row < grid->Rows(); ++row)
            if (grid->MergedRange(row, col).col1 == grid->MergedRange(row, col).col2) {
                EXPECT_FALSE(grid->IsTextCut(row, col)) << row << ", " << col;
            }
    }
    EXPECT_FALSE(grid->Editable());
}

TEST_F(MatrixWorksheet, AnObjectivesRootOfPriorityZeroDropsNoCategory)
{
    OpenSmallAnalysis(3);
    // Key 1 is the root above the categories, not a category itself. Its priority must not decide
    // whether the rows beneath it are listed, so the row count stays 17.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 0 WHERE Key = 1"));
    FlexGrid* grid = ShowGrid();
    EXPECT_EQ(grid->Rows(), 17);
    EXPECT_EQ(grid->TextMatrix(9, 0), QStringLiteral("Economic"));
    EXPECT_EQ(grid->TextMatrix(10, 0), QStringLiteral("     Keep costs down"));
    EXPECT_EQ(grid->TextMatrix(13, 0), QStringLiteral("Expected Safety Score"));
}

TEST_F(MatrixWorksheet, SafetyIssuesAreListedWhateverTheirPriorityAndShareEquallyAtZero)
{
    OpenSmallAnalysis(3);
    // The children of key 2 are the three safety issues. With all priorities at zero there is no
    // sum to divide by, so each gets an equal share: 1 / 3, shown as 0.33.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 0 WHERE ParentKey = 2"));
    FlexGrid* grid = ShowGrid();
    for (int row = 14; row <= 16; ++row)
        EXPECT_EQ(grid->TextMatrix(row, 1), QStringLiteral("0.33")) << row;
}

TEST_F(MatrixWorksheet, WithoutAlternativesOnlyTheTitlesShow)
{
    OpenWithoutAlternatives();
    FlexGrid* grid = ShowGrid();
    // Four columns for each of no alternatives, plus title, weight and divider, leave 3. The row
    // titles must still be filled in.
    EXPECT_EQ(grid->Cols(), 3);
    EXPECT_EQ(grid->TextMatrix(8, 0), QStringLiteral("Expected Objectives Score"));
    EXPECT_TRUE(fake.Messages().empty());
}

} // namespace
