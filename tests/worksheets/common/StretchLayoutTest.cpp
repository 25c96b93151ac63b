/*
 * Checks the layout that shares out the room a container gains beyond its designed size. Controls
 * are placed at their design first, then given to the layout with their shares, and after a resize
 * their geometry is compared with the design plus that share. Tests on a hidden container call
 * Apply themselves; a shown one must follow its resizes without that.
 */
#include "worksheets/common/StretchLayout.h"

#include "platform/widgets/Twips.h"

#include <QFrame>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A container designed at 200 x 100 with four controls: one that grows both ways, one that
// moves right, one that takes half of the extra width and all of the extra height, one given no
// share.
class Stretching : public ::testing::Test
{
protected:
    void SetUp() override
    {
        container.resize(200, 100);
        grows = Child(QRect(10, 10, 50, 20));
        moves = Child(QRect(70, 10, 50, 20));
        half = Child(QRect(10, 40, 50, 20));
        fixed = Child(QRect(130, 40, 50, 20));
        // Made after the container and its controls have their designed places, since later
        // resizes are measured against these.
        layout = new StretchLayout(&container);
        layout->Add(grows, StretchLayout::Grow);
        layout->Add(moves, StretchLayout::MoveRight);
        layout->Add(half, {0.5, 0.5, 0, 1});
    }
    QWidget* Child(const QRect& place)
    {
        auto* child = new QWidget(&container);
        child->setGeometry(place);
        return child;
    }

    QWidget container;
    QWidget* grows = nullptr;
    QWidget* moves = nullptr;
    QWidget* half = nullptr;
    QWidget* fixed = nullptr;
    StretchLayout* layout = nullptr;
};

TEST_F(Stretching, ControlsTakeTheirSharesOfTheRoomBeyondTheDesign)
{
    // This leaves 100 x 60 to share out.
    container.resize(300, 160);
    layout->Apply();
    EXPECT_EQ(grows->geometry(), QRect(10, 10, 150, 80));
    EXPECT_EQ(moves->geometry(), QRect(170, 10, 50, 20));
    // Half of the extra 100 moves the control, 10 + 50 = 60, and the other half widens it, 50 + 50
    // = 100. The height takes all of the extra 60, 20 + 60 = 80.
    EXPECT_EQ(half->geometry(), QRect(60, 40, 100, 80));
    EXPECT_EQ(fixed->geometry(), QRect(130, 40, 50, 20));
}

TEST_F(Stretching, AControlWithABoundGrowsNoFurtherThanIt)
{
    // Adding a control again replaces its shares and bound. A 0 in the bound leaves that direction
    // free: the width stops at 120 instead of 150, yet the height still reaches 80.
    layout->Add(grows, StretchLayout::Grow, QSize(120, 0));
    layout->Add(fixed, StretchLayout::GrowWide, QSize(30, 0));
    container.resize(300, 160);
    layout->Apply();
    EXPECT_EQ(grows->geometry(), QRect(10, 10, 120, 80));
    // A bound below the design keeps the design.
    EXPECT_EQ(fixed->geometry(), QRect(130, 40, 50, 20));
    container.resize(230, 100);
    layout->Apply();
    // With only 30 to share the width is 50 + 30, so a bound reached earlier does not stick.
    EXPECT_EQ(grows->width(), 80);
}

TEST_F(Stretching, BelowTheDesignedSizeEveryControlKeepsItsDesign)
{
    container.resize(300, 160);
    layout->Apply();
    // Shrinking after a growth shows that places are worked out from the design, not from the last
    // layout.
    container.resize(120, 60);
    layout->Apply();
    EXPECT_EQ(grows->geometry(), QRect(10, 10, 50, 20));
    EXPECT_EQ(moves->geometry(), QRect(70, 10, 50, 20));
    EXPECT_EQ(half->geometry(), QRect(10, 40, 50, 20));
}

TEST_F(Stretching, AShownContainerFollowsItsResizesByItself)
{
    container.show();
    // No Apply here. The extra 60 gives 50 + 60 = 110 and 70 + 60 = 130.
    container.resize(260, 100);
    EXPECT_EQ(grows->width(), 110);
    EXPECT_EQ(moves->x(), 130);
}

TEST(StretchingForms, AFormIsDesignedAtItsControlsExtentAndAHiddenPanelFollowsAtOnce)
{
    QWidget form;
    auto* panel = new QFrame(&form);
    panel->setGeometry(QRect(0, 0, 300, 200));
    auto* inPanel = new QWidget(panel);
    inPanel->setGeometry(QRect(10, 10, 100, 20));
    (new StretchLayout(panel))->Add(inPanel, StretchLayout::GrowWide);
    StretchLayout* layout = StretchLayout::ForForm(&form);
    layout->Add(panel, StretchLayout::Grow);
    const int margin = widgets::TwipsToPixels(120);
    // The designed size is taken from the controls' extent plus a margin, not from the size the
    // form happens to have.
    EXPECT_EQ(layout->DesignSize(), QSize(300 + margin, 200 + margin));

    // The frame sizes a form before it is shown; its Setup finds the panel's controls placed.
    form.resize(400 + margin, 200 + margin);
    // One call must reach the nested layout too, although nothing has been shown: the panel grows
    // by 100 to 400, and the control inside it by the same 100 to 200.
    StretchLayout::ApplyTo(&form);
    EXPECT_EQ(panel->width(), 400);
    EXPECT_EQ(inPanel->width(), 200);
}

} // namespace
