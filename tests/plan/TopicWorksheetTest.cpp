/*
 * Checks the two worksheets that edit topic tables, frm22Action over Marvik2Topics and frm32Plan
 * over Marvik3Topics. Each lists its topics and shows the picked one in a heading and a body box;
 * picking another entry or calling Update writes back what changed. The tests drive the boxes and
 * the list, then compare the table with the screen, and count database writes to show that looking
 * at a topic stores nothing. A change to the table has to be made before Setup, which fills the
 * form.
 */
#include "PlanFixture.h"

#include "frame/ui/WorksheetDispatch.h"
#include "plan/Marvikdata.h"
#include "plan/frm22Action.h"
#include "plan/frm32Plan.h"
#include "platform/dao/Database.h"
#include "platform/dao/FaultInjection.h"
#include "platform/richedit/RichEdit.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/CutText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

class Topics : public PlanFixture
{
protected:
    QString Field(const char* table, const char* field, int key)
    {
        // Table and field names cannot be bound as parameters, so they are placed in the text,
        // while the key is bound as ?1.
        return Value(QStringLiteral("SELECT %1 FROM %2 WHERE Key = ?1")
                         .arg(QLatin1String(field), QLatin1String(table)),
                     {key})
            .toString();
    }
    // Replaces Marvik3Topics of the closed file by a table of the first three fields.
    void UseThreeFieldTopics()
    {
        // This connection bypasses u11Datafile, so the method must run before OpenFile and close
        // what it opened.
        std::unique_ptr<dao::Database> db = dao::Database::Open(path);
        db->DeleteTable(QStringLiteral("Marvik3Topics"));
        dao::IndexDef primary{QStringLiteral("PrimaryKey"), {QStringLiteral("Key")}, true, true};
        db->CreateTable(QStringLiteral("Marvik3Topics"),
                        {{QStringLiteral("Key"), dao::FieldType::Long},
                         {QStringLiteral("Heading"), dao::FieldType::Text, 255},
                         {QStringLiteral("Body"), dao::FieldType::Memo}},
                        {primary});
        // The keys have gaps on purpose: the entry at list index 1 has key 9, so a form that took
        // the index for the key would fail.
        db->Execute("INSERT INTO Marvik3Topics (Key, Heading, Body) VALUES (4, 'Four', NULL), "
                    "(9, 'Nine', NULL)");
        db->Close();
    }
};

TEST_F(Topics, ShortTermActionsListTheSectionsAndShowingWritesNothing)
{
    OpenFile();
    // NULL and not empty text: the boxes show both alike, so writing back what is shown would
    // alter the row.
    Exec("UPDATE Marvik2Topics SET Heading = NULL, Body = NULL WHERE Key = 2");
    Exec("UPDATE Marvik2Topics SET Body = 'Line one\r\nLine two' WHERE Key = 1");
    marvik::frm22Action form;
    // Reset after the statements above, so that the writes of the form alone are counted.
    dao::faults::ResetCount();
    form.Setup();
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w22"));
    ItemListBox* list = form.lstSections();
    // The loop below relies on this count; index 0 holds key 1 and index 6 key 7.
    ASSERT_EQ(list->ListCount(), 7);
    for (int i = 0; i < list->ListCount(); ++i)
        EXPECT_EQ(list->ItemData(i), i + 1);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(form.txtHeading()->Text(), QStringLiteral("Objectives and desired effects"));
    // The line break comes back as the same two characters it was stored with.
    EXPECT_EQ(form.txtBody()->Text(), QStringLiteral("Line one\r\nLine two"));
    EXPECT_TRUE(form.txtBody()->isEnabled());
    // Leaves section 1 for the one with NULLs, which gives the form its first chance to write
    // without need.
    list->SetListIndex(1);
    EXPECT_TRUE(form.txtHeading()->Text().isEmpty());
    EXPECT_TRUE(form.txtBody()->Text().isEmpty());
    form.Update();
    // Covers Setup, the change of section and Update together.
    EXPECT_EQ(dao::faults::WritesSeen(), 0);
}

TEST_F(Topics, AHeadingRenamesItsEntryAtOnceAndTheSectionIsWrittenWhenAnotherIsPicked)
{
    OpenFile();
    marvik::frm22Action form;
    form.Setup();
    // With everything selected the typing replaces the old heading instead of adding to it.
    form.txtHeading()->selectAll();
    Type(form.txtHeading(), QStringLiteral("Goals"));
    EXPECT_EQ(form.lstSections()->List(0), QStringLiteral("Goals"));
    Type(form.txtBody(), QStringLiteral("Keep it small."));
    // The list already shows "Goals" while the table keeps the old heading: renaming the entry is
    // a matter of display.
    EXPECT_EQ(Field("Marvik2Topics", "Heading", 1),
              QStringLiteral("Objectives and desired effects"));
    // Leaving the section stores heading and body together.
    form.lstSections()->SetListIndex(3);
    EXPECT_EQ(Field("Marvik2Topics", "Heading", 1), QStringLiteral("Goals"));
    EXPECT_EQ(Field("Marvik2Topics", "Body", 1), QStringLiteral("Keep it small."));
    // A heading takes at most 80 characters.
    form.txtHeading()->selectAll();
    Type(form.txtHeading(), QString(90, QLatin1Char('h')));
    // Ten of the 90 typed characters are dropped by the box.
    EXPECT_EQ(form.txtHeading()->Text().size(), 80);
}

TEST_F(Topics, AFileWithoutSectionsOrTopicsShowsNoneAndNothingToEdit)
{
    OpenFile();
    // The tables stay, only their rows go, so this is about empty lists and not about missing
    // tables.
    Exec("DELETE FROM Marvik2Topics");
    Exec("DELETE FROM Marvik3Topics");
    marvik::frm22Action actions;
    actions.Setup();
    EXPECT_EQ(actions.lstSections()->ListCount(), 0);
    // With no section picked, typed text would have no row to go to, so the boxes are disabled.
    EXPECT_FALSE(actions.txtHeading()->isEnabled());
    EXPECT_FALSE(actions.txtBody()->isEnabled());
    marvik::frm32Plan plan;
    plan.Setup();
    EXPECT_EQ(plan.lstSections()->ListCount(), 0);
    EXPECT_FALSE(plan.txtBody()->isEnabled());
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(Topics, LongTermTopicsWriteOnlyWhatChangedAndCloseTheLastParagraph)
{
    OpenFile();
    // Kept to show later that a change of the heading does not write the body again in another
    // form.
    const QString storedBody = Field("Marvik3Topics", "Body", 1);
    marvik::frm32Plan form;
    dao::faults::ResetCount();
    form.Setup();
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w32"));
    EXPECT_EQ(form.lstSections()->ListCount(), 20);
    form.Update();
    // The rich text box may hold the body in another form than the stored one, yet an unedited
    // topic counts as unchanged.
    EXPECT_EQ(dao::faults::WritesSeen(), 0);
    EXPECT_EQ(form.lblInstructions()->text(), Field("Marvik3Topics", "Instructions", 1));

    // The heading alone.
    form.txtHeading()->selectAll();
    Type(form.txtHeading(), QStringLiteral("Objectives"));
    EXPECT_EQ(form.lstSections()->List(0), QStringLiteral("Objectives"));
    form.Update();
    EXPECT_EQ(Field("Marvik3Topics", "Heading", 1), QStringLiteral("Objectives"));
    // Heading and body are tracked apart: the stored body is the same string as before.
    EXPECT_EQ(Field("Marvik3Topics", "Body", 1), storedBody);

    // The body alone, its last paragraph closed.
    form.lstSections()->SetListIndex(1);
    const QString heading2 = Field("Marvik3Topics", "Heading", 2);
    Type(form.txtBody(), QStringLiteral("Protect the meadow."));
    // Moving to the third topic is what stores the second.
    form.lstSections()->SetListIndex(2);
    const QString body = Field("Marvik3Topics", "Body", 2);
    // The typed text had no line end of its own; the stored document gets a closing paragraph mark
    // all the same.
    EXPECT_TRUE(body.endsWith(QStringLiteral("\\par }"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("Protect the meadow.")));
    EXPECT_EQ(Field("Marvik3Topics", "Heading", 2), heading2);
}

TEST_F(Topics, ATopicTableWithoutInstructionsShowsNone)
{
    // Works on the closed file, so it comes before OpenFile.
    UseThreeFieldTopics();
    OpenFile();
    marvik::frm32Plan form;
    form.Setup();
    ASSERT_EQ(form.lstSections()->ListCount(), 2);
    EXPECT_EQ(form.lstSections()->ItemData(1), 9);
    // The table has no Instructions field at all, so the form has to do without it, both at the
    // first topic and after a change.
    EXPECT_TRUE(form.lblInstructions()->text().isEmpty());
    form.lstSections()->SetListIndex(1);
    EXPECT_TRUE(form.lblInstructions()->text().isEmpty());
    EXPECT_EQ(form.txtHeading()->Text(), QStringLiteral("Nine"));
}

// Texts of a megabyte without a break, as a file another program wrote may hold them, show in
// the time of their characters: a short-term action's plain body whole, a long-term topic's
// rich body up to the limits of a body and read-only, its instructions cut to the length of a
// name; moving on writes neither body back changed.
TEST_F(Topics, TextsOfAMegabyteWithoutABreakShowAndTheBodiesStayAsStored)
{
    OpenFile();
    // 1 << 20 is 1,048,576 characters with no blank where a line could be broken.
    const QByteArray word(1 << 20, 'W');
    const QString plain = QString::fromLatin1(word);
    const QString rich = QString::fromLatin1(rtf::RtfHeader() + word + "\\par }");
    Exec("UPDATE Marvik2Topics SET Body = ?1 WHERE Key = 1", {plain});
    Exec("UPDATE Marvik3Topics SET Body = ?1, Instructions = ?2 WHERE Key = 1", {rich, plain});

    marvik::frm22Action actions;
    actions.Setup();
    // Shown, so that the text is really laid out.
    actions.show();
    EXPECT_EQ(actions.txtBody()->Text(), plain);
    // Leaving the section would write the body if the box had changed it.
    actions.lstSections()->SetListIndex(1);
    EXPECT_EQ(Field("Marvik2Topics", "Body", 1), plain);

    marvik::frm32Plan plan;
    plan.Setup();
    plan.show();
    EXPECT_TRUE(plan.txtBody()->IsCut());
    // A cut body must not be edited: storing the shown part would lose the rest of the text.
    EXPECT_TRUE(plan.txtBody()->isReadOnly());
    // The document ends close to the limit for one run, far below the million characters stored.
    EXPECT_LT(plan.txtBody()->document()->characterCount(), rtf::BodyLimits.longestRun + 200);
    EXPECT_EQ(plan.lblInstructions()->text(), ui::CutToShownLength(plain));
    plan.lstSections()->SetListIndex(1);
    // The stored text is still the full document, although the box held just a part of it.
    EXPECT_EQ(Field("Marvik3Topics", "Body", 1), rich);
    EXPECT_TRUE(fake.Messages().empty());
}

// Of the room beyond the design the topic list takes a third of the width, so that long
// headings show whole, and the body panel the rest, ending 120 twips from the form's right and
// 30 from its foot; below the design both keep their designed size.
TEST_F(Topics, TheListAndTheBodyPanelShareTheRoomBeyondTheDesign)
{
    OpenFile();
    marvik::frm32Plan form;
    form.Setup();
    const auto twips = [](int pixels) { return widgets::PixelsToTwips(pixels); };
    const auto pixels = [](int twips) { return widgets::TwipsToPixels(twips); };
    form.show();
    form.resize(widgets::SizeFromTwips(12000, 9000));
    // Worked from the real pixel width, so rounding agrees with the form. In twips: 12000 - 9360
    // leaves 2640, a third is 880, so the list is 4255 wide and the panel starts at 4690.
    const int third = int(std::lround((form.width() - pixels(9360)) / 3.0));
    // Of the 630 twips, 30 are the gap at the foot, which leaves 600 above the panel.
    EXPECT_EQ(twips(form.SSPanel1()->height()), 9000 - 630);
    EXPECT_EQ(twips(form.txtBody()->height()), 9000 - 630 - 435);
    EXPECT_EQ(form.lstSections()->width(), pixels(3375) + third);
    EXPECT_EQ(form.SSPanel1()->x(), pixels(3810) + third);
    // QRect::right() is the last column inside, x + width - 1, so one is added to get the edge.
    EXPECT_EQ(form.SSPanel1()->geometry().right() + 1, form.width() - pixels(120));
    EXPECT_EQ(form.txtBody()->width(), form.SSPanel1()->width());
    EXPECT_EQ(form.txtHeading()->geometry().right(), form.SSPanel1()->geometry().right());
    // Both sides are now smaller than the design, where the room to share would be negative.
    form.resize(widgets::SizeFromTwips(3990, 1200));
    EXPECT_EQ(twips(form.SSPanel1()->height()), 5340);
    // The designed width: 3810 + 5430 + 120 gives the 9360 used above.
    EXPECT_EQ(twips(form.SSPanel1()->width()), 5430);
    EXPECT_EQ(twips(form.lstSections()->width()), 3375);
}

} // namespace
