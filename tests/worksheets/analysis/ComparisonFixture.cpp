/*
 * Replaces the template's analysis with one whose figures are known, so that cases can compare
 * exact results. The old alternatives are taken out first; then one transaction rewrites the
 * objective tree by SQL and builds two alternatives and the worst case, partly through the model
 * and partly by SQL. The same routine writes the seven outcomes from the tables of facts below.
 * The caches are dropped last, because rows written by SQL pass the model's objects by.
 */
#include "ComparisonFixture.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/a1Tovala.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c36ThreatenedItem.h"
#include "model/g36ThreatenedItems.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/dao/Database.h"

const QString ComparisonFixture::LabelA = QStringLiteral("A. Direct attack");
const QString ComparisonFixture::LabelB =
    QStringLiteral("B. Confine to the ridges and the river road");

namespace {

// One outcome of the small analysis.
struct OutcomeFacts
{
    // The size and the control time are texts because the model's setters take them as typed.
    const char* size;
    const char* control;
    float cost;
    float loss;
    // Ratings of objectives 4 and 7 and of safety issues 10, 11 and 12.
    float ratings[5];
};

// Alternative A's outcomes 1 to 3, B's, and the shared worst case.
const OutcomeFacts FactsA[3] = {{"300", "5", 120000, 1000, {8, 6, 7, 5, 3}},
                                {"1200", "10", 450000, 5000, {5, 5, 5, 5, 5}},
                                {"2500", "0", 2300000, 20000, {2, 4, 2, 2, 6}}};
const OutcomeFacts FactsB[3] = {{"800", "4", 250000, 0, {9, 7, 8, 8, 8}},
                                {"2500", "9", 500000, 0, {6, 3, 4, 4, 4}},
                                {"4000", "14", 900000, 0, {3, 3, 2, 2, 2}}};
const OutcomeFacts WorstCase = {"5000", "40", 3100000, 50000, {1, 1, 1, 1, 1}};
// The objectives and safety issues rated, in the order of OutcomeFacts::ratings: the first rating
// goes to objective 4, the last to issue 12. The two arrays must change together.
const qint32 Criteria[5] = {4, 7, 10, 11, 12};

} // namespace

void ComparisonFixture::TearDown()
{
    // The forms are destroyed before the base fixture takes down what they work on.
    forms.clear();
    PlanningFixture::TearDown();
}

void ComparisonFixture::OpenWithoutAlternatives()
{
    OpenFile();
    // The keys are gathered first, so that nothing is deleted while the collection is being
    // walked.
    std::vector<qint32> keys;
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        keys.push_back(alternative->ItemKey());
    for (qint32 key : keys)
        g51Alternatives::DeleteAlternative(key);
    a1Tovala::ClearCollections();
}

void ComparisonFixture::OpenSmallAnalysis(int level)
{
    OpenWithoutAlternatives();
    dao::Transaction build(*u11Datafile::DatafileDB()); // one commit, not one disk sync a row
    g53Outcomes::SetAnalysisLevel(level);
    // As in every file the team has worked on: the model reads it with its default.
    u14Properties::Property_GetDefault(QStringLiteral("UseNVCGains"), QStringLiteral("No"));
    // Ratings and losses left from the template would mix with the figures written below.
    Exec(QStringLiteral("DELETE FROM Scores"));
    Exec(QStringLiteral("DELETE FROM ItemImpacts"));
    Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = 0, Fil2 = 0, Fil3 = 0, Fil4 = 0, Fil5 = 0, "
                        "Fil6 = 0"));
    // Only the two roots stay, 1 for the objectives and 2 for the safety issues; each is then
    // pointed at its new first child.
    Exec(QStringLiteral("DELETE FROM Objectives WHERE Key > 2"));
    Exec(QStringLiteral("UPDATE Objectives SET ParentKey = 0, SiblingKey = 0, Priority = 10, "
                        "ChildKey = 3 WHERE Key = 1"));
    Exec(QStringLiteral("UPDATE Objectives SET ParentKey = 0, SiblingKey = 0, Priority = 10, "
                        "ChildKey = 10 WHERE Key = 2"));
    struct Node
    {
        // The tree is linked by keys: child is the first child, sibling the next one under the
        // same parent, and 0 ends a chain. From root 1 the chain runs 3, 6, 8; from root 2 it runs
        // 10, 11, 12. A node added here must be linked from its parent or a sibling as well as
        // name its parent.
        qint32 key, parent, priority, child, sibling;
        const char* name;
    };
    const Node nodes[] = {{3, 1, 5, 4, 6, "Economic"},
                          {4, 3, 8, 0, 5, "Keep costs down"},
                          {5, 3, 0, 0, 0, "Timber"},
                          {6, 1, 5, 7, 8, "Social"},
                          {7, 6, 2, 0, 0, "Keep the highway open"},
                          {8, 1, 5, 9, 0, "Recreation"},
                          {9, 8, 0, 0, 0, "Trails"},
                          {10, 2, 6, 0, 11, "Night operations"},
                          {11, 2, 0, 0, 12, "Rolling rocks"},
                          {12, 2, 2, 0, 0, "Smoke on the road"}};
    for (const Node& n : nodes)
        Exec(QStringLiteral("INSERT INTO Objectives (Key, Name, Explanation, Priority, ParentKey, "
                            "ChildKey, SiblingKey) VALUES (?1, ?2, '', ?3, ?4, ?5, ?6)"),
             {n.key, QString::fromLatin1(n.name), n.priority, n.parent, n.child, n.sibling});

    const qint32 item = g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Cabins"))->ItemKey();
    // Writes one outcome: its own fields through the model, its loss and ratings as rows that
    // carry its key.
    auto write = [&](c53Outcome& outcome, const OutcomeFacts& facts, qint32 success) {
        outcome.SetFireSize(QString::fromLatin1(facts.size));
        outcome.SetControlTime(QString::fromLatin1(facts.control));
        outcome.SetAdjustedCost(facts.cost);
        // Zero means that no success is set, as for third outcomes and the worst case.
        if (success > 0)
            outcome.SetSuccess(success);
        outcome.SaveChanges();
        // A loss of zero leaves no row at all, so none of B's outcomes has one.
        if (facts.loss != 0)
            Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) "
                                "VALUES (?1, ?2, ?3)"),
                 {outcome.ItemKey(), item, facts.loss});
        for (int c = 0; c < 5; ++c)
            Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                                "VALUES (?1, ?2, ?3, '')"),
                 {outcome.ItemKey(), Criteria[c], facts.ratings[c]});
    };
    auto alternative = [&](const char* letter, const QString& label, const OutcomeFacts* facts,
                           qint32 s1, qint32 s2) {
        const auto made = g51Alternatives::NewAlternative(QString::fromLatin1(letter));
        // The label without its letter, point and space: "A. Direct attack" gives "Direct attack".
        made->SetHeading(label.mid(3));
        made->SaveChanges();
        // The third outcome takes what the first two leave. For A, 70 percent is followed by 60
        // percent of the remaining 30, which is 18, and 12 is left over.
        const qint32 success[3] = {s1, s2, 0};
        for (int i = 1; i <= 3; ++i)
            write(*made->Outcome(i), facts[i - 1], success[i - 1]);
        return made->ItemKey();
    };
    // The keys are kept for cases that reach an alternative's rows by SQL.
    keyA = alternative("A", LabelA, FactsA, 70, 60);
    keyB = alternative("B", LabelB, FactsB, 80, 50);
    write(*g53Outcomes::GetWorstCaseOutcome(), WorstCase, 0);
    build.Commit();
    a1Tovala::ClearCollections();
}
