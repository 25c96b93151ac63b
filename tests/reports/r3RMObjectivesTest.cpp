/*
 * Checks the objectives section on the topics under item 21. SetUp empties that branch, so each
 * test knows the full list of paragraphs: the title and an empty line, then a heading, a body and
 * an empty line for each area added.
 */
#include "ReportFixtureA.h"

#include "reports/r3RMObjectives.h"

#include <gtest/gtest.h>

class r3RMObjectivesTest : public ReportFixtureA
{
protected:
    void SetUp() override
    {
        // The base has to be set up before Exec can change its data.
        ReportFixtureA::SetUp();
        Exec(QStringLiteral("DELETE FROM Items WHERE ParentKey = 21"));
        Reload();
    }
};

TEST_F(r3RMObjectivesTest, EveryAreaPrintsItsHeadingAndObjectivesInOrder)
{
    AddTopic(21, QStringLiteral("Wilderness"), RichBody(QStringLiteral("Let it burn")));
    AddTopic(21, QStringLiteral("Grove"), RichBody(QStringLiteral("Keep it out")));
    Reload();
    r3RMObjectives::PrintRMObjectives(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")),
              (QStringList{QStringLiteral("Resource Management Objectives"), QString(),
                           QStringLiteral("Wilderness"), RichBody(QStringLiteral("Let it burn")),
                           QString(), QStringLiteral("Grove"),
                           RichBody(QStringLiteral("Keep it out")), QString()}));
    const QStringList lines = LinesFrom(QStringLiteral("SetTopMargin: 1440"));
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{"SetTopMargin: 1440", "SetLeftMargin: 2880", "SetRightMargin: 1440",
                           "SetFontSize: 11", "SetCurrentY: 1440"}));
    // The section works with a left margin of 2880, which must be undone by the time it returns.
    EXPECT_EQ(printer.LeftMargin(), 720);
}

TEST_F(r3RMObjectivesTest, WithoutAreasOnlyTheTitleIsPrinted)
{
    r3RMObjectives::PrintRMObjectives(printer, options);
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")),
              (QStringList{QStringLiteral("Resource Management Objectives"), QString()}));
}
