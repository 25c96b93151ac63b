/*
 * Tests the editor for a topic's body text: which edits it passes on to be stored, and in what
 * form. A table of cases covers the rule that turns the editor's rich text into the stored body.
 * The other tests put an editor on a bare form, record each stored text in a list, and compare
 * that list after typing, undoing, deleting, a change by code or a spelling correction.
 */
#include "PlanningFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/UIMode.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"
#include "platform/spell/FakeDictionary.h"
#include "platform/spell/SpellCheckDialog.h"
#include "worksheets/common/TopicEditor.h"

#include <QApplication>
#include <QPushButton>
#include <QTextCursor>
#include <QWidget>
#include <QtTest/QTest>

using namespace tovala;

namespace {

// The first two texts are what the rule is given, the editor's rich text and its plain text. The
// plain text matters only for whether it is empty.
struct StoreCase
{
    const char* name;
    const char* what;
    const char* rtf;
    const char* text;
    const char* stored;
};

class BodyStoreRule : public ::testing::TestWithParam<StoreCase>
{
};

// A body that ends in a closing brace gets the paragraph mark put before that brace: "{\rtf1
// Smoke}" becomes "{\rtf1 Smoke\par }". It stays as it is when the mark is already there, when the
// editor has no text, or when the last character is not the brace.
TEST_P(BodyStoreRule, GivesTheStoredBody)
{
    const StoreCase& c = GetParam();
    EXPECT_EQ(BodyToStore(QString::fromLatin1(c.rtf), QString::fromLatin1(c.text)),
              QString::fromLatin1(c.stored))
        << c.what;
}

// GoogleTest finds this by the argument's type and prints the case name in its messages instead of
// the raw bytes.
void PrintTo(const StoreCase& c, std::ostream* out)
{
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyStoreRule,
    ::testing::Values(StoreCase{"BareClosingBrace", "a bare closing brace gets the paragraph mark",
                                "{\\rtf1 Smoke}", "Smoke", "{\\rtf1 Smoke\\par }"},
                      StoreCase{"AlreadyEndsInTheMark",
                                "a body already ending in the mark is unchanged",
                                "{\\rtf1 Smoke\\par }", "Smoke", "{\\rtf1 Smoke\\par }"},
                      StoreCase{"EmptyEditor",
                                "an editor without text stores its rich text unchanged",
                                "{\\rtf1 }", "", "{\\rtf1 }"},
                      StoreCase{"CaseSensitive", "the comparison is case sensitive",
                                "{\\rtf1 Smoke\\PAR }", "Smoke", "{\\rtf1 Smoke\\PAR \\par }"},
                      StoreCase{"TextAfterTheBrace", "text after the last brace is left alone",
                                "{\\rtf1 Smoke} ", "Smoke", "{\\rtf1 Smoke} "}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

// A form with one topic editor whose stores are recorded.
class TopicEditing : public PlanningFixture
{
protected:
    void SetUp() override
    {
        PlanningFixture::SetUp();
        form = std::make_unique<QWidget>();
        // The form is the parent and deletes the editor, so the plain pointer is valid only as
        // long as the form.
        editor = new TopicEditor(form.get(), {true, true});
        editor->Load();
        // Set after the loading, so the list holds just the stores that a test causes later.
        editor->SetStore([this](const QString& rtf) { stored << rtf; });
    }
    void TearDown() override
    {
        form.reset();
        // The dictionary is shared by the checkers made after it is chosen. Without this step, one
        // chosen by a test would carry over into the next.
        TopicSpellChecker::UseDictionary(nullptr);
        PlanningFixture::TearDown();
    }

    std::unique_ptr<QWidget> form;
    TopicEditor* editor = nullptr;
    // One entry for each store, oldest first, so the last one is the body as it would be kept.
    QStringList stored;
};

TEST_F(TopicEditing, FormLoadAttachesTheBarsAndTheCustomDictionary)
{
    EXPECT_EQ(editor->txtBody()->objectName(), QStringLiteral("txtBody"));
    EXPECT_EQ(editor->TXButtonBar1()->Editor(), editor->txtBody());
    EXPECT_EQ(editor->TXRuler1()->Editor(), editor->txtBody());
    EXPECT_EQ(editor->cmdSpellcheck()->text(), QStringLiteral("Spellcheck"));
    EXPECT_EQ(editor->VSSpell1()->objectName(), QStringLiteral("VSSpell1"));
    EXPECT_EQ(editor->VSSpell1()->CustomDictionary(),
              ProgramFolder::FilePath(QStringLiteral("Custom.dct")));
}

TEST_F(TopicEditing, ShowingABodyStoresNothing)
{
    editor->ShowBody(QStringLiteral("{\\rtf1\\ansi Crews on the ridge\\par }"));
    EXPECT_EQ(editor->txtBody()->Text(), QStringLiteral("Crews on the ridge"));
    EXPECT_TRUE(stored.isEmpty());
    // Showing a body must also leave the program in user mode, or the typing that follows would
    // not be stored.
    EXPECT_TRUE(UIMode::InUserMode());
}

TEST_F(TopicEditing, TypingStoresTheEditorsRichTextEndingInAParagraphMark)
{
    editor->ShowBody(QString());
    Type(editor->txtBody(), QStringLiteral("Wind"));
    // Each key stores the whole body again: four letters, four entries.
    ASSERT_EQ(stored.size(), 4);
    EXPECT_TRUE(stored.last().endsWith(QStringLiteral("\\par }")));
    EXPECT_TRUE(stored.last().contains(QStringLiteral("Wind")));
}

TEST_F(TopicEditing, UndoAndRedoOfTypingAreStoredAsTheUsersChanges)
{
    editor->ShowBody(QStringLiteral("{\\rtf1\\ansi Wind\\par }"));
    // The cursor goes to the end so that the typed text follows "Wind" and does not precede it.
    editor->txtBody()->moveCursor(QTextCursor::End);
    Type(editor->txtBody(), QStringLiteral(" gusts"));
    ASSERT_TRUE(stored.last().contains(QStringLiteral("gusts")));
    // One undo takes back all six typed characters together, and the shortened body must reach the
    // store like typed text does.
    QTest::keyClick(editor->txtBody(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->txtBody()->Text(), QStringLiteral("Wind"));
    EXPECT_FALSE(stored.last().contains(QStringLiteral("gusts")));
    QTest::keyClick(editor->txtBody(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor->txtBody()->Text(), QStringLiteral("Wind gusts"));
    EXPECT_TRUE(stored.last().contains(QStringLiteral("gusts")));
}

TEST_F(TopicEditing, DeletingAllTextStoresTheRichTextUnchanged)
{
    editor->ShowBody(QStringLiteral("{\\rtf1\\ansi Wind\\par }"));
    editor->txtBody()->selectAll();
    Press(editor->txtBody(), Qt::Key_Delete);
    ASSERT_FALSE(stored.isEmpty());
    // With no text left, the stored body must equal the editor's own rich text, with no paragraph
    // mark added.
    EXPECT_EQ(stored.last(), editor->txtBody()->RTFText());
}

TEST_F(TopicEditing, ChangesByCodeInProgramModeAreNotStored)
{
    // The guard holds program mode until the test ends. In user mode the same insertion would
    // count as the user's change.
    UIMode::ProgramModeGuard programMode;
    editor->txtBody()->insertPlainText(QStringLiteral("Filled by code"));
    EXPECT_TRUE(stored.isEmpty());
}

TEST_F(TopicEditing, FocusHandsTheEditorToTheChecker)
{
    form->show();
    form->activateWindow();
    editor->txtBody()->setFocus();
    // Window activation and focus arrive as events, so they are processed before the focus is
    // looked at. Where the platform grants none, the test is skipped and does not fail.
    QApplication::processEvents();
    if (!editor->txtBody()->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    EXPECT_EQ(editor->VSSpell1()->FocusWindow(), editor->txtBody());
}

TEST_F(TopicEditing, AcceptedCorrectionIsStoredAsTheUsersChange)
{
    // The fake knows three words and offers "the" for "teh", so the check finds exactly one word
    // to correct.
    TopicSpellChecker::UseDictionary(std::make_shared<spell::FakeDictionary>(
        QStringList{QStringLiteral("the"), QStringLiteral("fire"), QStringLiteral("spread")},
        QHash<QString, QStringList>{{QStringLiteral("teh"), {QStringLiteral("the")}}}));
    // A checker made after the dictionary was chosen.
    auto* checked = new TopicEditor(form.get(), {false, false});
    QStringList checkedStores;
    checked->SetStore([&](const QString& rtf) { checkedStores << rtf; });
    // Loads a body with the misspelled word first, which is where the session must stop once the
    // button is clicked.
    checked->ShowBody(QStringLiteral("{\\rtf1\\ansi teh fire spread\\par }"));

    checked->cmdSpellcheck()->click();
    spell::SpellCheckDialog* dialog = checked->VSSpell1()->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(checked->VSSpell1()->WindowToCheck(), checked->txtBody());
    EXPECT_EQ(dialog->Session().Word(), QStringLiteral("teh"));
    // Accepting the suggestion must change the editor's text and store it, just as if the user had
    // typed the word.
    dialog->Session().Change(QStringLiteral("the"));
    ASSERT_FALSE(checkedStores.isEmpty());
    EXPECT_TRUE(checkedStores.last().contains(QStringLiteral("the fire spread")));
    EXPECT_EQ(checked->txtBody()->Text(), QStringLiteral("the fire spread"));
}

} // namespace
