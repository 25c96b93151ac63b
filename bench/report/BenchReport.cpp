// Times the whole report of the analysis of the largest realistic size: every section the
// build has a producer for, to the pages of the preview and to a rich-text file, beside the
// time of laying out as many pages of plain paragraphs, and the time of printing the preview's
// pages to a PDF file as Print Report does; then each section alone, to preview pages and to
// rich text, to show where the time goes. The model is loaded before the first
// run, so the times are the report's own. First of all the preview of the copy of the analysis
// four times its size, with the memory its pages hold. Prints the figures, and the ratios of the
// PDF and of the rich text to the preview run by run; asserts nothing about time.
//
// With "--save-output FOLDER" it times nothing and writes the report's output there instead:
// every item of every preview page (pages.txt), the pages printed to a PDF file (report.pdf)
// and the rich text (report.rtf), so that two builds can be compared byte for byte
// (bench/report/compare-output).

#include "bench/common/BenchMain.h"
#include "bench/common/MaxAnalysis.h"

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PrinterControl.h"
#include "platform/ui/ScopedFakeServices.h"
#include "reports/ReportSections.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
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

QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

// Every item of every page with every number it has, one line each.
QByteArray PageDump(const std::vector<print::ReportPage>& pages)
{
    QStringList lines;
    for (const print::ReportPage& page : pages) {
        lines << QStringLiteral("page %1 %2 x %3 header [%4]")
                     .arg(page.number)
                     .arg(Number(page.width), Number(page.height),
                          page.header.join(QLatin1Char('|')));
        for (const print::PageItem& item : page.items) {
            QStringList f{
                QString::number(int(item.kind)),
                Number(item.x),
                Number(item.y),
                Number(item.from),
                Number(item.to),
                Number(item.rotation),
                QStringLiteral("clip %1 %2 %3 %4")
                    .arg(Number(item.clip.x()), Number(item.clip.y()), Number(item.clip.width()),
                         Number(item.clip.height())),
                Number(item.x1),
                Number(item.y1),
                Number(item.x2),
                Number(item.y2),
                QStringLiteral("pen %1 %2 %3")
                    .arg(item.pen.colour)
                    .arg(item.pen.width)
                    .arg(int(item.pen.style)),
                QStringLiteral("brush %1 %2").arg(item.brush.colour).arg(int(item.brush.style)),
                item.header ? QStringLiteral("header") : QStringLiteral("body")};
            if (item.block) {
                f << QStringLiteral("block %1 %2 %3")
                         .arg(Number(item.block->Height()), Number(item.block->NaturalWidth()),
                              Number(item.block->FrameWidth()));
                for (const auto& [top, bottom] : item.block->Lines())
                    f << Number(top) + QLatin1Char('-') + Number(bottom);
                f << QStringLiteral("text ") + item.Text().replace(QLatin1Char('\n'), u'\u00b6');
            }
            lines << QStringLiteral("  ") + f.join(QLatin1Char(' '));
        }
    }
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

// The output of the whole report into the folder: the preview's pages, their PDF and the rich
// text.
int SaveOutput(const QString& folder, const reports::SectionSelection& selection)
{
    QDir().mkpath(folder);
    print::PrinterControl control;
    control.SetPreviewMode(true);
    reports::ProduceSelectedSections(control, selection, {});
    QFile dump(QDir(folder).filePath(QStringLiteral("pages.txt")));
    if (!dump.open(QIODevice::WriteOnly))
        return 1;
    dump.write(PageDump(control.Engine().Pages()));
    dump.close();
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QDir(folder).filePath(QStringLiteral("report.pdf")));
    control.Engine().PrintPages(pdf, 1, control.Engine().PageCount());
    reports::ReportOptions exporting;
    exporting.exportRTF = true;
    control.SetExportFile(QDir(folder).filePath(QStringLiteral("report.rtf")));
    control.SetExportFormat(5);
    reports::ProduceSelectedSections(control, selection, exporting);
    control.SetExportFile(QString());
    std::printf("pages: %ld, written to %s\n", control.Engine().PageCount(), qPrintable(folder));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchmain::DrawOffscreenUnlessAsked();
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
    const bool saving =
        argc > 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--save-output");

    // The preview of the copy four times the size first, so that the process's peak memory is
    // that of its pages.
    long largePages = 0;
    qint64 largePreview = 0;
    double largePeak = 0;
    double largeHeld = 0;
    if (!saving) {
        const QString large = dir.filePath(QStringLiteral("bench-x4.tvl"));
        Build(large, 4);
        ColdLoad(large);
        const double before = ResidentMemoryMiB();
        print::PrinterControl control;
        control.SetPreviewMode(true);
        QElapsedTimer largeTimer;
        largeTimer.start();
        reports::ProduceSelectedSections(
            control,
            reports::SelectSections(std::vector<bool>(reports::ReportSections().size(), true)), {});
        largePreview = largeTimer.nsecsElapsed();
        largePages = control.Engine().PageCount();
        largeHeld = ResidentMemoryMiB() - before;
        largePeak = PeakMemoryMiB();
        CloseModel();
    }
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
    if (saving) {
        const int result = SaveOutput(QString::fromLocal8Bit(argv[2]), selection);
        CloseModel();
        return result;
    }
    const QString rtfPath = dir.filePath(QStringLiteral("report.rtf"));

    // The number of runs: the first argument, else 3.
    const int runs = benchmain::Runs(argc, argv, 3);
    const QString pdfPath = dir.filePath(QStringLiteral("report.pdf"));
    std::vector<qint64> preview, printed, rich, plain;
    long pages = 0;
    qint64 bytes = 0;
    QElapsedTimer timer;
    // The sections to rich text through the printer: the time it takes.
    auto toRichText = [&](print::PrinterControl& control,
                          const reports::SectionSelection& sections) {
        reports::ReportOptions exporting;
        exporting.exportRTF = true;
        control.SetExportFile(rtfPath);
        control.SetExportFormat(5);
        timer.restart();
        reports::ProduceSelectedSections(control, sections, exporting);
        return timer.nsecsElapsed();
    };
    for (int run = 0; run < runs; ++run) {
        print::PrinterControl control;
        control.SetPreviewMode(true);
        timer.start();
        reports::ProduceSelectedSections(control, selection, {});
        preview.push_back(timer.nsecsElapsed());
        pages = control.Engine().PageCount();

        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(pdfPath);
        timer.restart();
        control.Engine().PrintPages(pdf, 1, pages);
        printed.push_back(timer.nsecsElapsed());

        rich.push_back(toRichText(control, selection));
        control.SetExportFile(QString());
        bytes = QFileInfo(rtfPath).size();

        print::LayoutEngine engine;
        timer.restart();
        PlainPages(engine, pages);
        plain.push_back(timer.nsecsElapsed());
    }
    // Each section on its own, once: its pages and its times.
    struct SectionTimes
    {
        int number;
        long pages;
        qint64 preview;
        qint64 rich;
    };
    std::vector<SectionTimes> bySection;
    for (size_t i = 0; i < ticks.size(); ++i) {
        if (!ticks[i])
            continue;
        std::vector<bool> one(ticks.size(), false);
        one[i] = true;
        const reports::SectionSelection alone = reports::SelectSections(one);
        print::PrinterControl control;
        control.SetPreviewMode(true);
        timer.restart();
        reports::ProduceSelectedSections(control, alone, {});
        const qint64 shown = timer.nsecsElapsed();
        const long sectionPages = control.Engine().PageCount();
        bySection.push_back({int(i + 1), sectionPages, shown, toRichText(control, alone)});
    }
    CloseModel();

    std::printf("%s\n", qPrintable(Describe()));
    std::printf("sections produced: %s (%d of %d)\n", qPrintable(produced.join(QLatin1Char(' '))),
                int(produced.size()), int(ticks.size()));
    std::printf("pages: %ld\n", pages);
    std::printf("report to preview pages: %s\n", qPrintable(Milliseconds(SpreadOf(preview))));
    std::printf("preview pages printed to a PDF file: %s\n",
                qPrintable(Milliseconds(SpreadOf(printed))));
    std::printf("report to rich text: %s (%lld bytes)\n", qPrintable(Milliseconds(SpreadOf(rich))),
                static_cast<long long>(bytes));
    std::printf("the same number of pages of plain paragraphs: %s\n",
                qPrintable(Milliseconds(SpreadOf(plain))));
    std::printf("ratio PDF / preview, run by run: %s\n", qPrintable(Ratios(printed, preview)));
    std::printf("ratio rich text / preview, run by run: %s\n", qPrintable(Ratios(rich, preview)));
    std::printf("the copy four times the size (%s): %ld pages to preview pages in %.2f ms, "
                "resident memory %.1f MiB more with its pages held, peak %.1f MiB\n",
                qPrintable(Describe(4)), largePages, largePreview / 1e6, largeHeld, largePeak);
    std::printf("each section alone (pages, to preview pages, to rich text):\n");
    for (const SectionTimes& t : bySection)
        std::printf("  section %2d: %3ld pages %9.2f ms %9.2f ms\n", t.number, t.pages,
                    t.preview / 1e6, t.rich / 1e6);
    std::printf("peak memory: %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
