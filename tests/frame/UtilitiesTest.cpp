/*
 * Pins down how numbers are rounded, how nested program mode is counted, how a deletion is
 * confirmed and how list entries are picked by their item data. The tests of program mode and of
 * the delete question run on ui::ScopedFakeServices, which records pointer changes and messages
 * and supplies the answers, so nobody has to click. The list tests use a small in-memory list in
 * place of a real control.
 */
#include "frame/ItemDataList.h"
#include "frame/UIMode.h"
#include "frame/u92Utilities.h"

#include "platform/ui/ScopedFakeServices.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using u92Utilities::RoundSignificant;

struct RoundCase
{
    float x;
    int n;
    float expected;
};

TEST(RoundSignificantTest, RoundsToSignificantDigitsWithHalvesToEven)
{
    // Exact halves go to the even neighbour: 125 to two digits gives 120, but 135 gives 140. Below
    // one, zeros after the point use up digits, so 0.0123 to two digits is 0.01 and not 0.012.
    // Rounding may also carry into a new digit, as 999.6 does on its way to 1000.
    const std::vector<RoundCase> cases = {
        {1234.5f, 3, 1230.0f},     {876.5f, 3, 876.0f},       {125.0f, 2, 120.0f},
        {135.0f, 2, 140.0f},       {999.6f, 2, 1000.0f},      {1000.0f, 2, 1000.0f},
        {-0.456f, 2, -0.46f},      {0.0123f, 2, 0.01f},       {2.5f, 1, 2.0f},
        {0.0f, 2, 0.0f},           {0.0f, 3, 0.0f},           {-125.0f, 2, -120.0f},
        {-135.0f, 2, -140.0f},     {1.0f, 2, 1.0f},           {0.125f, 2, 0.12f},
        {0.135f, 2, 0.14f},        {45.0f, 1, 40.0f},         {55.0f, 1, 60.0f},
        {123456.0f, 3, 123000.0f}, {-98765.0f, 2, -99000.0f}, {7.0f, 3, 7.0f},
        {1001.0f, 3, 1000.0f},     {3.0e38f, 3, 3.0e38f},
    };
    // The comparison allows a few units in the last place, because results such as -0.46 have no
    // exact float form.
    for (const RoundCase& c : cases)
        EXPECT_FLOAT_EQ(RoundSignificant(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

TEST(RoundSignificantTest, NonFiniteNumbersComeBackUnchanged)
{
    const float inf = std::numeric_limits<float>::infinity();
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(RoundSignificant(std::numeric_limits<float>::quiet_NaN(), 2)));
    EXPECT_EQ(RoundSignificant(inf, 3), inf);
    EXPECT_EQ(RoundSignificant(-inf, 2), -inf);
    // FLT_MAX is about 3.403e38, so two digits round it down to a value that still fits a float.
    EXPECT_FLOAT_EQ(RoundSignificant(FLT_MAX, 2), 3.4e38f);
}

TEST(RoundSignificantTest, AnOverflowOfTheArithmeticReachesTheCaller)
{
    // The same number passes with three digits in the table above; with none the call throws
    // instead of returning infinity.
    EXPECT_THROW(RoundSignificant(3.0e38f, 0), std::overflow_error);
}

class ProgramModeTest : public ::testing::Test
{
protected:
    // The depth outlives a single test, so what a failed test left open is closed here and the
    // next one starts in user mode. This body runs before m_fake is destroyed, so the exits still
    // reach the fake services.
    ~ProgramModeTest() override
    {
        while (UIMode::ProgramModeDepth() > 0)
            UIMode::ExitProgramMode();
    }
    ui::ScopedFakeServices m_fake;
};

TEST_F(ProgramModeTest, NestedPairsKeepProgramModeUntilTheOutermostCloses)
{
    ASSERT_TRUE(UIMode::InUserMode());
    UIMode::EnterProgramMode();
    UIMode::EnterProgramMode();
    // The depth goes 1, 2, 1 here, so program mode and the hourglass must both still hold.
    UIMode::ExitProgramMode();
    EXPECT_FALSE(UIMode::InUserMode());
    EXPECT_EQ(m_fake.CurrentPointer(), ui::Pointer::Hourglass);
    UIMode::ExitProgramMode();
    EXPECT_TRUE(UIMode::InUserMode());
    EXPECT_EQ(m_fake.CurrentPointer(), ui::Pointer::Default);
    // Each enter sets the hourglass again; only the outermost exit restores the pointer.
    EXPECT_EQ(m_fake.PointerChanges(),
              (std::vector<ui::Pointer>{ui::Pointer::Hourglass, ui::Pointer::Hourglass,
                                        ui::Pointer::Default}));
}

TEST_F(ProgramModeTest, TheEndOfProgramModeLeavesTheHourglassOfABusyStretchAroundIt)
{
    {
        // Locals are destroyed in reverse order: filling ends first, while loading still wants the
        // hourglass. A guard that restored the pointer by itself would add a Default to the
        // recorded list.
        ui::BusyPointer loading;
        UIMode::ProgramModeGuard filling;
    }
    EXPECT_EQ(m_fake.PointerChanges(),
              (std::vector<ui::Pointer>{ui::Pointer::Hourglass, ui::Pointer::Hourglass,
                                        ui::Pointer::Default}));
}

TEST_F(ProgramModeTest, AnUnpairedExitDoesNotLetTheCounterGoBelowZero)
{
    // Had these two exits taken the depth to -2, the enter below would only reach -1 and its exit
    // would not balance it.
    UIMode::ExitProgramMode();
    UIMode::ExitProgramMode();
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    EXPECT_TRUE(UIMode::InUserMode());
    EXPECT_TRUE(m_fake.PointerChanges().empty());

    UIMode::EnterProgramMode();
    UIMode::ExitProgramMode();
    EXPECT_TRUE(UIMode::InUserMode());
    EXPECT_EQ(m_fake.CurrentPointer(), ui::Pointer::Default);
}

TEST_F(ProgramModeTest, TheGuardEndsProgramModeAlsoWhenAnErrorLeavesTheScope)
{
    try {
        // Unwinding destroys the guard before the handler runs, so the depth is back at zero after
        // the catch.
        UIMode::ProgramModeGuard outer;
        {
            UIMode::ProgramModeGuard inner;
            EXPECT_EQ(UIMode::ProgramModeDepth(), 2);
        }
        EXPECT_FALSE(UIMode::InUserMode());
        throw std::runtime_error("database error while filling");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    EXPECT_TRUE(UIMode::InUserMode());
    EXPECT_EQ(m_fake.CurrentPointer(), ui::Pointer::Default);
}

TEST(ConfirmDeleteTest, AsksWithNoAsTheDefaultAndIsTrueOnlyForYes)
{
    // Cancel is tried too, although the box offers only Yes and No: anything but Yes must keep the
    // item.
    const std::vector<std::pair<ui::Answer, bool>> cases = {
        {ui::Answer::Yes, true}, {ui::Answer::No, false}, {ui::Answer::Cancel, false}};
    for (const auto& [answer, result] : cases) {
        // A new fake for each answer keeps the message count at one.
        ui::ScopedFakeServices fake;
        fake.QueueAnswer(answer);
        EXPECT_EQ(u92Utilities::ConfirmDelete(QStringLiteral("Alternative B")), result);
        ASSERT_EQ(fake.Messages().size(), 1u);
        const ui::Message& m = fake.Messages()[0];
        EXPECT_EQ(m.text, QStringLiteral("Do you really want to delete Alternative B"));
        EXPECT_EQ(m.title, QStringLiteral("Delete"));
        EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(m.icon, ui::Icon::Critical);
        // Buttons count from one, so 2 is No in a Yes/No box.
        EXPECT_EQ(m.defaultButton, 2);
    }
}

// A list of entries with item data, as a list box or combo box shows them.
class FakeList : public ItemDataList
{
public:
    explicit FakeList(std::vector<qint32> data) : m_data(std::move(data)) {}
    int ListCount() const override { return static_cast<int>(m_data.size()); }
    // at() throws for an index outside the list, -1 included, so asking for data with nothing
    // selected would show up as an exception.
    qint32 ItemData(int index) const override { return m_data.at(index); }
    int ListIndex() const override { return m_index; }
    void SetListIndex(int index) override { m_index = index; }

private:
    std::vector<qint32> m_data;
    // -1 means that no entry is selected.
    int m_index = -1;
};

TEST(ItemDataListTest, SelectsTheFirstEntryWithTheDataOrNone)
{
    FakeList list({21, 291, 35, 291});
    // Without a selection the result is 0, which cannot be told from an entry whose data is 0.
    EXPECT_EQ(u92Utilities::ListItemData(list), 0);
    // 291 stands at index 1 and 3; the first one wins.
    u92Utilities::SelectListItem(list, 291);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(u92Utilities::ListItemData(list), 291);
    // A value that is not in the list clears the earlier selection instead of leaving it.
    u92Utilities::SelectListItem(list, 7);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(u92Utilities::ListItemData(list), 0);

    FakeList combo({4, 5});
    u92Utilities::SelectComboItem(combo, 5);
    EXPECT_EQ(u92Utilities::ComboItemData(combo), 5);
    u92Utilities::SelectComboItem(combo, 6);
    EXPECT_EQ(u92Utilities::ComboItemData(combo), 0);
    // 0 is also the result for "nothing selected", yet looking for it in an empty list must not
    // select index 0.
    FakeList empty({});
    u92Utilities::SelectListItem(empty, 0);
    EXPECT_EQ(empty.ListIndex(), -1);
}

} // namespace
