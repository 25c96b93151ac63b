/*
 * Drives a formatting bar through simulated clicks, menu actions and key presses, then checks the
 * character and paragraph formats left in the editor's document. The fixture joins one bar to one
 * editor and loads two short paragraphs, so the tests address text by fixed cursor positions.
 * Commands travel from bar to editor, and the checked state of the buttons travels back as the
 * cursor moves. Further tests cover how the bar changes editors with the focus, what it does once
 * its editor is gone, and whether its font box is wide enough.
 */
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

using richedit::ButtonBar;
using richedit::RichEdit;

namespace {

void Select(RichEdit& editor, int from, int to)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// A cursor's charFormat() describes the character before it, so the cursor is set one past the
// wanted character. Position 0 therefore reads the format of the first letter.
QTextCharFormat FormatAt(const RichEdit& editor, int position)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Finds the button by its object name. The ASSERT leaves this helper only, so after a missing
// button the calling test still runs on with its failure recorded.
void Click(ButtonBar& bar, const char* name)
{
    auto* button = bar.findChild<QToolButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Delivers the focus event straight to the editor, so the tests need no shown or active window.
void Focus(RichEdit& editor)
{
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&editor, &focusIn);
}

class ButtonBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.SetButtonBar(&bar);
        editor.SetText("Fire line\r\nheld");
    }
    // Declared before the editor and therefore destroyed after it, so the editor never outlives
    // the bar it was given.
    ButtonBar bar;
    RichEdit editor;
};

} // namespace

TEST_F(ButtonBarTest, BoldButtonSetsBoldOnTheSelectionOnly)
{
    QSignalSpy change(&editor, &RichEdit::Change);
    Select(editor, 0, 4);
    Click(bar, "cmdBold");
    EXPECT_EQ(change.count(), 1);
    EXPECT_GE(FormatAt(editor, 0).fontWeight(), QFont::Bold);
    EXPECT_GE(FormatAt(editor, 3).fontWeight(), QFont::Bold);
    EXPECT_LT(FormatAt(editor, 5).fontWeight(), QFont::Bold);
    EXPECT_TRUE(editor.RTFText().contains("\\b"));

    // Position 6 lies inside "line", which was not made bold, and position 2 inside "Fire", which
    // was. The button must follow the cursor both ways.
    Select(editor, 6, 6);
    EXPECT_FALSE(bar.findChild<QToolButton*>("cmdBold")->isChecked());
    Select(editor, 2, 2);
    EXPECT_TRUE(bar.findChild<QToolButton*>("cmdBold")->isChecked());

    // The cursor moves above dropped the selection, so it is made again before the second click.
    Select(editor, 0, 4);
    Click(bar, "cmdBold"); // again: bold off
    EXPECT_LT(FormatAt(editor, 1).fontWeight(), QFont::Bold);
}

TEST_F(ButtonBarTest, CharacterButtonsFormatTheSelection)
{
    struct Case
    {
        const char* button;
        // Tells whether the format that the button stands for is present.
        std::function<bool(const QTextCharFormat&)> isSet;
    };
    const Case cases[] = {
        {"cmdItalic", [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"cmdUnderline", [](const QTextCharFormat& f) { return f.fontUnderline(); }},
    };
    for (const Case& c : cases) {
        // Loads the text afresh, so that the format set by the previous case cannot satisfy or
        // spoil this one.
        editor.SetText("Fire line");
        Select(editor, 5, 9);
        Click(bar, c.button);
        EXPECT_TRUE(c.isSet(FormatAt(editor, 6))) << c.button;
        EXPECT_FALSE(c.isSet(FormatAt(editor, 1))) << c.button;
    }
}

TEST_F(ButtonBarTest, FontSizeAndColourApplyToTheSelection)
{
    Select(editor, 0, 4);
    auto* size = bar.findChild<QComboBox*>("cboSize");
    size->setCurrentText("14");
    // setCurrentText() does not emit textActivated, which Qt sends for a user's choice, so the
    // signal is raised by hand.
    emit size->textActivated("14");
    EXPECT_EQ(FormatAt(editor, 1).fontPointSize(), 14);
    EXPECT_NE(FormatAt(editor, 6).fontPointSize(), 14);

    auto* color = bar.findChild<QToolButton*>("cmdColor");
    // The entry is picked by its index, so reordering the colour menu breaks this line.
    color->menu()->actions().at(12)->trigger(); // red
    EXPECT_EQ(FormatAt(editor, 1).foreground().color(), QColor(255, 0, 0));
}

TEST_F(ButtonBarTest, AlignmentAndBulletsApplyToTheParagraphsOfTheSelection)
{
    QSignalSpy change(&editor, &RichEdit::Change);
    // Runs from inside "Fire" to inside "held", covering neither paragraph fully, yet both must be
    // aligned whole.
    Select(editor, 2, 12); // both paragraphs
    Click(bar, "cmdAlignCenter");
    EXPECT_EQ(editor.document()->findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(editor.document()->findBlockByNumber(1).blockFormat().alignment(), Qt::AlignHCenter);
    // Two paragraphs changed, but the click counts as a single change.
    EXPECT_EQ(change.count(), 1);

    Select(editor, 11, 11); // the second paragraph
    Click(bar, "cmdAlignRight");
    EXPECT_EQ(editor.document()->findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(editor.document()->findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);

    // The cursor still stands in the second paragraph, so the first must stay out of the list.
    Click(bar, "cmdBullets");
    EXPECT_EQ(editor.document()->findBlockByNumber(0).textList(), nullptr);
    EXPECT_NE(editor.document()->findBlockByNumber(1).textList(), nullptr);
    EXPECT_TRUE(bar.findChild<QToolButton*>("cmdBullets")->isChecked());
    Click(bar, "cmdBullets");
    EXPECT_EQ(editor.document()->findBlockByNumber(1).textList(), nullptr);
    // Bullets belong to the paragraph format and add nothing to the text.
    EXPECT_EQ(editor.Text(), "Fire line\r\nheld");
}

TEST_F(ButtonBarTest, WithoutSelectionBoldAppliesToWhatIsTypedNext)
{
    QSignalSpy change(&editor, &RichEdit::Change);
    Select(editor, 4, 4);
    Click(bar, "cmdBold");
    // With nothing selected the click alters only the format for coming input, not the document,
    // so no change is reported yet.
    EXPECT_EQ(change.count(), 0);
    QTest::keyClicks(&editor, "s");
    EXPECT_EQ(editor.Text(), "Fires line\r\nheld");
    // The typed "s" landed at position 4, while position 3 is still the old "e".
    EXPECT_GE(FormatAt(editor, 4).fontWeight(), QFont::Bold);
    EXPECT_LT(FormatAt(editor, 3).fontWeight(), QFont::Bold);
}

TEST_F(ButtonBarTest, OneBarServesWhicheverEditorHasTheFocus)
{
    RichEdit other;
    other.SetButtonBar(&bar);
    other.SetText("Other text");
    // Attaching the bar already makes it serve the newly attached editor, before any focus event.
    EXPECT_EQ(bar.Editor(), &other);
    Focus(editor);
    EXPECT_EQ(bar.Editor(), &editor);
    Focus(other);
    EXPECT_EQ(bar.Editor(), &other);
    Select(other, 0, 5);
    Click(bar, "cmdBold");
    EXPECT_GE(FormatAt(other, 1).fontWeight(), QFont::Bold);
    EXPECT_LT(FormatAt(editor, 1).fontWeight(), QFont::Bold);
}

TEST(ButtonBar, WithoutEditorIsDisabled)
{
    ButtonBar bar;
    EXPECT_FALSE(bar.isEnabled());
    {
        // The inner scope destroys the editor while the bar lives on. The bar has to drop its
        // pointer then, or the checks below would meet a dangling one.
        RichEdit editor;
        editor.SetButtonBar(&bar);
        EXPECT_TRUE(bar.isEnabled());
    }
    EXPECT_EQ(bar.Editor(), nullptr);
    EXPECT_FALSE(bar.isEnabled());
}

namespace {

struct ShortcutCase
{
    Qt::Key key;
    const char* button;
    // A plain function pointer is enough because the lambdas passed in capture nothing.
    bool (*on)(const QTextCharFormat&);
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. The
// letter keys of Qt have their ASCII codes, so Qt::Key_B, 0x42, prints as "Ctrl+B".
void PrintTo(const ShortcutCase& c, std::ostream* os)
{
    *os << "Ctrl+" << char(c.key);
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class FormatShortcuts : public ButtonBarTest, public ::testing::WithParamInterface<ShortcutCase>
{
};

// The keys do what the bar's button does: on the selection, on and then off again, and the
// button shows the format it left.
TEST_P(FormatShortcuts, SwitchTheFormatOfTheSelectionAsTheButtonDoes)
{
    const ShortcutCase& c = GetParam();
    QSignalSpy change(&editor, &RichEdit::Change);
    Select(editor, 0, 4);
    QTest::keyClick(&editor, c.key, Qt::ControlModifier);
    EXPECT_TRUE(c.on(FormatAt(editor, 1)));
    EXPECT_FALSE(c.on(FormatAt(editor, 6))) << "outside the selection";
    EXPECT_TRUE(bar.findChild<QToolButton*>(c.button)->isChecked());
    EXPECT_GE(change.count(), 1);
    EXPECT_EQ(editor.Text(), "Fire line\r\nheld") << "the key types nothing";
    // The selection is still in place, so the same key now takes the format off again.
    QTest::keyClick(&editor, c.key, Qt::ControlModifier);
    EXPECT_FALSE(c.on(FormatAt(editor, 1)));
    EXPECT_FALSE(bar.findChild<QToolButton*>(c.button)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FormatShortcuts,
    ::testing::Values(ShortcutCase{Qt::Key_B, "cmdBold",
                                   [](const QTextCharFormat& f) {
                                       return f.fontWeight() >= QFont::Bold;
                                   }},
                      ShortcutCase{Qt::Key_I, "cmdItalic",
                                   [](const QTextCharFormat& f) { return f.fontItalic(); }},
                      ShortcutCase{Qt::Key_U, "cmdUnderline",
                                   [](const QTextCharFormat& f) { return f.fontUnderline(); }}));

TEST_F(ButtonBarTest, CtrlZAndCtrlYUndoAndRedoTypingInTheBody)
{
    QSignalSpy change(&editor, &RichEdit::Change);
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, " firm");
    ASSERT_EQ(editor.Text(), "Fire line\r\nheld firm");
    // One undo takes back all five typed characters together.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "Fire line\r\nheld");
    // Kept so that the check after the redo counts only what came later.
    const int afterUndo = int(change.count());
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "Fire line\r\nheld firm");
    EXPECT_GT(change.count(), afterUndo) << "undo and redo are changes the user made";
    // What was loaded by code is not undone.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    // The first undo removes the typing again. This second one finds nothing left and must not
    // empty the loaded text.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "Fire line\r\nheld");
}

TEST(ButtonBarFont, TheFontBoxShowsTheWholeNameOfTheFontAtTheCursor)
{
    // The longest family name the system has.
    QString longest;
    // Compares the number of characters, not the drawn width. Of names equally long the first is
    // kept.
    for (const QString& family : QFontDatabase::families())
        if (family.size() > longest.size())
            longest = family;
    ASSERT_FALSE(longest.isEmpty());
    QWidget form;
    // The form owns the bar and the editor and deletes them when it leaves the scope.
    auto* bar = new ButtonBar(&form);
    auto* editor = new RichEdit(&form);
    bar->setGeometry(0, 0, 300, 30);
    editor->SetButtonBar(bar);
    QTextCharFormat format;
    format.setFontFamilies({longest});
    // With no selection this sets the format at the cursor, which the font box has to show.
    editor->mergeCurrentCharFormat(format);
    form.resize(1200, 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* box = bar->findChild<QComboBox*>("cboFont");
    ASSERT_NE(box, nullptr);
    // lineEdit() is null for a combo box that cannot be edited, so this also requires an editable
    // one.
    QLineEdit* field = box->lineEdit();
    ASSERT_NE(field, nullptr);
    // The name, the line edit's own margins of 2 on either side and a pixel for the caret.
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()) + 2 * 2 + 1,
              field->contentsRect().width())
        << field->text().toStdString();
}

} // namespace
