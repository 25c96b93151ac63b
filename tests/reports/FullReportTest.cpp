// A full report of a realistic analysis to PDF and to rich text, as the team prints it and
// sends it: no page is blank, no text runs outside the page, and the rich text opens in
// LibreOffice Writer with the printed pages.

#include "ReportAnalysis.h"
#include "ReportFixtureA.h"

#include "frame/u11Datafile.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PrinterControl.h"
#include "platform/print/ReportPage.h"
#include "platform/text/NumberText.h"
#include "reports/ReportRun.h"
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

#include <cfloat>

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

// How light a line on page 1 of a PDF is from one point (twips) to another: the mean over points
// along it of the darkest grey near each, rendered at 72 dots per inch (0 black, 255 white).
int LineGrey(const QString& pdf, QPointF from, QPointF to)
{
    const QString stem = pdf + QStringLiteral("-line");
    RunTool(Tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    const QImage image(stem + QStringLiteral(".png"));
    if (image.isNull())
        return 255;
    int sum = 0;
    for (int i = 2; i <= 8; ++i) {
        const QPointF at = (from + (to - from) * (i / 10.0)) / 20;
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, qGray(image.pixel(int(at.x()) + dx, int(at.y()) + dy)));
        sum += darkest;
    }
    return sum / 7;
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

// The whole report and each section alone, printed to PDF and saved as rich text: the rich
// texts, converted by Writer in one start, have the printed pages, each beginning with the
// words the printed page begins with.
TEST_F(FullReportTest, TheWholeReportAndEachSectionOpenInWriterWithThePagesAsPrinted)
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm", "soffice"})
        ASSERT_FALSE(Tool(tool).isEmpty())
            << tool << " is missing: the test command installs it (scripts/install-deps --tests)";
    QTemporaryDir dir;
    QPrinter pdfPrinter(QPrinter::HighResolution);
    pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    pdfPrinter.setPageSize(QPageSize(QPageSize::Letter));
    print::PrinterControl control;
    control.SetPrinter(&pdfPrinter);

    struct Sample
    {
        QString name;
        reports::SectionSelection selection;
        long pages = 0;
    };
    std::vector<Sample> samples{{QStringLiteral("report"), AllSections()}};
    EXPECT_EQ(samples[0].selection.count, 17) << "every section of the report has its producer";
    for (int n = 1; n <= 17; ++n) {
        std::vector<bool> ticks(17, false);
        ticks[size_t(n - 1)] = true;
        samples.push_back({QStringLiteral("section%1").arg(n, 2, 10, QLatin1Char('0')),
                           reports::SelectSections(ticks)});
    }
    QStringList rtfPaths;
    for (Sample& sample : samples) {
        pdfPrinter.setOutputFileName(dir.filePath(sample.name + QStringLiteral(".pdf")));
        control.SetPreviewMode(false);
        reports::ProduceSelectedSections(control, sample.selection, options);
        sample.pages = control.Engine().PageCount();
        rtfPaths << dir.filePath(sample.name + QStringLiteral(".rtf"));
        control.SetExportFile(rtfPaths.back());
        control.SetExportFormat(5);
        reports::ReportOptions exporting = options;
        exporting.exportRTF = true;
        reports::ProduceSelectedSections(control, sample.selection, exporting);
        control.SetExportFile(QString());
        ASSERT_TRUE(QFile::exists(rtfPaths.back())) << sample.name.toStdString();
    }
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const long pages = samples[0].pages;
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), pages);
    EXPECT_GE(pages, 17);

    // Every page of the report has ink, and none at the paper's edge.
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

    const QStringList written = pdftools::ConvertWithWriter(rtfPaths, dir.path());
    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample& sample = samples[i];
        const QString printed = dir.filePath(sample.name + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFile::exists(written[qsizetype(i)]))
            << "LibreOffice did not convert " << sample.name.toStdString();
        const pdftools::PageMatch match = pdftools::ComparePages(printed, written[qsizetype(i)]);
        EXPECT_EQ(match.printed, sample.pages) << sample.name.toStdString();
        EXPECT_EQ(match.written, match.printed) << sample.name.toStdString();
        EXPECT_EQ(match.matching, match.printed)
            << sample.name.toStdString() << ":\n"
            << match.differences.join(QLatin1Char('\n')).toStdString();
    }

    // The decision tree's first sloped branch is as dark in Writer as printed: a line is written
    // in the width the print draws it, not in one a word processor draws faint.
    const QPointF node(4020, 2440);
    const QPointF branchEnd(4520, 1740);
    EXPECT_LT(LineGrey(dir.filePath(QStringLiteral("section14.pdf")), node, branchEnd), 64);
    EXPECT_LT(LineGrey(written[14], node, branchEnd), 64);

    if (const QString keep = qEnvironmentVariable("TOVALA_REPORT_OUTPUT"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        for (const QString& name : images)
            QFile::copy(dir.filePath(name), keep + QLatin1Char('/') + name);
        for (size_t i = 0; i < samples.size(); ++i) {
            const QString& name = samples[i].name;
            QFile::copy(dir.filePath(name + QStringLiteral(".pdf")),
                        keep + QLatin1Char('/') + name + QStringLiteral(".pdf"));
            QFile::copy(written[qsizetype(i)],
                        keep + QLatin1Char('/') + name + QStringLiteral("-writer.pdf"));
            QFile::copy(rtfPaths[qsizetype(i)],
                        keep + QLatin1Char('/') + name + QStringLiteral(".rtf"));
        }
        QFile::copy(path, keep + QStringLiteral("/analysis.tvl"));
    }
}

// A file another program wrote may hold any number in any field: each reads as the nearest
// value its field can have, and every section prints to its end.
TEST_F(FullReportTest, NumbersBeyondTheirFieldsPrintAsTheNearestValidOnesToTheLastSection)
{
    struct Case
    {
        const char* table;
        const char* field;
        const char* stored; // SQL
        QStringList shown;  // texts the report then prints
    };
    // The largest size a Single holds, and the whole acres of the signature page nearest it.
    const QString largestSize = numtext::SingleText(FLT_MAX) + QStringLiteral(" acres");
    const Case cases[] = {
        {"Outcomes", "FireSize", "1e308", {largestSize, QStringLiteral("2,100,000,000")}},
        {"Outcomes", "FireSize", "2147483647", {}},
        {"Outcomes", "Success", "2147483647", {}},
        {"Outcomes", "AdjustedCost", "-1e308", {}},
        {"Objectives", "Priority", "2147483647", {}},
        {"Scores", "Value", "-1e308", {}},
        {"OutcomeFMZs", "Portion", "2147483647", {}},
        {"OutcomeFMZs", "FIL1Portion", "1e308", {}},
        {"NVCPerAcre", "Fil1", "-1e308", {}},
        {"SuppressionPerAcreCost", "Cost", "1e308", {}},
        {"SRTypes", "UnitCost", "-1e308", {}},
        {"SRUses", "Quantity", "-2147483648", {}},
        {"ItemImpacts", "ItemLoss", "1e308", {}},
    };
    const reports::SectionSelection selection = AllSections();
    const QString analysis = folder.filePath(QStringLiteral("analysis.tvl"));
    u11Datafile::CloseDatafile();
    ASSERT_TRUE(QFile::copy(path, analysis));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field + " = " + c.stored);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(analysis, path));
        OpenFile();
        Exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        Exec(QStringLiteral("UPDATE %1 SET %2 = %3")
                 .arg(QLatin1String(c.table), QLatin1String(c.field), QLatin1String(c.stored)));
        Reload();
        print::PrinterControl control;
        EXPECT_TRUE(
            reports::RunReport(control, selection, options, reports::ReportOutput::Preview));
        EXPECT_EQ(fake.MessageTexts(), QStringList());
        EXPECT_EQ(TraceLines(QStringLiteral("ProduceSection ")).size(), 17 * (&c - cases + 1));
        QString printed;
        for (const print::ReportPage& page : control.Engine().Pages())
            for (const print::PageItem& item : page.items)
                if (item.kind == print::PageItem::Kind::Text)
                    printed += item.Text() + QLatin1Char('\n');
        for (const QString& text : c.shown)
            EXPECT_TRUE(printed.contains(text)) << text.toStdString();
        u11Datafile::CloseDatafile();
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

// Names of twenty thousand characters without a break, as a file another program wrote may
// hold them in every name field, print the report in about the pages of ordinary names.
TEST_F(FullReportTest, NamesOfTwentyThousandCharactersPrintInAboutThePagesOfOrdinaryOnes)
{
    const reports::SectionSelection selection = AllSections();
    print::PrinterControl control;
    ASSERT_TRUE(reports::RunReport(control, selection, options, reports::ReportOutput::Preview));
    const long ordinary = control.Engine().PageCount();
    const QString name(20000, QChar('N'));
    Exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    for (const char* update :
         {"UPDATE Items SET ItemName = ?1 WHERE ParentKey IS NOT NULL",
          "UPDATE Items SET Heading = ?1 WHERE Heading IS NOT NULL",
          "UPDATE Objectives SET Name = ?1", "UPDATE FMZList SET Name = ?1",
          "UPDATE NVCResources SET ResourceName = ?1",
          "UPDATE SRTypes SET LongName = ?1, ShortName = ?1, UnitName = ?1",
          "UPDATE ComplexityCategories SET Name = ?1", "UPDATE ComplexityFactors SET Name = ?1"})
        Exec(QString::fromLatin1(update), {name});
    Reload();
    ASSERT_TRUE(reports::RunReport(control, selection, options, reports::ReportOutput::Preview));
    EXPECT_LE(control.Engine().PageCount(), 3 * ordinary);
    for (const print::ReportPage& page : control.Engine().Pages())
        for (const print::PageItem& item : page.items)
            if (item.kind == print::PageItem::Kind::Text) {
                EXPECT_LE(item.block->Lines().size(), 200u) << "page " << page.number;
            }
    EXPECT_EQ(fake.MessageTexts(), QStringList());
}
