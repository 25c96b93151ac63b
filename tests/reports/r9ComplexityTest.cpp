/*
 * Checks the complexity analysis: a rating line with its rationale, then a checklist in which a
 * category's row is followed by its elements. The tests change properties and factor rows, print,
 * and read the checklist back through the cell helpers. Row numbers are worked out from the number
 * of elements in the categories above, so adding or deleting an element shifts the rows after it.
 * The report picks up changed rows without a Reload in between.
 */
#include "ReportFixtureB.h"

#include "frame/u14Properties.h"
#include "reports/r9Complexity.h"

using print::TableCell;

namespace {

class r9ComplexityTest : public ReportFixtureB
{
protected:
    // Rows of the checklist: the texts of columns 1 to 3, a category's name in column 1.
    QStringList Row(long row) const
    {
        return {CellText(row, 1), CellText(row, 2), CellText(row, 3)};
    }

    // Looks at the first row of the setting's range and takes any such call as a yes, without
    // reading its value.
    bool Kept(long row) const
    {
        for (const auto& call : printer.CallsOf(QStringLiteral("SetTableCell")))
            if (call.setting == TableCell::KeepWithNext && call.range.row == row)
                return true;
        return false;
    }

    // The last setting recorded wins, and 0 means that no row count was set.
    long RowCount() const
    {
        long rows = 0;
        for (const auto& call : printer.CallsOf(QStringLiteral("SetTableCell")))
            if (call.setting == TableCell::RowCount)
                rows = call.value.toLong();
        return rows;
    }
};

} // namespace

TEST_F(r9ComplexityTest, TheRatingLineShowsTheTypeAfterItsBoldLabel)
{
    u14Properties::Property_Set(QStringLiteral("OverheadTeam"), QStringLiteral("3"));
    u14Properties::Property_Set(QStringLiteral("OverheadTeamRationale"),
                                QStringLiteral("Several jurisdictions.\r\nStructures threatened."));
    r9Complexity::PrintComplexity(printer, options);
    const QStringList lines = LinesFrom(QStringLiteral("Incident Complexity Rating:"));
    ASSERT_GE(lines.size(), 6);
    // Bold is switched off after a label and on again before the next, so the value itself prints
    // in normal weight.
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"PrintText: Incident Complexity Rating:   ",
                                            "SetBold: 0", "PrintParagraph: Type 3", "SetBold: 1",
                                            "PrintText: Rationale:   ", "SetBold: 0"}));
    // The rationale goes out as one paragraph with its line break inside, not as one paragraph for
    // each line.
    EXPECT_EQ(lines[6], QStringLiteral("PrintParagraph: Several jurisdictions.\r\nStructures "
                                       "threatened."));
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")).value(0),
              QStringLiteral("Incident Complexity Analysis"));
    EXPECT_TRUE(printer.Lines().contains(QStringLiteral("SetLineSpacing: 2")));

    // missing rows read empty
    Exec(QStringLiteral("DELETE FROM Properties WHERE Property LIKE 'OverheadTeam%'"));
    printer.Clear();
    r9Complexity::PrintComplexity(printer, options);
    const QStringList paragraphs = Texts(QStringLiteral("PrintParagraph"));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Type ")));
}

TEST_F(r9ComplexityTest, EveryCategoryIsFollowedByItsElementsMarkedPresentOrNot)
{
    // Rating 2 puts an X in the YES column. Rating 0 puts a dash in the NO column.
    Exec(QStringLiteral("UPDATE ComplexityFactors SET Rating = 2 WHERE CategoryKey = 1 AND "
                        "FactorNumber IN (2, 4)"));
    Exec(QStringLiteral("UPDATE ComplexityFactors SET Rating = 0 WHERE CategoryKey = 2"));
    Exec(QStringLiteral("INSERT INTO ComplexityFactors (CategoryKey, FactorNumber, Name, Rating) "
                        "VALUES (1, 5, 'Fire behaviour beyond the forecast', 2)"));
    r9Complexity::PrintComplexity(printer, options);

    const auto tables = printer.CallsOf(QStringLiteral("AddTable"));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].text, QStringLiteral("^360|^360|4500;"));
    EXPECT_EQ(tables[0].header, (print::TableRow{"NO  YES   FACTOR", "", ""}));

    // The category takes row 1, so element n of it stands on row n + 1: elements 2 and 4 on rows 3
    // and 5, and the added element 5 on row 6. The second category follows on row 7.
    EXPECT_EQ(Row(1), (QStringList{"Fire Behavior", "", ""}));
    EXPECT_EQ(Row(2).mid(0, 2), (QStringList{"-", ""}));
    EXPECT_EQ(Row(3).mid(0, 2), (QStringList{"", "X"}));
    EXPECT_EQ(Row(5).mid(0, 2), (QStringList{"", "X"}));
    EXPECT_EQ(Row(6), (QStringList{"", "X", "Fire behaviour beyond the forecast"}));
    EXPECT_EQ(Row(7), (QStringList{"Resources Committed", "", ""}));
    EXPECT_EQ(Row(8).mid(0, 2), (QStringList{"-", ""}));
    // rows of a category stay together; its last element may part from the next category
    for (long row = 1; row <= 5; ++row)
        EXPECT_TRUE(Kept(row)) << row;
    EXPECT_FALSE(Kept(6));
    // eight categories and the template's 38 elements plus the one added
    EXPECT_EQ(RowCount(), 8 + 38 + 1);
    // The last category has four elements, so with 47 rows its name stands on row 43.
    EXPECT_EQ(Row(RowCount() - 4).value(0), QStringLiteral("Existing Overhead")); // and its four
}

TEST_F(r9ComplexityTest, ACategoryWithoutElementOneStillShowsItsOtherElements)
{
    Exec(
        QStringLiteral("DELETE FROM ComplexityFactors WHERE CategoryKey = 1 AND FactorNumber = 1"));
    Exec(QStringLiteral("DELETE FROM ComplexityFactors WHERE CategoryKey = 2"));
    r9Complexity::PrintComplexity(printer, options);
    // Three elements are left on rows 2 to 4, so the next category moves up to row 5. A report
    // that took the category's name from its first element would lose the heading here.
    EXPECT_EQ(Row(1).value(0), QStringLiteral("Fire Behavior"));
    EXPECT_TRUE(CellText(2, 3).startsWith(QStringLiteral("Potential exists for blowup")));
    EXPECT_EQ(Row(5).value(0), QStringLiteral("Resources Committed"));
    // a category with no elements at all is its row alone
    EXPECT_EQ(Row(6).value(0), QStringLiteral("Resources Threatened"));
    // One element goes from the first category and five from the second, while both category rows
    // stay: 8 + 38 - 1 - 5 = 40.
    EXPECT_EQ(RowCount(), 8 + 38 - 1 - 5);
}
