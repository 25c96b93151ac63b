/*
 * Drives the worksheet for Resource Management Areas through its controls and compares the list,
 * the two editors and the Items table with what is expected. A test opens a file, stores its areas
 * and then shows the form, so that the form finds them when it fills its list. Typing changes the
 * current area in memory, and choosing another area or leaving the worksheet writes it; the tests
 * therefore look at the screen, at CurrentRMA and at the database separately. The last test uses
 * the frame window in place of the fixture's own form.
 */
#include "SetupFixture.h"

#include "frame/UIMode.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c0Item.h"
#include "model/g0Items.h"
#include "model/g13RMAs.h"
#include "platform/richedit/RichEdit.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/setup/frm13RMAs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The helpers look the controls up by object name when called and keep no pointers. They
// dereference form without a check, so ShowForm has to run first.
class AreasWorksheet : public SetupFixture
{
protected:
    void TearDown() override
    {
        // The form goes before the base class cleans up, because it works on the file that the
        // fixture opened.
        form.reset();
        SetupFixture::TearDown();
    }
    // Areas with these names and bodies, stored.
    void AddAreas(const QStringList& names)
    {
        for (const QString& name : names)
            g13RMAs::NewRMA(name, g0Items::EmptyRtf());
        g13RMAs::SaveRMAs();
    }
    void ShowForm()
    {
        form = std::make_unique<tovala::frm13RMAs>();
        form->Setup();
        form->show();
        // Qt gives keyboard focus within the active window, so without this the hasFocus check
        // after an Add could fail.
        QApplication::setActiveWindow(form.get());
    }
    ItemListBox* List() const { return form->findChild<ItemListBox*>(QStringLiteral("lstRMAs")); }
    MultiLineTextBox* Heading() const
    {
        return form->findChild<MultiLineTextBox*>(QStringLiteral("txtHeading"));
    }
    richedit::RichEdit* Body() const
    {
        return form->findChild<richedit::RichEdit*>(QStringLiteral("txtBody"));
    }
    QPushButton* Button(const char* name) const
    {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QStringList Entries() const
    {
        QStringList texts;
        for (int i = 0; i < List()->ListCount(); ++i)
            texts << List()->List(i);
        return texts;
    }
    // Reads the table and not the model, so that a test can tell a name that is merely typed from
    // one that is written.
    QString StoredHeading(qint32 key)
    {
        return Value(QStringLiteral("SELECT Heading FROM Items WHERE ItemKey = ?1"), {key})
            .toString();
    }

    std::unique_ptr<tovala::frm13RMAs> form;
};

TEST_F(AreasWorksheet, AFileWithoutAreasShowsAnEmptyListAndClosedEditors)
{
    OpenFile();
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w13"));
    EXPECT_EQ(List()->ListCount(), 0);
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_FALSE(Heading()->isEnabled());
    EXPECT_FALSE(Body()->isEnabled());
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblInstructions"))->text(),
              QStringLiteral("Add a Resource Management Area (RMA) to the list by clicking the "
                             "Add RMA button below.  Then type the RMA name and those objectives "
                             "relevant to fire management in the boxes on the right.\nRefer to "
                             "appropriate land or forest management plan(s)."));
    ExpectCaptionsFit(form.get());
}

TEST_F(AreasWorksheet, TheFirstAreaIsShownWithoutAnythingChanged)
{
    OpenFile();
    AddAreas({QStringLiteral("Timber Lands"), QStringLiteral("Wilderness")});
    g0Items::ReleaseItemCache();
    ShowForm();
    EXPECT_EQ(Entries(), (QStringList{"Timber Lands", "Wilderness"}));
    EXPECT_EQ(List()->ListIndex(), 0);
    EXPECT_EQ(Heading()->Text(), QStringLiteral("Timber Lands"));
    EXPECT_TRUE(Heading()->isEnabled());
    EXPECT_TRUE(Body()->isEnabled());
    // Filling the boxes must not count as an edit, so the area is still clean and the mode depth
    // is 0 once the form is up.
    EXPECT_FALSE(form->CurrentRMA()->IsDirty());
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    // A single line means that the first area was selected once, not again for the second entry.
    EXPECT_EQ(TraceLines(QStringLiteral("lstRMAs_Click")),
              QStringList{QStringLiteral("lstRMAs_Click Timber Lands")});
}

TEST_F(AreasWorksheet, AddGivesANewAreaAtTheEndStoredAtOnceWithTheFocusInItsName)
{
    OpenFile();
    AddAreas({QStringLiteral("Timber Lands")});
    ShowForm();
    Button("cmdAdd")->click();
    EXPECT_EQ(Entries(), (QStringList{"Timber Lands", "New RMA"}));
    EXPECT_EQ(List()->ListIndex(), 1);
    EXPECT_TRUE(Heading()->hasFocus());
    // The key comes from CurrentRMA, so the checks below also show that the new area has become
    // the current one.
    const qint32 key = form->CurrentRMA()->ItemKey();
    EXPECT_EQ(StoredHeading(key), QStringLiteral("New RMA"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = ?1"), {key}).toString(),
              g0Items::EmptyRtf());
    // Positions count from 1: Timber Lands holds 1, so the added area gets 2 while its list index
    // is 1.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT ChildIndex FROM Items WHERE ItemKey = ?1"), {key}).toInt(), 2);
}

TEST_F(AreasWorksheet, TypingTheNameRenamesTheEntryAtOnceAndStopsAtEightyCharacters)
{
    OpenFile();
    ShowForm();
    Button("cmdAdd")->click();
    // Add has left New RMA in the box; once it is emptied, the typed letters alone make up the
    // name.
    Heading()->SetText(QString());
    Type(Heading(), QStringLiteral("Ri"));
    EXPECT_EQ(List()->List(0), QStringLiteral("Ri"));
    Type(Heading(), QStringLiteral("parian"));
    EXPECT_EQ(List()->List(0), QStringLiteral("Riparian"));
    EXPECT_EQ(form->CurrentRMA()->Heading(), QStringLiteral("Riparian"));
    // The box holds the 8 letters of Riparian, so of the 80 typed here 72 fit and the other 8 are
    // dropped.
    Type(Heading(), QString(80, QLatin1Char('x')));
    EXPECT_EQ(Heading()->Text().size(), 80);
    EXPECT_EQ(form->CurrentRMA()->Heading().size(), 80);
}

TEST_F(AreasWorksheet, ChoosingAnotherAreaWritesTheEditedNameAndBodyFirst)
{
    OpenFile();
    AddAreas({QStringLiteral("Timber Lands"), QStringLiteral("Wilderness")});
    ShowForm();
    const qint32 first = form->CurrentRMA()->ItemKey();
    // Ctrl+End puts the cursor behind the existing name, so the typed text is appended to it.
    QTest::keyClick(Heading(), Qt::Key_End, Qt::ControlModifier);
    Type(Heading(), QStringLiteral(" East"));
    Type(Body(), QStringLiteral("Keep fire out."));
    // The table still has the old name here, which proves that the write comes from the change of
    // selection below and not from the typing.
    EXPECT_EQ(StoredHeading(first), QStringLiteral("Timber Lands"));
    List()->SetListIndex(1);
    EXPECT_EQ(StoredHeading(first), QStringLiteral("Timber Lands East"));
    const QString body =
        Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = ?1"), {first}).toString();
    EXPECT_TRUE(body.contains(QStringLiteral("Keep fire out."))) << body.toStdString();
    // The body is stored as RTF, so it has to close with a paragraph mark and the final brace.
    EXPECT_TRUE(body.endsWith(QStringLiteral("\\par }")));
    EXPECT_EQ(Heading()->Text(), QStringLiteral("Wilderness"));
}

TEST_F(AreasWorksheet, DeleteAsksAndTheLastDeletionClosesTheEditors)
{
    OpenFile();
    AddAreas({QStringLiteral("Timber Lands"), QStringLiteral("Wilderness")});
    ShowForm();
    List()->SetListIndex(1);
    // The answer is queued ahead of the click, since the question is asked and answered while
    // click runs.
    fake.QueueAnswer(ui::Answer::No);
    Button("cmdDelete")->click();
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text, QStringLiteral("Do you really want to delete Wilderness"));
    EXPECT_EQ(fake.Messages()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(Entries().size(), 2);

    fake.QueueAnswers({ui::Answer::Yes, ui::Answer::Yes});
    Button("cmdDelete")->click();
    EXPECT_EQ(Entries(), QStringList{"Timber Lands"});
    // The deleted entry was the last one, at index 1, so the selection falls back to index 0 and
    // the editors show that area.
    EXPECT_EQ(List()->ListIndex(), 0);
    EXPECT_EQ(Heading()->Text(), QStringLiteral("Timber Lands"));
    Button("cmdDelete")->click();
    EXPECT_EQ(List()->ListCount(), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ParentKey = 21")), 0);
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_FALSE(Heading()->isEnabled());
    EXPECT_FALSE(Body()->isEnabled());
    EXPECT_EQ(Heading()->Text(), QString());
    // Adding to the emptied list brings the Delete button back, so the closed state is not final.
    Button("cmdAdd")->click();
    EXPECT_TRUE(Button("cmdDelete")->isEnabled());
}

TEST_F(AreasWorksheet, AnEditTypedJustBeforeLeavingIsStoredByTheFrame)
{
    // The frame shows the worksheet here, so form stays null and the helpers that use it cannot be
    // called; the controls are looked up from the worksheet found in the window.
    StartWindow();
    AddAreas({QStringLiteral("Timber Lands")});
    ShowWorksheet(1, 3);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w13"));
    auto* shown = FindInWindow<tovala::frm13RMAs>(QStringLiteral("frm13RMAs"));
    ASSERT_NE(shown, nullptr);
    const qint32 key = shown->CurrentRMA()->ItemKey();
    auto* heading = shown->findChild<MultiLineTextBox*>(QStringLiteral("txtHeading"));
    QTest::keyClick(heading, Qt::Key_End, Qt::ControlModifier);
    Type(heading, QStringLiteral("!"));
    // Nothing is saved by hand and the list selection does not change, so going to another
    // worksheet has to cause the write. The key was read beforehand, and shown is not touched
    // again.
    ShowWorksheet(1, 4);
    EXPECT_EQ(StoredHeading(key), QStringLiteral("Timber Lands!"));
}

} // namespace
