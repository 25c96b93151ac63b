// Times the start of Tovala with the analysis of the largest realistic size (bench/common) to
// its main window, shown and painted, beside the start of a bare Qt main window with a menu bar
// and of that window with the texts Tovala's window shows at its start: each is a program of its
// own (bench_startup_tovala, bench_startup_bare, bench_startup_texts), started one after the
// other, so that a machine busy with other work slows all alike. The texts' start is what the
// look of Tovala's window costs on its own, without a file or anything of the program's start. A start ends when the program
// says its window is painted; the time to the program's end, which adds how each closes and
// leaves (Tovala closes its data file), is printed beside it. Prints the times with their
// spread and the ratios run by run; asserts nothing about time.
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

// The times in nanoseconds from starting a program to its window painted and to its end.
struct Start
{
    qint64 shown = -1;
    qint64 ended = -1;
};

// One start of the program; both times -1 when it failed or never said its window was painted.
Start TimedStart(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Start start;
    if (process.waitForReadyRead(60000))
        start.shown = timer.nsecsElapsed();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0 || start.shown < 0)
        return {};
    start.ended = timer.nsecsElapsed();
    return start;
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
    const QString texts = bin + QStringLiteral("/bench_startup_texts");
    const QString tovala = bin + QStringLiteral("/bench_startup_tovala");

    // One start of each first, so that all find the libraries in the cache.
    TimedStart(bare, {}, dir.path());
    TimedStart(texts, {}, dir.path());
    TimedStart(tovala, {path}, dir.path());
    std::vector<qint64> bareShown, textsShown, tovalaShown, bareEnded, textsEnded, tovalaEnded;
    for (int run = 0; run < runs; ++run) {
        const Start b = TimedStart(bare, {}, dir.path());
        const Start x = TimedStart(texts, {}, dir.path());
        const Start t = TimedStart(tovala, {path}, dir.path());
        if (b.ended < 0 || x.ended < 0 || t.ended < 0) {
            std::fprintf(stderr, "bench_startup: a start failed\n");
            return 1;
        }
        bareShown.push_back(b.shown);
        textsShown.push_back(x.shown);
        tovalaShown.push_back(t.shown);
        bareEnded.push_back(b.ended);
        textsEnded.push_back(x.ended);
        tovalaEnded.push_back(t.ended);
    }
    std::printf("Analysis: %s\n", qPrintable(maxanalysis::Describe()));
    std::printf("Median of %d alternated starts, the smallest and the largest in brackets.\n",
                runs);
    const auto print = [](const char* what, const std::vector<qint64>& bareTimes,
                          const std::vector<qint64>& textsTimes,
                          const std::vector<qint64>& tovalaTimes) {
        const auto line = [](const char* label, const QString& figure) {
            std::printf("  %-46s %s\n", label, qPrintable(figure));
        };
        std::printf("To %s:\n", what);
        line("Bare Qt main window with a menu bar:",
             maxanalysis::Milliseconds(maxanalysis::SpreadOf(bareTimes)));
        line("The bare window with Tovala's texts:",
             maxanalysis::Milliseconds(maxanalysis::SpreadOf(textsTimes)));
        line("Tovala with the data file:",
             maxanalysis::Milliseconds(maxanalysis::SpreadOf(tovalaTimes)));
        line("Ratio texts / bare window, run by run:",
             maxanalysis::Ratios(textsTimes, bareTimes));
        line("Ratio Tovala / bare window, run by run:",
             maxanalysis::Ratios(tovalaTimes, bareTimes));
    };
    print("the window painted (the start)", bareShown, textsShown, tovalaShown);
    print("the program's end (the start, then closing and leaving)", bareEnded, textsEnded,
          tovalaEnded);
    return 0;
}
