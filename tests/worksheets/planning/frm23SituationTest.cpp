/*
 * Runs the situation form against an opened planning file and compares three views of the same
 * topic: the controls, the topic object the form holds as current, and the Items row read back by
 * SQL. Tests open the file first, change rows by SQL where they need special data, and then build
 * the form, so that its first fill sees those changes. Input goes in through typing, list
 * selection and button clicks, while answers to message boxes are queued in advance. Edits reach
 * the table through a change of topic, the form's SaveChanges or the model's SaveSituationItems,
 * and the tests check which of these has written what.
 */
#include "PlanningFixture.h"

#include "frame/UIMode.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/g2Situation.h"
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"
#include "platform/spell/FakeDictionary.h"
#include "platform/spell/SpellCheckDialog.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"
#include "worksheets/planning/frm23Situation.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace tovala;

namespace {

class SituationWorksheet : public PlanningFixture
{
protected:
    // The form is destroyed before the base fixture tears down, while what that fixture set up is
    // still there. The dictionary is set through a static call and not on the form, so it is
    // cleared here to keep one test's word list out of the next test.
    void TearDown() override
    {
        form.reset();
        TopicSpellChecker::UseDictionary(nullptr);
        PlanningFixture::TearDown();
    }

    // Sets the form up without showing it. A test that depends on real layout has to call show()
    // itself, as EditorFollowsTheFormsSize does.
    void ShowForm()
    {
        form = std::make_unique<frm23Situation>();
        form->Setup();
    }
    // Finds a control by type and object name together, and yields null when no child matches
    // both. The object names are therefore part of what these tests fix: renaming a control in the
    // form means changing the name here too.
    template <typename T> T* Control(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    ItemListBox* Topics() const { return Control<ItemListBox>("lstTopics"); }
    MultiLineTextBox* Heading() const { return Control<MultiLineTextBox>("txtHeading"); }
    richedit::RichEdit* Body() const { return Control<richedit::RichEdit>("txtBody"); }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    QStringList ListTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Topics()->ListCount(); ++i)
            texts << Topics()->List(i);
        return texts;
    }
    // The column name is pasted into the statement because SQL cannot bind an identifier; the key
    // is bound as ?1. When no row has the key the result is an invalid QVariant, which the delete
    // test uses to tell that a row is gone.
    QVariant Row(qint32 key, const char* field)
    {
        return Value(QStringLiteral("SELECT %1 FROM Items WHERE ItemKey = ?1")
                         .arg(QString::fromLatin1(field)),
                     {key});
    }
    // Counts the rows in the table itself, not the list entries, so a difference between the two
    // shows up. The listed topics are the children of key 22.
    qint32 TopicRows()
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ParentKey = 22")).toInt();
    }

    std::unique_ptr<frm23Situation> form;
};

TEST_F(SituationWorksheet, ListsTheTopicsAndShowsTheFirstWithoutChangingIt)
{
    OpenFile();
    // ItemName is left out of this update on purpose of the checks below: the list goes on showing
    // "Fuel Conditions" while the heading box shows "Fuels", so the two texts come from different
    // columns.
    Exec(QStringLiteral("UPDATE Items SET ItemText = 'Describe the fuels.', Heading = 'Fuels', "
                        "Body = ?1 WHERE ItemKey = 231"),
         {QStringLiteral("{\\rtf1\\ansi Dry grass\\par }")});
    ShowForm();
    EXPECT_EQ(ListTexts(),
              (QStringList{QStringLiteral("Fuel Conditions"), QStringLiteral("Topography"),
                           QStringLiteral("Land Ownership in the Fire Area"),
                           QStringLiteral("Fire Behavior"), QStringLiteral("Weather Conditions"),
                           QStringLiteral("Suppression Resource Availability")}));
    EXPECT_EQ(Topics()->ListIndex(), 0);
    EXPECT_EQ(Topics()->ItemData(0), 231);
    EXPECT_EQ(Heading()->Text(), QStringLiteral("Fuels"));
    // Text() gives the plain words: the RTF control words and the closing paragraph mark are not
    // part of it.
    EXPECT_EQ(Body()->Text(), QStringLiteral("Dry grass"));
    EXPECT_TRUE(Body()->isEnabled());
    EXPECT_EQ(Control<QLabel>("lblInstructions")->text(), QStringLiteral("Describe the fuels."));
    EXPECT_TRUE(Button("cmdDelete")->isEnabled());
    EXPECT_EQ(Button("cmdNewTopic")->text(), QStringLiteral("&Add Topic"));
    EXPECT_EQ(Button("cmdDelete")->text(), QStringLiteral("Delete Topic"));
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w23"));
    EXPECT_TRUE(UIMode::InUserMode());
    // Filling the controls from the topic must not count as an edit, or merely opening the
    // worksheet would mark the first topic as changed.
    EXPECT_FALSE(form->CurrentTopic()->IsDirty());
    // The first topic is selected through the same click handler a user's choice runs, and it runs
    // once. A second click line here would mean that the topic is loaded twice.
    EXPECT_EQ(
        TraceLines(QStringLiteral("frm23Situation")),
        (QStringList{QStringLiteral("Load frm23Situation"), QStringLiteral("frm23Situation.Setup"),
                     QStringLiteral("frm23Situation.lstTopics_Click Fuel Conditions")}));
}

TEST_F(SituationWorksheet, CaptionsShowWhole)
{
    OpenFile();
    ShowForm();
    EXPECT_EQ(Control<QLabel>("lblHint")->text(),
              QStringLiteral("Click on each topic below and fill in narrative on the right."));
    EXPECT_EQ(Control<QLabel>("lblTopics")->text(), QStringLiteral("Topics"));
    EXPECT_EQ(Control<QLabel>("lblHeading")->text(), QStringLiteral("Heading"));
    EXPECT_EQ(Control<QLabel>("lblInstructionsTitle")->text(),
              QStringLiteral("Special instructions for this topic:"));
    EXPECT_EQ(Heading()->MaxLength(), 80);
    EXPECT_EQ(Control<QLabel>("lblInstructions")->palette().color(QPalette::Window),
              QColor(255, 255, 192));
    ExpectCaptionsFit(form.get());
}

TEST_F(SituationWorksheet, EditorHasItsRulerAndHandsItselfToTheCheckerOnFocus)
{
    OpenFile();
    ShowForm();
    auto* ruler = Control<richedit::Ruler>("TXRuler1");
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->Editor(), Body());
    EXPECT_EQ(ruler->parentWidget(), Control<QFrame>("SSPanel1"));
    EXPECT_EQ(Body()->parentWidget(), Control<QFrame>("SSPanel1"));
    auto* checker = form->findChild<TopicSpellChecker*>("VSSpell1");
    EXPECT_EQ(checker->FocusWindow(), nullptr);
    // The signal is emitted by hand because the form is not shown and so gets no real keyboard
    // focus.
    emit Body()->GotFocus();
    EXPECT_EQ(checker->FocusWindow(), Body());
}

TEST_F(SituationWorksheet, FileWithoutTopicsShowsAnEmptyListAndCanAddOne)
{
    OpenFile();
    Exec(QStringLiteral("DELETE FROM Items WHERE ParentKey = 22"));
    ShowForm();
    EXPECT_EQ(Topics()->ListCount(), 0);
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_TRUE(Body()->Text().isEmpty());
    EXPECT_FALSE(Body()->isEnabled());
    EXPECT_EQ(form->CurrentTopic(), nullptr);
    // With no current topic there is nothing to rename, so typing must neither fail nor bring a
    // list entry into being.
    Type(Heading(), QStringLiteral("x"));
    EXPECT_EQ(Topics()->ListCount(), 0);

    Button("cmdNewTopic")->click();
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("New Topic")});
    EXPECT_TRUE(Button("cmdDelete")->isEnabled());
    // No save stands between the click and this count: adding a topic inserts its row at once.
    EXPECT_EQ(TopicRows(), 1);
}

TEST_F(SituationWorksheet, NewTopicIsListedWithAnEmptyHeadingAndStoredAsNewTopic)
{
    OpenFile();
    ShowForm();
    Button("cmdNewTopic")->click();
    ASSERT_EQ(Topics()->ListCount(), 7);
    EXPECT_EQ(Topics()->ListIndex(), 6);
    EXPECT_EQ(Topics()->Text(), QStringLiteral("New Topic"));
    EXPECT_TRUE(Heading()->Text().isEmpty());
    EXPECT_TRUE(Body()->Text().isEmpty());
    const qint32 key = Topics()->ItemData(6);
    EXPECT_EQ(form->CurrentTopic()->ItemKey(), key);
    // ListIndex counts from zero and ChildIndex from one, so the seventh topic has index 6 in the
    // list and 7 in the table.
    EXPECT_EQ(Row(key, "ChildIndex").toInt(), 7);

    EXPECT_EQ(TraceLines(QStringLiteral("cmdNewTopic_Click")),
              QStringList{QStringLiteral("cmdNewTopic_Click")});

    // The heading box is still empty at this point. After the save the Heading column nevertheless
    // holds the default name, the same text as ItemName.
    g2Situation::SaveSituationItems();
    EXPECT_EQ(Row(key, "ItemName").toString(), QStringLiteral("New Topic"));
    EXPECT_EQ(Row(key, "Heading").toString(), QStringLiteral("New Topic"));
}

TEST_F(SituationWorksheet, TypingAHeadingRenamesTheListEntryAtOnce)
{
    OpenFile();
    ShowForm();
    Topics()->SetListIndex(1);
    // Emptied first, so that the typed text is the whole heading and not an addition to the stored
    // one.
    Heading()->SetText(QString());
    Type(Heading(), QStringLiteral("Steep"));
    EXPECT_EQ(Topics()->List(1), QStringLiteral("Steep"));
    EXPECT_EQ(form->CurrentTopic()->ItemName(), QStringLiteral("Steep"));
    EXPECT_EQ(form->CurrentTopic()->Heading(), QStringLiteral("Steep"));
}

TEST_F(SituationWorksheet, HeadingRefusesTypingBeyondEightyCharacters)
{
    OpenFile();
    ShowForm();
    Heading()->SetText(QString());
    // Of 85 keystrokes the last five are dropped: the topic ends up with 80 characters, not with a
    // rejected or empty heading.
    Type(Heading(), QString(85, QLatin1Char('h')));
    EXPECT_EQ(form->CurrentTopic()->Heading(), QString(80, QLatin1Char('h')));
}

TEST_F(SituationWorksheet, SelectingAnotherTopicStoresTheEditedOne)
{
    OpenFile();
    ShowForm();
    Type(Body(), QStringLiteral("Grass"));
    EXPECT_TRUE(form->CurrentTopic()->IsDirty());
    Topics()->SetListIndex(2);
    // Read straight from the table with no explicit save, so the change of selection itself must
    // have written the topic being left. The check looks for the word inside the value because
    // Body holds RTF, with markup around the text.
    EXPECT_TRUE(Row(231, "Body").toString().contains(QStringLiteral("Grass")));
    EXPECT_EQ(form->CurrentTopic()->ItemKey(), 233);
}

TEST_F(SituationWorksheet, DeletedTopicIsGoneForGoodWithItsUnsavedEdits)
{
    OpenFile();
    ShowForm();
    Topics()->SetListIndex(1);
    Type(Heading(), QStringLiteral(" edited"));
    Type(Body(), QStringLiteral("Ridges"));
    // Read back from the box, since where the typed text lands depends on the caret. The question
    // must quote this unsaved heading, not the stored one.
    const QString heading = Heading()->Text();
    ASSERT_TRUE(heading.contains(QStringLiteral(" edited")));
    // Has to be queued before the click, because the question is asked and answered while click()
    // is still running.
    fake.QueueAnswer(ui::Answer::Yes);
    Button("cmdDelete")->click();
    // Asked first, about the heading as typed, with No the default.
    ASSERT_EQ(fake.Messages().size(), 1u);
    const ui::Message& asked = fake.Messages().front();
    EXPECT_EQ(asked.text.toStdString(), "Do you really want to delete " + heading.toStdString());
    EXPECT_EQ(asked.title, QStringLiteral("Delete"));
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_TRUE(TraceLines(QStringLiteral("cmdDelete")).isEmpty());
    EXPECT_EQ(Topics()->ListCount(), 5);
    EXPECT_EQ(Topics()->ListIndex(), 0);
    EXPECT_EQ(form->CurrentTopic()->ItemKey(), 231);
    // Saving after the delete shows that the edits typed into the removed topic do not write its
    // row back.
    g2Situation::SaveSituationItems();
    EXPECT_FALSE(Row(232, "ItemKey").isValid());
    EXPECT_EQ(TopicRows(), 5);
}

TEST_F(SituationWorksheet, AnsweringNoToTheDeleteKeepsTheTopicAndItsEdits)
{
    OpenFile();
    ShowForm();
    Topics()->SetListIndex(1);
    Type(Body(), QStringLiteral("Ridges"));
    fake.QueueAnswer(ui::Answer::No);
    Button("cmdDelete")->click();
    // Only the body was edited here, so the question carries the topic's unchanged heading.
    EXPECT_EQ(fake.MessageTexts(),
              QStringList{QStringLiteral("Do you really want to delete Topography")});
    EXPECT_EQ(Topics()->ListCount(), 6);
    EXPECT_EQ(Topics()->ListIndex(), 1);
    ASSERT_NE(form->CurrentTopic(), nullptr);
    EXPECT_EQ(form->CurrentTopic()->ItemKey(), 232);
    // Refusing the delete must leave the pending body edit in the topic, where this save can still
    // find it.
    g2Situation::SaveSituationItems();
    EXPECT_TRUE(Row(232, "Body").toString().contains(QStringLiteral("Ridges")));
}

TEST_F(SituationWorksheet, DeletingTheLastTopicLeavesAnEmptyListAndDisablesDelete)
{
    OpenFile();
    Exec(QStringLiteral("DELETE FROM Items WHERE ParentKey = 22 AND ItemKey <> 231"));
    ShowForm();
    ASSERT_EQ(Topics()->ListCount(), 1);
    fake.QueueAnswer(ui::Answer::Yes);
    Button("cmdDelete")->click();
    EXPECT_EQ(Topics()->ListCount(), 0);
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_EQ(form->CurrentTopic(), nullptr);
    EXPECT_TRUE(Heading()->Text().isEmpty());
    EXPECT_TRUE(Control<QLabel>("lblInstructions")->text().isEmpty());
    // Saving with no current topic must do nothing; the count after it shows that no row
    // reappears.
    form->SaveChanges();
    EXPECT_EQ(TopicRows(), 0);
}

TEST_F(SituationWorksheet, AcceptedSpellingCorrectionIsStoredWhenTheTopicIsSaved)
{
    // The dictionary knows just these two words, so in "dry grsas" the second word is the one the
    // check stops at.
    TopicSpellChecker::UseDictionary(std::make_shared<spell::FakeDictionary>(
        QStringList{QStringLiteral("dry"), QStringLiteral("grass")}));
    OpenFile();
    Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey = 231"),
         {QStringLiteral("{\\rtf1\\ansi dry grsas\\par }")});
    ShowForm();
    Button("cmdSpellcheck")->click();
    // The click returns with the dialog still open, which lets the test act on its session
    // directly.
    spell::SpellCheckDialog* dialog = form->findChild<TopicSpellChecker*>("VSSpell1")->Dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Session().Change(QStringLiteral("grass"));
    // The correction comes from the dialog and not from the keyboard, yet it has to mark the topic
    // as edited for SaveChanges to store it.
    EXPECT_TRUE(form->CurrentTopic()->IsDirty());
    form->SaveChanges();
    EXPECT_TRUE(Row(231, "Body").toString().contains(QStringLiteral("dry grass")));
}

TEST_F(SituationWorksheet, EditorFollowsTheFormsSize)
{
    OpenFile();
    ShowForm();
    // A hidden widget receives its resize event only once it is shown, so show() comes before the
    // resize. At 15 twips to the pixel, 12000 by 9000 is 800 by 600 pixels, which converts back
    // without rounding.
    form->show();
    form->resize(widgets::SizeFromTwips(12000, 9000));
    QApplication::processEvents();
    auto* panel = Control<QFrame>("SSPanel1");
    const int panelTop = widgets::PixelsToTwips(panel->y());
    const int panelLeft = widgets::PixelsToTwips(panel->x());
    // The panel stops 30 twips short of the form's right and bottom edges. Editor and ruler are 60
    // twips narrower than the panel, and the editor ends 30 above the panel's bottom.
    EXPECT_EQ(widgets::PixelsToTwips(panel->height()), 9000 - panelTop - 30);
    EXPECT_EQ(widgets::PixelsToTwips(panel->width()), 12000 - panelLeft - 30);
    EXPECT_EQ(widgets::PixelsToTwips(Body()->width()), 12000 - panelLeft - 30 - 60);
    EXPECT_EQ(widgets::PixelsToTwips(Control<richedit::Ruler>("TXRuler1")->width()),
              12000 - panelLeft - 30 - 60);
    EXPECT_EQ(widgets::PixelsToTwips(Body()->height()),
              9000 - panelTop - 30 - widgets::PixelsToTwips(Body()->y()) - 30);
}

} // namespace
