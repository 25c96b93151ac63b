/*
 * Tests the master list of suppression resource types: a grid with one row per type, a delete
 * button, a source note and a dialog that adds a type. The rows follow the stored ChildIndex, and
 * a move, a deletion or an addition has to leave the positions running from 1 without gaps, on
 * screen and in SRTypes alike. Cell edits are written when they end, while the note waits for the
 * next save. Types are put in by SQL before the form is built, and the dialog is driven through
 * the pointer that PendingAdd returns.
 */
#include "SetupFixture.h"

#include "frame/UIMode.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c38SRType.h"
#include "model/g38SRTypes.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/setup/frm15SRMaster.h"
#include "worksheets/setup/frm15zSRMAdd.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Ten types "Type 1" to "Type 10" at positions 1 to 10 (keys 101 to 110), each a "time" type
// costing 100 times its number per day.
class MasterListWorksheet : public SetupFixture
{
protected:
    void TearDown() override
    {
        form.reset();
        SetupFixture::TearDown();
    }
    void UseTenTypes()
    {
        Exec(QStringLiteral("DELETE FROM SRTypes"));
        for (int n = 1; n <= 10; ++n)
            Exec(QStringLiteral("INSERT INTO SRTypes (ItemKey, ParentKey, ChildIndex, LongName, "
                                "ShortName, UnitType, UnitName, UnitCost) VALUES (?1, 0, ?2, ?3, "
                                "?4, 'time', 'day', ?5)"),
                 {100 + n, n, QStringLiteral("Type %1").arg(n), QStringLiteral("T%1").arg(n),
                  n * 100});
        // The rows were changed by SQL, past the model, so the types it holds are released before
        // a form asks for them.
        g38SRTypes::ReleaseSRTypes();
    }
    void ShowForm()
    {
        form = std::make_unique<tovala::frm15SRMaster>();
        form->Setup();
        form->show();
    }
    grid::FlexGrid* Grid() const
    {
        return form->findChild<grid::FlexGrid*>(QStringLiteral("grdMasterList"));
    }
    QPushButton* Button(const char* name) const
    {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // The names in grid order, and in stored order.
    QStringList ShownNames() const { return ShownColumn(Grid(), 1, 1, Grid()->Rows() - 1); }
    // ItemKey settles the order if two types share a position, so a failing comparison reads the
    // same from run to run.
    QStringList StoredNames()
    {
        return Rows(QStringLiteral("SELECT LongName FROM SRTypes ORDER BY ChildIndex, ItemKey"));
    }
    QStringList StoredPositions()
    {
        return Rows(QStringLiteral("SELECT ChildIndex FROM SRTypes ORDER BY ChildIndex"));
    }
    static QStringList Names(std::initializer_list<int> numbers)
    {
        QStringList names;
        for (int n : numbers)
            names << QStringLiteral("Type %1").arg(n);
        return names;
    }
    // Makes row current, opens the add dialog and gives it these fields.
    tovala::frm15zSRMAdd* OpenAdd(int currentRow)
    {
        // Column 1 is the name. Row 0 is the header, so a currentRow of 0 leaves the selection as
        // it is.
        if (currentRow > 0)
            Grid()->Select(currentRow, 1);
        // Ends an edit that may be open in the grid; a cell still being typed has a test of its
        // own at the end.
        Grid()->CommitPendingEdit();
        Button("cmdAdd")->click();
        // The click returns with the dialog still open, so the test can go on to fill it in.
        return form->PendingAdd();
    }
    // Position is cleared first because the dialog offers a value there. The other boxes are typed
    // into as they are, so they must be empty beforehand or the new text joins the old.
    void Fill(tovala::frm15zSRMAdd* dialog, const QString& position)
    {
        Type(dialog->txtResourceName(), QStringLiteral("Dozer, type 2"));
        Type(dialog->txtShortName(), QStringLiteral("Doz2"));
        Type(dialog->txtUnits(), QStringLiteral("hour"));
        Type(dialog->txtCost(), QStringLiteral("250"));
        dialog->txtPosition()->clear();
        Type(dialog->txtPosition(), position);
    }

    std::unique_ptr<tovala::frm15SRMaster> form;
};

TEST_F(MasterListWorksheet, ShowsTheListInItsOrderWithTheSourceNote)
{
    OpenFile();
    UseTenTypes();
    // The half shows how a cost is rounded for display: 1234.5 appears as $1,235.
    Exec(QStringLiteral("UPDATE SRTypes SET UnitCost = 1234.5 WHERE ItemKey = 101"));
    Exec(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES ('SRDataSource', "
                        "'Guide 2023')"));
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w15"));
    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << Grid()->TextMatrix(0, c);
    EXPECT_EQ(headers, (QStringList{"#", "Name", "Short Name", "Units", "Cost"}));
    QList<int> widths;
    for (int c = 0; c < 5; ++c)
        widths << Grid()->ColWidth(c);
    EXPECT_EQ(widths, (QList<int>{480, 3600, 1440, 900, 1320}));
    // Column 5 is hidden and carries the item key, 101 in row 1.
    EXPECT_TRUE(Grid()->ColHidden(5));
    EXPECT_EQ(Grid()->Rows(), 11);
    EXPECT_EQ(ShownNames(), Names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ShownColumn(Grid(), 0, 1, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ShownColumn(Grid(), 4, 1, 2), (QStringList{"$1,235", "$200"}));
    EXPECT_EQ(Grid()->TextMatrix(1, 5), QStringLiteral("101"));
    EXPECT_EQ(form->findChild<MultiLineTextBox*>(QStringLiteral("txtSource"))->Text(),
              QStringLiteral("Guide 2023"));
    for (int r = 1; r <= 10; ++r)
        EXPECT_FALSE(form->RowType(r)->IsDirty()) << r;
    ExpectCaptionsFit(form.get());
}

TEST_F(MasterListWorksheet, ATypedPositionMovesTheTypeAndRenumbersTheTypesItPasses)
{
    struct Case
    {
        int row;
        const char* typed;
        const char* shown; // the moved type's cell afterwards
        std::initializer_list<int> order;
    };
    // Positions outside the list are brought into 1 to 10: 0 and -3 become 1, and 25 becomes 10.
    // When 7 moves to 4, types 4, 5 and 6 go to 5, 6 and 7; when 2 moves to 9, types 3 to 9 go to
    // 2 to 8.
    const Case cases[] = {
        {7, "4", "4", {1, 2, 3, 7, 4, 5, 6, 8, 9, 10}},
        {2, "9", "9", {1, 3, 4, 5, 6, 7, 8, 9, 2, 10}},
        {5, "0", "1", {5, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {5, "-3", "1", {5, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {3, "25", "10", {1, 2, 4, 5, 6, 7, 8, 9, 10, 3}},
        {4, "4", "4", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {6, "2.5", "2", {1, 6, 2, 3, 4, 5, 7, 8, 9, 10}}, // halves to even
    };
    OpenFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A case writes its order to the database, so the list is rebuilt before the next one.
        UseTenTypes();
        ShowForm();
        // In the fresh list row n holds Type n, so the row number gives the name to look for after
        // the move.
        const QString moved = QStringLiteral("Type %1").arg(c.row);
        TypeIntoCell(Grid(), c.row, 0, QString::fromLatin1(c.typed));
        // indexOf counts from 0 and the header takes row 0, hence the 1 added. A type that is not
        // found gives -1 and so the header row, whose # does not match the expected number.
        const int at = ShownNames().indexOf(moved) + 1;
        EXPECT_EQ(Grid()->TextMatrix(at, 0), QString::fromLatin1(c.shown));
        EXPECT_EQ(ShownNames(), Names(c.order));
        EXPECT_EQ(ShownColumn(Grid(), 0, 1, 10),
                  (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        // Every position is stored at once.
        EXPECT_EQ(StoredNames(), Names(c.order));
        EXPECT_EQ(StoredPositions(),
                  (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        form.reset();
    }
}

TEST_F(MasterListWorksheet, EditsAreWrittenWhenTheEditEndsWithinTheColumnsLimits)
{
    OpenFile();
    UseTenTypes();
    ShowForm();
    struct Case
    {
        int col;
        const char* field;
        QString typed;
        QVariant stored;
        QString shown;
    };
    // Texts are cut to a length set for their column: 60 to 50, 30 to 20, and the 11 characters of
    // shift-hours to 10. For the cost, 1234567 ends as 12345; 12.5 is stored as it is and merely
    // shown as $13, and text without a number gives 0.
    const Case cases[] = {
        {1, "LongName", QString(60, QLatin1Char('n')), QString(50, QLatin1Char('n')),
         QString(50, QLatin1Char('n'))},
        {2, "ShortName", QString(30, QLatin1Char('s')), QString(20, QLatin1Char('s')),
         QString(20, QLatin1Char('s'))},
        {3, "UnitName", QStringLiteral("shift-hours"), QStringLiteral("shift-hour"),
         QStringLiteral("shift-hour")},
        {4, "UnitCost", QStringLiteral("12.5"), 12.5, QStringLiteral("$13")},
        {4, "UnitCost", QStringLiteral("1234567"), 12345.0, QStringLiteral("$12,345")},
        {4, "UnitCost", QStringLiteral("abc"), 0.0, QStringLiteral("$0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TypeIntoCell(Grid(), 3, c.col, c.typed);
        EXPECT_EQ(Grid()->DisplayText(3, c.col), c.shown);
        // Read straight after the edit without SaveChanges, so a write that waited for the save
        // would fail here. Row 3 is the type with key 103.
        const QVariant stored =
            Value(QStringLiteral("SELECT %1 FROM SRTypes WHERE ItemKey = 103").arg(c.field));
        if (c.col == 4)
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.stored.toDouble());
        else
            EXPECT_EQ(stored.toString(), c.stored.toString());
    }
    EXPECT_EQ(TraceLines(QStringLiteral("grdMasterList_AfterEdit")).first(),
              QStringLiteral("grdMasterList_AfterEdit 3, 1"));
}

TEST_F(MasterListWorksheet, DeleteRefusesATypeInUseAsksAndRenumbersTheRowsAfter)
{
    OpenFile();
    UseTenTypes();
    Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, Quantity, "
                        "Periods) VALUES (1, 11, 1, 103, 1, 1)"));
    ShowForm();
    Grid()->Select(3, 1);
    Grid()->CommitPendingEdit();
    Button("cmdDelete")->click();
    // One message and no queued answer: the refusal comes in place of the question, not after it.
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text, QStringLiteral("Cannot delete resource that is in use"));
    EXPECT_EQ(Grid()->Rows(), 11);

    Grid()->Select(5, 1);
    Grid()->CommitPendingEdit();
    fake.QueueAnswer(ui::Answer::No);
    Button("cmdDelete")->click();
    EXPECT_EQ(fake.Messages().back().text, QStringLiteral("Do you really want to delete Type 5"));
    EXPECT_EQ(Grid()->Rows(), 11);
    EXPECT_EQ(StoredNames().size(), 10);

    fake.QueueAnswer(ui::Answer::Yes);
    Button("cmdDelete")->click();
    // Types 6 to 10 move up to rows 5 to 9 and take those positions, so the numbers close up while
    // the names stay as they were.
    EXPECT_EQ(ShownNames(), Names({1, 2, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ShownColumn(Grid(), 0, 1, 9),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(StoredNames(), Names({1, 2, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_EQ(StoredPositions(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(MasterListWorksheet, DeleteOnAnEmptyListDeletesNothing)
{
    OpenFile();
    Exec(QStringLiteral("DELETE FROM SRTypes"));
    ShowForm();
    // With the header alone there is no type to delete, so neither the question nor the refusal
    // may appear.
    EXPECT_EQ(Grid()->Rows(), 1);
    Button("cmdDelete")->click();
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(MasterListWorksheet, TheAddDialogPutsTheNewTypeWhereItsPositionSays)
{
    struct Case
    {
        int currentRow;
        const char* position; // nullptr: as the dialog offers it
        int row;              // where the new type lands
    };
    // The list grows by one, so the new type can land in rows 1 to 11: the offered 4 gives row 4,
    // and 999 is brought down to 11.
    const Case cases[] = {
        {3, nullptr, 4}, // just below the current row
        {3, "", 1},      // empty: first
        {3, "999", 11},  // beyond the list: last
        {10, nullptr, 11},
    };
    OpenFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position ? c.position : "offered");
        UseTenTypes();
        ShowForm();
        tovala::frm15zSRMAdd* dialog = OpenAdd(c.currentRow);
        ASSERT_NE(dialog, nullptr);
        // The dialog offers the place below the current row: 4 for row 3, 11 for row 10.
        EXPECT_EQ(dialog->txtPosition()->text(), QString::number(c.currentRow + 1));
        EXPECT_TRUE(dialog->optTime()->isChecked());
        EXPECT_FALSE(dialog->cmdOK()->isEnabled());
        // Without a position of its own, the case types the offered one back in. The argument is a
        // copy taken before Fill clears the box, so it survives the clearing.
        if (c.position)
            Fill(dialog, QString::fromLatin1(c.position));
        else
            Fill(dialog, dialog->txtPosition()->text());
        ASSERT_TRUE(dialog->cmdOK()->isEnabled());
        dialog->cmdOK()->click();
        QApplication::processEvents();
        EXPECT_EQ(form->PendingAdd(), nullptr);
        EXPECT_EQ(Grid()->Rows(), 12);
        EXPECT_EQ(Grid()->TextMatrix(c.row, 1), QStringLiteral("Dozer, type 2"));
        EXPECT_EQ(Grid()->Row(), c.row);
        EXPECT_EQ(Grid()->Col(), 1);
        EXPECT_EQ(form->CurrentType()->LongName(), QStringLiteral("Dozer, type 2"));
        QStringList positions;
        for (int n = 1; n <= 11; ++n)
            positions << QString::number(n);
        EXPECT_EQ(ShownColumn(Grid(), 0, 1, 11), positions);
        // In storage as on screen, at once.
        EXPECT_EQ(StoredNames(), ShownNames());
        EXPECT_EQ(StoredPositions(), positions);
        // Rows joins the columns of a record with a bar. The unit type is time because the
        // dialog's preset choice was left alone.
        EXPECT_EQ(Rows(QStringLiteral("SELECT UnitType, UnitName, UnitCost, ShortName FROM SRTypes "
                                      "WHERE LongName = 'Dozer, type 2'")),
                  QStringList{QStringLiteral("time|hour|250|Doz2")});
        form.reset();
    }
}

TEST_F(MasterListWorksheet, TheAddDialogsFieldsTakeOnlyWhatTheyMayAndCancelChangesNothing)
{
    OpenFile();
    UseTenTypes();
    ShowForm();
    tovala::frm15zSRMAdd* dialog = OpenAdd(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Suppression Resource"));
    EXPECT_TRUE(dialog->isModal());
    ExpectCaptionsFit(dialog);
    // Digits only in cost and position, at most five and three.
    Type(dialog->txtCost(), QStringLiteral("1a2,3.4-56789"));
    // Letters, signs and separators drop out, which leaves 123456789, and the first five digits
    // stay.
    EXPECT_EQ(dialog->txtCost()->text(), QStringLiteral("12345"));
    dialog->txtPosition()->clear();
    Type(dialog->txtPosition(), QStringLiteral("x7y12"));
    EXPECT_EQ(dialog->txtPosition()->text(), QStringLiteral("712"));
    // The filter on digits must still let editing keys through.
    QTest::keyClick(dialog->txtPosition(), Qt::Key_Backspace);
    EXPECT_EQ(dialog->txtPosition()->text(), QStringLiteral("71"));
    EXPECT_EQ(dialog->txtResourceName()->maxLength(), 50);
    EXPECT_EQ(dialog->txtShortName()->maxLength(), 20);
    EXPECT_EQ(dialog->txtUnits()->maxLength(), 20);
    // OK needs the name, short name, units and cost; the position may be empty.
    Type(dialog->txtResourceName(), QStringLiteral("Retardant"));
    Type(dialog->txtShortName(), QStringLiteral("Ret"));
    EXPECT_FALSE(dialog->cmdOK()->isEnabled());
    Type(dialog->txtUnits(), QStringLiteral("load"));
    // Cost and position still hold 12345 and 71 from above, so the units were the last thing
    // missing.
    EXPECT_TRUE(dialog->cmdOK()->isEnabled());
    dialog->txtShortName()->clear();
    EXPECT_FALSE(dialog->cmdOK()->isEnabled());
    Type(dialog->txtShortName(), QStringLiteral("Ret"));
    dialog->optItem()->click();
    // The needed fields are complete, so it is Cancel that keeps the type out and not a missing
    // entry.
    dialog->cmdCancel()->click();
    QApplication::processEvents();
    EXPECT_EQ(form->PendingAdd(), nullptr);
    EXPECT_EQ(Grid()->Rows(), 11);
    EXPECT_EQ(StoredNames().size(), 10);
    EXPECT_EQ(TraceLines(QStringLiteral("frm15zSRMAdd")),
              (QStringList{"Load frm15zSRMAdd", "Unloaded frm15zSRMAdd"}));
    EXPECT_FALSE(TraceLines(QStringLiteral("optItem_Click")).isEmpty());
    EXPECT_FALSE(TraceLines(QStringLiteral("cmdCancel_Click")).isEmpty());

    // "Per item", and a cost of the most digits the box takes.
    dialog = OpenAdd(2);
    Fill(dialog, QStringLiteral("1"));
    // Fill has put 250 here; typed behind it, the new digits would give 25099, cut at five.
    dialog->txtCost()->clear();
    Type(dialog->txtCost(), QStringLiteral("99999"));
    dialog->optItem()->click();
    dialog->cmdOK()->click();
    EXPECT_EQ(Rows(QStringLiteral("SELECT UnitType, UnitCost FROM SRTypes WHERE ChildIndex = 1")),
              QStringList{QStringLiteral("item|99999")});
}

TEST_F(MasterListWorksheet, TheCostAndPositionBoxesSelectTheirWholeTextOnEntry)
{
    OpenFile();
    UseTenTypes();
    ShowForm();
    tovala::frm15zSRMAdd* dialog = OpenAdd(4);
    // Focus needs an active window, and the dialog is a window of its own.
    QApplication::setActiveWindow(dialog);
    dialog->txtPosition()->setFocus();
    QApplication::processEvents();
    if (!dialog->txtPosition()->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    EXPECT_EQ(dialog->txtPosition()->selectedText(), QStringLiteral("5"));
    Type(dialog->txtCost(), QStringLiteral("300"));
    // Focus goes elsewhere first, so that coming back to the cost box is a real entry.
    dialog->txtResourceName()->setFocus();
    dialog->txtCost()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialog->txtCost()->selectedText(), QStringLiteral("300"));
    EXPECT_FALSE(TraceLines(QStringLiteral("txtCost_GotFocus")).isEmpty());
}

TEST_F(MasterListWorksheet, TheSourceNoteIsWrittenAtTheNextSave)
{
    OpenFile();
    UseTenTypes();
    ShowForm();
    auto* note = form->findChild<MultiLineTextBox*>(QStringLiteral("txtSource"));
    Type(note, QStringLiteral("Fire business guide, 2024, J. Roe"));
    // Typing into the note leaves the property empty; unlike an ended cell edit, it waits for
    // SaveChanges.
    EXPECT_EQ(Property(QStringLiteral("SRDataSource")), QString());
    form->SaveChanges();
    EXPECT_EQ(Property(QStringLiteral("SRDataSource")),
              QStringLiteral("Fire business guide, 2024, J. Roe"));
    form.reset();
    g38SRTypes::ReleaseSRTypes();
    ShowForm();
    EXPECT_EQ(form->findChild<MultiLineTextBox*>(QStringLiteral("txtSource"))->Text(),
              QStringLiteral("Fire business guide, 2024, J. Roe"));
}

TEST_F(MasterListWorksheet, ACellStillBeingTypedIsWrittenBeforeAnAddAndWhenLeaving)
{
    StartWindow();
    UseTenTypes();
    ShowWorksheet(1, 5);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w15"));
    auto* shown = FindInWindow<tovala::frm15SRMaster>(QStringLiteral("frm15SRMaster"));
    ASSERT_NE(shown, nullptr);
    auto* grid = shown->findChild<grid::FlexGrid*>(QStringLiteral("grdMasterList"));
    // The editor stays open while the button is pressed through its key.
    ClickCell(grid, 2, 4);
    ASSERT_TRUE(grid->IsEditing());
    grid->Editor()->selectAll();
    QTest::keyClicks(grid->Editor(), QStringLiteral("777"));
    shown->cmdAdd_Click();
    // The new cost is in the table although the edit was not ended by hand, so the add handler
    // itself has to commit the open cell.
    EXPECT_EQ(Value(QStringLiteral("SELECT UnitCost FROM SRTypes WHERE ItemKey = 102")).toInt(),
              777);
    ASSERT_NE(shown->PendingAdd(), nullptr);
    // The dialog is modal, so it is closed before work on the grid goes on.
    shown->PendingAdd()->cmdCancel()->click();

    ClickCell(grid, 4, 1);
    ASSERT_TRUE(grid->IsEditing());
    grid->Editor()->selectAll();
    QTest::keyClicks(grid->Editor(), QStringLiteral("Renamed"));
    // The name is still in the open editor at this point; the change of worksheet has to commit
    // and store it.
    ShowWorksheet(1, 6);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w16"));
    EXPECT_EQ(Value(QStringLiteral("SELECT LongName FROM SRTypes WHERE ItemKey = 104")).toString(),
              QStringLiteral("Renamed"));
}

} // namespace
