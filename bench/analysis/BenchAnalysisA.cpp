// Shows each worksheet of the Analysis section (w52 to w56) offscreen on an analysis of the
// largest realistic size, cold as the frame shows it after a release of the cached
// alternatives, and beside it the time the data model alone takes for the figures that
// worksheet shows. Prints the times; asserts nothing about them.

#include "bench/analysis/BenchAnalysisData.h"
#include "bench/common/BenchMain.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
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

using namespace BenchAnalysis;

namespace {

// The best of the runs, in milliseconds.
double BestMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    // Negative means no run has been timed yet, so the first run sets the value whatever it took.
    // At least one run is needed for a meaningful result, which benchmain::Runs guarantees.
    qint64 best = -1;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        // Runs before the timer starts, so the cost of dropping the caches is not counted.
        prepare();
        timer.start();
        work();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return double(best) / 1e6;
}

// Returns the work to time for one worksheet type. The form is built and destroyed inside the
// returned function, so construction and destruction count towards the time as well as Setup and
// SaveChanges.
template <typename Form> std::function<void()> ShowForm()
{
    return [] {
        Form form;
        form.resize(900, 560);
        form.show();
        form.Setup();
        // Showing a widget only queues its paint and layout events. They are handled here so that
        // drawing falls inside the timed span.
        QApplication::processEvents();
        form.SaveChanges();
    };
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin from the environment while
    // it is constructed.
    benchmain::DrawOffscreenUnlessAsked();
    QApplication app(argc, argv);
    ui::ScopedFakeServices services;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    if (!BenchAnalysis::OpenNewFile(dir.path()))
        return 1;
    QElapsedTimer timer;
    // Started after the file is made and opened, so the printed time is that of Build alone.
    timer.start();
    Build();
    std::printf("analysis built in %.0f ms: %d alternatives at level 3, %d objectives, %d safety "
                "issues, %d zones, %d threatened items\n",
                double(timer.nsecsElapsed()) / 1e6, Alternatives, Objectives, SafetyIssues, Zones,
                ThreatenedItems);

    const int runs = benchmain::Runs(argc, argv, 3);
    // Cold, as after the frame released the cached alternatives.
    const auto cold = [] { a1Tovala::ClearCollections(); };
    // Keys are looked up once, outside the timed work, and kept in place of the objects, because
    // each cold run drops the cached model objects.
    const qint32 issue = g42SafetyIssues::AllSafetyIssues()->At(2)->ItemKey();
    // The list starts with the root and also holds categories, so the first member that is an
    // objective is searched for; 0 when there is none.
    const qint32 objective = [] {
        for (const auto& member : g41Objectives::ActiveObjectives())
            if (member->bObjective())
                return member->ItemKey();
        return 0;
    }();
    const qint32 item = g36ThreatenedItems::GetThreatenedItems().At(1)->ItemKey();
    // Gives every computed figure a use, so the calls cannot be optimised away. Each model run
    // adds to it, so the printed checksum depends on the number of runs as well as on the data.
    float sink = 0;

    struct Row
    {
        const char* worksheet;
        std::function<void()> show;
        const char* figures;
        std::function<void()> model;
    };
    // Each model function calls AllOutcomes itself, so after a release its time includes loading
    // the alternatives and outcomes again, as the worksheet beside it must.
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
             // Only one outcome is asked for its figures, yet the list of all of them is built
             // first and counts in the time.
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
    // Both measurements are arguments of one call, whose order of evaluation C++ leaves open. That
    // does not matter here, since every single run starts with the caches cleared.
    for (const Row& row : rows)
        std::printf("%-24s %10.1f   %-48s %10.1f\n", row.worksheet, BestMs(runs, cold, row.show),
                    row.figures, BestMs(runs, cold, row.model));
    std::printf("(checksum %g)\n", double(sink));
    // Closed before dir goes out of scope, as its destructor removes the folder that holds the
    // file.
    u11Datafile::CloseDatafile();
    return 0;
}
