/*
 * Checks the complexity worksheet, where twelve elements are rated 1 to 5 and each rating is
 * multiplied by the weight of its element. The products add up to a total, and the total gives the
 * rating shown in words. Tests put ratings into MarvikComplexity first and then call Setup, which
 * loads them; after that a digit typed or pasted is checked, written and added up at once, without
 * a further call. A value that is refused leaves both the box and the table as they were.
 */
#include "PlanFixture.h"

#include "frame/ui/WorksheetDispatch.h"
#include "plan/frm23Complexity.h"
#include "tests/support/TypedInputs.h"
#include "worksheets/common/TextBox.h"

#include <QApplication>
#include <QLabel>

namespace {

class Complexity : public PlanFixture
{
protected:
    QVariant Stored(int key)
    {
        return Value("SELECT Value FROM MarvikComplexity WHERE Key = ?1", {key});
    }
    void StoreAll(const std::array<int, 12>& values)
    {
        // Keys run from 1 while the array runs from 0. These are updates, so a row that has been
        // deleted is not brought back by this helper.
        for (int key = 1; key <= 12; ++key)
            Exec("UPDATE MarvikComplexity SET Value = ?1 WHERE Key = ?2", {values[key - 1], key});
    }
    // Types into a box as the user does: entering it selects its digit.
    static void TypeInto(TextBox* box, const QString& text)
    {
        box->selectAll();
        Type(box, text);
    }
};

TEST_F(Complexity, TotalsAndRatingFollowTheValuesShown)
{
    OpenFile();
    {
        // This form sees the file before any rating and is gone at the end of the block, before
        // StoreAll changes the rows.
        marvik::frm23Complexity form;
        form.Setup();
        EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w23"));
        EXPECT_EQ(form.HelpContextID(), 3230);
        for (int key = 1; key <= 12; ++key) {
            EXPECT_TRUE(form.txtValue(key)->Text().isEmpty()) << key;
            EXPECT_EQ(form.lblProduct(key)->text(), QStringLiteral("0")) << key;
        }
        EXPECT_EQ(form.lblTotal()->text(), QStringLiteral("0"));
        EXPECT_EQ(form.lblRating()->text(), QStringLiteral("Low"));
    }
    // Elements 1 and 2 weigh 5 each and the other ten weigh 30 together, so the total is 15 + 15 +
    // 2 * 30 = 90, the highest total these checks show as Low.
    StoreAll({3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    marvik::frm23Complexity form;
    form.Setup();
    EXPECT_EQ(form.txtValue(1)->Text(), QStringLiteral("3"));
    EXPECT_EQ(form.lblProduct(1)->text(), QStringLiteral("15"));
    EXPECT_EQ(form.lblTotal()->text(), QStringLiteral("90"));
    EXPECT_EQ(form.lblRating()->text(), QStringLiteral("Low"));
    // Element 12 has weight 1, so going from 2 to 3 adds one point: 91, which is already Moderate.
    // The pair 90 and 91 pins the border between the two ratings.
    TypeInto(form.txtValue(12), QStringLiteral("3"));
    EXPECT_EQ(Stored(12).toInt(), 3);
    EXPECT_EQ(form.lblProduct(12)->text(), QStringLiteral("3"));
    EXPECT_EQ(form.lblTotal()->text(), QStringLiteral("91"));
    EXPECT_EQ(form.lblRating()->text(), QStringLiteral("Moderate"));
    // The next digit typed replaces this one.
    EXPECT_EQ(form.txtValue(12)->selectedText(), QStringLiteral("3"));
}

TEST_F(Complexity, OnlyTheDigitsOneToFiveAreTaken)
{
    OpenFile();
    StoreAll({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    marvik::frm23Complexity form;
    form.Setup();
    TextBox* box = form.txtValue(1);
    // 6 and 0 lie just outside the scale on either side; the letter and the blank are no digits at
    // all.
    for (const char* typed : {"6", "0", "a", " "}) {
        TypeInto(box, QString::fromLatin1(typed));
        EXPECT_EQ(box->Text(), QStringLiteral("2")) << typed;
    }
    Press(box, Qt::Key_Backspace);
    Press(box, Qt::Key_Delete);
    EXPECT_EQ(box->Text(), QStringLiteral("2"));
    TypeInto(box, QStringLiteral("4"));
    EXPECT_EQ(box->Text(), QStringLiteral("4"));
    EXPECT_EQ(Stored(1).toInt(), 4);
    EXPECT_EQ(form.lblProduct(1)->text(), QStringLiteral("20"));
}

// A value that comes by the clipboard, or a box emptied by a cut, is refused: the box shows the
// stored value again and the number field keeps it.
TEST_F(Complexity, APastedOrEmptiedValueIsRefusedInsteadOfWritten)
{
    OpenFile();
    StoreAll({0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    marvik::frm23Complexity form;
    form.Setup();
    TextBox* box = form.txtValue(2);
    fake.PresetClipboard(QStringLiteral("7"));
    box->selectAll();
    box->EditClipboard(3);
    EXPECT_EQ(box->Text(), QStringLiteral("3"));
    box->selectAll();
    box->EditClipboard(1);
    EXPECT_EQ(box->Text(), QStringLiteral("3"));
    EXPECT_EQ(Stored(2).toInt(), 3);
    // A pasted digit within the scale is taken and written, so it is the value that gets refused
    // and not the way it came.
    fake.PresetClipboard(QStringLiteral("5"));
    box->selectAll();
    box->EditClipboard(3);
    EXPECT_EQ(Stored(2).toInt(), 5);
    // An element never rated goes back to empty.
    box = form.txtValue(3);
    fake.PresetClipboard(QStringLiteral("x"));
    box->EditClipboard(3);
    EXPECT_TRUE(box->Text().isEmpty());
    EXPECT_EQ(Stored(3).toInt(), 0);
    // Element 2 gives 5 * 5 = 25, and the refused paste into element 3 adds nothing.
    EXPECT_EQ(form.lblTotal()->text(), QStringLiteral("25"));
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(Complexity, AStoredValueOutsideTheScaleShowsAsNotRatedAndAMissingRowComesBack)
{
    OpenFile();
    // The 7 must count as not rated in the total as well as in the box: with weight 5 it would
    // make 35 + 1 = 36, where 1 is expected.
    StoreAll({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    Exec("DELETE FROM MarvikComplexity WHERE Key = 6");
    marvik::frm23Complexity form;
    form.Setup();
    EXPECT_TRUE(form.txtValue(1)->Text().isEmpty());
    EXPECT_EQ(form.lblTotal()->text(), QStringLiteral("1"));
    // With row 6 gone, an update of its value would change nothing. The row has to be inserted
    // again with its dimension text and weight, not just the rating.
    TypeInto(form.txtValue(6), QStringLiteral("2"));
    EXPECT_EQ(Stored(6).toInt(), 2);
    EXPECT_EQ(Value("SELECT Dimension FROM MarvikComplexity WHERE Key = 6").toString(),
              QStringLiteral("Improvements to be protected"));
    EXPECT_EQ(Value("SELECT Weight FROM MarvikComplexity WHERE Key = 6").toInt(), 3);
}

TEST_F(Complexity, TheArrowsAndEnterMoveBetweenTheBoxesAndStopAtTheEnds)
{
    OpenFile();
    marvik::frm23Complexity form;
    form.Setup();
    if (!ShowActive(&form))
        GTEST_SKIP() << "no focus on this platform";
    form.txtValue(1)->setFocus();
    Press(form.txtValue(1), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form.txtValue(1));
    Press(form.txtValue(1), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), form.txtValue(2));
    Press(form.txtValue(2), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.txtValue(3));
    Press(form.txtValue(3), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form.txtValue(2));
    form.txtValue(12)->setFocus();
    Press(form.txtValue(12), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.txtValue(12));
}

} // namespace

// The plan program's number entries are the one-digit values: of the texts every entry of the
// programs is given, a box keeps its first character, and takes it only when it is 1 to 5.
TEST_F(Complexity, AValueBoxGivenTheTypedTextsOfEveryNumberEntryTakesADigitOnly)
{
    OpenFile();
    StoreAll({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Expected values by position in TypedInputs. The array takes its size from there, so an input
    // added without a value here would be expected to store 0.
    const std::array<int, TypedInputs.size()> stored = {1, 1, 2, 2, 3};
    for (size_t i = 0; i < TypedInputs.size(); ++i) {
        SCOPED_TRACE(TypedInputs[i]);
        // A new form each round starts from what the round before stored; the first one starts
        // from 4, a value no round expects.
        marvik::frm23Complexity form;
        form.Setup();
        fake.PresetClipboard(QString::fromLatin1(TypedInputs[i]));
        form.txtValue(1)->selectAll();
        form.txtValue(1)->EditClipboard(3);
        EXPECT_EQ(Stored(1).toInt(), stored[i]);
    }
}
