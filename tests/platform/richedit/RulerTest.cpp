/*
 * Checks a ruler that shows and changes the indents and tab stops of an editor's paragraphs, both
 * by direct calls and by mouse. Changes go from the ruler into the block formats of the selected
 * paragraphs, and moving the cursor brings that paragraph's values back to the ruler. The ruler
 * serves one editor at a time and moves with the focus.
 */
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"

#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using richedit::RichEdit;
using richedit::Ruler;

namespace {

// The form owns the ruler and the editor. It is laid out and shown before each test, because the
// drags depend on the real width and height of the ruler.
class RulerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&form);
        ruler = new Ruler(&form);
        editor = new RichEdit(&form);
        layout->addWidget(ruler);
        layout->addWidget(editor);
        form.resize(700, 300);
        form.show();
        editor->SetRuler(ruler);
        // The paragraphs start at positions 0, 16 and 33, each break counting as one position.
        // Position 20 is therefore in the second.
        editor->SetText("First paragraph\r\nSecond paragraph\r\nThird");
    }

    QTextBlockFormat Block(int number) const
    {
        return editor->document()->findBlockByNumber(number).blockFormat();
    }
    void Select(int from, int to)
    {
        QTextCursor cursor(editor->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
    // Pixels per inch of this screen, so the expected values do not assume a certain resolution.
    qreal Inch() const { return editor->logicalDpiX(); }
    // Coordinates are the ruler's own, and the end point may lie outside it.
    void Drag(int fromX, int fromY, int toX, int toY)
    {
        QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(fromX, fromY));
        QTest::mouseMove(ruler, QPoint(toX, toY));
        QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(toX, toY));
    }

    QWidget form;
    Ruler* ruler = nullptr;
    RichEdit* editor = nullptr;
};

} // namespace

TEST_F(RulerTest, LeftIndentAppliesToTheSelectedParagraphsAndKeepsTheFirstLine)
{
    QSignalSpy change(editor, &RichEdit::Change);
    Select(3, 20); // first and second paragraph
    ruler->SetLeftIndent(48);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(Block(0).leftMargin(), 48);
    // Qt counts textIndent from the left margin, so keeping the first line at 0 with a margin of
    // 48 needs an indent of -48.
    EXPECT_EQ(Block(0).leftMargin() + Block(0).textIndent(), 0); // first line stays
    EXPECT_EQ(Block(1).leftMargin(), 48);
    EXPECT_EQ(Block(2).leftMargin(), 0);
    EXPECT_EQ(ruler->LeftIndent(), 48);
    EXPECT_EQ(ruler->FirstLineIndent(), 0);

    ruler->SetFirstLineIndent(96);
    // The ruler measures the first line from the edge of the text, so 96 there less the margin of
    // 48 leaves 48 here.
    EXPECT_EQ(Block(1).textIndent(), 48);
    EXPECT_EQ(ruler->FirstLineIndent(), 96);
}

TEST_F(RulerTest, DraggingTheMarkersSetsSnappedIndents)
{
    Select(20, 20); // the second paragraph
    const int h = ruler->height();
    const int half = int(Inch() / 2);
    // A press near the bottom takes the left indent. The drag goes one pixel too far on purpose:
    // at 96 dots per inch it covers 49 pixels and must snap to 48.
    Drag(ruler->XOf(0), h - 3, ruler->XOf(0) + half + 1, h - 3);
    EXPECT_NEAR(Block(1).leftMargin(), Inch() / 2, 0.01);
    EXPECT_EQ(Block(0).leftMargin(), 0);

    // A press near the top takes the first line marker, which the drag before left at 0.
    Drag(ruler->XOf(0), 2, ruler->XOf(0) + half * 2, 2);
    EXPECT_NEAR(Block(1).leftMargin() + Block(1).textIndent(), Inch(), 0.01);

    const int right = ruler->RightXOf(0);
    Drag(right, h - 3, right - half, h - 3);
    EXPECT_NEAR(Block(1).rightMargin(), Inch() / 2, 0.01);
}

TEST_F(RulerTest, ClickSetsATabStopAndDraggingItOffRemovesIt)
{
    Select(2, 2);
    const int x = ruler->XOf(Inch());
    // A click on a free spot low on the ruler sets a stop there, in the paragraph at the cursor.
    QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(x, ruler->height() - 4));
    ASSERT_EQ(ruler->Tabs().size(), 1);
    EXPECT_NEAR(ruler->Tabs()[0], Inch(), 0.01);
    EXPECT_EQ(Block(1).tabPositions().size(), 0);

    Drag(x, ruler->height() - 4, x + int(Inch() / 4), ruler->height() - 4); // moved
    ASSERT_EQ(ruler->Tabs().size(), 1);
    EXPECT_NEAR(ruler->Tabs()[0], Inch() * 1.25, 0.01);

    const int moved = ruler->XOf(ruler->Tabs()[0]);
    // Releases well below the ruler at the same x, so it is the height alone that removes the
    // stop.
    Drag(moved, ruler->height() - 4, moved, ruler->height() * 4); // off the ruler
    EXPECT_TRUE(ruler->Tabs().isEmpty());
}

TEST_F(RulerTest, RulerFollowsTheParagraphAtTheCursor)
{
    Select(20, 20);
    ruler->SetLeftIndent(30);
    Select(2, 2);
    EXPECT_EQ(ruler->LeftIndent(), 0);
    Select(20, 20);
    EXPECT_EQ(ruler->LeftIndent(), 30);
}

TEST_F(RulerTest, RulerMovesToTheEditorWithTheFocus)
{
    auto* other = new RichEdit(&form);
    other->SetRuler(ruler);
    // Attaching is enough to take the ruler over. The focus event below gives it back to the first
    // editor.
    EXPECT_EQ(ruler->Editor(), other);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(editor, &focusIn);
    EXPECT_EQ(ruler->Editor(), editor);
    ruler->SetLeftIndent(24);
    EXPECT_EQ(Block(0).leftMargin(), 24);
    EXPECT_EQ(other->document()->firstBlock().blockFormat().leftMargin(), 0);
}
