/*
 * Tests the form that keeps the zones of FMZList in a grid, with a name and a count of
 * representative locations in each row. Adding a zone stores it at once together with the
 * SuppressionPerAcreCost and NVCPerAcre rows that hang on its key. Typed names and counts wait in
 * the grid for FMZ_Update, which also brings the location rows up to the count. Import and unload
 * run that commit too, so typed text is not lost. Counts are held within 1 to 99, because the
 * location number takes the last two digits of a combined key.
 */
#include "frame/ui/WorksheetDispatch.h"
#include "platform/dao/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "prep/PrepDatatables.h"
#include "prep/frm4FMZs.h"
#include "prep/mFMZs.h"
#include "tests/prep/PrepFixture.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"
#include "worksheets/common/ItemListBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using namespace SmallAnalysisSteps;

class frm4FMZsTest : public PrepFormFixture<vure::frm4FMZs>
{
protected:
    // The grid takes the room of a window larger than the form.
    void Show() { PrepFormFixture::Show(1000, 600); }
    grid::FlexGrid* Grid() const { return form->grdFMZs(); }
    // The new zone is the last row. It starts with a count of 1, so that count is not typed. Name
    // and count stay in the grid until FMZ_Update.
    void AddZone(const QString& name, const QString& count)
    {
        ClickButton(form->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
        const int row = Grid()->Rows() - 1;
        TypeInCell(Grid(), row, 0, name);
        if (count != QLatin1String("1"))
            TypeInCell(Grid(), row, 1, count);
    }
    int NVCRows(qint32 zoneKey) const
    {
        // FMZRLKey is the zone key times 100 plus the location number, so integer division gives
        // the zone: 304 / 100 is 3. That holds for locations 1 to 99; number 100 would read as the
        // next zone.
        return Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZRLKey / 100 = ?1"),
                     {zoneKey});
    }
    qint32 StoredCount(qint32 zoneKey) const
    {
        return Value(QStringLiteral("SELECT RLCount FROM FMZList WHERE Key = ?1"), {zoneKey})
            .toInt();
    }
};

TEST_F(frm4FMZsTest, AddedZoneIsStoredAtOnceWithTheRowsItOwns)
{
    Show();
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("Fire Management Zone"));
    EXPECT_EQ(Grid()->TextMatrix(0, 1), QStringLiteral("# RLs"));
    ClickButton(form->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
    ASSERT_EQ(Grid()->Rows(), 2);
    const qint32 key = Grid()->RowData(1).toInt();
    ASSERT_GT(key, 0);
    // QString() equals a NULL name read back as well as an empty one.
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM FMZList WHERE Key = ?1"), {key}).toString(),
              QString());
    EXPECT_EQ(StoredCount(key), 1);
    // A new zone gets 9 suppression rows for itself and 14 NVCPerAcre rows for its one location.
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("FMZKey = ?1"), {key}),
              9);
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZRLKey = ?1"), {key * 100 + 1}),
              14);
    // The rows carry their keys only: the values read as 0.
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("TopSize IS NULL")),
              9);
    EXPECT_EQ(Grid()->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_EQ(Grid()->Col(), 0);
}

TEST_F(frm4FMZsTest, NamesAndCountsReachTheFileWhenTheWorksheetCommits)
{
    Show();
    AddZone(QStringLiteral("north"), QStringLiteral("2"));
    const qint32 key = Grid()->RowData(1).toInt();
    EXPECT_EQ(StoredCount(key), 1);
    form->FMZ_Update();
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM FMZList WHERE Key = ?1"), {key}).toString(),
              QStringLiteral("north"));
    EXPECT_EQ(NVCRows(key), 28);

    // A change of letter case alone is a change; a second commit writes nothing.
    TypeInCell(Grid(), 1, 0, QStringLiteral("North"));
    form->FMZ_Update();
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM FMZList WHERE Key = ?1"), {key}).toString(),
              QStringLiteral("North"));
    const dao::ChangeMark mark = PrepDatatables::FMZListRS().TableChangeMark();
    form->FMZ_Update();
    EXPECT_EQ(PrepDatatables::FMZListRS().TableChangeMark(), mark);
}

TEST_F(frm4FMZsTest, RaisingACountAddsTheNewLocationsAndLoweringItKeepsTheirRows)
{
    Show();
    AddZone(QStringLiteral("North"), QStringLiteral("2"));
    form->FMZ_Update();
    const qint32 key = Grid()->RowData(1).toInt();
    // Marks the zone's rows, so that a commit that replaced them would show.
    Db().Execute(QStringLiteral("UPDATE SuppressionPerAcreCost SET Cost = 55"));
    TypeInCell(Grid(), 1, 1, QStringLiteral("4"));
    form->FMZ_Update();
    // 4 locations times 14; the first two had their 28 rows and 28 more were added.
    EXPECT_EQ(NVCRows(key), 56);
    EXPECT_EQ(Count(QStringLiteral("SuppressionPerAcreCost"), QStringLiteral("Cost = 55")), 9);

    // Location 4 holds a value; lowered and raised again, it keeps its rows and the value.
    Db().Execute(QStringLiteral("UPDATE NVCPerAcre SET FIL2 = -7 WHERE FMZRLKey = ?1"),
                 {key * 100 + 4});
    TypeInCell(Grid(), 1, 1, QStringLiteral("2"));
    form->FMZ_Update();
    EXPECT_EQ(StoredCount(key), 2);
    // The count is 2 now, yet the rows of locations 3 and 4 stay; the commit leaves a warning in
    // the trace.
    EXPECT_EQ(NVCRows(key), 56);
    EXPECT_EQ(TraceLines(QStringLiteral("RLCount is smaller")),
              QStringList{QStringLiteral("Warning! New RLCount is smaller for FMZ North")});
    TypeInCell(Grid(), 1, 1, QStringLiteral("4"));
    form->FMZ_Update();
    EXPECT_EQ(StoredCount(key), 4);
    EXPECT_EQ(NVCRows(key), 56);
    // Still 14 rows with -7: raising the count found the rows of location 4 and made no second
    // set.
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FIL2 = -7")), 14);
}

TEST_F(frm4FMZsTest, TypedCountIsAWholeNumberFromOneToNinetyNine)
{
    struct Case
    {
        const char* typed;
        int stored;
        bool told;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Numbers outside 1 to 99
    // move to the nearer limit and are told. A comma is skipped, making 1,5 into 15, and digits
    // before a letter count, making 7x into 7.
    const Case cases[] = {{"2.5", 2, false}, {"3.5", 4, false},  {"0", 1, true},  {"150", 99, true},
                          {"-3", 1, true},   {"1,5", 15, false}, {"7x", 7, false}};
    Show();
    AddZone(QStringLiteral("North"), QStringLiteral("1"));
    const qint32 key = Grid()->RowData(1).toInt();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t messages = fake.Messages().size();
        TypeInCell(Grid(), 1, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(Grid()->TextMatrix(1, 1), QString::number(c.stored));
        EXPECT_EQ(fake.Messages().size(), messages + (c.told ? 1 : 0));
        form->FMZ_Update();
        EXPECT_EQ(StoredCount(key), c.stored);
    }
    // The last case to be told was -3, as 15 and 7 are in range.
    EXPECT_EQ(fake.Messages().back().text,
              QStringLiteral("A zone has from 1 to 99 representative locations: the number of "
                             "\"North\" is set to 1."));
    // Locations 1 to 99 of the zone, none beyond the key scheme.
    EXPECT_EQ(NVCRows(key), 99 * 14);
}

// An import stores the counts of the outside database as they are; the commit brings a count
// outside 1 to 99 into the range as it does a typed one, and tells it, naming the zone.
TEST_F(frm4FMZsTest, ImportedCountOutsideTheRangeIsToldWhenTheCommitSetsIt)
{
    Db().Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('A-Ridge', 0)"));
    Db().Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('B-Valley', 120)"));
    Db().Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES ('C-Creek', 2)"));
    Show();
    const qint32 ridge = Grid()->RowData(1).toInt();
    // Loading shows the stored count unchanged and tells nothing; the commit does the correcting.
    EXPECT_EQ(Grid()->TextMatrix(1, 1), QStringLiteral("0"));
    EXPECT_TRUE(fake.Messages().empty());
    form->FMZ_Update();
    EXPECT_EQ(StoredCount(ridge), 1);
    // The zone inserted by SQL came without NVCPerAcre rows; the commit makes the 14 of location
    // 1.
    EXPECT_EQ(NVCRows(ridge), 14);
    EXPECT_EQ(Grid()->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(StoredCount(Grid()->RowData(2).toInt()), 99);
    std::vector<std::string> told;
    for (const ui::Message& message : fake.Messages())
        told.push_back(message.text.toStdString());
    EXPECT_EQ(told, (std::vector<std::string>{
                        "A zone has from 1 to 99 representative locations: the number of "
                        "\"A-Ridge\" is set to 1.",
                        "A zone has from 1 to 99 representative locations: the number of "
                        "\"B-Valley\" is set to 99."}));
    // The second commit of a step switch finds nothing more to tell.
    form->FMZ_Update();
    EXPECT_EQ(fake.Messages().size(), size_t(2));
}

// Tab goes from a zone's name to its count and on to the next zone, so that Enter never meets
// the import button while the user types zones; after the last cell it goes to the buttons.
TEST_F(frm4FMZsTest, TabMovesFromCellToCellAndLeavesTheGridAfterItsLastCell)
{
    for (const char* name : {"West", "East"})
        Db().Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES (?1, 1)"),
                     {QString::fromLatin1(name)});
    Show();
    form->activateWindow();
    // The keys below go to the application's focus widget, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Grid()->setFocus();
    Grid()->Select(1, 0);
    ASSERT_NE(Grid()->Editor(), nullptr);
    QTest::keyClicks(Grid()->Editor(), QStringLiteral("North"));
    // Asks for the focus widget at each press, because the focus moves on with every Tab.
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    // Gives "row,column" while the focus belongs to the grid, its cell editor included, else the
    // focused widget's object name, or "none".
    const auto place = [this] {
        QWidget* focus = QApplication::focusWidget();
        if (grid::FlexGrid::FromWidget(focus) == Grid())
            return QStringLiteral("%1,%2").arg(Grid()->Row()).arg(Grid()->Col()).toStdString();
        return focus ? focus->objectName().toStdString() : std::string("none");
    };
    tab();
    EXPECT_EQ(place(), "1,1");
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("North"));
    // Each cell entered opens its editor, so typing goes straight into it.
    EXPECT_TRUE(Grid()->IsEditing());
    tab();
    EXPECT_EQ(place(), "2,0");
    tab();
    EXPECT_EQ(place(), "2,1");
    tab();
    EXPECT_EQ(place(), "cmdImport");
}

TEST_F(frm4FMZsTest, ZonesShowInKeyOrderInTheGridAndTheZoneLists)
{
    for (const char* name : {"West", "East", "Central"})
        Db().Execute(QStringLiteral("INSERT INTO FMZList (Name, RLCount) VALUES (?1, 1)"),
                     {QString::fromLatin1(name)});
    Show();
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("West"));
    EXPECT_EQ(Grid()->TextMatrix(3, 0), QStringLiteral("Central"));
    ItemComboBox combo;
    mFMZs::LoadFMZs(combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("East"));
    // Combo entries count from 0 and grid rows from 1 after the headings, so entry 1 and row 2 are
    // the same zone.
    EXPECT_EQ(combo.ItemData(1), Grid()->RowData(2).toInt());
    // A stored count of 120, put in past the grid, still lists 99 locations. An unknown zone key
    // then empties the list that held them.
    Db().Execute(QStringLiteral("UPDATE FMZList SET RLCount = 120 WHERE Name = 'East'"));
    mFMZs::LoadRepLocs(combo.ItemData(1), combo);
    EXPECT_EQ(combo.count(), 99);
    mFMZs::LoadRepLocs(999, combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(frm4FMZsTest, ImportCommitsWhatWasTypedBeforeItRuns)
{
    Show();
    AddZone(QStringLiteral("Typed"), QStringLiteral("3"));
    // The import is cancelled, so the stored name and count come from the commit made before it.
    fake.QueueCancel();
    ClickButton(form->findChild<QPushButton*>(QStringLiteral("cmdImport")));
    const qint32 key = Grid()->RowData(1).toInt();
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM FMZList WHERE Key = ?1"), {key}).toString(),
              QStringLiteral("Typed"));
    EXPECT_EQ(StoredCount(key), 3);
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("Typed"));
}

TEST_F(frm4FMZsTest, UnloadCommitsTheGridWhileTheFileIsLoaded)
{
    Show();
    AddZone(QStringLiteral("Left typed"), QStringLiteral("1"));
    Grid()->Select(1, 0);
    // The editor is still open when the form unloads, so the unload has to take its text into the
    // cell before it commits.
    Grid()->EditCell();
    ASSERT_NE(Grid()->Editor(), nullptr);
    QTest::keyClick(Grid()->Editor(), Qt::Key_End);
    QTest::keyClicks(Grid()->Editor(), QStringLiteral(" open"));
    form->Form_Unload();
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM FMZList")).toString(),
              QStringLiteral("Left typed open"));
}

} // namespace
