/*
 * Fills the loaded data file with the benchmark's analysis and lists its outcomes. OpenNewFile
 * comes first, since Build writes to whatever file u11Datafile has loaded. Build makes zones,
 * alternatives, objectives and items through the model, collects their keys, then inserts the bulk
 * rows for those keys by SQL. AllOutcomes serves both Build and the benchmarks.
 */
#include "bench/analysis/BenchAnalysisData.h"

#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "model/ModelReleases.h"
#include "model/c36ThreatenedItem.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g33FMZs.h"
#include "model/g36ThreatenedItems.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/dao/Database.h"

namespace BenchAnalysis {

namespace {

// Uses the same database object as Build's transaction, so these statements are committed together
// with the model's own writes.
void Exec(const QString& sql, const QVariantList& params = {})
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

} // namespace

// Three outcomes for each alternative in list order, then the worst case: 26 * 3 + 1 = 79 for the
// full analysis.
std::vector<std::shared_ptr<c53Outcome>> AllOutcomes()
{
    std::vector<std::shared_ptr<c53Outcome>> outcomes;
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        for (int i = 1; i <= 3; ++i)
            outcomes.push_back(alternative->Outcome(i));
    outcomes.push_back(g53Outcomes::GetWorstCaseOutcome());
    return outcomes;
}

void Build()
{
    // One transaction spans all the writes. Without it SQLite would commit every insert on its
    // own, which is far slower.
    dao::Transaction transaction(*u11Datafile::DatafileDB());
    g53Outcomes::SetAnalysisLevel(3);
    // Empties the list from the front: the next alternative moves up to position 1 after each
    // deletion, and the list is fetched anew each time.
    while (g51Alternatives::GetAlternatives()->Count() > 0)
        g51Alternatives::DeleteAlternative(g51Alternatives::GetAlternatives()->At(1)->ItemKey());
    for (int z = 1; z <= Zones; ++z)
        g33FMZs::NewFMZ(QStringLiteral("Z%1").arg(z), QStringLiteral("Zone %1").arg(z));
    g33FMZs::ReleaseFMZs();
    for (int n = 0; n < Alternatives; ++n) {
        // One letter names each alternative, so 26 of them use exactly A to Z.
        auto alternative = g51Alternatives::NewAlternative(QString(QChar('A' + n)));
        alternative->SetHeading(QStringLiteral("Strategy %1").arg(n + 1));
        alternative->SaveChanges();
        for (int i = 1; i <= 3; ++i) {
            auto outcome = alternative->Outcome(i);
            // Sizes differ between all outcomes: 600, 700 and 800 for the first alternative, up to
            // 13300 for the last outcome of the 26th.
            outcome->SetFireSize(QString::number(500 * (n + 1) + 100 * i));
            outcome->SaveChanges();
        }
    }
    // Categories and objectives below the template's own.
    std::vector<qint32> criteria;
    for (int c = 0; c < Categories; ++c) {
        auto category = g41Objectives::NewObjective(QStringLiteral("Category %1").arg(c + 1), 1);
        category->SetPriority(5);
        category->SaveChanges();
        // Spreads the remainder over the first categories: 60 / 8 is 7 with 4 left over, so four
        // categories get 8 objectives and four get 7.
        for (int o = 0; o < Objectives / Categories + (c < Objectives % Categories ? 1 : 0); ++o) {
            auto objective = g41Objectives::NewObjective(
                QStringLiteral("Objective %1.%2").arg(c + 1).arg(o + 1), category->ItemKey());
            objective->SetPriority(1 + o % 10);
            objective->SaveChanges();
            // Only objectives and, below, safety issues are collected for rating; the categories
            // get no score rows of their own.
            criteria.push_back(objective->ItemKey());
        }
    }
    for (int s = 0; s < SafetyIssues; ++s)
        criteria.push_back(
            g42SafetyIssues::NewSafetyIssue(QStringLiteral("Issue %1").arg(s + 1), 2)->ItemKey());
    std::vector<qint32> items;
    for (int t = 0; t < ThreatenedItems; ++t)
        items.push_back(
            g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Item %1").arg(t + 1))->ItemKey());
    // A master list of the bench's own in place of the template's.
    Exec(QStringLiteral("DELETE FROM SRUses"));
    Exec(QStringLiteral("DELETE FROM SRTypes"));
    // The key serves as ChildIndex too, and the unit cost rises from 100 to 4000.
    for (int r = 1; r <= ResourceTypes; ++r)
        Exec(QStringLiteral("INSERT INTO SRTypes (ItemKey, ChildIndex, LongName, ShortName, "
                            "UnitType, UnitName, UnitCost) VALUES (?1, ?1, 'Type', 'T', 'time', "
                            "'day', ?2)"),
             {r, 100 * r});
    // Has no WHERE clause, so every zone and resource row gets the same losses, doubling from
    // level to level.
    Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = -10, Fil2 = -20, Fil3 = -40, Fil4 = -80, "
                        "Fil5 = -160, Fil6 = -320"));
    // SRUses was emptied above, so keys counted up from 1001 cannot collide with existing rows.
    qint32 useKey = 1000;
    for (const auto& outcome : AllOutcomes()) {
        const qint32 key = outcome->ItemKey();
        // The remainder keeps ratings within 0 to 10 and varies them by outcome and criterion.
        for (qint32 criterion : criteria)
            Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                                "VALUES (?1, ?2, ?3, 'Rated')"),
                 {key, criterion, (key + criterion) % 11});
        for (qint32 item : items)
            Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES "
                                "(?1, ?2, ?3)"),
                 {key, item, 1000 * (item % 7)});
        // Every outcome, the worst case included, uses types 2 to 21, as u runs from 1 to 20.
        for (int u = 1; u <= UsesPerOutcome; ++u)
            Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, "
                                "Quantity, Periods) VALUES (?1, ?2, ?3, ?4, 2, 3)"),
                 {++useKey, key, u, 1 + u % ResourceTypes});
    }
    transaction.Commit();
    // The rows inserted by SQL went past the model, so objects cached before them are dropped and
    // the next read sees the file as committed.
    a1Tovala::ClearCollections();
}

bool OpenNewFile(const QString& folder)
{
    ProgramFolder::SetPath(folder);
    model::RegisterSteps();
    const QString path = folder + QStringLiteral("/bench.tvl");
    TemplateSchema::WriteTemplate(path);
    return u11Datafile::OpenDatafile(path);
}

} // namespace BenchAnalysis
