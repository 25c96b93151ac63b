/*
 * Checks a tab strip whose tabs come from a caption split at each |. A change of the current tab,
 * set in code or clicked, first raises Switch, which a handler can cancel, and then Click once the
 * new tab is current. The fixture writes both events to one log with the current tab at that
 * moment, so comparing the log checks order and state together. A test that starts from another
 * tab clears the log after moving there, since that move raises events too.
 */
#include "platform/widgets/IndexTab.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A strip set up as the worksheet strip is: tab 0 empty and hidden, the others visible. Every
// event the strip raises goes to the log, with the current tab that a handler would read.
class IndexTabTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        strip.setObjectName("vsTab2");
        strip.SetCaption("|Introduction|General Information|Conditions");
        strip.SetTabVisible(0, false);
        strip.resize(600, 30);
        QObject::connect(
            &strip, &widgets::IndexTab::Switch, [this](int oldTab, int newTab, bool& cancel) {
                log << QString("Switch %1->%2 at %3").arg(oldTab).arg(newTab).arg(strip.CurrTab());
                // The flag is a reference into the strip's own call, so the answer counts only
                // because the handler runs before the signal returns.
                cancel = cancelNext;
            });
        QObject::connect(&strip, &widgets::IndexTab::Click,
                         [this] { log << QString("Click at %1").arg(strip.CurrTab()); });
    }

    void clickTab(int tab)
    {
        const QRect rect = strip.TabRect(tab);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(rect.isEmpty()) << "tab " << tab << " is not shown";
        QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    widgets::IndexTab strip;
    QStringList log;
    // Stays set until a test changes it, so it refuses each switch that follows, not just the next
    // one.
    bool cancelNext = false;
};

TEST_F(IndexTabTest, CaptionTextGivesTheTabsAndComesBackUnchanged)
{
    EXPECT_EQ(strip.NumTabs(), 4);
    EXPECT_EQ(strip.TabCaption(0), "");
    EXPECT_EQ(strip.TabCaption(2), "General Information");
    EXPECT_EQ(strip.Caption(), "|Introduction|General Information|Conditions");
    // A number past the last tab gives an empty text, the same as the empty tab 0 does.
    EXPECT_EQ(strip.TabCaption(9), "");
}

TEST_F(IndexTabTest, SettingAnotherTabInCodeRaisesSwitchBeforeAndClickAfterTheChange)
{
    strip.SetCurrTab(1);
    strip.SetCurrTab(3);
    EXPECT_EQ(strip.CurrTab(), 3);
    // The number after "at" is read inside the handler: still 0 during Switch 0->1, already 1 at
    // the Click that follows.
    EXPECT_EQ(log,
              QStringList({"Switch 0->1 at 0", "Click at 1", "Switch 1->3 at 1", "Click at 3"}));
}

TEST_F(IndexTabTest, SettingTheCurrentTabAgainRaisesNothing)
{
    strip.SetCurrTab(1);
    log.clear();
    strip.SetCurrTab(1);
    clickTab(1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(strip.CurrTab(), 1);
}

TEST_F(IndexTabTest, CancelledSwitchKeepsTheOldTabAndRaisesNoClick)
{
    strip.SetCurrTab(1);
    log.clear();
    cancelNext = true;
    strip.SetCurrTab(2);
    clickTab(3);
    EXPECT_EQ(strip.CurrTab(), 1);
    // Both attempts name tab 1 as the old tab, because the refused change to 2 left it current.
    EXPECT_EQ(log, QStringList({"Switch 1->2 at 1", "Switch 1->3 at 1"}));
}

TEST_F(IndexTabTest, UserClickOnAnotherTabRaisesSwitchThenClick)
{
    strip.SetCurrTab(1);
    log.clear();
    clickTab(3);
    EXPECT_EQ(strip.CurrTab(), 3);
    EXPECT_EQ(log, QStringList({"Switch 1->3 at 1", "Click at 3"}));
}

TEST_F(IndexTabTest, HiddenTabIsNotShownAndCannotBeClicked)
{
    strip.SetCurrTab(1);
    strip.SetTabVisible(2, false);
    log.clear();
    EXPECT_FALSE(strip.TabVisible(2));
    EXPECT_TRUE(strip.TabRect(2).isEmpty());
    // Where tab 2 stood, tab 3 is drawn now.
    const QPoint nextToTab1 = strip.TabRect(1).topRight() + QPoint(3, 3);
    EXPECT_EQ(strip.TabAt(nextToTab1), 3);
    // The last pixel column of the strip lies past the last drawn tab, where -1 stands for no tab.
    EXPECT_EQ(strip.TabAt(QPoint(strip.width() - 1, 3)), -1);
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip.width() - 1, 3));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(strip.CurrTab(), 1);
}

TEST_F(IndexTabTest, ANewCaptionKeepsHiddenTabsAndTheCurrentTabWithoutEvents)
{
    strip.SetCurrTab(1);
    log.clear();
    strip.SetCaption("|Introduction|Identify Alternatives|Outcomes|Probabilities|"
                     "Suppression Resources|FMZs");
    // The leading | makes the empty tab 0 and six names follow it, hence seven.
    EXPECT_EQ(strip.NumTabs(), 7);
    EXPECT_FALSE(strip.TabVisible(0));
    EXPECT_TRUE(strip.TabVisible(6));
    EXPECT_EQ(strip.CurrTab(), 1);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(IndexTabTest, CaptionWithFewerTabsMovesACurrentTabBeyondThemToTheLast)
{
    strip.SetCurrTab(3);
    log.clear();
    strip.SetCaption("|Introduction");
    // Tabs 0 and 1 remain, so the current tab goes from 3 to 1.
    EXPECT_EQ(strip.CurrTab(), 1);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(IndexTabTest, NumberOutsideTheTabsChangesNothing)
{
    strip.SetCurrTab(1);
    log.clear();
    // Four tabs are numbered 0 to 3, so 4 is the first number past the end.
    strip.SetCurrTab(4);
    strip.SetCurrTab(-1);
    EXPECT_EQ(strip.CurrTab(), 1);
    EXPECT_TRUE(log.isEmpty());
}

// The frame sets the worksheet strip from inside the section strip's Click handler; the inner
// strip's events must run completely inside that call.
TEST_F(IndexTabTest, SettingAnotherStripFromAClickHandlerRunsItsEventsInside)
{
    widgets::IndexTab sections;
    sections.SetCaption("|Setup|Situation");
    // The strip must stand on a tab other than 1, or the handler's SetCurrTab(1) would raise
    // nothing.
    strip.SetCurrTab(3);
    log.clear();
    QObject::connect(&sections, &widgets::IndexTab::Click, [&] {
        log << "section Click";
        strip.SetCurrTab(1);
        log << "section Click done";
    });
    sections.SetCurrTab(2);
    EXPECT_EQ(log, QStringList(
                       {"section Click", "Switch 3->1 at 3", "Click at 1", "section Click done"}));
}

TEST_F(IndexTabTest, DisabledStripIgnoresClicks)
{
    strip.SetCurrTab(1);
    log.clear();
    strip.setEnabled(false);
    // Tab 2 is visible and not current, so on an enabled strip this click would raise both events.
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, strip.TabRect(2).center());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(strip.CurrTab(), 1);
}

} // namespace
