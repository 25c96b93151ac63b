/*
 * Checks the safety assessment, which prints one table for an alternative with outcomes as columns
 * and safety issues as pairs of rows: the issue's name, then its rationales. Build stores a
 * distinct rationale for each pair of outcome and issue, so a text in the wrong cell can be traced
 * to its source. The tests then print to the recording printer and compare cells and table
 * settings. Build must run before Outcome or issues are used, because both depend on the keys it
 * creates.
 */
#include "ReportFixtureA.h"

#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "reports/r74SafetyAssessment.h"

#include <gtest/gtest.h>

using print::TableCell;

class r74SafetyAssessmentTest : public ReportFixtureA
{
protected:
    // Two alternatives, two safety issues (the second without priority), and a rationale for
    // every outcome and the shared worst case against each issue: "<outcome key>/<issue>".
    void Build(int level)
    {
        // Item 2 is deleted until one item is left. That first item is the root, which must stay
        // because the new issues are added beside it in the same list.
        while (g42SafetyIssues::AllSafetyIssues()->Count() > 1)
            g42SafetyIssues::DeleteSafetyIssue(
                g42SafetyIssues::AllSafetyIssues()->At(2)->ItemKey());
        MakeAlternatives({QStringLiteral("Direct"), QStringLiteral("Indirect")}, level);
        const auto steep = g42SafetyIssues::NewSafetyIssue(QStringLiteral("Steep slopes"), 2);
        const auto traffic = g42SafetyIssues::NewSafetyIssue(QStringLiteral("Traffic"), 2);
        traffic->SetPriority(0);
        traffic->SaveChanges();
        issues = {steep->ItemKey(), traffic->ItemKey()};
        // The shared worst case and three outcomes for each of two alternatives make 7 outcomes,
        // or 14 rationales with two issues. Outcomes 2 and 3 get theirs even at level 1, so a
        // report that wrongly showed them would be caught.
        std::vector<qint32> outcomes{g53Outcomes::GetWorstCaseOutcome()->ItemKey()};
        for (const auto& alternative : *g51Alternatives::GetAlternatives())
            for (int i = 1; i <= 3; ++i)
                outcomes.push_back(alternative->Outcome(i)->ItemKey());
        // Build runs several times in one test, so a score may already exist for a pair. OR
        // REPLACE overwrites it instead of failing on the key.
        for (qint32 outcome : outcomes)
            for (qint32 issue : issues)
                Exec(QStringLiteral("INSERT OR REPLACE INTO Scores (OutcomeKey, CriterionKey, "
                                    "Value, Description) VALUES (?1, ?2, 5, ?3)"),
                     {outcome, issue, Rationale(outcome, issue)});
        Reload();
    }
    static QString Rationale(qint32 outcome, qint32 issue)
    {
        return QStringLiteral("%1/%2").arg(outcome).arg(issue);
    }
    qint32 Outcome(int alternative, int i) const
    {
        return g51Alternatives::GetAlternatives()->At(alternative)->Outcome(i)->ItemKey();
    }
    std::vector<qint32> issues;
};

TEST_F(r74SafetyAssessmentTest, EachAlternativesTableLaysTheIssuesAgainstItsOutcomes)
{
    const struct
    {
        int level;
    } cases[] = {{1}, {2}, {3}};
    for (const auto& c : cases) {
        Build(c.level);
        printer.Clear();
        r74SafetyAssessment::PrintSafetyAssessment(printer, options);
        const qint32 worst = g53Outcomes::GetWorstCaseOutcome()->ItemKey();
        for (int a = 1; a <= 2; ++a) {
            const auto cells = TableCells(a - 1);
            std::map<std::pair<long, long>, QString> expected = {
                {{1, 1}, QStringLiteral("Target Outcome")},
                {{1, 3}, QStringLiteral("Worst Case Outcome")},
                {{2, 1}, QStringLiteral("Issue: Steep slopes")},
                {{4, 1}, QStringLiteral("Issue: Traffic")}};
            // Below level 3 the worst case column takes its rationale from the shared outcome.
            const qint32 third = c.level == 3 ? Outcome(a, 3) : worst;
            for (int k = 0; k < 2; ++k) {
                // Row 1 holds the outcome headings and row 2 the first issue's name, so the
                // rationales fall on rows 3 and 5.
                const long row = 3 + 2 * k;
                expected[{row, 1}] = Rationale(Outcome(a, 1), issues[size_t(k)]);
                if (c.level > 1)
                    expected[{row, 2}] = Rationale(Outcome(a, 2), issues[size_t(k)]);
                expected[{row, 3}] = Rationale(third, issues[size_t(k)]);
            }
            if (c.level > 1)
                expected[{1, 2}] = QStringLiteral("Fallback Outcome");
            // Comparing whole maps also rejects extra cells, such as a fallback column at level 1.
            EXPECT_EQ(cells, expected) << "level " << c.level << " alternative " << a;
        }
    }
}

TEST_F(r74SafetyAssessmentTest, TheHeadingsStayWithTheRowsUnderThemAndTheTableEndsEmpty)
{
    Build(3);
    r74SafetyAssessment::PrintSafetyAssessment(printer, options);
    const auto adds = printer.CallsOf(QStringLiteral("AddTable"));
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[0].text, QStringLiteral("3600|3600|3600;"));
    EXPECT_EQ(adds[0].header,
              (print::TableRow{QStringLiteral("Alternative A. Direct"), QString(), QString()}));
    // The root and two issues: six rows, the last one empty.
    EXPECT_EQ(TableSettings(0, TableCell::RowCount), QStringList{"-1,0,-1,-1=6"});
    // Settings read as row, column, end row, end column and value, with -1 for an end that is not
    // given. The header, the outcome headings and the issue names are tied to the row below them;
    // rationale rows 3 and 5 are not, so a page may break after them.
    EXPECT_EQ(TableSettings(0, TableCell::KeepWithNext),
              (QStringList{"0,0,-1,-1=1", "1,0,-1,-1=1", "2,0,-1,-1=1", "4,0,-1,-1=1"}));
    EXPECT_EQ(TableSettings(0, TableCell::CategoryRow),
              (QStringList{"2,0,-1,-1=1", "4,0,-1,-1=1"}));
    EXPECT_EQ(TableSettings(0, TableCell::ColumnSpan),
              (QStringList{"0,1,-1,-1=3", "2,1,-1,-1=3", "4,1,-1,-1=3"}));
}

TEST_F(r74SafetyAssessmentTest, WithoutAlternativesOnlyTheTitleIsPrinted)
{
    MakeAlternatives({}, 1);
    r74SafetyAssessment::PrintSafetyAssessment(printer, options);
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("BeginTable")).empty());
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")),
              (QStringList{QStringLiteral("Safety Assessment"), QString()}));
}
