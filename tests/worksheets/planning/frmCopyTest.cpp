/*
 * Drives the two dialogs that copy a resource list between outcomes, through frm45SRUseList and,
 * in places, frmCopy1 directly. Moving to an outcome without a list makes the worksheet offer
 * frmCopy1, whose answer copies a list, starts a blank one or returns to the previous place.
 * CopySRListToCurrentList() opens frmCopy2, which adds to the shown list or replaces it. While a
 * dialog awaits its answer the worksheet hands it out through PendingCopy1() or PendingCopy2().
 * The tests answer it and then compare the grid, the SRUses table and the trace. The lists must be
 * in place before the form is shown.
 */
#include "frame/ModelSteps.h"
#include "frm45SRUseListFixture.h"

#include "model/g53Outcomes.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/frm45SRUseList.h"
#include "worksheets/planning/frmCopy1.h"
#include "worksheets/planning/frmCopy2.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tovala;

namespace {

using grid::FlexGrid;

// Alternatives A, B and C; lists on A's target (Engine, Sling) and on B's target (Sling) and
// fall-back (Engine, Engine, Sling); C has none.
class CopyDialogs : public ResourceFixture
{
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        OpenWithTypes();
        g51Alternatives::NewAlternative(QStringLiteral("B"))->SetHeading(QStringLiteral("Hold"));
        g51Alternatives::NewAlternative(QStringLiteral("C"));
        g51Alternatives::SaveAlternatives();
        Alternative(1)->SetHeading(QStringLiteral("Direct & parallel"));
        // The lists have 2, 1 and 3 uses, so a count alone tells which one was copied. Engine
        // stands twice in the last one to show that repeated uses are copied one by one and not
        // merged.
        GiveList(OutcomeOf(1, 1), {EngineKey, SlingKey});
        GiveList(OutcomeOf(2, 1), {SlingKey});
        GiveList(OutcomeOf(2, 2), {EngineKey, EngineKey, SlingKey});
    }
    void TearDown() override
    {
        form.reset();
        ResourceFixture::TearDown();
    }

    void ShowForm()
    {
        form = std::make_unique<frm45SRUseList>();
        form->Setup();
        form->show();
    }
    ItemListBox* List(const char* name) const
    {
        return form->findChild<ItemListBox*>(QString::fromLatin1(name));
    }
    FlexGrid* Grid() const { return form->findChild<FlexGrid*>(QStringLiteral("grdSRList")); }
    // Gives each row, header included, as one string, so that a whole grid can be compared at
    // once: three cells "a", "" and "b" become "a||b".
    QStringList GridRows(FlexGrid* grid) const
    {
        QStringList rows;
        for (int r = 0; r < grid->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->Cols(); ++c)
                cells << grid->TextMatrix(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QString Text(QWidget* dialog, const char* name) const
    {
        // The label must exist in the dialog: findChild() gives null for an unknown name, and the
        // result is used unchecked.
        return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Moves to alternative C (its target's list is empty): the offer opens.
    frmCopy1* MoveToC()
    {
        List("lstAlternatives")->SetListIndex(2);
        // Null when the move brought no offer. After an answer PendingCopy1() is null as well, so
        // tests keep this pointer to read the dialog's status.
        return form->PendingCopy1();
    }
    frmCopy2* OpenCopy()
    {
        // Returns while the dialog is still open, so the test can work its buttons.
        form->CopySRListToCurrentList();
        return form->PendingCopy2();
    }
    QStringList Names() const
    {
        QStringList names;
        // Row 0 is the header, and column 2 holds the resource names.
        for (int r = 1; r < Grid()->Rows(); ++r)
            names << Grid()->TextMatrix(r, 2);
        return names;
    }

    std::unique_ptr<frm45SRUseList> form;
};

// The offer has three candidates, namely A's target and B's two outcomes, and starts on the last.
// Until it is answered the worksheet is half moved: its current alternative is C, but its grid
// still has A's rows.
TEST_F(CopyDialogs, TheOfferListsEveryOutcomeWithAListWithTheLastOneCurrent)
{
    ShowForm();
    frmCopy1* dialog = MoveToC();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Initialize resource list"));
    EXPECT_EQ(dialog->CopyListLength(), 3);
    // C has no heading, so nothing follows the name, the point and the space.
    EXPECT_EQ(Text(dialog, "lblAlternative"), QStringLiteral("C. "));
    EXPECT_EQ(Text(dialog, "lblOutcome"), QStringLiteral("1. Target"));
    EXPECT_EQ(Text(dialog, "lblSize"), QStringLiteral("0"));
    EXPECT_EQ(GridRows(dialog->Grid1()),
              (QStringList{"Alternative|Outcome|Acres|Contain|Control",
                           "A. Direct & parallel|1. Target|0||", "B. Hold|1. Target|0||",
                           "B. Hold|2. Fallback|0||"}));
    // Row 0 is the header, so row 3 is the third and last candidate.
    EXPECT_EQ(dialog->Grid1()->Row(), 3);
    EXPECT_TRUE(dialog->optCopy()->isChecked());
    EXPECT_TRUE(dialog->cmdOK()->isEnabled());
    EXPECT_TRUE(dialog->cmdOK()->isDefault());
    // The worksheet already names C; the grid still shows A's rows until the answer.
    EXPECT_EQ(form->CurrentAlternative()->ItemName(), QStringLiteral("C"));
    EXPECT_EQ(Names(), (QStringList{"Engine", "Sling"}));
}

// Changing the alternative goes back to its first outcome, whichever one was shown before. Had the
// second been kept, B's fall-back with three uses would appear instead of the single Sling.
TEST_F(CopyDialogs, ChoosingAnotherAlternativeShowsItsTargetWithoutAnOfferWhenItHasAList)
{
    g53Outcomes::SetAnalysisLevel(3);
    ShowForm();
    List("lstOutcomes")->SetListIndex(1); // A's fall-back: empty, offered
    ASSERT_NE(form->PendingCopy1(), nullptr);
    // A blank list lets the worksheet stay on the fall-back, which the next step needs as its
    // starting point.
    form->PendingCopy1()->optEmpty()->setChecked(true);
    form->PendingCopy1()->cmdOK()->click();
    ASSERT_EQ(form->CurrentOutcome()->OutcomeIndex(), 2);

    List("lstAlternatives")->SetListIndex(1);
    EXPECT_EQ(form->PendingCopy1(), nullptr);
    EXPECT_EQ(form->CurrentAlternative()->ItemName(), QStringLiteral("B"));
    EXPECT_EQ(form->CurrentOutcome()->ItemKey(), OutcomeOf(2, 1)->ItemKey());
    EXPECT_EQ(List("lstOutcomes")->ListIndex(), 0);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Sling")});
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("pnlCost"))->text(), QStringLiteral("$500"));
}

TEST_F(CopyDialogs, CancellingTheOfferReturnsToThePreviousAlternativeAndOutcome)
{
    // Each way of closing must count as Cancel and lead back to the same place.
    struct Way
    {
        const char* name;
        std::function<void(frmCopy1*)> close;
    };
    const Way ways[] = {
        {"Cancel", [](frmCopy1* d) { d->cmdCancel()->click(); }},
        {"Esc", [](frmCopy1* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"close box", [](frmCopy1* d) { d->close(); }},
    };
    g53Outcomes::SetAnalysisLevel(3);
    ShowForm();
    List("lstOutcomes")->SetListIndex(1); // A's fall-back: empty, offered
    ASSERT_NE(form->PendingCopy1(), nullptr);
    // Goes back to A's target, so that every round below starts from there.
    form->PendingCopy1()->cmdCancel()->click();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Works in each round because the cancel before it returned to A, which makes going to C a
        // real move again.
        frmCopy1* dialog = MoveToC();
        ASSERT_NE(dialog, nullptr);
        way.close(dialog);
        EXPECT_EQ(dialog->CopyStatus(), frmCopyBase::StatusCancel);
        EXPECT_EQ(form->PendingCopy1(), nullptr);
        EXPECT_EQ(form->CurrentAlternative()->ItemName(), QStringLiteral("A"));
        EXPECT_EQ(form->CurrentOutcome()->OutcomeIndex(), 1);
        EXPECT_EQ(List("lstAlternatives")->ListIndex(), 0);
        EXPECT_EQ(List("lstOutcomes")->ListIndex(), 0);
        EXPECT_EQ(Names(), (QStringList{"Engine", "Sling"}));
        EXPECT_EQ(StoredCount(OutcomeOf(3, 1)->ItemKey()), 0);
    }
    // One from the cancel before the loop and three from the loop: Esc and the close box run the
    // Cancel handler too.
    EXPECT_EQ(TraceLines(QStringLiteral("frmCopy1.cmdCancel_Click")).size(), 4);
}

// A blank list still completes the move to C but stores no uses. The total is then an empty text
// and not a zero amount.
TEST_F(CopyDialogs, ANewBlankListLeavesTheGridEmptyAndTheTotalBlank)
{
    ShowForm();
    frmCopy1* dialog = MoveToC();
    ASSERT_NE(dialog, nullptr);
    dialog->optEmpty()->setChecked(true);
    dialog->cmdOK()->click();
    EXPECT_EQ(dialog->CopyStatus(), frmCopyBase::StatusBlank);
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("pnlCost"))->text(), QString());
    EXPECT_EQ(form->CurrentAlternative()->ItemName(), QStringLiteral("C"));
    EXPECT_EQ(StoredCount(OutcomeOf(3, 1)->ItemKey()), 0);
}

TEST_F(CopyDialogs, CopyingTheChosenListGivesTheOutcomeItsUsesInOrder)
{
    ShowForm();
    frmCopy1* dialog = MoveToC();
    ASSERT_NE(dialog, nullptr);
    // Clicking a candidate row chooses the copy again.
    dialog->optEmpty()->setChecked(true);
    // Row 1 is A's target. The offer starts on row 3, so this also shows that the clicked row is
    // copied and not the preset one.
    ClickCell(dialog->Grid1(), 1, 0);
    EXPECT_TRUE(dialog->optCopy()->isChecked());
    // Enter works as OK, the default button.
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->CopyStatus(), frmCopyBase::StatusCopy);
    EXPECT_EQ(dialog->SelectedOutcome()->ItemKey(), OutcomeOf(1, 1)->ItemKey());
    EXPECT_EQ(Names(), (QStringList{"Engine", "Sling"}));
    EXPECT_EQ(StoredUses(OutcomeOf(3, 1)->ItemKey()), (QStringList{"9001x1", "9002x1"}));
    // Sling alone shows $500 on B's target, so Engine adds the other $120.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("pnlCost"))->text(), QStringLiteral("$620"));
    // The source keeps its list.
    EXPECT_EQ(StoredCount(OutcomeOf(1, 1)->ItemKey()), 2);
}

TEST_F(CopyDialogs, NoOfferWhenNoOutcomeHasAListAndNeverDuringSetup)
{
    // This deletes rows behind the model's back, so the loaded alternatives are released next and
    // the lists are read again.
    Exec(QStringLiteral("DELETE FROM SRUses WHERE OutcomeKey = ?1"), {OutcomeOf(1, 1)->ItemKey()});
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm(); // A's target is empty now, and B has lists
    EXPECT_EQ(form->PendingCopy1(), nullptr);
    // The dialog was not even created: setup passes over the offer although B has lists to copy.
    EXPECT_EQ(TraceLines(QStringLiteral("Load frmCopy1")).size(), 0);

    Exec(QStringLiteral("DELETE FROM SRUses"));
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    // Destroys the old form first. ShowForm() alone would build the new one while the old one
    // still existed, since make_unique runs before the assignment.
    form.reset();
    ShowForm();
    MoveToC();
    EXPECT_EQ(form->PendingCopy1(), nullptr);
    // Without an offer there is nothing to cancel, so the move to C stands, with an empty list.
    EXPECT_EQ(form->CurrentAlternative()->ItemName(), QStringLiteral("C"));
    EXPECT_EQ(Grid()->Rows(), 1);
}

TEST_F(CopyDialogs, AnOutcomeAboveTheLevelIsOfferedButTheSharedWorstCaseNever)
{
    GiveList(OutcomeOf(2, 3), {SlingKey});
    GiveList(g53Outcomes::GetWorstCaseOutcome(), {EngineKey});
    frmCopy1 dialog;
    dialog.Setup(QStringLiteral("C. "), OutcomeOf(3, 1));
    // The three lists from SetUp() and the one just given to B's third outcome; the shared worst
    // case would make it 5.
    EXPECT_EQ(dialog.CopyListLength(), 4);
    EXPECT_EQ(dialog.Grid1()->TextMatrix(4, 1), QStringLiteral("3. Worst case"));
    EXPECT_EQ(
        TraceLines(QStringLiteral("frmCopy1")),
        (QStringList{QStringLiteral("Load frmCopy1"), QStringLiteral("Load frmCopy1.Setup")}));
}

TEST_F(CopyDialogs, ReplacingOrAddingAListCopiesItIntoTheShownOutcome)
{
    // Starting from Engine, Sling and copying Engine, Engine, Sling, replacing leaves the 3 copied
    // uses, while adding gives 2 + 3 = 5 with the old ones first.
    struct Case
    {
        bool replace;
        QStringList uses;
    };
    const Case cases[] = {
        {true, {"9001x1", "9001x1", "9002x1"}},
        {false, {"9001x1", "9002x1", "9001x1", "9001x1", "9002x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace ? "replace" : "add");
        // The round before changed this list, so it is emptied and given again. Otherwise the
        // second round would add to 3 uses and not to 2.
        Exec(QStringLiteral("DELETE FROM SRUses WHERE OutcomeKey = ?1"),
             {OutcomeOf(1, 1)->ItemKey()});
        ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
        GiveList(OutcomeOf(1, 1), {EngineKey, SlingKey});
        ShowForm();
        frmCopy2* dialog = OpenCopy();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Copy resource list"));
        EXPECT_EQ(Text(dialog, "lblAlternative"), QStringLiteral("A"));
        EXPECT_TRUE(dialog->optAppend()->isChecked());
        // The outcome updated is not its own source.
        EXPECT_EQ(dialog->Grid1()->Rows(), 3);
        // The header and B's two lists make 3 rows; the last, B's fall-back, is preset.
        EXPECT_EQ(dialog->Grid1()->Row(), 2);
        // A click on a row leaves the option as it was.
        ClickCell(dialog->Grid1(), 1, 0);
        EXPECT_TRUE(dialog->optAppend()->isChecked());
        // Goes back to B's fall-back, the list that both cases expect to be copied.
        ClickCell(dialog->Grid1(), 2, 0);
        if (c.replace)
            dialog->optReplace()->setChecked(true);
        dialog->cmdOK()->click();
        EXPECT_EQ(dialog->CopyStatus(),
                  c.replace ? frmCopyBase::StatusReplace : frmCopyBase::StatusAppend);
        EXPECT_EQ(StoredUses(OutcomeOf(1, 1)->ItemKey()), c.uses);
        EXPECT_EQ(Grid()->Rows(), int(c.uses.size()) + 1);
        // Column 0 numbers the rows, so the last one shows the number of uses: 3 after replacing,
        // 5 after adding.
        EXPECT_EQ(Grid()->TextMatrix(Grid()->Rows() - 1, 0), QString::number(c.uses.size()));
        EXPECT_EQ(StoredCount(OutcomeOf(2, 2)->ItemKey()), 3);
        // Ends this round's form before the next round changes the table under it.
        form.reset();
    }
}

// A cancelled dialog must not act on the answer to an earlier one: adding B's three uses a second
// time would make 8, not 5.
TEST_F(CopyDialogs, CancellingOrClosingTheCopyChangesNothingEvenAfterAnEarlierCopy)
{
    ShowForm();
    frmCopy2* first = OpenCopy();
    ASSERT_NE(first, nullptr);
    first->cmdOK()->click(); // adds B's fall-back list: 5 uses
    ASSERT_EQ(StoredCount(OutcomeOf(1, 1)->ItemKey()), 5);

    frmCopy2* cancelled = OpenCopy();
    ASSERT_NE(cancelled, nullptr);
    cancelled->cmdCancel()->click();
    frmCopy2* closed = OpenCopy();
    ASSERT_NE(closed, nullptr);
    closed->close();
    EXPECT_EQ(closed->CopyStatus(), frmCopyBase::StatusCancel);
    EXPECT_EQ(StoredCount(OutcomeOf(1, 1)->ItemKey()), 5);
    // The header and the 5 uses left by the one accepted copy.
    EXPECT_EQ(Grid()->Rows(), 6);
}

TEST_F(CopyDialogs, EscCancelsAndEnterCopiesInTheCopyDialogToo)
{
    ShowForm();
    frmCopy2* dialog = OpenCopy();
    ASSERT_NE(dialog, nullptr);
    ExpectCaptionsFit(dialog);
    // Esc must end the dialog as Cancel does and leave the two uses alone.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog->CopyStatus(), frmCopyBase::StatusCancel);
    EXPECT_EQ(form->PendingCopy2(), nullptr);
    EXPECT_EQ(StoredCount(OutcomeOf(1, 1)->ItemKey()), 2);

    // Enter is OK: "Add to existing list" with the last candidate, B's fall-back (3 uses).
    dialog = OpenCopy();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->CopyStatus(), frmCopyBase::StatusAppend);
    EXPECT_EQ(dialog->SelectedOutcome()->ItemKey(), OutcomeOf(2, 2)->ItemKey());
    EXPECT_EQ(StoredUses(OutcomeOf(1, 1)->ItemKey()),
              (QStringList{"9001x1", "9002x1", "9001x1", "9001x1", "9002x1"}));
    EXPECT_EQ(Names(), (QStringList{"Engine", "Sling", "Engine", "Engine", "Sling"}));
    // Both openings run Setup() and each is followed by the handler of its button: Esc ends in the
    // Cancel handler, Enter in the OK handler.
    EXPECT_EQ(TraceLines(QStringLiteral("frmCopy2.")),
              (QStringList{"Load frmCopy2.Setup", "frmCopy2.cmdCancel_Click", "Load frmCopy2.Setup",
                           "frmCopy2.cmdOK_Click"}));
}

// One dialog object is set up again for each outcome without a list, whether or not it is then
// shown; only an answer unloads it. A later offer loads a new one.
TEST_F(CopyDialogs, AnOfferThatWasNotShownStaysLoadedUntilAnOfferIsAnswered)
{
    g53Outcomes::SetAnalysisLevel(3);
    Exec(QStringLiteral("DELETE FROM SRUses"));
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm();
    MoveToC();                            // nothing to copy: no offer
    List("lstOutcomes")->SetListIndex(1); // nor here
    EXPECT_EQ(form->PendingCopy1(), nullptr);
    // Gives the dialog its first candidate while it is loaded but not shown, so the next Setup()
    // has to gather the lists afresh.
    GiveList(OutcomeOf(1, 1), {EngineKey});
    List("lstOutcomes")->SetListIndex(2); // now A's target can be copied
    frmCopy1* dialog = form->PendingCopy1();
    ASSERT_NE(dialog, nullptr);
    ExpectCaptionsFit(dialog);
    EXPECT_TRUE(dialog->optCopy()->isChecked());
    EXPECT_EQ(dialog->CopyListLength(), 1);
    EXPECT_EQ(Text(dialog, "lblOutcome"), QStringLiteral("3. Worst case"));
    dialog->cmdCancel()->click();
    // Cancelling returns to the outcome shown just before, the second one, although that was
    // itself reached without an offer.
    EXPECT_EQ(List("lstOutcomes")->ListIndex(), 1);
    // C's target still has no list, so this brings a new offer, the second load in the trace
    // below.
    List("lstOutcomes")->SetListIndex(0);
    ASSERT_NE(form->PendingCopy1(), nullptr);
    form->PendingCopy1()->cmdCancel()->click();
    // The first load has three setups: two that found nothing to copy and the one that was shown.
    // The second load has just one before its cancel.
    EXPECT_EQ(TraceLines(QStringLiteral("frmCopy1")),
              (QStringList{"Load frmCopy1", "Load frmCopy1.Setup", "Load frmCopy1.Setup",
                           "Load frmCopy1.Setup", "frmCopy1.cmdCancel_Click", "Unloaded frmCopy1",
                           "Load frmCopy1", "Load frmCopy1.Setup", "frmCopy1.cmdCancel_Click",
                           "Unloaded frmCopy1"}));
}

TEST_F(CopyDialogs, OKStaysDisabledWhileNoOutcomeCanBeChosen)
{
    // Only A's target keeps a list, and as the outcome being updated it is not a candidate for
    // itself, so the grid is left with its header.
    Exec(QStringLiteral("DELETE FROM SRUses WHERE OutcomeKey <> ?1"), {OutcomeOf(1, 1)->ItemKey()});
    ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
    ShowForm();
    frmCopy2* dialog = OpenCopy();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Grid1()->Rows(), 1);
    EXPECT_FALSE(dialog->cmdOK()->isEnabled());
    // With OK disabled, Enter must neither copy nor close the dialog.
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    // Calls the handler directly, past the disabled button: it has to check for a chosen outcome
    // itself, leaving the status at 0 and the dialog open.
    dialog->cmdOK_Click();
    EXPECT_EQ(dialog->CopyStatus(), 0);
    EXPECT_TRUE(dialog->isVisible());
    dialog->cmdCancel()->click();
    EXPECT_EQ(StoredCount(OutcomeOf(1, 1)->ItemKey()), 2);

    // In the offer, a blank list needs no outcome; a copy does.
    frmCopy1 offer;
    offer.Setup(QStringLiteral("C. "), OutcomeOf(3, 1));
    offer.optEmpty()->setChecked(true);
    // Selects the header. A's list is a candidate for C here, but with the header current no
    // outcome is chosen.
    offer.Grid1()->Select(0, 0);
    EXPECT_TRUE(offer.cmdOK()->isEnabled());
    // OK has to follow the option as well as the row: the same selection that was enough for a
    // blank list is not enough for a copy.
    offer.optCopy()->setChecked(true);
    EXPECT_FALSE(offer.cmdOK()->isEnabled());
}

} // namespace
