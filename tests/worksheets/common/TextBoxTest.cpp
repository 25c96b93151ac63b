#include "platform/ui/ScopedFakeServices.h"
#include "worksheets/common/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Pasting goes through the programs' clipboard and keeps to the box's limit.
TEST(TextBoxClipboard, PasteIsCutToTheRoomTheLimitLeaves)
{
    ui::ScopedFakeServices fake;
    TextBox box;
    box.SetMaxLength(8);
    box.SetText(QStringLiteral("Bear"));
    box.end(false);
    fake.PresetClipboard(QStringLiteral(" Creek Fire"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("Bear Cre"));
    EXPECT_EQ(fake.ClipboardReads(), 1);

    // The Edit menu's copy takes the selection to the same clipboard.
    box.selectAll();
    box.EditClipboard(2);
    EXPECT_EQ(fake.ClipboardWrites(), QStringList{QStringLiteral("Bear Cre")});
}

TEST(TextBoxClipboard, MultiLinePasteCountsEachLineEndAsTwo)
{
    ui::ScopedFakeServices fake;
    MultiLineTextBox box;
    box.SetMaxLength(6);
    fake.PresetClipboard(QStringLiteral("ab\r\ncd\r\nef"));
    box.EditClipboard(3);
    EXPECT_EQ(box.Text(), QStringLiteral("ab\r\ncd"));
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.Text(), QStringLiteral("ab\r\ncd"));
}

TEST(TextBoxClipboard, TextPutThereByCodeIsNeverCutButOnlyShortened)
{
    TextBox box;
    box.SetMaxLength(3);
    box.SetText(QStringLiteral("Longer"));
    EXPECT_EQ(box.Text(), QStringLiteral("Longer"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.Text(), QStringLiteral("Longer"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("Longe"));
}

// The text of the first line the box lays out.
QString FirstLine(const MultiLineTextBox& box)
{
    const QTextBlock block = box.document()->firstBlock();
    box.document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineAt(0);
    return block.text().mid(line.textStart(), line.textLength());
}

// Wrapping at the ends of a word costs the square of its length, minutes for a word of half a
// million characters as a file another program wrote may hold, set or pasted: the box shows
// such a text whole with its lines broken anywhere. The next text set wraps at its words again.
TEST(MultiLineTextBox, AWordOfHalfAMillionCharactersShowsWholeWithItsLinesBrokenAnywhere)
{
    ui::ScopedFakeServices fake;
    MultiLineTextBox box;
    box.resize(300, 100);
    box.show();
    const QString word(500000, QChar('W'));
    box.SetText(QStringLiteral("Fire ") + word);
    EXPECT_TRUE(FirstLine(box).startsWith(QStringLiteral("Fire W")));
    EXPECT_EQ(box.Text(), QStringLiteral("Fire ") + word);

    const QString shortWord(100, QChar('x'));
    box.SetText(QStringLiteral("Fire ") + shortWord);
    EXPECT_EQ(FirstLine(box), QStringLiteral("Fire "));

    box.SetText(QStringLiteral("Fire "));
    box.moveCursor(QTextCursor::End);
    fake.PresetClipboard(word);
    box.EditClipboard(3);
    EXPECT_TRUE(FirstLine(box).startsWith(QStringLiteral("Fire W")));
    EXPECT_EQ(box.Text(), QStringLiteral("Fire ") + word);
}

} // namespace

namespace {

// A window with a box before the box under test, to come from by Tab.
class SelectOnEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 80);
        before = new TextBox(&window);
        before->setGeometry(10, 10, 120, 24);
        box = new TextBox(&window);
        box->setGeometry(10, 44, 120, 24);
        box->SetText(QStringLiteral("100"));
        box->SetSelectOnEntry(true);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            GTEST_SKIP() << "the platform gives no focus";
        before->setFocus();
    }

    QWidget window;
    TextBox* before = nullptr;
    TextBox* box = nullptr;
};

TEST_F(SelectOnEntry, AClickIntoTheBoxSelectsItsTextSoTypingReplacesIt)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("100"));
    QTest::keyClicks(box, QStringLiteral("70"));
    EXPECT_EQ(box->Text(), QStringLiteral("70"));
    // A second click, in the box that has the focus, places the caret as usual.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(SelectOnEntry, TabAndCodeGivingTheFocusSelectItsTextToo)
{
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("100"));
    before->setFocus();
    box->setFocus();
    EXPECT_EQ(box->selectedText(), QStringLiteral("100"));
}

TEST_F(SelectOnEntry, AClickThatDragsASelectionKeepsItAndABoxWithoutTheRuleKeepsTheCaret)
{
    const int y = box->height() / 2;
    box->SetText(QStringLiteral("1234567890123456"));
    const int partWay = box->fontMetrics().horizontalAdvance(QStringLiteral("1234")) + 2;
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(box, QPoint(partWay, y));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(partWay, y));
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->hasSelectedText());
    EXPECT_NE(box->selectedText(), box->Text()) << "the part dragged over, not all of it";

    before->SetText(QStringLiteral("0"));
    QTest::mouseClick(before, Qt::LeftButton, {}, QPoint(before->width() - 5, y));
    ASSERT_TRUE(before->hasFocus());
    EXPECT_FALSE(before->hasSelectedText());
}

} // namespace
