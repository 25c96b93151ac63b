/*
 * Checks the two worksheets that edit a tree of named items with descriptions, safety issues (w32)
 * and objectives (w33), through one fixture template. A grid lists the nodes, and the row made
 * current decides which node the name box and the description edit. Typing changes the node and
 * its grid row at once, while the Objectives table is written when the user moves to another row,
 * saves or leaves the worksheet. Tests therefore compare the grid, the current node and the table
 * separately. Some run on a form made directly, others through the main window, where switching
 * worksheets does the saving.
 */
#include "PlanningFixture.h"

#include "frame/UIMode.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c41Objective.h"
#include "model/g13RMAs.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "platform/grid/FlexGrid.h"
#include "platform/richedit/RichEdit.h"
#include "platform/rtf/Rtf.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"
#include "worksheets/planning/frm32SafetyIssues.h"
#include "worksheets/planning/frm33Objectives.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QtTest/QTest>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace tovala;

namespace {

// Red 192, green 255, blue 192, the colour also checked as a pixel below. Red and blue are equal,
// so the value reads the same in either byte order.
constexpr long kGreen = 0xC0FFC0;

// What both tree worksheets are tested through.
template <typename Form> class TreeWorksheet : public PlanningFixture
{
protected:
    // The form has to go while the fixture's file and services are still up. Left to the member's
    // own destruction, it would outlive the base TearDown.
    void TearDown() override
    {
        form.reset();
        PlanningFixture::TearDown();
    }
    // Creates the form and fills it but does not put it on screen. A test that needs pixels calls
    // show itself.
    void ShowForm()
    {
        form = std::make_unique<Form>();
        form->Setup();
    }
    template <typename T> T* Control(const char* name) const
    {
        // The word "template" is required because the type of form depends on the class's
        // parameter.
        return form->template findChild<T*>(QString::fromLatin1(name));
    }
    grid::FlexGrid* Grid() const { return Control<grid::FlexGrid>("Grid1"); }
    TextBox* Name() const { return Control<TextBox>("txtName"); }
    richedit::RichEdit* Body() const { return Control<richedit::RichEdit>("txtBody"); }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    QString LabelText(const char* name) const { return Control<QLabel>(name)->text(); }
    // Starts below the header row. The texts keep their indent, so an item under a category begins
    // with four spaces.
    QStringList GridTexts() const
    {
        QStringList texts;
        for (int row = 1; row < Grid()->Rows(); ++row)
            texts << Grid()->TextMatrix(row, 0);
        return texts;
    }
    // The user clicks a grid row.
    void ClickRow(int row) { Grid()->SetRow(row); }
    // The column name is put into the SQL text because only values can be bound as parameters. The
    // tests take an invalid result for key's own column to mean that the row is gone.
    QVariant Objective(qint32 key, const char* field)
    {
        return Value(QStringLiteral("SELECT %1 FROM Objectives WHERE Key = ?1")
                         .arg(QString::fromLatin1(field)),
                     {key});
    }
    // Counts the ratings that refer to an item, to prove that deleting the item removes them as
    // well.
    qint32 Scores(qint32 criterion)
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM Scores WHERE CriterionKey = ?1"),
                     {criterion})
            .toInt();
    }
    void AddScore(qint32 criterion)
    {
        Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value) VALUES (?1, "
                            "?2, 5)"),
             {1, criterion});
    }

    // Stays null in tests that work through the main window, which makes its own form.
    std::unique_ptr<Form> form;

public:
    // Public so that the free function TraceOfAVisit can read the trace from outside the fixture.
    QStringList AllTraceLines() const { return TraceLines(QString()); }
};

using SafetyIssuesWorksheet = TreeWorksheet<frm32SafetyIssues>;
using ObjectivesWorksheet = TreeWorksheet<frm33Objectives>;

// ---- Both ----

// The instructions and the form's other labels above the grid end above it.
void ExpectTopLabelsAboveTheGrid(const QWidget* form, const QStringList& labels)
{
    const int gridTop = form->findChild<grid::FlexGrid*>(QStringLiteral("Grid1"))->y();
    const int panelTop = form->findChild<QWidget*>(QStringLiteral("pnlHeader(0)"))->y();
    for (const QString& name : labels) {
        const QLabel* label = form->findChild<QLabel*>(name);
        // A failed assertion leaves only this helper, before the null label is used; the calling
        // test goes on.
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_LT(label->geometry().bottom(), gridTop) << name.toStdString();
        EXPECT_LT(label->geometry().bottom(), panelTop) << name.toStdString();
    }
}

TEST_F(SafetyIssuesWorksheet, CaptionsShowWholeAndTheInstructionsEndAboveTheGrid)
{
    OpenFile();
    ShowForm();
    ExpectCaptionsFit(form.get());
    ExpectTopLabelsAboveTheGrid(form.get(), {QStringLiteral("lblInstructions")});
    EXPECT_EQ(Control<QLabel>("lblInstructions")->palette().color(QPalette::Window),
              QColor(255, 255, 192));
    EXPECT_LT(Control<QLabel>("Label1(1)")->geometry().bottom(),
              Control<widgets::FLabel>("FLabel1")->y());
    // The two buttons must not overlap, with Add on the left.
    EXPECT_LT(Button("cmdAdd")->geometry().right(), Button("cmdDelete")->x());
}

// The row the name box and the description edit stays highlighted while they have the focus,
// and a name cut by the grid's width shows whole where the pointer rests on it.
TEST_F(ObjectivesWorksheet, TheRowTheBoxesEditIsHighlightedAndACutNameShowsWholeAsItsTooltip)
{
    OpenFile();
    ShowForm();
    // The width matters: the last part of the test counts on some names being too long for it.
    form->resize(widgets::SizeFromTwips(11880, 8145));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    grid::FlexGrid* grid = Grid();
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    // Right of any text, in the margin the cell leaves before its line.
    auto colourOf = [grid](int row) {
        // Two pixels in from the right edge, at half the row's height. Row positions are in twips
        // and the image is in pixels, hence the conversion.
        const QPoint at(grid->viewport()->width() - 2,
                        widgets::TwipsToPixels(grid->RowPos(row) + grid->RowHeight(row) / 2));
        // Draws the grid afresh at each call, so the colour is the one for the row current at that
        // moment.
        return grid->viewport()->grab().toImage().pixelColor(at);
    };
    EXPECT_EQ(colourOf(1), highlight) << "the first category, on screen at the start";
    ClickRow(3);
    ASSERT_EQ(form->CurrentNode(), form->RowNode(3));
    // The grid has lost the focus to the boxes, yet its row must still have the colour of an
    // active selection.
    EXPECT_FALSE(grid->hasFocus());
    EXPECT_EQ(colourOf(3), highlight);
    EXPECT_EQ(colourOf(1), QColor(192, 255, 192)) << "a category not current is green again";
    EXPECT_NE(colourOf(2), highlight);

    // The grid cuts some of the template's objective names; each shows whole as a tooltip.
    int cut = 0;
    for (int row = 1; row < grid->Rows(); ++row) {
        if (!grid->IsTextCut(row, 0))
            continue;
        ++cut;
        // A row out of view has no point for the pointer to rest on, so it is scrolled in before
        // its position is read.
        grid->ShowCell(row, 0);
        const QPoint at(8, widgets::TwipsToPixels(grid->RowPos(row) + grid->RowHeight(row) / 2));
        // The cell's text carries the indent of its level; the tooltip shows the name without it.
        EXPECT_EQ(TipOver(grid->viewport(), at), grid->TextMatrix(row, 0).trimmed()) << row;
    }
    // Without this the loop could pass by finding no cut name to check.
    EXPECT_GT(cut, 0) << "no name is cut at the designed width";
}

TEST_F(ObjectivesWorksheet, CaptionsShowWholeAndTheNotesEndAboveTheGrid)
{
    OpenFile();
    ShowForm();
    ExpectCaptionsFit(form.get());
    ExpectTopLabelsAboveTheGrid(form.get(),
                                {QStringLiteral("lblInstructions"), QStringLiteral("lblNotes")});
    for (const char* yellow : {"lblInstructions", "lblNotes", "cboRMAs"})
        EXPECT_EQ(Control<QWidget>(yellow)->palette().color(QPalette::Window),
                  QColor(255, 255, 192))
            << yellow;
    EXPECT_LT(Control<QLabel>("Label2(1)")->geometry().bottom(), Control<QLabel>("Label2(0)")->y());
    EXPECT_LT(Control<QLabel>("Label2(0)")->geometry().bottom(),
              Control<ItemComboBox>("cboRMAs")->y());
    EXPECT_LT(Control<ItemComboBox>("cboRMAs")->geometry().bottom(),
              Control<richedit::RichEdit>("txtGuidelines")->y());
    EXPECT_LT(Button("cmdAdd")->geometry().right(), Button("cmdDelete")->x());
}

// Showing each worksheet of the Situation and Objectives sections through the main window
// checks its own Worksheet menu item only, enables the Edit menu and traces its Setup once.
TEST_F(SafetyIssuesWorksheet, EachWorksheetChecksItsOwnMenuItemAndEnablesTheEditMenu)
{
    struct Shown
    {
        int section;
        int tab;
        const char* id;
        const char* form;
    };
    // w32 comes twice, second and last, which is why its Setup is expected two times in the trace
    // and that of the others once.
    const Shown shownInTurn[] = {
        {2, 2, "w22", "frm22General"},      {2, 3, "w23", "frm23Situation"},
        {3, 2, "w32", "frm32SafetyIssues"}, {3, 3, "w33", "frm33Objectives"},
        {3, 2, "w32", "frm32SafetyIssues"},
    };
    StartWindow();
    for (const Shown& shown : shownInTurn) {
        ShowWorksheet(shown.section, shown.tab);
        EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QString::fromLatin1(shown.id));
        EXPECT_NE(FindInWindow<QWidget>(QString::fromLatin1(shown.form)), nullptr) << shown.id;
        // All six items are looked at, so a check mark left behind by the worksheet shown before
        // fails too. For w23 only item 3 may be checked.
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(window->mnuWorksheet(n)->isChecked(), n == shown.tab)
                << shown.id << " item " << n;
        EXPECT_TRUE(window->mnuTop(4)->isEnabled()) << shown.id;
    }
    for (const char* form : {"frm22General", "frm23Situation", "frm33Objectives"})
        EXPECT_EQ(TraceLines(QString::fromLatin1(form) + QStringLiteral(".Setup")).size(), 1)
            << form;
    EXPECT_EQ(TraceLines(QStringLiteral("frm32SafetyIssues.Setup")).size(), 2);
}

// ---- Safety issues ----

TEST_F(SafetyIssuesWorksheet, OpensOnTheRootRowWithDeleteDisabled)
{
    OpenFile();
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w32"));
    EXPECT_EQ(Grid()->Cols(), 1);
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("Safety Issue"));
    EXPECT_EQ(GridTexts(), QStringList{QStringLiteral("Safety Issues")});
    EXPECT_EQ(Grid()->CellBackColor(1, 0), kGreen);
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_EQ(Name()->Text(), QStringLiteral("Safety Issues"));
    EXPECT_EQ(LabelText("lblName"), QStringLiteral("Category"));
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_EQ(Button("cmdAdd")->text(), QStringLiteral("&Add Issue"));
    EXPECT_EQ(LabelText("Label3"), QStringLiteral("Safety Issues"));
    EXPECT_TRUE(LabelText("lblInstructions")
                    .startsWith(QStringLiteral("List and describe specific Safety issues.\n")));
    EXPECT_TRUE(Control<widgets::FLabel>("FLabel1")->PlainText().startsWith(
        QStringLiteral("Do not list issues that are present on every fire.  Emphasize")));
    // Filling the boxes from a node must not count as an edit.
    for (const auto& node : *g42SafetyIssues::AllSafetyIssues())
        EXPECT_FALSE(node->IsDirty()) << node->ItemKey();
    // Setup has to leave the program in user mode, whatever mode it uses while it fills the
    // controls.
    EXPECT_TRUE(UIMode::InUserMode());
}

TEST_F(SafetyIssuesWorksheet, AddPutsANewUnnamedIssueLastUnderTheRootWithPriorityTen)
{
    OpenFile();
    ShowForm();
    Button("cmdAdd")->click();
    ASSERT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Grid()->Row(), 2);
    // Only the indent of a child row, since the new issue has no name yet.
    EXPECT_EQ(Grid()->TextMatrix(2, 0), QStringLiteral("    "));
    EXPECT_TRUE(Name()->Text().isEmpty());
    EXPECT_EQ(LabelText("lblName"), QStringLiteral("Issue"));
    EXPECT_TRUE(Button("cmdDelete")->isEnabled());
    const qint32 first = form->CurrentNode()->ItemKey();
    EXPECT_EQ(form->CurrentNode()->Priority(), 10);
    // Key 2 is the root of the safety issues in the Objectives table.
    EXPECT_EQ(Objective(first, "ParentKey").toInt(), 2);

    // With an issue current, the next one is again a child of the root, placed last.
    Button("cmdAdd")->click();
    ASSERT_EQ(Grid()->Rows(), 4);
    EXPECT_EQ(Grid()->Row(), 3);
    const qint32 second = form->CurrentNode()->ItemKey();
    EXPECT_EQ(Objective(second, "ParentKey").toInt(), 2);
    // Order is kept in links: a parent's ChildKey names its first child and each SiblingKey the
    // next one. Adding an issue last therefore also changes the row of the issue before it.
    EXPECT_EQ(Objective(first, "SiblingKey").toInt(), second);
    EXPECT_EQ(Objective(second, "Priority").toInt(), 10);
}

TEST_F(SafetyIssuesWorksheet, TypedNameShowsInTheGridAtOnceAndIsWrittenOnMovingOn)
{
    OpenFile();
    ShowForm();
    Button("cmdAdd")->click();
    const qint32 key = form->CurrentNode()->ItemKey();
    Type(Name(), QStringLiteral("Snags"));
    EXPECT_EQ(Grid()->TextMatrix(2, 0), QStringLiteral("    Snags"));
    // The grid already shows the name, but the table must wait until the user moves on.
    EXPECT_NE(Objective(key, "Name").toString(), QStringLiteral("Snags"));
    Type(Body(), QStringLiteral("Burned trees"));
    // Making another row current is what writes both the name and the description.
    ClickRow(1);
    EXPECT_EQ(Objective(key, "Name").toString(), QStringLiteral("Snags"));
    // Looked for inside the field, because an explanation is kept as RTF with its markup around
    // the words.
    EXPECT_TRUE(Objective(key, "Explanation").toString().contains(QStringLiteral("Burned trees")));
    EXPECT_EQ(Name()->Text(), QStringLiteral("Safety Issues"));
}

TEST_F(SafetyIssuesWorksheet, RootNameIsEditedLikeAnIssueAndStaysAGreenGroupRow)
{
    OpenFile();
    ShowForm();
    // Type adds to what the box holds, so the root's name becomes "Safety Issues here". Its row
    // has no indent.
    Type(Name(), QStringLiteral(" here"));
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("Safety Issues here"));
    EXPECT_EQ(Grid()->CellBackColor(1, 0), kGreen);
    form->SaveChanges();
    EXPECT_EQ(Objective(2, "Name").toString(), QStringLiteral("Safety Issues here"));
}

TEST_F(SafetyIssuesWorksheet, NameBoxRefusesWhatTheNameFieldCannotHold)
{
    OpenFile();
    ShowForm();
    EXPECT_EQ(Name()->MaxLength(), 255);
    Button("cmdAdd")->click();
    // Five characters more than the box takes. The limit must hold in the node as well as in the
    // table.
    Type(Name(), QString(260, QLatin1Char('n')));
    EXPECT_EQ(form->CurrentNode()->ItemName().size(), 255);
    form->SaveChanges();
    EXPECT_EQ(Objective(form->CurrentNode()->ItemKey(), "Name").toString().size(), 255);
}

TEST_F(SafetyIssuesWorksheet, DeleteAsksWithTheNameAndNoKeepsEverything)
{
    OpenFile();
    ShowForm();
    Button("cmdAdd")->click();
    Type(Name(), QStringLiteral("Snags"));
    const qint32 key = form->CurrentNode()->ItemKey();
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    fake.QueueAnswer(ui::Answer::No);
    Button("cmdDelete")->click();
    ASSERT_EQ(fake.Messages().size(), 1u);
    const ui::Message& message = fake.Messages().front();
    EXPECT_EQ(message.text, QStringLiteral("Do you really want to delete Snags"));
    EXPECT_EQ(message.title, QStringLiteral("Delete"));
    EXPECT_EQ(message.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(message.icon, ui::Icon::Critical);
    // The second button is No, so confirming without a choice deletes nothing.
    EXPECT_EQ(message.defaultButton, 2);
    EXPECT_EQ(GridTexts(),
              (QStringList{QStringLiteral("Safety Issues"), QStringLiteral("    Snags")}));
    EXPECT_EQ(form->CurrentNode()->ItemKey(), key);
    EXPECT_TRUE(Objective(key, "Key").isValid());
}

TEST_F(SafetyIssuesWorksheet, DeletedIssueTakesItsRatingsAndIsNeverWrittenAgain)
{
    OpenFile();
    ShowForm();
    Button("cmdAdd")->click();
    Button("cmdAdd")->click();
    const qint32 last = form->CurrentNode()->ItemKey();
    // Going back to the first issue leaves one below it, which should become current after the
    // deletion.
    ClickRow(2);
    const qint32 first = form->CurrentNode()->ItemKey();
    AddScore(first);
    // Leaves an unsaved edit on the issue about to be deleted. A later save must not use it to
    // write the row again.
    Type(Name(), QStringLiteral("Unsaved"));
    fake.QueueAnswer(ui::Answer::Yes);
    Button("cmdDelete")->click();
    EXPECT_FALSE(Objective(first, "Key").isValid());
    EXPECT_EQ(Scores(first), 0);
    // The next row became current.
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(form->CurrentNode()->ItemKey(), last);
    // Both ways of saving are tried after the deletion, an explicit save and a change of row.
    form->SaveChanges();
    ClickRow(1);
    EXPECT_FALSE(Objective(first, "Key").isValid());
    // The root's link to its first child has moved on to the issue that is left.
    EXPECT_EQ(Objective(2, "ChildKey").toInt(), last);
}

TEST_F(SafetyIssuesWorksheet, DeletingTheLastRowMakesTheRowAboveCurrent)
{
    OpenFile();
    ShowForm();
    Button("cmdAdd")->click();
    const qint32 first = form->CurrentNode()->ItemKey();
    Button("cmdAdd")->click();
    fake.QueueAnswer(ui::Answer::Yes);
    Button("cmdDelete")->click();
    // The second issue stood in row 3, the last one, so there is no next row and the first issue
    // in row 2 becomes current.
    EXPECT_EQ(Grid()->Row(), 2);
    EXPECT_EQ(form->CurrentNode()->ItemKey(), first);

    // Deleting the only issue leaves the root current with Delete disabled.
    fake.QueueAnswer(ui::Answer::Yes);
    Button("cmdDelete")->click();
    EXPECT_EQ(Grid()->Rows(), 2);
    EXPECT_TRUE(form->CurrentNode()->bSafetyRoot());
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_EQ(LabelText("lblName"), QStringLiteral("Category"));
}

TEST_F(SafetyIssuesWorksheet, LeavingTheWorksheetStoresTheEditTypedJustBefore)
{
    StartWindow();
    ShowWorksheet(3, 2);
    // The main window owns this form, so it is looked up by name and not taken from the fixture.
    auto* shown = FindInWindow<frm32SafetyIssues>(QStringLiteral("frm32SafetyIssues"));
    ASSERT_NE(shown, nullptr);
    shown->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
    const qint32 key = shown->CurrentNode()->ItemKey();
    Type(shown->findChild<TextBox*>(QStringLiteral("txtName")), QStringLiteral("Power lines"));
    // Nothing is saved between the typing and this switch, so the name can only reach the table by
    // leaving the worksheet.
    ShowWorksheet(3, 3);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w33"));
    EXPECT_EQ(Objective(key, "Name").toString(), QStringLiteral("Power lines"));
}

// The trace lines of a visit to a tree worksheet, in the order they are written: the form's
// load, its Setup with SetupGrid, an Add, a declined Delete and the unload.
template <typename Form> QStringList TraceOfAVisit(TreeWorksheet<Form>& test, const QString& name)
{
    const QStringList wanted{QStringLiteral("Load ") + name,    name + QStringLiteral(".Setup"),
                             QStringLiteral("SetupGrid"),       QStringLiteral("cmdAdd_Click"),
                             QStringLiteral("cmdDelete_Click"), QStringLiteral("Unloaded ") + name};
    QStringList seen;
    // Other lines of the trace are passed over, but repeats and order are kept: a second Setup or
    // an early unload makes the comparison fail.
    for (const QString& line : test.AllTraceLines())
        if (wanted.contains(line))
            seen << line;
    return seen;
}

TEST_F(SafetyIssuesWorksheet, TracesItsLoadSetupAddDeleteAndUnload)
{
    OpenFile();
    ShowForm();
    Button("cmdAdd")->click();
    // Answering No keeps the tree as it is, while the click itself must still be traced.
    fake.QueueAnswer(ui::Answer::No);
    Button("cmdDelete")->click();
    // Called directly, so that the unload line is in the trace while the test can still read it.
    form->Form_Unload();
    const QString name = QStringLiteral("frm32SafetyIssues");
    EXPECT_EQ(TraceOfAVisit(*this, name),
              (QStringList{QStringLiteral("Load ") + name, name + QStringLiteral(".Setup"),
                           QStringLiteral("SetupGrid"), QStringLiteral("cmdAdd_Click"),
                           QStringLiteral("cmdDelete_Click"), QStringLiteral("Unloaded ") + name}));
}

// The same visit as for the safety issues, with the same lines expected under this form's name.
TEST_F(ObjectivesWorksheet, TracesItsLoadSetupAddDeleteAndUnload)
{
    OpenFile();
    ShowForm();
    Button("cmdAdd")->click();
    fake.QueueAnswer(ui::Answer::No);
    Button("cmdDelete")->click();
    form->Form_Unload();
    const QString name = QStringLiteral("frm33Objectives");
    EXPECT_EQ(TraceOfAVisit(*this, name),
              (QStringList{QStringLiteral("Load ") + name, name + QStringLiteral(".Setup"),
                           QStringLiteral("SetupGrid"), QStringLiteral("cmdAdd_Click"),
                           QStringLiteral("cmdDelete_Click"), QStringLiteral("Unloaded ") + name}));
}

// The description editors of both tree worksheets have no ruler and keep the spell checker's
// window when they receive the focus; the checker uses the custom dictionary.
TEST_F(SafetyIssuesWorksheet, DescriptionEditorHasNoRulerAndDoesNotHandItselfToTheChecker)
{
    OpenFile();
    for (int which = 0; which < 2; ++which) {
        // Held as a plain widget because the two forms differ in type. Setup is called before the
        // move, while the type is still known.
        std::unique_ptr<QWidget> shown;
        if (which == 0) {
            auto made = std::make_unique<frm32SafetyIssues>();
            made->Setup();
            shown = std::move(made);
        } else {
            auto made = std::make_unique<frm33Objectives>();
            made->Setup();
            shown = std::move(made);
        }
        EXPECT_EQ(shown->findChild<QWidget*>(QStringLiteral("TXRuler1")), nullptr) << which;
        auto* body = shown->findChild<richedit::RichEdit*>(QStringLiteral("txtBody"));
        auto* checker = shown->findChild<TopicSpellChecker*>(QStringLiteral("VSSpell1"));
        ASSERT_NE(body, nullptr);
        ASSERT_NE(checker, nullptr);
        // The signal is raised by hand, so neither a shown window nor a real change of focus is
        // needed.
        emit body->GotFocus();
        EXPECT_EQ(checker->FocusWindow(), nullptr) << which;
        EXPECT_TRUE(checker->CustomDictionary().endsWith(QStringLiteral("/Custom.dct"))) << which;
        EXPECT_EQ(shown->findChild<QPushButton*>(QStringLiteral("cmdSpellcheck"))->text(),
                  QStringLiteral("Spellcheck"));
    }
}

// ---- Objectives ----

TEST_F(ObjectivesWorksheet, OpensOnTheFirstCategoryAndNeverShowsTheRoot)
{
    OpenFile();
    ShowForm();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w33"));
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("Category/Objective"));
    const auto tree = g41Objectives::AllObjectives();
    // The tree counts its root, which the grid leaves out, and the grid has a header row, which
    // the tree lacks, so the two numbers are equal.
    EXPECT_EQ(Grid()->Rows(), tree->Count());
    EXPECT_EQ(Grid()->Row(), 1);
    // Positions in the tree start at 1 and the root is the first, so the first category is at 2
    // and in grid row 1.
    EXPECT_EQ(form->CurrentNode()->ItemKey(), tree->At(2)->ItemKey());
    EXPECT_TRUE(form->CurrentNode()->bCategory());
    EXPECT_FALSE(GridTexts().contains(QStringLiteral("Objectives")));
    EXPECT_EQ(LabelText("lblName"), QStringLiteral("Category"));
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    for (int row = 1; row < Grid()->Rows(); ++row) {
        const auto node = form->RowNode(row);
        const bool category = node->bCategory();
        // Compares two truths: a category must be green and an objective must not be.
        EXPECT_EQ(Grid()->CellBackColor(row, 0) == kGreen, category) << row;
        EXPECT_EQ(Grid()->TextMatrix(row, 0),
                  category ? node->ItemName() : QStringLiteral("    ") + node->ItemName());
    }
    EXPECT_TRUE(LabelText("lblNotes")
                    .startsWith(QStringLiteral(
                        "Note: You must add at least one objective to a category for that "
                        "category to be included in the analysis.")));
    // No area is chosen until the user picks one.
    EXPECT_EQ(Control<ItemComboBox>("cboRMAs")->ListIndex(), -1);
    for (const auto& node : *tree)
        EXPECT_FALSE(node->IsDirty()) << node->ItemKey();
}

TEST_F(ObjectivesWorksheet, LeavingTheWorksheetStoresTheDescriptionTypedJustBefore)
{
    StartWindow();
    ShowWorksheet(3, 3);
    auto* shown = FindInWindow<frm33Objectives>(QStringLiteral("frm33Objectives"));
    ASSERT_NE(shown, nullptr);
    shown->findChild<grid::FlexGrid*>(QStringLiteral("Grid1"))->SetRow(2);
    const qint32 key = shown->CurrentNode()->ItemKey();
    Type(shown->findChild<richedit::RichEdit*>(QStringLiteral("txtBody")),
         QStringLiteral("Keep costs low"));
    // As with the name, only leaving the worksheet can store this description.
    ShowWorksheet(3, 2);
    EXPECT_TRUE(
        Objective(key, "Explanation").toString().contains(QStringLiteral("Keep costs low")));
}

// An explanation holding a word of half a million characters, as a file another program wrote
// may, shows up to the limits of a body with the editor's notice, read-only, and is stored back
// unchanged when the user moves on.
TEST_F(ObjectivesWorksheet, AnExplanationWithAWordOfHalfAMillionCharactersShowsCutAndStaysWhole)
{
    const QString body =
        QString::fromLatin1(rtf::RtfHeader() + "Why: " + QByteArray(500'000, 'W') + "\\par }");
    OpenFile();
    // There is no WHERE, so every node carries the long text and it does not matter which row is
    // opened.
    Exec(QStringLiteral("UPDATE Objectives SET Explanation = ?1"), {body});
    // The main window is to read the changed rows from the file, so it is closed first.
    u11Datafile::CloseDatafile();
    StartWindow();
    ShowWorksheet(3, 3);
    auto* shown = FindInWindow<frm33Objectives>(QStringLiteral("frm33Objectives"));
    ASSERT_NE(shown, nullptr);
    auto* editor = shown->findChild<richedit::RichEdit*>(QStringLiteral("txtBody"));
    shown->findChild<grid::FlexGrid*>(QStringLiteral("Grid1"))->SetRow(2);
    const qint32 key = shown->CurrentNode()->ItemKey();
    EXPECT_TRUE(editor->IsCut());
    // An editor that shows only part of a text must not take edits, or a save could replace the
    // whole by the part.
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_TRUE(editor->Text().startsWith(QStringLiteral("Why: WWW")));
    // The 200 leaves room for the words before the long one and for the notice.
    EXPECT_LT(editor->document()->characterCount(), rtf::BodyLimits.longestRun + 200);
    ShowWorksheet(3, 2);
    // The whole RTF source is compared, since the editor held only a cut form of it when the
    // worksheet was left.
    EXPECT_EQ(Objective(key, "Explanation").toString(), body);
}

TEST_F(ObjectivesWorksheet, AddJoinsTheCategoryOfTheCurrentRowAsItsLastRow)
{
    OpenFile();
    ShowForm();
    const qint32 category = form->CurrentNode()->ItemKey();
    Button("cmdAdd")->click();
    const auto added = form->CurrentNode();
    EXPECT_EQ(added->ParentKey(), category);
    // A new objective starts at priority 0, where a new safety issue starts at 10.
    EXPECT_EQ(added->Priority(), 0);
    EXPECT_TRUE(Name()->Text().isEmpty());
    EXPECT_EQ(LabelText("lblName"), QStringLiteral("Objective"));
    EXPECT_TRUE(Button("cmdDelete")->isEnabled());
    // The row below the new one is the next category.
    const int row = Grid()->Row();
    EXPECT_EQ(Grid()->TextMatrix(row, 0), QStringLiteral("    "));
    // The next line reads the row below, which has to exist.
    ASSERT_LT(row + 1, Grid()->Rows());
    EXPECT_TRUE(form->RowNode(row + 1)->bCategory());
    EXPECT_EQ(Objective(added->ItemKey(), "Priority").toInt(), 0);

    // With an objective of that category current, the next one joins the same category.
    ClickRow(2);
    // Makes sure an objective is current; on a category this part would only repeat the first.
    ASSERT_FALSE(form->CurrentNode()->bCategory());
    Button("cmdAdd")->click();
    EXPECT_EQ(form->CurrentNode()->ParentKey(), category);
    // The second new objective follows the first, one row further down, and pushes the next
    // category from row + 1 to row + 2.
    EXPECT_EQ(Grid()->Row(), row + 1);
    EXPECT_TRUE(form->RowNode(row + 2)->bCategory());
}

TEST_F(ObjectivesWorksheet, RenamedCategoryStaysAGreenGroupRow)
{
    OpenFile();
    ShowForm();
    // Typing adds to the box, so it is emptied first to replace the name.
    Name()->SetText(QString());
    Type(Name(), QStringLiteral("Costs"));
    // No indent: after the renaming the row is still written as a category.
    EXPECT_EQ(Grid()->TextMatrix(1, 0), QStringLiteral("Costs"));
    EXPECT_EQ(Grid()->CellBackColor(1, 0), kGreen);
}

TEST_F(ObjectivesWorksheet, DeletingObjectivesRemovesTheirRatingsAndKeepsTheCategory)
{
    OpenFile();
    ShowForm();
    const qint32 category = form->CurrentNode()->ItemKey();
    std::vector<qint32> members;
    // The objectives of the first category are the rows from 2 up to the next category's row.
    for (int row = 2; row < Grid()->Rows() && !form->RowNode(row)->bCategory(); ++row)
        members.push_back(form->RowNode(row)->ItemKey());
    ASSERT_FALSE(members.empty());
    // The opened file may already hold ratings for this objective. One is added only if it has
    // none, so that the deletion has something to remove.
    if (Scores(members.front()) == 0)
        AddScore(members.front());
    ASSERT_GT(Scores(members.front()), 0);
    for (size_t i = 0; i < members.size(); ++i) {
        // Row 2 each time, because after a deletion the next objective has moved up into it.
        ClickRow(2);
        fake.QueueAnswer(ui::Answer::Yes);
        Button("cmdDelete")->click();
    }
    EXPECT_EQ(Scores(members.front()), 0);
    for (qint32 key : members)
        EXPECT_FALSE(Objective(key, "Key").isValid()) << key;
    EXPECT_EQ(form->RowNode(1)->ItemKey(), category);
    EXPECT_TRUE(Objective(category, "Key").isValid());
    // A ChildKey of 0 means that the category has no objectives left.
    EXPECT_EQ(Objective(category, "ChildKey").toInt(), 0);
    // The next category has closed up to the emptied one.
    EXPECT_TRUE(form->RowNode(2)->bCategory());
}

TEST_F(ObjectivesWorksheet, DeleteAsksWithTheObjectivesNameAndNoKeepsIt)
{
    OpenFile();
    ShowForm();
    ClickRow(2);
    const auto objective = form->CurrentNode();
    ASSERT_FALSE(objective->bCategory());
    const int rows = Grid()->Rows();
    fake.QueueAnswer(ui::Answer::No);
    Button("cmdDelete")->click();
    ASSERT_EQ(fake.Messages().size(), 1u);
    const ui::Message& message = fake.Messages().front();
    // The name is taken from the box, as the objective comes from the opened file and not from the
    // test.
    EXPECT_EQ(message.text, QStringLiteral("Do you really want to delete ") + Name()->Text());
    EXPECT_EQ(message.title, QStringLiteral("Delete"));
    EXPECT_EQ(message.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(message.defaultButton, 2);
    EXPECT_EQ(Grid()->Rows(), rows);
    // The very same node must still be current, not a new one read for the same key.
    EXPECT_EQ(form->CurrentNode(), objective);
    EXPECT_TRUE(Objective(objective->ItemKey(), "Key").isValid());
}

TEST_F(ObjectivesWorksheet, ChosenAreaShowsItsObjectivesWhichAreStoredNowhere)
{
    OpenFile();
    g13RMAs::NewRMA(QStringLiteral("North Fork"),
                    QStringLiteral("{\\rtf1\\ansi Protect the watershed\\par }"));
    g13RMAs::NewRMA(QStringLiteral("Canyon"),
                    QStringLiteral("{\\rtf1\\ansi Keep trails open\\par }"));
    // The areas are in place before the form is made, so its list can be filled with both.
    g13RMAs::SaveRMAs();
    ShowForm();
    auto* areas = Control<ItemComboBox>("cboRMAs");
    auto* guidelines = Control<richedit::RichEdit>("txtGuidelines");
    ASSERT_EQ(areas->ListCount(), 2);
    EXPECT_EQ(areas->ListIndex(), -1);
    EXPECT_TRUE(guidelines->Text().isEmpty());
    areas->SetListIndex(0);
    EXPECT_EQ(guidelines->Text(), QStringLiteral("Protect the watershed"));
    areas->SetListIndex(1);
    EXPECT_EQ(guidelines->Text(), QStringLiteral("Keep trails open"));
    // Typing into the guidelines is tried on purpose: neither the area nor the current objective
    // may count as changed by it.
    Type(guidelines, QStringLiteral("typed "));
    // The list keeps each area's key as its item data, which is what GetRMA takes.
    EXPECT_FALSE(g13RMAs::GetRMA(areas->ItemData(1))->IsDirty());
    EXPECT_FALSE(form->CurrentNode()->IsDirty());
}

TEST_F(ObjectivesWorksheet, FileWithoutCategoriesShowsAnEmptyGrid)
{
    OpenFile();
    // Key 1 is the root the grid never shows, and its children are the categories.
    Exec(QStringLiteral("DELETE FROM Objectives WHERE ParentKey = 1"));
    // The root's link has to go as well, or it would still name a category that was just deleted.
    Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 0 WHERE Key = 1"));
    ShowForm();
    EXPECT_EQ(Grid()->Rows(), 1);
    // With the root hidden there is no row to make current, so the form has no current node and
    // both buttons are off.
    EXPECT_EQ(form->CurrentNode(), nullptr);
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_FALSE(Button("cmdAdd")->isEnabled());
    // Typing with no current node must neither fail nor add a row.
    Type(Name(), QStringLiteral("x"));
    EXPECT_EQ(Grid()->Rows(), 1);
}

} // namespace
