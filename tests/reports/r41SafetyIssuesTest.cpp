/*
 * Prints two safety issues under their root and checks the recorded rows and descriptions. The
 * issues are created and saved through the model and then reloaded, so the section prints what was
 * stored.
 */
#include "ReportFixtureA.h"

#include "model/c41Objective.h"
#include "model/g42SafetyIssues.h"
#include "reports/r41SafetyIssues.h"

#include <gtest/gtest.h>

class r41SafetyIssuesTest : public ReportFixtureA
{
};

TEST_F(r41SafetyIssuesTest, TheRootHeadsTheTableAndIssuesWithoutPriorityStillPrint)
{
    const auto steep = g42SafetyIssues::NewSafetyIssue(QStringLiteral("Steep slopes"), 2);
    const auto traffic = g42SafetyIssues::NewSafetyIssue(QStringLiteral("Road traffic"), 2);
    // A priority of 0 must not drop the issue from the table. The other issue keeps the 10 that a
    // new one starts with.
    traffic->SetPriority(0);
    traffic->SaveChanges();
    steep->SetDescription(RichBody(QStringLiteral("Crews on 60% slopes")));
    steep->SaveChanges();
    Reload();
    r41SafetyIssues::PrintSafetyIssues(printer, options);
    const auto tables = printer.CallsOf(QStringLiteral("TableString"));
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0].rows,
              (print::TableRows{{QStringLiteral("Issue"), QStringLiteral("Priority (high=10)"),
                                 QStringLiteral("Weight")}}));
    EXPECT_EQ(tables[1].rows,
              (print::TableRows{{g42SafetyIssues::AllSafetyIssues()->At(1)->ItemName()}}));
    // The weight is the share of the issues' total priority: 10 / (10 + 0) = 1.00 here and 0 / 10
    // = 0.00 for the next row.
    EXPECT_EQ(tables[2].rows, (print::TableRows{{QStringLiteral("   Steep slopes"),
                                                 QStringLiteral("10"), QStringLiteral("1.00")}}));
    EXPECT_EQ(tables[3].rows, (print::TableRows{{QStringLiteral("   Road traffic"),
                                                 QStringLiteral("0"), QStringLiteral("0.00")}}));
    // Each description is printed under its row: the new issues' and the root's empty rich
    // texts as empty lines.
    const QString none = g42SafetyIssues::AllSafetyIssues()->At(1)->Description();
    // After the first two paragraphs come the descriptions in table order: root, Steep slopes,
    // Road traffic.
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).mid(2),
              (QStringList{none, RichBody(QStringLiteral("Crews on 60% slopes")), none}));
    EXPECT_TRUE(printer.Lines().contains(QStringLiteral("SetTableBorder: 2")));
}
