/*
 * Checks the matrix that PrintMatrix prints: costs, probabilities and objective scores, three
 * alternatives to a page. The fixture replaces the stock objectives with one category of two
 * objectives and one safety issue, and clears the per-acre figures so that losses come from items
 * alone. The tests store outcomes and scores, reload, print, and then find a row by its column
 * format together with its label. Both must therefore match the printed text letter for letter.
 */
#include "ReportFixtureB.h"

#include "reports/r72Matrix.h"

namespace {

// A label column and one column for each of three alternatives.
const QString CostColumns = QStringLiteral("3600!|^2100!|^2100!|^2100;");
// Indent, name and weight take 3600 together, like the label column of the cost rows. Each
// alternative then has four columns of 525, which make up its 2100: target, fallback, worst case
// and expected score.
const QString CriterionColumns =
    QStringLiteral("250|2750|>600!|>525|>525|>525|>525!|>525|>525|>525|>525!|>525|>525|>525|>525;");

class r72MatrixTest : public ReportFixtureB
{
protected:
    void SetUp() override
    {
        ReportFixtureB::SetUp();
        ClearObjectives();
        m_category = AddObjective(QStringLiteral("Protect Resources"), 1, 10);
        // The weights 6 and 2 are relative within the category: 6 / 8 prints as 0.75 and 2 / 8 as
        // 0.25. The issue further down has no sibling and prints as 1.00.
        m_objective = AddObjective(QStringLiteral("Keep the fire out of the grove"), m_category, 6);
        m_second = AddObjective(QStringLiteral("Protect the watershed"), m_category, 2);
        m_issue = AddObjective(QStringLiteral("Crews on steep slopes"), 2, 10);
        Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 0, Fil2 = 0, Fil3 = 0, Fil4 = 0, "
                            "Fil5 = 0, Fil6 = 0"));
    }

    // The rows printed in the format whose first cell is the label.
    print::TableRow RowLabelled(const QString& format, const QString& label) const
    {
        for (const auto& rows : TablesOf(format))
            for (const auto& row : rows)
                if (row.value(0) == label)
                    return row;
        return {};
    }

    // Looks at the second cell, since the first is the indent, and at the first row only, as each
    // criterion is printed as a table of its own.
    print::TableRow CriterionRow(const QString& name) const
    {
        for (const auto& rows : TablesOf(CriterionColumns))
            if (rows.value(0).value(1) == name)
                return rows.value(0);
        return {};
    }

    qint32 m_category = 0;
    qint32 m_objective = 0;
    qint32 m_second = 0;
    qint32 m_issue = 0;
};

} // namespace

TEST_F(r72MatrixTest, WithoutAlternativesNothingIsPrinted)
{
    // With no alternatives not even the header and title appear, unlike the graph section.
    r72Matrix::PrintMatrix(printer, options);
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("TableString")).empty());
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("SetPageHeader")).empty());
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("PrintParagraph")).empty());
}

TEST_F(r72MatrixTest, ThreeAlternativesAPageEachPageWithItsHeaderAndTitle)
{
    for (int n = 0; n < 7; ++n)
        AddAlternative(QString(QChar('A' + n)), QStringLiteral("Plan"));
    Reload();
    r72Matrix::PrintMatrix(printer, options);
    // Seven alternatives fill pages of 3, 3 and 1. The first page needs no call, so two are
    // recorded.
    EXPECT_EQ(printer.CallsOf(QStringLiteral("NewPage")).size(), 2u);
    EXPECT_EQ(
        Texts(QStringLiteral("PrintParagraph")).count(QStringLiteral("Comparison of Alternatives")),
        3);
    QStringList labelRows;
    for (const auto& rows : TablesOf(CostColumns))
        if (rows.value(0).value(0).isEmpty())
            labelRows << rows.value(0).mid(1).join(QLatin1Char(','));
    EXPECT_EQ(labelRows,
              (QStringList{"A. Plan,B. Plan,C. Plan", "D. Plan,E. Plan,F. Plan", "G. Plan"}));
    // the outcome names of a page of one alternative: its four columns only
    EXPECT_EQ(
        TablesOf(QStringLiteral("3600!|^525|^525|^525|525!|^525|^525|^525|525!|^525|^525|^525|"
                                "525;"))
            .back(),
        (print::TableRows{{"", "Tgt", "FB", "WC", ""}}));
}

TEST_F(r72MatrixTest, AtLevelOneTheFallbackIsZeroOrEmptyAndTheWorstCaseIsTheSharedOne)
{
    SetAnalysisLevel(1);
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Direct attack"));
    OutcomeValues values;
    // The target holds with 70 %. Level 1 has no fallback, so the remaining 30 % goes to the worst
    // case.
    values.success = 70;
    values.adjustedCost = 2000000000; // two billion dollars: cost and loss together pass 32 bits
    SetOutcome(a, 1, values);
    values.adjustedCost = 2000000000;
    SetOutcome(0, 1, values);
    const qint32 item = AddThreatenedItem(QStringLiteral("Town"));
    SetItemLoss(a, 1, item, 2000000000.0);
    SetItemLoss(0, 1, item, 2000000000.0);
    SetScore(a, 1, m_objective, 7.5f);
    SetScore(0, 1, m_objective, 10);
    SetScore(a, 1, m_issue, 4);
    SetScore(0, 1, m_issue, 2);
    Reload();
    r72Matrix::PrintMatrix(printer, options);

    // Cost and loss are the same in both outcomes, so weighting by 0.7 and 0.3 leaves each at two
    // billion.
    EXPECT_EQ(
        RowLabelled(CostColumns, QStringLiteral("Estimated Target Suppression Cost")).value(1),
        QStringLiteral("$2,000,000,000"));
    EXPECT_EQ(RowLabelled(CostColumns, QStringLiteral("Expected Resource and Item Loss")).value(1),
              QStringLiteral("$2,000,000,000"));
    EXPECT_EQ(RowLabelled(CostColumns, QStringLiteral("Toal Expected Cost Devi Loss")).value(1),
              QStringLiteral("$4,000,000,000"));
    // The fallback's probability prints as 0, while its score in the criterion rows stays empty.
    EXPECT_EQ(RowLabelled(QStringLiteral(">3600!|>525|>525|>525|525!|>525|>525|>525|525!|>525|>525|"
                                         ">525|525;"),
                          QStringLiteral("Probability (%)")),
              (print::TableRow{"Probability (%)", "70", "0", "30", ""}));
    // 0.7 x 7.5 + 0.3 x 10 = 8.25, to two digits 8.2 (the half goes to even)
    EXPECT_EQ(
        CriterionRow(QStringLiteral("Keep the fire out of the grove")),
        (print::TableRow{"", "Keep the fire out of the grove", "0.75", "7.5", "", "10", "8.2"}));
    // 0.7 x 4 + 0.3 x 2 = 3.4.
    EXPECT_EQ(CriterionRow(QStringLiteral("Crews on steep slopes")),
              (print::TableRow{"", "Crews on steep slopes", "1.00", "4", "", "2", "3.4"}));
}

TEST_F(r72MatrixTest, ACategoryFirstInTheListPrintsWhenTheObjectivesRootHasNoPriority)
{
    // The root of the objectives has key 1; the category below it must still be printed with its
    // own heading.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 0 WHERE Key = 1"));
    SetAnalysisLevel(3);
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Plan"));
    SetScore(a, 1, m_objective, 7);
    SetScore(a, 2, m_objective, 5.5f);
    SetScore(a, 3, m_objective, 1);
    Reload();
    r72Matrix::PrintMatrix(printer, options);
    // Comparing the whole list shows that the heading is printed once only.
    EXPECT_EQ(TablesOf(QStringLiteral("3000|600!|>2100!|>2100!|>2100;")),
              (std::vector<print::TableRows>{{{"Protect Resources", ""}}}));
    EXPECT_EQ(TablesOf(QStringLiteral("3000|^600!|>2100!|>2100!|>2100;")).front(),
              (print::TableRows{{"Objective", "Wgt", "", ""}}));
    // a certain target at level 3: only its own rating counts; every outcome shows its own
    EXPECT_EQ(
        CriterionRow(QStringLiteral("Keep the fire out of the grove")),
        (print::TableRow{"", "Keep the fire out of the grove", "0.75", "7", "5.5", "1", "7.0"}));
    // Nothing was scored here, and at level 3 each outcome then prints 0 rather than an empty
    // cell.
    EXPECT_EQ(CriterionRow(QStringLiteral("Protect the watershed")).mid(2),
              (print::TableRow{"0.25", "0", "0", "0", "0.0"}));
}

TEST_F(r72MatrixTest, ANegativeExpectedLossLowersTheTotal)
{
    const qint32 a = AddAlternative(QStringLiteral("A"), QStringLiteral("Plan"));
    OutcomeValues values;
    // The target is certain, so the total is 12000 - 3000 = 9000.
    values.adjustedCost = 12000;
    SetOutcome(a, 1, values);
    SetItemLoss(a, 1, AddThreatenedItem(QStringLiteral("Meadow")), -3000);
    Reload();
    r72Matrix::PrintMatrix(printer, options);
    EXPECT_EQ(RowLabelled(CostColumns, QStringLiteral("Expected Resource and Item Loss")).value(1),
              QStringLiteral("-$3,000"));
    EXPECT_EQ(RowLabelled(CostColumns, QStringLiteral("Toal Expected Cost Devi Loss")).value(1),
              QStringLiteral("$9,000"));
    // No objective was scored, and the expected score prints as 0.0.
    EXPECT_EQ(RowLabelled(CostColumns, QStringLiteral("Expected Objectives Score")).value(1),
              QStringLiteral("0.0"));
}
