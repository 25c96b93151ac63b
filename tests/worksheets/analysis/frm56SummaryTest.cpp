/*
 * Drives the summary worksheet over a small analysis and compares its labels, outcome list and
 * stored rows with figures worked out by hand. All but the empty-analysis test start from
 * ShowSummary, which edits the data file through SQL, clears the loaded collections and only then
 * shows the form, so that the form reads the edited rows. Input goes through the form's own
 * controls, and results are read back by label name or from the database. The rationale test goes
 * on to use the whole program window, because it also needs a change of worksheet.
 */
#include "AnalysisFixtureA.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c36ThreatenedItem.h"
#include "model/c53Outcome.h"
#include "model/g36ThreatenedItems.h"
#include "platform/widgets/FLabel.h"
#include "worksheets/analysis/frm56Summary.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>

using tovala::frm56Summary;
using namespace SmallAnalysisSteps;

namespace {

class SummaryWorksheet : public AnalysisFixtureA
{
protected:
    // Level 2, alternatives A and B. A's target: 1000 acres burning at level 4 only, where the
    // net value change is -100 an acre (a loss of 100,000), suppression at 45.60 an acre
    // (45,600), and a threatened item lost at 23,456.
    frm56Summary* ShowSummary()
    {
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Confine")}, 2);
        const qint32 target = OutcomeKey(1, 1);
        Exec(QStringLiteral(
                 "UPDATE Outcomes SET FireSize = 1000, ContainTime = 3 WHERE ItemKey = ?1"),
             {target});
        // Zeroing all six rates first leaves the one set next as the only source of net value
        // change: 1000 acres at -100 give the loss of 100,000.
        Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 0, Fil2 = 0, Fil3 = 0, Fil4 = 0, "
                            "Fil5 = 0, Fil6 = 0 WHERE FMZKey = 0"));
        Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil4 = -100 WHERE FMZKey = 0 AND "
                            "ResourceNumber = 1"));
        // With the other five portions at zero, the 5 counts as the whole fire: the expected loss
        // is the full 1000 acres at 100 each, not a twentieth of it.
        Exec(QStringLiteral("UPDATE OutcomeFMZs SET FIL1Portion = 0, FIL2Portion = 0, "
                            "FIL3Portion = 0, FIL4Portion = 5, FIL5Portion = 0, FIL6Portion = 0"));
        Exec(QStringLiteral("UPDATE SuppressionPerAcreCost SET Cost = 45.6 WHERE FMZKey = 0"));
        const qint32 item =
            g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Mill"))->ItemKey();
        Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES "
                            "(?1, ?2, 23456)"),
             {target, item});
        // The SQL above goes round the model, so objects loaded before it could still hold the old
        // values. They have to be dropped before the form is built.
        a1Tovala::ClearCollections();
        return ShowForm<frm56Summary>();
    }
    // The cast is unchecked: it holds only while the fixture's current form is a frm56Summary, so
    // not after form.reset().
    frm56Summary* Form() const { return static_cast<frm56Summary*>(form.get()); }
    QString Shown(const char* name) const
    {
        const auto* label = form->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    QStringList Figures() const
    {
        // The order of the names is the order of the expected lists in the tests; change both
        // together.
        QStringList shown;
        for (const char* name : {"lblNVCLoss", "lblItemLoss", "lblEstimatedLoss", "lblSizeCost",
                                 "lblSRUseCost", "lblEstimatedCost", "lblEstimatedCostLoss"})
            shown << Shown(name);
        return shown;
    }
    void ChooseOutcome(int index)
    {
        ChooseEntry(Form()->cboOutcomes(), Form()->cboOutcomes()->itemText(index));
    }
};

// Worked through, the loss is 100,000 + 23,456 = 123,456, shown as 123,000; adding the shown
// 23,500 instead would give 123,500 and so 124,000. The last figure is 123,000 + 45,600 = 168,600,
// shown as $169,000.
TEST_F(SummaryWorksheet, ShowsTheModelsFiguresToThreeSignificantDigits)
{
    ShowSummary();
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w56"));
    ExpectCaptionsFit(form.get());
    EXPECT_EQ(Form()->cboOutcomes()->currentIndex(), 0);
    EXPECT_TEXT_EQ(Form()->cboOutcomes()->currentText(),
                   QStringLiteral("A. Direct attack 1. Target (1000 acres)"));
    EXPECT_TEXT_EQ(Shown("pnlSize"), QStringLiteral("Size: 1000 acres"));
    EXPECT_TEXT_EQ(Shown("pnlContain"), QStringLiteral("Contain: 3 days"));
    EXPECT_TEXT_EQ(Shown("pnlControl"), QStringLiteral("Control:  days"));
    // The total loss is the unrounded 123,456 rounded, not the sum of the two parts shown; the
    // total is 123,000 + 45,600 rounded again.
    EXPECT_TEXT_EQ(Figures(), (QStringList{"100,000", "23,500", "123,000", "45,600", "", "45,600",
                                           "$169,000"}));
    EXPECT_TEXT_EQ(Form()->txtAdjustedCost()->Text(), QString());
    // Level 2: targets and fallbacks, then the shared worst case.
    EXPECT_EQ(Form()->cboOutcomes()->count(), 5);
    EXPECT_TEXT_EQ(Form()->cboOutcomes()->itemText(4), QStringLiteral("Worst case (0 acres)"));
    EXPECT_TRUE(Form()->FLabel1()->PlainText().contains(QStringLiteral("- Values at risk")));
    // Filling the controls must not count as an edit, or merely looking at an outcome would mark
    // it as changed.
    EXPECT_FALSE(Form()->CurrentOutcome()->IsDirty());
}

TEST_F(SummaryWorksheet, AnAdjustedCostShowsUnroundedUntilTheOutcomeIsShownAgain)
{
    ShowSummary();
    ReplaceText(Form()->txtAdjustedCost(), QStringLiteral("150000"));
    EXPECT_EQ(Form()->CurrentOutcome()->AdjustedCost(), 150000.0f);
    EXPECT_TEXT_EQ(Shown("lblEstimatedCost"), QStringLiteral("150,000"));
    // While the cost is being typed, the total adds the unrounded loss: 150,000 + 123,456.
    EXPECT_TEXT_EQ(Shown("lblEstimatedCostLoss"), QStringLiteral("$273,456"));
    // Moving to another outcome is what writes the typed cost, so the database is queried only
    // after this step.
    ChooseOutcome(1);
    EXPECT_EQ(Value(QStringLiteral("SELECT AdjustedCost FROM Outcomes WHERE ItemKey = ?1"),
                    {OutcomeKey(1, 1)})
                  .toDouble(),
              150000.0);
    ChooseOutcome(0);
    EXPECT_TEXT_EQ(Form()->txtAdjustedCost()->Text(), QStringLiteral("150,000"));
    // Shown afresh, the total uses the rounded loss again: 150,000 + 123,000.
    EXPECT_TEXT_EQ(Shown("lblEstimatedCostLoss"), QStringLiteral("$273,000"));
}

TEST_F(SummaryWorksheet, TypedCostsReadThousandsSeparatorsAndZeroFallsBack)
{
    ShowSummary();
    // A currency sign, separators and trailing words are tolerated. The zero cases stand last
    // because the checks after the loop need an outcome left without an adjusted cost.
    const std::pair<const char*, float> cases[] = {
        {"150,000", 150000.0f}, {"12.5", 12.5f}, {"2,500 est.", 2500.0f},
        {"$900", 900.0f},       {"", 0.0f},      {"0", 0.0f}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        ReplaceText(Form()->txtAdjustedCost(), QString::fromLatin1(typed));
        EXPECT_EQ(Form()->CurrentOutcome()->AdjustedCost(), stored);
    }
    // No adjusted cost: the estimate falls back to the cost by fire size.
    EXPECT_TEXT_EQ(Shown("lblEstimatedCost"), QStringLiteral("45,600"));
    // Leaving and coming back refills the box from the model, where a stored 0 appears as an empty
    // text.
    ChooseOutcome(1);
    ChooseOutcome(0);
    EXPECT_TEXT_EQ(Form()->txtAdjustedCost()->Text(), QString());
}

TEST_F(SummaryWorksheet, TheRationaleIsStoredWhenAnotherOutcomeIsChosenOrTheFrameCommits)
{
    ShowSummary();
    // The file and the single form are closed before the full window starts, since the second half
    // tests a commit made by the frame. From here controls are found by name, not through Form().
    u11Datafile::CloseDatafile();
    form.reset();
    StartWindow();
    ShowWorksheet(5, 6);
    auto* rationale = Control<MultiLineTextBox>(QStringLiteral("txtCostRationale"));
    auto* outcomes = Control<ItemComboBox>(QStringLiteral("cboOutcomes"));
    ASSERT_TRUE(rationale && outcomes);
    rationale->setFocus();
    Type(rationale, QStringLiteral("Last year's costs"));
    // Index 2 is B's target, after A's target and fallback; the first text must therefore land in
    // A's row and the second in B's.
    ChooseEntry(outcomes, outcomes->itemText(2));
    const QString sql = QStringLiteral("SELECT CostRationale FROM Outcomes WHERE ItemKey = ?1");
    EXPECT_EQ(Value(sql, {OutcomeKey(1, 1)}).toString(), QStringLiteral("Last year's costs"));
    Type(rationale, QStringLiteral("Two crews"));
    // No other outcome is chosen this time, so only the switch of worksheet can store the text.
    ShowWorksheet(5, 5);
    EXPECT_EQ(Value(sql, {OutcomeKey(2, 1)}).toString(), QStringLiteral("Two crews"));
    ExitProgram();
}

TEST_F(SummaryWorksheet, WithoutAnyOutcomeTheWorksheetShowsEmpty)
{
    OpenAnalysis({}, 3);
    ShowForm<frm56Summary>();
    EXPECT_EQ(Form()->cboOutcomes()->count(), 0);
    EXPECT_TEXT_EQ(Figures(), (QStringList{"", "", "", "", "", "", ""}));
    EXPECT_FALSE(Form()->txtAdjustedCost()->isEnabled());
    // Saving with no current outcome has nothing to write and must simply return.
    Form()->SaveChanges();
}

} // namespace
