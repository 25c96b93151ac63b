/*
 * Drives the outcomes worksheet through its real form and checks the lists, the boxes and the
 * stored figures. The analysis level decides what can be chosen: levels 1 and 2 offer an "All
 * Alternatives" entry that stands for one shared worst case, followed by one or two outcomes per
 * alternative, while level 3 drops that entry and gives an alternative three outcomes of its own.
 * Tests set the level and the data before showing the form, which reads them as it opens. Edits
 * stay in the outcome on screen until the selection, the level or the worksheet changes, or
 * SaveChanges is called.
 */
#include "PlanningFixture.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/richedit/RichEdit.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/PlanningWorksheets.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/planning/frm43Outcomes.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QtTest/QTest>

using namespace tovala;

namespace {

// Holds the form for one test, with helpers that look its controls up afresh at each call. The
// form is released in TearDown ahead of the base, for the same reason as in the alternatives
// tests.
class OutcomesWorksheet : public PlanningFixture
{
protected:
    void SetUp() override
    {
        PlanningFixture::SetUp();
        worksheets_planning::RegisterWorksheets();
    }
    void TearDown() override
    {
        form.reset();
        PlanningFixture::TearDown();
    }

    void OpenFileWithoutLevel()
    {
        OpenFile();
        // The row has to go before the form is shown, since the level is read on opening.
        Exec(QStringLiteral("DELETE FROM Properties WHERE Property = 'AnalysisLevel'"));
    }
    void ShowForm()
    {
        form = std::make_unique<frm43Outcomes>();
        form->Setup();
    }
    template <typename T> T* Control(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    QRadioButton* Option(int n) const
    {
        // The options carry their number, 1 to 3, inside the object name, for example
        // "optOutcomes(2)"; the number is the analysis level.
        return Control<QRadioButton>(QStringLiteral("optOutcomes(%1)").arg(n));
    }
    ItemComboBox* Alternatives() const
    {
        return Control<ItemComboBox>(QStringLiteral("cboAlternatives"));
    }
    ItemComboBox* Outcomes() const { return Control<ItemComboBox>(QStringLiteral("cboOutcomes")); }
    TextBox* Box(const char* name) const { return Control<TextBox>(QString::fromLatin1(name)); }
    static QStringList Entries(const ItemComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    std::shared_ptr<c51Alternative> FirstAlternative()
    {
        // At counts from 1, as does Outcome(n), while the combo boxes count from 0: the second
        // entry of the outcome list, index 1, is Outcome(2).
        return g51Alternatives::GetAlternatives()->At(1);
    }
    QVariant StoredOutcome(const char* field, qint32 key)
    {
        // A column name cannot be bound as an SQL parameter, so it is put into the text and comes
        // from literals in these tests; the key is bound.
        return Value(
            QStringLiteral("SELECT %1 FROM Outcomes WHERE ItemKey = ?1").arg(QLatin1String(field)),
            {key});
    }
    // Types the text key by key, also characters that have no key of their own on a Latin
    // keyboard.
    static void TypeAnyText(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            // Qt's key codes for ASCII letters and digits equal the capital's character code, so
            // "a" is sent with key 0x41. Other characters get key 0 and travel in the event's text
            // alone, which is what a filter has to judge.
            QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? QChar(c).toUpper().unicode() : 0,
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
    // Empties a box and types the text into it, as the user does.
    void Retype(TextBox* box, const QString& text)
    {
        box->selectAll();
        Press(box, Qt::Key_Backspace);
        Type(box, text);
    }

    // Stays empty in the test that runs inside the main window, so the helpers that use it must
    // not be called there.
    std::unique_ptr<frm43Outcomes> form;
};

TEST_F(OutcomesWorksheet, AFileWithoutALevelOpensAtLevelOneOnTheSharedWorstCase)
{
    OpenFileWithoutLevel();
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w43"));
    EXPECT_TRUE(Option(1)->isChecked());
    EXPECT_EQ(Entries(Alternatives()),
              (QStringList{QStringLiteral("All Alternatives"), QStringLiteral("A. ")}));
    EXPECT_EQ(Alternatives()->currentIndex(), 0);
    EXPECT_EQ(Entries(Outcomes()), QStringList{QStringLiteral("Worst Case")});
    EXPECT_EQ(form->CurrentAlternative(), nullptr);
    // This has to be the very outcome the model holds, not a copy, or edits made here would not
    // reach the one shared by the alternatives.
    EXPECT_EQ(form->CurrentOutcome(), g53Outcomes::GetWorstCaseOutcome());
    EXPECT_FALSE(form->CurrentOutcome()->IsDirty());
    // The row was deleted before the form opened, so this "1" is not left over from the file.
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("AnalysisLevel")), QStringLiteral("1"));
    // Checking the option during set-up has to run the handler once; a second run would rebuild
    // both lists again.
    EXPECT_EQ(TraceLines(QStringLiteral("optOutcomes_Click")),
              QStringList{QStringLiteral("optOutcomes_Click 1")});
}

TEST_F(OutcomesWorksheet, LevelChosenIsStoredAndDecidesTheLists)
{
    OpenFileWithoutLevel();
    ShowForm();
    Option(3)->click();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("AnalysisLevel")), QStringLiteral("3"));
    // Level 3 has no shared worst case, so "All Alternatives" disappears and "A. " moves from
    // index 1 to index 0.
    EXPECT_EQ(Entries(Alternatives()), QStringList{QStringLiteral("A. ")});
    EXPECT_EQ(Entries(Outcomes()),
              (QStringList{QStringLiteral("1. Target"), QStringLiteral("2. Fallback"),
                           QStringLiteral("3. Worst case")}));
    EXPECT_EQ(form->CurrentOutcome(), FirstAlternative()->Outcome(1));

    Option(2)->click();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("AnalysisLevel")), QStringLiteral("2"));
    EXPECT_EQ(Entries(Alternatives()),
              (QStringList{QStringLiteral("All Alternatives"), QStringLiteral("A. ")}));
    // Coming back from level 3 puts the selection on "All Alternatives", not on the alternative
    // that was shown before.
    EXPECT_EQ(form->CurrentOutcome(), g53Outcomes::GetWorstCaseOutcome());
    Alternatives()->SetListIndex(1);
    EXPECT_EQ(Entries(Outcomes()),
              (QStringList{QStringLiteral("1. Target"), QStringLiteral("2. Fallback")}));
    Outcomes()->SetListIndex(1);
    // Index 1 in the list is the second outcome, Fallback, because the model counts outcomes from
    // 1.
    EXPECT_EQ(form->CurrentOutcome(), FirstAlternative()->Outcome(2));

    Option(1)->click();
    Alternatives()->SetListIndex(1);
    EXPECT_EQ(Entries(Outcomes()), QStringList{QStringLiteral("1. Target")});
    EXPECT_EQ(form->CurrentOutcome(), FirstAlternative()->Outcome(1));
    Alternatives()->SetListIndex(0);
    EXPECT_EQ(Entries(Outcomes()), QStringList{QStringLiteral("Worst Case")});
    EXPECT_EQ(form->CurrentOutcome(), g53Outcomes::GetWorstCaseOutcome());
}

TEST_F(OutcomesWorksheet, TheAlternativesOwnWorstCaseKeepsItsDataWhileTheLevelIsLower)
{
    OpenFile();
    g53Outcomes::SetAnalysisLevel(3);
    ShowForm();
    // Index 2 is "3. Worst case", the alternative's own third outcome, which is a different one
    // from the shared worst case.
    Outcomes()->SetListIndex(2);
    const auto own = FirstAlternative()->Outcome(3);
    ASSERT_EQ(form->CurrentOutcome(), own);
    Retype(Box("txtSize"), QStringLiteral("9000"));

    // Lowering the level removes this outcome from the lists while its 9000 is still unsaved, so
    // the edit has to be stored first.
    Option(1)->click();
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("AnalysisLevel")), QStringLiteral("1"));
    EXPECT_EQ(Alternatives()->itemText(0), QStringLiteral("All Alternatives"));
    EXPECT_EQ(StoredOutcome("FireSize", own->ItemKey()).toDouble(), 9000.0);
    EXPECT_EQ(form->CurrentOutcome(), g53Outcomes::GetWorstCaseOutcome());
    // The boxes must be refilled from the shared worst case; a 9000 left standing could be saved
    // into the wrong outcome.
    EXPECT_NE(Box("txtSize")->Text(), QStringLiteral("9000"));

    Option(3)->click();
    // Changing the level selects the first outcome again, so the third has to be chosen anew
    // before its figure can be read.
    Outcomes()->SetListIndex(2);
    EXPECT_EQ(Box("txtSize")->Text(), QStringLiteral("9000"));
}

TEST_F(OutcomesWorksheet, EditMadeJustBeforeAnotherOutcomeOrLevelIsSaved)
{
    OpenFile();
    g53Outcomes::SetAnalysisLevel(2);
    ShowForm();
    const auto worst = g53Outcomes::GetWorstCaseOutcome();
    // Level 2 opens on "All Alternatives", so these days belong to the shared worst case.
    Retype(Box("txtContain"), QStringLiteral("12"));
    // Changing the alternative saves the outcome being left before the next one is loaded; in the
    // other order the 12 would be lost or end up in the target outcome.
    Alternatives()->SetListIndex(1);
    EXPECT_EQ(StoredOutcome("ContainTime", worst->ItemKey()).toInt(), 12);

    const auto target = FirstAlternative()->Outcome(1);
    Retype(Box("txtControl"), QStringLiteral("30"));
    // The same holds for a change of level, where the lists themselves are rebuilt.
    Option(3)->click();
    EXPECT_EQ(StoredOutcome("ControlTime", target->ItemKey()).toInt(), 30);
    EXPECT_FALSE(target->IsDirty());
}

// One case for the fire size: what is typed, the number stored, and the text shown when the
// outcome is loaded again.
struct SizeCase
{
    const char* typed;
    float stored;
    const char* shownAgain;
};

// WithParamInterface adds the parameter to a fixture that is already a googletest Test.
// TestWithParam would bring in a second Test base.
class FireSizeTyping : public OutcomesWorksheet, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(FireSizeTyping, StoresTheNumberTheDigitsShow)
{
    const SizeCase& c = GetParam();
    OpenFile();
    ShowForm();
    const auto outcome = form->CurrentOutcome();
    Retype(Box("txtSize"), QString::fromLatin1(c.typed));
    form->SaveChanges();
    EXPECT_FLOAT_EQ(StoredOutcome("FireSize", outcome->ItemKey()).toFloat(), c.stored) << c.typed;
    // Going to another alternative and back refills the box from the outcome, so the text compared
    // is the stored number's and not the one typed.
    Alternatives()->SetListIndex(1);
    Alternatives()->SetListIndex(0);
    EXPECT_EQ(Box("txtSize")->Text(), QString::fromLatin1(c.shownAgain)) << c.typed;
}

// Commas are dropped wherever they stand, not read as thousands marks: "1,5,00" is 1500 and
// "12,34" is 1234. A lone comma leaves no digits and counts as 0.
INSTANTIATE_TEST_SUITE_P(Cases, FireSizeTyping,
                         ::testing::Values(SizeCase{"1,500", 1500, "1500"},
                                           SizeCase{"250", 250, "250"},
                                           SizeCase{"1,5,00", 1500, "1500"}, SizeCase{",", 0, "0"},
                                           SizeCase{"12,34", 1234, "1234"}));

TEST_F(OutcomesWorksheet, EmptyingTheFireSizeShowsASelectedZeroAndStoresZero)
{
    OpenFile();
    ShowForm();
    TextBox* size = Box("txtSize");
    Retype(size, QStringLiteral("75"));
    size->selectAll();
    Press(size, Qt::Key_Backspace);
    EXPECT_EQ(size->Text(), QStringLiteral("0"));
    // The zero put into the emptied box is selected, so the next key replaces it: typing "8" gives
    // "8" and not "08" or "80".
    EXPECT_EQ(size->selectedText(), QStringLiteral("0"));
    EXPECT_EQ(form->CurrentOutcome()->FireSize(), QStringLiteral("0"));
    Type(size, QStringLiteral("8"));
    EXPECT_EQ(size->Text(), QStringLiteral("8"));
    EXPECT_EQ(form->CurrentOutcome()->FireSize(), QStringLiteral("8"));
}

TEST_F(OutcomesWorksheet, KeyFiltersAndLengthLimitsRefuseWhatTheBoxesDoNotTake)
{
    OpenFile();
    ShowForm();
    struct Case
    {
        const char* box;
        const char* typed;
        const char* shown;
    };
    // The size box takes digits and commas, nine characters at most: "1a2-3.4,5 6" becomes
    // "1234,56". The two boxes for days take digits alone, four at most, so "1,2x-3." becomes
    // "123" and "123456" becomes "1234".
    const Case cases[] = {
        {"txtSize", "1a2-3.4,5 6", "1234,56"}, {"txtSize", "1234567890123", "123456789"},
        {"txtContain", "1,2x-3.", "123"},      {"txtContain", "123456", "1234"},
        {"txtControl", "9,8a7", "987"},        {"txtControl", "55555", "5555"},
    };
    for (const Case& c : cases) {
        TextBox* box = Box(c.box);
        box->selectAll();
        Press(box, Qt::Key_Backspace);
        // Backspace leaves a "0" in the size box, as the test above shows, so the box is cleared
        // from code to start the case from nothing.
        box->clear();
        Type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.shown)) << c.box << " " << c.typed;
    }
    // The outcome follows the last case typed into a box, which shows that refused keys leave no
    // trace in the model either.
    EXPECT_EQ(form->CurrentOutcome()->ContainTime(), QStringLiteral("1234"));
    EXPECT_EQ(form->CurrentOutcome()->ControlTime(), QStringLiteral("5555"));
    // Nine digits are more than a float holds exactly; 123456789 becomes 123456792 on both sides,
    // so the comparison is made as floats.
    EXPECT_FLOAT_EQ(form->CurrentOutcome()->FireSize().toFloat(), 123456789.0f);
}

TEST_F(OutcomesWorksheet, DigitsOfOtherScriptsAreNoDigitsForTheFigures)
{
    OpenFile();
    ShowForm();
    struct Case
    {
        const char* box;
        const char* typed;
        const char* shown;
    };
    // Arabic-Indic three, Devanagari two, full-width five.
    const Case cases[] = {{"txtSize", "7\u0663,\u0968", "7,"},
                          {"txtContain", "1\u06632", "12"},
                          {"txtControl", "\uFF15", ""}};
    for (const Case& c : cases) {
        TextBox* box = Box(c.box);
        box->selectAll();
        Press(box, Qt::Key_Backspace);
        box->clear();
        TypeAnyText(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.shown)) << c.box;
    }
    EXPECT_EQ(form->CurrentOutcome()->ContainTime(), QStringLiteral("12"));
    // An empty box for days gives an empty text, unlike the size box, which falls back to "0".
    EXPECT_EQ(form->CurrentOutcome()->ControlTime(), QString());
    EXPECT_FLOAT_EQ(form->CurrentOutcome()->FireSize().toFloat(), 7.0f);
}

TEST_F(OutcomesWorksheet, DaysOfZeroShowAsAnEmptyBox)
{
    OpenFile();
    ShowForm();
    EXPECT_EQ(Box("txtContain")->Text(), QString());
    Retype(Box("txtContain"), QStringLiteral("0"));
    form->SaveChanges();
    // Leaving and returning reloads the box, so this tests how a stored 0 is shown, not what
    // became of the key typed.
    Alternatives()->SetListIndex(1);
    Alternatives()->SetListIndex(0);
    EXPECT_EQ(Box("txtContain")->Text(), QString());
}

TEST_F(OutcomesWorksheet, DescriptionTypedBelongsToTheOutcomeOnScreen)
{
    OpenFile();
    ShowForm();
    // Moves from the shared worst case to the first alternative's target, so the text typed next
    // must land there and leave the shared outcome unchanged.
    Alternatives()->SetListIndex(1);
    Type(Control<richedit::RichEdit>(QStringLiteral("txtBody")), QStringLiteral("Ridge held"));
    const auto target = FirstAlternative()->Outcome(1);
    EXPECT_TRUE(target->Description().contains(QStringLiteral("Ridge held")));
    EXPECT_FALSE(g53Outcomes::GetWorstCaseOutcome()->IsDirty());
}

TEST_F(OutcomesWorksheet, Level3WithoutAlternativesShowsNothingAndStoresNothing)
{
    OpenFile();
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        g51Alternatives::DeleteAlternative(alternative->ItemKey());
    g53Outcomes::SetAnalysisLevel(3);
    ShowForm();
    EXPECT_EQ(Alternatives()->count(), 0);
    EXPECT_EQ(Outcomes()->count(), 0);
    // Level 3 offers no shared worst case, so without alternatives there is no outcome at all, and
    // the boxes must not accept input that has nowhere to go.
    EXPECT_EQ(form->CurrentOutcome(), nullptr);
    EXPECT_FALSE(Box("txtSize")->isEnabled());
    // Saving with no current outcome must be harmless. The change of level that follows passes
    // through the same state.
    form->SaveChanges();
    Option(1)->click();
    EXPECT_EQ(Entries(Alternatives()), QStringList{QStringLiteral("All Alternatives")});
    EXPECT_EQ(form->CurrentOutcome(), g53Outcomes::GetWorstCaseOutcome());
    EXPECT_TRUE(Box("txtSize")->isEnabled());
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(OutcomesWorksheet, EnterAndTheArrowsMoveBetweenTheFigures)
{
    OpenFile();
    ShowForm();
    form->show();
    QApplication::setActiveWindow(form.get());
    Box("txtSize")->setFocus();
    QApplication::processEvents();
    if (!Box("txtSize")->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    struct Move
    {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    // Down and Return go to the next figure and Up to the one before. At the two ends the focus
    // stays put: Up in the size box and Down in the control box lead nowhere.
    const Move moves[] = {
        {"txtSize", Qt::Key_Down, "txtContain"},    {"txtSize", Qt::Key_Return, "txtContain"},
        {"txtContain", Qt::Key_Down, "txtControl"}, {"txtContain", Qt::Key_Return, "txtControl"},
        {"txtContain", Qt::Key_Up, "txtSize"},      {"txtControl", Qt::Key_Up, "txtContain"},
        {"txtSize", Qt::Key_Up, "txtSize"},         {"txtControl", Qt::Key_Down, "txtControl"},
    };
    for (const Move& move : moves) {
        // Sets the starting box for each move, so one case does not depend on where the previous
        // one ended.
        Box(move.from)->setFocus();
        QApplication::processEvents();
        Press(Box(move.from), move.key);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Box(move.to)) << move.from << " -> " << move.to;
    }
    // The guard lasts to the end of the test, so both the text set from code and the key press
    // after it happen in program mode, and entering the box has to select its content even then.
    UIMode::ProgramModeGuard programMode;
    Box("txtControl")->SetText(QStringLiteral("14"));
    Box("txtContain")->setFocus();
    Press(Box("txtContain"), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(Box("txtControl")->selectedText(), QStringLiteral("14"));
}

TEST_F(OutcomesWorksheet, DaysTypedJustBeforeMovingOnAreStoredByTheFrame)
{
    StartWindow();
    ShowWorksheet(4, 3);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w43"));
    EXPECT_TRUE(window->mnuTop(4)->isEnabled());
    EXPECT_TRUE(window->mnuWorksheet(3)->isChecked());
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(window->mnuWorksheet(n)->isChecked(), n == 3) << n;
    auto* shown = FindInWindow<frm43Outcomes>(QStringLiteral("frm43Outcomes"));
    ASSERT_NE(shown, nullptr);
    // Read while the form is on screen, because moving on replaces it; the stored row is then
    // found by key.
    const qint32 key = shown->CurrentOutcome()->ItemKey();
    TextBox* contain = shown->findChild<TextBox*>(QStringLiteral("txtContain"));
    // No emptying is needed first: days of zero show as an empty box, so "21" becomes the whole
    // text.
    Type(contain, QStringLiteral("21"));

    // The frame has to save the pending days itself when it changes worksheets; the test does not
    // ask for it.
    ShowWorksheet(4, 4);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w44"));
    EXPECT_EQ(StoredOutcome("ContainTime", key).toInt(), 21);
}

TEST_F(OutcomesWorksheet, EachOptionCarriesItsWholeCaptionAndAPressOnItChoosesTheLevel)
{
    OpenFile();
    ShowForm();
    form->resize(800, 500);
    form->show();
    const char* const captions[] = {
        "Analyze one (Target) outcome for each alternative, plus a single Worst Case outcome "
        "shared by all alternatives.",
        "Analyze two outcomes (Target and Fallback) for each alternative, plus a single Worst "
        "Case outcome shared by all alternatives.",
        "Analyze three outcomes (Target, Fallback and Worst Case) for each alternative."};
    // Options count from 1 and the array from 0, hence the n - 1 below.
    for (int n = 1; n <= 3; ++n) {
        QRadioButton* option = Option(n);
        EXPECT_EQ(option->text(), QString::fromLatin1(captions[n - 1])) << n;
        // The wrapped caption has room in the option, right of its indicator.
        const QRect wrapped = option->fontMetrics().boundingRect(
            QRect(0, 0, option->width() - 30, 1000), Qt::TextWordWrap, option->text());
        EXPECT_LE(wrapped.height(), option->height()) << n;
    }
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblSuggested"))->text(),
              QStringLiteral("This type of analysis is suggested for initial Tovala"));
    ExpectCaptionsFit(form.get());

    // A press on the end of the caption's last line, far from the indicator.
    const QPoint lastLine(Option(2)->width() / 2, Option(2)->height() - 4);
    // The whole area of the option has to react, not just the indicator or the first line;
    // otherwise clicking on the wrapped text would choose nothing.
    QTest::mouseClick(Option(2), Qt::LeftButton, Qt::NoModifier, lastLine);
    EXPECT_TRUE(Option(2)->isChecked());
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("AnalysisLevel")), QStringLiteral("2"));
}

} // namespace

namespace {

// The number boxes that show a default select it when the user enters them, so that the size
// typed replaces the "0" instead of making "1,8000".
TEST_F(OutcomesWorksheet, AClickIntoAFigureSelectsItSoTheNumberTypedReplacesIt)
{
    OpenFile();
    ShowForm();
    // Selecting on entry depends on real focus, so the test is skipped where the platform does not
    // give it.
    if (!ShowActive(form.get(), QSize(900, 600)))
        GTEST_SKIP() << "the platform gives no focus";
    TextBox* size = Box("txtSize");
    ASSERT_EQ(size->Text(), QStringLiteral("0"));
    // A click at the right edge would normally just place the cursor beside the "0"; the selection
    // has to survive the mouse press that brought the focus.
    QTest::mouseClick(size, Qt::LeftButton, {}, QPoint(size->width() - 4, size->height() / 2));
    ASSERT_TRUE(size->hasFocus());
    EXPECT_EQ(size->selectedText(), QStringLiteral("0"));
    Type(size, QStringLiteral("1,800"));
    EXPECT_EQ(size->Text(), QStringLiteral("1,800"));
    form->SaveChanges();
    // The commas typed stay in the box but not in the outcome, which holds "1800".
    EXPECT_EQ(g53Outcomes::GetWorstCaseOutcome()->FireSize(), QStringLiteral("1800"));
    // Days to contain and control take the same rule.
    for (const char* name : {"txtContain", "txtControl"}) {
        TextBox* box = Box(name);
        {
            // The inner block ends the guard before the click, so the text is set in program mode
            // while the click counts as the user's.
            UIMode::ProgramModeGuard programMode;
            box->SetText(QStringLiteral("12"));
        }
        // This click is at the left edge, the opposite end from the one above, so the result does
        // not depend on where the press lands.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        EXPECT_EQ(box->selectedText(), QStringLiteral("12")) << name;
    }
}

} // namespace
