/*
 * Checks the objectives table, which is recorded as a header row and then one TableString call for
 * each category or objective, with descriptions printed as paragraphs in between. SetUp cuts the
 * data down to one category with three active objectives. The later tests change priorities with
 * further SQL and call Reload before printing. The last test compares the recorded calls with the
 * finished pages.
 */
#include "ReportFixtureA.h"

#include "platform/print/LayoutEngine.h"
#include "reports/r4Objectives.h"
#include "reports/u8Print.h"

#include <gtest/gtest.h>

class r4ObjectivesTest : public ReportFixtureA
{
protected:
    void SetUp() override
    {
        ReportFixtureA::SetUp();
        // Economic (3) keeps three objectives with a priority; the other categories lose all
        // theirs and drop out.
        Exec(QStringLiteral("UPDATE Objectives SET Priority = 0, Explanation = '' WHERE Key > 3"));
        Exec(QStringLiteral("UPDATE Objectives SET Explanation = '' WHERE Key = 3"));
        // This and the next update make exceptions to the zeroing of all keys above 3, so they
        // must come after it. Keys 4, 6 and 7 end up with 10, 5 and 5; any other key above 3 stays
        // at 0 and is not printed.
        Exec(QStringLiteral("UPDATE Objectives SET Priority = 10, Explanation = ?1 WHERE Key = 4"),
             {RichBody(QStringLiteral("Keep the cost down"))});
        Exec(QStringLiteral("UPDATE Objectives SET Priority = 5 WHERE Key IN (6, 7)"));
        Reload();
    }

    QList<print::TableRows> RowsOfTables() const
    {
        QList<print::TableRows> rows;
        for (const auto& call : printer.CallsOf(QStringLiteral("TableString")))
            rows << call.rows;
        return rows;
    }
};

TEST_F(r4ObjectivesTest, ActiveObjectivesPrintUnderTheirCategoriesWithPriorityAndWeight)
{
    r4Objectives::PrintObjectives(printer, options);
    const auto tables = printer.CallsOf(QStringLiteral("TableString"));
    ASSERT_EQ(tables.size(), 5u);
    EXPECT_EQ(tables[0].text, QStringLiteral("7800|>2100!|^800;"));
    EXPECT_EQ(tables[0].rows,
              (print::TableRows{{QStringLiteral("Objective"), QStringLiteral("Priority (high=10)"),
                                 QStringLiteral("Weight")}}));
    for (size_t i = 1; i < tables.size(); ++i)
        EXPECT_EQ(tables[i].text, QStringLiteral("7800|>2100|^800;"));
    // The weight is the share of the total priority, 10 + 5 + 5 = 20, so 10 / 20 gives 0.50 and 5
    // / 20 gives 0.25. The category row holds just its name.
    EXPECT_EQ(
        RowsOfTables().mid(1),
        (QList<print::TableRows>{{{QStringLiteral("Economic")}},
                                 {{QStringLiteral("   Minimize suppression cost"),
                                   QStringLiteral("10"), QStringLiteral("0.50")}},
                                 {{QStringLiteral("   Protect range and grazing resources"),
                                   QStringLiteral("5"), QStringLiteral("0.25")}},
                                 {{QStringLiteral("   Protect private property and improvements"),
                                   QStringLiteral("5"), QStringLiteral("0.25")}}}));
    // The heading row is bold over a border 2; objective rows plain.
    const QStringList lines = printer.Lines();
    // Gives the three calls recorded right before the row. The text must match the whole recorded
    // line, column format included.
    const auto before = [&lines](const QString& row) {
        const qsizetype at = lines.indexOf(row);
        return lines.mid(at - 3, 3);
    };
    EXPECT_EQ(before(QStringLiteral("TableString: 7800|>2100|^800; [Economic]")),
              (QStringList{"SetSpacingBefore: 120", "SetTableBorder: 2", "SetBold: 1"}));
    // Only the description that is there is printed, indented under its row.
    const QStringList paragraphs = Texts(QStringLiteral("PrintParagraph"));
    EXPECT_EQ(paragraphs, (QStringList{QStringLiteral("Objectives"), QString(),
                                       RichBody(QStringLiteral("Keep the cost down"))}));
    const qsizetype description = lines.indexOf(QStringLiteral("SetLeftIndent: 1440"));
    ASSERT_GE(description, 0);
    // The indent alone does not move the current position, so it is checked too: 2160 is the
    // indent of 1440 plus 720.
    EXPECT_EQ(lines.value(description + 1), QStringLiteral("SetCurrentX: 2160"));
    EXPECT_EQ(printer.SpacingBefore(), 0);
    EXPECT_EQ(printer.RightMargin(), 720);
    // Zero means that each printer state saved through u8Print was also restored.
    EXPECT_EQ(u8Print::SavedCount(), 0);
}

TEST_F(r4ObjectivesTest, ARootWithoutPriorityLeavesTheFirstCategoryInTheTable)
{
    // Key 1 is the root, which gets no row of its own. Code that always skipped the first active
    // entry would lose Economic here.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 0 WHERE Key = 1"));
    Reload();
    r4Objectives::PrintObjectives(printer, options);
    const auto tables = printer.CallsOf(QStringLiteral("TableString"));
    ASSERT_EQ(tables.size(), 5u);
    EXPECT_EQ(tables[1].rows, (print::TableRows{{QStringLiteral("Economic")}}));
}

TEST_F(r4ObjectivesTest, OnlyTheRootLeftPrintsTheHeaderRowAlone)
{
    // Without an active objective Economic drops out as well, and the root, which keeps its
    // priority, still gives no row.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 0 WHERE Key > 3"));
    Reload();
    r4Objectives::PrintObjectives(printer, options);
    EXPECT_EQ(printer.CallsOf(QStringLiteral("TableString")).size(), 1u);
}

TEST_F(r4ObjectivesTest, ALongTableRestartsOnEachPageWithItsHeaderRow)
{
    QString description;
    for (int i = 0; i < 4; ++i)
        description += QStringLiteral("A description long enough to take a few lines of the "
                                      "table, as the objectives of a team often are. ");
    // Everything above key 3 becomes active with a description of several lines, which is enough
    // to overrun a page.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 5, Explanation = ?1 WHERE Key > 3"),
         {RichBody(description)});
    Reload();
    r4Objectives::PrintObjectives(printer, options);
    const auto& pages = printer.Engine()->Pages();
    // With a single page the loop below would find no break and check nothing.
    ASSERT_GE(pages.size(), 2u);
    const QStringList lines = printer.Lines();
    int breaks = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // NewPageEvent shares the prefix and would otherwise be counted as a break of its own.
        if (!lines[i].startsWith(QLatin1String("NewPage")) || lines[i].startsWith("NewPageEvent"))
            continue;
        ++breaks;
        // The break is made below 12000, and the next page starts with the header row at 1620.
        const QStringList after = lines.mid(i);
        const qsizetype y = after.indexOf(QStringLiteral("SetCurrentY: 1620"));
        ASSERT_GE(y, 0);
        qsizetype table = y;
        // Other calls may stand between the new position and the row. If no row follows, the
        // search stops at the end of the record, where value gives an empty string and the check
        // fails.
        while (table < after.size() && !after[table].startsWith(QLatin1String("TableString")))
            ++table;
        EXPECT_TRUE(after.value(table).startsWith(
            QStringLiteral("TableString: 7800|>2100!|^800; [Objective")))
            << after.value(table).toStdString();
    }
    // Each page after the first must come from a NewPage call. Text that overflowed by itself
    // would add a page without one.
    EXPECT_EQ(breaks, int(pages.size()) - 1);
    // No text runs into the bottom margin.
    for (const auto& page : pages)
        for (const auto& item : page.items)
            EXPECT_LE(item.Bounds().bottom(), page.height - 720 + 1)
                << item.Text().toStdString() << " " << item.Bounds().top() << "-"
                << item.Bounds().bottom() << " kind " << int(item.kind);
}
