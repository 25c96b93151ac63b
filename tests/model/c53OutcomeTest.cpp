/*
 * Checks outcomes end to end against a database: how their rows are created, keyed, saved and
 * deleted, and how costs, losses and scores are worked out from them. Tests put rows in with SQL
 * or fixture helpers, fetch model objects through g51Alternatives and g53Outcomes, then compare
 * getters or stored rows. Those two hold objects between calls, so tests that change rows under an
 * object already read release the alternatives before fetching it again. The later list and grid
 * tests share two alternatives and a worst case that belongs to neither, and their results depend
 * on the stored AnalysisLevel.
 */
#include "ModelFixture.h"

#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c64BurnArea.h"
#include "model/c68SRUseList.h"
#include "model/g0Items.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"

#include "frame/UIMode.h"

namespace {

class OutcomesTest : public ModelFixture
{
protected:
    // Alternative 300 "A. Direct attack" with outcomes 10, 11, 12.
    void AddAlternativeA()
    {
        AddAlternative(300, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 10);
    }
    // Takes the outcome number from 1 to 3, not its key, so OutcomeOfA(2) is the row with key 11.
    // After ReleaseAlternatives the next call gives a newly read object, while a pointer fetched
    // earlier still refers to the old one.
    std::shared_ptr<c53Outcome> OutcomeOfA(qint32 i)
    {
        return g51Alternatives::GetAlternative(300)->Outcome(i);
    }
};

TEST_F(OutcomesTest, ANewAlternativeGetsThreeOutcomeRowsWithTheirBurnAreas)
{
    Exec(QStringLiteral("INSERT INTO FMZList (Key, FMZCode, Name) VALUES (7, 'Z7', 'Valley')"));
    // New keys follow the highest one in the table, even when that row belongs to another parent.
    // With 40 taken, the three new outcomes must get 41, 42 and 43, which the loop relies on when
    // it computes 40 + i.
    AddOutcome(40, 999, 1); // the highest key so far
    SetProperty(QStringLiteral("AnalysisLevel"), QStringLiteral("1"));
    auto alternative = g51Alternatives::NewAlternative(QStringLiteral("A"));
    const QStringList names{QStringLiteral("1. Target"), QStringLiteral("2. Fallback"),
                            QStringLiteral("3. Worst case")};
    for (qint32 i = 1; i <= 3; ++i) {
        const qint32 key = 40 + i;
        SCOPED_TRACE(key);
        EXPECT_EQ(Value(QStringLiteral("SELECT ParentKey FROM Outcomes WHERE ItemKey = ?1"), {key})
                      .toInt(),
                  alternative->ItemKey());
        EXPECT_EQ(Value(QStringLiteral("SELECT ChildIndex FROM Outcomes WHERE ItemKey = ?1"), {key})
                      .toInt(),
                  i);
        EXPECT_EQ(Value(QStringLiteral("SELECT ItemName FROM Outcomes WHERE ItemKey = ?1"), {key})
                      .toString(),
                  names[i - 1]);
        EXPECT_EQ(
            Value(QStringLiteral("SELECT Success FROM Outcomes WHERE ItemKey = ?1"), {key}).toInt(),
            100);
        EXPECT_EQ(Value(QStringLiteral("SELECT CostSource FROM Outcomes WHERE ItemKey = ?1"), {key})
                      .toInt(),
                  1);
        EXPECT_EQ(
            Value(QStringLiteral("SELECT Description FROM Outcomes WHERE ItemKey = ?1"), {key})
                .toString(),
            g0Items::EmptyRtf());
        // Two burn area rows are expected per outcome: one for the zone with key 7 inserted above
        // and one more that exists without it. The next check makes sure zone 7 appears once, not
        // twice.
        EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"), QStringLiteral("OutcomeKey = ?1"), {key}),
                  2);
        EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"),
                        QStringLiteral("OutcomeKey = ?1 AND FMZKey = 7"), {key}),
                  1);
    }
    // One trace line for three outcomes shows that they are added in a single step and not one
    // call at a time.
    EXPECT_EQ(TraceLines().filter(QStringLiteral("AltServer.AddOutcomes")).size(), 1);
}

TEST_F(OutcomesTest, KeysOfDeletedHighestOutcomesAreUsedAgain)
{
    auto a = g51Alternatives::NewAlternative(QStringLiteral("A"));
    auto b = g51Alternatives::NewAlternative(QStringLiteral("B"));
    // The shared worst case holds key 1, so A takes 2 to 4 and B takes 5 to 7. Once B is gone the
    // highest key is 4 again, and C starts at 5.
    EXPECT_EQ(b->Outcome(3)->ItemKey(), 7);
    g51Alternatives::DeleteAlternative(b->ItemKey());
    auto c = g51Alternatives::NewAlternative(QStringLiteral("C"));
    EXPECT_EQ(c->Outcome(1)->ItemKey(), 5);
}

TEST_F(OutcomesTest, TheResourceListOfADeletedOutcomeTakesNoNewUsesForItsReusedKey)
{
    auto a = g51Alternatives::NewAlternative(QStringLiteral("A"));
    auto b = g51Alternatives::NewAlternative(QStringLiteral("B"));
    auto outcome = b->Outcome(3);
    // The list is fetched before the deletion and outlives its outcome's row. Because key 7 can be
    // handed to a later outcome, a stale list that still accepted uses would attach them to the
    // wrong outcome, so it must report none and throw on NewSRUse.
    auto list = outcome->SRUseList();
    const qint32 key = outcome->ItemKey();
    g51Alternatives::DeleteAlternative(b->ItemKey());
    EXPECT_EQ(list->SRUseCount(), 0);
    EXPECT_THROW(list->NewSRUse(1), ModelError);
    EXPECT_EQ(Count(QStringLiteral("SRUses"), QStringLiteral("OutcomeKey = ?1"), {key}), 0);
}

TEST_F(OutcomesTest, TheCostComesFromTheAdjustedCostTheResourcesOrTheFireSize)
{
    AddAlternativeA();
    // Cost by size: 12.3456 dollars an acre up to 100000 acres, a fire of 1000 acres.
    Exec(QStringLiteral("UPDATE SuppressionPerAcreCost SET TopSize = 100000, Cost = 12.3456 "
                        "WHERE FMZKey = 0 AND Sequence = 1"));
    // 1000 acres at 12.3456 gives 12,345.6, which is rounded to three significant digits, 12,300.
    // Cost source 1 marks a cost taken from the fire size.
    SetOutcome(10, QStringLiteral("FireSize"), 1000);
    auto outcome = OutcomeOfA(1);
    EXPECT_FLOAT_EQ(outcome->EstimatedCost(), 12300);
    EXPECT_EQ(outcome->CostSource(), 1);

    // The outcome already read knows nothing of the rows inserted next, so the alternatives are
    // dropped and the outcome is fetched anew below.
    g51Alternatives::ReleaseAlternatives();
    Exec(QStringLiteral(
        "INSERT INTO SRTypes (ItemKey, ChildIndex, LongName, ShortName, UnitType, "
        "UnitName, UnitCost) VALUES (1, 1, 'Engine', 'Eng', 'item', 'each', 4567.8)"));
    Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, Quantity, "
                        "Periods) VALUES (1, 10, 1, 1, 1, 1)"));
    outcome = OutcomeOfA(1);
    // One unit for one period at 4567.8 rounds to 4570. A resource cost takes precedence over the
    // size-based 12,300, although the fire size is still set, and the source becomes 2.
    EXPECT_FLOAT_EQ(outcome->SRUseCost(), 4570);
    EXPECT_FLOAT_EQ(outcome->EstimatedCost(), 4570);
    EXPECT_EQ(outcome->CostSource(), 2);

    // An adjusted cost overrides the resource cost and is taken as typed, without rounding to
    // three digits: 5000.5 stays 5000.5. The source becomes 8.
    outcome->SetAdjustedCost(5000.5f);
    EXPECT_FLOAT_EQ(outcome->EstimatedCost(), 5000.5f);
    EXPECT_EQ(outcome->CostSource(), 8);
    // A negative adjustment counts as well, so the choice of source can't be made by testing for a
    // cost above zero.
    outcome->SetAdjustedCost(-20);
    EXPECT_FLOAT_EQ(outcome->EstimatedCost(), -20);
    EXPECT_EQ(outcome->CostSource(), 8);
}

TEST_F(OutcomesTest, TheSummarysTotalAddsTheRoundedLossAndCostAndRoundsAgain)
{
    AddAlternativeA();
    // A loss of 123,456 (one threatened item) and an adjusted cost of 45,600.
    Exec(QStringLiteral(
        "INSERT INTO Items (ItemKey, ParentKey, ItemName) VALUES (501, 23, 'Mill')"));
    Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES "
                        "(10, 501, 123456)"));
    auto outcome = OutcomeOfA(1);
    outcome->SetAdjustedCost(45600);
    // The estimated total adds the unrounded figures, 123,456 + 45,600 = 169,056. It is a separate
    // value from the rounded total checked next, and the two can differ by more than the last
    // digit shown.
    EXPECT_FLOAT_EQ(outcome->EstimatedCostLoss(), 169056);
    // 123,000 + 45,600 = 168,600, to three digits.
    EXPECT_FLOAT_EQ(outcome->RoundedCostLoss(), 169000);
    outcome->SetAdjustedCost(150000);
    EXPECT_FLOAT_EQ(outcome->EstimatedCostLoss(), 273456);
    // 123,000 + 150,000 is already three digits long, so the second rounding changes nothing here.
    EXPECT_FLOAT_EQ(outcome->RoundedCostLoss(), 273000);

    // The cost is rounded as well: 1,000 + 1,230,000, where the unrounded cost would give
    // 1,240,000.
    Exec(QStringLiteral("UPDATE ItemImpacts SET ItemLoss = 1000 WHERE OutcomeKey = 10"));
    // The loss was changed by SQL, so the held objects must go before the new 1,000 can be seen.
    // This also drops the unsaved adjusted cost, which is set again below.
    g51Alternatives::ReleaseAlternatives();
    outcome = OutcomeOfA(1);
    outcome->SetAdjustedCost(1234567);
    EXPECT_FLOAT_EQ(outcome->EstimatedCostLoss(), 1235567);
    EXPECT_FLOAT_EQ(outcome->RoundedCostLoss(), 1230000);
}

TEST_F(OutcomesTest, DaysReadAsTextAndTakeTheLeadingNumberRoundedHalvesToEven)
{
    AddAlternativeA();
    auto outcome = OutcomeOfA(1);
    EXPECT_EQ(outcome->ContainTime(), QString());
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    // Both halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The cases run on one
    // object in this order, so "x" after "12 days" also shows that text without a leading number
    // clears the earlier value instead of keeping 12.
    const Case cases[] = {{"", ""},          {"2.5", "2"}, {"3.5", "4"},
                          {"12 days", "12"}, {"x", ""},    {"7", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        outcome->SetContainTime(QString::fromLatin1(c.typed));
        outcome->SetControlTime(QString::fromLatin1(c.typed));
        EXPECT_EQ(outcome->ContainTime(), QString::fromLatin1(c.shown));
        EXPECT_EQ(outcome->ControlTime(), QString::fromLatin1(c.shown));
    }
}

TEST_F(OutcomesTest, FireSizeReadsAsPlainDecimalText)
{
    AddAlternativeA();
    auto outcome = OutcomeOfA(1);
    EXPECT_EQ(outcome->FireSize(), QStringLiteral("0"));
    // The comma is accepted as a thousands separator on input but is not given back, so the text
    // read is 1500. A fraction survives, unlike in the day fields.
    outcome->SetFireSize(QStringLiteral("1,500"));
    EXPECT_EQ(outcome->FireSize(), QStringLiteral("1500"));
    outcome->SetFireSize(QStringLiteral("12.5"));
    EXPECT_EQ(outcome->FireSize(), QStringLiteral("12.5"));
    EXPECT_TRUE(outcome->IsDirty());
}

TEST_F(OutcomesTest, SavingWritesTheEditedFieldsAndOnlyWhenChanged)
{
    AddAlternativeA();
    auto outcome = OutcomeOfA(2);
    // The row is changed behind an object that has no edits of its own. A save that wrote
    // regardless could put an older value over the 9, so SaveChanges must leave the row alone
    // until a setter has been used.
    Exec(QStringLiteral("UPDATE Outcomes SET ControlTime = 9 WHERE ItemKey = 11"));
    outcome->SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT ControlTime FROM Outcomes WHERE ItemKey = 11")).toInt(),
              9);

    outcome->SetDescription(QStringLiteral("{\\rtf1 hold the ridge}"));
    outcome->SetFireSize(QStringLiteral("2,500"));
    outcome->SetContainTime(QStringLiteral("3"));
    outcome->SetControlTime(QStringLiteral("5"));
    outcome->SetSuccess(70);
    outcome->SetAdjustedCost(1234.5f);
    outcome->SetCostRationale(QStringLiteral("helicopters"));
    outcome->SaveChanges();
    EXPECT_FALSE(outcome->IsDirty());
    // Without the release, the getters below could answer from the object just edited and prove
    // nothing about what reached the database.
    g51Alternatives::ReleaseAlternatives();
    auto reread = OutcomeOfA(2);
    EXPECT_EQ(reread->Description(), QStringLiteral("{\\rtf1 hold the ridge}"));
    EXPECT_EQ(reread->FireSize(), QStringLiteral("2500"));
    EXPECT_EQ(reread->ContainTime(), QStringLiteral("3"));
    EXPECT_EQ(reread->ControlTime(), QStringLiteral("5"));
    EXPECT_EQ(reread->Success(), 70);
    EXPECT_FLOAT_EQ(reread->AdjustedCost(), 1234.5f);
    EXPECT_EQ(reread->CostRationale(), QStringLiteral("helicopters"));
    // The name was not edited, so it must come through the save unchanged.
    EXPECT_EQ(reread->OutcomeName(), QStringLiteral("2. Fallback"));
}

TEST_F(OutcomesTest, SavingAnOutcomeWhoseRowWentMissingAddsItAgain)
{
    AddAlternativeA();
    auto outcome = OutcomeOfA(3);
    // The row disappears while its object is still held, so the save finds nothing to update and
    // has to insert. The new row needs its parent 300 and position 3 as well as the edited field,
    // or the alternative would no longer find its third outcome.
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ItemKey = 12"));
    outcome->SetSuccess(40);
    outcome->SaveChanges();
    EXPECT_EQ(Value(QStringLiteral("SELECT Success FROM Outcomes WHERE ItemKey = 12")).toInt(), 40);
    EXPECT_EQ(Value(QStringLiteral("SELECT ParentKey FROM Outcomes WHERE ItemKey = 12")).toInt(),
              300);
    EXPECT_EQ(Value(QStringLiteral("SELECT ChildIndex FROM Outcomes WHERE ItemKey = 12")).toInt(),
              3);
}

TEST_F(OutcomesTest, LossesAreNetValueChangeTimesSizePlusItemLosses)
{
    AddAlternativeA();
    // The whole burned area goes to intensity level 4. A value change of -12 an acre is a loss, so
    // the sign flips: 12 x 1000 acres x 100 percent = 12,000. The 500 for the cabin is added on
    // top, giving 12,500.
    Exec(QStringLiteral("UPDATE OutcomeFMZs SET FIL4Portion = 100 WHERE OutcomeKey = 10"));
    Exec(
        QStringLiteral("UPDATE NVCPerAcre SET Fil4 = -12 WHERE FMZKey = 0 AND ResourceNumber = 1"));
    SetOutcome(10, QStringLiteral("FireSize"), 1000);
    AddItem(400, 23, QStringLiteral("Cabin"), 1);
    Exec(QStringLiteral(
        "INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES (10, 400, 500)"));
    auto outcome = OutcomeOfA(1);
    EXPECT_FLOAT_EQ(outcome->NVCLoss(), 12000);
    EXPECT_FLOAT_EQ(outcome->ItemImpact(), 500);
    EXPECT_FLOAT_EQ(outcome->SingleItemImpact(400), 500);
    EXPECT_FLOAT_EQ(outcome->EstimatedLoss(), 12500);
    EXPECT_FLOAT_EQ(outcome->NVCResourceLoss(1), 12000);
    // The loss is kept apart by resource number. The value change was set for resource 1, so
    // resource 2 must stay at zero.
    EXPECT_FLOAT_EQ(outcome->NVCResourceLoss(2), 0);
    EXPECT_FLOAT_EQ(outcome->FMZPercent(1), 100);
    ASSERT_NE(outcome->BurnArea(0), nullptr);
    EXPECT_EQ(outcome->BurnArea(0)->FILPortion(4), 100);
}

TEST_F(OutcomesTest, TheAnalysisLevelDefaultsToOneAndIgnoresValuesThatAreNoLevel)
{
    EXPECT_EQ(g53Outcomes::GetAnalysisLevel(), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = 'AnalysisLevel'"))
                  .toString(),
              QStringLiteral("1"));
    struct Case
    {
        const char* stored;
        qint32 level;
    };
    // Numbers outside 1 to 3, text and an empty value all fall back to level 1, while a leading
    // blank is tolerated. Callers can therefore count on a level from 1 to 3 whatever the file
    // holds.
    const Case cases[] = {{"2", 2}, {"3", 3}, {"x", 1}, {"0", 1}, {"7", 1}, {"", 1}, {" 2", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetProperty(QStringLiteral("AnalysisLevel"), QString::fromLatin1(c.stored));
        EXPECT_EQ(g53Outcomes::GetAnalysisLevel(), c.level);
    }
    g53Outcomes::SetAnalysisLevel(3);
    EXPECT_EQ(Value(QStringLiteral("SELECT Value FROM Properties WHERE Property = 'AnalysisLevel'"))
                  .toString(),
              QStringLiteral("3"));
}

TEST_F(OutcomesTest, OutcomeNamesByNumber)
{
    // Number 0 is the shared worst case, spelled differently from outcome 3, and it has no short
    // name. Numbers outside 0 to 3 give an empty string instead of an error.
    const QString names[] = {QStringLiteral("Worst Case"), QStringLiteral("1. Target"),
                             QStringLiteral("2. Fallback"), QStringLiteral("3. Worst case"),
                             QString()};
    const QString shortNames[] = {QString(), QStringLiteral("Tgt"), QStringLiteral("FB"),
                                  QStringLiteral("WC"), QString()};
    for (qint32 i = 0; i <= 4; ++i) {
        EXPECT_EQ(g53Outcomes::OutcomeName(i), names[i]);
        EXPECT_EQ(g53Outcomes::OutcomeShortName(i), shortNames[i]);
    }
    EXPECT_EQ(g53Outcomes::OutcomeName(-1), QString());
}

// Adds alternative B (310) with outcomes 20, 21 and 22 beside A. Outcome 1, which belongs to no
// alternative, is the shared worst case. Apart from the two sizes set here, fires are 0 acres, and
// the level stays at 1 unless a test changes it.
class OutcomeListsTest : public OutcomesTest
{
protected:
    void SetUp() override
    {
        OutcomesTest::SetUp();
        AddAlternativeA();
        AddAlternative(310, QStringLiteral("B"), QStringLiteral("Confine"), 2, 20);
        SetOutcome(10, QStringLiteral("FireSize"), 1500);
        SetOutcome(1, QStringLiteral("FireSize"), 12000);
    }
};

TEST_F(OutcomeListsTest, AtLevelTwoTheListHoldsTargetsFallbacksAndTheSharedWorstCase)
{
    SetProperty(QStringLiteral("AnalysisLevel"), QStringLiteral("2"));
    RecordingList list;
    g53Outcomes::FillOutcomeList(list);
    ASSERT_EQ(list.texts.size(), 5);
    EXPECT_EQ(list.texts[0], QStringLiteral("A. Direct attack 1. Target (1500 acres)"));
    EXPECT_EQ(list.texts[1], QStringLiteral("A. Direct attack 2. Fallback (0 acres)"));
    EXPECT_EQ(list.texts[3], QStringLiteral("B. Confine 2. Fallback (0 acres)"));
    EXPECT_EQ(list.texts[4], QStringLiteral("Worst case (12000 acres)"));
    // Each entry's data is the alternative's key times ten plus the outcome number: 310 and 2 give
    // 3102. The shared worst case has no alternative, so its entry is plain 1.
    EXPECT_EQ(list.data, (std::vector<qint32>{3001, 3002, 3101, 3102, 1}));
    // Filling the list must leave no program mode behind; a depth other than 0 would mean that an
    // entered mode was not ended.
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);

    RecordingList names;
    g53Outcomes::FillOutcomeNameList(names);
    EXPECT_EQ(names.texts,
              (QStringList{QStringLiteral("1. Target"), QStringLiteral("2. Fallback")}));
}

TEST_F(OutcomeListsTest, AtLevelThreeNeitherListNorGridHasTheSharedWorstCase)
{
    SetProperty(QStringLiteral("AnalysisLevel"), QStringLiteral("3"));
    RecordingList list;
    g53Outcomes::FillOutcomeList(list);
    // At level three each alternative lists its own worst case, so two times three entries replace
    // the shared one. The grid has one row more for its heading.
    EXPECT_EQ(list.texts.size(), 6);
    EXPECT_EQ(list.data.back(), 3103);
    RecordingGrid grid;
    g53Outcomes::FillOutcomeGrid(grid);
    EXPECT_EQ(grid.rows, 7);
    EXPECT_EQ(grid.rowData[6], 22);
    EXPECT_TRUE(grid.merged.empty());
}

TEST_F(OutcomeListsTest, TheWorstCaseRowCarriesTheSharedWorstCasesOwnKey)
{
    // A file whose shared worst case was written under another key than 1: the rating and
    // loss grids store that row's values under the key its scores and losses are read from.
    Exec(QStringLiteral("UPDATE Outcomes SET ItemKey = 77 WHERE ItemKey = 1"));
    RecordingGrid grid;
    g53Outcomes::FillOutcomeGrid(grid);
    // At the default level there is a heading, one target row for each alternative and the worst
    // case, which makes the last row 3.
    ASSERT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.Text(3, 0), QStringLiteral("Worst Case"));
    EXPECT_EQ(grid.rowData[3], 77);
    EXPECT_EQ(g53Outcomes::GetWorstCaseOutcome()->ItemKey(), 77);
}

TEST_F(OutcomeListsTest, ALongLabelIsCutToTwentyFiveCharacters)
{
    Exec(QStringLiteral("UPDATE Items SET Heading = 'Indirect attack from the north ridge' "
                        "WHERE ItemKey = 310"));
    RecordingList list;
    g53Outcomes::FillOutcomeList(list);
    // The limit covers the number and heading together: "B. " takes 3 of the 25 characters and
    // leaves 22 for the heading. The outcome name is added after the cut, so it stays whole.
    EXPECT_EQ(list.texts[1], QStringLiteral("B. Indirect attack from t 1. Target (0 acres)"));
    RecordingGrid grid;
    g53Outcomes::FillOutcomeGrid(grid);
    EXPECT_EQ(grid.Text(2, 0), QStringLiteral("B. Indirect attack from t"));
}

TEST_F(OutcomeListsTest, TheGridEndsWithAMergedCentredWorstCaseRowBelowLevelThree)
{
    SetOutcome(1, QStringLiteral("FireSize"), 0);
    RecordingGrid grid;
    g53Outcomes::FillOutcomeGrid(grid);
    ASSERT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.Text(1, 0), QStringLiteral("A. Direct attack"));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("1. Target"));
    EXPECT_EQ(grid.Text(1, 2), QStringLiteral("1500"));
    // Unlike the list, the grid stores the outcome's own key with a row: 10 and 20 are the targets
    // of A and B.
    EXPECT_EQ(grid.rowData[1], 10);
    EXPECT_EQ(grid.rowData[2], 20);
    EXPECT_EQ(grid.Text(3, 0), QStringLiteral("Worst Case"));
    // The first two columns hold the same text in the merged row. The size has a blank in front
    // here, which the ordinary rows lack, and a size of 0 is still shown.
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral("Worst Case"));
    EXPECT_EQ(grid.Text(3, 2), QStringLiteral(" 0"));
    EXPECT_EQ(grid.rowData[3], 1);
    EXPECT_TRUE(grid.merged[3]);
    ASSERT_EQ(grid.centred.size(), 1u);
    EXPECT_EQ(grid.centred[0], std::make_pair(3, 0));
}

TEST_F(OutcomeListsTest, TheListedOutcomeFollowsTheSelectedEntrysItemData)
{
    SetProperty(QStringLiteral("AnalysisLevel"), QStringLiteral("2"));
    RecordingList list;
    g53Outcomes::FillOutcomeList(list);
    list.SetListIndex(4);
    // Entry 4 carries the data 1 and leads to the shared worst case; entry 3 carries 3102, which
    // splits into alternative 310 and outcome 2. Pointers are compared because the caller must get
    // the held object itself, not a second copy whose edits would go unseen elsewhere.
    EXPECT_EQ(g53Outcomes::GetListedOutcome(list).get(), g53Outcomes::GetWorstCaseOutcome().get());
    list.SetListIndex(3);
    auto outcome = g53Outcomes::GetListedOutcome(list);
    EXPECT_EQ(outcome->ItemKey(), 21);
    EXPECT_EQ(outcome.get(), g51Alternatives::GetAlternative(310)->Outcome(2).get());
}

TEST_F(OutcomeListsTest, TheSharedWorstCaseIsOneObjectUntilTheAlternativesAreReleased)
{
    auto first = g53Outcomes::GetWorstCaseOutcome();
    EXPECT_EQ(first->ItemKey(), 1);
    EXPECT_EQ(first->OutcomeIndex(), 1);
    EXPECT_EQ(g53Outcomes::GetWorstCaseOutcome().get(), first.get());
    // This edit is never saved. Releasing discards it, so the second object reads the stored 100.
    // Holding on to the first pointer keeps the old object alive, which makes the address
    // comparison below meaningful.
    first->SetSuccess(5);
    g51Alternatives::ReleaseAlternatives();
    auto second = g53Outcomes::GetWorstCaseOutcome();
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->Success(), 100);
}

TEST_F(OutcomeListsTest, DeletingAnAlternativeRemovesItsOutcomesAndTheirRowsOnly)
{
    // Gives A's three outcomes, one of B's and the shared worst case a row in each dependent
    // table. Adding 100 to the outcome key keeps the resource use keys distinct.
    for (qint32 outcome : {10, 11, 12, 20, 1}) {
        AddScore(outcome, 5, 3);
        Exec(QStringLiteral(
                 "INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES (?1, 400, 1)"),
             {outcome});
        Exec(QStringLiteral(
                 "INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, Quantity, "
                 "Periods) VALUES (?1, ?2, 1, 1, 1, 1)"),
             {outcome + 100, outcome});
    }
    g51Alternatives::DeleteAlternative(300);
    for (const char* table : {"Outcomes", "OutcomeFMZs", "ItemImpacts", "SRUses", "Scores"}) {
        SCOPED_TRACE(table);
        const QString field = QString::fromLatin1(table) == QLatin1String("Outcomes")
                                  ? QStringLiteral("ItemKey")
                                  : QStringLiteral("OutcomeKey");
        EXPECT_EQ(Count(QString::fromLatin1(table), field + QStringLiteral(" IN (10, 11, 12)")), 0);
        // One row for outcome 20 and one for outcome 1 must remain in each table, so a delete that
        // reached beyond A's outcomes would show up here.
        EXPECT_EQ(Count(QString::fromLatin1(table), field + QStringLiteral(" IN (20, 1)")), 2);
    }
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("ItemKey = 300")), 0);
}

} // namespace

namespace {

TEST_F(OutcomesTest, AnOutcomesScoresAreRoundedToTwoSignificantDigits)
{
    AddAlternativeA();
    // Each entry is key, parent, priority. Objectives 4, 6 and 7 share category 3 with equal
    // weights of 1/3; the category's own priority of 5 takes no part in the sum. Safety issues 50
    // and 51 weigh 1/3 and 2/3.
    AddTree({{3, 1, 5}, {4, 3, 1}, {6, 3, 1}, {7, 3, 1}, {50, 2, 1}, {51, 2, 2}});
    AddScore(10, 4, 8);
    AddScore(10, 6, 4);
    AddScore(10, 7, 10);
    AddScore(10, 50, 7);
    AddScore(10, 51, 3);
    auto outcome = OutcomeOfA(1);
    EXPECT_FLOAT_EQ(outcome->TotalScore(), 7.3f); // 22 / 3
    EXPECT_FLOAT_EQ(outcome->CategoryScore(3), 7.3f);
    EXPECT_FLOAT_EQ(outcome->WeightedObjScore(6), 1.3f); // 4 / 3
    EXPECT_FLOAT_EQ(outcome->RawObjScore(6), 4);
    // Rounding comes after the sum: 7 x 1/3 + 3 x 2/3 = 4.33, shown as 4.3.
    EXPECT_FLOAT_EQ(outcome->SafetyScore(), 4.3f); // 7 / 3 + 2
    EXPECT_FLOAT_EQ(outcome->WeightedSafetyScore(50), 2.3f);
    EXPECT_FLOAT_EQ(outcome->RawSafetyScore(51), 3);
}

} // namespace

namespace {

// A damaged file without the shared worst case row gets it back under its fixed key 1.
TEST_F(OutcomesTest, ALostSharedWorstCaseIsSavedAgainUnderKeyOne)
{
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ParentKey = 0"));
    // Drops any worst case object already held, so that the next call has to cope with the missing
    // row. It still returns an object, and the row comes back when an edit is saved.
    g53Outcomes::ReleaseWorstCaseOutcome();
    auto worst = g53Outcomes::GetWorstCaseOutcome();
    EXPECT_EQ(worst->ItemKey(), 1);
    worst->SetSuccess(40);
    worst->SaveChanges();
    EXPECT_EQ(Count(QStringLiteral("Outcomes"),
                    QStringLiteral("ItemKey = 1 AND ParentKey = 0 AND ChildIndex = 1")),
              1);
}

} // namespace
