/*
 * Checks that number entries on many worksheets turn the same typed texts into the right stored
 * numbers. A table describes each entry by three callbacks and its expected results, and one loop
 * at the end drives them: show the worksheet, put the text in, save, read the data file. The
 * fixture prepares the rows these entries need and keeps their keys, which the queries of the
 * table are built from. The data file is shared by all inputs of the walk, so an entry that moves
 * or adds rows has to find or restore its own starting point.
 */
#include "AnalysisFixtureA.h"
#include "SmallAnalysisSteps.h"
#include "tests/support/TypedInputs.h"

#include "frame/ui/a1Tovala.h"
#include "model/c33FMZ.h"
#include "model/c36ThreatenedItem.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c68SRUseList.h"
#include "model/g33FMZs.h"
#include "model/g36ThreatenedItems.h"
#include "model/g41Objectives.h"
#include "model/g51Alternatives.h"
#include "worksheets/analysis/frm52SafetyRatings.h"
#include "worksheets/analysis/frm53Ratings.h"
#include "worksheets/analysis/frm55ItemImpacts.h"
#include "worksheets/analysis/frm56Summary.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/planning/frm34Prioritize.h"
#include "worksheets/planning/frm43Outcomes.h"
#include "worksheets/planning/frm44Probabilities.h"
#include "worksheets/planning/frm45SRUseList.h"
#include "worksheets/planning/frm46FMZs.h"
#include "worksheets/setup/frm14NVCTable.h"
#include "worksheets/setup/frm15SRMaster.h"
#include "worksheets/setup/frm15zSRMAdd.h"
#include "worksheets/setup/frm16CostPerAcre.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using grid::FlexGrid;
using namespace SmallAnalysisSteps;

namespace {

// One number entry of the main program: the worksheet it is on (made and filled afresh for
// every input), how a text reaches it, and what the worksheet then holds in the data file.
struct Entry
{
    const char* name;
    std::function<Worksheet*()> show;
    // Changes the worksheet only; the walk calls SaveChanges afterwards.
    std::function<void(Worksheet&, const QString&)> enter;
    // Called after SaveChanges, and meant to read the data file and not the form, so a value that
    // is shown but never saved counts as wrong.
    std::function<double()> stored;
    // One result for each typed text, in the same order for all entries. An entry without limits
    // expects 1500, 12, 2.5, 0 and 3; a different number shows its own rule, such as 100 for a
    // percent at its cap or 2 where no fraction is kept.
    TypedStored expected;
};

// Gives null when the form has no child of that name and type. The entries pass the result
// straight on, so the names in the table must match the widgets' object names.
template <typename T> T* Find(Worksheet& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

class NumberEntries : public AnalysisFixtureA
{
protected:
    // Rows written with SQL and objects made through the model are mixed here, hence the
    // collections are dropped between the steps and read again from the file.
    void SetUp() override
    {
        AnalysisFixtureA::SetUp();
        OpenAnalysis({QStringLiteral("Direct attack")});
        // Three resource types, a zone pair, a threatened item, an objective and two uses of
        // the first outcome, for the entries that need rows to show.
        Exec(QStringLiteral("DELETE FROM SRTypes"));
        // Keys 101 to 103 stand at positions 1 to 3. Key minus 100 equals the position, which the
        // entry for the add dialog's position relies on to restore the list.
        for (int n = 1; n <= 3; ++n)
            Exec(QStringLiteral("INSERT INTO SRTypes (ItemKey, ParentKey, ChildIndex, LongName, "
                                "ShortName, UnitType, UnitName, UnitCost) VALUES (?1, 0, ?2, "
                                "?3, ?3, 'time', 'day', 100)"),
                 {100 + n, n, QStringLiteral("Type %1").arg(n)});
        north = g33FMZs::NewFMZ(QString(), QStringLiteral("North"))->ItemKey();
        g33FMZs::NewFMZ(QString(), QStringLiteral("South"));
        item = g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Ranch"))->ItemKey();
        AddSafetyIssues({QStringLiteral("Rolling rocks")});
        // The category is made and saved first because the objective below it needs its key as
        // parent.
        const auto category = g41Objectives::NewObjective(QStringLiteral("Resources"), 1);
        category->SetPriority(5);
        category->SaveChanges();
        const auto timber =
            g41Objectives::NewObjective(QStringLiteral("Timber"), category->ItemKey());
        timber->SetPriority(5);
        timber->SaveChanges();
        objective = timber->ItemKey();
        // Lets the outcome fetched next be read from the file together with the resource types and
        // zones just added.
        a1Tovala::ClearCollections();
        const auto outcome = g51Alternatives::GetAlternatives()->At(1)->Outcome(1);
        // Uses of types 101 and 102 give the list two rows: the first for quantity and periods,
        // the second for the move to another position.
        outcome->SRUseList()->NewSRUse(101);
        outcome->SRUseList()->NewSRUse(102);
        a1Tovala::ClearCollections();
        // Read last, once the alternative and its outcomes are in the file.
        target = OutcomeKey(1, 1);
        worstCase = WorstCaseKey();
    }

    // Returns a function and not a form, because the table is built before the first input and
    // each input needs a new form.
    template <typename Form> std::function<Worksheet*()> Shows()
    {
        return [this] { return ShowForm<Form>(); };
    }
    // A query without a row reads as 0, since an invalid QVariant converts to 0.
    std::function<double()> Query(const QString& sql)
    {
        return [this, sql] { return Value(sql).toDouble(); };
    }

    // Keys of the rows made in SetUp, which the SQL of the table is put together from.
    qint32 north = 0;
    qint32 item = 0;
    qint32 objective = 0;
    qint32 target = 0;
    qint32 worstCase = 0;
    // Where the add dialog put the resource of the last input.
    int position = 0;
};

// The rows differ in what they accept, not in how a text is read: the expected numbers part from
// each other only by caps, lengths, whole numbers and list ends.
TEST_F(NumberEntries, EveryNumberEntryOfTheMainProgramReadsTheTypedTextsAlike)
{
    const QString outcome = QString::number(target);
    // At level 1 the outcomes worksheet edits the shared worst case.
    const QString worst = QString::number(worstCase);
    // Captures by value, since the returned function is called long after cell has returned. The
    // grid is looked up at each call because each input has a new form.
    auto cell = [](const char* grid, int row, int col) {
        return [=](Worksheet& form, const QString& text) {
            PasteIntoCell(Find<FlexGrid>(form, grid), row, col, text);
        };
    };
    auto box = [](const char* name) {
        return [=](Worksheet& form, const QString& text) {
            PasteInto(Find<QLineEdit>(form, name), text);
        };
    };
    const Entry entries[] = {
        // Setup: no limit on a value, four and five characters in the list, nine and seven in
        // the cost table; a position stays within the list.
        {"w14 value",
         Shows<tovala::frm14NVCTable>(),
         cell("grdNVC", 1, 1),
         Query("SELECT Fil1 FROM NVCPerAcre WHERE FMZKey = " + QString::number(north) +
               " AND ResourceNumber = 1"),
         {1500, 12, 2.5, 0, 3}},
        {"w15 cost",
         Shows<tovala::frm15SRMaster>(),
         cell("grdMasterList", 1, 4),
         Query("SELECT UnitCost FROM SRTypes WHERE ItemKey = 101"),
         {1500, 12, 2.5, 0, 3}},
        {"w15 position",
         Shows<tovala::frm15SRMaster>(),
         [](Worksheet& form, const QString& text) {
             // Type 2, wherever the last move left it.
             auto* grid = Find<FlexGrid>(form, "grdMasterList");
             // The row is found by the key in column 5, as an earlier input may have moved type 2
             // away from row 2.
             PasteIntoCell(grid, RowOf(grid, 5, QStringLiteral("102")), 0, text);
         },
         Query("SELECT ChildIndex FROM SRTypes WHERE ItemKey = 102"),
         {3, 3, 2, 1, 3}},
        {"w15 add cost",
         Shows<tovala::frm15SRMaster>(),
         [](Worksheet& form, const QString& text) {
             // The cast holds because the show function of the same entry has just made this form.
             auto& master = static_cast<tovala::frm15SRMaster&>(form);
             master.cmdAdd_Click();
             tovala::frm15zSRMAdd* add = master.PendingAdd();
             // Ends this callback alone when no dialog is pending; the walk goes on with the
             // failure recorded.
             ASSERT_NE(add, nullptr);
             add->txtResourceName()->setText(QStringLiteral("Added"));
             add->txtShortName()->setText(QStringLiteral("Added"));
             add->txtUnits()->setText(QStringLiteral("day"));
             // Only the field under test is pasted into; the others are set directly to plain
             // valid values, so that the outcome depends on this one text.
             PasteInto(add->txtCost(), text);
             add->txtPosition()->setText(QStringLiteral("1"));
             // The click accepts the dialog. The resource just added has the highest key, which is
             // how the query below finds it.
             add->cmdOK()->click();
         },
         Query("SELECT UnitCost FROM SRTypes WHERE ItemKey = (SELECT MAX(ItemKey) FROM SRTypes)"),
         {1500, 12, 2.5, 0, 3}},
        {"w15 add position",
         [this] {
             // Every input meets the list of three types.
             Exec("DELETE FROM SRTypes WHERE LongName = 'Added'");
             // Puts types 101 to 103 back at positions 1 to 3 after an added row has pushed them
             // on. With three types a new one can stand at 4 at most, which is the result for the
             // large numbers.
             Exec("UPDATE SRTypes SET ChildIndex = ItemKey - 100");
             return ShowForm<tovala::frm15SRMaster>();
         },
         [this](Worksheet& form, const QString& text) {
             auto& master = static_cast<tovala::frm15SRMaster&>(form);
             master.cmdAdd_Click();
             tovala::frm15zSRMAdd* add = master.PendingAdd();
             ASSERT_NE(add, nullptr);
             add->txtResourceName()->setText(QStringLiteral("Added"));
             add->txtShortName()->setText(QStringLiteral("Added"));
             add->txtUnits()->setText(QStringLiteral("day"));
             add->txtCost()->setText(QStringLiteral("1"));
             PasteInto(add->txtPosition(), text);
             add->cmdOK()->click();
             // Read at once after OK and kept in the fixture, so the stored callback returns the
             // place the dialog chose and not one read after the later save.
             position = Value("SELECT ChildIndex FROM SRTypes WHERE LongName = 'Added'").toInt();
         },
         [this] { return double(position); },
         {4, 4, 2, 1, 3}},
        {"w16 top size",
         Shows<tovala::frm16CostPerAcre>(),
         cell("grdCosts", 2, 1),
         Query("SELECT TopSize FROM SuppressionPerAcreCost WHERE FMZKey = " +
               QString::number(north) + " AND Sequence = 1"),
         {1500, 12, 2.5, 0, 3}},
        {"w16 cost",
         Shows<tovala::frm16CostPerAcre>(),
         cell("grdCosts", 2, 2),
         Query("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = " + QString::number(north) +
               " AND Sequence = 1"),
         {1500, 12, 2.5, 0, 3}},
        // Alternatives: nine and four characters for a fire size and days, a percent within 0
        // to 100, four characters in the resource and zone grids.
        {"w43 fire size",
         Shows<tovala::frm43Outcomes>(),
         box("txtSize"),
         Query("SELECT FireSize FROM Outcomes WHERE ItemKey = " + worst),
         {1500, 12, 2.5, 0, 3}},
        {"w43 days to contain",
         Shows<tovala::frm43Outcomes>(),
         box("txtContain"),
         Query("SELECT ContainTime FROM Outcomes WHERE ItemKey = " + worst),
         {1500, 12, 2, 0, 3}},
        {"w44 success",
         Shows<tovala::frm44Probabilities>(),
         box("txtSuccess1"),
         Query("SELECT Success FROM Outcomes WHERE ItemKey = " + outcome),
         {100, 12, 2, 0, 3}},
        {"w45 quantity",
         Shows<tovala::frm45SRUseList>(),
         cell("grdSRList", 1, 1),
         Query("SELECT Quantity FROM SRUses WHERE OutcomeKey = " + outcome +
               " AND SRTypeKey = 101"),
         {150, 12, 2, 0, 3}},
        {"w45 time periods",
         Shows<tovala::frm45SRUseList>(),
         cell("grdSRList", 1, 3),
         Query("SELECT Periods FROM SRUses WHERE OutcomeKey = " + outcome + " AND SRTypeKey = 101"),
         {150, 12, 2, 0, 3}},
        {"w45 position",
         Shows<tovala::frm45SRUseList>(),
         [](Worksheet& form, const QString& text) {
             auto* grid = Find<FlexGrid>(form, "grdSRList");
             // Found by name, since a position typed earlier may have changed the order of the two
             // uses. With two rows the result never exceeds 2.
             PasteIntoCell(grid, RowOf(grid, 2, QStringLiteral("Type 2")), 0, text);
         },
         Query("SELECT ItemIndex FROM SRUses WHERE OutcomeKey = " + outcome +
               " AND SRTypeKey = 102"),
         {2, 2, 2, 1, 2}},
        {"w46 share",
         Shows<tovala::frm46FMZs>(),
         cell("grdFMZs", 1, 1),
         Query("SELECT Portion FROM OutcomeFMZs WHERE OutcomeKey = " + outcome +
               " AND FMZKey = " + QString::number(north)),
         {150, 12, 2, 0, 3}},
        // Priorities and ratings: four characters, at most 10.
        {"w34 priority",
         Shows<tovala::frm34Prioritize>(),
         [](Worksheet& form, const QString& text) {
             auto* grid = Find<FlexGrid>(form, "Grid1");
             // The list indents an objective below its category by four blanks, and the match
             // needs them.
             PasteIntoCell(grid, RowOf(grid, 0, QStringLiteral("    Timber")), 1, text);
         },
         Query("SELECT Priority FROM Objectives WHERE Key = " + QString::number(objective)),
         {10, 10, 2, 0, 3}},
        {"w52 rating",
         Shows<tovala::frm52SafetyRatings>(),
         cell("Grid1", 1, 3),
         Query("SELECT Value FROM Scores WHERE OutcomeKey = " + outcome +
               " AND CriterionKey = (SELECT Key FROM Objectives WHERE Name = 'Rolling rocks')"),
         {10, 10, 2.5, 0, 3}},
        {"w53 rating",
         Shows<tovala::frm53Ratings>(),
         cell("Grid1", 1, 3),
         Query("SELECT Value FROM Scores WHERE OutcomeKey = " + outcome +
               " AND CriterionKey IN (SELECT Key FROM Objectives WHERE ParentKey <> 2)"),
         {10, 10, 2.5, 0, 3}},
        // Losses and costs in dollars.
        {"w55 loss",
         Shows<tovala::frm55ItemImpacts>(),
         cell("grdImpacts", 1, 3),
         Query("SELECT ItemLoss FROM ItemImpacts WHERE OutcomeKey = " + outcome +
               " AND ItemKey = " + QString::number(item)),
         {1500, 12, 2.5, 0, 3}},
        {"w56 adjusted cost",
         Shows<tovala::frm56Summary>(),
         box("txtAdjustedCost"),
         Query("SELECT AdjustedCost FROM Outcomes WHERE ItemKey = " + outcome),
         {1500, 12, 2.5, 0, 3}},
    };
    // The stored value is read right after the save; then the form is destroyed and the
    // collections are dropped, so that the next input starts from the file and not from objects
    // left in memory.
    WalkTypedInputs(entries, [&](const Entry& entry, const QString& text) {
        Worksheet* form = entry.show();
        entry.enter(*form, text);
        form->SaveChanges();
        const double stored = entry.stored();
        // The local variable hides the fixture's member of the same name, which owns the form, so
        // this-> is needed to destroy it.
        this->form.reset();
        a1Tovala::ClearCollections();
        return stored;
    });
}

} // namespace
