// The plan report of a filled plan printed to a PDF file and saved as rich text, as the team
// prints it and sends it: the rich text opens in LibreOffice Writer with the printed pages, each
// beginning with the words the printed page begins with, and the charts' drawn lines are there.

#include "PlanReportFixture.h"
#include "PlanSample.h"
#include "tests/support/PdfTools.h"

#include "plan/PlanReport.h"
#include "plan/frmPreview.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using marvik::frmPreview;

namespace {

using pdftools::PdfPages;
using pdftools::PdfPageTexts;
using pdftools::RunTool;
using pdftools::Tool;

// The share of dark pixels in a rectangle of a page (twips), rendered at 72 dots per inch.
double InkIn(const QString& pdf, int page, QRect twips)
{
    const QString stem = pdf + QStringLiteral("-page");
    RunTool(Tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                               QString::number(page), QStringLiteral("-l"), QString::number(page),
                               QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    const QImage image(stem + QStringLiteral(".png"));
    if (image.isNull())
        return 0;
    const QRect dots(twips.x() / 20, twips.y() / 20, twips.width() / 20, twips.height() / 20);
    int dark = 0;
    for (int y = dots.top(); y <= dots.bottom(); ++y)
        for (int x = dots.left(); x <= dots.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ++dark;
    return double(dark) / (dots.width() * dots.height());
}

class PlanReportExportTest : public PlanReportFixture
{
protected:
    void TearDown() override
    {
        frmPreview::Unload();
        PlanReportFixture::TearDown();
    }
};

} // namespace

TEST_F(PlanReportExportTest, AFilledPlanPrintsAndSavesAsRichTextThatWriterOpensWithEveryPage)
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm", "soffice"})
        ASSERT_FALSE(Tool(tool).isEmpty())
            << tool << " is missing: the test command installs it (scripts/install-deps --tests)";
    PlanSample::Fill();
    frmPreview& preview = frmPreview::Instance();
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    const QString printed = folder.filePath(QStringLiteral("plan.pdf"));
    pdf.setOutputFileName(printed);
    print::PrinterControl& control = preview.VSPrinter1();
    control.SetPrinter(&pdf);
    reports::ReportOptions colours;
    colours.graphColors = reports::GraphColors::ColorPatterns;
    preview.SetRun(reports::SelectSections(std::vector<bool>(11, true)), colours);
    control.SetPreviewMode(false);
    preview.ProduceSelectedSections();
    const QString rtf = folder.filePath(QStringLiteral("plan.rtf"));
    preview.SaveToFile(rtf);

    const QString written = pdftools::ConvertWithWriter(rtf, folder.path());
    ASSERT_TRUE(QFile::exists(written)) << "LibreOffice did not convert the rich text";

    const int pages = PdfPages(printed);
    EXPECT_GE(pages, 12);
    EXPECT_EQ(PdfPages(written), pages);
    const QStringList ours = PdfPageTexts(printed);
    const QStringList theirs = PdfPageTexts(written);
    ASSERT_EQ(ours.size(), pages);
    ASSERT_EQ(theirs.size(), pages);
    // Each page opens with the same words in both, the charts included.
    const pdftools::PageMatch match = pdftools::ComparePages(printed, written);
    EXPECT_EQ(match.matching, pages) << match.differences.join(QLatin1Char('\n')).toStdString();
    const int riskPage = int(ours.indexOf(QRegularExpression(
                             QStringLiteral(".*Wildland Fire Relative Risk Rating.*"),
                             QRegularExpression::DotMatchesEverythingOption))) +
                         1;
    ASSERT_GT(riskPage, 0);
    EXPECT_TRUE(theirs[riskPage - 1].contains(QLatin1String("Relative Risk Rating:")));

    // The hatching of the "High" corner, away from every label, is drawn in both.
    const QRect hatched(3100, 4700, 1000, 1300);
    EXPECT_GT(InkIn(printed, riskPage, hatched), 0.05);
    EXPECT_GT(InkIn(written, riskPage, hatched), 0.05);

    if (const QString keep = qEnvironmentVariable("TOVALA_PRINT_IMAGES"); !keep.isEmpty()) {
        QFile::copy(printed, keep + QStringLiteral("/plan-printed.pdf"));
        QFile::copy(written, keep + QStringLiteral("/plan-writer.pdf"));
        QFile::copy(rtf, keep + QStringLiteral("/plan.rtf"));
    }
}
