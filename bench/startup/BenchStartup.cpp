// Times the start of Tovala with the analysis of the largest realistic size (bench/common) to
// its main window, shown and painted, beside the start of a bare Qt main window with a menu bar:
// each is a program of its own (bench_startup_tovala, bench_startup_bare), started one after the
// other, so that a machine busy with other work slows both alike. Prints the times with their
// spread and the ratio run by run; asserts nothing about time.
//
// Argument: the number of runs of each (61: a start varies by a tenth from run to run here, and
// the median of fewer ratios by several hundredths from one benchmark to the next).

#include "bench/common/BenchMain.h"
#include "bench/common/MaxAnalysis.h"

#include "frame/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The time in nanoseconds from starting the program to its end; -1 when it failed.
qint64 TimedStart(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    benchmain::DrawOffscreenUnlessAsked();
    QCoreApplication app(argc, argv);
    const int runs = benchmain::Runs(argc, argv, 61);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    ProgramFolder::SetPath(dir.path());
    const QString path = dir.filePath(QStringLiteral("bench.tvl"));
    maxanalysis::Build(path);
    const QString bin = QCoreApplication::applicationDirPath();
    const QString bare = bin + QStringLiteral("/bench_startup_bare");
    const QString tovala = bin + QStringLiteral("/bench_startup_tovala");

    // One start of each first, so that both find the libraries in the cache.
    TimedStart(bare, {}, dir.path());
    TimedStart(tovala, {path}, dir.path());
    std::vector<qint64> bareTimes, tovalaTimes;
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run) {
        const qint64 b = TimedStart(bare, {}, dir.path());
        const qint64 t = TimedStart(tovala, {path}, dir.path());
        if (b < 0 || t < 0) {
            std::fprintf(stderr, "bench_startup: a start failed\n");
            return 1;
        }
        bareTimes.push_back(b);
        tovalaTimes.push_back(t);
        ratios.push_back(double(t) / double(b));
    }
    std::printf("Analysis: %s\n", qPrintable(maxanalysis::Describe()));
    std::printf("Median of %d alternated starts, the smallest and the largest in brackets.\n",
                runs);
    std::printf("%-44s %s\n", "Bare Qt main window with a menu bar:",
                qPrintable(maxanalysis::Milliseconds(maxanalysis::SpreadOf(bareTimes))));
    std::printf("%-44s %s\n", "Tovala with the data file, to its window:",
                qPrintable(maxanalysis::Milliseconds(maxanalysis::SpreadOf(tovalaTimes))));
    std::printf("%-44s %s\n",
                "Ratio Tovala / bare window, run by run:", qPrintable(maxanalysis::Ratios(ratios)));
    return 0;
}
