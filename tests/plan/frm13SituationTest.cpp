/*
 * Checks the four free-text boxes of the situation worksheet, each kept as one row of the
 * Properties table. Setup reads the rows into the boxes, and a typed text goes back when its box
 * loses the focus, when another worksheet is shown or when the program exits. Showing a file
 * without these rows must neither create them nor write anything else.
 */
#include "PlanFixture.h"

#include "frame/u14Properties.h"
#include "plan/frm13Situation.h"
#include "platform/dao/FaultInjection.h"
#include "worksheets/common/TextBox.h"

#include <QApplication>

namespace {

class Situation : public PlanFixture
{
protected:
    QVariant Stored(const char* key)
    {
        return Value("SELECT Value FROM Properties WHERE Property = ?1",
                     {QString::fromLatin1(key)});
    }
};

// Each name is both the name of a box and the key of its property, so one loop can check the box
// and the row together.
const char* const Keys[] = {"FuelConditions", "WeatherConditions", "FireBehavior", "Resources"};

TEST_F(Situation, AFileWithoutTheTextsShowsEmptyBoxesAndShowingWritesNothing)
{
    OpenFile();
    marvik::frm13Situation form;
    dao::faults::ResetCount();
    form.Setup();
    for (const char* key : Keys) {
        ASSERT_NE(form.Box(QString::fromLatin1(key)), nullptr) << key;
        EXPECT_TRUE(form.Box(QString::fromLatin1(key))->Text().isEmpty()) << key;
        EXPECT_FALSE(Stored(key).isValid()) << key;
    }
    form.Update();
    EXPECT_EQ(dao::faults::WritesSeen(), 0);
    // Each box shows its own key, line breaks kept.
    u14Properties::Property_Set(QStringLiteral("FireBehavior"),
                                QStringLiteral("Creeping\r\nSmoldering"));
    // The same form is set up a second time, so Setup has to read the store again and replace the
    // empty text shown before.
    form.Setup();
    EXPECT_EQ(form.Box(QStringLiteral("FireBehavior"))->Text(),
              QStringLiteral("Creeping\r\nSmoldering"));
}

TEST_F(Situation, ATextIsStoredWhenItsBoxLosesTheFocusBeforeTheNextBoxChanges)
{
    OpenFile();
    marvik::frm13Situation form;
    form.Setup();
    if (!ShowActive(&form))
        GTEST_SKIP() << "no focus on this platform";
    MultiLineTextBox* fuel = form.Box(QStringLiteral("FuelConditions"));
    MultiLineTextBox* weather = form.Box(QStringLiteral("WeatherConditions"));
    fuel->setFocus();
    Type(fuel, QStringLiteral("Dry grass"));
    weather->setFocus();
    EXPECT_EQ(Stored("FuelConditions").toString(), QStringLiteral("Dry grass"));
    EXPECT_FALSE(Stored("WeatherConditions").isValid());
    // A box takes no more than the store keeps.
    Type(weather, QString(300, QLatin1Char('w')));
    // The 300 characters typed have to reach the limit for this to hold; with a MaxTextLength
    // above 300 the check would fail.
    EXPECT_EQ(weather->Text().size(), marvik::frm13Situation::MaxTextLength);
    fuel->setFocus();
    EXPECT_EQ(Stored("WeatherConditions").toString().size(), marvik::frm13Situation::MaxTextLength);
}

TEST_F(Situation, LeavingTheWorksheetOrTheProgramStoresWhatWasTyped)
{
    StartWindow();
    auto* form = static_cast<marvik::frm13Situation*>(ShowWorksheet(1, 3));
    Type(form->Box(QStringLiteral("FireBehavior")), QStringLiteral("Running"));
    ShowWorksheet(1, 4);
    EXPECT_EQ(Stored("FireBehavior").toString(), QStringLiteral("Running"));
    form = static_cast<marvik::frm13Situation*>(ShowWorksheet(1, 3));
    EXPECT_EQ(form->Box(QStringLiteral("FireBehavior"))->Text(), QStringLiteral("Running"));
    Type(form->Box(QStringLiteral("Resources")), QStringLiteral("One crew"));
    // The focus was not moved out of the Resources box by the test, so the exit itself has to
    // store the text.
    ExitProgram();
    EXPECT_EQ(
        ClosedFileValue("SELECT Value FROM Properties WHERE Property = 'Resources'").toString(),
        QStringLiteral("One crew"));
}

} // namespace
