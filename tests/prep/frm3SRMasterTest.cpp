/*
 * Tests the form that keeps the SRMasterList table in a grid, one resource to a row, with its
 * position in column 0. Moves and cell edits live in the grid until UpdateTable commits them.
 * Adding and deleting reach the table at once, but the positions they shift wait for the commit
 * too. The tests therefore compare two views, the grid as shown and the rows as stored, before and
 * after a commit. Where a commit should write nothing, they compare the change mark of the
 * recordset taken before and after it.
 */
#include "frame/u11Datafile.h"
#include "platform/dao/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepProperties.h"
#include "prep/frm3SRMaster.h"
#include "prep/u14libProperties.h"
#include "tests/prep/PrepFixture.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"
#include "worksheets/common/TextBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace SmallAnalysisSteps;

class frm3SRMasterTest : public PrepFormFixture<vure::frm3SRMaster>
{
protected:
    // Resources "R1" ... stored in position order.
    void StoreResources(int count)
    {
        // R1 costs 100, R2 200 and so on, and the Sequence equals the number in the name, so a
        // changed order or cost shows which resource it came from.
        for (int i = 1; i <= count; ++i)
            Db().Execute(QStringLiteral("INSERT INTO SRMasterList (Sequence, LongName, ShortName, "
                                        "UnitType, Units, Cost) VALUES (?1, ?2, ?3, 'time', "
                                        "'days', ?4)"),
                         {i, QStringLiteral("R%1").arg(i), QStringLiteral("r%1").arg(i), i * 100});
    }
    // The grid takes the room of a window larger than the form.
    void Show() { PrepFormFixture::Show(1200, 600); }
    grid::FlexGrid* Grid() const { return form->grdMasterList(); }
    QStringList Names() const
    {
        // Row 0 holds the headings, so the data starts at row 1; column 1 is the long name.
        QStringList names;
        for (int row = 1; row < Grid()->Rows(); ++row)
            names << Grid()->TextMatrix(row, 1);
        return names;
    }
    QStringList Positions() const
    {
        QStringList positions;
        for (int row = 1; row < Grid()->Rows(); ++row)
            positions << Grid()->TextMatrix(row, 0);
        return positions;
    }
    // The stored names in Sequence order, with their Sequence.
    QStringList Stored() const
    {
        QStringList rows;
        // Key settles the order of rows with equal Sequence, such as several added ones whose
        // Sequence is still NULL.
        auto rs = Db().OpenRecordset(
            QStringLiteral("SELECT Sequence, LongName FROM SRMasterList ORDER BY Sequence, Key"));
        for (; !rs->IsEOF(); rs->MoveNext())
            rows << rs->Field(QStringLiteral("Sequence")).toString() + QLatin1Char(' ') +
                        rs->Field(QStringLiteral("LongName")).toString();
        return rs->Close(), rows;
    }
    // The click returns while the dialog is still open, so the caller can fill it in and press its
    // buttons. A currentRow of 0 leaves the grid's selection as it is.
    vure::frm3SRMasterAdd* AddDialog(int currentRow)
    {
        if (currentRow > 0)
            Grid()->Select(currentRow, 1);
        ClickButton(form->cmdAdd());
        return form->PendingAdd();
    }
    static void Fill(vure::frm3SRMasterAdd* dialog, const QString& name, const QString& position)
    {
        // The unit type is left alone: a test that wants one clicks it itself.
        QTest::keyClicks(dialog->txtResourceName(), name);
        QTest::keyClicks(dialog->txtShortName(), name.left(3));
        QTest::keyClicks(dialog->txtUnits(), QStringLiteral("shifts"));
        QTest::keyClicks(dialog->txtCost(), QStringLiteral("1500"));
        // setText replaces whatever position the dialog has preset; an empty string clears it.
        dialog->txtPosition()->setText(position);
    }
};

TEST_F(frm3SRMasterTest, ListShowsTheResourcesInPositionOrder)
{
    Show();
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_EQ(Grid()->TextMatrix(0, 2), QStringLiteral("Short Name"));
    EXPECT_TRUE(Grid()->ColHidden(5));
    // The first form goes before the rows are stored, so the second Show loads them afresh.
    form.reset();
    StoreResources(3);
    // Turns 1, 2, 3 into 3, 2, 1, so R3 comes first with its cost of 300.
    Db().Execute(QStringLiteral("UPDATE SRMasterList SET Sequence = 4 - Sequence"));
    Show();
    EXPECT_EQ(Names(),
              (QStringList{QStringLiteral("R3"), QStringLiteral("R2"), QStringLiteral("R1")}));
    EXPECT_EQ(Grid()->DisplayText(1, 4), QStringLiteral("$300"));
}

TEST_F(frm3SRMasterTest, TypedPositionMovesTheRowAndOnlyTheRowsBetweenAreRenumbered)
{
    StoreResources(5);
    Show();
    struct Case
    {
        int row;
        const char* typed;
        QStringList names;
        const char* cell; // what the moved row's cell shows
    };
    // The cases build on each other, so their order matters. A position past the end becomes the
    // last one, 9 giving 5; 0 and text without a number give 1; 2.5 gives 2. In the fourth case R1
    // stands in row 2 because R3 was moved above it, and "-" takes it back to the top.
    const Case cases[] = {
        {5, "1", {"R5", "R1", "R2", "R3", "R4"}, "1"},
        {1, "9", {"R1", "R2", "R3", "R4", "R5"}, "5"},
        {3, "0", {"R3", "R1", "R2", "R4", "R5"}, "1"},
        {2, "-", {"R1", "R3", "R2", "R4", "R5"}, "1"},
        {4, "abc", {"R4", "R1", "R3", "R2", "R5"}, "1"},
        {3, "3", {"R4", "R1", "R3", "R2", "R5"}, "3"},
        {1, "2.5", {"R1", "R4", "R3", "R2", "R5"}, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInCell(Grid(), c.row, 0, QString::fromLatin1(c.typed));
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(Positions(), (QStringList{"1", "2", "3", "4", "5"}));
        // The moved row stays current.
        EXPECT_EQ(Grid()->TextMatrix(Grid()->Row(), 0), QString::fromLatin1(c.cell));
    }
    // The moves are only in the grid until the commit.
    EXPECT_EQ(Stored().first(), QStringLiteral("1 R1"));
    form->UpdateTable();
    // The seven cases together come down to R2 and R4 changing places.
    EXPECT_EQ(Stored(), (QStringList{"1 R1", "2 R4", "3 R3", "4 R2", "5 R5"}));
}

TEST_F(frm3SRMasterTest, CommitWritesOnlyTheRowsThatDiffer)
{
    StoreResources(3);
    Show();
    const dao::ChangeMark start = PrepDatatables::SRMasterListRS().TableChangeMark();
    // Nothing was edited, so the commit must leave the change mark as it was.
    form->UpdateTable();
    EXPECT_EQ(PrepDatatables::SRMasterListRS().TableChangeMark(), start);
    TypeInCell(Grid(), 2, 3, QStringLiteral("loads12345678"));
    EXPECT_EQ(Grid()->TextMatrix(2, 3), QStringLiteral("loads12345"));
    // The comma counts as a thousands separator: the cell shows $1,500 and 1500 is stored.
    TypeInCell(Grid(), 2, 4, QStringLiteral("1,500"));
    EXPECT_EQ(Grid()->DisplayText(2, 4), QStringLiteral("$1,500"));
    TypeInCell(Grid(), 3, 1, QStringLiteral("r3"));
    form->UpdateTable();
    EXPECT_EQ(
        Value(QStringLiteral("SELECT Cost FROM SRMasterList WHERE LongName = 'R2'")).toFloat(),
        1500.0f);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT Units FROM SRMasterList WHERE LongName = 'R2'")).toString(),
        QStringLiteral("loads12345"));
    // Letter case counts; the type of unit is never written here.
    EXPECT_EQ(
        Count(QStringLiteral("SRMasterList"), QStringLiteral("LongName = 'r3' COLLATE BINARY")), 1);
    EXPECT_EQ(Count(QStringLiteral("SRMasterList"), QStringLiteral("UnitType = 'time'")), 3);
    const dao::ChangeMark written = PrepDatatables::SRMasterListRS().TableChangeMark();
    // The commit has already brought the file level with the grid, so unloading finds nothing to
    // write.
    form->Form_Unload();
    EXPECT_EQ(PrepDatatables::SRMasterListRS().TableChangeMark(), written);
}

TEST_F(frm3SRMasterTest, AddedResourceGoesWhereItsPositionSaysAndIsStoredAtOnce)
{
    StoreResources(10);
    Show();
    struct Case
    {
        int current;
        const char* position; // "" for the preset
        int row;
    };
    // With ten rows and row 3 current the preset is 4, so New1 lands in row 4. 999 is cut to the
    // end, row 12 once New2 is in, and 0 becomes row 1.
    const Case cases[] = {{3, "", 4}, {0, "999", 12}, {5, "0", 1}};
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        vure::frm3SRMasterAdd* dialog = AddDialog(c.current);
        ASSERT_NE(dialog, nullptr);
        // OK is disabled while the dialog is empty. Neither unit type is chosen to begin with, and
        // a resource added that way is stored as 'item'.
        EXPECT_FALSE(dialog->cmdOK()->isEnabled());
        EXPECT_FALSE(dialog->optTime()->isChecked());
        EXPECT_FALSE(dialog->optItem()->isChecked());
        if (c.current > 0) {
            EXPECT_EQ(dialog->txtPosition()->text(), QString::number(c.current + 1));
        }
        const QString name = QStringLiteral("New%1").arg(++added);
        // Fill overwrites the position, so the preset is handed back to it to stay in force.
        Fill(dialog, name,
             *c.position ? QString::fromLatin1(c.position) : dialog->txtPosition()->text());
        ClickButton(dialog->cmdOK());
        EXPECT_EQ(Grid()->TextMatrix(c.row, 1), name);
        EXPECT_EQ(Grid()->Row(), c.row);
        EXPECT_EQ(Grid()->Col(), 1);
        EXPECT_EQ(Positions().last(), QString::number(10 + added));
        // In the file at once, without a position until the commit.
        EXPECT_EQ(Count(QStringLiteral("SRMasterList"),
                        QStringLiteral("LongName = ?1 AND Sequence IS NULL AND UnitType = 'item'"),
                        {name}),
                  1);
    }
    form->UpdateTable();
    // New3 in row 1 pushed New1 from 4 to 5 and New2 from 12 to 13.
    EXPECT_EQ(Stored().first(), QStringLiteral("1 New3"));
    EXPECT_EQ(Stored().at(4), QStringLiteral("5 New1"));
    EXPECT_EQ(Stored().last(), QStringLiteral("13 New2"));
}

TEST_F(frm3SRMasterTest, AddDialogCostsPerTimeUnitOnlyWhenChosen)
{
    Show();
    vure::frm3SRMasterAdd* dialog = AddDialog(0);
    Fill(dialog, QStringLiteral("Engine"), QString());
    QTest::mouseClick(dialog->optTime(), Qt::LeftButton);
    // The box already holds the 6 letters of "shifts", so 14 of these characters fit before the
    // limit of 20.
    QTest::keyClicks(dialog->txtUnits(), QStringLiteral("12345678901234567890xyz"));
    EXPECT_EQ(dialog->txtUnits()->text().size(), 20);
    ClickButton(dialog->cmdOK());
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("SELECT UnitType FROM SRMasterList")).toString(),
              QStringLiteral("time"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SRMasterList")).toFloat(), 1500.0f);
    vure::frm3SRMasterAdd* cancelled = AddDialog(1);
    Fill(cancelled, QStringLiteral("Dozer"), QString());
    // A cancelled dialog leaves no row in the table and none in the grid, whose two rows are the
    // headings and Engine.
    ClickButton(cancelled->cmdCancel());
    EXPECT_EQ(Count(QStringLiteral("SRMasterList")), 1);
    EXPECT_EQ(Grid()->Rows(), 2);
}

TEST_F(frm3SRMasterTest, DeleteRemovesTheRowAtOnceAndRenumbersTheList)
{
    StoreResources(5);
    Show();
    Grid()->Select(3, 1);
    fake.QueueAnswer(ui::Answer::No);
    ClickButton(form->cmdDelete());
    EXPECT_EQ(fake.Messages().back().text, QStringLiteral("Do you really want to delete R3"));
    EXPECT_EQ(Count(QStringLiteral("SRMasterList")), 5);
    fake.QueueAnswer(ui::Answer::Yes);
    ClickButton(form->cmdDelete());
    EXPECT_EQ(Count(QStringLiteral("SRMasterList")), 4);
    EXPECT_EQ(Names(), (QStringList{"R1", "R2", "R4", "R5"}));
    EXPECT_EQ(Positions(), (QStringList{"1", "2", "3", "4"}));
    // The delete reached the file, the renumbering did not: R5 shows 4 in the grid and keeps
    // Sequence 5 until the commit.
    EXPECT_EQ(Stored().last(), QStringLiteral("5 R5"));
    form->UpdateTable();
    EXPECT_EQ(Stored().last(), QStringLiteral("4 R5"));

    // A row the file no longer has is only traced.
    Db().Execute(QStringLiteral("DELETE FROM SRMasterList WHERE LongName = 'R1'"));
    // R1 is still in grid row 1. The delete is confirmed, finds no record, writes a trace line and
    // leaves the grid row in place.
    Grid()->Select(1, 1);
    fake.QueueAnswer(ui::Answer::Yes);
    ClickButton(form->cmdDelete());
    EXPECT_EQ(Names().size(), 4);
    EXPECT_EQ(TraceLines(QStringLiteral("tblSRMasterList.NoMatch")).size(), 1);
}

TEST_F(frm3SRMasterTest, SourceNoteIsWrittenByTheCommitOnlyWhenTyped)
{
    Db().Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES ('SRDataSource', "
                                "'Handbook 2004')"));
    Show();
    EXPECT_EQ(form->txtSource()->Text(), QStringLiteral("Handbook 2004"));
    const dao::ChangeMark start = u11Datafile::PropertiesRS()->TableChangeMark();
    form->SaveChanges();
    EXPECT_EQ(u11Datafile::PropertiesRS()->TableChangeMark(), start);
    QTest::keyClick(form->txtSource(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(form->txtSource(), QStringLiteral(", updated"));
    form->SaveChanges();
    EXPECT_EQ(u14libProperties::Property_Get(QStringLiteral("SRDataSource")),
              QStringLiteral("Handbook 2004, updated"));
}

} // namespace
