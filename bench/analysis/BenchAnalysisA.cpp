// Shows each worksheet of the Analysis section (w52 to w56) offscreen on an analysis of the
// largest realistic size, cold as the frame shows it after a release of the cached
// alternatives, and beside it the time the data model alone takes for the figures that
// worksheet shows. Prints the times; asserts nothing about them.

#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/ModelReleases.h"
#include "model/c33FMZ.h"
#include "model/c36ThreatenedItem.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c62Rating.h"
#include "model/c64BurnArea.h"
#include "model/g33FMZs.h"
#include "model/g36ThreatenedItems.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/dao/Database.h"
#include "platform/ui/ScopedFakeServices.h"
#include "worksheets/analysis/frm52SafetyRatings.h"
#include "worksheets/analysis/frm53Ratings.h"
#include "worksheets/analysis/frm54FIL.h"
#include "worksheets/analysis/frm55ItemImpacts.h"
#include "worksheets/analysis/frm56Summary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The sizes of the model benchmark's analysis.
constexpr int Alternatives = 26;
constexpr int Categories = 8;
constexpr int Objectives = 60;
constexpr int SafetyIssues = 12;
constexpr int Zones = 30;
constexpr int ResourceTypes = 40;
constexpr int UsesPerOutcome = 20;
constexpr int ThreatenedItems = 100;

void Exec(const QString& sql, const QVariantList& params = {})
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

// Every outcome of the analysis at level 3, the shared worst case last.
std::vector<std::shared_ptr<c53Outcome>> AllOutcomes()
{
    std::vector<std::shared_ptr<c53Outcome>> outcomes;
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        for (int i = 1; i <= 3; ++i)
            outcomes.push_back(alternative->Outcome(i));
    outcomes.push_back(g53Outcomes::GetWorstCaseOutcome());
    return outcomes;
}

// The structure through the data model, the bulk rows (ratings, losses, resource uses, net
// value change) by statements.
void Build()
{
    dao::Transaction transaction(*u11Datafile::DatafileDB());
    g53Outcomes::SetAnalysisLevel(3);
    while (g51Alternatives::GetAlternatives()->Count() > 0)
        g51Alternatives::DeleteAlternative(g51Alternatives::GetAlternatives()->At(1)->ItemKey());
    for (int z = 1; z <= Zones; ++z)
        g33FMZs::NewFMZ(QStringLiteral("Z%1").arg(z), QStringLiteral("Zone %1").arg(z));
    g33FMZs::ReleaseFMZs();
    for (int n = 0; n < Alternatives; ++n) {
        auto alternative = g51Alternatives::NewAlternative(QString(QChar('A' + n)));
        alternative->SetHeading(QStringLiteral("Strategy %1").arg(n + 1));
        alternative->SaveChanges();
        for (int i = 1; i <= 3; ++i) {
            auto outcome = alternative->Outcome(i);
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
        for (int o = 0; o < Objectives / Categories + (c < Objectives % Categories ? 1 : 0); ++o) {
            auto objective = g41Objectives::NewObjective(
                QStringLiteral("Objective %1.%2").arg(c + 1).arg(o + 1), category->ItemKey());
            objective->SetPriority(1 + o % 10);
            objective->SaveChanges();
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
    for (int r = 1; r <= ResourceTypes; ++r)
        Exec(QStringLiteral("INSERT INTO SRTypes (ItemKey, ChildIndex, LongName, ShortName, "
                            "UnitType, UnitName, UnitCost) VALUES (?1, ?1, 'Type', 'T', 'time', "
                            "'day', ?2)"),
             {r, 100 * r});
    Exec(QStringLiteral("UPDATE NVCPerAcre SET Fil1 = -10, Fil2 = -20, Fil3 = -40, Fil4 = -80, "
                        "Fil5 = -160, Fil6 = -320"));
    qint32 useKey = 1000;
    for (const auto& outcome : AllOutcomes()) {
        const qint32 key = outcome->ItemKey();
        for (qint32 criterion : criteria)
            Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                                "VALUES (?1, ?2, ?3, 'Rated')"),
                 {key, criterion, (key + criterion) % 11});
        for (qint32 item : items)
            Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES "
                                "(?1, ?2, ?3)"),
                 {key, item, 1000 * (item % 7)});
        for (int u = 1; u <= UsesPerOutcome; ++u)
            Exec(QStringLiteral("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, "
                                "Quantity, Periods) VALUES (?1, ?2, ?3, ?4, 2, 3)"),
                 {++useKey, key, u, 1 + u % ResourceTypes});
    }
    transaction.Commit();
    a1Tovala::ClearCollections();
}

// The best of the runs, in milliseconds.
double BestMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    qint64 best = -1;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        prepare();
        timer.start();
        work();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return double(best) / 1e6;
}

template <typename Form> std::function<void()> ShowForm()
{
    return [] {
        Form form;
        form.resize(900, 560);
        form.show();
        form.Setup();
        QApplication::processEvents();
        form.SaveChanges();
    };
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ScopedFakeServices services;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    ProgramFolder::SetPath(dir.path());
    model::RegisterSteps();
    const QString path = dir.filePath(QStringLiteral("bench.tvl"));
    TemplateSchema::WriteTemplate(path);
    if (!u11Datafile::OpenDatafile(path))
        return 1;
    QElapsedTimer timer;
    timer.start();
    Build();
    std::printf("analysis built in %.0f ms: %d alternatives at level 3, %d objectives, %d safety "
                "issues, %d zones, %d threatened items\n",
                double(timer.nsecsElapsed()) / 1e6, Alternatives, Objectives, SafetyIssues, Zones,
                ThreatenedItems);

    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    // Cold, as after the frame released the cached alternatives.
    const auto cold = [] { a1Tovala::ClearCollections(); };
    const qint32 issue = g42SafetyIssues::AllSafetyIssues()->At(2)->ItemKey();
    const qint32 objective = [] {
        for (const auto& member : g41Objectives::ActiveObjectives())
            if (member->bObjective())
                return member->ItemKey();
        return 0;
    }();
    const qint32 item = g36ThreatenedItems::GetThreatenedItems().At(1)->ItemKey();
    float sink = 0;

    struct Row
    {
        const char* worksheet;
        std::function<void()> show;
        const char* figures;
        std::function<void()> model;
    };
    const Row rows[] = {
        {"w52 Safety Ratings", ShowForm<tovala::frm52SafetyRatings>(),
         "every outcome's rating on the first issue",
         [&] {
             for (const auto& outcome : AllOutcomes())
                 sink += outcome->RawSafetyScore(issue);
         }},
        {"w53 Objective Ratings", ShowForm<tovala::frm53Ratings>(),
         "every outcome's rating on the first objective",
         [&] {
             for (const auto& outcome : AllOutcomes())
                 sink += outcome->RawObjScore(objective);
         }},
        {"w54 FIL", ShowForm<tovala::frm54FIL>(), "the first outcome's level shares in a zone",
         [&] {
             const auto outcome = AllOutcomes().front();
             const auto zone = g33FMZs::GetFMZs().At(1)->ItemKey();
             for (int level = 1; level <= 6; ++level)
                 sink += float(outcome->BurnArea(zone)->FILPercent(level));
         }},
        {"w55 Values Threatened", ShowForm<tovala::frm55ItemImpacts>(),
         "every outcome's loss of the first item",
         [&] {
             for (const auto& outcome : AllOutcomes())
                 sink += outcome->SingleItemImpact(item);
         }},
        {"w56 Summary", ShowForm<tovala::frm56Summary>(),
         "the first outcome's losses, costs and total",
         [&] {
             const auto outcome = AllOutcomes().front();
             sink += outcome->NVCLoss() + outcome->ItemImpact() + outcome->CostBySize() +
                     outcome->SRUseCost() + outcome->EstimatedCost() + outcome->RoundedCostLoss();
         }},
    };
    std::printf("%-24s %10s   %-48s %10s\n", "worksheet shown (cold)", "ms", "model alone (cold)",
                "ms");
    for (const Row& row : rows)
        std::printf("%-24s %10.1f   %-48s %10.1f\n", row.worksheet, BestMs(runs, cold, row.show),
                    row.figures, BestMs(runs, cold, row.model));
    std::printf("(checksum %g)\n", double(sink));
    u11Datafile::CloseDatafile();
    return 0;
}
