// Times the start of Tovala with the analysis of the largest realistic size (bench/common) to
// its main window, shown and painted, beside the start of a bare Qt main window with a menu bar
// and of that window with the texts Tovala's window shows at its start: each is a program of its
// own (bench_startup_tovala, bench_startup_bare, bench_startup_texts), started one after the
// other, so that a machine busy with other work slows all alike. The texts' start is what the
// look of Tovala's window costs on its own, without a file or anything of the program's start.
// A start ends when the program says its window is painted; the time to the program's end,
// which adds how each closes and leaves (Tovala closes its data file), is printed beside it.
// Prints the times with their spread and the ratios run by run; asserts nothing about time.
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
    const QString bin = QCoreApplication::applicationDirPath() + QLatin1Char('/');

    // The bare window first: the others' ratios are to it.
    struct Program
    {
        const char* label;
        const char* ratioLabel; // of its ratio to the bare window
        QString file;
        QStringList arguments;
        std::vector<qint64> shown, ended;
    };
    std::vector<Program> programs = {
        {"Bare Qt main window with a menu bar:", nullptr, bin + "bench_startup_bare", {}, {}, {}},
        {"The bare window with Tovala's texts:", "Ratio texts / bare window, run by run:",
         bin + "bench_startup_texts", {}, {}, {}},
        {"Tovala with the data file:", "Ratio Tovala / bare window, run by run:",
         bin + "bench_startup_tovala", {path}, {}, {}},
    };
    // One start of each first, so that all find the libraries in the cache.
    for (const Program& program : programs)
        TimedStart(program.file, program.arguments, dir.path());
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            const Start start = TimedStart(program.file, program.arguments, dir.path());
            if (start.ended < 0) {
                std::fprintf(stderr, "bench_startup: a start failed\n");
                return 1;
            }
            program.shown.push_back(start.shown);
            program.ended.push_back(start.ended);
        }
    }
    std::printf("Analysis: %s\n", qPrintable(maxanalysis::Describe()));
    std::printf("Median of %d alternated starts, the smallest and the largest in brackets.\n",
                runs);
    const auto print = [&programs](const char* what, std::vector<qint64> Program::*times) {
        const auto line = [](const char* label, const QString& figure) {
            std::printf("  %-46s %s\n", label, qPrintable(figure));
        };
        std::printf("To %s:\n", what);
        for (const Program& program : programs)
            line(program.label, maxanalysis::Milliseconds(maxanalysis::SpreadOf(program.*times)));
        const std::vector<qint64>& bare = programs.front().*times;
        for (const Program& program : programs)
            if (program.ratioLabel)
                line(program.ratioLabel, maxanalysis::Ratios(program.*times, bare));
    };
    print("the window painted (the start)", &Program::shown);
    print("the program's end (the start, then closing and leaving)", &Program::ended);
    return 0;
}
