/*
 * Drives the spelling dialog through its real buttons and checks what the user would see and what
 * happens to the text. Start takes a checker and a target, stops at the first word the checker
 * rejects and returns with the dialog still open, so each test clicks its way on and reads the
 * session between clicks. Corrections reach the text through the target's SpellReplace, which is
 * counted here. Messages land in fake services instead of on screen, so a test can read them, or
 * queue an answer before the step that brings one up.
 */
#include "platform/spell/FakeDictionary.h"
#include "platform/spell/HunspellDictionary.h"
#include "platform/spell/SpellCheckDialog.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace spell;

namespace {

// Keeps the base class's replacing and counts the calls, so a test can tell text that was never
// touched from text replaced with the same words.
class CountingTarget : public StringTarget
{
public:
    using StringTarget::StringTarget;
    void SpellReplace(int position, int length, const QString& text) override
    {
        StringTarget::SpellReplace(position, length, text);
        ++replacements;
    }
    int replacements = 0;
};

// Finds a button by its object name and clicks it synchronously, so results can be checked on the
// next line. A failed ASSERT_NE returns from this helper only; the calling test carries on.
void Click(QDialog* dialog, const char* name)
{
    auto* button = dialog->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

class SpellCheckDialogTest : public ::testing::Test
{
protected:
    // "teh" has two suggestions so that picking the second differs from the default; "fier" has
    // one. GoogleTest builds a new fixture for each test, so added and ignored words don't carry
    // over.
    SpellChecker checker{std::make_shared<FakeDictionary>(
        QStringList{"the", "fire", "crossed", "line"},
        QHash<QString, QStringList>{{"teh", {"the", "tea"}}, {"fier", {"fire"}}})};
    ui::ScopedFakeServices services;
};

} // namespace

TEST_F(SpellCheckDialogTest, ShowsTheWordWithSuggestionsWithoutWaiting)
{
    CountingTarget target("the fier crossed teh line");
    // QPointer turns null if the dialog is deleted, so it can still be tested after a click that
    // closes it.
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, target);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dialog->findChild<QLabel*>("lblContext")->text().contains("fier"));
    auto* suggestions = dialog->findChild<QListWidget*>("lstSuggestions");
    ASSERT_EQ(suggestions->count(), 1);
    EXPECT_EQ(suggestions->item(0)->text(), "fire");
    // The first suggestion is filled in beforehand, which is why cmdChange works without picking
    // one.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("txtChangeTo")->text(), "fire");
    Click(dialog, "cmdCancel");
}

TEST_F(SpellCheckDialogTest, ButtonsCorrectTheTextAndCloseWhenDone)
{
    CountingTarget target("teh fier crossed teh line teh");
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, target);
    ASSERT_TRUE(dialog);
    Click(dialog, "cmdIgnore"); // first "teh"
    Click(dialog, "cmdChange"); // "fier" to its first suggestion
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Session().Word(), "teh");
    // A typed replacement wins over the suggestion.
    auto* changeTo = dialog->findChild<QLineEdit*>("txtChangeTo");
    // The field already holds the suggestion "the"; without clearing it the typed keys would be
    // mixed into that word.
    changeTo->clear();
    QTest::keyClicks(changeTo, "tha");
    Click(dialog, "cmdChangeAll");
    // The first "teh" stays because it was ignored before Change All, which works from the current
    // word onwards.
    EXPECT_EQ(target.SpellText(), "teh fire crossed tha line tha");
    // One call for "fier" and one for each of the two remaining "teh": Change All replaces word by
    // word.
    EXPECT_EQ(target.replacements, 3);
    EXPECT_FALSE(dialog && dialog->isVisible()); // closed once the text is checked
    EXPECT_EQ(services.MessageTexts(),
              QStringList{QStringLiteral("The spelling check is complete.")});
}

TEST_F(SpellCheckDialogTest, PickingASuggestionSetsTheReplacement)
{
    CountingTarget target("teh line");
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, target);
    ASSERT_TRUE(dialog);
    auto* suggestions = dialog->findChild<QListWidget*>("lstSuggestions");
    // Rows count from zero, so this is "tea", not the preset "the".
    suggestions->setCurrentRow(1);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("txtChangeTo")->text(), "tea");
    Click(dialog, "cmdChange");
    EXPECT_EQ(target.SpellText(), "tea line");
}

TEST_F(SpellCheckDialogTest, CancelLeavesTheTextAndCloses)
{
    CountingTarget target("teh fier");
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, target);
    ASSERT_TRUE(dialog);
    Click(dialog, "cmdCancel");
    // Holds whether closing hides the dialog or has already deleted it.
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_EQ(target.SpellText(), "teh fier");
    EXPECT_EQ(target.replacements, 0);
    // A check the user stopped is not complete.
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(SpellCheckDialogTest, AddAndIgnoreAllMoveOn)
{
    QTemporaryDir dir;
    checker.SetCustomDictionary(dir.filePath("Custom.dct"));
    CountingTarget target("Zorp teh Zorp teh fier");
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, target);
    ASSERT_TRUE(dialog);
    Click(dialog, "cmdAdd");
    EXPECT_EQ(dialog->Session().Word(), "teh");
    // From the first "teh" this passes the second "Zorp", now added, and the second "teh", now
    // ignored, and stops at "fier".
    Click(dialog, "cmdIgnoreAll");
    EXPECT_EQ(dialog->Session().Word(), "fier");
    Click(dialog, "cmdCancel");
    // Cancel ends the check but doesn't take back the added word.
    EXPECT_TRUE(checker.Check("Zorp"));
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(SpellCheckDialogTest, FailedAddIsToldAndTheCheckGoesOn)
{
    QTemporaryDir dir;
    // The temporary directory exists but the subfolder doesn't, so the file can't be created.
    checker.SetCustomDictionary(dir.filePath("missing folder/Custom.dct"));
    CountingTarget target("Zorp teh");
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, target);
    ASSERT_TRUE(dialog);
    services.QueueAnswer(ui::Answer::OK);
    Click(dialog, "cmdAdd");
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_TRUE(services.Messages()[0].text.contains("Zorp"));
    // The word still counts as accepted for this check, so the session moves on instead of
    // stopping at "Zorp" again.
    EXPECT_EQ(dialog->Session().Word(), "teh");
    Click(dialog, "cmdCancel");
}

TEST_F(SpellCheckDialogTest, NothingMisspeltOpensNoDialogAndSaysTheCheckIsComplete)
{
    CountingTarget target("the fire crossed the line");
    // The null result alone would look like a failed start; the message tells the two apart.
    EXPECT_EQ(SpellCheckDialog::Start(checker, target), nullptr);
    EXPECT_EQ(services.MessageTexts(),
              QStringList{QStringLiteral("The spelling check is complete.")});
    EXPECT_EQ(services.Messages().front().buttons, ui::Buttons::OK);
}

TEST_F(SpellCheckDialogTest, MissingLanguageDictionaryIsToldInAMessage)
{
    // Throws on the first lookup, which happens inside Start. The exception must not escape: its
    // text becomes the message and no dialog is returned.
    struct Missing : Dictionary
    {
        bool Check(const QString&) const override
        {
            throw std::runtime_error("The spelling dictionary x is missing.");
        }
        QStringList Suggest(const QString&) const override { return {}; }
    };
    SpellChecker broken(std::make_shared<Missing>());
    CountingTarget target("teh");
    services.QueueAnswer(ui::Answer::OK);
    EXPECT_EQ(SpellCheckDialog::Start(broken, target), nullptr);
    // Exactly one message also means that no completion message follows the error.
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text, "The spelling dictionary x is missing.");
}
