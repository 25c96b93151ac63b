#include "ModelFixture.h"

#include "model/g0Items.h"
#include "model/g8Summary.h"
#include "platform/dao/FaultInjection.h"

using SummaryTopicsTest = ModelFixture;

TEST_F(SummaryTopicsTest, ANewTopicComesAfterEveryTopicAlsoAfterDeletions)
{
    AddItem(291, 28, QString(), 1);
    AddItem(292, 28, QString(), 2);
    AddItem(293, 28, QString(), 3);
    AddItem(294, 28, QString(), 4);
    g0Items::DeleteItem(292);
    g0Items::DeleteItem(293);
    // Two topics are left, at positions 1 and 4: the new one takes 5, not 3.
    const qint32 key = g8Summary::NewSummaryItem();
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 5);
    g0Items::KeyArray keys;
    g0Items::GetChildKeys(28, keys);
    EXPECT_EQ(keys, (g0Items::KeyArray{291, 294, key}));
    EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = ?1"), {key}).toString(),
              g0Items::EmptyRtf());
}

TEST_F(SummaryTopicsTest, TheFirstTopicOfAnEmptyGroupTakesPositionOne)
{
    const qint32 key = g8Summary::NewSummaryItem();
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 1);
}

TEST_F(SummaryTopicsTest, ATopicThatCannotBePlacedIsNotAdded)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "a build without write faults";
    AddItem(291, 28, QString(), 7);
    const qint32 before = Count(QStringLiteral("Items"));
    {
        // The row is added; placing it fails.
        dao::faults::ScopedFault fault(1);
        EXPECT_ANY_THROW(g8Summary::NewSummaryItem());
    }
    EXPECT_EQ(Count(QStringLiteral("Items")), before);
    // The key handed out and given back is handed out again.
    EXPECT_EQ(g8Summary::NewSummaryItem(), 292);
}
