/*
 * Checks the trees of objectives and safety issues, which share the Objectives table and are
 * linked through ChildKey and SiblingKey. Tests build rows with AddTree, let the model load and
 * cache a tree, and compare the cached nodes with the stored links. Rows changed by SQL do not
 * reach a tree already in memory, so a test releases the tree before it expects to see them. The
 * cases cover loading, weights, active criteria, adding, deleting, saving and damaged chains.
 */
#include "ModelFixture.h"

#include "model/c41Objective.h"
#include "model/g0Items.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"

namespace {

class ObjectivesTest : public ModelFixture
{
protected:
    // Reads the stored row and not the cached node, so it shows what was really written. The
    // column name is put into the text because SQL cannot bind a name; the key is bound.
    qint32 Link(qint32 key, const char* field)
    {
        return Value(QStringLiteral("SELECT ") + QString::fromLatin1(field) +
                         QStringLiteral(" FROM Objectives WHERE Key = ?1"),
                     {key})
            .toInt();
    }
    // Keeps the order of the list, so comparing the result checks the order as well as the
    // members.
    static std::vector<qint32> Keys(const g41Objectives::ObjectiveList& list)
    {
        std::vector<qint32> keys;
        for (const auto& node : list)
            keys.push_back(node->ItemKey());
        return keys;
    }
};

TEST_F(ObjectivesTest, TheTreeLoadsInPreOrderWithKindsFromTheKeys)
{
    // Each node is given as key, parent and priority, and children are chained in the order
    // listed. Under root 1 this gives 3 with 4 and 6, then 5 with 7, so pre-order is 1, 3, 4, 6,
    // 5, 7.
    AddTree({{3, 1, 5}, {5, 1, 5}, {4, 3, 10}, {6, 3, 5}, {7, 5, 5}, {50, 2, 10}, {51, 2, 0}});
    EXPECT_EQ(Keys(*g41Objectives::AllObjectives()), (std::vector<qint32>{1, 3, 4, 6, 5, 7}));
    EXPECT_EQ(Keys(*g42SafetyIssues::AllSafetyIssues()), (std::vector<qint32>{2, 50, 51}));
    auto root = g41Objectives::GetObjective(1);
    EXPECT_TRUE(root->bRoot());
    EXPECT_TRUE(g41Objectives::GetObjective(3)->bCategory());
    EXPECT_TRUE(g41Objectives::GetObjective(4)->bObjective());
    EXPECT_TRUE(g42SafetyIssues::GetSafetyIssue(2)->bSafetyRoot());
    EXPECT_TRUE(g42SafetyIssues::GetSafetyIssue(51)->bSafetyIssue());
    EXPECT_FALSE(g42SafetyIssues::GetSafetyIssue(51)->bObjective());
    EXPECT_EQ(g41Objectives::GetObjective(4)->ItemName(), QStringLiteral("Node 4"));
    EXPECT_EQ(g41Objectives::GetObjective(4)->Description(), QStringLiteral("About Node 4"));
    // Only 4, 6 and 7 count as objectives; the root and the categories 3 and 5 do not. Their
    // priorities add up to 10 + 5 + 5 = 20.
    EXPECT_EQ(g41Objectives::ObjectiveCount(), 3);
    EXPECT_EQ(g41Objectives::TotalObjectivePriority(), 20);
    EXPECT_EQ(g42SafetyIssues::SafetyIssueCount(), 2);
    EXPECT_EQ(g42SafetyIssues::TotalSafetyPriority(), 10);
    EXPECT_EQ(Keys(g42SafetyIssues::SafetyRootList()), (std::vector<qint32>{2}));
    EXPECT_EQ(Keys(g41Objectives::GetObjective(3)->GetChildren()), (std::vector<qint32>{4, 6}));
    EXPECT_EQ(g41Objectives::GetObjective(3)->ChildrenPriorities(), 15);
    // The safety root reports no children and a sum of 0, although 50 and 51 name it as their
    // parent.
    EXPECT_TRUE(g42SafetyIssues::GetSafetyIssue(2)->GetChildren().IsEmpty());
    EXPECT_EQ(g42SafetyIssues::GetSafetyIssue(2)->ChildrenPriorities(), 0);
    // One trace line for each tree shows that all the calls above used the cached tree and did not
    // read it again.
    EXPECT_EQ(TraceLines().filter(QStringLiteral("Objectives.GetObjectives")).size(), 1);
    EXPECT_EQ(TraceLines().filter(QStringLiteral("SafetyIssues.GetSafetyIssues")).size(), 1);
}

TEST_F(ObjectivesTest, WeightsArePrioritiesOverTheTotalOfTheirKind)
{
    struct Case
    {
        std::vector<qint32> priorities;
        std::vector<float> weights;
    };
    // 10 of a total of 20 weighs 0.5. When every priority is 0 there is no total to divide by, and
    // the nodes share equally: four of them get 0.25 each.
    const Case cases[] = {
        {{10, 5, 5}, {0.5f, 0.25f, 0.25f}},
        {{0, 0, 0, 0}, {0.25f, 0.25f, 0.25f, 0.25f}},
        {{10, 0}, {1, 0}},
        {{0, 0}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priorities.size());
        Exec(QStringLiteral("DELETE FROM Objectives WHERE Key > 2"));
        // The two roots survive the delete above, so their ChildKey must be cleared or it would
        // name rows that are gone.
        Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 0"));
        // Without the releases the next case would still see the nodes of the case before.
        g41Objectives::ReleaseObjectives();
        g42SafetyIssues::ReleaseSafetyIssues();
        std::vector<Node> objectives{{3, 1, 5}};
        std::vector<Node> issues;
        for (size_t i = 0; i < c.priorities.size(); ++i) {
            objectives.push_back({qint32(10 + i), 3, c.priorities[i]});
            issues.push_back({qint32(50 + i), 2, c.priorities[i]});
        }
        AddTree(objectives);
        AddTree(issues);
        for (size_t i = 0; i < c.priorities.size(); ++i) {
            EXPECT_FLOAT_EQ(g41Objectives::GetObjective(qint32(10 + i))->Weight(), c.weights[i]);
            EXPECT_FLOAT_EQ(g42SafetyIssues::GetSafetyIssue(qint32(50 + i))->Weight(),
                            c.weights[i]);
        }
        // The roots weigh 1 whatever the priorities below them are.
        EXPECT_FLOAT_EQ(g41Objectives::GetObjective(1)->Weight(), 1);
        EXPECT_FLOAT_EQ(g42SafetyIssues::GetSafetyIssue(2)->Weight(), 1);
    }
}

TEST_F(ObjectivesTest, WeightsFollowEveryPriorityAndEveryCriterionAddedOrDeletedAtOnce)
{
    AddTree({{3, 1, 5}, {4, 3, 10}, {6, 3, 10}, {50, 2, 5}, {51, 2, 5}});
    const auto objective = g41Objectives::GetObjective(4);
    EXPECT_FLOAT_EQ(objective->Weight(), 0.5f);
    // The total becomes 10 + 30 = 40, so the untouched node 4 falls to 10 / 40 = 0.25.
    g41Objectives::GetObjective(6)->SetPriority(30);
    EXPECT_FLOAT_EQ(objective->Weight(), 0.25f);
    g41Objectives::NewObjective(QString(), 3); // priority 0: the total stays, the count grows
    EXPECT_FLOAT_EQ(objective->Weight(), 0.25f);
    objective->SetPriority(0);
    g41Objectives::GetObjective(6)->SetPriority(0);
    // The objective added above counts now that the total is 0: three nodes share equally.
    EXPECT_FLOAT_EQ(objective->Weight(), 1.0f / 3);

    const auto issue = g42SafetyIssues::GetSafetyIssue(50);
    EXPECT_FLOAT_EQ(issue->Weight(), 0.5f);
    // With 51 gone the total is just the 5 of issue 50, so its weight becomes 5 / 5.
    g42SafetyIssues::DeleteSafetyIssue(51);
    EXPECT_FLOAT_EQ(issue->Weight(), 1.0f);
    // A tree read again reads the stored priorities.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 1 WHERE Key = 4"));
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 3 WHERE Key = 6"));
    // SQL changed the rows behind the tree, so it has to be read again. The weight is then 1 / (1
    // + 3); the added objective has priority 0 and adds nothing to the total.
    g41Objectives::ReleaseObjectives();
    EXPECT_FLOAT_EQ(g41Objectives::GetObjective(4)->Weight(), 0.25f);
}

TEST_F(ObjectivesTest, OnlyPrioritisedCriteriaAndCategoriesWithPrioritisedObjectivesAreActive)
{
    AddTree({{3, 1, 5}, {5, 1, 0}, {8, 1, 5}, {4, 3, 10}, {6, 3, 0}, {7, 5, 5}, {9, 8, 0}});
    // Category 5 has priority 0 and drops out, but its objective 7 stays. Category 8 has a
    // priority of its own, yet its only objective, 9, has none, so 8 drops out too.
    EXPECT_EQ(Keys(g41Objectives::ActiveObjectives()), (std::vector<qint32>{1, 3, 4, 7}));
    EXPECT_EQ(Keys(g41Objectives::ActiveCategories()), (std::vector<qint32>{3}));
    // A priority change shows at once.
    g41Objectives::GetObjective(9)->SetPriority(2);
    EXPECT_EQ(Keys(g41Objectives::ActiveCategories()), (std::vector<qint32>{3, 8}));
    for (qint32 key : {4, 7, 9})
        g41Objectives::GetObjective(key)->SetPriority(0);
    // The root stays active even when no objective has a priority.
    EXPECT_EQ(Keys(g41Objectives::ActiveObjectives()), (std::vector<qint32>{1}));
    // The objectives 4, 6, 7 and 9 are all at 0 now, so each gets a quarter.
    EXPECT_FLOAT_EQ(g41Objectives::GetObjective(4)->Weight(), 1.0f / 4);
}

TEST_F(ObjectivesTest, AddedNodesBecomeTheLastChildOfTheirParent)
{
    AddTree({{3, 1, 5}});
    // Loads the tree first, so the new nodes have to appear in the list already in memory as well
    // as in the rows.
    g41Objectives::AllObjectives();
    auto first = g41Objectives::NewObjective(QString(), 3);
    // The first child is linked from the parent's ChildKey, the second from the SiblingKey of the
    // child before it.
    EXPECT_EQ(Link(3, "ChildKey"), first->ItemKey());
    EXPECT_EQ(Link(first->ItemKey(), "SiblingKey"), 0);
    auto second = g41Objectives::NewObjective(QString(), 3);
    EXPECT_EQ(Link(first->ItemKey(), "SiblingKey"), second->ItemKey());
    EXPECT_EQ(Link(second->ItemKey(), "SiblingKey"), 0);
    EXPECT_EQ(second->Priority(), 0);
    EXPECT_EQ(second->Description(), g0Items::EmptyRtf());
    // The row is already stored, so a new node has nothing left to save.
    EXPECT_FALSE(second->IsDirty());
    auto category = g41Objectives::NewObjective(QString(), 1);
    EXPECT_EQ(
        Keys(*g41Objectives::AllObjectives()),
        (std::vector<qint32>{1, 3, first->ItemKey(), second->ItemKey(), category->ItemKey()}));
    auto third = g41Objectives::NewObjective(QString(), 3);
    // At counts from 1. In the live list the third child goes to the very end, behind the
    // category; only a fresh load puts it in pre-order, after its sibling and before the category.
    EXPECT_EQ(g41Objectives::AllObjectives()->At(6).get(), third.get());
    g41Objectives::ReleaseObjectives();
    EXPECT_EQ(Keys(*g41Objectives::AllObjectives()),
              (std::vector<qint32>{1, 3, first->ItemKey(), second->ItemKey(), third->ItemKey(),
                                   category->ItemKey()}));
    EXPECT_EQ(TraceLines().filter(QStringLiteral("NewObjectiveKey")).size(), 4);
}

TEST_F(ObjectivesTest, ANewSafetyIssueReadsBackWithPriorityTen)
{
    AddTree({{50, 2, 5}});
    g42SafetyIssues::AllSafetyIssues();
    auto issue = g42SafetyIssues::NewSafetyIssue(QString(), 2);
    // A new objective starts at 0, but a new safety issue starts at 10 and so takes weight at
    // once: 10 / (5 + 10).
    EXPECT_EQ(issue->Priority(), 10);
    EXPECT_EQ(Link(issue->ItemKey(), "Priority"), 10);
    EXPECT_FLOAT_EQ(issue->Weight(), 10.0f / 15);
    g42SafetyIssues::ReleaseSafetyIssues();
    EXPECT_EQ(g42SafetyIssues::GetSafetyIssue(issue->ItemKey())->Priority(), 10);
}

TEST_F(ObjectivesTest, ANewObjectiveIsNotActiveUntilItIsPrioritised)
{
    AddTree({{3, 1, 5}, {4, 3, 10}});
    g41Objectives::AllObjectives();
    const qint32 key = g41Objectives::NewObjective(QString(), 3)->ItemKey();
    g41Objectives::ReleaseObjectives();
    auto node = g41Objectives::GetObjective(key);
    EXPECT_EQ(node->Priority(), 0);
    EXPECT_FALSE(g41Objectives::ActiveObjectives().Contains(key));
    // The other objective's 10 makes a total, so a priority of 0 gives a weight of 0 and not an
    // equal share.
    EXPECT_FLOAT_EQ(node->Weight(), 0);
    node->SetPriority(4);
    EXPECT_TRUE(g41Objectives::ActiveObjectives().Contains(key));
    EXPECT_FLOAT_EQ(node->Weight(), 4.0f / 14);
    EXPECT_FLOAT_EQ(g41Objectives::GetObjective(4)->Weight(), 10.0f / 14);
}

TEST_F(ObjectivesTest, DeletingAChildMendsTheChainAroundIt)
{
    struct Case
    {
        std::vector<qint32> children;
        qint32 deleted;
        qint32 childKey;               // the parent's ChildKey afterwards
        std::vector<qint32> remaining; // the chain afterwards
    };
    // Deleting the first child moves the parent's ChildKey on to 11. Deleting 11 from the middle
    // joins 10 to 12, and deleting the last child ends the chain at 11. An only child leaves a
    // ChildKey of 0.
    const Case cases[] = {
        {{10}, 10, 0, {}},
        {{10, 11, 12}, 10, 11, {11, 12}},
        {{10, 11, 12}, 11, 10, {10, 12}},
        {{10, 11, 12}, 12, 10, {10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        Exec(QStringLiteral("DELETE FROM Objectives WHERE Key > 2"));
        Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 0"));
        g41Objectives::ReleaseObjectives();
        std::vector<Node> nodes{{3, 1, 5}};
        for (qint32 child : c.children)
            nodes.push_back({child, 3, 5});
        AddTree(nodes);
        // Both the deleted objective and category 3 get a score, to show that only the scores of
        // the deleted node go.
        AddScore(1, c.deleted, 4);
        AddScore(1, 3, 4);
        g41Objectives::DeleteObjective(c.deleted);
        EXPECT_EQ(Link(3, "ChildKey"), c.childKey);
        EXPECT_EQ(Count(QStringLiteral("Objectives"), QStringLiteral("Key = ?1"), {c.deleted}), 0);
        EXPECT_EQ(Count(QStringLiteral("Scores"), QStringLiteral("CriterionKey = ?1"), {c.deleted}),
                  0);
        EXPECT_EQ(Count(QStringLiteral("Scores"), QStringLiteral("CriterionKey = 3")), 1);
        // The score of category 3 would otherwise still be there in the next case and make its
        // count 2.
        Exec(QStringLiteral("DELETE FROM Scores"));
        EXPECT_FALSE(g41Objectives::AllObjectives()->Contains(c.deleted));
        // The line above checked the tree in memory; the reload checks that the stored links give
        // the same chain.
        g41Objectives::ReleaseObjectives();
        std::vector<qint32> expected{1, 3};
        expected.insert(expected.end(), c.remaining.begin(), c.remaining.end());
        EXPECT_EQ(Keys(*g41Objectives::AllObjectives()), expected);
    }
}

TEST_F(ObjectivesTest, ANodeMissingFromItsParentsChainIsReportedAndStillDeleted)
{
    AddTree({{3, 1, 5}, {4, 3, 5}, {50, 2, 10}});
    // The tree is loaded before the link is cut, so the model still knows issue 50 while the
    // stored chain has lost it.
    auto stray = g42SafetyIssues::AllSafetyIssues();
    // Issue 50 claims parent 2 but the chain of 2 no longer holds it.
    Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 0 WHERE Key = 2"));
    AddScore(1, 50, 3);
    g42SafetyIssues::DeleteSafetyIssue(50);
    EXPECT_EQ(ErrorLines().filter(QStringLiteral("ChildLink between 2 and 50 not found")).size(),
              1);
    EXPECT_EQ(Count(QStringLiteral("Objectives"), QStringLiteral("Key = 50")), 0);
    EXPECT_EQ(Count(QStringLiteral("Scores")), 0);
    // The objectives tree lies in the same table, and its links must come through the delete
    // unchanged.
    EXPECT_EQ(Link(3, "ChildKey"), 4);
}

TEST_F(ObjectivesTest, ADamagedChainStopsTheLoadWithAnError)
{
    struct Case
    {
        const char* name;
        const char* damage;
    };
    // Each damage makes the load meet a node twice: 4 again after 6, 3 again below its own child
    // 4, or 4 from both 3 and 5. The last one is no loop, so guarding only against endless loops
    // would not catch it.
    const Case cases[] = {
        {"a sibling chain that comes back", "UPDATE Objectives SET SiblingKey = 4 WHERE Key = 6"},
        {"a child that points at its parent", "UPDATE Objectives SET ChildKey = 3 WHERE Key = 4"},
        {"a node reached from two parents", "UPDATE Objectives SET ChildKey = 4 WHERE Key = 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("DELETE FROM Objectives WHERE Key > 2"));
        Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 0"));
        g41Objectives::ReleaseObjectives();
        AddTree({{3, 1, 5}, {5, 1, 5}, {4, 3, 10}, {6, 3, 5}});
        Exec(QString::fromLatin1(c.damage));
        EXPECT_THROW(g41Objectives::AllObjectives(), ModelError);
        // Nothing half-read stays cached: the next use tries again and fails again.
        EXPECT_THROW(g41Objectives::GetObjective(1), ModelError);
    }
    Exec(QStringLiteral("UPDATE Objectives SET ChildKey = 50 WHERE Key = 2"));
    // Row 50 links to itself, and the safety tree must refuse that just as the objectives tree
    // does.
    AddObjectiveRow(50, 2, QStringLiteral("Loop"), 5, 0, 50);
    EXPECT_THROW(g42SafetyIssues::AllSafetyIssues(), ModelError);
}

TEST_F(ObjectivesTest, AChainKeyWithoutRowIsPassedOver)
{
    AddTree({{3, 1, 5}, {4, 3, 10}});
    // No row has the key 77, so the chain simply ends after 4 and the load succeeds.
    Exec(QStringLiteral("UPDATE Objectives SET SiblingKey = 77 WHERE Key = 4"));
    EXPECT_EQ(Keys(*g41Objectives::AllObjectives()), (std::vector<qint32>{1, 3, 4}));
    EXPECT_EQ(g41Objectives::ObjectiveCount(), 1);
}

TEST_F(ObjectivesTest, SavingWritesNameExplanationAndPriorityOnlyWhenChanged)
{
    AddTree({{3, 1, 5}, {4, 3, 10}});
    auto node = g41Objectives::GetObjective(4);
    // The node is loaded but unchanged, so its save must leave this 7 alone and not put back the
    // 10 it holds.
    Exec(QStringLiteral("UPDATE Objectives SET Priority = 7 WHERE Key = 4"));
    node->SaveChanges();
    EXPECT_EQ(Link(4, "Priority"), 7);
    node->SetItemName(QStringLiteral("Protect the watershed"));
    node->SetDescription(QStringLiteral("{\\rtf1 why}"));
    node->SetPriority(3);
    node->SaveChanges();
    EXPECT_FALSE(node->IsDirty());
    // After the release the values come from the rows, so they prove what the save wrote.
    g41Objectives::ReleaseObjectives();
    auto reread = g41Objectives::GetObjective(4);
    EXPECT_EQ(reread->ItemName(), QStringLiteral("Protect the watershed"));
    EXPECT_EQ(reread->Description(), QStringLiteral("{\\rtf1 why}"));
    EXPECT_EQ(reread->Priority(), 3);
    EXPECT_EQ(reread->ParentKey(), 3);
}

TEST_F(ObjectivesTest, SavingANodeWhoseRowWentMissingAddsAndLinksItAgain)
{
    AddTree({{3, 1, 5}, {4, 3, 10}, {6, 3, 5}});
    auto node = g41Objectives::GetObjective(6);
    Exec(QStringLiteral("DELETE FROM Objectives WHERE Key = 6"));
    // With the link cleared too, the chain ends at 4 and nothing points to 6. The save then has to
    // insert the row and also hang it on the end of the chain.
    Exec(QStringLiteral("UPDATE Objectives SET SiblingKey = 0 WHERE Key = 4"));
    node->SetPriority(8);
    node->SaveChanges();
    EXPECT_EQ(Link(6, "Priority"), 8);
    EXPECT_EQ(Link(4, "SiblingKey"), 6);
    g41Objectives::ReleaseObjectives();
    EXPECT_EQ(Keys(*g41Objectives::AllObjectives()), (std::vector<qint32>{1, 3, 4, 6}));
}

TEST_F(ObjectivesTest, AReleasedTreeLosesUnsavedEditsAndReadsTheStoredRows)
{
    AddTree({{3, 1, 5}, {4, 3, 10}, {50, 2, 4}});
    auto objective = g41Objectives::GetObjective(4);
    auto issue = g42SafetyIssues::GetSafetyIssue(50);
    objective->SetPriority(1);
    issue->SetPriority(9);
    g41Objectives::ReleaseObjectives();
    g42SafetyIssues::ReleaseSafetyIssues();
    // The old node is still held here, so its address cannot have been reused and two different
    // pointers really mean two nodes.
    EXPECT_NE(g41Objectives::GetObjective(4).get(), objective.get());
    EXPECT_EQ(g41Objectives::GetObjective(4)->Priority(), 10);
    EXPECT_EQ(g42SafetyIssues::GetSafetyIssue(50)->Priority(), 4);
    // A node of a dropped tree still saves its own row.
    issue->SaveChanges();
    // The check above loaded the tree again with priority 4, so it must be dropped before the
    // saved 9 can be seen.
    g42SafetyIssues::ReleaseSafetyIssues();
    EXPECT_EQ(g42SafetyIssues::GetSafetyIssue(50)->Priority(), 9);
}

TEST_F(ObjectivesTest, AskingForACriterionNotInTheTreeIsAnError)
{
    EXPECT_THROW(g41Objectives::GetObjective(99), ModelError);
    // Key 1 exists, but as the root of the objectives; each tree looks up only its own nodes.
    EXPECT_THROW(g42SafetyIssues::GetSafetyIssue(1), ModelError);
}

} // namespace
