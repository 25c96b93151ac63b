// Times laying out a document of about 100 pages of paragraphs and tables: to preview pages
// (the layout engine), to rich text (the control exporting, which lays out and writes), and
// painting every page as the preview shows it.

#include "SampleReport.h"

#include "bench/common/BenchMain.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PrinterControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    benchmain::DrawOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 100;

    QElapsedTimer timer;
    print::LayoutEngine engine;
    timer.start();
    sample::WriteLongReport(engine, pages);
    const qint64 layout = timer.elapsed();

    QImage image(816, 1056, QImage::Format_RGB32);
    timer.restart();
    for (const print::ReportPage& page : engine.Pages()) {
        QPainter painter(&image);
        print::PaintPage(painter, page, 1.0 / 15.0);
    }
    const qint64 paint = timer.elapsed();

    QTemporaryDir dir;
    print::PrinterControl control;
    control.SetExportFile(dir.filePath(QStringLiteral("long.rtf")));
    control.SetExportFormat(5);
    timer.restart();
    sample::WriteLongReport(control, pages);
    const qint64 rtf = timer.elapsed();

    std::printf("pages laid out: %ld\n", engine.PageCount());
    std::printf("layout to preview pages: %lld ms\n", static_cast<long long>(layout));
    std::printf("painting every page on screen: %lld ms\n", static_cast<long long>(paint));
    std::printf("layout and rich text export: %lld ms (%lld bytes)\n", static_cast<long long>(rtf),
                static_cast<long long>(control.Writer().Document().size()));
    return 0;
}
