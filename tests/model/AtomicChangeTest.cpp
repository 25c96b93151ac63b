/*
 * Interrupts changes of several rows at their database writes and checks that the file and the
 * cached model objects stay as they were, then that the finished change has its full effect. A
 * test takes its model objects first, then hands FailAtEachWrite the change and, where the model
 * matters, a check that must hold after a failed attempt. What follows the call looks at the
 * finished change through those same objects and through SQL. Where the returned count is
 * compared, it includes the start of the transaction as one write, and it follows from the rows
 * put in beforehand.
 */
#include "ModelFixture.h"

#include "model/LoadedDatafile.h"
#include "model/c0Item.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"
#include "model/c36ThreatenedItem.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c38SRType.h"
#include "model/c64BurnArea.h"
#include "model/c68SRUse.h"
#include "model/c68SRUseList.h"
#include "model/g0Items.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "model/g36ThreatenedItems.h"
#include "model/g38SRTypes.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g68SRUses.h"
#include "tests/support/WriteFaults.h"

#include <functional>
#include <vector>

using writefaults::FailAtEachWrite;
using writefaults::FileRows;

namespace {

// Keeps the order of the list, so comparing the result with a literal vector checks the order and
// the number of entries as well as the keys. An empty list gives an empty vector.
template <typename List> std::vector<qint32> ListKeys(const List& list)
{
    std::vector<qint32> keys;
    for (const auto& entry : list)
        keys.push_back(entry->ItemKey());
    return keys;
}

// A use list is not iterated itself; its entries are reached through its collection.
std::vector<qint32> UseKeys(const c68SRUseList& list)
{
    return ListKeys(list.SRUseCollection());
}

// A small analysis in which every change of several rows has rows to write: alternatives A
// (key 100, outcomes 101 to 103) and B (200, outcomes 201 to 203); a zone 7 with its tables and
// a burn-area row of every outcome; a "time" and an "item" resource type with three uses; two
// threatened items with losses; an objectives tree (category 10, objectives 11 and 12) and two
// safety issues (21, 22), with ratings.
class AtomicChange : public ModelFixture
{
protected:
    // Key 7 sets this zone apart from zone 0, for which an outcome also has a burn-area row.
    static constexpr qint32 Zone = 7;

    void SetUp() override
    {
        // The base fixture goes first, because the rows below need an open data file.
        ModelFixture::SetUp();
        // Without write counting there is nothing to interrupt, so the tests are skipped rather
        // than passed without having checked anything. The skip also returns from here before a
        // row is added.
        if (!dao::faults::Enabled())
            GTEST_SKIP() << "this build counts no writes";
        dao::Transaction rows(File()); // one sync for the whole fixture
        AddAlternative(100, QStringLiteral("A"), QStringLiteral("Direct attack"), 1, 101);
        AddAlternative(200, QStringLiteral("B"), QStringLiteral("Confine"), 2, 201);
        Exec(QStringLiteral("INSERT INTO FMZList (Key, FMZCode, Name) VALUES (?1, 'N', 'North')"),
             {Zone});
        // Fourteen value rows for the zone: saving the table is expected to take 14 writes and
        // deleting the zone removes the same 14.
        for (qint32 i = 1; i <= 14; ++i)
            Exec(QStringLiteral("INSERT INTO NVCPerAcre (FMZKey, ResourceNumber, Fil1, Fil2, Fil3, "
                                "Fil4, Fil5, Fil6) VALUES (?1, ?2, -10, -10, 0, 0, 0, 0)"),
                 {Zone, i});
        // Nine cost rows, with top sizes 100, 200 and so on to 900; they account for 9 of the
        // writes when the table is saved or the zone is deleted.
        for (qint32 i = 1; i <= 9; ++i)
            Exec(QStringLiteral("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence, TopSize, "
                                "Cost) VALUES (?1, ?2, ?3, 100)"),
                 {Zone, i, i * 100});
        // Selects from Outcomes, so both alternatives must have been added before this point. It
        // covers the outcomes already in the file too, which is why the zone test counts 7 burn
        // areas although A and B bring only 6 outcomes.
        Exec(QStringLiteral("INSERT INTO OutcomeFMZs (OutcomeKey, FMZKey, Portion, FIL4Portion) "
                            "SELECT ItemKey, ?1, 50, 5 FROM Outcomes"),
             {Zone});
        Exec(QStringLiteral("INSERT INTO SRTypes (ItemKey, ParentKey, ChildIndex, LongName, "
                            "ShortName, UnitType, UnitName, UnitCost) VALUES "
                            "(1, 0, 1, 'Engine', 'Eng', 'time', 'Shift', 100), "
                            "(2, 0, 2, 'Sling load', 'Sling', 'item', 'Each', 500)"));
        // Use 1 costs 2 x 3 x 100 = 600 and use 2 costs 1 x 1 x 500, so outcome 101 comes to 1100;
        // use 3 costs 100 for outcome 201. The highest key is 3, so the next use gets 4.
        Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, "
                            "Quantity, Periods) VALUES (1, 101, 1, 1, 2, 3), (2, 101, 2, 2, 1, 1), "
                            "(3, 201, 1, 1, 1, 1)"));
        AddItem(301, 23, QStringLiteral("Timber"), 1);
        AddItem(302, 23, QStringLiteral("Cabin"), 2);
        // Outcome 101 has two losses and item 301 has two, so deleting either the alternative or
        // the item has to remove more than one row of this table.
        Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES "
                            "(101, 301, 1000), (201, 301, 500), (101, 302, 200)"));
        AddTree({{10, 1, 5}, {11, 10, 10}, {12, 10, 5}, {21, 2, 10}, {22, 2, 0}});
        // Nine ratings: 3 for each of the three criteria, which go with a deleted criterion, and 6
        // for outcomes 101 and 102, which go with alternative A. The 3 of outcome 201 must survive
        // the deletion of A.
        for (qint32 outcome : {101, 102, 201})
            for (qint32 criterion : {11, 12, 21})
                AddScore(outcome, criterion, 5);
        // A transaction that ends without this call rolls back, and the tests would start without
        // these rows.
        rows.Commit();
    }

    // The database the model itself works on, so that writes made inside the model's own functions
    // are the ones counted and interrupted.
    dao::Database& File() { return model::LoadedDatafile(); }
};

TEST_F(AtomicChange, DeletingAnAlternativeIsAllOrNothingAndTheModelKeepsItUntilItIsGone)
{
    // The list, the alternative and the outcome are held across the failures, so the check looks
    // at the very objects a caller would still have and not at copies read again from the file.
    const auto alternatives = g51Alternatives::GetAlternatives();
    const auto a = g51Alternatives::GetAlternative(100);
    const auto target = a->Outcome(1);
    // Cost and loss are noted before the change and must be the same after a failure: an outcome
    // that had already let go of its uses or losses would show other sums.
    const float cost = target->SRUseCost();
    const float loss = target->ItemImpact();
    const int writes = FailAtEachWrite(
        File(), [] { g51Alternatives::DeleteAlternative(100); },
        [&] {
            EXPECT_EQ(ListKeys(*alternatives), (std::vector<qint32>{100, 200}));
            EXPECT_FALSE(a->IsDeleted());
            EXPECT_FALSE(target->IsDeleted());
            EXPECT_FALSE(target->SRUseList()->IsDeleted());
            EXPECT_EQ(UseKeys(*target->SRUseList()), (std::vector<qint32>{1, 2}));
            for (const auto& use : target->SRUseList()->SRUseCollection())
                EXPECT_FALSE(use->IsDeleted());
            EXPECT_EQ(target->SRUseCost(), cost);
            EXPECT_EQ(target->ItemImpact(), loss);
        });
    // the start of the change, the Items row, 3 outcome rows, 6 burn areas, 2 losses, 2 uses
    // and 6 ratings
    EXPECT_EQ(writes, 21);
    EXPECT_EQ(ListKeys(*alternatives), std::vector<qint32>{200});
    EXPECT_TRUE(a->IsDeleted());
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ParentKey = 100")), 0);
    EXPECT_EQ(Count(QStringLiteral("SRUses"), QStringLiteral("OutcomeKey = 101")), 0);
    EXPECT_EQ(Count(QStringLiteral("Scores"), QStringLiteral("OutcomeKey IN (101, 102)")), 0);
    // What remains are the ratings of outcome 201 for criteria 11, 12 and 21.
    EXPECT_EQ(Count(QStringLiteral("Scores")), 3);
}

TEST_F(AtomicChange, ANewAlternativeIsAllOrNothingAndAFailureSpendsNoKey)
{
    const auto alternatives = g51Alternatives::GetAlternatives();
    // Noted before the first attempt. A key spent by a failed attempt would show in the check, and
    // again below, where the new alternative must get exactly the next key.
    const qint32 lastKey = g0Items::LastItemKey();
    const int writes = FailAtEachWrite(
        File(), [] { g51Alternatives::NewAlternative(QStringLiteral("C")); },
        [&] {
            EXPECT_EQ(alternatives->Count(), 2);
            EXPECT_EQ(g0Items::LastItemKey(), lastKey);
        });
    // the start, the Items row, and 3 outcome rows with a burn area in zone 0 and in zone 7 each
    EXPECT_EQ(writes, 11);
    ASSERT_EQ(alternatives->Count(), 3);
    const auto c = alternatives->At(3);
    EXPECT_EQ(c->ItemKey(), lastKey + 1);
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ParentKey = ?1"), {c->ItemKey()}),
              3);
    // The new outcome has two burn-area rows, for zones 0 and 7, but its collection counts just
    // the one of zone 7.
    EXPECT_EQ(c->Outcome(3)->BurnAreaCollection().Count(), 1);
}

TEST_F(AtomicChange, CopyingAResourceListIsAllOrNothingAndTheListKeepsItsUses)
{
    struct Case
    {
        const char* name;
        // Receives the list to change and the list to copy from; the last case ignores the second
        // and uses the first as its own source.
        std::function<void(c68SRUseList&, const c68SRUseList&)> copy;
        // New uses are numbered from 4, as 3 is the highest key in the file. Appending the list to
        // itself adds exactly two, 4 and 5, so the copy must not go on to the entries it has just
        // appended.
        std::vector<qint32> keysAfter;
        float costAfter;
    };
    // outcome 101 holds 2 shifts x 3 of 100 and a sling of 500; 201 one shift of 100
    const Case cases[] = {
        {"replace", [](c68SRUseList& l, const c68SRUseList& o) { l.ReplaceList(o); }, {4}, 100},
        {"append",
         [](c68SRUseList& l, const c68SRUseList& o) { l.AppendList(o); },
         {1, 2, 4},
         1200},
        {"append to itself",
         [](c68SRUseList& l, const c68SRUseList&) { l.AppendList(l); },
         {1, 2, 4, 5},
         2200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList file = FileRows(File());
        // Drops the cached alternatives and the use-key counter left by the case before, whose
        // rows were replaced by SQL behind the model's back. Otherwise the lists would hold old
        // uses and the next key would not be 4 again.
        g51Alternatives::ReleaseAlternatives();
        g68SRUses::ResetSRUseKey();
        const auto list = g51Alternatives::GetAlternative(100)->Outcome(1)->SRUseList();
        const auto other = g51Alternatives::GetAlternative(200)->Outcome(1)->SRUseList();
        const qint32 lastKey = g68SRUses::LastSRUseKey();
        FailAtEachWrite(
            File(), [&] { c.copy(*list, *other); },
            [&] {
                EXPECT_EQ(UseKeys(*list), (std::vector<qint32>{1, 2}));
                for (const auto& use : list->SRUseCollection())
                    EXPECT_FALSE(use->IsDeleted());
                EXPECT_EQ(list->SRUseCost(), 1100);
                // The source list must come through a failure untouched as well.
                EXPECT_EQ(UseKeys(*other), std::vector<qint32>{3});
                EXPECT_EQ(g68SRUses::LastSRUseKey(), lastKey);
            });
        EXPECT_EQ(UseKeys(*list), c.keysAfter);
        EXPECT_EQ(list->SRUseCost(), c.costAfter);
        // the next case starts from the same file
        Exec(QStringLiteral("DELETE FROM SRUses"));
        Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, "
                            "Quantity, Periods) VALUES (1, 101, 1, 1, 2, 3), (2, 101, 2, 2, 1, 1), "
                            "(3, 201, 1, 1, 1, 1)"));
        // Confirms that the rows put back by hand match those the case started from; the keys and
        // costs expected of the next case depend on it.
        EXPECT_TRUE(writefaults::SameRows(file, FileRows(File())));
    }
}

TEST_F(AtomicChange, DeletingAThreatenedItemIsAllOrNothing)
{
    // A reference to the model's own collection, so the deletion shows in it without being fetched
    // again.
    const auto& items = g36ThreatenedItems::GetThreatenedItems();
    const auto timber = items.Item(301);
    const int writes = FailAtEachWrite(
        File(), [] { g36ThreatenedItems::DeleteThreatenedItem(301); },
        [&] {
            EXPECT_EQ(ListKeys(items), (std::vector<qint32>{301, 302}));
            EXPECT_FALSE(timber->IsDeleted());
        });
    EXPECT_EQ(writes, 4); // the start, 2 losses, the Items row
    EXPECT_EQ(ListKeys(items), std::vector<qint32>{302});
    // Only the loss of item 302 in outcome 101 is left.
    EXPECT_EQ(Count(QStringLiteral("ItemImpacts")), 1);
}

TEST_F(AtomicChange, AddingAndDeletingCriteriaIsAllOrNothing)
{
    struct Case
    {
        const char* name;
        // Takes no arguments and keeps no state, since the same change is attempted again after
        // each failure.
        std::function<void()> change;
        int writes;
        // Objectives and safety issues draw their keys from one sequence: 22 is the highest at
        // first, so the new objective gets 23 and the new issue 24. The first entries, 1 and 2,
        // are the tops of the two trees.
        std::vector<qint32> objectivesAfter;
        std::vector<qint32> issuesAfter;
    };
    // Each case starts where the one before it ended; each change starts with the start of its
    // transaction.
    const Case cases[] = {
        // the link of the predecessor, the row, 3 ratings
        {"delete an objective",
         [] { g41Objectives::DeleteObjective(11); },
         6,
         {1, 10, 12},
         {2, 21, 22}},
        // the row, the link of the last sibling, the row's own end of chain
        {"add an objective",
         [] { g41Objectives::NewObjective(QString(), 10); },
         4,
         {1, 10, 12, 23},
         {2, 21, 22}},
        {"delete a safety issue",
         [] { g42SafetyIssues::DeleteSafetyIssue(21); },
         6,
         {1, 10, 12, 23},
         {2, 22}},
        {"add a safety issue",
         [] { g42SafetyIssues::NewSafetyIssue(QString(), 2); },
         4,
         {1, 10, 12, 23},
         {2, 22, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto objectives = g41Objectives::AllObjectives();
        const auto issues = g42SafetyIssues::AllSafetyIssues();
        // Taken per case, because the changes add up from one case to the next and a failure must
        // lead back to the state just before this change.
        const std::vector<qint32> objectivesBefore = ListKeys(*objectives);
        const std::vector<qint32> issuesBefore = ListKeys(*issues);
        const int writes = FailAtEachWrite(File(), c.change, [&] {
            EXPECT_EQ(ListKeys(*objectives), objectivesBefore);
            EXPECT_EQ(ListKeys(*issues), issuesBefore);
            for (const auto& node : *objectives)
                EXPECT_FALSE(node->IsDeleted());
            for (const auto& node : *issues)
                EXPECT_FALSE(node->IsDeleted());
        });
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(ListKeys(*objectives), c.objectivesAfter);
        EXPECT_EQ(ListKeys(*issues), c.issuesAfter);
    }
}

TEST_F(AtomicChange, AddingAndDeletingAZoneIsAllOrNothing)
{
    // Fetched before the zone is deleted, to find out whether a table already in a caller's hands
    // still works after a failed deletion.
    const auto nvc = g33FMZs::GetNVCTable(Zone);
    const int added = FailAtEachWrite(
        File(), [] { g33FMZs::NewFMZ(QString(), QStringLiteral("South")); },
        [] { EXPECT_EQ(g33FMZs::FMZCount(), 1); });
    // the start, the zone row and a burn area of each of the 7 outcomes
    EXPECT_EQ(added, 9);
    // The change does not hand the new zone's key out of the lambda, so it is looked up as the
    // highest one in the file.
    const qint32 south = Value(QStringLiteral("SELECT MAX(Key) FROM FMZList")).toInt();
    EXPECT_EQ(Count(QStringLiteral("OutcomeFMZs"), QStringLiteral("FMZKey = ?1"), {south}), 7);

    const int deleted = FailAtEachWrite(
        File(), [] { g33FMZs::DeleteFMZ(Zone); },
        [&] {
            EXPECT_EQ(g33FMZs::FMZCount(), 1);
            // the zone's table still writes its changes
            nvc->SetNVCCellValue(1, 1, -20);
            // Saves for real inside the check: a table left marked as deleted, or cut off from its
            // rows by the failed attempt, would not bring -20 into the file.
            nvc->SaveChanges();
            EXPECT_EQ(Value(QStringLiteral("SELECT Fil1 FROM NVCPerAcre WHERE FMZKey = ?1 AND "
                                           "ResourceNumber = 1"),
                            {Zone})
                          .toFloat(),
                      -20.0f);
            // Puts the value back so that the next attempt starts from the same rows.
            nvc->SetNVCCellValue(1, 1, -10);
            nvc->SaveChanges();
        });
    // the start, the zone row, 7 burn areas, 14 value rows, 9 cost rows
    EXPECT_EQ(deleted, 32);
    EXPECT_EQ(g33FMZs::FMZCount(), 0);
    EXPECT_EQ(Count(QStringLiteral("NVCPerAcre"), QStringLiteral("FMZKey = ?1"), {Zone}), 0);
}

TEST_F(AtomicChange, SavingATableOrTheResourceNamesIsAllOrNothingAndStaysChangedOnFailure)
{
    const auto nvc = g33FMZs::GetNVCTable(Zone);
    // Resource 14, column 6. One cell has changed, yet the save writes the 14 rows of the table
    // after the start, hence 15. The table must stay dirty on failure, or a later save would have
    // no reason to write the change.
    nvc->SetNVCCellValue(14, 6, -5);
    EXPECT_EQ(FailAtEachWrite(
                  File(), [&] { nvc->SaveChanges(); }, [&] { EXPECT_TRUE(nvc->IsDirty()); }),
              15);
    EXPECT_FALSE(nvc->IsDirty());

    const auto aac = g33FMZs::GetAACTable(Zone);
    // The cost at sequence 9, the last row. The save takes the start and all 9 rows, hence 10.
    aac->SetCost(9, 75);
    EXPECT_EQ(FailAtEachWrite(
                  File(), [&] { aac->SaveChanges(); }, [&] { EXPECT_TRUE(aac->IsDirty()); }),
              10);
    EXPECT_EQ(Value(QStringLiteral("SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = ?1 "
                                   "AND Sequence = 9"),
                    {Zone})
                  .toFloat(),
              75.0f);

    g34NVCResources::GetResourceName(1);
    g34NVCResources::SetResourceName(1, QStringLiteral("Timber"));
    g34NVCResources::SetResourceName(14, QStringLiteral("Range"));
    // The start and one row for each of the two names set. There is no check of the model here;
    // the name read back below shows that the last of the changes arrived.
    EXPECT_EQ(FailAtEachWrite(File(), [] { g34NVCResources::SaveResourceNames(); }), 3);
    EXPECT_EQ(Value(QStringLiteral("SELECT ResourceName FROM NVCResources WHERE ResourceNumber "
                                   "= 14")),
              QStringLiteral("Range"));
}

TEST_F(AtomicChange, SavingTheCachedItemsOrTheAlternativesIsAllOrNothingAndKeepsThemChanged)
{
    // A row of Items; objective 11 has the same key but lives in the Objectives table.
    const auto fireName = g0Items::GetItem(11);
    const auto timber = g0Items::GetItem(301);
    fireName->SetBody(QStringLiteral("Ridge Fire"));
    timber->SetHeading(QStringLiteral("Timber sale"));
    // The start and the two changed items. Both must still be dirty after a failure, including one
    // whose own write had gone through before the other failed.
    EXPECT_EQ(FailAtEachWrite(
                  File(), [] { g0Items::SaveCachedItems(); },
                  [&] {
                      EXPECT_TRUE(fireName->IsDirty());
                      EXPECT_TRUE(timber->IsDirty());
                  }),
              3);
    EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 11")),
              QStringLiteral("Ridge Fire"));

    const auto alternatives = g51Alternatives::GetAlternatives();
    // Changed only after the first save has been counted, so that these headings are not among its
    // writes.
    for (const auto& alternative : *alternatives)
        alternative->SetHeading(alternative->Heading() + QStringLiteral(" (revised)"));
    EXPECT_EQ(FailAtEachWrite(
                  File(), [] { g51Alternatives::SaveAlternatives(); },
                  [&] {
                      for (const auto& alternative : *alternatives)
                          EXPECT_TRUE(alternative->IsDirty());
                  }),
              3);
    EXPECT_EQ(Count(QStringLiteral("Items"), QStringLiteral("Heading LIKE '% (revised)'")), 2);
}

TEST_F(AtomicChange, DeletingAnItemWithChildRowsIsAllOrNothingAndKeepsItsCachedObjects)
{
    // Item 401 is a child of 400, so deleting 400 takes both rows: with the start, 3 writes.
    AddItem(400, 22, QStringLiteral("Topic"), 1);
    AddItem(401, 400, QStringLiteral("Note"), 1);
    const auto topic = g0Items::GetItem(400);
    const auto note = g0Items::GetItem(401);
    EXPECT_EQ(FailAtEachWrite(
                  File(), [] { g0Items::DeleteItem(400); },
                  [&] {
                      EXPECT_FALSE(topic->IsDeleted());
                      EXPECT_FALSE(note->IsDeleted());
                      // The cache must still hand out the same object. A second object for the
                      // same row would leave the caller's note apart from the one the model works
                      // with.
                      EXPECT_EQ(g0Items::GetItem(401), note);
                  }),
              3);
    EXPECT_TRUE(note->IsDeleted());
    // Once the deletion is complete, the cache must no longer hand out the deleted object.
    EXPECT_NE(g0Items::GetItem(401), note);
}

TEST_F(AtomicChange, PuttingBackRowsADamagedFileLostIsAllOrNothing)
{
    // An alternative that lost its fall-back gets it back with its burn areas.
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ItemKey = 102"));
    Exec(QStringLiteral("DELETE FROM OutcomeFMZs WHERE OutcomeKey = 102"));
    // Fetched after the rows are gone; asking it for outcome 2 is what writes them again, so a
    // call that looks like a read is the change under test.
    const auto a = g51Alternatives::GetAlternative(100);
    // the start, the outcome row, its burn areas in zone 0 and zone 7
    EXPECT_EQ(FailAtEachWrite(File(), [&] { a->Outcome(2); }), 4);
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ParentKey = 100")), 3);
    EXPECT_EQ(a->Outcome(2)->BurnAreaCollection().Count(), 1);
    // Put back inside an enclosing change that rolls back, the outcome is read again after it.
    Exec(QStringLiteral("DELETE FROM Outcomes WHERE ItemKey = 202"));
    const auto b = g51Alternatives::GetAlternative(200);
    {
        // Left without a commit on purpose: the outcome put back inside disappears from the file
        // when the block ends.
        dao::Transaction commit(File());
        b->Outcome(2);
    }
    // Two outcomes show that the rollback removed the row. This has to be counted before the next
    // call to Outcome(2), which puts the row back again.
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ParentKey = 200")), 2);
    // The key of the outcome now returned must exist in the file. An outcome still cached from the
    // rolled-back block would name a row that is not there.
    EXPECT_EQ(Count(QStringLiteral("Outcomes"), QStringLiteral("ItemKey = ?1"),
                    {b->Outcome(2)->ItemKey()}),
              1);

    // An objective whose row went missing is added again and linked as the last child.
    const auto objective = g41Objectives::GetObjective(12);
    Exec(QStringLiteral("DELETE FROM Objectives WHERE Key = 12"));
    // Ends the chain of siblings at objective 11, so that the file is consistent without 12 and
    // the save has to set the link from 11 to 12 again.
    Exec(QStringLiteral("UPDATE Objectives SET SiblingKey = 0 WHERE Key = 11"));
    objective->SetPriority(7);
    // the start, the row, the link from objective 11, the row's end of chain
    EXPECT_EQ(
        FailAtEachWrite(
            File(), [&] { objective->SaveChanges(); }, [&] { EXPECT_TRUE(objective->IsDirty()); }),
        4);
    EXPECT_EQ(Value(QStringLiteral("SELECT SiblingKey FROM Objectives WHERE Key = 11")).toInt(),
              12);
}

// An enclosing change (the commit of a worksheet) that rolls back after inner changes
// completed takes the model back with the file.
TEST_F(AtomicChange, AnEnclosingChangeThatRollsBackUndoesTheModelOfTheInnerOnesToo)
{
    const QStringList before = FileRows(File());
    const auto alternatives = g51Alternatives::GetAlternatives();
    const auto a = alternatives->Item(100);
    const auto fireName = g0Items::GetItem(11);
    const auto list = alternatives->Item(200)->Outcome(1)->SRUseList();
    // The use added below takes the next key, which the rollback must give back.
    const qint32 lastUseKey = g68SRUses::LastSRUseKey();
    fireName->SetBody(QStringLiteral("Ridge Fire"));
    {
        // The inner changes complete within this transaction, but without its commit none of them
        // lasts.
        dao::Transaction commit(File());
        g0Items::SaveCachedItems();
        g51Alternatives::DeleteAlternative(100);
        list->NewSRUse(2);
        // Inside the block the model already shows the changes as done: the item is clean, the
        // alternative deleted and the list one use longer. The same three are checked the other
        // way round after the rollback.
        EXPECT_FALSE(fireName->IsDirty());
        EXPECT_TRUE(a->IsDeleted());
        EXPECT_EQ(list->SRUseCount(), 2);
        // no Commit: a later step of the commit failed
    }
    EXPECT_TRUE(writefaults::SameRows(before, FileRows(File())));
    // The item must be dirty again although its save had succeeded; if it stayed clean, the save
    // below would pass over it and the new text would be lost.
    EXPECT_TRUE(fireName->IsDirty());
    EXPECT_FALSE(a->IsDeleted());
    EXPECT_EQ(ListKeys(*alternatives), (std::vector<qint32>{100, 200}));
    EXPECT_EQ(UseKeys(*list), std::vector<qint32>{3});
    EXPECT_EQ(g68SRUses::LastSRUseKey(), lastUseKey);
    // and the next save writes what the rollback took back
    g0Items::SaveCachedItems();
    EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 11")),
              QStringLiteral("Ridge Fire"));
}

} // namespace

// The list changes the master-list and resource-use worksheets ask for: each is all or
// nothing, and a failure leaves the positions in memory as they were.
TEST_F(AtomicChange, MovingDeletingAndAddingListEntriesIsAllOrNothing)
{
    // Moved into a vector of rows, as the list functions below work on rows held by the caller.
    // Positions count from 1.
    SRTypeCollection taken = g38SRTypes::TakeSRTypes();
    SRTypeRows types(taken.begin(), taken.end());
    // Reads the positions in the order of the vector, so it shows whether the rows' numbers and
    // their places in the vector agree.
    auto positions = [&types] {
        std::vector<qint32> held;
        for (const auto& type : types)
            held.push_back(type->Index());
        return held;
    };
    FailAtEachWrite(
        File(), [&] { g38SRTypes::MoveSRType(types, 2, 1); },
        [&] {
            EXPECT_EQ(positions(), (std::vector<qint32>{1, 2}));
        });
    EXPECT_EQ(positions(), (std::vector<qint32>{2, 1}));
    // A move renumbers the rows but leaves the vector's order alone, giving positions 2, 1. The
    // caller swaps the entries itself so that the next call gets them in order.
    std::swap(types[0], types[1]);
    FailAtEachWrite(
        File(),
        [&] {
            g38SRTypes::AddSRType(types, 1, QStringLiteral("Crew"), QStringLiteral("Crew"),
                                  QStringLiteral("time"), QStringLiteral("Day"), 900);
        },
        [&] { EXPECT_EQ(types.size(), 2u); });
    // An assertion that ends the test, since the steps after it rely on the third row. Unlike a
    // move, adding also changes the vector: the new type takes position 1 and the others move up
    // to 2 and 3.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(positions(), (std::vector<qint32>{1, 2, 3}));
    FailAtEachWrite(
        File(), [&] { g38SRTypes::DeleteListedSRType(types, 1); },
        [&] { EXPECT_EQ(types.size(), 3u); });
    // Deleting position 1 removes the type just added, and the two behind it close the gap.
    EXPECT_EQ(positions(), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM SRTypes WHERE LongName = 'Crew'")).toInt(),
              0);

    const auto list = g51Alternatives::GetAlternative(100)->Outcome(1)->SRUseList();
    SRUseRows uses(list->SRUseCollection().begin(), list->SRUseCollection().end());
    FailAtEachWrite(
        File(), [&] { list->MoveSRUse(uses, 1, 2); }, [&] { EXPECT_EQ(uses[0]->ItemIndex(), 1); });
    EXPECT_EQ(uses[0]->ItemIndex(), 2);
    EXPECT_EQ(uses[1]->ItemIndex(), 1);
    // After the move, use 2 is at position 1 and use 1 at position 2; the swap brings the vector
    // into that order, so the deletion below hits use 2.
    std::swap(uses[0], uses[1]);
    FailAtEachWrite(
        File(), [&] { list->DeleteListedSRUse(uses, 1); },
        [&] {
            // The list's own collection keeps the order 1, 2 even after the move; only the
            // positions in the uses have changed.
            EXPECT_EQ(UseKeys(*list), (std::vector<qint32>{1, 2}));
        });
    EXPECT_EQ(UseKeys(*list), std::vector<qint32>{1});
    // Use 1 was at position 2 after the move and must be renumbered to 1 in the file when the
    // entry before it goes.
    EXPECT_EQ(Value(QStringLiteral("SELECT ItemIndex FROM SRUses WHERE ItemKey = 1")).toInt(), 1);
}

// The probabilities worksheet's two percents and the zone shares of an outcome are written
// together, or not at all.
TEST_F(AtomicChange, AnAlternativesPercentsAndAnOutcomesZoneSharesAreWrittenTogether)
{
    const auto a = g51Alternatives::GetAlternative(100);
    a->Outcome(1)->SetSuccess(60);
    a->Outcome(2)->SetSuccess(30);
    // Both percents are set before the one save, so a failure between their rows could leave 60
    // beside an old value. The file must have either both or neither.
    FailAtEachWrite(File(), [&] { a->SaveProbabilities(); });
    EXPECT_EQ(Value(QStringLiteral("SELECT Success FROM Outcomes WHERE ItemKey = 101")).toInt(),
              60);
    EXPECT_EQ(Value(QStringLiteral("SELECT Success FROM Outcomes WHERE ItemKey = 102")).toInt(),
              30);

    Exec(QStringLiteral("INSERT INTO FMZList (Key, FMZCode, Name) VALUES (8, 'S', 'South')"));
    Exec(QStringLiteral("INSERT INTO OutcomeFMZs (OutcomeKey, FMZKey, Portion) SELECT ItemKey, 8, "
                        "50 FROM Outcomes"));
    // The second zone was added by SQL, which the cached zones and alternatives know nothing of.
    // Both are released so that the outcome is read again with a burn area for zone 8.
    g33FMZs::ReleaseFMZs();
    g51Alternatives::ReleaseAlternatives();
    const auto target = g51Alternatives::GetAlternative(100)->Outcome(1);
    // The shares go from 50 and 50 to 20 and 80. Were only one of them written, they would no
    // longer add up to 100.
    target->BurnArea(Zone)->SetFMZPortion(20);
    target->BurnArea(8)->SetFMZPortion(80);
    FailAtEachWrite(File(), [&] { target->SaveZoneShares(); });
    EXPECT_EQ(Value(QStringLiteral("SELECT Portion FROM OutcomeFMZs WHERE OutcomeKey = 101 AND "
                                   "FMZKey = 8"))
                  .toInt(),
              80);
}
