#include "platform/ui/ScopedFakeServices.h"
#include "platform/ui/CutText.h"
#include "platform/ui/Services.h"

#include <QStringList>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(Services, MessageBoxShorthandReachesTheInstalledServices)
{
    ui::ScopedFakeServices fake;
    fake.QueueAnswer(ui::Answer::No);
    const ui::Answer answer = ui::MsgBox("Do you really want to delete Zone 1", ui::Buttons::YesNo,
                                         "Delete", ui::Icon::Critical, 2);
    EXPECT_EQ(answer, ui::Answer::No);
    ASSERT_EQ(fake.Messages().size(), 1u);
    const ui::Message& shown = fake.Messages().front();
    EXPECT_EQ(shown.text, "Do you really want to delete Zone 1");
    EXPECT_EQ(shown.title, "Delete");
    EXPECT_EQ(shown.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(shown.icon, ui::Icon::Critical);
    EXPECT_EQ(shown.defaultButton, 2);
}

// A message names what a file gave, of any length: each word of it is cut to what a name shows,
// and the whole to a screenful, so no message box lays out a megabyte.
TEST(Services, AMessageShowsEveryWordAndItsWholeAtABoundedLength)
{
    ui::ScopedFakeServices fake;
    const QString word(1 << 20, QChar('Z'));
    ui::MsgBox("These FMZs cannot be imported:\r\n" + word + " (120)\r\nB7 (101)");
    ASSERT_EQ(fake.Messages().size(), 1u);
    const QString cut = QString(ui::MaxShownLength - 1, QChar('Z')) + QChar(0x2026);
    EXPECT_EQ(fake.Messages().front().text,
              "These FMZs cannot be imported:\r\n" + cut + " (120)\r\nB7 (101)");

    QStringList words;
    for (int i = 0; i < 100000; ++i)
        words << QString("Zone%1").arg(i);
    const QString shown = ui::ShownMessageText(words.join(' '));
    EXPECT_EQ(shown.size(), ui::MaxMessageLength);
    EXPECT_TRUE(shown.startsWith("Zone0 Zone1 Zone2"));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    // What fits is shown as it is, line breaks and blanks included.
    const QString plain = "Line one.\r\n\r\n  Line  two " + QString(ui::MaxShownLength, 'x');
    EXPECT_EQ(ui::ShownMessageText(plain), plain);
}

TEST(Services, ScopedFakesNestAndPutThePreviousServicesBack)
{
    EXPECT_EQ(ui::installedServices(), nullptr);
    {
        ui::ScopedFakeServices outer;
        EXPECT_EQ(&ui::services(), &outer);
        {
            ui::ScopedFakeServices inner;
            EXPECT_EQ(&ui::services(), &inner);
        }
        EXPECT_EQ(&ui::services(), &outer);
    }
    EXPECT_EQ(ui::installedServices(), nullptr);
}

// A test that scripts no services and meets a dialog fails there and then, told which one,
// instead of waiting for an answer that no one gives.
TEST(Services, ADialogThatNoTestScriptedFailsAtOnceNamingIt)
{
    ASSERT_EQ(ui::installedServices(), nullptr);
    ui::Answer answer = ui::Answer::Abort;
    EXPECT_NONFATAL_FAILURE(answer = ui::MsgBox("The file already exists.", ui::Buttons::YesNo,
                                                "Replace file?", ui::Icon::Critical, 2),
                            "The file already exists.");
    EXPECT_EQ(answer, ui::Answer::No);
    ui::FileDialog dialog;
    dialog.title = "Open Tovala Devi file";
    ui::FileChoice choice{false, "chosen"};
    EXPECT_NONFATAL_FAILURE(choice = ui::services().ShowOpen(dialog), "Open Tovala Devi file");
    EXPECT_TRUE(choice.cancelled);
}

TEST(Services, MessageWithoutTitleCarriesTheProgramTitle)
{
    ui::SetProgramTitle("Marvik");
    ui::Message untitled;
    EXPECT_EQ(ui::MessageTitle(untitled), "Marvik");
    ui::Message titled;
    titled.title = "Replace file?";
    EXPECT_EQ(ui::MessageTitle(titled), "Replace file?");
    ui::SetProgramTitle({});
}

TEST(Services, DefaultButtonNumberPicksTheAnswerOfThatButton)
{
    struct Case
    {
        ui::Buttons buttons;
        int defaultButton;
        ui::Answer expected;
    };
    const Case cases[] = {
        {ui::Buttons::OK, 1, ui::Answer::OK},
        {ui::Buttons::YesNo, 2, ui::Answer::No},
        {ui::Buttons::YesNoCancel, 3, ui::Answer::Cancel},
        {ui::Buttons::AbortRetryIgnore, 2, ui::Answer::Retry},
        {ui::Buttons::RetryCancel, 1, ui::Answer::Retry},
        {ui::Buttons::OKCancel, 2, ui::Answer::Cancel},
        // A number beyond the set falls back to its first button.
        {ui::Buttons::YesNo, 3, ui::Answer::Yes},
        {ui::Buttons::OK, 0, ui::Answer::OK},
    };
    for (const Case& c : cases) {
        ui::Message message;
        message.buttons = c.buttons;
        message.defaultButton = c.defaultButton;
        EXPECT_EQ(ui::DefaultAnswer(message), c.expected)
            << static_cast<int>(c.buttons) << " " << c.defaultButton;
    }
}

} // namespace

// A busy stretch inside another (program mode inside a file's load, a load inside a report
// run) must not take the hourglass away when it ends first.
TEST(Services, BusyPointersNestAndOnlyTheOutermostPutsTheDefaultBack)
{
    ui::ScopedFakeServices fake;
    {
        ui::BusyPointer outer;
        {
            ui::BusyPointer inner;
            EXPECT_EQ(ui::BusyDepth(), 2);
        }
        EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Hourglass);
        ui::ExitBusy(); // closes the outer one early, as an error path may
        ui::ExitBusy(); // an unpaired end does nothing
        EXPECT_EQ(ui::BusyDepth(), 0);
        ui::EnterBusy(); // for the outer guard's own end
    }
    EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Default);
    EXPECT_EQ(fake.PointerChanges(),
              (std::vector<ui::Pointer>{ui::Pointer::Hourglass, ui::Pointer::Hourglass,
                                        ui::Pointer::Default, ui::Pointer::Hourglass,
                                        ui::Pointer::Default}));
}
