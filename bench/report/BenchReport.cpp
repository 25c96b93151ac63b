// Times the whole report of the analysis of the largest realistic size: every section the
// build has a producer for, to the pages of the preview and to a rich-text file, beside the
// time of laying out as many pages of plain paragraphs. The model is loaded before the first
// run, so the times are the report's own. Prints the figures; asserts nothing about time.

#include "bench/common/MaxAnalysis.h"

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PrinterControl.h"
#include "platform/ui/ScopedFakeServices.h"
#include "reports/ReportSections.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace maxanalysis;

namespace {

// Plain paragraphs of a few lines each until the document has the pages.
void PlainPages(print::LayoutEngine& engine, long pages)
{
    const QString text = QStringLiteral(
        "The fire is burning in mixed conifer with heavy dead and down fuels on slopes of 30 to "
        "60 percent; spotting up to a quarter mile has been observed during the afternoon.");
    engine.StartDocument();
    while (engine.PageCount() < pages)
        engine.PrintParagraph(text);
    engine.EndDocument();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramWiring::WireTovala(Edition::Standard);
    ui::ScopedFakeServices services;
    services.SetDefaultAnswer(ui::Answer::OK);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    ProgramFolder::SetPath(dir.path());
    const QString path = dir.filePath(QStringLiteral("bench.tvl"));
    Build(path);
    ColdLoad(path);

    std::vector<bool> ticks;
    QStringList produced;
    for (const auto& section : reports::ReportSections()) {
        const bool present = bool(reports::FindProducer(section.producer));
        ticks.push_back(present);
        if (present)
            produced << QString::number(section.number);
    }
    const reports::SectionSelection selection = reports::SelectSections(ticks);
    const QString rtfPath = dir.filePath(QStringLiteral("report.rtf"));

    // The number of runs: the first argument, else 3.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    std::vector<qint64> preview, rich, plain;
    long pages = 0;
    qint64 bytes = 0;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        print::PrinterControl control;
        control.SetPreviewMode(true);
        timer.start();
        reports::ProduceSelectedSections(control, selection, {});
        preview.push_back(timer.nsecsElapsed());
        pages = control.Engine().PageCount();

        reports::ReportOptions exporting;
        exporting.exportRTF = true;
        control.SetExportFile(rtfPath);
        control.SetExportFormat(5);
        timer.restart();
        reports::ProduceSelectedSections(control, selection, exporting);
        rich.push_back(timer.nsecsElapsed());
        control.SetExportFile(QString());
        bytes = QFileInfo(rtfPath).size();

        print::LayoutEngine engine;
        timer.restart();
        PlainPages(engine, pages);
        plain.push_back(timer.nsecsElapsed());
    }
    CloseModel();

    std::printf("%s\n", qPrintable(Describe()));
    std::printf("sections produced: %s (%d of %d)\n", qPrintable(produced.join(QLatin1Char(' '))),
                int(produced.size()), int(ticks.size()));
    std::printf("pages: %ld\n", pages);
    std::printf("report to preview pages: %s\n", qPrintable(Milliseconds(SpreadOf(preview))));
    std::printf("report to rich text: %s (%lld bytes)\n", qPrintable(Milliseconds(SpreadOf(rich))),
                static_cast<long long>(bytes));
    std::printf("the same number of pages of plain paragraphs: %s\n",
                qPrintable(Milliseconds(SpreadOf(plain))));
    std::printf("peak memory: %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
