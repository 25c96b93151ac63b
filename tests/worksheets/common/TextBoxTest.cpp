#include "platform/ui/ScopedFakeServices.h"
#include "worksheets/common/TextBox.h"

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

} // namespace
