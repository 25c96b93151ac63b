/*
 * Tests the form that edits the areas in the ManagementGoals table: a list of rows, with a heading
 * box and a body box for the current one. The tests press the form's buttons and type into its
 * boxes, then compare the list with what SQL reads back. Add inserts its row at once, but typed
 * text stays in the boxes until the row is left, Update runs or the form unloads. Prompts are
 * answered from a queue in the fake, so an answer has to be queued before the click that asks.
 */
#include "prep/frm2RMAs.h"
#include "tests/prep/PrepFixture.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QPushButton>

namespace {

using namespace SmallAnalysisSteps;

class frm2RMAsTest : public PrepFormFixture<vure::frm2RMAs>
{
protected:
    // Leaves the new row current with its text still in the boxes. Adding a second area leaves the
    // first and so writes it, which the tests below build on.
    void AddArea(const QString& heading, const QString& body)
    {
        ClickButton(form->cmdAdd());
        QTest::keyClicks(form->txtHeading(), heading);
        QTest::keyClicks(form->txtBody(), body);
    }
    QString StoredArea(int key) const
    {
        // A heading that is still NULL comes back as an empty string, so a row just added and not
        // yet written reads as empty.
        return Value(QStringLiteral("SELECT ManagementArea FROM ManagementGoals WHERE Key = ?1"),
                     {key})
            .toString();
    }
};

TEST_F(frm2RMAsTest, EmptyFileOffersOnlyAdd)
{
    Show();
    EXPECT_EQ(form->lstRMAs()->count(), 0);
    EXPECT_FALSE(form->txtHeading()->isEnabled());
    EXPECT_FALSE(form->txtBody()->isEnabled());
    EXPECT_FALSE(form->cmdDelete()->isEnabled());

    ClickButton(form->cmdAdd());
    ASSERT_EQ(form->lstRMAs()->count(), 1);
    EXPECT_EQ(form->lstRMAs()->ListIndex(), 0);
    EXPECT_TRUE(form->txtHeading()->isEnabled());
    EXPECT_TRUE(form->txtHeading()->Text().isEmpty());
    EXPECT_TRUE(form->cmdDelete()->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->txtHeading());
    // The row is in the table before anything is typed, with NULL as its heading.
    EXPECT_EQ(Count(QStringLiteral("ManagementGoals"), QStringLiteral("ManagementArea IS NULL")),
              1);
}

TEST_F(frm2RMAsTest, TypedAreaFollowsInTheListAndIsWrittenWhenTheRowIsLeft)
{
    Show();
    AddArea(QStringLiteral("Wilderness"), QStringLiteral("Minimum impact tactics."));
    EXPECT_EQ(form->lstRMAs()->List(0), QStringLiteral("Wilderness"));
    // The list carries the row's key as item data, which leads from an entry to its table row.
    const int first = form->lstRMAs()->ItemData(0);
    EXPECT_TRUE(StoredArea(first).isEmpty());
    AddArea(QStringLiteral("Range"), QStringLiteral("Protect"));
    // Return puts a line break in the body, which is stored as CR LF.
    QTest::keyClick(form->txtBody(), Qt::Key_Return);
    QTest::keyClicks(form->txtBody(), QStringLiteral("fences."));
    EXPECT_EQ(StoredArea(first), QStringLiteral("Wilderness"));
    const int second = form->lstRMAs()->ItemData(1);
    // Going back to the first entry leaves the second, which writes its body.
    ClickEntry(form->lstRMAs(), QStringLiteral("Wilderness"));
    EXPECT_EQ(
        Value(QStringLiteral("SELECT Explanation FROM ManagementGoals WHERE Key = ?1"), {second})
            .toString(),
        QStringLiteral("Protect\r\nfences."));
    EXPECT_EQ(form->txtBody()->Text(), QStringLiteral("Minimum impact tactics."));

    // Leaving the step unloads the form, which writes the shown row.
    QTest::keyClick(form->txtHeading(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(form->txtHeading(), QStringLiteral(" Area"));
    form->Form_Unload();
    EXPECT_EQ(StoredArea(first), QStringLiteral("Wilderness Area"));
}

TEST_F(frm2RMAsTest, HeadingTakesEightyCharactersWithLineBreaks)
{
    Show();
    ClickButton(form->cmdAdd());
    // 79 letters and a CR LF would make 81, over the limit of 80. The break is refused, y brings
    // the text to 80 and z is refused too.
    QTest::keyClicks(form->txtHeading(), QString(79, QLatin1Char('x')));
    QTest::keyClick(form->txtHeading(), Qt::Key_Return);
    QTest::keyClicks(form->txtHeading(), QStringLiteral("yz"));
    // The line break counts two, as CR LF: it does not fit, one more letter does.
    EXPECT_EQ(form->txtHeading()->Text(), QString(79, QLatin1Char('x')) + QLatin1Char('y'));
    form->txtHeading()->SetText(QString());
    QTest::keyClicks(form->txtHeading(), QStringLiteral("North"));
    QTest::keyClick(form->txtHeading(), Qt::Key_Return);
    QTest::keyClicks(form->txtHeading(), QStringLiteral("Fork"));
    // Update writes the shown row without leaving it.
    form->Update();
    EXPECT_EQ(StoredArea(form->lstRMAs()->ItemData(0)), QStringLiteral("North\r\nFork"));
}

TEST_F(frm2RMAsTest, DeleteAsksAndThenReloadsTheListInKeyOrder)
{
    Show();
    for (const char* name : {"One", "Two", "Three"})
        AddArea(QString::fromLatin1(name), QString());
    ClickEntry(form->lstRMAs(), QStringLiteral("Two"));
    fake.QueueAnswer(ui::Answer::No);
    ClickButton(form->cmdDelete());
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages().front().text, QStringLiteral("Do you really want to delete Two"));
    EXPECT_EQ(fake.Messages().front().title, QStringLiteral("Delete"));
    EXPECT_EQ(Count(QStringLiteral("ManagementGoals")), 3);

    fake.QueueAnswer(ui::Answer::Yes);
    ClickButton(form->cmdDelete());
    EXPECT_EQ(Entries(form->lstRMAs()),
              (QStringList{QStringLiteral("One"), QStringLiteral("Three")}));
    // Two stood at index 1, yet the reload goes back to the first entry rather than to a neighbour
    // of the deleted one.
    EXPECT_EQ(form->lstRMAs()->ListIndex(), 0);
    EXPECT_EQ(form->txtHeading()->Text(), QStringLiteral("One"));
    EXPECT_EQ(Count(QStringLiteral("ManagementGoals")), 2);

    // Each delete asks again, so each needs its own answer. With the last row gone the form is
    // back in the state of an empty file.
    for (int i = 0; i < 2; ++i) {
        fake.QueueAnswer(ui::Answer::Yes);
        ClickButton(form->cmdDelete());
    }
    EXPECT_EQ(form->lstRMAs()->count(), 0);
    EXPECT_FALSE(form->txtHeading()->isEnabled());
    EXPECT_TRUE(form->txtHeading()->Text().isEmpty());
    EXPECT_FALSE(form->cmdDelete()->isEnabled());
    EXPECT_EQ(Count(QStringLiteral("ManagementGoals")), 0);
}

TEST_F(frm2RMAsTest, StoredAreasShowInTheOrderTheyWereMadeFirstOneShown)
{
    // Zeta goes in before Alpha, so an alphabetical list would fail here.
    for (const char* name : {"Zeta", "Alpha"})
        Db().Execute(QStringLiteral("INSERT INTO ManagementGoals (ManagementArea, Explanation) "
                                    "VALUES (?1, 'text')"),
                     {QString::fromLatin1(name)});
    Show();
    EXPECT_EQ(Entries(form->lstRMAs()),
              (QStringList{QStringLiteral("Zeta"), QStringLiteral("Alpha")}));
    EXPECT_EQ(form->txtHeading()->Text(), QStringLiteral("Zeta"));
    EXPECT_TRUE(form->cmdDelete()->isEnabled());
    // Showing a row is no change: leaving it writes nothing.
    const dao::ChangeMark mark = Db().TableChangeMark(QStringLiteral("ManagementGoals"));
    ClickEntry(form->lstRMAs(), QStringLiteral("Alpha"));
    form->Form_Unload();
    EXPECT_EQ(Db().TableChangeMark(QStringLiteral("ManagementGoals")), mark);
}

} // namespace
