#include "worksheets/common/ItemListBox.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

const QString LongName =
    QStringLiteral("Minimize suppression damage to resources in the wilderness area");

// The tooltip shown where the pointer rests at a point of a widget.
QString TipOver(QWidget* widget, const QPoint& at)
{
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ItemListBoxFit, AnEntryTooLongIsCutWithoutScrollingSidewaysAndShowsWholeAsItsTooltip)
{
    ItemListBox list;
    list.resize(150, 120);
    list.AddItem(QStringLiteral("A. Direct"));
    list.AddItem(LongName);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_FALSE(list.IsEntryCut(0));
    EXPECT_TRUE(list.IsEntryCut(1));
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(TipOver(list.viewport(), list.visualItemRect(list.item(1)).center()), LongName);
    // Given room, the entry shows whole.
    list.resize(800, 120);
    EXPECT_FALSE(list.IsEntryCut(1));
}

// A shown drop-down list too narrow for the second of its two entries.
class DropDownListFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box.resize(120, 24);
        box.AddItem(QStringLiteral("A. Direct"));
        box.AddItem(LongName);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    ItemComboBox box;
};

TEST_F(DropDownListFit, AChosenEntryTooLongShowsWholeAsItsTooltip)
{
    box.SetListIndex(0);
    EXPECT_FALSE(box.IsTextCut());
    box.SetListIndex(1);
    EXPECT_TRUE(box.IsTextCut());
    EXPECT_EQ(TipOver(&box, box.rect().center()), LongName);
}

TEST_F(DropDownListFit, TheListFitsToItsLongestEntryWithinItsBounds)
{
    // Room enough: every entry shows whole, whichever is chosen.
    box.FitToEntries(100, 2000);
    box.SetListIndex(1);
    EXPECT_FALSE(box.IsTextCut());
    EXPECT_LT(box.width(), 2000);
    const int fitted = box.width();
    // Never narrower than the least, never wider than the most.
    box.FitToEntries(fitted + 50, 2000);
    EXPECT_EQ(box.width(), fitted + 50);
    box.FitToEntries(100, 200);
    EXPECT_EQ(box.width(), 200);
    EXPECT_TRUE(box.IsTextCut());
}

} // namespace
