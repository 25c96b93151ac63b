/*
 * Runs spelling checks over a rich text editor, once through a bare session and otherwise through
 * the dialog. A checker finds unknown words, the session selects them one after the other in the
 * editor, and a correction is written into the document and reported as a change. The tests check
 * that formats survive, that cancelling leaves the body as it was, and that the check ends when
 * the editor is destroyed.
 */
#include "platform/richedit/RichEdit.h"
#include "platform/rtf/Rtf.h"
#include "platform/spell/FakeDictionary.h"
#include "platform/spell/SpellCheckDialog.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

using richedit::RichEdit;
using namespace spell;

namespace {

// The header opens the outer group, so the body passed in must end with the closing brace.
QString Rtf(const char* body)
{
    return QString::fromLatin1(rtf::RtfHeader() + body);
}

QTextCharFormat FormatAt(const RichEdit& editor, int position)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void Click(QDialog* dialog, const char* name)
{
    auto* button = dialog->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST(RichEditSpelling, CorrectionKeepsTheWordsFormatAndRaisesChange)
{
    SpellChecker checker(std::make_shared<FakeDictionary>(QStringList{"the", "fire", "line"}));
    RichEdit editor;
    // The misspelt word stands once in bold and once in italics. After correction the text is "the
    // fire line" and "fire", so the bold word covers positions 4 to 7, "line" starts at 9 and the
    // second paragraph at 14.
    editor.SetRTFText(Rtf("the {\\b fier} line\\par {\\i fier}\\par }"));
    QSignalSpy change(&editor, &RichEdit::Change);
    SpellSession session(checker, editor);
    ASSERT_EQ(session.Word(), "fier");
    EXPECT_EQ(editor.textCursor().selectedText(), "fier"); // shown in the editor
    session.Change("fire");
    EXPECT_EQ(change.count(), 1);
    // The session has moved on to the second "fier" by itself, so the same call now corrects that
    // one.
    session.Change("fire");
    EXPECT_EQ(change.count(), 2);
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(editor.Text(), "the fire line\r\nfire");
    EXPECT_GE(FormatAt(editor, 4).fontWeight(), QFont::Bold);
    EXPECT_GE(FormatAt(editor, 7).fontWeight(), QFont::Bold);
    EXPECT_LT(FormatAt(editor, 9).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatAt(editor, 14).fontItalic());
}

TEST(RichEditSpelling, EnglishDialogChangesAllAndEachCorrectionRaisesChange)
{
    ui::ScopedFakeServices services;
    QTemporaryDir dir;
    const QString custom = dir.filePath("Custom.dct");
    {
        // The block closes the file, which flushes the word to disk before the checker is pointed
        // at it.
        QFile file(custom);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Tovalysis\n");
    }
    SpellChecker checker;
    checker.SetCustomDictionary(custom);
    RichEdit editor;
    editor.SetRTFText(
        Rtf("The Tovalysis says the fier crossed the ridge.\\par Another fier started. "
            "Zorpville burned.\\par }"));
    QSignalSpy change(&editor, &RichEdit::Change);

    // QPointer turns null if the dialog is deleted, so the later checks accept a dialog that is
    // gone as well as one that is hidden.
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, editor, &editor);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->Session().Word(), "fier"); // the custom word is not flagged
    ASSERT_TRUE(dialog->Session().Suggestions().contains("fire"));
    dialog->findChild<QLineEdit*>("txtChangeTo")->setText("fire");
    Click(dialog, "cmdChangeAll");
    // Both places were replaced by one click, yet each replacement is counted.
    EXPECT_EQ(change.count(), 2);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->Session().Word(), "Zorpville");
    // This was the last unknown word, so adding it also ends the check.
    Click(dialog, "cmdAdd");
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_EQ(editor.Text(), "The Tovalysis says the fire crossed the ridge.\r\nAnother fire "
                             "started. Zorpville burned.");
    QFile file(custom);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Tovalysis\nZorpville\n");
    EXPECT_EQ(change.count(), 2); // adding a word changes no text
}

TEST(RichEditSpelling, CancelLeavesTheBodyUnchanged)
{
    SpellChecker checker(std::make_shared<FakeDictionary>(QStringList{"the", "line"}));
    RichEdit editor;
    editor.SetRTFText(Rtf("the {\\b fier} line\\par }"));
    // Compared as rich text, so a lost format would show up too and not just changed words.
    const QString before = editor.RTFText();
    QSignalSpy change(&editor, &RichEdit::Change);
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, editor);
    ASSERT_TRUE(dialog);
    Click(dialog, "cmdCancel");
    EXPECT_EQ(editor.RTFText(), before);
    EXPECT_EQ(change.count(), 0);
}

TEST(RichEditSpelling, EditorThatGoesDuringTheCheckEndsIt)
{
    SpellChecker checker(std::make_shared<FakeDictionary>(QStringList{"the"}));
    // Created on the heap so that it can be deleted while the check is still running.
    auto* editor = new RichEdit;
    editor->SetText("the fier");
    QPointer<SpellCheckDialog> dialog = SpellCheckDialog::Start(checker, *editor);
    ASSERT_TRUE(dialog);
    delete editor;
    EXPECT_FALSE(dialog && dialog->isVisible());
    // Should the dialog still exist, its session must count as cancelled and not go on using the
    // deleted editor.
    EXPECT_TRUE(!dialog || dialog->Session().Cancelled());
}
