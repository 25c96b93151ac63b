// The lines the analysis sections draw reach the rich-text file as shapes that a word processor
// shows: the grid of the comparison graphs, opened in LibreOffice Writer, has its lines where
// the printed page has them.

#include "ReportFixtureB.h"

#include "platform/print/PrinterControl.h"
#include "reports/ReportSections.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

void RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(180000))
        process.kill();
}

// The share of the pixels from x0 to x1 on row y (or the rows next to it) that hold ink.
double InkAlongRow(const QImage& image, int y, int x0, int x1)
{
    double best = 0;
    for (int row = y - 1; row <= y + 1; ++row) {
        int ink = 0;
        for (int x = x0; x <= x1; ++x)
            if (qGray(image.pixel(x, row)) < 230)
                ++ink;
        best = std::max(best, double(ink) / double(x1 - x0 + 1));
    }
    return best;
}

double InkAlongColumn(const QImage& image, int x, int y0, int y1)
{
    double best = 0;
    for (int column = x - 1; column <= x + 1; ++column) {
        int ink = 0;
        for (int y = y0; y <= y1; ++y)
            if (qGray(image.pixel(column, y)) < 230)
                ++ink;
        best = std::max(best, double(ink) / double(y1 - y0 + 1));
    }
    return best;
}

} // namespace

using ExportedDrawingTest = ReportFixtureB;

TEST_F(ExportedDrawingTest, TheGraphGridOfTheRichTextShowsInWriter)
{
    for (const char* tool : {"pdftoppm", "soffice"})
        ASSERT_FALSE(Tool(tool).isEmpty())
            << tool << " is missing: the test command installs it (scripts/install-deps --tests)";
    printer.EndDocument();
    // Scores of 0: the safety graph's grid has no bar in it.
    AddAlternative(QStringLiteral("A"), QStringLiteral("Direct attack"));
    Reload();

    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("graphs.rtf"));
    print::PrinterControl control;
    control.SetExportFile(rtf);
    control.SetExportFormat(5);
    std::vector<bool> ticks(17, false);
    ticks[15] = true; // section 16, the comparison graphs
    reports::ReportOptions exporting;
    exporting.exportRTF = true;
    reports::ProduceSelectedSections(control, reports::SelectSections(ticks), exporting);
    control.SetExportFile(QString());

    const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString();
    RunTool(Tool("soffice"), {QStringLiteral("-env:UserInstallation=") + profile,
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                              QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(), rtf});
    const QString pdf = dir.filePath(QStringLiteral("graphs.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << "LibreOffice did not convert the rich text";
    // 60 dots to the inch: 24 twips a pixel.
    RunTool(Tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QStringLiteral("1"), pdf, dir.filePath(QStringLiteral("page"))});
    const QStringList images =
        QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(images.size(), 1);
    const QImage page(dir.filePath(images[0]));
    ASSERT_FALSE(page.isNull());
    const auto px = [](double twips) { return int(twips / 24 + 0.5); };

    // the grid line of 1 above the safety graph's zero line (y 5160) across the three columns,
    // and the column line at x 3840, but nothing half way between two grid lines
    EXPECT_GT(InkAlongRow(page, px(5160), px(1600), px(8400)), 0.7);
    EXPECT_LT(InkAlongRow(page, px(5340), px(1600), px(8400)), 0.05);
    EXPECT_GT(InkAlongColumn(page, px(3840), px(2000), px(5400)), 0.7);
}
