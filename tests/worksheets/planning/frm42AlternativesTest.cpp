/*
 * Drives the alternatives worksheet through its real form: controls are found by object name, keys
 * and clicks are sent to them, and the result is read back from the list, the model and the stored
 * rows. A test first opens a file and seeds alternatives through g51Alternatives, then shows the
 * form, whose list is filled as it is set up. Message boxes go to the shared fake, so an answer
 * has to be queued before the click that asks for it. The label rule is also tested by itself as a
 * table of cases, and one test runs inside the main window to cover saving on a change of
 * worksheet.
 */
#include "PlanningFixture.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c51Alternative.h"
#include "model/g51Alternatives.h"
#include "platform/richedit/RichEdit.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/PlanningWorksheets.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/planning/frm42Alternatives.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <QMenu>
#include <QPushButton>

using namespace tovala;

namespace {

// Holds one form for one test; the helpers below read through it, so they work only after
// ShowForm. The test inside the main window leaves it empty and looks up the window's own form
// instead.
class AlternativesWorksheet : public PlanningFixture
{
protected:
    void SetUp() override
    {
        PlanningFixture::SetUp();
        worksheets_planning::RegisterWorksheets();
    }
    void TearDown() override
    {
        // The form goes before the base tears down. As a plain member it would otherwise live
        // until the fixture's destructor, which googletest runs after TearDown.
        form.reset();
        PlanningFixture::TearDown();
    }

    // Adds alternatives with these labels and names to the open file, after the template's "A".
    void AddAlternatives(const QList<QPair<QString, QString>>& alternatives)
    {
        // The label becomes the part before the dot in a list entry and the name becomes the
        // heading, so {"B", "Direct attack"} is listed as "B. Direct attack" and an empty name
        // gives "B. ".
        for (const auto& [label, name] : alternatives)
            g51Alternatives::NewAlternative(label)->SetHeading(name);
        // Saving comes first, so that the headings set above are stored before the loaded
        // alternatives are released.
        g51Alternatives::SaveAlternatives();
        g51Alternatives::ReleaseAlternatives();
    }
    void ShowForm()
    {
        // Construction and Setup are two steps, and the first test checks their order in the
        // trace. Calling this again would replace the earlier form.
        form = std::make_unique<frm42Alternatives>();
        form->Setup();
    }
    template <typename T> T* Control(const char* name) const
    {
        // findChild gives null when no child has both this object name and this type. Tests that
        // want a readable failure instead of a crash assert on the pointer first.
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    ItemListBox* List() const { return Control<ItemListBox>("lstAlternatives"); }
    QStringList Entries() const
    {
        QStringList texts;
        // List positions count from 0, so the entry at index 0 is the one ListIndex reports as 0.
        for (int i = 0; i < List()->ListCount(); ++i)
            texts << List()->List(i);
        return texts;
    }
    void Click(const char* button) { Control<QPushButton>(button)->click(); }
    qint32 AlternativeCount()
    {
        // Counts rows in the file rather than entries in the list, which tells a deletion that was
        // stored from one that was merely shown.
        return Value(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ParentKey = 26")).toInt();
    }

    std::unique_ptr<frm42Alternatives> form;
};

TEST_F(AlternativesWorksheet, ShowsTheAlternativesWithTheFirstSelectedAndNothingChanged)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("B"), QStringLiteral("Direct attack")}});
    ShowForm();
    EXPECT_EQ(form->objectName(), QStringLiteral("frm42Alternatives"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Strategies"));
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w42"));
    // An entry is the label, a dot, a blank and the name. The template's "A" has no name, so its
    // entry ends in the blank.
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("A. "), QStringLiteral("B. Direct attack")}));
    EXPECT_EQ(List()->ListIndex(), 0);
    EXPECT_TRUE(Control<QFrame>("pnlDetails")->isEnabled());
    EXPECT_EQ(Control<TextBox>("txtLabel")->Text(), QStringLiteral("A"));
    // Filling the boxes must not count as an edit; otherwise just opening the worksheet would
    // leave changes to save.
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        EXPECT_FALSE(alternative->IsDirty()) << alternative->Label().toStdString();
    EXPECT_EQ(TraceLines(QStringLiteral("frm42Alternatives")),
              (QStringList{QStringLiteral("Load frm42Alternatives"),
                           QStringLiteral("frm42Alternatives.Setup")}));
    // Exactly one line is expected: selecting the first entry while the form is set up runs the
    // click handler once, not once per entry added.
    EXPECT_EQ(TraceLines(QStringLiteral("lstAlternatives_Click")),
              QStringList{QStringLiteral("lstAlternatives_Click A. ")});
}

TEST_F(AlternativesWorksheet, GuidelinesAreTheFixedParagraphs)
{
    OpenFile();
    ShowForm();
    auto* guidelines = Control<widgets::FLabel>("FLabel1");
    ASSERT_NE(guidelines, nullptr);
    // The caption is compared with its |CR| marks still in it; the label has to give back the text
    // as it was set, not as it was laid out.
    EXPECT_EQ(guidelines->Caption(), frm42Alternatives::GuidelineText());
    const QString text = frm42Alternatives::GuidelineText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Consider the following when forming "
                                               "alternatives:|CR|- Frequently on large fires a "
                                               "combination of strategies")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("to minimize fire size and firefighter exposure.")));
    EXPECT_EQ(text.count(QStringLiteral("|CR|")), 8);
    // The match is to the letter, so a change of wording in GuidelineText has to be made here as
    // well.
    EXPECT_TRUE(text.contains(QStringLiteral("must be evaluted, as well as")));
}

// One case of the label rule: the number of entries in the list, the full text of the last entry,
// and the label expected for the next alternative.
struct LabelCase
{
    int entries;
    const char* lastEntry;
    const char* next;
};

class NextAlternativeLabel : public ::testing::TestWithParam<LabelCase>
{
};

// The cases describe two branches. A last entry starting with A to Y or a to y gives the following
// letter in the same case; with anything else in first place, the label is "A" moved on by the
// number of entries.
TEST_P(NextAlternativeLabel, FollowsTheLastEntrysLetter)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(frm42Alternatives::NextLabel(c.entries, QString::fromLatin1(c.lastEntry)),
              QString::fromLatin1(c.next));
}

// Worked through: "Y. " gives "Z" whatever the count. After "Z. " the count decides: 3 entries
// give "A" + 3 = "D", and 26 give "A" + 26, which is code 91, "[". A lower-case "z. " with 2
// entries gives a capital "C". "@" lies just below "A" and is no letter, so 1 entry gives "B", not
// the "A" that plain counting up from "@" would give.
INSTANTIATE_TEST_SUITE_P(Cases, NextAlternativeLabel,
                         ::testing::Values(LabelCase{0, "", "A"}, LabelCase{1, "A. Direct", "B"},
                                           LabelCase{4, "Y. ", "Z"}, LabelCase{2, "y. ", "z"},
                                           LabelCase{26, "Z. ", "["}, LabelCase{3, "Z. ", "D"},
                                           LabelCase{5, "Z. Ridge", "F"}, LabelCase{2, "z. ", "C"},
                                           LabelCase{3, "7. Hold", "D"}, LabelCase{3, "B. ", "C"},
                                           LabelCase{2, "", "C"}, LabelCase{1, "@", "B"}));

TEST_F(AlternativesWorksheet, AddingGivesTheNextLetterWithItsOutcomesAndSelectsIt)
{
    OpenFile();
    ShowForm();
    Click("cmdAdd");
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("A. "), QStringLiteral("B. ")}));
    EXPECT_EQ(List()->ListIndex(), 1);
    ASSERT_NE(form->CurrentAlternative(), nullptr);
    const qint32 key = form->CurrentAlternative()->ItemKey();
    // The item data ties the entry to its row by key, which keeps working when labels are changed
    // or repeated.
    EXPECT_EQ(List()->ItemData(1), key);
    EXPECT_EQ(Control<TextBox>("txtLabel")->Text(), QStringLiteral("B"));
    // The label is stored in ItemName; the name the user types goes to Heading.
    EXPECT_EQ(Value(QStringLiteral("SELECT ItemName FROM Items WHERE ItemKey = ?1"), {key}),
              QVariant(QStringLiteral("B")));
    // The three outcomes must exist as soon as the alternative does, because the outcomes
    // worksheet offers up to three for an alternative.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT COUNT(*) FROM Outcomes WHERE ParentKey = ?1"), {key}).toInt(),
        3);
    // Whatever pointer and mode the handler uses while it works, it has to leave the default
    // pointer and user mode behind.
    EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Default);
    EXPECT_TRUE(UIMode::InUserMode());
    EXPECT_FALSE(TraceLines(QStringLiteral("frm42Alternatives.cmdAdd_Click")).isEmpty());
}

TEST_F(AlternativesWorksheet, TypingTheLabelAndNameUpdatesTheEntryAtOnceAndIsStoredOnSelection)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("B"), QString()}});
    ShowForm();
    TextBox* label = Control<TextBox>("txtLabel");
    // The box is emptied first so that the "Q" typed next is the whole label and does not join the
    // "A" already there.
    label->SetText(QString());
    Type(label, QStringLiteral("Q"));
    Type(Control<TextBox>("txtName"), QStringLiteral("Confine"));
    EXPECT_EQ(List()->List(0), QStringLiteral("Q. Confine"));
    // Kept in a variable because CurrentAlternative changes with the selection below, while the
    // checks still concern the alternative that was edited.
    const auto first = form->CurrentAlternative();
    EXPECT_EQ(first->ItemName(), QStringLiteral("Q"));
    EXPECT_EQ(first->Heading(), QStringLiteral("Confine"));
    EXPECT_TRUE(first->IsDirty());

    // Moving the selection is what saves: the alternative is dirty before this line, and
    // afterwards it is not and its heading is in the file.
    List()->SetListIndex(1);
    EXPECT_FALSE(first->IsDirty());
    EXPECT_EQ(
        Value(QStringLiteral("SELECT Heading FROM Items WHERE ItemKey = ?1"), {first->ItemKey()}),
        QVariant(QStringLiteral("Confine")));
    EXPECT_EQ(Control<TextBox>("txtLabel")->Text(), QStringLiteral("B"));
}

TEST_F(AlternativesWorksheet, LongLabelsAndNamesAreTakenWhole)
{
    OpenFile();
    ShowForm();
    // Long enough to show up a length limit in the box or the column, since the stored heading
    // must equal the full 300 characters.
    const QString longName(300, QLatin1Char('n'));
    Type(Control<TextBox>("txtName"), longName);
    // Saves without a change of selection, so the alternative on screen is still the current one
    // when its key is read below.
    form->SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT Heading FROM Items WHERE ItemKey = ?1"),
                    {form->CurrentAlternative()->ItemKey()}),
              QVariant(longName));
}

TEST_F(AlternativesWorksheet, TypingTheDescriptionSetsTheBody)
{
    OpenFile();
    ShowForm();
    richedit::RichEdit* body = Control<richedit::RichEdit>("txtBody");
    Type(body, QStringLiteral("Flank"));
    // The body is held as RTF, so the typed word is looked for inside it, and the text has to keep
    // its closing paragraph mark and brace.
    EXPECT_TRUE(form->CurrentAlternative()->Body().contains(QStringLiteral("Flank")));
    EXPECT_TRUE(form->CurrentAlternative()->Body().endsWith(QStringLiteral("\\par }")));
}

TEST_F(AlternativesWorksheet, DeletingAfterYesRemovesItAndSelectsTheFollowingEntry)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("B"), QStringLiteral("Bravo")},
                     {QStringLiteral("C"), QStringLiteral("Charlie")}});
    ShowForm();
    List()->SetListIndex(1);
    // Read before the deletion, because afterwards the current alternative is a different one.
    const qint32 key = form->CurrentAlternative()->ItemKey();
    // The question is asked during the click, so the answer must already be waiting.
    fake.QueueAnswer(ui::Answer::Yes);
    Click("cmdDelete");
    ASSERT_EQ(fake.Messages().size(), 1u);
    const ui::Message& asked = fake.Messages().front();
    EXPECT_EQ(asked.text, QStringLiteral("Do you really want to delete B. Bravo"));
    EXPECT_EQ(asked.title, QStringLiteral("Delete"));
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(asked.icon, ui::Icon::Critical);
    // The second of the two buttons is No, so confirming the box without choosing keeps the
    // alternative.
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("A. "), QStringLiteral("C. Charlie")}));
    // The index stays at 1 but means another entry: "C. Charlie" has moved up from 2 into the
    // place of "B. Bravo".
    EXPECT_EQ(List()->ListIndex(), 1);
    EXPECT_EQ(form->CurrentAlternative()->Heading(), QStringLiteral("Charlie"));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemKey = ?1"), {key}).toInt(),
              0);
    // The outcomes belong to the alternative through ParentKey and must go with it, or rows
    // without a parent would remain.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT COUNT(*) FROM Outcomes WHERE ParentKey = ?1"), {key}).toInt(),
        0);
    EXPECT_TRUE(UIMode::InUserMode());
}

TEST_F(AlternativesWorksheet, DeletingTheLastEntrySelectsTheNewLast)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("B"), QStringLiteral("Bravo")}});
    ShowForm();
    List()->SetListIndex(1);
    fake.QueueAnswer(ui::Answer::Yes);
    Click("cmdDelete");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("A. ")});
    // Entry 1 of two was deleted, so index 1 no longer exists and the selection falls back to 0,
    // the new last entry.
    EXPECT_EQ(List()->ListIndex(), 0);
    EXPECT_EQ(form->CurrentAlternative()->ItemName(), QStringLiteral("A"));
}

TEST_F(AlternativesWorksheet, AnsweringNoKeepsTheAlternativeAndTheSelection)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("B"), QStringLiteral("Bravo")}});
    ShowForm();
    List()->SetListIndex(1);
    fake.QueueAnswer(ui::Answer::No);
    Click("cmdDelete");
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("A. "), QStringLiteral("B. Bravo")}));
    EXPECT_EQ(List()->ListIndex(), 1);
    EXPECT_EQ(form->CurrentAlternative()->Heading(), QStringLiteral("Bravo"));
    // Checked in the file as well as in the list, since an entry that merely stays visible would
    // not prove that the row was kept.
    EXPECT_EQ(AlternativeCount(), 2);
}

TEST_F(AlternativesWorksheet, TheDecisionsAlternativeCannotBeDeleted)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("B"), QStringLiteral("Bravo")}});
    ShowForm();
    List()->SetListIndex(1);
    // Marks this alternative as the decision. No answer is queued, because the form has to refuse
    // with a plain OK message before it asks anything.
    g51Alternatives::SetSelectedAlternative(*form->CurrentAlternative());
    Click("cmdDelete");
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages().front().text, QStringLiteral("Cannot delete selected Alternative"));
    EXPECT_EQ(fake.Messages().front().buttons, ui::Buttons::OK);
    EXPECT_TRUE(fake.Messages().front().title.isEmpty());
    EXPECT_EQ(AlternativeCount(), 2);
    EXPECT_EQ(List()->ListCount(), 2);
}

TEST_F(AlternativesWorksheet, DeletingTheOnlyAlternativeLeavesANewA)
{
    OpenFile();
    ShowForm();
    // The replacement is also listed as "A. ", so comparing entries could not tell it from the old
    // one; this is kept to compare the alternatives themselves.
    const auto old = form->CurrentAlternative();
    // Gives the old alternative a name that is typed but not yet saved, so the query below would
    // find it if the deletion stored the pending edit and left the row.
    Type(Control<TextBox>("txtName"), QStringLiteral("Old"));
    fake.QueueAnswer(ui::Answer::Yes);
    Click("cmdDelete");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("A. ")});
    EXPECT_EQ(List()->ListIndex(), 0);
    ASSERT_NE(form->CurrentAlternative(), nullptr);
    EXPECT_NE(form->CurrentAlternative(), old);
    EXPECT_EQ(form->CurrentAlternative()->Heading(), QString());
    EXPECT_EQ(AlternativeCount(), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Heading = 'Old'")).toInt(), 0);
    EXPECT_TRUE(UIMode::InUserMode());
}

TEST_F(AlternativesWorksheet, AFileWithoutAlternativesShowsAnEmptyListAndAddsA)
{
    OpenFile();
    // Goes through the model, because the form puts a new "A" in place of the last alternative and
    // so cannot produce a file without one.
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        g51Alternatives::DeleteAlternative(alternative->ItemKey());
    ASSERT_EQ(AlternativeCount(), 0);
    ShowForm();
    EXPECT_EQ(List()->ListCount(), 0);
    EXPECT_FALSE(Control<QFrame>("pnlDetails")->isEnabled());
    EXPECT_EQ(form->CurrentAlternative(), nullptr);
    // With nothing selected, deleting and saving both have to do nothing: no question, no refusal
    // and no access through the null current alternative.
    Click("cmdDelete");
    form->SaveChanges();
    EXPECT_TRUE(fake.Messages().empty());

    Click("cmdAdd");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("A. ")});
    // The details were disabled while there was nothing to edit and have to come back with the
    // first alternative.
    EXPECT_TRUE(Control<QFrame>("pnlDetails")->isEnabled());
    EXPECT_EQ(AlternativeCount(), 1);
}

TEST_F(AlternativesWorksheet, FocusSelectsTheLabelsFirstCharacterAndTheWholeName)
{
    OpenFile();
    ShowForm();
    form->show();
    QApplication::setActiveWindow(form.get());
    TextBox* label = Control<TextBox>("txtLabel");
    TextBox* name = Control<TextBox>("txtName");
    // Two characters are needed here: with a one-letter label, selecting the first character and
    // selecting the whole text would look the same.
    label->SetText(QStringLiteral("AB"));
    name->SetText(QStringLiteral("Full suppression"));
    label->setFocus();
    // Lets the focus change be delivered before the selection is read; some platforms grant no
    // focus at all, and the test is then skipped rather than failed.
    QApplication::processEvents();
    if (!label->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    EXPECT_EQ(label->selectedText(), QStringLiteral("A"));
    name->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(name->selectedText(), QStringLiteral("Full suppression"));
}

TEST_F(AlternativesWorksheet, NameTypedJustBeforeMovingOnIsStoredByTheFrame)
{
    StartWindow();
    // Top menu 4, worksheet 2 is this form, matching the "w42" checked next.
    ShowWorksheet(4, 2);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w42"));
    EXPECT_TRUE(window->mnuTop(4)->isEnabled());
    EXPECT_TRUE(window->mnuWorksheet(2)->isChecked());
    // The checks in the menu must be exclusive: of the six worksheets, number 2 alone is marked.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(window->mnuWorksheet(n)->isChecked(), n == 2) << n;
    auto* shown = FindInWindow<frm42Alternatives>(QStringLiteral("frm42Alternatives"));
    ASSERT_NE(shown, nullptr);
    // The key is taken now because the form is gone from the window once the next worksheet is
    // shown.
    const qint32 key = shown->CurrentAlternative()->ItemKey();
    Type(shown->findChild<TextBox*>(QStringLiteral("txtName")), QStringLiteral("Perimeter"));

    // Nothing here calls SaveChanges; the frame itself has to save the edit before it lets the
    // form go.
    ShowWorksheet(4, 3);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w43"));
    EXPECT_EQ(FindInWindow<frm42Alternatives>(QStringLiteral("frm42Alternatives")), nullptr);
    EXPECT_EQ(Value(QStringLiteral("SELECT Heading FROM Items WHERE ItemKey = ?1"), {key}),
              QVariant(QStringLiteral("Perimeter")));
}

TEST_F(AlternativesWorksheet, FixedCaptionsReadAsDesignedAndShowWhole)
{
    OpenFile();
    ShowForm();
    // The comparison includes the two blanks before "Alternative", so trimming them in the form
    // fails here.
    EXPECT_EQ(Control<QLabel>("lblTheme")->text(),
              QStringLiteral("Describe the general theme of the  Alternative and what strategies "
                             "would be used to implement it."));
    EXPECT_EQ(Control<QLabel>("lblGuidelines")->text(),
              QStringLiteral("Guidelines for developing alternatives:"));
    // In Qt the ampersand marks the shortcut letter and stays part of text(), so it belongs in the
    // expected caption.
    EXPECT_EQ(Control<QPushButton>("cmdAdd")->text(), QStringLiteral("&Add New Alternative"));
    EXPECT_EQ(Control<QPushButton>("cmdDelete")->text(), QStringLiteral("&Delete Alternative"));
    ExpectCaptionsFit(form.get());
}

TEST_F(AlternativesWorksheet, TheNextLabelFollowsOnlyTheLastEntry)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("C"), QString()}, {QStringLiteral("B"), QString()}});
    ShowForm();
    Click("cmdAdd");
    // The last entry is "B", so the next label is "C" although a "C" is already there: labels may
    // repeat, and the rule neither sorts the list nor looks for gaps.
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("A. "), QStringLiteral("C. "),
                                      QStringLiteral("B. "), QStringLiteral("C. ")}));
    EXPECT_EQ(List()->ListIndex(), 3);
}

// After a last entry "Z" in a short list, the letter counts the entries.
TEST_F(AlternativesWorksheet, AddingAfterALastZCountsTheEntries)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("B"), QString()}, {QStringLiteral("Z"), QString()}});
    ShowForm();
    Click("cmdAdd");
    // Three entries stand in the list when the button is pressed, so the label is "A" + 3 = "D".
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("A. "), QStringLiteral("B. "),
                                      QStringLiteral("Z. "), QStringLiteral("D. ")}));
    EXPECT_EQ(form->CurrentAlternative()->ItemName(), QStringLiteral("D"));
}

// The guidelines are longer than their panel has room for at the designed size: the panel
// scrolls to their end rather than cutting them off.
TEST_F(AlternativesWorksheet, TheGuidelinesScrollToTheirEndWhereThePanelIsTooShort)
{
    OpenFile();
    ShowForm();
    // A twip is 1/1440 inch, so at 96 dots per inch this is 792 by 543 pixels.
    form->resize(widgets::SizeFromTwips(11880, 8145));
    form->show();
    // Sizes and scroll ranges are settled only once the window is laid out and shown, so the
    // measurements wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* panel = Control<QScrollArea>("pnlGuidelines");
    ASSERT_NE(panel, nullptr);
    auto* guidelines = Control<widgets::FLabel>("FLabel1");
    ASSERT_EQ(panel->widget(), guidelines);
    // The text is laid out whole at the panel's width, however tall that makes it.
    EXPECT_GE(guidelines->height(), guidelines->heightForWidth(panel->viewport()->width()));
    EXPECT_EQ(guidelines->width(), panel->viewport()->width());
    // Font sizes differ between platforms, so the text may fit after all; a scroll bar is required
    // only when it does not. Its range is then the hidden part: a text 300 high in a viewport of
    // 200 gives a maximum of 100.
    if (guidelines->height() > panel->viewport()->height()) {
        QScrollBar* bar = panel->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->maximum(), guidelines->height() - panel->viewport()->height());
    }
    EXPECT_LE(panel->geometry().bottom(), form->height());
}

TEST_F(AlternativesWorksheet, DeletingTheFirstEntryShowsTheOneThatFollowed)
{
    OpenFile();
    AddAlternatives({{QStringLiteral("B"), QStringLiteral("Bravo")}});
    ShowForm();
    fake.QueueAnswer(ui::Answer::Yes);
    Click("cmdDelete");
    // The first entry was selected when the form opened, so no selection is made before deleting.
    // Index 0 is kept and now means "B. Bravo".
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("B. Bravo")});
    EXPECT_EQ(List()->ListIndex(), 0);
    ASSERT_NE(form->CurrentAlternative(), nullptr);
    EXPECT_EQ(form->CurrentAlternative()->Heading(), QStringLiteral("Bravo"));
    // The boxes are checked too, because the index does not change here and a form that refreshed
    // only on a new index would still show the deleted alternative.
    EXPECT_EQ(Control<TextBox>("txtLabel")->Text(), QStringLiteral("B"));
    EXPECT_EQ(Control<TextBox>("txtName")->Text(), QStringLiteral("Bravo"));
}

} // namespace
