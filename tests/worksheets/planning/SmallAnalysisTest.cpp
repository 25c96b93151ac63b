/*
 * Drives the program's main window like a user through a whole small analysis, then closes the
 * file, opens it again and looks for everything that was typed. The typed values and the texts
 * expected back stand in shared tables, so the Fill methods and the Check methods of the fixture
 * read the same rows. The order of the Fill steps matters, because later ones start in the section
 * the earlier ones left and use the objectives and alternatives made there. After the reopening,
 * the checks go first through the worksheets and then through the data model. Two smaller tests
 * cover the zone shares and the width of the priority grids.
 */
#include "frame/ModelSteps.h"
#include "PlanningFixture.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/frm02Tabs.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c68SRUseList.h"
#include "model/g33FMZs.h"
#include "model/g51Alternatives.h"
#include "platform/richedit/RichEdit.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/PlanningWorksheets.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/planning/frm45SRUseList.h"
#include "worksheets/planning/frmCopy1.h"
#include "worksheets/planning/frmCopy2.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tovala;

namespace {

using namespace SmallAnalysisSteps;
using grid::FlexGrid;

// How the team comes back to its file: by leaving the program and starting it again, or by
// opening the file again in the window that still has it loaded.
enum class Return { ExitAndStartAgain, OpenAgainInTheSameWindow };

// Gives the suffix of each parameterised test name. GoogleTest accepts just letters, digits and
// underscores here, and the suffixes must differ from each other.
std::string ReturnName(const ::testing::TestParamInfo<Return>& info)
{
    return info.param == Return::ExitAndStartAgain ? "AfterExitAndStartAgain"
                                                   : "AfterOpeningItAgainInTheSameWindow";
}

// The values the team types, and finds again.
const QString FireName = QStringLiteral("Bear Creek");
const QString Incident = QStringLiteral("CA-BDF-001234");
const QString Jurisdiction = QStringLiteral("USFS, San Bernardino County");
const QString FireSize = QStringLiteral("1250");

// One row for a safety issue or an objective; both are entered through the same name box and
// description editor.
struct Node
{
    const char* name;
    const char* description;
    const char* priority;
    // The share expected after reopening, worked out from the priorities: 8 and 4 sum to 12, so
    // 8/12 gives 67 and 4/12 gives 33. Objectives leave it empty because their share is not
    // compared.
    const char* percent;
};
const Node Issues[] = {
    {"Night operations", "Crews work after dark on steep ground", "8", "67"},
    {"Rolling rocks", "Loose rock above the lower road", "4", "33"},
};
// Each new objective is added to its category.
struct NewObjective
{
    // The category as its tree row reads, without the indent that member rows have.
    const char* category;
    Node node;
};
const NewObjective Objectives[] = {
    {"Economic", {"Keep costs under budget", "The agency asks to stay below two million", "9", ""}},
    {"Social", {"Keep highway 38 open", "The only road to the valley towns", "6", ""}},
};
// An objective of the template that the team takes out of the analysis.
const char* const DroppedObjective = "Minimize smoke impacts on air quality";

struct Alternative
{
    // The entry as the lists show it, a letter and then the name. The lists and the copy dialogs
    // are searched by this text, while the name box holds the name alone.
    const char* label;
    const char* name;
    const char* description;
    const char* success[2]; // Target, Fallback
};
const Alternative Alternatives[] = {
    {"A. Direct attack", "Direct attack", "Hand crews and engines on both flanks", {"70", "60"}},
    {"B. Confine to ridges", "Confine to ridges", "Hold the fire at the ridge roads", {"80", "50"}},
};

// The order of these rows is relied on: CheckModel walks them with a running pointer, so the
// shared worst case stays first and the others follow by alternative, Target before Fallback.
struct OutcomeFacts
{
    const char* alternative;
    const char* outcome;
    const char* typedSize;
    // Differs from the typed text where the program drops the thousands separator: "1,200" is
    // typed and "1200" is expected in the box and in the model.
    const char* shownSize;
    const char* contain;
    const char* control;
};
// Level 2: Target and Fallback of each alternative, and the worst case they share.
const OutcomeFacts Outcomes[] = {
    {"All Alternatives", "Worst Case", "5000", "5000", "21", "40"},
    {"A. Direct attack", "1. Target", "300", "300", "3", "5"},
    {"A. Direct attack", "2. Fallback", "1,200", "1200", "6", "10"},
    {"B. Confine to ridges", "1. Target", "800", "800", "4", "8"},
    {"B. Confine to ridges", "2. Fallback", "2500", "2500", "9", "14"},
};

// The rows of a resource list as the grid shows them: "name qty x time".
QStringList ResourceRows(const FlexGrid* grid)
{
    // Starts at row 1, below the heading. Column 2 is the name, column 1 the quantity and column 3
    // the time, so an entry without a time ends in the bare "x", as "Jumpers 2x" does.
    QStringList rows;
    for (int r = 1; r < grid->Rows(); ++r)
        rows << QStringLiteral("%1 %2x%3")
                    .arg(grid->TextMatrix(r, 2), grid->TextMatrix(r, 1), grid->TextMatrix(r, 3));
    return rows;
}
// What the lists hold at the end: A's target typed, A's fallback copied from it and changed, B's
// target started blank and then given A's fallback list after its own row.
const QStringList TargetA = {"Eng T3 2x3", "Jumpers 2x"};
// Only the engine quantity differs from A's target, 4 instead of 2, which shows that the copy can
// change without its source.
const QStringList FallbackA = {"Eng T3 4x3", "Jumpers 2x"};
const QStringList TargetB = {"Dozer T1 2x12", "Eng T3 4x3", "Jumpers 2x"};

// A team's small analysis, typed into the real main window of Tovala on a new file made from
// the template, and looked for again after the file is closed and opened through File > Open.
class SmallAnalysisWindow : public PlanningFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first; the worksheets are registered before a test creates the
        // window that shows them.
        PlanningFixture::SetUp();
        // The worksheets and the zone count, as the program registers them.
        worksheets_planning::RegisterWorksheets();
        ModelSteps::RegisterFMZCount([] { return int(g33FMZs::FMZCount()); });
        // Nothing in this road asks the user anything.
        fake.SetStrict(true);
        // What the fake reports becomes a test failure without ending the test, so the message
        // appears next to the step that caused it.
        fake.SetFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }

    // The strips are asked from the window at each call and not kept, since a restart replaces the
    // window. Both accessors need a window, so OpenWithTheFileMenu comes before them.
    widgets::IndexTab* Sections() const { return window->Tabs()->vsTab1(); }
    widgets::IndexTab* Worksheets() const { return window->Tabs()->vsTab2(); }

    // Starts the program without a file and opens Fire.tvl with File > Open; with the program
    // running, File > Open alone (which closes the loaded file first).
    void OpenWithTheFileMenu()
    {
        // No window means that the program is not running. It is then started without a file, and
        // the check below makes sure that a file loaded later came from the menu.
        if (!window) {
            window = std::make_unique<tovala::frm0_Tovala>();
            window->Start(QString());
            window->show();
            ASSERT_FALSE(u11Datafile::DatabaseLoaded());
        }
        // The path is queued before the menu is triggered, because the fake has to have the answer
        // ready when the program asks for a file.
        fake.QueueFile(path);
        window->mnuFile(2)->trigger();
        ASSERT_TRUE(u11Datafile::DatabaseLoaded());
        // When the same window reopens its file, a file was loaded before the menu was used too.
        // The emptied queue is what shows that the menu took the path.
        ASSERT_EQ(fake.PendingFiles(), 0);
    }
    // Closes the file in the given way and opens it again with File > Open.
    void CloseAndOpenAgain(Return way)
    {
        // Leaving goes through the menu, which must unload the file by itself. Only then is the
        // window destroyed, and the missing window makes OpenWithTheFileMenu start a new one. In
        // the other case the window stays and File > Open has to deal with the file still loaded.
        if (way == Return::ExitAndStartAgain) {
            window->mnuFile(9)->trigger();
            ASSERT_FALSE(u11Datafile::DatabaseLoaded());
            window.reset();
        }
        OpenWithTheFileMenu();
    }
    // Clicks the section tab (when another section is on screen), then the worksheet tab.
    void GoTo(int section, int tab, const char* id)
    {
        if (Sections()->CurrTab() != section)
            ClickTab(Sections(), section);
        ClickTab(Worksheets(), tab);
        ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QString::fromLatin1(id));
    }
    // Reads a rich text editor without its formatting, so that it can be compared with the plain
    // description typed.
    static QString Plain(const char* name)
    {
        return Control<richedit::RichEdit>(QString::fromLatin1(name))->toPlainText();
    }
    static QString Text(const char* name)
    {
        return Control<QLineEdit>(QString::fromLatin1(name))->text();
    }
    static void Replace(const char* name, const QString& text)
    {
        ReplaceText(Control<QLineEdit>(QString::fromLatin1(name)), text);
    }
    // Types at the cursor and clears nothing, unlike Replace, so it suits an item whose
    // description is still empty.
    static void TypeDescription(const char* text)
    {
        QTest::keyClicks(Control<richedit::RichEdit>(QStringLiteral("txtBody")),
                         QString::fromLatin1(text));
    }
    static ItemListBox* List(const char* name)
    {
        return Control<ItemListBox>(QString::fromLatin1(name));
    }
    // Looks on the worksheet on screen only. Several worksheets have a "Grid1", so a grid must be
    // fetched again after each change of tab.
    static FlexGrid* Grid(const char* name) { return Control<FlexGrid>(QString::fromLatin1(name)); }
    // The text of a row below a category heading: four blanks, then the name. RowOf compares whole
    // texts, so a search for "Rolling rocks" without the indent would give -1.
    static QString Member(const char* name) { return QStringLiteral("    ") + name; }

    // Section 2: the general facts.
    void FillGeneral()
    {
        GoTo(2, 2, "w22");
        Replace("txtName", FireName);
        // The title has to follow the name while it is being typed, before the worksheet is left.
        EXPECT_TRUE(window->windowTitle().endsWith(FireName))
            << window->windowTitle().toStdString();
        Replace("txtIncident", Incident);
        Replace("txtJurisdiction", Jurisdiction);
        Replace("txtFireSize", FireSize);
    }
    void CheckGeneral()
    {
        // Looked at before any tab is clicked, so the name in the title comes from opening the
        // file and not from showing the worksheet.
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("]  ") + FireName))
            << window->windowTitle().toStdString();
        GoTo(2, 2, "w22");
        EXPECT_TEXT_EQ(Text("txtName"), FireName);
        EXPECT_TEXT_EQ(Text("txtIncident"), Incident);
        EXPECT_TEXT_EQ(Text("txtJurisdiction"), Jurisdiction);
        EXPECT_TEXT_EQ(Text("txtFireSize"), FireSize);
    }

    // Section 3: safety issues, objectives and their priorities.
    void FillObjectives()
    {
        // Enters the issues on w32, the objectives on w33 and the priorities of both on w34. The
        // priorities come last because their rows exist only once the names have been entered.
        GoTo(3, 2, "w32");
        for (const Node& issue : Issues) {
            // The add button comes first in each round, so that the name and description typed
            // next go to the new issue and not to the one before.
            ClickButton(Control<QPushButton>(QStringLiteral("cmdAdd")));
            Replace("txtName", QString::fromLatin1(issue.name));
            TypeDescription(issue.description);
        }
        ClickTab(Worksheets(), 3);
        ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w33"));
        for (const NewObjective& objective : Objectives) {
            FlexGrid* tree = Grid("Grid1");
            // The category row is made current before the add button is clicked; the current row
            // decides where the new objective goes.
            ClickCell(tree, RowOf(tree, 0, QString::fromLatin1(objective.category)), 0);
            ClickButton(Control<QPushButton>(QStringLiteral("cmdAdd")));
            Replace("txtName", QString::fromLatin1(objective.node.name));
            TypeDescription(objective.node.description);
        }
        ClickTab(Worksheets(), 4);
        ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w34"));
        // This worksheet has two grids, one for the safety issues and one for the objectives.
        // Column 1 takes the priority in both.
        FlexGrid* safety = Grid("grdSafety");
        for (const Node& issue : Issues)
            TypeInCell(safety, RowOf(safety, 0, Member(issue.name)), 1,
                       QString::fromLatin1(issue.priority));
        FlexGrid* objectives = Grid("Grid1");
        for (const NewObjective& objective : Objectives)
            TypeInCell(objectives, RowOf(objectives, 0, Member(objective.node.name)), 1,
                       QString::fromLatin1(objective.node.priority));
        // Priority 0 takes the objective out of the analysis but leaves its row in the grid, and
        // CheckObjectives looks for both.
        TypeInCell(objectives, RowOf(objectives, 0, Member(DroppedObjective)), 1,
                   QStringLiteral("0"));
    }
    void CheckObjectives()
    {
        GoTo(3, 2, "w32");
        FlexGrid* tree = Grid("Grid1");
        // Compares the whole column, so a lost, doubled or reordered issue fails as well as a
        // wrong name.
        EXPECT_TEXT_EQ(Column(tree, 0), (QStringList{"Safety Issues", Member(Issues[0].name),
                                                     Member(Issues[1].name)}));
        for (const Node& issue : Issues) {
            // The boxes show the current row's issue, so the row is clicked before they are read.
            ClickCell(tree, RowOf(tree, 0, Member(issue.name)), 0);
            EXPECT_TEXT_EQ(Text("txtName"), QString::fromLatin1(issue.name));
            EXPECT_TEXT_EQ(Plain("txtBody"), QString::fromLatin1(issue.description));
        }

        ClickTab(Worksheets(), 3);
        tree = Grid("Grid1");
        for (const NewObjective& objective : Objectives) {
            const int row = RowOf(tree, 0, Member(objective.node.name));
            // RowOf gives -1 for a missing objective. The test has to stop here, because the steps
            // below read the rows around this one.
            ASSERT_GT(row, 0) << objective.node.name;
            // Last in its category: the next row is the next category, or there is none.
            EXPECT_TRUE(row + 1 == tree->Rows() ||
                        !tree->TextMatrix(row + 1, 0).startsWith(QStringLiteral("    ")));
            // Walks up from the objective to the first row without an indent, which is its
            // category. With a category at row 4 and members at 5 to 7, a walk from 7 passes 6 and
            // 5 and stops at 4.
            int category = row;
            while (tree->TextMatrix(category, 0).startsWith(QStringLiteral("    ")))
                --category;
            EXPECT_TEXT_EQ(tree->TextMatrix(category, 0), QString::fromLatin1(objective.category));
            ClickCell(tree, row, 0);
            EXPECT_TEXT_EQ(Text("txtName"), QString::fromLatin1(objective.node.name));
            EXPECT_TEXT_EQ(Plain("txtBody"), QString::fromLatin1(objective.node.description));
        }

        ClickTab(Worksheets(), 4);
        FlexGrid* safety = Grid("grdSafety");
        for (const Node& issue : Issues) {
            const int row = RowOf(safety, 0, Member(issue.name));
            EXPECT_TEXT_EQ(safety->TextMatrix(row, 1), QString::fromLatin1(issue.priority));
            // The share is compared as the grid displays it, a whole number, while the priority
            // above is compared as the cell's text.
            EXPECT_TEXT_EQ(safety->DisplayText(row, 3), QString::fromLatin1(issue.percent));
        }
        FlexGrid* objectives = Grid("Grid1");
        for (const NewObjective& objective : Objectives)
            EXPECT_TEXT_EQ(
                objectives->TextMatrix(RowOf(objectives, 0, Member(objective.node.name)), 1),
                QString::fromLatin1(objective.node.priority));
        EXPECT_TEXT_EQ(objectives->TextMatrix(RowOf(objectives, 0, Member(DroppedObjective)), 1),
                       QStringLiteral("0"));
    }

    // Section 4: alternatives, outcomes, probabilities.
    void FillAlternatives()
    {
        // Names the alternatives on w42, then sets the outcomes on w43 and the success chances on
        // w44. The later two find the alternatives by the labels that the names produce.
        GoTo(4, 2, "w42");
        // The template's alternative "A" has no name yet.
        ClickEntry(List("lstAlternatives"), QStringLiteral("A. "));
        Replace("txtName", QString::fromLatin1(Alternatives[0].name));
        TypeDescription(Alternatives[0].description);
        // The second alternative gets its letter from the program: only the name is typed, and the
        // list must then read "B. Confine to ridges".
        ClickButton(Control<QPushButton>(QStringLiteral("cmdAdd")));
        Replace("txtName", QString::fromLatin1(Alternatives[1].name));
        TypeDescription(Alternatives[1].description);
        EXPECT_TEXT_EQ(Entries(List("lstAlternatives")),
                       (QStringList{Alternatives[0].label, Alternatives[1].label}));

        ClickTab(Worksheets(), 3);
        ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w43"));
        // Level 2 adds the Fallback outcomes. It has to be chosen before the loop, which fails at
        // the first "2. Fallback" that the drop-down list does not offer.
        ClickButton(Control<QRadioButton>(QStringLiteral("optOutcomes(2)")));
        for (const OutcomeFacts& facts : Outcomes) {
            // Both choices come before the typing, since together they settle which outcome the
            // three boxes belong to.
            ChooseEntry(Control<ItemComboBox>(QStringLiteral("cboAlternatives")),
                        QString::fromLatin1(facts.alternative));
            ChooseEntry(Control<ItemComboBox>(QStringLiteral("cboOutcomes")),
                        QString::fromLatin1(facts.outcome));
            Replace("txtSize", QString::fromLatin1(facts.typedSize));
            Replace("txtContain", QString::fromLatin1(facts.contain));
            Replace("txtControl", QString::fromLatin1(facts.control));
        }

        ClickTab(Worksheets(), 4);
        ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w44"));
        for (const Alternative& alternative : Alternatives) {
            ClickEntry(List("lstAlternatives"), QString::fromLatin1(alternative.label));
            // The first box belongs to Target and the second to Fallback, in the order of the
            // success array.
            Replace("txtSuccess1", QString::fromLatin1(alternative.success[0]));
            Replace("txtSuccess2", QString::fromLatin1(alternative.success[1]));
        }
    }
    void CheckAlternatives()
    {
        GoTo(4, 2, "w42");
        EXPECT_TEXT_EQ(Entries(List("lstAlternatives")),
                       (QStringList{Alternatives[0].label, Alternatives[1].label}));
        for (const Alternative& alternative : Alternatives) {
            ClickEntry(List("lstAlternatives"), QString::fromLatin1(alternative.label));
            EXPECT_TEXT_EQ(Text("txtName"), QString::fromLatin1(alternative.name));
            EXPECT_TEXT_EQ(Plain("txtBody"), QString::fromLatin1(alternative.description));
        }

        ClickTab(Worksheets(), 3);
        // The level must come back with the file. It is not clicked again here, so the Fallback
        // rows below can be chosen only if it did.
        EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("optOutcomes(2)"))->isChecked());
        for (const OutcomeFacts& facts : Outcomes) {
            ChooseEntry(Control<ItemComboBox>(QStringLiteral("cboAlternatives")),
                        QString::fromLatin1(facts.alternative));
            ChooseEntry(Control<ItemComboBox>(QStringLiteral("cboOutcomes")),
                        QString::fromLatin1(facts.outcome));
            // The same three boxes are read for five outcomes, so a failure has to say which one
            // was on screen.
            const std::string where = std::string(facts.alternative) + " " + facts.outcome;
            EXPECT_TEXT_EQ(Text("txtSize"), QString::fromLatin1(facts.shownSize)) << where;
            EXPECT_TEXT_EQ(Text("txtContain"), QString::fromLatin1(facts.contain)) << where;
            EXPECT_TEXT_EQ(Text("txtControl"), QString::fromLatin1(facts.control)) << where;
        }

        ClickTab(Worksheets(), 4);
        for (const Alternative& alternative : Alternatives) {
            ClickEntry(List("lstAlternatives"), QString::fromLatin1(alternative.label));
            EXPECT_TEXT_EQ(Text("txtSuccess1"), QString::fromLatin1(alternative.success[0]));
            EXPECT_TEXT_EQ(Text("txtSuccess2"), QString::fromLatin1(alternative.success[1]));
        }
    }

    // Gives null unless w45 is the worksheet on screen, so it is of use only after that tab has
    // been clicked.
    frm45SRUseList* ResourceForm() const
    {
        return qobject_cast<frm45SRUseList*>(a3Tovalaforms::CurrentForm());
    }
    // A click on a master-list entry adds a use and opens its quantity: the quantity typed.
    void AddResource(const char* longName, const char* quantity)
    {
        FlexGrid* grid = Grid("grdSRList");
        ClickEntry(List("lstSRMaster"), QString::fromLatin1(longName));
        // The click alone must open the editor on the new row, in column 1, the quantity.
        // ReplaceText then overwrites whatever it holds, and Enter ends the edit.
        ASSERT_TRUE(grid->IsEditing());
        ASSERT_EQ(grid->EditCol(), 1);
        ReplaceText(grid->Editor(), QString::fromLatin1(quantity));
        QTest::keyClick(grid->Editor(), Qt::Key_Return);
    }
    // The candidate row of a copy dialog for an alternative's outcome.
    static int CandidateRow(const FlexGrid* candidates, const char* alternative,
                            const char* outcome)
    {
        // Column 0 holds the alternative's label with its letter and column 1 the outcome. Both
        // must match, because the outcome names repeat from one alternative to the next.
        for (int r = 1; r < candidates->Rows(); ++r)
            if (candidates->TextMatrix(r, 0) == QLatin1String(alternative) &&
                candidates->TextMatrix(r, 1) == QLatin1String(outcome))
                return r;
        // A function that returns a value cannot use the fatal assertions, so a miss is recorded
        // and row 1 is returned to give the caller a row to click.
        ADD_FAILURE() << "no candidate " << alternative << " " << outcome;
        return 1;
    }
    void FillResources()
    {
        // Only the worksheet tab is clicked: FillAlternatives has left the window in section 4.
        // The first entries go to A's target without a choice in the lists.
        ClickTab(Worksheets(), 5);
        ASSERT_TEXT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w45"));
        FlexGrid* grid = Grid("grdSRList");
        // A's target, typed.
        AddResource("Type 3 Engine", "2");
        // The engine needs a time as well, 3 shifts in column 3. The jumpers are paid by the load
        // and get none.
        TypeInCell(grid, 1, 3, QStringLiteral("3"));
        AddResource("Smokejumper Load", "2");
        EXPECT_TEXT_EQ(ResourceRows(grid), TargetA);
        // Two engines for 3 shifts at 2400 make 14,400 and two jumper loads at 9000 make 18,000,
        // together 32,400.
        EXPECT_TEXT_EQ(Control<QLabel>(QStringLiteral("pnlCost"))->text(),
                       QStringLiteral("$32,400"));

        // A's fallback, started as a copy of the target's list in the offer.
        ClickEntry(List("lstOutcomes"), QStringLiteral("2. Fallback"));
        // Choosing an outcome whose list is still empty brings up the offer. The form keeps it as
        // pending until it is answered, which lets the test click inside it.
        frmCopy1* offer = ResourceForm()->PendingCopy1();
        ASSERT_NE(offer, nullptr);
        ClickCell(offer->Grid1(), CandidateRow(offer->Grid1(), Alternatives[0].label, "1. Target"),
                  0);
        // Copying must already be selected once a candidate is clicked, so the OK button alone is
        // enough.
        EXPECT_TRUE(offer->optCopy()->isChecked());
        ClickButton(offer->cmdOK());
        EXPECT_EQ(ResourceForm()->PendingCopy1(), nullptr);
        EXPECT_TEXT_EQ(ResourceRows(grid), TargetA);
        // Changes the copy only. That A's target still has 2 engines is checked after the
        // reopening.
        TypeInCell(grid, 1, 1, QStringLiteral("4"));

        // B's target: a blank list, one dozer, then A's fallback list added with the Edit menu.
        ClickEntry(List("lstAlternatives"), QString::fromLatin1(Alternatives[1].label));
        offer = ResourceForm()->PendingCopy1();
        ASSERT_NE(offer, nullptr);
        // Refuses the copy, so B's target starts with no rows and the dozer becomes row 1.
        ClickButton(offer->optEmpty());
        ClickButton(offer->cmdOK());
        AddResource("Type 1 Dozer", "1");
        TypeInCell(grid, 1, 3, QStringLiteral("12"));
        ASSERT_TRUE(window->mnuEdit(8)->isVisible());
        window->mnuEdit(8)->trigger();
        frmCopy2* copy = ResourceForm()->PendingCopy2();
        ASSERT_NE(copy, nullptr);
        ClickCell(copy->Grid1(), CandidateRow(copy->Grid1(), Alternatives[0].label, "2. Fallback"),
                  0);
        // Appending keeps the dozer and puts the copied rows after it; the rows compared at the
        // end depend on that.
        ClickButton(copy->optAppend());
        ClickButton(copy->cmdOK());
        EXPECT_EQ(ResourceForm()->PendingCopy2(), nullptr);
        // The dozer's quantity is still in its editor when the team leaves the worksheet.
        ClickCell(grid, 1, 1);
        ASSERT_TRUE(grid->IsEditing());
        ReplaceText(grid->Editor(), QStringLiteral("2"));
        EXPECT_TEXT_EQ(grid->EditText(), QStringLiteral("2"));
        // The dozer row is left out because its new quantity is still only in the editor. The
        // test's next click on a section tab must commit it, and CheckResources then expects 2
        // dozers.
        EXPECT_TEXT_EQ(ResourceRows(grid).mid(1), TargetB.mid(1));
    }
    void CheckResources()
    {
        GoTo(4, 5, "w45");
        FlexGrid* grid = Grid("grdSRList");
        EXPECT_TEXT_EQ(ResourceRows(grid), TargetA);
        EXPECT_TEXT_EQ(Control<QLabel>(QStringLiteral("pnlCost"))->text(),
                       QStringLiteral("$32,400"));
        ClickEntry(List("lstOutcomes"), QStringLiteral("2. Fallback"));
        // A list that came back with its rows must not bring up the offer again; a pending one
        // would mean that the list was taken for empty.
        EXPECT_EQ(ResourceForm()->PendingCopy1(), nullptr);
        EXPECT_TEXT_EQ(ResourceRows(grid), FallbackA);
        ClickEntry(List("lstAlternatives"), QString::fromLatin1(Alternatives[1].label));
        EXPECT_EQ(ResourceForm()->PendingCopy1(), nullptr);
        EXPECT_TEXT_EQ(ResourceRows(grid), TargetB);
    }

    // The data model read from the reopened file agrees with what the worksheets show.
    void CheckModel()
    {
        const auto alternatives = g51Alternatives::GetAlternatives();
        ASSERT_EQ(alternatives->Count(), 2);
        // Skips the worst case at index 0, which belongs to no single alternative. The pointer
        // then moves on with each outcome: alternative 1 uses rows 1 and 2, alternative 2 uses
        // rows 3 and 4.
        const OutcomeFacts* facts = &Outcomes[1];
        for (int a = 1; a <= 2; ++a) {
            // The model counts from 1 and the tables from 0, hence the a - 1 and o - 1 below.
            const auto alternative = alternatives->At(a);
            EXPECT_TEXT_EQ(alternative->Heading(), QString::fromLatin1(Alternatives[a - 1].name));
            for (int o = 1; o <= 2; ++o, ++facts) {
                const auto outcome = alternative->Outcome(o);
                EXPECT_TEXT_EQ(outcome->FireSize(), QString::fromLatin1(facts->shownSize));
                EXPECT_EQ(outcome->Success(),
                          QString::fromLatin1(Alternatives[a - 1].success[o - 1]).toInt());
            }
        }
        // Eng T3 2400 a shift, Jumpers 9000 a load, Dozer T1 275 an hour.
        EXPECT_EQ(alternatives->At(1)->Outcome(1)->SRUseList()->SRUseCost(), 32400.0f);
        // Four engines for 3 shifts make 28,800, and the jumpers' 18,000 bring it to 46,800.
        EXPECT_EQ(alternatives->At(1)->Outcome(2)->SRUseList()->SRUseCost(), 46800.0f);
        // Two dozers for 12 hours at 275 make 6,600 on top of the 46,800 of the copied list. With
        // the first quantity of 1 it would be 50,100, so this also shows that the edit left open
        // was stored.
        EXPECT_EQ(alternatives->At(2)->Outcome(1)->SRUseList()->SRUseCost(), 53400.0f);
    }
};

// Adds the way of returning as a parameter. Tests that do not reopen the file use the base fixture
// directly and run once.
class SmallAnalysis : public SmallAnalysisWindow, public ::testing::WithParamInterface<Return>
{
};

TEST_P(SmallAnalysis, TeamFillsInASmallAnalysisAndFindsItAllAgainAfterReopeningTheFile)
{
    // A fatal assertion inside a helper ends only that helper. The wrapper ends the test too, so
    // that no later step types into the wrong worksheet.
    ASSERT_NO_FATAL_FAILURE(OpenWithTheFileMenu());
    ASSERT_NO_FATAL_FAILURE(FillGeneral());
    ASSERT_NO_FATAL_FAILURE(FillObjectives());
    ASSERT_NO_FATAL_FAILURE(FillAlternatives());
    ASSERT_NO_FATAL_FAILURE(FillResources());
    // The template has no zones, so there is no zone shares worksheet to fill.
    EXPECT_FALSE(Worksheets()->TabVisible(6));
    // Leaving by the section strip commits the worksheet on screen.
    ClickTab(Sections(), 2);

    ASSERT_NO_FATAL_FAILURE(CloseAndOpenAgain(GetParam()));
    // The checks are not wrapped, so a fatal failure in one section still lets the others report
    // theirs.
    CheckGeneral();
    CheckObjectives();
    CheckAlternatives();
    CheckResources();
    CheckModel();
    EXPECT_TRUE(fake.Failures().isEmpty()) << fake.Failures().join(QLatin1Char('\n')).toStdString();
}

// The file of this case comes with the zones "North" and "South", as an import of prep data
// leaves it, so the Alternatives section shows the FMZs worksheet.
TEST_P(SmallAnalysis, ZoneSharesTypedOnTheFMZsWorksheetAreThereAfterReopeningTheFile)
{
    OpenFile();
    g33FMZs::NewFMZ(QStringLiteral("N"), QStringLiteral("North"));
    g33FMZs::NewFMZ(QStringLiteral("S"), QStringLiteral("South"));
    // The file has to be closed before the window starts, because OpenWithTheFileMenu asserts that
    // no file is loaded at that point.
    u11Datafile::CloseDatafile();
    a1Tovala::ClearCollections();

    ASSERT_NO_FATAL_FAILURE(OpenWithTheFileMenu());
    ASSERT_NO_FATAL_FAILURE(GoTo(4, 6, "w46"));
    // The outcome names are read from the list and kept, and the same names are looked for after
    // the reopening.
    const QStringList outcomes = Entries(List("lstOutcomes"));
    ASSERT_EQ(outcomes.size(), 2); // level 1: A's target and the shared worst case
    // Indexed by outcome and then by zone, so the first outcome gets 70 for North and 30 for
    // South. Each pair adds up to 100, and the pairs differ so that mixed-up outcomes would show.
    const QString shares[2][2] = {{"70", "30"}, {"10", "90"}};
    for (int o = 0; o < 2; ++o) {
        ClickEntry(List("lstOutcomes"), outcomes[o]);
        FlexGrid* grid = Grid("grdFMZs");
        // Fixes the row order before typing: row 1 is North and row 2 is South, which is why the
        // loop below uses zone + 1.
        ASSERT_TEXT_EQ(Column(grid, 0), (QStringList{"North", "South"}));
        for (int zone = 0; zone < 2; ++zone)
            TypeInCell(grid, zone + 1, 1, shares[o][zone]);
    }
    // Leaves the worksheet by another tab of the same section before the file is closed, where the
    // long test leaves by the section strip.
    ClickTab(Worksheets(), 2);

    ASSERT_NO_FATAL_FAILURE(CloseAndOpenAgain(GetParam()));
    ASSERT_NO_FATAL_FAILURE(GoTo(4, 6, "w46"));
    for (int o = 0; o < 2; ++o) {
        ClickEntry(List("lstOutcomes"), outcomes[o]);
        EXPECT_TEXT_EQ(Column(Grid("grdFMZs"), 1), (QStringList{shares[o][0], shares[o][1]}))
            << outcomes[o].toStdString();
    }
    // Reads one share from the model too: the first outcome's first zone, North, was given 70.
    EXPECT_EQ(g51Alternatives::GetAlternatives()->At(1)->Outcome(1)->FMZPercent(1), 70);
    EXPECT_TRUE(fake.Failures().isEmpty()) << fake.Failures().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SmallAnalysisWindow, WeightsOnThePrioritizeWorksheetAreInViewWithoutScrolling)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithTheFileMenu());
    ASSERT_NO_FATAL_FAILURE(GoTo(3, 4, "w34"));
    for (const char* name : {"grdSafety", "Grid1"}) {
        FlexGrid* grid = Grid(name);
        // The left edge of column 3 plus its width is its right edge, which must not lie beyond
        // the visible width.
        EXPECT_LE(grid->ColPos(3) + grid->ColWidth(3), grid->ClientWidth())
            << name << ": the weights column ends past the visible width";
    }
}

// With an empty prefix the suite keeps its plain name. Each parameterised test runs twice, once
// for each way of returning.
INSTANTIATE_TEST_SUITE_P(, SmallAnalysis,
                         ::testing::Values(Return::ExitAndStartAgain,
                                           Return::OpenAgainInTheSameWindow),
                         ReturnName);

} // namespace
