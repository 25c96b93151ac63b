/*
 * Exercises the flat objectives worksheet over a newly opened file: which objectives it lists,
 * when an edit reaches the grid, and when it reaches the file. Each test calls Show first, since
 * the other helpers look up controls of the worksheet on screen. The tests then work the name box,
 * the body editor and the grid, and read the Objectives table by SQL, so that what is shown and
 * what is stored are checked apart.
 */
#include "BasicFixture.h"

#include "basic/frm33Objectives.h"
#include "model/c41Objective.h"
#include "model/g41Objectives.h"
#include "platform/grid/FlexGrid.h"
#include "platform/richedit/RichEdit.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"

#include <QLabel>
#include <QPushButton>

namespace {

class FlatObjectives : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        OpenFile();
    }
    basic::frm33Objectives* Show() { return ShowForm<basic::frm33Objectives>(); }
    grid::FlexGrid* Grid() const { return Control<grid::FlexGrid>(QStringLiteral("Grid1")); }
    TextBox* Name() const { return Control<TextBox>(QStringLiteral("txtName")); }
    // Starts at row 1 because row 0 holds the heading.
    QStringList GridTexts() const
    {
        QStringList texts;
        for (int row = 1; row < Grid()->Rows(); ++row)
            texts << Grid()->TextMatrix(row, 0);
        return texts;
    }
    // A column name cannot be a bound parameter, so the field is put into the SQL text and only
    // the key is bound.
    QVariant Stored(qint32 key, const char* field)
    {
        return Value(
            QStringLiteral("SELECT %1 FROM Objectives WHERE Key = ?1").arg(QLatin1String(field)),
            {key});
    }
};

TEST_F(FlatObjectives, ListsTheRootsChildrenOnlyUnindentedWithNothingToAddOrDelete)
{
    Show();
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("Objective"));
    EXPECT_EQ(GridTexts(), (QStringList{"Economic", "Environmental", "Social", "Fire Management"}));
    for (int row = 1; row < Grid()->Rows(); ++row)
        EXPECT_NE(Grid()->CellBackColor(row, 0), FormColors::LightGreen) << row;
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_EQ(Name()->Text(), QStringLiteral("Economic"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblName"))->text(), QStringLiteral("Objective Name"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblInstructions"))->text(),
              QStringLiteral("You may fill in a narrative for each objective listed below."));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Label3"))->text(),
              QStringLiteral("Fire Management Objectives"));
    // These buttons exist but are hidden, unlike cboRMAs below, which is not there at all.
    // isVisibleTo also gives an answer when the form itself is not on screen.
    for (const char* button : {"cmdAdd", "cmdDelete"})
        EXPECT_FALSE(Control<QPushButton>(QString::fromLatin1(button))->isVisibleTo(form.get()))
            << button;
    // No resource objectives beside them.
    EXPECT_EQ(Control<QWidget>(QStringLiteral("cboRMAs")), nullptr);
    EXPECT_FALSE(Control<QWidget>(QStringLiteral("pnlHeader(2)"))->isVisibleTo(form.get()));
    // This worksheet checks its spelling without the custom dictionary.
    EXPECT_TRUE(
        Control<TopicSpellChecker>(QStringLiteral("VSSpell1"))->CustomDictionary().isEmpty());
}

TEST_F(FlatObjectives, ARenameShowsWhileTypingAndIsWrittenWhenAnotherRowIsEntered)
{
    Show();
    const QList<qint32> keys = FlatObjectiveKeys();
    // Without the selection the typed text would be added to "Economic" instead of replacing it.
    Name()->selectAll();
    Type(Name(), QStringLiteral("Costs"));
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("Costs"));
    // The grid already shows the new name while the file keeps the old one: typing alone writes
    // nothing.
    EXPECT_EQ(Stored(keys[0], "Name").toString(), QStringLiteral("Economic"));
    Type(Control<richedit::RichEdit>(QStringLiteral("txtBody")), QStringLiteral("Keep it low"));

    // Entering row 3, "Social", is what writes row 1, whose key is keys[0].
    Grid()->SetRow(3);

    EXPECT_EQ(Stored(keys[0], "Name").toString(), QStringLiteral("Costs"));
    const QString body = Stored(keys[0], "Explanation").toString();
    EXPECT_TRUE(body.contains(QStringLiteral("Keep it low")));
    // The body must end in exactly one paragraph mark; a doubled mark would pass this check too,
    // so the next one rules it out.
    EXPECT_TRUE(body.endsWith(QStringLiteral("\\par }")));
    EXPECT_FALSE(body.endsWith(QStringLiteral("\\par \\par }")));
    EXPECT_EQ(Name()->Text(), QStringLiteral("Social"));
}

TEST_F(FlatObjectives, AnUntouchedObjectiveWritesNothing)
{
    Show();
    // A name in the file that differs from what a save would write shows any write.
    const qint32 key = FlatObjectiveKeys()[1];
    Exec(QStringLiteral("UPDATE Objectives SET Explanation = 'plain' WHERE Key = ?1"), {key});
    // Enters and leaves row 2, the objective of keys[1], then saves the whole worksheet, so both
    // ways of writing are tried without an edit.
    Grid()->SetRow(2);
    Grid()->SetRow(1);
    form->SaveChanges();
    EXPECT_EQ(Stored(key, "Explanation").toString(), QStringLiteral("plain"));
}

} // namespace
