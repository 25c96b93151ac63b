/*
 * Drives the form of suppression costs by fire size and checks the rows it writes to
 * SuppressionPerAcreCost. Grid rows 0 and 1 are headings and rows 2 to 10 are the size classes 1
 * to 9, so a class is its row less one. A user types To and Cost; From is worked out from the To
 * of the class above. Changes stay in the form until another zone is chosen or SaveChanges() runs,
 * and a zone without changes is not written.
 */
#include "platform/dao/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "prep/PrepDatatables.h"
#include "prep/PrepRows.h"
#include "model/c35AACTable.h"
#include "prep/frm6SuppressAcre.h"
#include "tests/prep/PrepFixture.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"
#include "worksheets/common/ItemListBox.h"

namespace {

using namespace SmallAnalysisSteps;

class frm6SuppressAcreTest : public PrepFormFixture<vure::frm6SuppressAcre>
{
protected:
    // The keys are kept in the order the zones are added: keys[0] is North, which the form shows
    // first, and keys[1] is South.
    void SetUp() override
    {
        PrepFormFixture::SetUp();
        for (const char* name : {"North", "South"}) {
            const qint32 key = PrepRows::AddZone(QString::fromLatin1(name), 1);
            PrepRows::AddCostRows(key);
            keys.push_back(key);
        }
    }
    grid::FlexGrid* Grid() const { return form->grdCosts(); }
    // Leaves out the two heading rows, so entry 0 of the list is size class 1.
    QStringList Column(int col) const
    {
        QStringList cells;
        for (int row = 2; row <= 10; ++row)
            cells << Grid()->TextMatrix(row, col);
        return cells;
    }
    // The field name goes into the text because a column cannot be bound. The result stays a
    // QVariant so that a null, a size not yet given, can be told from 0.
    QVariant Stored(qint32 key, int sizeClass, const char* field) const
    {
        return Value(QStringLiteral("SELECT %1 FROM SuppressionPerAcreCost WHERE FMZKey = ?1 AND "
                                    "Sequence = ?2")
                         .arg(QString::fromLatin1(field)),
                     {key, sizeClass});
    }

    std::vector<qint32> keys;
};

TEST_F(frm6SuppressAcreTest, NewZoneShowsTheFirstFromAndNothingElse)
{
    Show();
    EXPECT_EQ(form->cboFMZs()->Text(), QStringLiteral("North"));
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("Fire size, in acres"));
    EXPECT_EQ(Grid()->TextMatrix(1, 1), QStringLiteral("To"));
    // The first class starts at 0 acres; the others have no From until the class above them gets a
    // To.
    EXPECT_EQ(Column(0), (QStringList{"0", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Column(1), (QStringList{"", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Column(2), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(frm6SuppressAcreTest, FromOfTheNextClassFollowsTheTypedTo)
{
    Show();
    struct Case
    {
        const char* to;
        const char* from;
    };
    // The step depends on the size typed: 0.25 goes on by a hundredth, 4.5 by a tenth, and 150.5
    // to the next whole acre. After 9999999 the next From stays empty.
    const Case cases[] = {{"0.9", "1"},      {"9", "10"},    {"99", "100"},    {"299", "300"},
                          {"0.25", "0.26"},  {"4.5", "4.6"}, {"150.5", "151"}, {"9999999", ""},
                          {"1,500", "1501"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        TypeInCell(Grid(), 3, 1, QString::fromLatin1(c.to));
        EXPECT_EQ(Grid()->TextMatrix(4, 0), QString::fromLatin1(c.from));
    }
    // The cleared To stores 0 and shows empty.
    EXPECT_EQ(form->ShownTable()->TopSize(2), 0.0f);
    EXPECT_EQ(Grid()->TextMatrix(3, 1), QString());
    // The last class has no next one; a cost changes no From.
    TypeInCell(Grid(), 10, 1, QStringLiteral("5000"));
    TypeInCell(Grid(), 10, 2, QStringLiteral("12"));
    // Two heading rows and nine classes; typing in the last class adds no row.
    EXPECT_EQ(Grid()->Rows(), 11);
    EXPECT_EQ(Grid()->TextMatrix(10, 0), QString());
    // From is derived, so a click on it opens no editor.
    ClickCell(Grid(), 5, 0);
    EXPECT_FALSE(Grid()->IsEditing());
}

TEST_F(frm6SuppressAcreTest, ValuesReachTheFileWhenAnotherZoneIsChosenOrTheStepIsCommitted)
{
    Show();
    TypeInCell(Grid(), 2, 1, QStringLiteral("10"));
    TypeInCell(Grid(), 2, 2, QStringLiteral("1,250"));
    // DisplayText gives the cell as formatted for the user, here with a dollar sign and separator.
    EXPECT_EQ(Grid()->DisplayText(2, 2), QStringLiteral("$1,250"));
    // Still null, not 0: nothing has been written since the zone was made.
    EXPECT_TRUE(Stored(keys[0], 1, "TopSize").isNull());
    ChooseEntry(form->cboFMZs(), QStringLiteral("South"));
    EXPECT_EQ(Stored(keys[0], 1, "TopSize").toFloat(), 10.0f);
    EXPECT_EQ(Stored(keys[0], 1, "Cost").toFloat(), 1250.0f);
    // The To column now belongs to South, whose first class is empty.
    EXPECT_EQ(Column(1).first(), QString());

    // No change, no write.
    const dao::ChangeMark mark = PrepDatatables::SuppressionPerAcreCostRS().TableChangeMark();
    // Leaving South unchanged and then saving an unchanged North must both leave the mark alone.
    ChooseEntry(form->cboFMZs(), QStringLiteral("North"));
    form->SaveChanges();
    EXPECT_EQ(PrepDatatables::SuppressionPerAcreCostRS().TableChangeMark(), mark);
    EXPECT_EQ(Column(1).first(), QStringLiteral("10"));

    TypeInCell(Grid(), 4, 2, QStringLiteral("75"));
    form->SaveChanges();
    EXPECT_EQ(Stored(keys[0], 3, "Cost").toFloat(), 75.0f);
}

// A cost row missing from a damaged file is added back by the save; no other row is written
// in its place.
TEST_F(frm6SuppressAcreTest, SaveAddsACostRowMissingFromTheFile)
{
    Db().Execute(QStringLiteral("DELETE FROM SuppressionPerAcreCost WHERE FMZKey = ?1 AND "
                                "Sequence = 4"),
                 {keys[0]});
    Show();
    // Grid row 5 is class 4, the one whose row was deleted.
    TypeInCell(Grid(), 5, 1, QStringLiteral("40"));
    form->SaveChanges();
    EXPECT_EQ(
        Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("FMZKey = ?1"), {keys[0]}),
        9);
    EXPECT_EQ(Stored(keys[0], 4, "TopSize").toFloat(), 40.0f);
    // One row with 40 in the whole table proves that no neighbour was overwritten.
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("TopSize = 40")), 1);
}

} // namespace
