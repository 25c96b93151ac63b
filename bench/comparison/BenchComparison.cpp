// Shows the comparison worksheets (the matrix, the decision tree and each of the three graphs)
// on an analysis of the largest realistic size, offscreen, cold (every cache of the model
// dropped, as after a worksheet that releases the alternatives) and again warm, and prints each
// beside the model's own computation of the same figures. A user switches between these
// worksheets; the times say whether that can happen without a visible wait. Prints the
// figures; asserts nothing about time.

#include "bench/analysis/BenchAnalysisData.h"
#include "bench/common/BenchMain.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/chart/BarChart.h"
#include "platform/ui/ScopedFakeServices.h"
#include "worksheets/analysis/frm62Graph.h"
#include "worksheets/analysis/frm63DecisionTree.h"
#include "worksheets/analysis/frm64Matrix.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Serves as the preparation of each cold run and is called once more at the end of main. It leaves
// the data file open, so the next call into the model has its source at hand.
void ReleaseAll()
{
    a1Tovala::ClearCollections();
}

// The best time in milliseconds of runs of an action, each after the preparation.
double BestMs(int runs, const std::function<void()>& prepare, const std::function<void()>& action)
{
    // The -1 marks that no run has finished yet. Runs of 2,900,000, 2,500,000 and 2,700,000 ns
    // leave 2,500,000, returned as 2.5.
    qint64 best = -1;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        // Runs before the timer starts, so dropping the caches is not counted, and runs again for
        // every repetition, so that each cold run starts cold and not just the first.
        prepare();
        timer.start();
        action();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return best / 1e6;
}

// What the model computes for each worksheet: the same figures, without a widget.
double checksum = 0;

void MatrixFigures()
{
    const int level = g53Outcomes::GetAnalysisLevel();
    const auto objectives = g41Objectives::ActiveObjectives();
    const auto issues = g42SafetyIssues::AllSafetyIssues();
    const auto worst = g53Outcomes::GetWorstCaseOutcome();
    auto outcomes = [&](c51Alternative& alternative,
                        const std::function<float(c53Outcome&)>& value) {
        // Outcomes count from 1. Below level 3 the shared worst-case outcome follows them: level 1
        // reads outcome 1 and the worst case, level 2 reads 1, 2 and the worst case, level 3 reads
        // 1 to 3 alone.
        for (int j = 1; j <= level; ++j)
            checksum += value(*alternative.Outcome(j));
        if (level < 3)
            checksum += value(*worst);
    };
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        checksum += alternative->EstimatedCost() + alternative->ExpectedCostAndLoss();
        checksum += alternative->ExpectedCost() + alternative->ExpectedLoss();
        // Asks for all three percentages whatever the level, unlike the scores above.
        for (int j = 1; j <= 3; ++j)
            checksum += alternative->OutcomePercent(j);
        outcomes(*alternative, [](c53Outcome& o) { return o.TotalScore(); });
        checksum += alternative->ExpectedScore();
        for (const auto& member : objectives) {
            // The root and the categories are in the list too; their raw scores are not asked for
            // here, so they are passed over.
            if (member->bRoot() || member->bCategory())
                continue;
            const qint32 key = member->ItemKey();
            checksum += member->Weight();
            outcomes(*alternative, [key](c53Outcome& o) { return o.RawObjScore(key); });
            checksum += alternative->ExpectedRawObjScore(key);
        }
        outcomes(*alternative, [](c53Outcome& o) { return o.SafetyScore(); });
        checksum += alternative->ExpectedSafetyScore();
        for (const auto& member : *issues) {
            if (member->bSafetyRoot())
                continue;
            const qint32 key = member->ItemKey();
            checksum += member->Weight();
            outcomes(*alternative, [key](c53Outcome& o) { return o.RawSafetyScore(key); });
            checksum += alternative->ExpectedRawSafetyScore(key);
        }
    }
}

void TreeFigures()
{
    const auto alternatives = g51Alternatives::GetAlternatives();
    // At counts from 1. The limit is the two panes of the tree; with one alternative the loop runs
    // once, with none not at all.
    for (int i = 1; i <= std::min(2, alternatives->Count()); ++i) {
        c51Alternative& alternative = *alternatives->At(i);
        checksum += alternative.ExpectedScore() + alternative.ExpectedSafetyScore();
        checksum += alternative.ExpectedCost() + alternative.ExpectedLoss();
        for (int j = 1; j <= 3; ++j) {
            c53Outcome& outcome = *alternative.Outcome(j);
            checksum += outcome.Success() + outcome.TotalScore() + outcome.SafetyScore();
            checksum += outcome.EstimatedCost() + outcome.EstimatedLoss();
        }
    }
}

void SafetyFigures()
{
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        checksum += alternative->ExpectedSafetyScore();
}

void CriteriaFigures()
{
    // Fetched once for all alternatives, so the work below is one score for each pair of
    // alternative and category.
    const auto categories = g41Objectives::ActiveCategories();
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        for (const auto& category : categories)
            checksum += alternative->ExpectedCategoryScore(category->ItemKey());
}

void CostFigures()
{
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        checksum += alternative->ExpectedCost() + alternative->ExpectedLoss() +
                    double(alternative->ExpectedCostAndLoss());
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, because Qt chooses its platform plugin while that object is
    // constructed.
    benchmain::DrawOffscreenUnlessAsked();
    QApplication app(argc, argv);
    ui::ScopedFakeServices services;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    if (!BenchAnalysis::OpenNewFile(dir.path()))
        return 1;
    BenchAnalysis::Build();

    // The number of timed runs, the best of which is shown: the first argument, else 3.
    const int runs = benchmain::Runs(argc, argv, 3);
    const auto nothing = [] {};

    struct Line
    {
        const char* what;
        std::function<void()> show;
        std::function<void()> figures;
    };
    std::unique_ptr<tovala::frm62Graph> graph;
    // Looks the chart up in whichever graph is current when called, inside the timed action. The
    // name has to be the object name of a BarChart in the form: findChild returns null for any
    // other, and the callers dereference the result.
    auto chart = [&](const char* name) {
        return graph->findChild<chart::BarChart*>(QString::fromLatin1(name));
    };
    // The new form is constructed before the assignment destroys the old one, so a timed run of
    // the whole worksheet includes both.
    auto freshGraph = [&] {
        graph = std::make_unique<tovala::frm62Graph>();
        graph->resize(1185, 735);
    };
    const std::vector<Line> lines{
        {"Matrix (w64)",
         [] {
             // The form is local, so its construction, Setup and destruction all fall within the
             // time.
             tovala::frm64Matrix form;
             form.Setup();
         },
         MatrixFigures},
        {"Decision tree (w63), two panes",
         [] {
             tovala::frm63DecisionTree form;
             form.Setup();
         },
         TreeFigures},
        {"Graph (w62), whole worksheet",
         [&] {
             freshGraph();
             graph->Setup();
         },
         [] {
             // The caches are dropped only before the first of the three, so the later two start
             // with whatever it has loaded. The cold time here need not be the sum of the three
             // single charts' cold times.
             SafetyFigures();
             CriteriaFigures();
             CostFigures();
         }},
        {"Graph: safety chart", [&] { graph->DisplaySafetyChart(*chart("chtSafety")); },
         SafetyFigures},
        {"Graph: objectives chart", [&] { graph->DisplayCriteriaChart(*chart("chtCriteria")); },
         CriteriaFigures},
        {"Graph: cost chart", [&] { graph->DisplayCostChart(*chart("chtCosts")); }, CostFigures},
    };
    // The chart lines need a graph to exist. The whole-worksheet line replaces this one, so they
    // draw into the graph of its last run, already set up.
    freshGraph();

    using namespace BenchAnalysis;
    std::printf("Analysis: %d alternatives x 3 outcomes, %d objectives in %d categories, "
                "%d safety issues, %d zones, %d resource types (%d uses per outcome), "
                "%d threatened items; best of %d runs, in ms\n",
                Alternatives, Objectives, Categories, SafetyIssues, Zones, ResourceTypes,
                UsesPerOutcome, ThreatenedItems, runs);
    std::printf("%-34s %12s %12s %12s %12s\n", "", "show cold", "show warm", "model cold",
                "model warm");
    for (const Line& line : lines) {
        // The order matters: each warm measurement relies on the cold one just before it having
        // filled the caches with the same action.
        const double showCold = BestMs(runs, ReleaseAll, line.show);
        const double showWarm = BestMs(runs, nothing, line.show);
        const double modelCold = BestMs(runs, ReleaseAll, line.figures);
        const double modelWarm = BestMs(runs, nothing, line.figures);
        std::printf("%-34s %12.2f %12.2f %12.2f %12.2f\n", line.what, showCold, showWarm, modelCold,
                    modelWarm);
    }
    // The form goes before the model's caches and the file it was filled from. The file is closed
    // before the temporary folder is removed on return.
    graph.reset();
    ReleaseAll();
    u11Datafile::CloseDatafile();
    // Printing the sum keeps the computations from being optimised away. It grows with the number
    // of runs, so compare it only between equal counts: with 3 runs SafetyFigures adds its part 12
    // times, 3 cold and 3 warm in each of two lines.
    std::printf("Checksum %.3f\n", checksum);
    return 0;
}
