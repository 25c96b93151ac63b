/*
 * Exercises the resource-use worksheet, where choosing a type in the master list adds a use to the
 * current outcome, and edits in the grid change its quantity, periods or position. The checks set
 * the grid and the cost panel against the model's use objects and the SRUses rows. Cases that
 * alter rows by SQL release the loaded alternatives before building the form, so that it reads the
 * new values. Most cases run the form alone and save by ending an edit, choosing another outcome
 * or calling SaveChanges; the last one goes through the main window, where moving to another
 * worksheet saves.
 */
#include "frame/ModelSteps.h"
#include "frm45SRUseListFixture.h"

#include "frame/UIMode.h"
#include "model/g53Outcomes.h"
#include "model/LoadedDatafile.h"
#include "platform/text/NumberText.h"
#include "tests/support/WriteFaults.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/frm45SRUseList.h"
#include "worksheets/planning/frmCopy2.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace tovala;

namespace {

using grid::FlexGrid;

class ResourceUseWorksheet : public ResourceFixture
{
protected:
    void TearDown() override
    {
        // The worksheet goes before the base teardown, so that it does not outlive what that
        // teardown takes down.
        form.reset();
        ResourceFixture::TearDown();
    }

    void ShowForm()
    {
        form = std::make_unique<frm45SRUseList>();
        form->Setup();
        // The cases click into the grid's viewport and type into its cell editor, so the form is
        // really shown and not just set up.
        form->show();
    }
    // Row 0 holds the headings, so row r shows the use at position r and an empty list has Rows()
    // == 1. The columns are 0 position, 1 quantity, 2 name, 3 periods, 4 unit and 5 cost.
    FlexGrid* Grid() const { return form->findChild<FlexGrid*>(QStringLiteral("grdSRList")); }
    ItemListBox* List(const char* name) const
    {
        return form->findChild<ItemListBox*>(QString::fromLatin1(name));
    }
    QString Panel(const char* name) const
    {
        return form->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QPushButton* DeleteButton() const
    {
        return form->findChild<QPushButton*>(QStringLiteral("cmdDelete"));
    }
    // A click on master-list entry i (counted from 0): adds a use of that type.
    void AddUse(int entry)
    {
        ItemListBox* master = List("lstSRMaster");
        // Setting the index a list already has is no new choice. Clearing it first lets a case add
        // the same type twice.
        if (master->ListIndex() == entry)
            master->SetListIndex(-1);
        master->SetListIndex(entry);
    }
    // Types into the open cell editor and ends the edit with Enter.
    void TypeAndEnter(const QString& text)
    {
        // A failed ASSERT leaves just this helper, not the case that called it, and it requires a
        // function returning void.
        ASSERT_NE(Grid()->Editor(), nullptr);
        QTest::keyClicks(Grid()->Editor(), text);
        QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
    }
    // Opens the editor on a cell by clicking it and types a replacement.
    void Edit(int row, int col, const QString& text)
    {
        // The click both moves to the cell and opens its editor. Cells that do not open, such as
        // the name, cannot be used with this helper.
        ClickCell(Grid(), row, col);
        ASSERT_TRUE(Grid()->IsEditing()) << row << "," << col;
        TypeAndEnter(text);
    }
    // Collects the formatted text of the rows below the heading. DisplayText gives "$1,804" where
    // TextMatrix gives the underlying "1803.75", so the two serve different checks.
    QStringList Column(int col) const
    {
        QStringList cells;
        for (int r = 1; r < Grid()->Rows(); ++r)
            cells << Grid()->DisplayText(r, col);
        return cells;
    }
    qint32 TargetKey() { return OutcomeOf(1, 1)->ItemKey(); }
    // Each row carries its use object, which lets a case check that the row and the model agree on
    // the position.
    std::shared_ptr<c68SRUse> RowUse(int r) const
    {
        return Grid()->RowData(r).value<std::shared_ptr<c68SRUse>>();
    }

    std::unique_ptr<frm45SRUseList> form;
};

TEST_F(ResourceUseWorksheet, OpensOnTheFirstAlternativesTargetWithAnEmptyList)
{
    OpenWithTypes();
    g53Outcomes::SetAnalysisLevel(3);
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w45"));
    EXPECT_EQ(List("lstAlternatives")->ListCount(), 1);
    EXPECT_EQ(List("lstAlternatives")->ListIndex(), 0);
    // Level 3 was set before the form was built, and the list then offers three outcomes.
    EXPECT_EQ(List("lstOutcomes")->ListCount(), 3);
    EXPECT_EQ(List("lstOutcomes")->List(1), QStringLiteral("2. Fallback"));
    EXPECT_EQ(List("lstOutcomes")->ListIndex(), 0);
    // The two known types were put ahead of the template's own, so entry 0 is the engine and entry
    // 1 the sling throughout these cases.
    EXPECT_EQ(List("lstSRMaster")->List(0), QStringLiteral("Engine, type 3"));
    EXPECT_EQ(List("lstSRMaster")->ItemData(0), EngineKey);
    EXPECT_EQ(form->CurrentOutcome()->ItemKey(), TargetKey());

    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_EQ(Grid()->TextMatrix(0, 2), QStringLiteral("Name"));
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$0"));
    EXPECT_FALSE(DeleteButton()->isEnabled());
    // An unset fire size reads as 0, while an unset time leaves a gap between the two spaces of
    // "Contain:  days".
    EXPECT_EQ(Panel("pnlSize"), QStringLiteral("Size: 0 acres"));
    EXPECT_EQ(Panel("pnlContain"), QStringLiteral("Contain:  days"));
    EXPECT_TRUE(Panel("lblInstructions")
                    .startsWith(QStringLiteral("Note: This worksheet is "
                                               "optional.  It can be used")));
    EXPECT_EQ(TraceLines(QStringLiteral("frm45SRUseList")),
              (QStringList{QStringLiteral("Load frm45SRUseList"),
                           QStringLiteral("frm45SRUseList.Setup")}));
}

TEST_F(ResourceUseWorksheet, FillingShowsTheStoredUsesWithoutMarkingAnyChanged)
{
    OpenWithTypes();
    // The uses are made through the model and then altered by SQL behind its back. Without the
    // release below, the form would show the old quantities still held in memory.
    GiveList(OutcomeOf(1, 1), {EngineKey, SlingKey});
    Exec(QStringLiteral("UPDATE SRUses SET Quantity = 5, Periods = 3 WHERE SRTypeKey = ?1"),
         {EngineKey});
    Exec(QStringLiteral("UPDATE SRUses SET Quantity = 2 WHERE SRTypeKey = ?1"), {SlingKey});
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm();

    EXPECT_EQ(Column(0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(1), (QStringList{"5", "2"}));
    EXPECT_EQ(Column(2), (QStringList{"Engine", "Sling"}));
    // The sling is priced per item, so its periods cell stays blank, and below it has the grey of
    // a cell that does not open.
    EXPECT_EQ(Column(3), (QStringList{"3", ""}));
    EXPECT_EQ(Column(4), (QStringList{"Shift", "Each"}));
    // 5 x 3 x 120.25 = 1803.75 shows as whole dollars; the total sums the unrounded costs.
    EXPECT_EQ(Grid()->TextMatrix(1, 5), QStringLiteral("1803.75"));
    EXPECT_EQ(Column(5), (QStringList{"$1,804", "$1,000"}));
    // 1803.75 + 1000 = 2803.75, shown as $2,804.
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$2,804"));
    // This is the name cell's ordinary colour; the current row's name cell has 0xFFFF once a use
    // has been added or a row clicked.
    EXPECT_EQ(Grid()->CellBackColor(1, 2), 0xE0FFFF);
    EXPECT_EQ(Grid()->CellBackColor(1, 3), 0xFFFFFF);
    EXPECT_EQ(Grid()->CellBackColor(2, 3), 0xC0C0C0);
    EXPECT_TRUE(DeleteButton()->isEnabled());
    for (const auto& use : OutcomeOf(1, 1)->SRUseList()->SRUseCollection())
        EXPECT_FALSE(use->IsDirty());
    // The fill must leave program mode as often as it enters it, so the depth is back at 0.
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
}

TEST_F(ResourceUseWorksheet, ClickingAResourceAddsItLastWithTheQuantityReadyForTyping)
{
    OpenWithTypes();
    ShowForm();
    AddUse(0);
    ASSERT_EQ(Grid()->Rows(), 2);
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_EQ(Grid()->Col(), 1);
    EXPECT_TRUE(Grid()->IsEditing());
    EXPECT_EQ(Grid()->CellBackColor(1, 2), 0xFFFF);
    // The use is stored as soon as it is added, with quantity 1, before anything is typed.
    EXPECT_EQ(StoredUses(TargetKey()), QStringList{QStringLiteral("9001x1")});
    EXPECT_TRUE(DeleteButton()->isEnabled());

    // The cost follows each keystroke; Enter stores the quantity.
    QTest::keyClicks(Grid()->Editor(), QStringLiteral("5"));
    // 5 x 1 x 120.25 = 601.25 while the editor is still open. The typed 5 has replaced the 1 of
    // the new use; added to it, the quantity would be 15 or 51.
    EXPECT_EQ(Grid()->TextMatrix(1, 5), QStringLiteral("601.25"));
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$601"));
    QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
    EXPECT_EQ(StoredUses(TargetKey()), QStringList{QStringLiteral("9001x5")});

    // The same entry clicked again adds another use of it.
    QListWidget* master = List("lstSRMaster");
    // A real mouse click on the entry that is already current. AddUse would clear the choice first
    // and so could not show that a repeated click counts.
    const QRect entry = master->visualItemRect(master->item(0));
    QTest::mouseClick(master->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Column(2), (QStringList{"Engine", "Engine"}));
}

TEST_F(ResourceUseWorksheet, AnItemRowCostsUnitCostTimesQuantityAndItsTimeCellDoesNotOpen)
{
    OpenWithTypes();
    ShowForm();
    AddUse(1);
    TypeAndEnter(QStringLiteral("3"));
    // 3 x 500 = 1500.
    EXPECT_EQ(Column(5), QStringList{QStringLiteral("$1,500")});
    // The type counts items, so its periods have no meaning and the cell refuses to open; the name
    // cell opens for no row.
    ClickCell(Grid(), 1, 3);
    EXPECT_FALSE(Grid()->IsEditing());
    ClickCell(Grid(), 1, 2);
    EXPECT_FALSE(Grid()->IsEditing());
}

TEST_F(ResourceUseWorksheet, TypedQuantitiesAndPeriodsAreReadAsWholeNonNegativeCounts)
{
    struct Case
    {
        // 1 for the quantity, 3 for the periods.
        int col;
        const char* typed;
        qint32 stored;
        const char* shown; // the cell after the edit
    };
    // Typing is filtered key by key: at most four characters, and no minus sign. What remains is
    // read as a whole number, with halves going to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4. A count of 0 is shown as an empty cell.
    const Case cases[] = {
        {1, "12345", 1234, "1234"}, // the fifth character is refused
        {1, "-7", 7, "7"},          // the minus sign is refused
        {1, "x", 0, ""},            // no number: 0, shown empty
        {1, "2.5", 2, "2"},         // halves to even
        {1, "3.5", 4, "4"},
        {3, "0", 0, ""},
        {3, "-2", 2, "2"},
        {3, "99999", 9999, "9999"},
    };
    OpenWithTypes();
    ShowForm();
    AddUse(0);
    // Closes the editor that adding the use opened, so that each round starts with a click of its
    // own.
    QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
    for (const Case& c : cases) {
        Edit(1, c.col, QString::fromLatin1(c.typed));
        const auto use = form->CurrentUse();
        ASSERT_NE(use, nullptr);
        EXPECT_EQ(c.col == 1 ? use->Quantity() : use->TimePeriods(), c.stored) << c.typed;
        EXPECT_EQ(Grid()->DisplayText(1, c.col), QString::fromLatin1(c.shown)) << c.typed;
        // Enter has already written the count to the file, so nothing is left to save.
        EXPECT_FALSE(use->IsDirty()) << c.typed;
    }
    // A pasted minus sign passes the filter, and the count is 0.
    fake.PresetClipboard(QStringLiteral("-5"));
    ClickCell(Grid(), 1, 2);
    ClickCell(Grid(), 1, 1);
    // No Enter follows: the count and the total have to change while the editor is still open.
    QTest::keySequence(Grid()->Editor(), QKeySequence::Paste);
    EXPECT_EQ(form->CurrentUse()->Quantity(), 0);
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$0"));
}

TEST_F(ResourceUseWorksheet, AHugeStoredCountGivesItsCostInsteadOfOverflowing)
{
    OpenWithTypes();
    GiveList(OutcomeOf(1, 1), {EngineKey});
    // 100000 x 100000 is 10,000,000,000, beyond the 2,147,483,647 a signed 32-bit integer can
    // hold, so the product of the two counts must not be formed in one.
    Exec(QStringLiteral("UPDATE SRUses SET Quantity = 100000, Periods = 100000"));
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm();
    // 10^10 units at 120.25.
    EXPECT_EQ(Grid()->TextMatrix(1, 5), QStringLiteral("1202500000000"));
    EXPECT_EQ(Grid()->DisplayText(1, 5), QStringLiteral("$1,202,500,000,000"));
}

TEST_F(ResourceUseWorksheet, TypingAPositionMovesTheRowAndStoresTheNewOrder)
{
    struct Case
    {
        int row;
        const char* typed;
        // Capitals are the first engine and sling, small letters the second ones, and x the third
        // engine.
        const char* order; // the types' first letters by position afterwards
    };
    // Rows start as Engine, Sling, Engine, Sling, Engine of quantities 1 to 5: E S e s x.
    const Case cases[] = {
        {4, "2", "EsSex"},  // row 4 to position 2: the rows at 2 and 3 move down
        {2, "4", "EesSx"},  // down the list: the rows between move up
        {3, "0", "eESsx"},  // 0 puts the row first
        {3, "-1", "eESsx"}, // so does a negative number
        {3, "b", "eESsx"},  // and a letter
        {2, "99", "EesxS"}, // beyond the last row: last
    };
    OpenWithTypes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each round builds the same five uses again, and the release keeps the previous round's
        // objects from being reused.
        Exec(QStringLiteral("DELETE FROM SRUses"));
        ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
        const auto target = OutcomeOf(1, 1);
        GiveList(target, {EngineKey, SlingKey, EngineKey, SlingKey, EngineKey});
        int n = 0;
        for (const auto& use : target->SRUseList()->SRUseCollection()) {
            // The quantities 1 to 5 act as name tags, since three of the rows are engines and two
            // are slings and their names alone could not show which one moved.
            use->SetQuantity(++n);
            use->SaveChanges();
        }
        ShowForm();
        Edit(c.row, 0, QString::fromLatin1(c.typed));
        // Leaving the worksheet stores the moved row itself.
        form->SaveChanges();

        const QString letters = QStringLiteral("ESesx");
        QString shown;
        // Turns a quantity back into its letter: 4 picks letters.at(3), which is "s".
        for (int r = 1; r < Grid()->Rows(); ++r)
            shown += letters.at(Grid()->TextMatrix(r, 1).toInt() - 1);
        EXPECT_EQ(shown, QString::fromLatin1(c.order));
        EXPECT_EQ(Column(0), (QStringList{"1", "2", "3", "4", "5"}));
        QString stored;
        // Reads the same order from the file. An entry such as "9002x4" has its quantity after the
        // x, here 4, which again gives "s".
        for (const QString& use : StoredUses(target->ItemKey()))
            stored += letters.at(use.section(QLatin1Char('x'), 1).toInt() - 1);
        EXPECT_EQ(stored, QString::fromLatin1(c.order));
        // After the commit no row keeps the current row's colour.
        for (int r = 1; r < Grid()->Rows(); ++r)
            EXPECT_EQ(Grid()->CellBackColor(r, 2), 0xE0FFFF);

        // The form goes before the next round deletes the rows and releases the objects it shows.
        form.reset();
    }
}

TEST_F(ResourceUseWorksheet, DeletingARowRenumbersTheRestWithoutAsking)
{
    OpenWithTypes();
    const auto target = OutcomeOf(1, 1);
    GiveList(target, {EngineKey, SlingKey, EngineKey, SlingKey});
    ShowForm();
    // The name cell makes row 2 current without opening an editor.
    ClickCell(Grid(), 2, 2);
    DeleteButton()->click();
    EXPECT_TRUE(fake.Messages().empty());
    EXPECT_EQ(Column(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Column(2), (QStringList{"Engine", "Engine", "Sling"}));
    EXPECT_EQ(StoredUses(target->ItemKey()), (QStringList{"9001x1", "9001x1", "9002x1"}));
    // The row that takes over after a deletion is marked as the current one, so the button can be
    // used again at once.
    EXPECT_EQ(Grid()->CellBackColor(Grid()->Row(), 2), 0xFFFF);

    // The Delete key deletes only in the Name column.
    ClickCell(Grid(), 3, 1);
    // Escape closes the quantity editor, so the next key goes to the grid itself. The row must
    // survive it: 4 rows are the heading and three uses.
    QTest::keyClick(Grid()->Editor(), Qt::Key_Escape);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_EQ(Grid()->Rows(), 4);
    ClickCell(Grid(), 3, 2);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(StoredCount(target->ItemKey()), 2);

    // Deletes down to nothing, the last row first, to reach the state where no row is left to
    // become current.
    ClickCell(Grid(), 2, 2);
    DeleteButton()->click();
    ClickCell(Grid(), 1, 2);
    DeleteButton()->click();
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_FALSE(DeleteButton()->isEnabled());
    EXPECT_EQ(form->CurrentUse(), nullptr);
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$0"));
    EXPECT_EQ(StoredCount(target->ItemKey()), 0);
}

TEST_F(ResourceUseWorksheet, AFileWithoutAlternativesShowsEmptyAndIgnoresClicks)
{
    OpenWithTypes();
    // The template holds this one alternative, so the worksheet opens with no outcome at all.
    g51Alternatives::DeleteAlternative(Alternative(1)->ItemKey());
    ShowForm();
    EXPECT_EQ(List("lstAlternatives")->ListCount(), 0);
    EXPECT_EQ(form->CurrentOutcome(), nullptr);
    EXPECT_EQ(Grid()->Rows(), 1);
    // With no outcome the panel is empty; "Size: 0 acres" would claim an outcome without a size.
    EXPECT_EQ(Panel("pnlSize"), QString());
    // Neither a click in the master list nor the copy command has an outcome to work on, so no row
    // appears, no copy dialog opens and nothing is written.
    AddUse(0);
    EXPECT_EQ(Grid()->Rows(), 1);
    form->CopySRListToCurrentList();
    EXPECT_EQ(form->PendingCopy2(), nullptr);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM SRUses")).toInt(), 0);
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(ResourceUseWorksheet, ChoosingAnotherOutcomeSavesTheTypedQuantityAndShowsThatOutcome)
{
    OpenWithTypes();
    g53Outcomes::SetAnalysisLevel(3);
    GiveList(OutcomeOf(1, 2), {SlingKey});
    // Set by SQL, so the release below is needed for the panels to show them.
    Exec(QStringLiteral("UPDATE Outcomes SET FireSize = 1200, ContainTime = 3 WHERE "
                        "ItemKey = ?1"),
         {OutcomeOf(1, 2)->ItemKey()});
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm();
    AddUse(0);
    QTest::keyClicks(Grid()->Editor(), QStringLiteral("8"));
    // The editor still holds the 8. It has to be committed to the first outcome before the second
    // one takes its place, or the quantity would be lost or land on the wrong list.
    List("lstOutcomes")->SetListIndex(1);
    EXPECT_EQ(StoredUses(TargetKey()), QStringList{QStringLiteral("9001x8")});
    // OutcomeIndex counts from 1, the list from 0, so entry 1 is outcome 2.
    EXPECT_EQ(form->CurrentOutcome()->OutcomeIndex(), 2);
    EXPECT_EQ(Column(2), QStringList{QStringLiteral("Sling")});
    EXPECT_EQ(Panel("pnlSize"), QStringLiteral("Size: 1200 acres"));
    EXPECT_EQ(Panel("pnlContain"), QStringLiteral("Contain: 3 days"));
    EXPECT_EQ(Panel("pnlControl"), QStringLiteral("Control:  days"));
    EXPECT_EQ(form->PendingCopy1(), nullptr);
}

TEST_F(ResourceUseWorksheet, TheTotalAddsTheUnroundedRowCosts)
{
    OpenWithTypes();
    GiveList(OutcomeOf(1, 1), {EngineKey, EngineKey, EngineKey});
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm();
    // Each row is 120.25 and shows $120; the total is 360.75, not the 360 of the shown rows.
    EXPECT_EQ(Column(5), (QStringList{"$120", "$120", "$120"}));
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$361"));
}

TEST_F(ResourceUseWorksheet, ClearingTheQuantityShowsAnEmptyCellAndNoCost)
{
    OpenWithTypes();
    ShowForm();
    AddUse(0);
    ASSERT_TRUE(Grid()->IsEditing());
    // A new use has quantity 1, so one Backspace empties the editor. The empty text counts as 0 at
    // once for the costs, and Enter stores that 0 while the cell stays blank.
    QTest::keyClick(Grid()->Editor(), Qt::Key_Backspace);
    EXPECT_EQ(Grid()->EditText(), QString());
    EXPECT_EQ(Grid()->DisplayText(1, 5), QStringLiteral("$0"));
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$0"));
    QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
    EXPECT_EQ(Grid()->DisplayText(1, 1), QString());
    EXPECT_EQ(StoredUses(TargetKey()), QStringList{QStringLiteral("9001x0")});
}

TEST_F(ResourceUseWorksheet, AnItemRowIsPricedPerItemWhateverPeriodsAnOlderFileStored)
{
    OpenWithTypes();
    GiveList(OutcomeOf(1, 1), {SlingKey});
    // Typing cannot bring this about, because the periods cell of an item type does not open.
    Exec(QStringLiteral("UPDATE SRUses SET Quantity = 2, Periods = 3"));
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm();
    // 2 x 500: the hidden periods do not count, as in the outcome's resource cost.
    EXPECT_EQ(Grid()->DisplayText(1, 3), QString());
    EXPECT_EQ(Grid()->TextMatrix(1, 5), QStringLiteral("1000"));
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$1,000"));
    // The model comes to the same 1000; counting the periods would have given 3000.
    EXPECT_EQ(OutcomeOf(1, 1)->SRUseCost(), 1000.0f);
}

TEST_F(ResourceUseWorksheet, EveryUnitTypeTheFileCanHoldShowsTheCostsTheDataModelComputes)
{
    struct Case
    {
        // A QVariant and not a string, so that a case can leave the unit type out altogether.
        QVariant unitType;
        const char* rowCost; // 5 units for 3 periods at 120.25
    };
    // Only "time", exactly so, counts the periods.
    const Case cases[] = {
        {QStringLiteral("time"), "1803.75"},
        {QStringLiteral("item"), "601.25"},
        {QStringLiteral("Time"), "601.25"},
        {QStringLiteral(" time"), "601.25"},
        {QStringLiteral("day"), "601.25"},
        {QString(), "601.25"},
        {QVariant(), "601.25"}, // no unit type at all
    };
    OpenWithTypes();
    std::vector<qint32> types;
    for (const Case& c : cases) {
        // One type per case, added in the order of the table, so grid row r belongs to cases[r -
        // 1].
        const qint32 key = 9100 + qint32(types.size());
        Exec(QStringLiteral("INSERT INTO SRTypes (ItemKey, ParentKey, ChildIndex, LongName, "
                            "ShortName, UnitType, UnitName, UnitCost) VALUES (?1, 0, ?2, ?3, "
                            "'T', ?4, 'Unit', 120.25)"),
             {key, 100 + key, QStringLiteral("Type %1").arg(key), c.unitType});
        types.push_back(key);
    }
    GiveList(OutcomeOf(1, 1), types);
    Exec(QStringLiteral("UPDATE SRUses SET Quantity = 5, Periods = 3"));
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    // The costs depend on the types as well as on the uses, so both are read again from the file.
    ModelSteps::Run(ModelSteps::Release::ReleaseSRTypes);
    ShowForm();

    const auto list = OutcomeOf(1, 1)->SRUseList();
    // Compares each row and the total with what the model computes, so that the grid cannot follow
    // a pricing rule of its own. It runs again after the edits below.
    auto expectTheModelsFigures = [&] {
        ASSERT_EQ(Grid()->Rows(), int(std::size(cases)) + 1);
        for (int r = 1; r < Grid()->Rows(); ++r) {
            const auto use = list->SRUseCollection().At(r);
            EXPECT_EQ(Grid()->ValueMatrix(r, 5), double(use->UseCost())) << r;
            EXPECT_EQ(Grid()->DisplayText(r, 5), numtext::Format(use->UseCost(), "$#,0")) << r;
        }
        EXPECT_EQ(Panel("pnlCost"), numtext::Format(list->SRUseCost(), QStringLiteral("$#,0")));
    };
    for (int r = 1; r <= int(std::size(cases)); ++r)
        EXPECT_EQ(Grid()->TextMatrix(r, 5), QString::fromLatin1(cases[r - 1].rowCost))
            << cases[r - 1].unitType.toString().toStdString();
    // 1803.75 + 6 x 601.25 = 5411.25.
    EXPECT_EQ(Panel("pnlCost"), QStringLiteral("$5,411"));
    expectTheModelsFigures();

    // Periods typed for a type that is not counted by time change neither its cost nor the
    // total, as they change neither in the outcome's resource cost.
    Edit(5, 3, QStringLiteral("7"));
    EXPECT_EQ(list->SRUseCollection().At(5)->TimePeriods(), 7);
    EXPECT_EQ(Grid()->TextMatrix(5, 5), QStringLiteral("601.25"));
    // Row 1 is the "time" type, so its periods do count: 5 x 4 x 120.25 = 2405.
    Edit(1, 3, QStringLiteral("4"));
    EXPECT_EQ(Grid()->TextMatrix(1, 5), QStringLiteral("2405"));
    expectTheModelsFigures();
    EXPECT_EQ(OutcomeOf(1, 1)->SRUseCost(), 6010.0f); // 2405 + 6 x 601.25, to 3 digits
}

TEST_F(ResourceUseWorksheet, ADeletionOrAMoveThatFailsPartWayChangesNothingAndSaysWhy)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "this build counts no writes";
    OpenWithTypes();
    const auto target = OutcomeOf(1, 1);
    GiveList(target, {EngineKey, SlingKey, EngineKey});
    ShowForm();
    const auto list = target->SRUseList();
    // Two of the rows are engines and look alike, so the keys are kept to tell which use is where.
    std::vector<qint32> keys;
    for (const auto& use : list->SRUseCollection())
        keys.push_back(use->ItemKey());
    // A run failed when the worksheet showed the data layer's error.
    auto failed = [this](const std::function<void()>& action) {
        // The action is copied into the returned function, because the parameter no longer exists
        // when that function runs.
        return [this, action] {
            const size_t shown = fake.Messages().size();
            action();
            // No new message means that the run went through. A new one has to be the injected
            // failure; another error would fail the case.
            if (fake.Messages().size() == shown)
                return false;
            EXPECT_EQ(fake.MessageTexts().last(), QStringLiteral("Injected write failure."));
            return true;
        };
    };
    // Checks the names, the order of the keys, the numbering of the rows and the total together,
    // since a half-undone change could leave any one of them out of step.
    auto shows = [&](const QStringList& names, const std::vector<qint32>& useKeys) {
        EXPECT_EQ(Column(0).size(), names.size());
        EXPECT_EQ(Column(2), names);
        std::vector<qint32> listed;
        for (const auto& use : list->SRUseCollection())
            listed.push_back(use->ItemKey());
        EXPECT_EQ(listed, useKeys);
        for (int r = 1; r < Grid()->Rows(); ++r) {
            EXPECT_EQ(Grid()->TextMatrix(r, 0), QString::number(r));
            // The position held by the use in memory must match as well, not just the number in
            // the cell.
            EXPECT_EQ(RowUse(r)->ItemIndex(), r);
        }
        EXPECT_EQ(Panel("pnlCost"), numtext::Format(list->SRUseCost(), QStringLiteral("$#,0")));
    };

    // Makes row 1 current for the button. A failed deletion must leave it so, because each further
    // attempt clicks Delete without choosing a row again.
    ClickCell(Grid(), 1, 2);
    // Repeats the deletion with a different write failing each time and runs the check after each
    // failure. The last attempt goes through, and the lines below look at its result.
    const int deleted = writefaults::FailAtEachWriteOfRun(
        model::LoadedDatafile(), failed([this] { DeleteButton()->click(); }), [&] {
            shows({"Engine", "Sling", "Engine"}, keys);
        });
    EXPECT_GE(deleted, 4); // the start, the deletion, the positions of the two rows after it
    shows({"Sling", "Engine"}, {keys[1], keys[2]});
    EXPECT_EQ(StoredUses(TargetKey()), (QStringList{"9002x1", "9001x1"}));

    // Each attempt types 1 into the position of row 2 again, which is the same move only if the
    // failed one before it put the rows back.
    writefaults::FailAtEachWriteOfRun(model::LoadedDatafile(),
                                      failed([this] { Edit(2, 0, QStringLiteral("1")); }), [&] {
                                          shows({"Sling", "Engine"}, {keys[1], keys[2]});
                                      });
    EXPECT_EQ(Column(2), (QStringList{"Engine", "Sling"}));
    EXPECT_EQ(StoredUses(TargetKey()), (QStringList{"9001x1", "9002x1"}));
}

TEST_F(ResourceUseWorksheet, APositionTypedJustBeforeTheCommitMovesAndStoresTheRow)
{
    OpenWithTypes();
    GiveList(OutcomeOf(1, 1), {EngineKey, SlingKey});
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm();
    ClickCell(Grid(), 2, 0);
    ASSERT_TRUE(Grid()->IsEditing());
    // No Enter: the move has not happened yet when the save begins.
    QTest::keyClicks(Grid()->Editor(), QStringLiteral("1"));
    // The frame's commit, with the editor still open.
    form->SaveChanges();
    // The save had to close the editor first, which carried out the move, and then store both
    // positions. Storing first would have kept the old order.
    EXPECT_FALSE(Grid()->IsEditing());
    EXPECT_EQ(Column(2), (QStringList{"Sling", "Engine"}));
    EXPECT_EQ(StoredUses(TargetKey()), (QStringList{"9002x1", "9001x1"}));
    for (const auto& use : OutcomeOf(1, 1)->SRUseList()->SRUseCollection())
        EXPECT_FALSE(use->IsDirty());
}

TEST_F(ResourceUseWorksheet, TheTraceFollowsAddingTypingMovingAndDeleting)
{
    OpenWithTypes();
    ShowForm();
    ExpectCaptionsFit(form.get());
    AddUse(0);
    TypeAndEnter(QStringLiteral("5"));
    AddUse(1);
    // Enter without typing still ends the edit, so the trace has an AfterEdit for this row too.
    QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
    Edit(2, 0, QStringLiteral("1"));
    ClickCell(Grid(), 1, 2);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    // The form runs without a main window here, so the case calls the unload itself to get the
    // closing trace line.
    form->Form_Unload();
    form.reset();

    const QStringList all = TraceLines(QString());
    // Begins at the form's loading and leaves out what opening the file has traced before.
    const qsizetype first = all.indexOf(QStringLiteral("Load frm45SRUseList"));
    ASSERT_GE(first, 0);
    // Typing the 5 gives a ShowTotalCost of its own before AfterEdit, because the cost follows the
    // keys. The move gives none, since the order does not change the sum. The LeaveCell after it
    // names row 1, as the current cell has gone along with the moved row.
    EXPECT_EQ(all.mid(first), (QStringList{"Load frm45SRUseList",
                                           "frm45SRUseList.Setup",
                                           "SetupGrid",
                                           "frmSRUse.DisplayOutcome",
                                           "ShowTotalCost",
                                           "lstSRMaster_Click Engine, type 3",
                                           "ShowTotalCost",
                                           "grdSRList_EnterCell 1, 1",
                                           "ShowTotalCost",
                                           "grdSRList_AfterEdit 1, 1",
                                           "ShowTotalCost",
                                           "lstSRMaster_Click Sling load",
                                           "ShowTotalCost",
                                           "grdSRList_LeaveCell 1, 1",
                                           "grdSRList_EnterCell 2, 1",
                                           "grdSRList_AfterEdit 2, 1",
                                           "ShowTotalCost",
                                           "grdSRList_LeaveCell 2, 1",
                                           "grdSRList_EnterCell 2, 0",
                                           "grdSRList_AfterEdit 2, 0",
                                           "MoveRow 2 to 1",
                                           "grdSRList_LeaveCell 1, 0",
                                           "grdSRList_EnterCell 1, 2",
                                           "grdSRList KEY_DELETE 1",
                                           "ShowTotalCost",
                                           "Unloaded frm45SRUseList"}));
}

// Through the main window: the Edit menu item, the Worksheet menu and the frame's commit.
class ResourceUseRoad : public ResourceFixture
{
};

TEST_F(ResourceUseRoad, AQuantityTypedJustBeforeLeavingIsStoredAndTheCopyItemComesAndGoes)
{
    StartWindow();
    // StartWindow comes first here, so the types are added to a file already in use and the loaded
    // ones are released to bring the new ones into the master list.
    AddTypes();
    ModelSteps::Run(ModelSteps::Release::ReleaseSRTypes);
    // The copy command belongs to this worksheet: it is hidden before the worksheet opens and
    // again after it is left.
    EXPECT_FALSE(window->mnuEdit(8)->isVisible());
    ShowWorksheet(4, 5);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w45"));
    auto* form = FindInWindow<frm45SRUseList>(QStringLiteral("frm45SRUseList"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(window->mnuEdit(8)->isVisible());
    EXPECT_EQ(window->mnuEdit(8)->text(), QStringLiteral("&Copy resource list from ..."));
    EXPECT_TRUE(window->mnuTop(4)->isEnabled());
    EXPECT_TRUE(window->mnuWorksheet(5)->isChecked());
    EXPECT_FALSE(window->mnuWorksheet(2)->isChecked());

    // Edit menu item 8 reaches the worksheet.
    window->mnuEdit_Click(8);
    ASSERT_NE(form->PendingCopy2(), nullptr);
    // The dialog is cancelled so that it does not stay pending while the rest of the case works in
    // the worksheet.
    form->PendingCopy2()->cmdCancel()->click();

    auto* master = form->findChild<ItemListBox*>(QStringLiteral("lstSRMaster"));
    master->SetListIndex(0);
    auto* grid = form->findChild<FlexGrid*>(QStringLiteral("grdSRList"));
    ASSERT_TRUE(grid->IsEditing());
    // The editor is left open on purpose, with the 7 not yet stored.
    QTest::keyClicks(grid->Editor(), QStringLiteral("7"));
    const qint32 target = OutcomeOf(1, 1)->ItemKey();

    ShowWorksheet(4, 2);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w42"));
    EXPECT_FALSE(window->mnuEdit(8)->isVisible());
    // Moving on has ended the edit and saved it: the row holds 7 and not the 1 it was added with.
    EXPECT_EQ(StoredUses(target), QStringList{QStringLiteral("9001x7")});
    EXPECT_EQ(TraceLines(QStringLiteral("frm45SRUseList")).last(),
              QStringLiteral("Unloaded frm45SRUseList"));
}

} // namespace
