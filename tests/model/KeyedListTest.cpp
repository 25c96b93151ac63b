#include "model/KeyedList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

struct Thing
{
    int id = 0;
};

using Things = KeyedList<Thing>;

std::shared_ptr<Thing> Make(int id)
{
    return std::make_shared<Thing>(Thing{id});
}

int ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ModelError& error) {
        return error.Number();
    }
    return 0;
}

// A key given as a number and its collection key text are one key; any other text is a key of
// its own, also one that only reads like a number ("k05").
TEST(KeyedListTest, ANumberAndItsCollectionKeyAreOneKey)
{
    Things list;
    list.Add(5, Make(1));
    list.Add(QStringLiteral("k7"), Make(2));
    list.Add(QStringLiteral("top"), Make(3));
    list.Add(QStringLiteral("k05"), Make(4));
    EXPECT_EQ(list.Item(QStringLiteral("k5"))->id, 1);
    EXPECT_EQ(list.Item(7)->id, 2);
    EXPECT_EQ(list.Find(7)->id, 2);
    EXPECT_TRUE(list.Contains(QStringLiteral("k5")));
    EXPECT_EQ(list.Item(QStringLiteral("k05"))->id, 4);
    EXPECT_EQ(list.KeyAt(1), QStringLiteral("k5"));
    EXPECT_EQ(list.KeyAt(2), QStringLiteral("k7"));
    EXPECT_EQ(list.KeyAt(3), QStringLiteral("top"));
    EXPECT_EQ(list.KeyAt(4), QStringLiteral("k05"));
    EXPECT_EQ(ErrorOf([&] { list.Add(QStringLiteral("k5"), Make(9)); }), ModelError::DuplicateKey);
    EXPECT_EQ(ErrorOf([&] { list.Add(7, Make(9)); }), ModelError::DuplicateKey);
    EXPECT_EQ(ErrorOf([&] { list.Item(8); }), ModelError::InvalidKey);
    EXPECT_EQ(list.Find(8), nullptr);
    EXPECT_EQ(list.Count(), 4);

    list.Remove(QStringLiteral("k5"));
    EXPECT_FALSE(list.Contains(5));
    list.Remove(7);
    EXPECT_FALSE(list.Contains(QStringLiteral("k7")));
    EXPECT_EQ(ErrorOf([&] { list.Remove(7); }), ModelError::InvalidKey);
    EXPECT_EQ(ErrorOf([&] { list.Remove(QStringLiteral("k7")); }), ModelError::InvalidKey);
    EXPECT_EQ(list.KeyAt(1), QStringLiteral("top"));
    EXPECT_EQ(list.At(2)->id, 4);
    list.Add(5, Make(5));
    EXPECT_EQ(list.KeyAt(3), QStringLiteral("k5"));
}

// What is computed from a list's members holds while its revision stays.
TEST(KeyedListTest, TheRevisionChangesWithTheMembers)
{
    Things list;
    list.Add(1, Make(1));
    const Things copy = list;
    EXPECT_EQ(copy.Revision(), list.Revision());
    const quint64 before = list.Revision();
    list.Add(2, Make(2));
    EXPECT_NE(list.Revision(), before);
    EXPECT_EQ(copy.Revision(), before);

    Things moved = std::move(list);
    EXPECT_EQ(moved.Count(), 2);
    EXPECT_EQ(list.Count(), 0); // NOLINT: a list moved from is left empty
    EXPECT_NE(list.Revision(), moved.Revision());
    EXPECT_FALSE(list.Contains(1));
}

} // namespace
