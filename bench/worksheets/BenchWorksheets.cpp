// Starts Tovala's main window on the analysis of the largest realistic size (offscreen) and
// times the start to its first worksheet and the show of every worksheet the program has
// built, beside the model's own load of the same data; then the show of the Matrix on the copies
// of the analysis twice and four times its size, by the cells of its grid. Prints the figures;
// asserts nothing.
// It drives the main window only through the menu commands a user has (mnuSection_Click,
// mnuWorksheet_Click), so that it stays apart from how the window is built.

#include "bench/common/BenchMain.h"
#include "bench/common/MaxAnalysis.h"

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/PlaceholderWorksheet.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm02Tabs.h"
#include "frame/ui/frm0_Tovala.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/ScopedFakeServices.h"
#include "platform/ui/Services.h"
#include "platform/widgets/IndexTab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace maxanalysis;

namespace {

// Runs a menu command and lets the window paint what it shows; the time in nanoseconds.
template <typename Command> qint64 Timed(Command command)
{
    QElapsedTimer timer;
    timer.start();
    command();
    QApplication::processEvents();
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    benchmain::DrawOffscreenUnlessAsked();
    QApplication app(argc, argv);
    // Wired as the program's main wires it: the edition, the title, the steps and the forms.
    ProgramWiring::WireTovala(Edition::Standard);
    // A message box on the way would wait for a person: it is answered and counted instead.
    ui::ScopedFakeServices services;
    services.SetDefaultAnswer(ui::Answer::Yes);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    ProgramFolder::SetPath(dir.path());
    const QString path = dir.filePath(QStringLiteral("bench.tvl"));
    Build(path);

    // The number of tours of the worksheets: the first argument, else 3.
    const int runs = benchmain::Runs(argc, argv, 3);
    std::vector<qint64> model;
    std::vector<qint64> start;
    QMap<QString, std::vector<qint64>> shows; // by worksheet ID
    QStringList order;
    for (int run = 0; run < runs; ++run) {
        const LoadPhases phases = ColdLoad(path);
        model.push_back(phases.Total());
        CloseModel();

        auto window = std::make_unique<tovala::frm0_Tovala>();
        start.push_back(Timed([&] {
            window->Start(path);
            window->show();
        }));
        widgets::IndexTab* sections = window->Tabs()->vsTab1();
        widgets::IndexTab* worksheets = window->Tabs()->vsTab2();
        for (int section = 1; section < sections->NumTabs(); ++section) {
            for (int tab = 1; tab < std::max(2, worksheets->NumTabs()); ++tab) {
                const qint64 ns = Timed([&] {
                    if (tab == 1)
                        window->mnuSection_Click(section);
                    else
                        window->mnuWorksheet_Click(tab);
                });
                const QString id = a3Tovalaforms::CurrentWorksheet;
                if (id.isEmpty() ||
                    qobject_cast<PlaceholderWorksheet*>(a3Tovalaforms::CurrentForm()))
                    continue;
                const QString label = id == QLatin1String("w11")
                                          ? QStringLiteral("w11 (section %1)").arg(section)
                                          : id;
                if (!shows.contains(label))
                    order << label;
                shows[label].push_back(ns);
            }
        }
        window->close();
        window.reset();
    }

    std::printf("Analysis: %s\n", Describe().toLocal8Bit().constData());
    std::printf("Median of %d runs, with the smallest and the largest in brackets.\n", runs);
    std::printf("%-44s %s\n", "Model: cold load and computation",
                Milliseconds(SpreadOf(model)).toLocal8Bit().constData());
    std::printf("%-44s %s\n", "Tovala: start to its first worksheet",
                Milliseconds(SpreadOf(start)).toLocal8Bit().constData());
    qint64 slowest = 0;
    QString slowestID;
    for (const QString& label : order) {
        const Spread spread = SpreadOf(shows[label]);
        std::printf("Show of %-36s %s\n", label.toLocal8Bit().constData(),
                    Milliseconds(spread).toLocal8Bit().constData());
        if (spread.max > slowest) {
            slowest = spread.max;
            slowestID = label;
        }
    }
    std::printf("%-44s %.2f ms (%s)\n", "Slowest show of a worksheet:", slowest / 1e6,
                slowestID.toLocal8Bit().constData());

    // The Matrix (section 6, worksheet 4) on the analysis and its copies: its time a cell.
    std::printf("The Matrix by the cells of its grid (median of %d shows):\n", runs);
    double firstPerCell = 0;
    for (int times = 1; times <= 4; times *= 2) {
        const QString copy = dir.filePath(QStringLiteral("bench-x%1.tvl").arg(times));
        Build(copy, times);
        std::vector<qint64> matrix;
        long cells = 0;
        for (int run = 0; run < runs; ++run) {
            auto window = std::make_unique<tovala::frm0_Tovala>();
            window->Start(copy);
            window->show();
            window->mnuSection_Click(6);
            QApplication::processEvents();
            matrix.push_back(Timed([&] { window->mnuWorksheet_Click(4); }));
            if (a3Tovalaforms::CurrentWorksheet != QLatin1String("w64"))
                return 1;
            const auto* grid =
                a3Tovalaforms::CurrentForm()->findChild<grid::FlexGrid*>(QStringLiteral("Grid1"));
            cells = grid ? long(grid->Rows()) * grid->Cols() : 0;
            window->close();
        }
        const Spread spread = SpreadOf(matrix);
        const double perCell = double(spread.median) / double(std::max(1L, cells));
        if (times == 1)
            firstPerCell = perCell;
        std::printf("  x%d: %6ld cells %s, %.3f us a cell (x%d/x1 %.2f)\n", times, cells,
                    Milliseconds(spread).toLocal8Bit().constData(), perCell / 1e3, times,
                    perCell / firstPerCell);
    }
    std::printf("%-44s %zu\n", "Message boxes answered on the way:", services.Messages().size());
    std::printf("%-44s %.1f MiB\n", "Peak resident memory of the process:", PeakMemoryMiB());
    return 0;
}
