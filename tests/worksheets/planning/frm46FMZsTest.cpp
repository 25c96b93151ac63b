/*
 * Drives frm46FMZs, where the zones get portions for the outcome chosen in a list, and compares
 * the grid, the model objects and the stored rows. A test opens a data file, adds the two zones if
 * it needs them and only then shows the form. A typed portion goes from the cell editor to the
 * outcome's BurnArea object when the edit ends. It reaches the OutcomeFMZs table when another
 * outcome is chosen, SaveChanges() runs or the worksheet is left. The last test goes through the
 * main window; the others build the form on their own.
 */
#include "frame/ModelSteps.h"
#include "frm45SRUseListFixture.h"

#include "frame/UIMode.h"
#include "model/LoadedDatafile.h"
#include "model/c64BurnArea.h"
#include "model/g53Outcomes.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/frm46FMZs.h"
#include "tests/support/WriteFaults.h"

#include <QAction>
#include <QMenu>

using namespace tovala;

namespace {

using grid::FlexGrid;

// A file with the zones "North" and "South".
class ZoneSharesWorksheet : public ResourceFixture
{
protected:
    void TearDown() override
    {
        // A member would otherwise live until the fixture's destructor, which runs after
        // TearDown(), so the form would outlast what the base class takes down.
        form.reset();
        ResourceFixture::TearDown();
    }

    void AddZones()
    {
        // Only the keys are kept, because the zones and alternatives are released below; the tests
        // look objects up again by key or index.
        north = g33FMZs::NewFMZ(QStringLiteral("N"), QStringLiteral("North"))->ItemKey();
        south = g33FMZs::NewFMZ(QStringLiteral("S"), QStringLiteral("South"))->ItemKey();
        g33FMZs::ReleaseFMZs();
        ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    }
    void ShowForm()
    {
        form = std::make_unique<frm46FMZs>();
        form->Setup();
        form->show();
    }
    FlexGrid* Grid() const { return form->findChild<FlexGrid*>(QStringLiteral("grdFMZs")); }
    ItemListBox* Outcomes() const
    {
        return form->findChild<ItemListBox*>(QStringLiteral("lstOutcomes"));
    }
    void TypePortion(int row, const QString& text)
    {
        // Column 1 holds the portions; row 0 is the header, so the zones start at row 1. The click
        // also ends an edit still open in another cell.
        ClickCell(Grid(), row, 1);
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
        ASSERT_TRUE(Grid()->IsEditing());
        // Clears the old portion. Without this, an empty text would type nothing and leave the old
        // number standing.
        QTest::keyClick(Grid()->Editor(), Qt::Key_Backspace);
        // The editor stays open afterwards: the caller decides what ends the edit, such as Return,
        // a click on another cell or SaveChanges().
        QTest::keyClicks(Grid()->Editor(), text);
    }
    qint32 StoredPortion(qint32 outcomeKey, qint32 zoneKey)
    {
        // Reads the table rather than the model, so a portion that has only been typed does not
        // show up here.
        return Value(QStringLiteral("SELECT Portion FROM OutcomeFMZs WHERE OutcomeKey = ?1 AND "
                                    "FMZKey = ?2"),
                     {outcomeKey, zoneKey})
            .toInt();
    }

    qint32 north = 0;
    qint32 south = 0;
    // Stays empty in the test that finds the form inside the main window.
    std::unique_ptr<frm46FMZs> form;
};

// Untouched zones start with equal portions, 50 each for two zones. Showing them must not mark
// anything as changed, and choosing the first outcome during setup must run the click handler
// exactly once.
TEST_F(ZoneSharesWorksheet, ListsTheOutcomesAndShowsTheFirstOnesPortions)
{
    OpenFile();
    AddZones();
    g53Outcomes::SetAnalysisLevel(2);
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w46"));
    ASSERT_EQ(Outcomes()->ListCount(), 3);
    EXPECT_EQ(Outcomes()->List(0), QStringLiteral("A.  1. Target (0 acres)"));
    EXPECT_EQ(Outcomes()->List(2), QStringLiteral("Worst case (0 acres)"));
    EXPECT_EQ(Outcomes()->ListIndex(), 0);
    EXPECT_EQ(form->CurrentOutcome()->ItemKey(), OutcomeOf(1, 1)->ItemKey());
    // The header and one row for each of the two zones.
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("FMZ"));
    EXPECT_EQ(Grid()->TextMatrix(0, 1), QStringLiteral("Percent"));
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("North"));
    EXPECT_EQ(Grid()->RowData(2).toInt(), south);
    EXPECT_EQ(Grid()->TextMatrix(1, 1), QStringLiteral("50"));
    EXPECT_EQ(Grid()->TextMatrix(2, 1), QStringLiteral("50"));
    EXPECT_EQ(OutcomeOf(1, 1)->FMZPercent(1), 50.0f);
    EXPECT_FALSE(OutcomeOf(1, 1)->BurnArea(north)->IsDirty());
    // Setup has to leave program mode as often as it enters it.
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    EXPECT_EQ(TraceLines(QStringLiteral("lstOutcomes_Click")),
              QStringList{QStringLiteral("lstOutcomes_Click A.  1. Target (0 acres)")});
}

// Each cell shows the portion as it is kept once its edit ends, before anything is written.
TEST_F(ZoneSharesWorksheet, TypedPortionsAreWholeNonNegativeNumbersOfAtMostFourDigits)
{
    // The percentages are cut, not rounded, so they need not add up to 100: 12 and 7 of 19 are
    // 63.2 and 36.8, which give 63 and 36; 3 and 1234 of 1237 give 0 and 99.
    struct Case
    {
        const char* north;
        const char* south;
        qint32 storedNorth;
        qint32 storedSouth;
        float percentNorth;
        float percentSouth;
    };
    const Case cases[] = {
        {"30", "30", 30, 30, 50, 50},    {"1", "2", 1, 2, 33, 66}, // whole-number division
        {"0", "", 0, 0, 50, 50},                                   // all 0: equal shares
        {"12.5", "7x", 12, 7, 63, 36},   // halves to even; the leading number
        {"-3", "12345", 3, 1234, 0, 99}, // no minus sign; four characters
    };
    OpenFile();
    AddZones();
    ShowForm();
    const qint32 target = OutcomeOf(1, 1)->ItemKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        // The round before ended on the second outcome, so the first has to be chosen again before
        // typing.
        Outcomes()->SetListIndex(0);
        TypePortion(1, QString::fromLatin1(c.north));
        TypePortion(2, QString::fromLatin1(c.south));
        // Clicking into row 2 ended the edit of row 1, so its cell already shows the kept number;
        // row 2 needs the Return below.
        EXPECT_EQ(Grid()->TextMatrix(1, 1), QString::number(c.storedNorth));
        QTest::keyClick(Grid()->Editor(), Qt::Key_Return);
        EXPECT_EQ(Grid()->TextMatrix(2, 1), QString::number(c.storedSouth));
        // Nothing is written until another outcome is chosen.
        EXPECT_TRUE(form->CurrentOutcome()->BurnArea(south)->IsDirty());
        // Leaving the outcome is what writes both of its portions.
        Outcomes()->SetListIndex(1);
        EXPECT_EQ(StoredPortion(target, north), c.storedNorth);
        EXPECT_EQ(StoredPortion(target, south), c.storedSouth);
        EXPECT_EQ(OutcomeOf(1, 1)->FMZPercent(1), c.percentNorth);
        EXPECT_EQ(OutcomeOf(1, 1)->FMZPercent(2), c.percentSouth);
    }
}

TEST_F(ZoneSharesWorksheet, TheTraceFollowsShowingChoosingAndEditing)
{
    OpenFile();
    AddZones();
    ShowForm();
    ExpectCaptionsFit(form.get());
    Outcomes()->SetListIndex(1);
    TypePortion(1, QStringLiteral("5"));
    form->Form_Unload();
    form.reset();
    const QStringList all = TraceLines(QString());
    // Opening the file and adding zones may leave lines of their own, so the comparison starts at
    // the form's load. It runs to the end of the trace, so an extra line after that point fails
    // the test.
    const qsizetype first = all.indexOf(QStringLiteral("Load frm46FMZs"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(all.mid(first),
              (QStringList{"Load frm46FMZs", "frm46FMZs.Setup", "SetupGrid", "DisplayFMZs",
                           "lstOutcomes_Click A.  1. Target (0 acres)",
                           "lstOutcomes_Click Worst case (0 acres)", "grdFMZs_EnterCell",
                           "Unloaded frm46FMZs"}));
}

TEST_F(ZoneSharesWorksheet, TheSharedWorstCaseIsEditedLikeTheOthers)
{
    OpenFile();
    AddZones();
    ShowForm();
    Outcomes()->SetListIndex(1);
    const qint32 worstCase = g53Outcomes::GetWorstCaseOutcome()->ItemKey();
    EXPECT_EQ(form->CurrentOutcome()->ItemKey(), worstCase);
    TypePortion(2, QStringLiteral("80"));
    // The editor is still open here, so saving has to finish the edit first to store the 80.
    form->SaveChanges();
    EXPECT_EQ(StoredPortion(worstCase, south), 80);
    // The other outcome keeps its starting portion: the change is stored under the shared
    // outcome's key alone.
    EXPECT_EQ(StoredPortion(OutcomeOf(1, 1)->ItemKey(), south), 50);
    // The zone column does not open.
    ClickCell(Grid(), 1, 0);
    EXPECT_FALSE(Grid()->IsEditing());
}

// With its only alternative deleted the file lists no outcome, not even the worst case, and the
// grid keeps just its header. Saving must then cope with having no current outcome.
TEST_F(ZoneSharesWorksheet, WithoutZonesOrOutcomesTheWorksheetShowsEmpty)
{
    OpenFile();
    g51Alternatives::DeleteAlternative(Alternative(1)->ItemKey());
    g53Outcomes::SetAnalysisLevel(3);
    ShowForm();
    EXPECT_EQ(Outcomes()->ListCount(), 0);
    EXPECT_EQ(form->CurrentOutcome(), nullptr);
    EXPECT_EQ(Grid()->Rows(), 1);
    form->SaveChanges();
}

TEST_F(ZoneSharesWorksheet, TheZonesSharesAreStoredTogetherOrNotAtAll)
{
    // The count of 3 expected below can only be reached in a build that counts writes.
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "this build counts no writes";
    OpenWithTypes();
    AddZones();
    ShowForm();
    TypePortion(1, QStringLiteral("25"));
    TypePortion(2, QStringLiteral("75"));
    const auto target = OutcomeOf(1, 1);
    // After a failed save both zones must still count as changed, including one whose row had been
    // written before the failure; otherwise the next save would leave it out.
    auto changed = [&] {
        for (qint32 zone : {north, south})
            EXPECT_TRUE(target->BurnArea(zone)->IsDirty()) << zone;
    };
    // the start of the change and the rows of the two zones
    EXPECT_EQ(writefaults::FailAtEachWrite(
                  model::LoadedDatafile(), [this] { form->SaveChanges(); }, changed),
              3);
    // Once no write fails, both portions are in the table.
    EXPECT_EQ(StoredPortion(target->ItemKey(), north), 25);
    EXPECT_EQ(StoredPortion(target->ItemKey(), south), 75);
}

TEST_F(ZoneSharesWorksheet, APortionTypedJustBeforeLeavingIsStored)
{
    StartWindow();
    AddZones();
    ShowWorksheet(4, 6);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w46"));
    auto* shown = FindInWindow<frm46FMZs>(QStringLiteral("frm46FMZs"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(window->mnuWorksheet(6)->isChecked());
    EXPECT_TRUE(window->mnuWorksheet(6)->isVisible());
    EXPECT_FALSE(window->mnuTop(4)->isEnabled());
    auto* grid = shown->findChild<FlexGrid*>(QStringLiteral("grdFMZs"));
    ClickCell(grid, 1, 1);
    ASSERT_TRUE(grid->IsEditing());
    // No Backspace here: the first key replaces the 50 shown, giving 25 and not 5025. No Return
    // follows either, so the edit is still open when the worksheet changes.
    QTest::keyClicks(grid->Editor(), QStringLiteral("25"));
    const qint32 target = OutcomeOf(1, 1)->ItemKey();
    ShowWorksheet(4, 5);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w45"));
    EXPECT_EQ(StoredPortion(target, north), 25);
    // Only the north portion was typed; the south one keeps its starting value.
    EXPECT_EQ(StoredPortion(target, south), 50);
}

} // namespace
