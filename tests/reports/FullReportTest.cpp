// A full report of a realistic analysis to PDF and to rich text, as the team prints it and
// sends it: no page is blank, no text runs outside the page, and the rich text opens in
// LibreOffice Writer with about the same pages.

#include "ReportAnalysis.h"
#include "ReportFixtureA.h"

#include "frame/u11Datafile.h"
#include "platform/print/PrinterControl.h"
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

class FullReportTest : public ReportFixtureA
{
protected:
    void SetUp() override
    {
        ReportFixtureA::SetUp();
        printer.EndDocument();
        ReportAnalysis::Build();
    }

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

// A file another program wrote may hold any number in any field: each reads as the nearest
// value its field can have, and every section prints to its end.
TEST_F(FullReportTest, NumbersBeyondTheirFieldsPrintAsTheNearestValidOnesToTheLastSection)
{
    struct Case
    {
        const char* table;
        const char* field;
        const char* stored; // SQL
    };
    const Case cases[] = {
        {"Outcomes", "FireSize", "1e308"},        {"Outcomes", "FireSize", "2147483647"},
        {"Outcomes", "Success", "2147483647"},    {"Outcomes", "AdjustedCost", "-1e308"},
        {"Objectives", "Priority", "2147483647"}, {"Scores", "Value", "-1e308"},
        {"OutcomeFMZs", "Portion", "2147483647"}, {"OutcomeFMZs", "FIL1Portion", "1e308"},
        {"NVCPerAcre", "Fil1", "-1e308"},         {"SuppressionPerAcreCost", "Cost", "1e308"},
        {"SRTypes", "UnitCost", "-1e308"},        {"SRUses", "Quantity", "-2147483648"},
        {"ItemImpacts", "ItemLoss", "1e308"},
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
        u11Datafile::CloseDatafile();
    }
}
