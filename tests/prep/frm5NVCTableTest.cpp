/*
 * Drives the net value change form through its grid, combo boxes and labels, and compares what it
 * shows with what lies in NVCPerAcre and NVCResources. The fixture puts two zones in the prep
 * file; a test then alters the file if it needs to, calls Show() and acts as a user would. Values
 * travel from the cell to the shown table at once, and to the file on SaveChanges() or when
 * another location or zone is chosen. Rows 1 to 14 of the grid are the resources, column 0 holds
 * their names and columns 1 to 6 the levels.
 */
#include "platform/dao/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"
#include "model/NVCValues.h"
#include "prep/c34NVCTable.h"
#include "prep/frm5NVCTable.h"
#include "tests/prep/PrepFixture.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"
#include "worksheets/common/ItemListBox.h"

#include <QLabel>

namespace {

using namespace SmallAnalysisSteps;

class frm5NVCTableTest : public PrepFormFixture<vure::frm5NVCTable>
{
protected:
    // North has two locations and South one, so a change of location and a change of zone can be
    // tried apart.
    void SetUp() override
    {
        PrepFormFixture::SetUp();
        north = MakeZone(QStringLiteral("North"), 2);
        south = MakeZone(QStringLiteral("South"), 1);
    }
    // Returns the zone's key. Locations count from 1, and a location's own key is the zone key
    // times 100 plus its number, so location 2 of zone 7 is 702.
    static qint32 MakeZone(const QString& name, int locations)
    {
        const qint32 key = PrepRows::AddZone(name, locations);
        PrepRows::AddCostRows(key);
        for (int location = 1; location <= locations; ++location)
            PrepRows::AddLocationRows(key, location);
        return key;
    }
    grid::FlexGrid* Grid() const { return form->grdNVC(); }
    // Reads the file and not the form, which lets a test tell a typed value from a saved one. The
    // level is put into the text because a column name cannot be a bound parameter; the two keys
    // are bound.
    QVariant Stored(qint32 locationKey, int resource, int level) const
    {
        return Value(QStringLiteral("SELECT FIL%1 FROM NVCPerAcre WHERE FMZRLKey = ?1 AND "
                                    "ResourceNumber = ?2")
                         .arg(level),
                     {locationKey, resource});
    }
    // Types into a value cell without ending the edit.
    void TypeWithoutEnter(int row, int col, const QString& text)
    {
        ClickCell(Grid(), row, col);
        // A failed ASSERT leaves this helper but not the test that called it; here it keeps
        // ReplaceText from running without an open editor.
        ASSERT_TRUE(Grid()->IsEditing());
        ReplaceText(Grid()->Editor(), text);
    }

    // Zone keys, not location keys: the tests multiply them by 100 and add the location.
    qint32 north = 0;
    qint32 south = 0;
};

TEST_F(frm5NVCTableTest, ShowsTheFirstZoneAtItsFirstLocationWithNamesAndZeros)
{
    Show();
    EXPECT_EQ(form->cboFMZs()->Text(), QStringLiteral("North"));
    EXPECT_EQ(form->cboRepLocs()->count(), 2);
    EXPECT_EQ(form->cboRepLocs()->Text(), QStringLiteral("1"));
    EXPECT_EQ(form->ShownTable()->LocationKey(), north * 100 + 1);
    EXPECT_EQ(Grid()->TextMatrix(0, 3), QStringLiteral("FIL 3"));
    EXPECT_FALSE(Grid()->TextMatrix(1, 0).isEmpty());
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(Grid()->TextMatrix(14, level), QStringLiteral("0"));
        EXPECT_EQ(form->pnlAcreImpact(level)->text(), QStringLiteral("$0"));
    }
    // Location 2 is chosen first so that the 1 expected after the change of zone is a real reset
    // and not the text left from the start.
    ChooseEntry(form->cboRepLocs(), QStringLiteral("2"));
    ChooseEntry(form->cboFMZs(), QStringLiteral("South"));
    EXPECT_EQ(form->cboRepLocs()->Text(), QStringLiteral("1"));
    EXPECT_EQ(form->ShownTable()->LocationKey(), south * 100 + 1);
}

TEST_F(frm5NVCTableTest, TypedValuesChangeTheTotalsAtOnceAndReachTheFileOnTheNextSave)
{
    Show();
    // No Enter follows, so the checks below prove that table and total follow the text while the
    // edit is still open.
    TypeWithoutEnter(1, 2, QStringLiteral("-12.5"));
    EXPECT_FLOAT_EQ(form->ShownTable()->NVCCellValue(1, 2), -12.5f);
    // Totals show whole dollars with halves rounded away from zero: -12.5 gives -$13, and below
    // -12.5 + 30 = 17.5 gives $18.
    EXPECT_EQ(form->pnlAcreImpact(2)->text(), QStringLiteral("-$13"));
    QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
    TypeInCell(Grid(), 2, 2, QStringLiteral("30"));
    // Gains count in the totals as losses do.
    EXPECT_EQ(form->pnlAcreImpact(2)->text(), QStringLiteral("$18"));
    EXPECT_FLOAT_EQ(form->ShownTable()->FilTotal(2), 17.5f);
    // The file still holds 0 although the edit has ended; the typed values wait for the save.
    EXPECT_FLOAT_EQ(Stored(north * 100 + 1, 1, 2).toFloat(), 0.0f);
    form->SaveChanges();
    EXPECT_FLOAT_EQ(Stored(north * 100 + 1, 1, 2).toFloat(), -12.5f);
    EXPECT_FLOAT_EQ(Stored(north * 100 + 1, 2, 2).toFloat(), 30.0f);
}

// A cell shows the number it stores: the thousands separator is read, letters are not taken.
TEST_F(frm5NVCTableTest, TypedThousandsAreStoredWholeAndLettersAreNotTaken)
{
    Show();
    struct Case
    {
        const char* typed;
        float stored;
        const char* shown;
    };
    // The cases share one cell, so each starts from the value before it: "abc" comes after -2000.5
    // and must still give 0, not leave the old number standing.
    const Case cases[] = {{"1,500", 1500.0f, "1500"},
                          {"-2,000.5", -2000.5f, "-2000.5"},
                          {"abc", 0.0f, "0"},
                          {"12abc", 12.0f, "12"},
                          {" 7 ", 7.0f, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInCell(Grid(), 3, 1, QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(form->ShownTable()->NVCCellValue(3, 1), c.stored);
        EXPECT_EQ(Grid()->TextMatrix(3, 1), QString::fromLatin1(c.shown));
    }
}

TEST_F(frm5NVCTableTest, DigitInAZeroCellShowsTheMinusHintUntilAMinusIsTyped)
{
    Show();
    EXPECT_FALSE(form->lblMinus()->isVisible());
    TypeInCell(Grid(), 1, 1, QStringLiteral("5"));
    EXPECT_TRUE(form->lblMinus()->isVisible());
    EXPECT_EQ(form->lblMinus()->text(),
              QStringLiteral("Be sure to include a minus sign (-) for losses."));
    TypeInCell(Grid(), 2, 1, QStringLiteral("-5"));
    EXPECT_FALSE(form->lblMinus()->isVisible());
    // Row 3 holds 0 as row 1 did, yet the hint stays away: one typed minus is enough to end it.
    TypeInCell(Grid(), 3, 1, QStringLiteral("8"));
    EXPECT_FALSE(form->lblMinus()->isVisible());
}

TEST_F(frm5NVCTableTest, RenamedResourceIsWrittenWhenTheLocationChangesAndShowsEverywhere)
{
    Show();
    TypeInCell(Grid(), 3, 0, QStringLiteral("Elk habitat"));
    // Choosing the location is what writes the name; SaveChanges() is not called here.
    ChooseEntry(form->cboRepLocs(), QStringLiteral("2"));
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ResourceName FROM NVCResources WHERE ResourceNumber = 3"))
            .toString(),
        QStringLiteral("Elk habitat"));
    // NVCResources is looked up by resource number alone, so a name belongs to the whole file and
    // another zone shows it too.
    ChooseEntry(form->cboFMZs(), QStringLiteral("South"));
    EXPECT_EQ(Grid()->TextMatrix(3, 0), QStringLiteral("Elk habitat"));
}

TEST_F(frm5NVCTableTest, SwitchingWithoutAChangeWritesNoRow)
{
    Show();
    // Taken after Show(), so it covers the change of location, the change of zone and the explicit
    // save. An equal mark at the end means the table was not touched.
    const dao::ChangeMark mark = PrepDatatables::NVCPerAcreRS().TableChangeMark();
    ChooseEntry(form->cboRepLocs(), QStringLiteral("2"));
    ChooseEntry(form->cboFMZs(), QStringLiteral("South"));
    form->SaveChanges();
    EXPECT_EQ(PrepDatatables::NVCPerAcreRS().TableChangeMark(), mark);
}

// The save of a location whose row a damaged file lacks adds the row back and overwrites no
// other one.
TEST_F(frm5NVCTableTest, SaveAddsARowMissingFromTheFile)
{
    // Done before Show(), so the form loads a location that has 13 of its 14 rows.
    Db().Execute(
        QStringLiteral("DELETE FROM NVCPerAcre WHERE FMZRLKey = ?1 AND ResourceNumber = 5"),
        {north * 100 + 1});
    Show();
    TypeInCell(Grid(), 5, 4, QStringLiteral("-3"));
    form->SaveChanges();
    // 13 rows left and one added make 14; the two checks after it prove that the new row took the
    // value and no other did.
    EXPECT_EQ(
        Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZRLKey = ?1"), {north * 100 + 1}),
        14);
    EXPECT_FLOAT_EQ(Stored(north * 100 + 1, 5, 4).toFloat(), -3.0f);
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FIL4 = -3")), 1);
}

TEST_F(frm5NVCTableTest, ZoneWithoutLocationsShowsNoTableToEdit)
{
    // The rows of North's locations stay in NVCPerAcre; the count in FMZList alone decides that
    // there is nothing to show.
    Db().Execute(QStringLiteral("UPDATE FMZList SET RLCount = 0 WHERE Key = ?1"), {north});
    Show();
    EXPECT_EQ(form->cboRepLocs()->count(), 0);
    // The shown table is null in this state, so code that uses it has to allow for that.
    EXPECT_EQ(form->ShownTable(), nullptr);
    EXPECT_TRUE(Grid()->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(form->pnlAcreImpact(1)->text(), QStringLiteral("$0"));
    ClickCell(Grid(), 1, 1);
    EXPECT_FALSE(Grid()->IsEditing());
}

TEST_F(frm5NVCTableTest, AnotherFileShowsItsOwnResourceNames)
{
    Show();
    const QString first = Grid()->TextMatrix(1, 0);
    // The form goes first, as the file whose rows it shows is closed below. The old name was
    // copied out before this.
    form.reset();
    const QString other = CostsFile(QStringLiteral("OTHER.FCD"));
    MakePrepFile(other, [](dao::Database& db) {
        // SQLite joins the number on as text, so resource 1 becomes "Other 1".
        db.Execute(QStringLiteral("UPDATE NVCResources SET ResourceName = 'Other ' || "
                                  "ResourceNumber"));
        // This zone has no locations, so the test also shows that names appear where there is no
        // table to edit.
        db.Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('Z', 0)"));
    });
    // The order matters: close the old file, open the new one, then open the recordsets on it.
    PrepDatatables::CloseDatafile();
    ASSERT_TRUE(PrepDatafile::OpenDatatables(other));
    ASSERT_EQ(PrepDatatables::OpenRecordsets(), PrepDatatables::Opened);
    Show();
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("Other 1"));
    EXPECT_NE(first, QStringLiteral("Other 1"));
}

} // namespace

// A level sums as the main program sums a table whose gains count, in single precision: the
// two programs total the same table alike (2^24 + 1 + 1 stays 2^24 in single precision, shown
// to the 7 digits of a single).
TEST_F(frm5NVCTableTest, ALevelTotalsInSinglePrecisionAsTheMainProgramTotalsIt)
{
    // Singles near 2^24 lie 2 apart, so each added 1 falls halfway and rounds back to the even
    // 16777216. A sum in double precision would give 16777218.
    for (int resource = 1; resource <= 3; ++resource)
        Db().Execute(QStringLiteral("UPDATE NVCPerAcre SET FIL2 = ?1 WHERE FMZRLKey = ?2 AND "
                                    "ResourceNumber = ?3"),
                     {resource == 1 ? 16777216.0 : 1.0, north * 100 + 1, resource});
    Show();
    EXPECT_EQ(form->pnlAcreImpact(2)->text(), QStringLiteral("$16,777,220"));
    // FilTotal gives the same sum more coarsely: 16,777,216 comes out as 16,800,000, its value to
    // three significant digits.
    EXPECT_EQ(form->ShownTable()->FilTotal(2), 16800000.0f);
    NVCValues values;
    for (int resource = 1; resource <= 3; ++resource)
        values.SetValue(resource, 2, resource == 1 ? 16777216.0f : 1.0f);
    // Compared exactly, without a tolerance, so both sides must add in the same precision.
    EXPECT_EQ(form->ShownTable()->LevelSum(2), values.LevelSum(2, /*gainsCount*/ true));
}
