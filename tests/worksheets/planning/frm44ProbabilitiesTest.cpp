/*
 * Drives the probabilities worksheet through its widgets and compares what the boxes and labels
 * show, what the outcome objects hold and what the Outcomes rows hold. Most cases open the file,
 * set the analysis level and the fire sizes, and then build the form, because Setup fills the tree
 * from that state. An entry reaches the outcome object and the failure label at once; the row
 * follows when the form saves, when another alternative is chosen or when the user moves to
 * another worksheet. The cases about moving on go through the main window and look the worksheet
 * up there.
 */
#include "PlanningFixture.h"

#include "frame/ModelSteps.h"
#include "frame/UIMode.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/LoadedDatafile.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/PlanningWorksheets.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/planning/frm44Probabilities.h"
#include "tests/support/WriteFaults.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QtTest/QTest>

using namespace tovala;

namespace {

class ProbabilitiesWorksheet : public PlanningFixture
{
protected:
    void SetUp() override
    {
        PlanningFixture::SetUp();
        worksheets_planning::RegisterWorksheets();
    }
    void TearDown() override
    {
        // Destroys the worksheet before the base teardown, so that the form does not outlive
        // whatever that teardown takes down.
        form.reset();
        PlanningFixture::TearDown();
    }

    // The file with a second alternative "B" and fire sizes 100, 200 and 300 for A's outcomes
    // and 5000 for the shared worst case.
    void OpenFileAtLevel(int level)
    {
        OpenFile();
        // The level decides which outcome fills the third panel: the shared worst case of 5000 at
        // levels 1 and 2, A's own third outcome of 300 at level 3. The sizes all differ, so a
        // label tells which outcome it was filled from.
        g53Outcomes::SetAnalysisLevel(level);
        // A gets no heading here and B does, which is why the form's titles read "A. " and "B.
        // Bravo".
        g51Alternatives::NewAlternative(QStringLiteral("B"))->SetHeading(QStringLiteral("Bravo"));
        const auto a = First();
        a->Outcome(1)->SetFireSize(QStringLiteral("100"));
        a->Outcome(1)->SetContainTime(QStringLiteral("3"));
        a->Outcome(1)->SetControlTime(QStringLiteral("9"));
        a->Outcome(2)->SetFireSize(QStringLiteral("200"));
        a->Outcome(3)->SetFireSize(QStringLiteral("300"));
        g53Outcomes::GetWorstCaseOutcome()->SetFireSize(QStringLiteral("5000"));
        // Everything is saved before the form exists, so an outcome found dirty later was changed
        // by the form and not by this preparation. The loop reaches A's own outcomes; the shared
        // worst case needs its own save.
        for (int i = 1; i <= 3; ++i)
            a->Outcome(i)->SaveChanges();
        g53Outcomes::GetWorstCaseOutcome()->SaveChanges();
        g51Alternatives::SaveAlternatives();
    }
    void ShowForm()
    {
        form = std::make_unique<frm44Probabilities>();
        form->Setup();
    }
    // At counts positions from 1, whereas the list box counts its entries from 0: At(1) is
    // ListIndex 0.
    std::shared_ptr<c51Alternative> First() { return g51Alternatives::GetAlternatives()->At(1); }
    // Finds a widget by its object name and gives null when no child of type T has it, so the
    // names are part of what these cases depend on.
    template <typename T> T* Control(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    TextBox* Success(int n) const
    {
        return Control<TextBox>(QStringLiteral("txtSuccess%1").arg(n));
    }
    QString Label(const QString& name) const { return Control<QLabel>(name)->text(); }
    QString Failure(int n) const { return Label(QStringLiteral("lblFailure(%1)").arg(n)); }
    ItemListBox* List() const { return Control<ItemListBox>(QStringLiteral("lstAlternatives")); }
    // Asks the database and not the outcome object, which shows whether an entry has been saved or
    // only taken into memory.
    qint32 StoredSuccess(qint32 key)
    {
        return Value(QStringLiteral("SELECT Success FROM Outcomes WHERE ItemKey = ?1"), {key})
            .toInt();
    }

    // Stays empty in the cases that start the main window; the worksheet is then looked up in that
    // window.
    std::unique_ptr<frm44Probabilities> form;
};

TEST_F(ProbabilitiesWorksheet, ShowsTheFirstAlternativesTreeWithoutChangingIt)
{
    OpenFileAtLevel(2);
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w44"));
    EXPECT_EQ(List()->ListCount(), 2);
    EXPECT_EQ(List()->ListIndex(), 0);
    EXPECT_EQ(Label(QStringLiteral("lblAlternative")), QStringLiteral("A. "));
    // No success was set while preparing the file, so 100 is what the outcome came with, and the
    // failure is 100 - 100 = 0.
    EXPECT_EQ(Success(1)->Text(), QStringLiteral("100"));
    EXPECT_EQ(Failure(1), QStringLiteral("0"));
    EXPECT_EQ(Success(2)->Text(), QStringLiteral("100"));
    EXPECT_EQ(Label(QStringLiteral("lblSize(1)")), QStringLiteral("100"));
    EXPECT_EQ(Label(QStringLiteral("lblContain(1)")), QStringLiteral("3"));
    EXPECT_EQ(Label(QStringLiteral("lblControl(1)")), QStringLiteral("9"));
    EXPECT_EQ(Label(QStringLiteral("lblSize(2)")), QStringLiteral("200"));
    // Level 2: the shared worst case, not A's own third outcome.
    EXPECT_EQ(Label(QStringLiteral("lblSize(3)")), QStringLiteral("5000"));
    // The form itself is not shown here, so isVisible would be false for its children in any case.
    // isVisibleTo asks whether the widget would appear if the form did.
    EXPECT_FALSE(Control<QLabel>(QStringLiteral("lblContain(3)"))->isVisibleTo(form.get()));
    EXPECT_TRUE(Control<QFrame>(QStringLiteral("pnlOutcome(2)"))->isVisibleTo(form.get()));
    // Filling the boxes must not count as an entry, or merely looking at an alternative would mark
    // its outcomes as changed.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(First()->Outcome(i)->IsDirty());
    // Setup chooses the first list entry, the list's click handler runs for it, and that handler
    // shows the tree. The tree is filled once, not a second time by Setup.
    EXPECT_EQ(TraceLines(QStringLiteral("frm44Probabilities.")),
              (QStringList{QStringLiteral("frm44Probabilities.Setup"),
                           QStringLiteral("frm44Probabilities.lstAlternatives_Click A. "),
                           QStringLiteral("frm44Probabilities.ShowAlternative")}));
}

TEST_F(ProbabilitiesWorksheet, AtLevelThreeTheWorstCaseIsTheAlternativesOwn)
{
    OpenFileAtLevel(3);
    ShowForm();
    EXPECT_EQ(Label(QStringLiteral("lblSize(3)")), QStringLiteral("300"));
}

TEST_F(ProbabilitiesWorksheet, AtLevelOneOnlyTheTargetBranchRemainsAndTheWorstCaseHangsFromIt)
{
    OpenFileAtLevel(1);
    ShowForm();
    // The names belong to widgets of different types, so they are looked up by their common base,
    // QWidget. The streamed name tells which one failed.
    for (const char* hidden :
         {"Line2(1)", "Line2(2)", "Line2(3)", "Line2(4)", "pnlOutcome(2)", "txtSuccess2",
          "Label2(0)", "Label2(1)", "Label2(2)", "lblFailure(2)"})
        EXPECT_FALSE(Control<QWidget>(QString::fromLatin1(hidden))->isVisibleTo(form.get()))
            << hidden;
    for (const char* shown :
         {"Line1(1)", "Line1(2)", "txtSuccess1", "lblFailure(1)", "pnlOutcome(1)", "pnlOutcome(3)"})
        EXPECT_TRUE(Control<QWidget>(QString::fromLatin1(shown))->isVisibleTo(form.get())) << shown;
    // With the fallback branch gone the third panel takes this place; the position is given in
    // twips and converted to pixels before comparing.
    EXPECT_EQ(Control<QFrame>(QStringLiteral("pnlOutcome(3)"))->pos(),
              widgets::PointFromTwips(3360, 3060));
    EXPECT_EQ(Label(QStringLiteral("lblSize(3)")), QStringLiteral("5000"));
}

// One text entered and its results. The text shown and the number stored are separate fields
// because they can differ: "50.5" stays in the box while the outcome holds 50.
struct SuccessCase
{
    const char* entered;
    const char* shown;
    qint32 stored;
    // 100 less the stored number, not less the text shown: "2.5" is stored as 2 and leaves 98.
    const char* failure;
};

// TEST_P needs a fixture that carries a parameter, while the TEST_F cases run without one, hence a
// class of its own.
class SuccessEntry : public ProbabilitiesWorksheet,
                     public ::testing::WithParamInterface<SuccessCase>
{
};

// The whole text entered at once (a paste or a replaced selection), for both boxes.
TEST_P(SuccessEntry, IsClampedStoredAsAWholeNumberAndLeavesTheFailure)
{
    const SuccessCase& c = GetParam();
    OpenFileAtLevel(2);
    ShowForm();
    // SetText hands over the text in one piece, so characters that typing would refuse, such as
    // the letters of "12abc", reach the reading of the number.
    for (int n = 1; n <= 2; ++n) {
        Success(n)->SetText(QString::fromLatin1(c.entered));
        EXPECT_EQ(Success(n)->Text(), QString::fromLatin1(c.shown)) << n << " " << c.entered;
        EXPECT_EQ(First()->Outcome(n)->Success(), c.stored) << n << " " << c.entered;
        EXPECT_EQ(Failure(n), QString::fromLatin1(c.failure)) << n << " " << c.entered;
    }
}

// The leading number counts, so "12abc" gives 12, and an empty text gives 0. Halves go to the even
// neighbour: 2.5 becomes 2, 3.5 becomes 4 and 50.5 becomes 50. Results are held between 0 and 100,
// also for a number far too large for the 32-bit field. A fraction within the range leaves the
// text alone; a number outside it replaces the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuccessEntry,
    ::testing::Values(SuccessCase{"75", "75", 75, "25"}, SuccessCase{"150", "100", 100, "0"},
                      SuccessCase{"-5", "0", 0, "100"}, SuccessCase{"", "0", 0, "100"},
                      SuccessCase{"12abc", "12", 12, "88"}, SuccessCase{"50.5", "50.5", 50, "50"},
                      SuccessCase{"2.5", "2.5", 2, "98"}, SuccessCase{"3.5", "3.5", 4, "96"},
                      SuccessCase{"99999999999999999999999", "100", 100, "0"}));

TEST_F(ProbabilitiesWorksheet, TypingKeyByKeyFollowsEveryKeyAndAZeroIsSelectedForReplacing)
{
    OpenFileAtLevel(2);
    ShowForm();
    TextBox* box = Success(1);
    box->selectAll();
    // Emptying the box puts a 0 there and selects it. Without the selection the next digit would
    // join the 0 instead of replacing it.
    Press(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), QStringLiteral("0"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("0"));
    EXPECT_EQ(Failure(1), QStringLiteral("100"));
    Type(box, QStringLiteral("6"));
    EXPECT_EQ(box->Text(), QStringLiteral("6"));
    // The box goes from 6 to 60 to 605, and 605 is cut to 100.
    Type(box, QStringLiteral("05"));
    EXPECT_EQ(box->Text(), QStringLiteral("100"));
    EXPECT_EQ(Failure(1), QStringLiteral("0"));
    EXPECT_EQ(First()->Outcome(1)->Success(), 100);
    // The trace holds the text as it was typed, before it was cut to 100.
    EXPECT_EQ(TraceLines(QStringLiteral("Success1_Set")).last(),
              QStringLiteral("Success1_Set 605"));
}

// A success is a whole number: the box takes no point, letter or misplaced sign, and keeps a
// minus sign typed alone until the number it begins is complete.
TEST_F(ProbabilitiesWorksheet, TypingKeyByKeyRefusesWhatCannotMakeAWholeNumber)
{
    OpenFileAtLevel(2);
    ShowForm();
    TextBox* box = Success(1);
    box->selectAll();
    // The first digit replaces the selected 100 and the second is added to it, which leaves 50 for
    // the refused keys that follow.
    Type(box, QStringLiteral("50"));
    Type(box, QStringLiteral("."));
    EXPECT_EQ(box->Text(), QStringLiteral("50"));
    EXPECT_EQ(First()->Outcome(1)->Success(), 50);
    EXPECT_EQ(Failure(1), QStringLiteral("50"));
    Type(box, QStringLiteral("x-"));
    EXPECT_EQ(box->Text(), QStringLiteral("50"));

    // A minus sign alone stays; the number it begins is then clamped to 0.
    box->selectAll();
    // The lone minus sign counts as 0 in the outcome and the failure label although the box still
    // shows the sign. Rewriting the box at this point would make a pasted or typed negative number
    // impossible to finish.
    Type(box, QStringLiteral("-"));
    EXPECT_EQ(box->Text(), QStringLiteral("-"));
    EXPECT_EQ(First()->Outcome(1)->Success(), 0);
    EXPECT_EQ(Failure(1), QStringLiteral("100"));
    // The text is now "-5", a complete number, so it is cut to 0 and the 0 is selected for the
    // next key.
    Type(box, QStringLiteral("5"));
    EXPECT_EQ(box->Text(), QStringLiteral("0"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("0"));
    EXPECT_EQ(Failure(1), QStringLiteral("100"));
}

TEST_F(ProbabilitiesWorksheet, APastedTextIsReadWholeByTheSameRules)
{
    OpenFileAtLevel(2);
    ShowForm();
    TextBox* box = Success(1);
    box->selectAll();
    // A paste arrives in one piece, so the point that is refused as a key gets through and 50.5 is
    // read as 50. The old text is selected first, so that the paste replaces it.
    fake.PresetClipboard(QStringLiteral("50.5"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(First()->Outcome(1)->Success(), 50);
    box->selectAll();
    fake.PresetClipboard(QStringLiteral("-5"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("0"));
    EXPECT_EQ(Failure(1), QStringLiteral("100"));
}

// Entering the box selects the "100" it shows, so that 70 typed is 70 and not 10070.
TEST_F(ProbabilitiesWorksheet, AClickIntoTheSuccessSelectsItSoTheNumberTypedReplacesIt)
{
    OpenFileAtLevel(2);
    ShowForm();
    // The selection depends on the box gaining the focus, which takes a shown and active window;
    // where the platform gives none, the case is skipped.
    if (!ShowActive(form.get(), QSize(900, 600)))
        GTEST_SKIP() << "the platform gives no focus";
    for (int n = 1; n <= 2; ++n) {
        TextBox* box = Success(n);
        ASSERT_EQ(box->Text(), QStringLiteral("100"));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
        ASSERT_TRUE(box->hasFocus()) << n;
        EXPECT_EQ(box->selectedText(), QStringLiteral("100")) << n;
        // The selection belongs to entering the box and must not return after the first digit, or
        // the 0 would replace the 7.
        Type(box, QStringLiteral("70"));
        EXPECT_EQ(box->Text(), QStringLiteral("70")) << n;
        EXPECT_EQ(First()->Outcome(n)->Success(), 70) << n;
        EXPECT_EQ(Failure(n), QStringLiteral("30")) << n;
    }
}

TEST_F(ProbabilitiesWorksheet, SuccessIsSavedWhenAnotherAlternativeIsChosenAndShownAgainWhole)
{
    OpenFileAtLevel(2);
    ShowForm();
    const auto a = First();
    Success(1)->SetText(QStringLiteral("50.5"));
    Success(2)->SetText(QStringLiteral("30"));
    // Choosing B is the only thing that saves here; the case makes no call to SaveChanges.
    List()->SetListIndex(1);
    EXPECT_EQ(StoredSuccess(a->Outcome(1)->ItemKey()), 50);
    EXPECT_EQ(StoredSuccess(a->Outcome(2)->ItemKey()), 30);
    EXPECT_EQ(Label(QStringLiteral("lblAlternative")), QStringLiteral("B. Bravo"));
    EXPECT_EQ(Success(1)->Text(), QStringLiteral("100"));
    List()->SetListIndex(0);
    // The box is filled from the outcome this time, so the "50.5" entered before comes back as the
    // 50 that was stored.
    EXPECT_EQ(Success(1)->Text(), QStringLiteral("50"));
    EXPECT_EQ(Failure(1), QStringLiteral("50"));
    EXPECT_EQ(Success(2)->Text(), QStringLiteral("30"));
    EXPECT_EQ(Failure(2), QStringLiteral("70"));
}

TEST_F(ProbabilitiesWorksheet, BothSuccessesAreStoredOrNeither)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "this build counts no writes";
    OpenFileAtLevel(2);
    ShowForm();
    const auto a = First();
    Success(1)->SetText(QStringLiteral("60"));
    // Two changed outcomes are needed to see a half-finished save: a failure at the second row
    // must undo the first as well.
    Success(2)->SetText(QStringLiteral("75"));
    // the start of the change and the two outcome rows
    EXPECT_EQ(writefaults::FailAtEachWrite(
                  model::LoadedDatafile(), [this] { form->SaveChanges(); },
                  [&] {
                      // After a failed save both outcomes must still count as changed, so that
                      // neither entry is taken for stored.
                      EXPECT_TRUE(a->Outcome(1)->IsDirty());
                      EXPECT_TRUE(a->Outcome(2)->IsDirty());
                  }),
              3);
    EXPECT_EQ(StoredSuccess(a->Outcome(1)->ItemKey()), 60);
    EXPECT_EQ(StoredSuccess(a->Outcome(2)->ItemKey()), 75);
}

TEST_F(ProbabilitiesWorksheet, AFileWithoutAlternativesSaysSoAndStaysEmpty)
{
    OpenFile();
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        g51Alternatives::DeleteAlternative(alternative->ItemKey());
    ShowForm();
    EXPECT_EQ(fake.MessageTexts(), QStringList{QStringLiteral("No alternatives")});
    EXPECT_EQ(fake.Messages().front().buttons, ui::Buttons::OK);
    EXPECT_EQ(List()->ListCount(), 0);
    EXPECT_EQ(form->CurrentAlternative(), nullptr);
    // Code can still set the text of a disabled box, so the next lines try an entry and a save
    // with no alternative to receive them. Neither may raise a second message.
    EXPECT_FALSE(Success(1)->isEnabled());
    Success(1)->SetText(QStringLiteral("40"));
    form->SaveChanges();
    EXPECT_EQ(fake.Messages().size(), 1u);
    EXPECT_TRUE(UIMode::InUserMode());
}

TEST_F(ProbabilitiesWorksheet, SuccessTypedJustBeforeMovingOnIsStoredByTheFrame)
{
    StartWindow();
    ShowWorksheet(4, 4);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w44"));
    EXPECT_FALSE(window->mnuTop(4)->isEnabled());
    EXPECT_TRUE(window->mnuWorksheet(4)->isChecked());
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(window->mnuWorksheet(n)->isChecked(), n == 4) << n;
    auto* shown = FindInWindow<frm44Probabilities>(QStringLiteral("frm44Probabilities"));
    ASSERT_NE(shown, nullptr);
    // The key is fetched while the worksheet is open; after moving on, the pointer to it is not
    // used again.
    const qint32 key = shown->CurrentAlternative()->Outcome(1)->ItemKey();
    TextBox* box = shown->findChild<TextBox*>(QStringLiteral("txtSuccess1"));
    box->selectAll();
    Type(box, QStringLiteral("65"));

    // Nothing has saved the 65 yet. Moving to another worksheet has to do it before this one goes
    // away.
    ShowWorksheet(4, 2);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w42"));
    EXPECT_EQ(StoredSuccess(key), 65);
}

// A file another program wrote may hold any number as a success: it reads as the nearest
// percent, and leaving the worksheet works as for any file.
TEST_F(ProbabilitiesWorksheet, ASuccessBeyondAPercentShowsAsTheNearestAndTheWorksheetCanBeLeft)
{
    struct Case
    {
        const char* stored; // SQL
        const char* shown;
        const char* failure;
    };
    // The largest and smallest 32-bit integers, a number no 32-bit integer can hold, and a
    // fraction above 100.
    const Case cases[] = {{"2147483647", "100", "0"},
                          {"-2147483648", "0", "100"},
                          {"1e308", "100", "0"},
                          {"150.5", "100", "0"}};
    // The file is opened just to learn the key of A's first outcome, then closed before the main
    // window starts; the same key is read again at the end.
    OpenFile();
    const qint32 key = First()->Outcome(1)->ItemKey();
    u11Datafile::CloseDatafile();
    StartWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Makes SQLite accept values that the table's CHECK constraints might refuse.
        Exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        Exec(QStringLiteral("UPDATE Outcomes SET Success = %1").arg(QLatin1String(c.stored)));
        // Drops the alternatives already in memory, so that the worksheet reads the changed rows
        // and not the objects of the previous round.
        ModelSteps::Run(ModelSteps::Release::ReleaseAlternatives);
        ShowWorksheet(4, 4);
        ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w44"));
        auto* shown = FindInWindow<frm44Probabilities>(QStringLiteral("frm44Probabilities"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->findChild<TextBox*>(QStringLiteral("txtSuccess1"))->Text(),
                  QLatin1String(c.shown));
        EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("lblFailure(1)"))->text(),
                  QLatin1String(c.failure));
        ShowWorksheet(4, 2);
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w42"));
        EXPECT_EQ(fake.MessageTexts(), QStringList());
    }
    // Shown is not stored: the value stays until the user changes it.
    EXPECT_EQ(StoredSuccess(key), 150);
}

TEST_F(ProbabilitiesWorksheet, TheTreesCaptionsShowWholeBesideTheirFigures)
{
    OpenFileAtLevel(2);
    ShowForm();
    for (const char* name : {"Label1(0)", "Label2(1)"})
        EXPECT_EQ(Label(QString::fromLatin1(name)), QStringLiteral("%  Probability of success"));
    for (const char* name : {"Label1(1)", "Label2(2)"})
        EXPECT_EQ(Label(QString::fromLatin1(name)), QStringLiteral("%  Probability of failure"));
    EXPECT_EQ(Label(QStringLiteral("Label2(0)")), QStringLiteral("Fallback Plan"));
    EXPECT_EQ(Label(QStringLiteral("lblStrategyName")), QStringLiteral("Strategy Name"));
    EXPECT_EQ(Label(QStringLiteral("lblAlternatives")), QStringLiteral("Alternative to describe:"));
    ExpectCaptionsFit(form.get());
    // The fallback's success caption ends before the outcome panels begin.
    const QWidget* caption = Control<QLabel>(QStringLiteral("Label2(1)"));
    // geometry() is relative to a widget's parent, so the two edges can be compared as long as the
    // caption and the panel share one.
    EXPECT_LE(caption->geometry().right(),
              Control<QFrame>(QStringLiteral("pnlOutcome(2)"))->geometry().left());
}

} // namespace
