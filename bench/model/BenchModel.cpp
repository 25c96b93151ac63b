// Loads an analysis of the largest realistic size cold from its data file and computes every
// expected value of every alternative, and compares the time with a plain SQLite read of the
// same rows. Prints the figures of every phase with their spread over the runs; asserts
// nothing about time.

#include "bench/common/BenchMain.h"
#include "bench/common/MaxAnalysis.h"

#include "frame/ProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace maxanalysis;

namespace {

void PrintLine(const char* label, const QString& figures)
{
    std::printf("%-44s %s\n", label, figures.toLocal8Bit().constData());
}

// The processor time of this thread so far, in nanoseconds: unlike the elapsed time it leaves
// out the time the thread waits for a processor that other work holds.
qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    ProgramFolder::SetPath(dir.path());
    const QString path = dir.filePath(QStringLiteral("bench.tvl"));

    QElapsedTimer timer;
    timer.start();
    Build(path);
    const qint64 buildNs = timer.nsecsElapsed();

    // The number of timed runs: the first argument, else 5.
    const int runs = benchmain::Runs(argc, argv, 5);
    std::vector<qint64> open, alternatives, ratings, burnAreas, itemImpacts, resourceUses,
        computation, cold, warm, plain, coldCpu, plainCpu, checked, checkedCpu;
    double checksum = 0;
    int values = 0;
    double heldMiB = 0;
    for (int run = 0; run < runs; ++run) {
        const double before = ResidentMemoryMiB();
        const qint64 coldStart = ThreadCpuNs();
        const LoadPhases phases = ColdLoad(path);
        coldCpu.push_back(ThreadCpuNs() - coldStart);
        heldMiB = std::max(heldMiB, ResidentMemoryMiB() - before);
        checksum = phases.checksum;
        values = phases.values;
        open.push_back(phases.open);
        alternatives.push_back(phases.alternatives);
        ratings.push_back(phases.ratings);
        burnAreas.push_back(phases.burnAreas);
        itemImpacts.push_back(phases.itemImpacts);
        resourceUses.push_back(phases.resourceUses);
        computation.push_back(phases.computation);
        cold.push_back(phases.Total());
        // Warm: the same values again, every list already loaded.
        timer.restart();
        int again = 0;
        WarmComputation(&again);
        warm.push_back(timer.nsecsElapsed());
        CloseModel();
        double plainChecksum = 0;
        const qint64 plainStart = ThreadCpuNs();
        plain.push_back(PlainRead(path, &plainChecksum));
        plainCpu.push_back(ThreadCpuNs() - plainStart);
        const qint64 checkedStart = ThreadCpuNs();
        checked.push_back(PlainRead(path, &plainChecksum, true));
        checkedCpu.push_back(ThreadCpuNs() - checkedStart);
    }

    const Spread coldSpread = SpreadOf(cold);
    const Spread warmSpread = SpreadOf(warm);
    const Spread plainSpread = SpreadOf(plain);
    std::printf("Analysis: %s\n", Describe().toLocal8Bit().constData());
    std::printf("Median of %d runs, with the smallest and the largest in brackets.\n", runs);
    PrintLine("Building the data file:", QStringLiteral("%1 ms").arg(buildNs / 1e6, 0, 'f', 2));
    PrintLine("Cold: opening the file", Milliseconds(SpreadOf(open)));
    PrintLine("Cold: alternatives and outcomes", Milliseconds(SpreadOf(alternatives)));
    PrintLine("Cold: rating lists", Milliseconds(SpreadOf(ratings)));
    PrintLine("Cold: burn-area lists", Milliseconds(SpreadOf(burnAreas)));
    PrintLine("Cold: item-impact lists", Milliseconds(SpreadOf(itemImpacts)));
    PrintLine("Cold: resource-use lists", Milliseconds(SpreadOf(resourceUses)));
    PrintLine(QStringLiteral("Cold: computation of %1 values").arg(values).toLocal8Bit(),
              Milliseconds(SpreadOf(computation)));
    PrintLine("Cold load and computation, in all:", Milliseconds(coldSpread));
    PrintLine("Warm: the same values again, loaded:", Milliseconds(warmSpread));
    PrintLine("Plain SQLite read of the same rows:", Milliseconds(plainSpread));
    PrintLine("The same, with the open's integrity check:", Milliseconds(SpreadOf(checked)));
    const auto ratios = [&](const std::vector<qint64>& times) { return Ratios(times, plain); };
    PrintLine("Ratio cold / plain read, run by run:", ratios(cold));
    PrintLine("Ratio warm / plain read, run by run:", ratios(warm));
    // On a machine busy with other work the elapsed times wait for a processor; the processor
    // time of the thread does not.
    PrintLine("Ratio cold / plain read, processor time:", Ratios(coldCpu, plainCpu));
    // The model's cold load makes the open's integrity check; so does this plain read.
    PrintLine("Ratio cold / checked plain read, run by run:", Ratios(cold, checked));
    PrintLine("Ratio cold / checked plain read, processor:", Ratios(coldCpu, checkedCpu));
    PrintLine("Peak resident memory of the process:",
              QStringLiteral("%1 MiB").arg(PeakMemoryMiB(), 0, 'f', 1));
    PrintLine("Resident growth while the model is loaded:",
              QStringLiteral("%1 MiB").arg(heldMiB, 0, 'f', 1));
    std::printf("Checksum %.3f\n", checksum);
    return 0;
}
