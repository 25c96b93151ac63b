// A full report of a realistic analysis to PDF and to rich text, as the team prints it and
// sends it: no page is blank, no text runs outside the page, and the rich text opens in
// LibreOffice Writer with about the same pages.

#include "ReportAnalysis.h"
#include "ReportFixtureA.h"

#include "platform/print/LayoutEngine.h"
#include "platform/print/PrinterControl.h"
#include "platform/print/ReportPage.h"
#include "reports/ReportSections.h"
#include "tests/support/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using pdftools::PdfPages;
using pdftools::RunTool;
using pdftools::Tool;

// Whether a page image holds any ink, and whether ink touches its outer edge (text that runs
// off the paper is cut there).
struct Ink
{
    bool any = false;
    bool atEdge = false;
};

Ink InkOf(const QImage& image)
{
    Ink ink;
    const int edge = 2;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                ink.any = true;
                if (x < edge || y < edge || x >= image.width() - edge || y >= image.height() - edge)
                    ink.atEdge = true;
            }
    return ink;
}

// The figures of laid-out pages, in table cells and text boxes, that take more than one line,
// as "page 3: 10|0".
QStringList WrappedFigures(const std::vector<print::ReportPage>& pages)
{
    static const QRegularExpression figure(
        QStringLiteral("^-?\\$?-?[0-9][0-9,]*(\\.[0-9]+)?%?( acres| days)?$|^n/a$"));
    QStringList wrapped;
    for (const print::ReportPage& page : pages)
        for (const print::PageItem& item : page.items) {
            if (item.kind != print::PageItem::Kind::Text || item.header ||
                item.block->Lines().size() < 2)
                continue;
            const QStringList lines = item.block->Text().split(QLatin1Char('\n'));
            if (figure.match(lines.join(QString()).simplified()).hasMatch())
                wrapped << QStringLiteral("page %1: %2").arg(page.number).arg(lines.join('|'));
        }
    return wrapped;
}

class FullReportTest : public ReportFixtureA
{
protected:
    void SetUp() override
    {
        ReportFixtureA::SetUp();
        printer.EndDocument();
        ReportAnalysis::Build(size);
    }

    ReportAnalysis::Size size;

    // Every section the build has a producer for.
    reports::SectionSelection AllSections() const
    {
        std::vector<bool> ticks;
        for (const auto& section : reports::ReportSections())
            ticks.push_back(bool(reports::FindProducer(section.producer)));
        return reports::SelectSections(ticks);
    }
};

} // namespace

TEST_F(FullReportTest, TheWholeReportPrintsToPdfAndRichTextThatWriterOpensAlike)
{
    for (const char* tool : {"pdfinfo", "pdftoppm", "soffice"})
        ASSERT_FALSE(Tool(tool).isEmpty())
            << tool << " is missing: the test command installs it (scripts/install-deps --tests)";
    QTemporaryDir dir;
    QPrinter pdfPrinter(QPrinter::HighResolution);
    pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    pdfPrinter.setPageSize(QPageSize(QPageSize::Letter));
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    pdfPrinter.setOutputFileName(pdf);
    print::PrinterControl control;
    control.SetPrinter(&pdfPrinter);

    const reports::SectionSelection selection = AllSections();
    EXPECT_EQ(selection.count, 17) << "every section of the report has its producer";
    control.SetPreviewMode(false);
    reports::ProduceSelectedSections(control, selection, options);
    const long pages = control.Engine().PageCount();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), pages);
    EXPECT_GE(pages, selection.count);

    const QString rtfPath = dir.filePath(QStringLiteral("report.rtf"));
    control.SetExportFile(rtfPath);
    control.SetExportFormat(5);
    reports::ReportOptions exporting = options;
    exporting.exportRTF = true;
    reports::ProduceSelectedSections(control, selection, exporting);
    control.SetExportFile(QString());
    ASSERT_TRUE(QFile::exists(rtfPath));

    // Every page of ours has ink, and none at the paper's edge.
    RunTool(Tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                               pdf, dir.filePath(QStringLiteral("page"))});
    const QStringList images =
        QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(images.size(), pages);
    for (const QString& name : images) {
        const Ink ink = InkOf(QImage(dir.filePath(name)));
        EXPECT_TRUE(ink.any) << name.toStdString() << " is blank";
        EXPECT_FALSE(ink.atEdge) << name.toStdString() << " has text running off the paper";
    }

    const QString theirs = pdftools::ConvertWithWriter(rtfPath, dir.path());
    ASSERT_TRUE(QFile::exists(theirs)) << "LibreOffice did not convert the rich text";
    EXPECT_LE(std::abs(PdfPages(theirs) - pages), 1)
        << "Writer: " << PdfPages(theirs) << " pages, ours: " << pages;

    if (const QString keep = qEnvironmentVariable("TOVALA_REPORT_OUTPUT"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        for (const QString& name : images)
            QFile::copy(dir.filePath(name), keep + QLatin1Char('/') + name);
        QFile::copy(pdf, keep + QStringLiteral("/report.pdf"));
        QFile::copy(theirs, keep + QStringLiteral("/writer.pdf"));
        QFile::copy(rtfPath, keep + QStringLiteral("/report.rtf"));
        QFile::copy(path, keep + QStringLiteral("/analysis.tvl"));
    }
}

TEST_F(FullReportTest, EveryPageOfTheWholeReportCarriesTheHeaderAcrossOneWidthInThirds)
{
    // A number and a fire name longer than their third, as a converted file may hold them.
    ReportAnalysis::SetItem(221, QStringLiteral("CA-SQF-2024-000117 converted from 3.00.00"));
    ReportAnalysis::SetItem(11, QStringLiteral("Cedar Ridge and North Fork Complex of the Upper "
                                               "Kern River, Sequoia National Forest"));
    reports::ProduceSelectedSections(printer, AllSections(), options);
    const auto& pages = printer.Engine()->Pages();
    const double third = (11520.0 - 720) / 3;
    int ruled = 0;
    for (const print::ReportPage& page : pages) {
        int part = 0;
        for (const print::PageItem& item : page.items) {
            if (!item.header)
                continue;
            if (item.kind == print::PageItem::Kind::Line) {
                ++ruled;
                EXPECT_EQ(item.x1, 720) << "page " << page.number;
                EXPECT_EQ(item.x2, 11520) << "page " << page.number;
                continue;
            }
            // Each part on one line within its third.
            EXPECT_NEAR(item.x, 720 + part * third, 0.5) << "page " << page.number;
            EXPECT_LE(item.block->NaturalWidth(), third) << "page " << page.number;
            EXPECT_EQ(item.block->Lines().size(), 1u) << "page " << page.number;
            ++part;
        }
    }
    // Every page but the title page has its header.
    EXPECT_EQ(ruled, long(pages.size()) - 1);
}

class WideFiguresTest : public FullReportTest
{
protected:
    void SetUp() override
    {
        size.wideFigures = true;
        FullReportTest::SetUp();
    }
};

TEST_F(FullReportTest, NoFigureOfTheWholeReportWrapsInItsCell)
{
    reports::ProduceSelectedSections(printer, AllSections(), options);
    EXPECT_EQ(WrappedFigures(printer.Engine()->Pages()), QStringList());
}

TEST_F(WideFiguresTest, NoFigureWrapsInItsCellAtTheWidestFiguresEither)
{
    reports::ProduceSelectedSections(printer, AllSections(), options);
    EXPECT_EQ(WrappedFigures(printer.Engine()->Pages()), QStringList());
    if (const QString keep = qEnvironmentVariable("TOVALA_REPORT_OUTPUT"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        for (const print::ReportPage& page : printer.Engine()->Pages())
            print::PageImage(page, 80).save(
                keep + QStringLiteral("/wide-%1.png").arg(page.number, 2, 10, QLatin1Char('0')));
    }
}

class SixAlternativesTest : public FullReportTest
{
protected:
    void SetUp() override
    {
        size.alternatives = 6;
        FullReportTest::SetUp();
    }
};

TEST_F(SixAlternativesTest, APageASectionRunsOnToStartsItsTextWhereTheSectionsDoClearOfTheHeader)
{
    reports::ProduceSelectedSections(printer, AllSections(), options);
    const auto& pages = printer.Engine()->Pages();
    ASSERT_GT(pages.size(), 30u);
    for (const print::ReportPage& page : pages) {
        if (page.number == 1)
            continue;
        // The first thing printed below the header: a section's title at its place, or text
        // and rules from 1440 down.
        const print::PageItem* first = nullptr;
        for (const print::PageItem& item : page.items)
            if (!item.header &&
                !(item.kind == print::PageItem::Kind::Text && item.Text().trimmed().isEmpty()))
                if (!first || item.Bounds().top() < first->Bounds().top())
                    first = &item;
        ASSERT_NE(first, nullptr) << "page " << page.number;
        const double top = first->Bounds().top();
        const bool title = first->kind == print::PageItem::Kind::Text && std::abs(top - 770) < 1;
        EXPECT_TRUE(title || top >= 1439) << "page " << page.number << " starts at " << top;
    }
}
