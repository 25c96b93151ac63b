#include "platform/ui/FakeServices.h"

#include <gtest/gtest.h>

namespace {

// Buttons are counted from 1, so with Yes and No a default of 2 means No.
ui::Message question(const QString& text, int defaultButton = 1)
{
    ui::Message message;
    message.text = text;
    message.buttons = ui::Buttons::YesNo;
    message.defaultButton = defaultButton;
    return message;
}

TEST(FakeServices, MessageBoxesAreAnsweredFromTheQueueInOrder)
{
    ui::FakeServices fake;
    fake.QueueAnswers({ui::Answer::Yes, ui::Answer::No});
    EXPECT_EQ(fake.MsgBox(question("first")), ui::Answer::Yes);
    EXPECT_EQ(fake.MsgBox(question("second")), ui::Answer::No);
    EXPECT_EQ(fake.MessageTexts(), QStringList({"first", "second"}));
    EXPECT_TRUE(fake.UnexpectedMessages().empty());
    EXPECT_EQ(fake.PendingAnswers(), 0);
}

TEST(FakeServices, MessageWithEmptyQueueGetsItsDefaultButtonAndIsUnexpected)
{
    ui::FakeServices fake;
    EXPECT_EQ(fake.MsgBox(question("Replace?", 2)), ui::Answer::No);
    ASSERT_EQ(fake.UnexpectedMessages().size(), 1u);
    EXPECT_EQ(fake.UnexpectedMessages().front().text, "Replace?");
    // An unexpected message is only noted here; it becomes a failure once strict mode is on.
    EXPECT_TRUE(fake.Failures().isEmpty());

    // A default answer set on the fake overrides the message's own default button, which would
    // give No again.
    fake.SetDefaultAnswer(ui::Answer::Yes);
    EXPECT_EQ(fake.MsgBox(question("Replace?", 2)), ui::Answer::Yes);
}

TEST(FakeServices, StrictModeReportsEveryUnscriptedRequest)
{
    ui::FakeServices fake;
    QStringList reported;
    fake.SetStrict(true);
    // The handler is called as well as the list being filled, and the test expects both to hold
    // the same texts in the same order.
    fake.SetFailureHandler([&](const QString& what) { reported << what; });
    fake.QueueAnswer(ui::Answer::OK);
    fake.MsgBox(question("scripted"));
    fake.MsgBox(question("surprise"));
    ui::FileDialog dialog;
    dialog.title = "Open";
    // With nothing queued, a file dialog comes back cancelled, so the caller gets no invented
    // path.
    EXPECT_TRUE(fake.ShowOpen(dialog).cancelled);
    EXPECT_EQ(fake.Failures().size(), 2);
    EXPECT_EQ(reported, fake.Failures());
    EXPECT_TRUE(fake.Failures().at(0).contains("surprise"));
    EXPECT_EQ(fake.UnexpectedDialogs(), 1);
}

TEST(FakeServices, FileDialogsAreAnsweredFromTheQueueAndRecorded)
{
    ui::FakeServices fake;
    fake.QueueFile("/data/Fire1.tvl");
    // Open and save dialogs draw on one queue: the path goes to the first request and the
    // cancellation to the second, whatever their kinds.
    fake.QueueCancel();
    ui::FileDialog open;
    open.title = "Open Tovala file";
    open.filter = "Tovala Devi files (*.tvl)|*.tvl";
    open.mustExist = true;
    ui::FileDialog save;
    save.title = "Save As";
    save.defaultExt = "tvl";

    const ui::FileChoice opened = fake.ShowOpen(open);
    EXPECT_FALSE(opened.cancelled);
    EXPECT_EQ(opened.path, "/data/Fire1.tvl");
    EXPECT_TRUE(fake.ShowSave(save).cancelled);

    ASSERT_EQ(fake.Dialogs().size(), 2u);
    EXPECT_EQ(fake.Dialogs()[0].kind, ui::FakeServices::DialogKind::Open);
    EXPECT_EQ(fake.Dialogs()[0].dialog.filter, open.filter);
    EXPECT_TRUE(fake.Dialogs()[0].dialog.mustExist);
    EXPECT_EQ(fake.Dialogs()[1].kind, ui::FakeServices::DialogKind::Save);
    EXPECT_EQ(fake.Dialogs()[1].dialog.defaultExt, "tvl");
    EXPECT_EQ(fake.UnexpectedDialogs(), 0);
}

TEST(FakeServices, ProgramStartsClipboardPointerAndHelpAreRecordedInOrder)
{
    ui::FakeServices fake;
    fake.SetStartProgramResult(false);
    // Presetting stands for text copied by another program, so it appears neither among the
    // clipboard writes nor in the log.
    fake.PresetClipboard("from elsewhere");

    fake.SetPointer(ui::Pointer::Hourglass);
    // The scripted failure changes only the returned value; the start is still recorded with its
    // arguments.
    EXPECT_FALSE(fake.StartProgram("/opt/tovala/Marvik", {"/data/My Fire.tvl"}));
    EXPECT_EQ(fake.ClipboardText(), "from elsewhere");
    fake.SetClipboardText("copied");
    EXPECT_EQ(fake.ClipboardText(), "copied");
    fake.ShowHelp("TovalaPlus.hlp", 3210);
    fake.SetPointer(ui::Pointer::Default);

    ASSERT_EQ(fake.ProgramStarts().size(), 1u);
    EXPECT_EQ(fake.ProgramStarts()[0].program, "/opt/tovala/Marvik");
    EXPECT_EQ(fake.ProgramStarts()[0].arguments, QStringList({"/data/My Fire.tvl"}));
    EXPECT_EQ(fake.ClipboardReads(), 2);
    EXPECT_EQ(fake.ClipboardWrites(), QStringList({"copied"}));
    ASSERT_EQ(fake.HelpCalls().size(), 1u);
    EXPECT_EQ(fake.HelpCalls()[0].helpFile, "TovalaPlus.hlp");
    EXPECT_EQ(fake.HelpCalls()[0].context, 3210);
    EXPECT_EQ(fake.PointerChanges(),
              std::vector<ui::Pointer>({ui::Pointer::Hourglass, ui::Pointer::Default}));
    EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Default);
    // The log joins all kinds of request in one sequence, which the separate lists can't show. A
    // clipboard read is logged without the text it returned.
    EXPECT_EQ(fake.Log(), QStringList({"Pointer: Hourglass",
                                       "StartProgram: /opt/tovala/Marvik /data/My Fire.tvl",
                                       "ClipboardText", "SetClipboardText: copied", "ClipboardText",
                                       "ShowHelp: TovalaPlus.hlp 3210", "Pointer: Default"}));
}

TEST(FakeServices, PrinterDialogGivesTheScriptedResult)
{
    ui::FakeServices fake;
    EXPECT_TRUE(fake.ShowPrinter());
    fake.SetPrinterResult(false);
    EXPECT_FALSE(fake.ShowPrinter());
    // The refused dialog counts too.
    EXPECT_EQ(fake.PrinterDialogs(), 2);
}

} // namespace
