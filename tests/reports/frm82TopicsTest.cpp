/*
 * Drives the topics worksheet through its own controls and checks the list, the buttons, the
 * questions asked and the rows that reach the Items table. Each test starts from three known
 * topics under parent 28, written by SQL and then read into the model by Reload. Edits live in the
 * model until the entry or the worksheet is left, so tests compare what the form shows with what a
 * query returns. The last test goes through the main window, since the commit on changing
 * worksheets belongs to the frame.
 */
#include "ReportFixtureA.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c0Item.h"
#include "model/c51Alternative.h"
#include "model/g0Items.h"
#include "model/g51Alternatives.h"
#include "model/g8Summary.h"
#include "platform/richedit/RichEdit.h"
#include "reports/forms/frm82Topics.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class frm82TopicsTest : public ReportFixtureA
{
protected:
    void SetUp() override
    {
        ReportFixtureA::SetUp();
        // The topics already there would shift the list positions and counts that the tests rely
        // on.
        Exec(QStringLiteral("DELETE FROM Items WHERE ParentKey = 28"));
        // The key gives every value of its row: topic 291 has heading "Topic 291", instructions
        // "Instructions 291" and ChildIndex 291 - 290 = 1.
        for (qint32 key : {291, 292, 293})
            Exec(QStringLiteral("INSERT INTO Items (ItemKey, ItemName, Heading, Body, ItemText, "
                                "ParentKey, ChildIndex) VALUES (?1, '', ?2, ?3, ?4, 28, ?5)"),
                 {key, QStringLiteral("Topic %1").arg(key),
                  RichBody(QStringLiteral("Body %1").arg(key)),
                  QStringLiteral("Instructions %1").arg(key), key - 290});
        // The rows were written past the model, which knows them only after reading the file
        // again.
        Reload();
    }
    void TearDown() override
    {
        // The form goes before the base class takes down what the form works on.
        form.reset();
        ReportFixtureA::TearDown();
    }
    // Each call builds a new form and destroys the one before, so controls found earlier must be
    // looked up again afterwards.
    tovala::frm82Topics* Show()
    {
        form = std::make_unique<tovala::frm82Topics>();
        form->resize(900, 560);
        form->show();
        form->Setup();
        return form.get();
    }
    // Gives null when no child has both the type and the name; callers use the result unchecked.
    template <typename T> T* Find(const QString& name) const { return form->findChild<T*>(name); }
    ItemListBox* List() const { return Find<ItemListBox>(QStringLiteral("lstTopics")); }
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < List()->ListCount(); ++i)
            entries << List()->List(i);
        return entries;
    }

    // Counts the rows in the file, not the entries of the list, so it shows whether a deletion was
    // written.
    int Count()
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ParentKey = 28")).toInt();
    }

    std::unique_ptr<tovala::frm82Topics> form;
};

} // namespace

TEST_F(frm82TopicsTest, TheDecisionsOwnTopicsCannotBeDeleted)
{
    Show();
    EXPECT_EQ(Entries(), (QStringList{"Topic 291", "Topic 292", "Topic 293"}));
    auto* deleteButton = Find<QPushButton>(QStringLiteral("cmdDelete"));
    // The first two topics are the decision's own; the third is the first that may be deleted.
    const struct
    {
        int index;
        bool enabled;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        List()->SetListIndex(c.index);
        EXPECT_EQ(deleteButton->isEnabled(), c.enabled) << c.index;
        EXPECT_EQ(Find<QLabel>(QStringLiteral("lblInstructions"))->text(),
                  QStringLiteral("Instructions %1").arg(291 + c.index));
    }
    ExpectCaptionsFit(form.get());
}

TEST_F(frm82TopicsTest, TypingAHeadingRenamesTheEntryAndComesBackWithIt)
{
    Show();
    List()->SetListIndex(2);
    // Showing a topic marks nothing changed.
    EXPECT_FALSE(form->CurrentTopic()->IsDirty());
    auto* heading = Find<MultiLineTextBox>(QStringLiteral("txtHeading"));
    // With the whole heading selected, typing replaces it instead of adding to it.
    heading->selectAll();
    Type(heading, QStringLiteral("Costs"));
    // The entry follows the typing at once, while the row is written only when another entry is
    // selected.
    EXPECT_EQ(List()->List(2), QStringLiteral("Costs"));
    List()->SetListIndex(0);
    // Leaving the entry wrote it.
    EXPECT_EQ(Value(QStringLiteral("SELECT Heading FROM Items WHERE ItemKey = 293")).toString(),
              QStringLiteral("Costs"));
    List()->SetListIndex(2);
    EXPECT_EQ(heading->Text(), QStringLiteral("Costs"));
}

TEST_F(frm82TopicsTest, ANewTopicIsAddedAfterEveryTopicAndSelectedEmpty)
{
    // Leaves a gap after 1 and 2, so that the index expected below, 7, can only come from the
    // highest index plus one; the count plus one would give 4.
    Exec(QStringLiteral("UPDATE Items SET ChildIndex = 6 WHERE ItemKey = 293"));
    Reload();
    Show();
    Find<QPushButton>(QStringLiteral("cmdNewTopic"))->click();
    EXPECT_EQ(Entries(), (QStringList{"Topic 291", "Topic 292", "Topic 293", ""}));
    EXPECT_EQ(List()->ListIndex(), 3);
    const qint32 key = form->CurrentTopic()->ItemKey();
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ParentKey FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 28);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 7);
    EXPECT_TRUE(Find<QPushButton>(QStringLiteral("cmdDelete"))->isEnabled());
    // focusWidget tells the form's own focus child, even if the window is not the active one.
    EXPECT_EQ(form->focusWidget(), Find<MultiLineTextBox>(QStringLiteral("txtHeading")));
    EXPECT_TRUE(Find<QLabel>(QStringLiteral("lblInstructions"))->text().isEmpty());
}

TEST_F(frm82TopicsTest, DeletingATopicAsksFirstAndDropsItsEdits)
{
    Show();
    List()->SetListIndex(2);
    // The edit is not yet written, so the question shows that it takes the heading from the model
    // and not from the file.
    form->CurrentTopic()->SetHeading(QStringLiteral("Edited"));
    // Answers are queued before the click, because the question is asked and answered within it.
    fake.QueueAnswer(ui::Answer::No);
    Find<QPushButton>(QStringLiteral("cmdDelete"))->click();
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text, QStringLiteral("Do you really want to delete Edited"));
    EXPECT_EQ(fake.Messages()[0].defaultButton, 2);
    EXPECT_EQ(Count(), 3);

    fake.QueueAnswer(ui::Answer::Yes);
    Find<QPushButton>(QStringLiteral("cmdDelete"))->click();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Entries(), (QStringList{"Topic 291", "Topic 292"}));
    EXPECT_EQ(List()->ListIndex(), 0);
    EXPECT_EQ(form->CurrentTopic()->ItemKey(), 291);
    // Saving all the topics must not write the deleted one back, although it had an edit pending.
    g8Summary::SaveSummaryItems();
    EXPECT_EQ(Count(), 2);
}

TEST_F(frm82TopicsTest, TheSelectedAlternativeIsShownByItsLabel)
{
    Exec(QStringLiteral("DELETE FROM Properties WHERE Property = 'SelectedAlternativeKey'"));
    Reload();
    Show();
    EXPECT_TRUE(Find<QLabel>(QStringLiteral("lblAlternative"))->text().isEmpty());
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    alternative->SetHeading(QStringLiteral("Indirect attack from the ridge roads"));
    // Saved before it is selected and shown, so that the form opened next shows the new heading.
    alternative->SaveChanges();
    g51Alternatives::SetSelectedAlternative(*alternative);
    Show();
    const QLabel* label = Find<QLabel>(QStringLiteral("lblAlternative"));
    EXPECT_EQ(label->text(), alternative->Label());
    // A label of some length shows whole.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
}

TEST_F(frm82TopicsTest, LeavingTheWorksheetWritesTheEditThroughTheFramesCommit)
{
    // The main window starts without the data file that the fixture had opened.
    u11Datafile::CloseDatafile();
    StartWindow();
    ShowWorksheet(7, 2);
    auto* topics = qobject_cast<tovala::frm82Topics*>(a3Tovalaforms::CurrentForm());
    ASSERT_NE(topics, nullptr);
    auto* body = topics->findChild<richedit::RichEdit*>(QStringLiteral("txtBody"));
    body->setFocus();
    // The text is typed after the existing body, so the edit adds to it.
    body->moveCursor(QTextCursor::End);
    Type(body, QStringLiteral(" more"));
    // Going to the next worksheet is the only thing here that can commit the edit; the test does
    // not save.
    ShowWorksheet(7, 3);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w83"));
    EXPECT_TRUE(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 291"))
                    .toString()
                    .contains(QStringLiteral("more")));
}
