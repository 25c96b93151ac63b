/*
 * Checks the table of contents worksheet, a grid that shows the records of MarvikContents as an
 * outline of sections and products. Each test acts on the grid or the buttons and then reads the
 * table, since ticks, names, additions and deletions have to reach it. The key kept as row data
 * ties a grid row to its record; positions serve only while their order is known. Names are
 * indented by four blanks in the grid for products, and stored without them.
 */
#include "PlanFixture.h"

#include "frame/ui/WorksheetDispatch.h"
#include "plan/a1Marvik.h"
#include "plan/frm42Contents.h"
#include "platform/grid/FlexGrid.h"
#include "worksheets/common/WorksheetForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using marvik::frm42Contents;

namespace {

// The Table of Contents worksheet on the template's checklist, shown through the main window's
// menus (section 4, worksheet 2), as the user opens it. Grid row i shows checklist key i + 1
// until the outline changes.
class frm42ContentsTest : public PlanFixture
{
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        window = std::make_unique<marvik::frm0_Marvik>();
        window->Start(QString());
        OpenFile();
        a1Marvik::LoadFromFile();
        window->show();
        form = dynamic_cast<frm42Contents*>(ShowWorksheet(4, 2));
        // A menu position that shows some other form gives null here. The failed assertion ends
        // SetUp before the grid is fetched, and the test body does not run.
        ASSERT_NE(form, nullptr);
        grid = form->Grid1();
    }
    QString Stored(qint32 key, const char* field)
    {
        // A column name cannot be bound as a parameter, so it is put into the statement text; the
        // key is bound.
        return Value(QStringLiteral("SELECT %1 FROM MarvikContents WHERE Key = ?")
                         .arg(QLatin1String(field)),
                     {key})
            .toString();
    }
    // Counts records, not grid rows. Both are 24 at the start, because the grid adds a heading row
    // but does not show the record with key 1.
    int Rows() { return Value(QStringLiteral("SELECT COUNT(*) FROM MarvikContents")).toInt(); }
    // Types into the open cell editor as the user does.
    void Type(const QString& text)
    {
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_NE(grid->Editor(), nullptr);
        QTest::keyClicks(grid->Editor(), text);
    }

    // Both belong to the worksheet as last shown, so a test that leaves it and comes back has to
    // fetch them again.
    frm42Contents* form = nullptr;
    grid::FlexGrid* grid = nullptr;
};

} // namespace

TEST_F(frm42ContentsTest, TheOutlineShowsTheSectionsShadedAndTheirProductsIndented)
{
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w42"));
    EXPECT_EQ(form->HelpContextID(), 3420);
    ASSERT_EQ(grid->Rows(), 24);
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral("Documentation Product"));
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Needed"));
    EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("Completed"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("Stage I: Initial Fire Assessment"));
    EXPECT_EQ(grid->TextMatrix(2, 0), QStringLiteral("    Fire situation"));
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(grid->CellBackColor(1, col), FormColors::LightGreen);
        EXPECT_NE(grid->CellBackColor(2, col), FormColors::LightGreen);
    }
    // Row 6 is the section with key 7, which the tests for adding and deleting build on.
    EXPECT_EQ(grid->RowData(6).toInt(), 7);
    EXPECT_EQ(grid->ColDataType(1), grid::DataType::Boolean);
    // The headings of the tick columns show whole.
    EXPECT_FALSE(grid->IsTextCut(0, 1));
    EXPECT_FALSE(grid->IsTextCut(0, 2));
    for (QPushButton* button : {form->cmdAdd(), form->cmdDelete()})
        EXPECT_GE(button->width(), button->sizeHint().width());
    // Sections cannot be deleted; products can.
    EXPECT_FALSE(form->cmdDelete()->isEnabled());
    grid->Select(2, 1);
    EXPECT_TRUE(form->cmdDelete()->isEnabled());
    grid->Select(6, 2);
    EXPECT_FALSE(form->cmdDelete()->isEnabled());
}

TEST_F(frm42ContentsTest, ATickIsWrittenTheMomentItIsMade)
{
    grid->Select(3, 1);
    QTest::keyClick(grid, Qt::Key_Space);
    // Ticks are stored as -1 for set and 0 for clear. Nothing is committed or left before the
    // check.
    EXPECT_EQ(Stored(4, "Needed"), QStringLiteral("-1"));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(Stored(4, "Needed"), QStringLiteral("0"));
    grid->Select(3, 2);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(Stored(4, "Completed"), QStringLiteral("-1"));
    EXPECT_EQ(Stored(4, "Needed"), QStringLiteral("0"));
}

TEST_F(frm42ContentsTest, RenamingAProductStoresTheNameWithoutTheIndentHoweverOftenItChanges)
{
    for (const QString& name : {QStringLiteral("Fire situation map"), QStringLiteral("Maps")}) {
        grid->Select(2, 0);
        ASSERT_TRUE(grid->IsEditing());
        EXPECT_TRUE(grid->EditText().startsWith(QLatin1String("    ")));
        // Selecting all replaces the indent too, so the typed text brings its own four blanks: "
        // Maps" has to be stored as "Maps".
        grid->Editor()->selectAll();
        Type(QStringLiteral("    ") + name);
        grid->CommitPendingEdit();
        EXPECT_EQ(Stored(3, "Name"), name);
        // Moving to another cell makes the next round enter the name cell anew, which opens its
        // editor again.
        grid->Select(3, 1);
    }
    // A section's name is shown as it is stored.
    grid->Select(1, 0);
    grid->Editor()->selectAll();
    Type(QStringLiteral("Stage I"));
    grid->CommitPendingEdit();
    EXPECT_EQ(Stored(2, "Name"), QStringLiteral("Stage I"));
}

TEST_F(frm42ContentsTest, AddSubsectionAddsTheLastProductOfTheSectionWithItsEditorOpen)
{
    // From the section's row and from one of its products alike.
    for (int row : {6, 7}) {
        SCOPED_TRACE(row);
        grid->Select(row, 1);
        const int before = grid->Rows();
        form->cmdAdd()->click();
        ASSERT_EQ(grid->Rows(), before + 1);
        const int added = grid->Row();
        const qint32 key = grid->RowData(added).toInt();
        EXPECT_EQ(Stored(key, "ParentKey"), QStringLiteral("7"));
        // After the section's last product, not after the current row.
        EXPECT_EQ(grid->TextMatrix(added - (row == 6 ? 1 : 2), 0),
                  QStringLiteral("    Stage III need assessment"));
        EXPECT_EQ(grid->Col(), 0);
        ASSERT_TRUE(grid->IsEditing());
        EXPECT_EQ(grid->EditText(), QStringLiteral("    "));
        EXPECT_TRUE(form->cmdDelete()->isEnabled());
        // Nothing is selected first, so the name follows the four blanks already in the editor.
        Type(QStringLiteral("Maps"));
        grid->CommitPendingEdit();
        EXPECT_EQ(Stored(key, "Name"), QStringLiteral("Maps"));
    }
    EXPECT_EQ(Rows(), 26);
}

TEST_F(frm42ContentsTest, DeleteSubsectionKeepsTheGridInStepWithTheTable)
{
    // Product 9 has products of its own, as older files may hold.
    Exec(QStringLiteral("INSERT INTO MarvikContents (Key, Name, ParentKey, ChildKey, SiblingKey) "
                        "VALUES (30, 'Weights', 9, 0, 0)"));
    // The link is set on both sides: the new record names 9 as its parent, and 9 names 30 as its
    // first child.
    Exec(QStringLiteral("UPDATE MarvikContents SET ChildKey = 30 WHERE Key = 9"));
    // The record was written past the form, so the worksheet is left and shown again to build the
    // outline with it.
    window->mnuWorksheet_Click(1);
    form = dynamic_cast<frm42Contents*>(ShowWorksheet(4, 2));
    ASSERT_NE(form, nullptr);
    grid = form->Grid1();
    ASSERT_EQ(grid->TextMatrix(9, 0), QStringLiteral("    Weights"));

    // Asked with the tick column current, the question names the product; No keeps it.
    grid->Select(8, 2);
    // The answer has to be queued before the click, because the question is asked and answered
    // within it.
    fake.QueueAnswer(ui::Answer::No);
    form->cmdDelete()->click();
    EXPECT_EQ(Rows(), 25);
    EXPECT_EQ(
        fake.Messages().back().text,
        QStringLiteral("Do you really want to delete Complexity rating and the entry below it"));

    // Yes removes product 9 together with its child 30, so 25 records become 23.
    fake.QueueAnswer(ui::Answer::Yes);
    form->cmdDelete()->click();
    EXPECT_EQ(Rows(), 23);
    ASSERT_EQ(grid->Rows(), 23);
    // Row 0 holds the headings. The key comes from the row data, since below the deleted rows the
    // key is no longer the row number plus one.
    for (int row = 1; row < grid->Rows(); ++row) {
        const qint32 key = grid->RowData(row).toInt();
        EXPECT_EQ(grid->TextMatrix(row, 0).trimmed(), Stored(key, "Name")) << row;
    }
    EXPECT_EQ(grid->Row(), 8);
    EXPECT_EQ(grid->TextMatrix(8, 0), QStringLiteral("    Stage III need assessment"));
    // Product 8 pointed to the deleted 9 and must now lead to 10, or the chain of products would
    // break there.
    EXPECT_EQ(Stored(8, "SiblingKey"), QStringLiteral("10"));
}

TEST_F(frm42ContentsTest, LeavingTheWorksheetWhileANameIsTypedKeepsTheName)
{
    grid->Select(4, 0);
    grid->Editor()->selectAll();
    Type(QStringLiteral("    Risk assessment, signed"));
    // The editor is still open and CommitPendingEdit is not called, so leaving the worksheet has
    // to commit the name by itself.
    window->mnuWorksheet_Click(3);
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w43"));
    EXPECT_EQ(Stored(5, "Name"), QStringLiteral("Risk assessment, signed"));
}
