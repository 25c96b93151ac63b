/*
 * Exercises a rich text editor: loading, typing, saving, clipboard commands and the protection of
 * bodies it cannot show whole. Loading through SetText or SetRTFText is silent and starts a new
 * undo history, while typing, cutting and pasting raise Change, so most tests place a signal spy
 * on it. Saving normally writes the document out anew. For a body that was cut on loading, the
 * editor becomes read-only and hands back the original text instead.
 */
#include "platform/richedit/RichEdit.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

using richedit::RichEdit;

namespace {

// The header leaves its outer group open, so each body passed in supplies the closing brace.
QString Rtf(const char* body)
{
    return QString::fromLatin1(rtf::RtfHeader() + body);
}

void Select(RichEdit& editor, int from, int to)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// Looks one position further on, since a cursor reports the format of the character before it.
bool BoldAt(const RichEdit& editor, int position)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight() >= QFont::Bold;
}

} // namespace

TEST(RichEdit, TypingRaisesChangeButLoadingByCodeDoesNot)
{
    RichEdit editor;
    QSignalSpy change(&editor, &RichEdit::Change);
    editor.SetRTFText(QString::fromLatin1(rtf::EmptyRtf()));
    editor.SetRTFText(Rtf("Fire line\\par }"));
    editor.SetText("Crew\r\nHeld");
    EXPECT_EQ(change.count(), 0);

    QTest::keyClicks(&editor, "ab");
    // Each typed character is reported on its own, and none of the three loads before it is.
    EXPECT_EQ(change.count(), 2);
    // Loading leaves the cursor at the start, so typed text goes in front.
    EXPECT_EQ(editor.Text(), "abCrew\r\nHeld");

    editor.SetRTFText(Rtf("Fire line\\par }"));
    EXPECT_EQ(change.count(), 2);
}

TEST(RichEdit, LoadingReplacesTheContentAndItsUndoHistory)
{
    RichEdit editor;
    editor.SetText("old");
    // Typing creates an undo step. Were it kept, undoing after the next load could bring the
    // former body back.
    QTest::keyClicks(&editor, "x");
    editor.SetRTFText(Rtf("new\\par }"));
    EXPECT_EQ(editor.Text(), "new");
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_FALSE(editor.document()->isUndoAvailable());
}

TEST(RichEdit, RichTextRoundTripKeepsTextAndFormat)
{
    RichEdit editor;
    editor.SetRTFText(Rtf("{\\b Fire} line\\par Second {\\i para}\\par }"));
    EXPECT_EQ(editor.Text(), "Fire line\r\nSecond para");
    EXPECT_TRUE(BoldAt(editor, 0));
    EXPECT_FALSE(BoldAt(editor, 5));

    RichEdit copy;
    copy.SetRTFText(editor.RTFText());
    EXPECT_EQ(copy.Text(), "Fire line\r\nSecond para");
    EXPECT_TRUE(BoldAt(copy, 3));
    EXPECT_FALSE(BoldAt(copy, 6));
    QTextCursor cursor(copy.document()->findBlockByNumber(1));
    // "Second " takes up seven characters, so eight steps in puts the cursor right behind the "p"
    // of "para", whose format is then read.
    cursor.setPosition(cursor.position() + 8);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    // Saving what was itself loaded from a save gives the same text, so repeated saving does not
    // let a body drift.
    EXPECT_EQ(copy.RTFText(), editor.RTFText());
    EXPECT_TRUE(copy.RTFText().endsWith("}"));
}

TEST(RichEdit, EmptyBodyHasNoText)
{
    RichEdit editor;
    EXPECT_EQ(editor.Text(), "");
    editor.SetRTFText(QString::fromLatin1(rtf::EmptyRtf()));
    EXPECT_EQ(editor.Text(), "");
    // An empty body keeps its fixed form through loading and saving.
    EXPECT_EQ(editor.RTFText(), QString::fromLatin1(rtf::EmptyRtf()));
}

TEST(RichEdit, TextThatIsNotRichTextIsShownAsRead)
{
    RichEdit editor;
    editor.SetRTFText("plain words, no rich text");
    // Compares with what the reader makes of the same input, so editor and reader have to agree on
    // input without a header.
    EXPECT_EQ(editor.Text(), rtf::PlainText("plain words, no rich text"));
}

TEST(RichEdit, FocusRaisesGotFocus)
{
    RichEdit editor;
    QSignalSpy gotFocus(&editor, &RichEdit::GotFocus);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&editor, &focusIn);
    EXPECT_EQ(gotFocus.count(), 1);
}

TEST(RichEdit, CutCopyAndPasteUseTheClipboardText)
{
    // The fake services record what is written to the clipboard and supply what is read, so the
    // test does not depend on the desktop's clipboard.
    ui::ScopedFakeServices services;
    RichEdit editor;
    editor.SetText("Fire line\r\nheld");
    QSignalSpy change(&editor, &RichEdit::Change);

    // The argument picks the command: 1 cuts, 2 copies and 3 pastes.
    editor.Clip(2); // nothing selected: the clipboard is left alone
    EXPECT_TRUE(services.ClipboardWrites().isEmpty());

    // Positions 5 to 12 cover "line", the paragraph break at 9 and "he". The break reaches the
    // clipboard as a single "\n", whereas Text() gives "\r\n".
    Select(editor, 5, 12);
    editor.Clip(2);
    EXPECT_EQ(services.ClipboardWrites(), QStringList{"line\nhe"});
    EXPECT_EQ(editor.Text(), "Fire line\r\nheld");
    EXPECT_EQ(change.count(), 0);

    editor.Clip(1);
    EXPECT_EQ(services.ClipboardWrites().last(), "line\nhe");
    // The paragraph break was cut as well, so what is left of both paragraphs joins into one.
    EXPECT_EQ(editor.Text(), "Fire ld");
    EXPECT_EQ(change.count(), 1);

    services.PresetClipboard("crew ");
    Select(editor, 5, 5);
    editor.Clip(3);
    EXPECT_EQ(editor.Text(), "Fire crew ld");
    EXPECT_EQ(change.count(), 2);
}

TEST(RichEdit, ClipboardKeysGoTheWayOfTheEditMenu)
{
    ui::ScopedFakeServices services;
    RichEdit editor;
    editor.SetText("Fire line");
    Select(editor, 0, 4);
    // Uses the platform's standard key sequence, and the result must show up in the same fake
    // clipboard that Clip writes to.
    QTest::keySequence(&editor, QKeySequence::Copy);
    EXPECT_EQ(services.ClipboardWrites(), QStringList{"Fire"});
    services.PresetClipboard("Big ");
    Select(editor, 0, 0);
    QTest::keySequence(&editor, QKeySequence::Paste);
    EXPECT_EQ(editor.Text(), "Big Fire line");
}

// A stored body may carry characters above 255 raw (typed into the older programs, or copied
// in from elsewhere): each is shown as itself and survives the next save.
TEST(RichEdit, EveryCharacterOfAStoredBodySurvivesLoadingAndSaving)
{
    // Mixes a Latin-1 letter, characters above 255 and one beyond the 16-bit range, which QString
    // stores as two units that must stay together.
    const QString text = QStringLiteral("Caf\u00e9 \u20ac5 \u03a9 \u706b \U0001F525 end");
    const std::vector<QString> bodies = {
        QString::fromLatin1(rtf::RtfHeader()) + text + QStringLiteral("\\par }"),
        // Characters above 255 beside one of the code page written as its escape.
        QString::fromLatin1(rtf::RtfHeader()) + QStringLiteral("\\'e9t\u00e9 \u706b\\par }"),
    };
    // Matched with the bodies by index: the escape for é in the second body must come out as the
    // same letter as the raw one beside it.
    const std::vector<QString> shown = {text, QStringLiteral("\u00e9t\u00e9 \u706b")};
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        RichEdit editor;
        editor.SetRTFText(bodies[i]);
        EXPECT_EQ(editor.Text(), shown[i]);
        EXPECT_FALSE(editor.IsCut());
        // A second editor loads the saved text, so the check covers what was written and not what
        // the first still holds.
        RichEdit again;
        again.SetRTFText(editor.RTFText());
        EXPECT_EQ(again.Text(), shown[i]);
    }
}

// A body far beyond what anyone writes (here a million empty paragraphs) is shown only up to
// the editing limits, cannot be changed there, and is given back whole, never cut.
TEST(RichEdit, ABodyTooLongToEditIsShownCutReadOnlyAndKeptWhole)
{
    QByteArray huge = rtf::RtfHeader() + "First line\\par ";
    // Each of these is five bytes, which makes the body about five million bytes long.
    huge += QByteArray("\\par ").repeated(1'000'000);
    huge += "Last line\\par }";
    const QString body = QString::fromLatin1(huge);
    RichEdit editor;
    QSignalSpy change(&editor, &RichEdit::Change);

    editor.SetRTFText(body);

    EXPECT_TRUE(editor.IsCut());
    EXPECT_TRUE(editor.isReadOnly());
    EXPECT_LE(editor.document()->blockCount(), 20'001);
    EXPECT_TRUE(editor.Text().startsWith(QStringLiteral("First line")));
    // The last line lies past the limits, so its absence shows that the document was really cut.
    EXPECT_FALSE(editor.Text().contains(QStringLiteral("Last line")));
    QTest::keyClicks(&editor, "x");
    EXPECT_EQ(change.count(), 0);
    // The result is the loaded text byte for byte. Writing out the cut document instead would lose
    // everything past the limit for good.
    EXPECT_EQ(editor.RTFText(), body);

    // A word of half a million characters is beyond the limits too: what is laid out stops a
    // few thousand characters in.
    const QString word =
        QString::fromLatin1(rtf::RtfHeader() + "A word: " + QByteArray(500'000, 'N') + "\\par }");
    editor.SetRTFText(word);
    EXPECT_TRUE(editor.IsCut());
    // The slack of 200 leaves room for the words in front of the long run and for whatever is
    // shown besides it.
    EXPECT_LT(editor.document()->characterCount(), rtf::BodyLimits.longestRun + 200);
    EXPECT_TRUE(editor.Text().startsWith(QStringLiteral("A word: NNN")));
    EXPECT_EQ(editor.RTFText(), word);

    // The next body that fits is edited as usual.
    editor.SetRTFText(Rtf("Short\\par }"));
    // The protection belongs to the loaded body and not to the editor, so the next load has to
    // lift it.
    EXPECT_FALSE(editor.IsCut());
    EXPECT_FALSE(editor.isReadOnly());
    QTest::keyClicks(&editor, "x");
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(editor.Text(), QStringLiteral("xShort"));
}

// A body with text nested deeper than the reader follows cannot be shown whole: it gets the
// protection of a body too long to edit, so no edit overwrites the hidden text.
TEST(RichEdit, ABodyNestedTooDeeplyIsShownReadOnlyAndKeptWhole)
{
    // 250 nested groups are more than the reader follows. Text stands before and after them, so
    // the test can tell a skipped group from a reading that stopped there.
    const QString body = Rtf("Shown{\\b  bold}") + QString(250, QLatin1Char('{')) +
                         QStringLiteral("Hidden") + QString(250, QLatin1Char('}')) +
                         QStringLiteral(" after\\par }");
    RichEdit editor;
    QSignalSpy change(&editor, &RichEdit::Change);

    editor.SetRTFText(body);

    EXPECT_TRUE(editor.IsCut());
    EXPECT_TRUE(editor.isReadOnly());
    // The text behind the deep groups is still shown, followed by a paragraph break and a notice
    // of its own.
    EXPECT_TRUE(editor.Text().startsWith(QStringLiteral("Shown bold after\r\n")));
    EXPECT_TRUE(editor.Text().contains(QStringLiteral("nested too deeply")));
    EXPECT_FALSE(editor.Text().contains(QStringLiteral("Hidden")));
    QTest::keyClicks(&editor, "x");
    // Pasting is tried as well as typing, because it takes another path into the document.
    editor.Clip(3);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(editor.RTFText(), body);
}
