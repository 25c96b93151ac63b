/*
 * Exercises the cost worksheet, which prices the chosen outcome from its fire size and the table
 * of costs per acre. The estimate follows an order of precedence: an adjusted cost if one is
 * typed, else the cost of the outcome's resources, else the cost by size. Edits in the table
 * change the labels at once but reach the file only on a save, and an adjusted cost is written
 * when another outcome is chosen. Data that a test needs beforehand is put in place before Show.
 */
#include "BasicFixture.h"
#include "SmallAnalysisSteps.h"

#include "basic/frm55Cost.h"
#include "frame/ui/a1Tovala.h"
#include "model/c53Outcome.h"
#include "model/g53Outcomes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/FLabel.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>

using basic::frm55Cost;
using grid::FlexGrid;
using namespace SmallAnalysisSteps;

namespace {

// The template's unit-wide cost per acre: to 10 acres $1,500, to 100 $900, to 300 $600, to 1000
// $400, to 5000 $250 ... A's target burns 1100 acres, B's 2100, the shared worst case none.
class CostAnalysis : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Indirect")});
    }
    frm55Cost* Show() { return ShowForm<frm55Cost>(); }
    frm55Cost* Form() const { return static_cast<frm55Cost*>(form.get()); }
    FlexGrid* Grid() const { return Control<FlexGrid>(QStringLiteral("grdCosts")); }
    QString Label(const char* name) const
    {
        return Control<QLabel>(QString::fromLatin1(name))->text();
    }
    TextBox* Adjusted() const { return Control<TextBox>(QStringLiteral("txtAdjustedCost")); }
    ItemComboBox* Outcomes() const { return Control<ItemComboBox>(QStringLiteral("cboOutcomes")); }
    // Starts at row 2 because rows 0 and 1 are both headings. The class with Sequence n in the
    // file therefore stands in row n + 1.
    QStringList Column(int col) const
    {
        QStringList texts;
        for (int row = 2; row < Grid()->Rows(); ++row)
            texts << Grid()->TextMatrix(row, col);
        return texts;
    }
    // A resource list of one Type 1 engine for two shifts on A's target.
    void GiveATargetAnEngine()
    {
        const qint32 engine =
            Value(QStringLiteral("SELECT ItemKey FROM SRTypes WHERE ShortName = 'Eng T1'")).toInt();
        Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, "
                            "Quantity, Periods) VALUES (901, ?1, 1, ?2, 1, 2)"),
             {OutcomeKey(1, 1), engine});
        // The row was inserted by SQL, behind the model's back. Clearing the collections makes the
        // model read the outcomes again and find it.
        a1Tovala::ClearCollections();
    }
};

TEST_F(CostAnalysis, ShowsTheUnitsCostTableAndTheFirstTargetsCosts)
{
    Show();
    // Two heading rows and nine size classes.
    EXPECT_EQ(Grid()->Rows(), 11);
    EXPECT_EQ(Grid()->TextMatrix(0, 0), QStringLiteral("Fire size, in acres"));
    EXPECT_EQ(Grid()->TextMatrix(1, 1), QStringLiteral("To"));
    // With whole bounds of 10 acres or more, each class starts one acre above the end of the one
    // before: 10 gives 11, 100 gives 101.
    EXPECT_EQ(Column(frm55Cost::FromCol),
              (QStringList{"0", "11", "101", "301", "1001", "5001", "10001", "50001", "100001"}));
    EXPECT_EQ(Column(frm55Cost::ToCol).mid(0, 3), (QStringList{"10", "100", "300"}));
    EXPECT_EQ(Column(frm55Cost::CostCol).mid(0, 2), (QStringList{"1500", "900"}));
    EXPECT_EQ(ComboEntries(Outcomes()),
              (QStringList{"A. Direct attack 1. Target", "B. Indirect 1. Target", "Worst case"}));
    EXPECT_EQ(Label("pnlSize"), QStringLiteral("Size: 1100 acres"));
    // No containment time is set, so the place of the number between the two spaces stays empty.
    EXPECT_EQ(Label("pnlContain"), QStringLiteral("Contain:  days"));
    // 1100 acres fall in the class from 1001 to 5000 acres at $250 an acre: 1100 x 250 = 275,000.
    EXPECT_EQ(Label("lblSizeCost"), QStringLiteral("275,000"));
    // No resources and no adjustment: both show nothing, and the estimate is the size cost.
    EXPECT_EQ(Label("lblSRUseCost"), QString());
    EXPECT_EQ(Adjusted()->Text(), QString());
    EXPECT_EQ(Label("lblEstimatedCost"), QStringLiteral("275,000"));
    EXPECT_TRUE(Control<widgets::FLabel>(QStringLiteral("FLabel1"))
                    ->Caption()
                    .contains(QStringLiteral("|CR||PARALEFT:180|- Fire location|CR|")));
}

TEST_F(CostAnalysis, TheNextClassStartsJustAboveTheUpperBoundTyped)
{
    Show();
    // The step above the bound grows with the bound: 0.5 adds 0.01, 0.9 and 5 add 0.1, 9 and 1000
    // add 1. A bound of 0 leaves the next lower bound empty.
    const std::pair<const char*, const char*> cases[] = {{"0.5", "0.51"},      {"0.9", "1.00"},
                                                         {"5", "5.10"},        {"9", "10.00"},
                                                         {"1000", "1,001.00"}, {"0", ""}};
    for (const auto& [typed, from] : cases) {
        SCOPED_TRACE(typed);
        TypeInCell(Grid(), 2, frm55Cost::ToCol, QString::fromLatin1(typed));
        // DisplayText gives the formatted figure, with two decimals and thousands separators,
        // where TextMatrix gives the plain one, such as 1001 for 1,001.00.
        EXPECT_EQ(Grid()->DisplayText(3, frm55Cost::FromCol), QString::fromLatin1(from));
    }
    // Only the From of the class after the one edited.
    EXPECT_EQ(Grid()->DisplayText(4, frm55Cost::FromCol), QStringLiteral("101.00"));
}

TEST_F(CostAnalysis, ACostPerAcreTypedChangesTheOutcomesCostsAtOnceAndIsWrittenOnLeaving)
{
    Show();
    // Class 5 (to 5000 acres) holds A's 1100 acres.
    TypeInCell(Grid(), 6, frm55Cost::CostCol, QStringLiteral("300"));
    // 1100 x 300 = 330,000; with neither resources nor an adjusted cost, the estimate moves along
    // with it.
    EXPECT_EQ(Label("lblSizeCost"), QStringLiteral("330,000"));
    EXPECT_EQ(Label("lblEstimatedCost"), QStringLiteral("330,000"));
    // An upper bound typed renews the next class's lower bound.
    TypeInCell(Grid(), 2, frm55Cost::ToCol, QStringLiteral("1000"));
    EXPECT_EQ(Grid()->TextMatrix(3, frm55Cost::FromCol), QStringLiteral("1001"));
    const QString stored =
        QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 0 AND Sequence = 5");
    // The labels already use 300 while the file keeps 250 until the save below.
    EXPECT_EQ(Value(stored).toDouble(), 250.0);

    form->SaveChanges();

    EXPECT_EQ(Value(stored).toDouble(), 300.0);
    EXPECT_EQ(Value(QStringLiteral("SELECT TopSize FROM SuppressionPerAcreCost WHERE FMZKey = 0 "
                                   "AND Sequence = 1"))
                  .toDouble(),
              1000.0);
}

TEST_F(CostAnalysis, AnAdjustedCostOverridesTheEstimateUntilItIsCleared)
{
    // Must come before Show, so that the worksheet finds the engine when it first reads A's
    // target.
    GiveATargetAnEngine();
    Show();
    EXPECT_EQ(Label("lblSRUseCost"), QStringLiteral("6,400"));
    // The resource cost takes the place of the 275,000 by size; the two are not added up.
    EXPECT_EQ(Label("lblEstimatedCost"), QStringLiteral("6,400"));

    ReplaceText(Adjusted(), QStringLiteral("12000"));
    EXPECT_EQ(Label("lblEstimatedCost"), QStringLiteral("12,000"));
    // A cost per acre changed meanwhile leaves the adjusted estimate alone.
    TypeInCell(Grid(), 6, frm55Cost::CostCol, QStringLiteral("300"));
    EXPECT_EQ(Label("lblEstimatedCost"), QStringLiteral("12,000"));

    // Shown again with its thousands separator, the amount may be edited as it stands.
    Outcomes()->SetListIndex(1);
    // Going to B and back fills the box again from the outcome, which is what brings in the
    // separator.
    Outcomes()->SetListIndex(0);
    EXPECT_EQ(Adjusted()->Text(), QStringLiteral("12,000"));
    // Position 4 is just behind the first zero of "12,000". Backspace removes that zero and the 5
    // takes its place, giving "12,500".
    Adjusted()->setCursorPosition(4);
    Press(Adjusted(), Qt::Key_Backspace);
    Type(Adjusted(), QStringLiteral("5"));
    EXPECT_EQ(Adjusted()->Text(), QStringLiteral("12,500"));
    // Choosing another outcome writes the amount, and the separator in its text must not spoil the
    // number stored.
    Outcomes()->SetListIndex(1);
    EXPECT_EQ(Value(QStringLiteral("SELECT AdjustedCost FROM Outcomes WHERE ItemKey = ?1"),
                    {OutcomeKey(1, 1)})
                  .toDouble(),
              12500.0);

    // Cleared: the resource cost again, and where there are no resources the cost by size.
    Outcomes()->SetListIndex(0);
    ReplaceText(Adjusted(), QString());
    EXPECT_EQ(Label("lblEstimatedCost"), QStringLiteral("6,400"));
    Outcomes()->SetListIndex(1);
    // The engine was given to A's target only, so B falls back on its cost by size. The labels are
    // compared with each other because the $300 typed above has changed B's figure too, to 2100 x
    // 300 = 630,000.
    EXPECT_EQ(Label("lblEstimatedCost"), Label("lblSizeCost"));
}

TEST_F(CostAnalysis, WorstCaseShowsTheSharedWorstCase)
{
    // The shared worst case starts with no fire size, so it is given figures and saved before the
    // worksheet is shown.
    const auto worst = g53Outcomes::GetWorstCaseOutcome();
    worst->SetFireSize(QStringLiteral("40000"));
    worst->SetControlTime(QStringLiteral("21"));
    worst->SetCostRationale(QStringLiteral("Two weeks of crews"));
    worst->SaveChanges();
    Show();
    // The worst case is the last entry, after the two targets.
    Outcomes()->SetListIndex(2);
    EXPECT_EQ(Form()->CurrentOutcome(), worst);
    EXPECT_EQ(Label("pnlSize"), QStringLiteral("Size: 40000 acres"));
    EXPECT_EQ(Label("pnlControl"), QStringLiteral("Control: 21 days"));
    // 40,000 acres fall in the class from 10,001 to 50,000 acres, and 4,800,000 means $120 an acre
    // there.
    EXPECT_EQ(Label("lblSizeCost"), QStringLiteral("4,800,000"));
    EXPECT_EQ(Control<MultiLineTextBox>(QStringLiteral("txtCostRationale"))->Text(),
              QStringLiteral("Two weeks of crews"));
}

} // namespace
