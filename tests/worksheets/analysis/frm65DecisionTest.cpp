/*
 * Drives frm65Decision, where the user picks the selected alternative and writes the two topics
 * that explain the choice. Picking an alternative stores its key in Properties and fills topic 291
 * with the alternative's description followed by that of its target, unless the user wants to keep
 * text of their own. The tests act through the combo, list and text boxes and then read the
 * database, so they cover both what is shown and what is stored. Most show the form by itself; the
 * last one runs it inside the main window to check saving on the way out.
 */
#include "ComparisonFixture.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c0Item.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g8Summary.h"
#include "platform/richedit/RichEdit.h"
#include "platform/rtf/Rtf.h"
#include "worksheets/analysis/frm65Decision.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>
#include <QMenu>

namespace {

using tovala::frm65Decision;

// The small analysis with descriptions: A "Crews on both flanks" with the target "Held at 300
// acres", B "Hold the ridges" with "Held at the roads"; topic 291 carries its instructions.
class DecisionWorksheet : public ComparisonFixture
{
protected:
    void OpenDescribedAnalysis()
    {
        // Opened before the descriptions are written, because Describe updates the rows of the
        // alternatives and outcomes that this creates.
        OpenSmallAnalysis(2);
        Describe(keyA, "Crews on both flanks", "Held at 300 acres");
        Describe(keyB, "Hold the ridges", "Held at the roads");
        Exec(QStringLiteral("UPDATE Items SET ItemText = 'Say what the team chose.' WHERE "
                            "ItemKey = 291"));
    }
    // An alternative is also a row of Items, so its own text goes into Body there. The target is
    // its outcome with ChildIndex 1, whose text is stored in Description.
    void Describe(qint32 alternative, const char* body, const char* target)
    {
        Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey = ?2"),
             {Rtf(body), alternative});
        Exec(QStringLiteral("UPDATE Outcomes SET Description = ?1 WHERE ParentKey = ?2 AND "
                            "ChildIndex = 1"),
             {Rtf(target), alternative});
    }
    static QString Rtf(const char* text)
    {
        // Latin-1 maps every byte to one character, so the RTF bytes become a string for the
        // database without loss. StoredPlain takes the same step backwards before it extracts the
        // text.
        return QString::fromLatin1(rtf::PlainTextToRtf(QString::fromLatin1(text)));
    }
    void ShowForm() { form = Show<frm65Decision>(); }
    ItemComboBox* Combo() const
    {
        return form->findChild<ItemComboBox*>(QStringLiteral("cboAlternatives"));
    }
    ItemListBox* Topics() const
    {
        return form->findChild<ItemListBox*>(QStringLiteral("lstTopics"));
    }
    richedit::RichEdit* Body() const
    {
        return form->findChild<richedit::RichEdit*>(QStringLiteral("txtBody"));
    }
    MultiLineTextBox* Heading() const
    {
        return form->findChild<MultiLineTextBox*>(QStringLiteral("txtHeading"));
    }
    QString StoredPlain(qint32 key)
    {
        return rtf::PlainText(
            Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = ?1"), {key})
                .toString()
                .toLatin1());
    }
    // Gives an invalid QVariant when no choice has been stored, which the first test tells apart
    // from a stored key.
    QVariant StoredSelection()
    {
        return Value(QStringLiteral(
            "SELECT Value FROM Properties WHERE Property = 'SelectedAlternativeKey'"));
    }

    // Set by ShowForm, and needed by every control finder below it in use. It stays null when the
    // main window creates the form, so that test finds its controls through SmallAnalysisSteps.
    frm65Decision* form = nullptr;
};

TEST_F(DecisionWorksheet, WithNoChoiceStoredTheComboIsEmptyAndTopic291ShowsWithoutWriting)
{
    OpenDescribedAnalysis();
    // Written before the form is shown, so the text must survive the opening. If opening counted
    // as a choice, a description would replace it.
    Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey = 291"),
         {Rtf("Written before any choice")});
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w65"));
    EXPECT_EQ(Combo()->count(), 2);
    EXPECT_EQ(Combo()->currentIndex(), -1);
    EXPECT_EQ(Topics()->ListIndex(), 0);
    EXPECT_EQ(SmallAnalysisSteps::Entries(Topics()),
              (QStringList{QStringLiteral("Selected Alternative Description"),
                           QStringLiteral("Rationale for selecting this Alternative")}));
    EXPECT_EQ(Body()->Text(), QStringLiteral("Written before any choice"));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblInstructions"))->text(),
              QStringLiteral("Say what the team chose."));
    ASSERT_TRUE(form->CurrentTopic());
    EXPECT_EQ(form->CurrentTopic()->ItemKey(), 291);
    // Loading the text into the box must not count as an edit, or merely looking at the worksheet
    // would lead to a write.
    EXPECT_FALSE(form->CurrentTopic()->IsDirty());
    EXPECT_FALSE(StoredSelection().isValid());
    // Opening runs the click of the first topic and no event of the combo. The order matters as
    // well: the form is set up before the decision is shown, and that in turn selects the topic.
    EXPECT_EQ(
        TraceLines(QStringLiteral("frm65Decision.")),
        (QStringList{
            QStringLiteral("frm65Decision.Setup"), QStringLiteral("frm65Decision.ShowDecision"),
            QStringLiteral("frm65Decision.lstTopics_Click Selected Alternative Description")}));
}

TEST_F(DecisionWorksheet, PickingAnAlternativeStoresItAndFillsTopic291WithOneDocument)
{
    OpenDescribedAnalysis();
    ShowForm();
    // Topic 292 is given text so that the choice has something to damage: it may fill 291 only.
    Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey = 292"), {Rtf("Least cost")});
    SmallAnalysisSteps::ChooseEntry(Combo(), LabelB);
    EXPECT_EQ(StoredSelection().toString(), QString::number(keyB));
    const QString stored =
        Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 291")).toString();
    // Both descriptions are RTF documents of their own. Joining them as strings would leave two
    // headers, so a single one shows that they were merged into one document.
    EXPECT_EQ(stored.count(QStringLiteral("{\\rtf1")), 1);
    EXPECT_EQ(StoredPlain(291), QStringLiteral("Hold the ridges\r\nHeld at the roads"));
    EXPECT_EQ(Body()->Text(), QStringLiteral("Hold the ridges\r\nHeld at the roads"));
    EXPECT_EQ(StoredPlain(292), QStringLiteral("Least cost"));
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(DecisionWorksheet, PickingTheSelectedAlternativeAgainChangesNothing)
{
    OpenDescribedAnalysis();
    // Makes the choice through the model before there is a form, which stores A and fills topic
    // 291 with A's description as it stands now.
    g8Summary::ChooseAlternative(*g51Alternatives::GetAlternative(keyA));
    // A's description changes afterwards; topic 291 keeps what the choice gave it.
    Describe(keyA, "Crews on the east flank only", "Held at 300 acres");
    // A was loaded before the SQL changed its description. Clearing the collections lets the form
    // work with the new text, so a repeated fill would show up in topic 291.
    a1Tovala::ClearCollections();
    ShowForm();
    EXPECT_EQ(Combo()->currentText(), LabelA);
    // The user picks the entry the combo already shows.
    emit Combo()->Click();
    EXPECT_EQ(StoredSelection().toString(), QString::number(keyA));
    EXPECT_EQ(StoredPlain(291), QStringLiteral("Crews on both flanks\r\nHeld at 300 acres"));
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(DecisionWorksheet, TextTheUserWroteIsReplacedOnlyWhenTheUserAgrees)
{
    OpenDescribedAnalysis();
    ShowForm();
    SmallAnalysisSteps::ChooseEntry(Combo(), LabelA);
    // Ctrl+End puts the cursor behind the last line, so the note is added to the text the choice
    // supplied. From then on the topic counts as the user's own.
    QTest::keyClick(Body(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Body(), QStringLiteral(" Our note"));
    // No: B is the selected alternative, the team's text stays.
    fake.QueueAnswer(ui::Answer::No);
    // The answer has to be queued before this call, since the question is asked and answered while
    // the entry is being chosen.
    SmallAnalysisSteps::ChooseEntry(Combo(), LabelB);
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_TRUE(fake.Messages()[0].text.contains(LabelB));
    EXPECT_EQ(fake.Messages()[0].buttons, ui::Buttons::YesNo);
    // The second of Yes and No is the default, so pressing Enter without reading keeps the user's
    // text.
    EXPECT_EQ(fake.Messages()[0].defaultButton, 2);
    // The answer decides about the text only. B is stored as the selected alternative even though
    // topic 291 still describes A.
    EXPECT_EQ(StoredSelection().toString(), QString::number(keyB));
    EXPECT_EQ(StoredPlain(291),
              QStringLiteral("Crews on both flanks\r\nHeld at 300 acres Our note"));
    EXPECT_EQ(Body()->Text(), QStringLiteral("Crews on both flanks\r\nHeld at 300 acres Our note"));
    // Yes: the text of the chosen alternative replaces it.
    fake.QueueAnswer(ui::Answer::Yes);
    // The text still ends in the user's note, so the question comes again. The fake keeps earlier
    // messages, which makes the count 2.
    SmallAnalysisSteps::ChooseEntry(Combo(), LabelA);
    EXPECT_EQ(fake.Messages().size(), 2u);
    EXPECT_EQ(StoredPlain(291), QStringLiteral("Crews on both flanks\r\nHeld at 300 acres"));
    // What a choice put there, untouched, is replaced without asking.
    SmallAnalysisSteps::ChooseEntry(Combo(), LabelB);
    EXPECT_EQ(fake.Messages().size(), 2u);
    EXPECT_EQ(StoredPlain(291), QStringLiteral("Hold the ridges\r\nHeld at the roads"));
}

TEST_F(DecisionWorksheet, EachTopicKeepsItsEditsWhenTheUserMovesOnAndHeadingsStopAtEighty)
{
    OpenDescribedAnalysis();
    ShowForm();
    // No alternative has been picked here; a topic can be written and stored without one.
    QTest::keyClicks(Body(), QStringLiteral("Chosen for the highway"));
    SmallAnalysisSteps::ClickEntry(Topics(),
                                   QStringLiteral("Rationale for selecting this Alternative"));
    EXPECT_EQ(StoredPlain(291), QStringLiteral("Chosen for the highway"));
    ASSERT_EQ(form->CurrentTopic()->ItemKey(), 292);
    QTest::keyClick(Heading(), Qt::Key_End);
    // The 100 characters go past the limit of 80 whatever length the heading had before. Typing
    // key by key tests the limit on the box, not on a value set in code.
    QTest::keyClicks(Heading(), QString(100, QLatin1Char('x')));
    EXPECT_LE(form->CurrentTopic()->Heading().size(), 80);
    QTest::keyClicks(Body(), QStringLiteral("Least cost"));
    // Moving to another topic saves the one being left. Topic 292 is still the current one, so it
    // needs an explicit save.
    form->SaveChanges();
    EXPECT_EQ(StoredPlain(292), QStringLiteral("Least cost"));
    // The stored heading must be as long as the one in memory, so the text was not cut a second
    // time on its way to the database.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT Heading FROM Items WHERE ItemKey = 292")).toString().size(),
        form->CurrentTopic()->Heading().size());
    // The list keeps its fixed texts.
    EXPECT_EQ(Topics()->List(1), QStringLiteral("Rationale for selecting this Alternative"));
}

TEST_F(DecisionWorksheet, WithoutAlternativesTheTopicsStillShow)
{
    OpenWithoutAlternatives();
    ShowForm();
    EXPECT_EQ(Combo()->count(), 0);
    // With nothing to choose from, the form still opens on its first topic and asks the user
    // nothing.
    EXPECT_EQ(form->CurrentTopic()->ItemKey(), 291);
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(DecisionWorksheet, LeavingTheWorksheetInTheWindowStoresWhatWasTyped)
{
    OpenDescribedAnalysis();
    // The fixture opened the file to prepare it. It is closed here so that the window starts
    // without it being held open already.
    u11Datafile::CloseDatafile();
    StartWindow();
    ShowWorksheet(6, 5);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w65"));
    EXPECT_TRUE(window->mnuWorksheet(5)->isChecked());
    EXPECT_TRUE(window->mnuTop(4)->isEnabled());
    auto* body = SmallAnalysisSteps::Control<richedit::RichEdit>(QStringLiteral("txtBody"));
    QTest::keyClicks(body, QStringLiteral("Typed just before leaving"));
    // Going to the neighbouring worksheet is the only thing that can store the text, as the test
    // itself never calls SaveChanges.
    ShowWorksheet(6, 4);
    EXPECT_EQ(StoredPlain(291), QStringLiteral("Typed just before leaving"));
}

} // namespace
