/*
 * Checks how the plan report is produced, at two levels. Some tests run the report straight into
 * the recording printer and read back its lines, page headers and margins. The others click the
 * buttons of the report worksheet, whose runs go through the one shared preview form to a PDF
 * printer in the test's folder, so the presence of that file tells whether something was printed.
 * Closing the plan tables makes a section fail on purpose, and the tables must be opened again
 * before a run can succeed.
 */
#include "PlanReportFixture.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/ui/WorksheetDispatch.h"
#include "plan/Marvikdata.h"
#include "plan/PlanReport.h"
#include "plan/a1Marvik.h"
#include "plan/frm43Report.h"
#include "plan/frmPreview.h"
#include "platform/dao/FaultInjection.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PreviewWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace marvik;

namespace {

// Sections count from 1 and the ticks from 0, so Ticked({2, 4}) sets ticks[1] and ticks[3]. The
// numbers must lie between 1 and 11, as the index is not checked.
reports::SectionSelection Ticked(std::initializer_list<int> sections)
{
    std::vector<bool> ticks(11, false);
    for (int n : sections)
        ticks[size_t(n - 1)] = true;
    return reports::SelectSections(ticks);
}

reports::SectionSelection All()
{
    return reports::SelectSections(std::vector<bool>(11, true));
}

class PlanReportTest : public PlanReportFixture
{
protected:
    void TearDown() override
    {
        // The preview form outlives a single test and its control may hold a pointer to the test's
        // own QPrinter. Unloading it here comes before that printer is destroyed with the test
        // object.
        frmPreview::Unload();
        PlanReportFixture::TearDown();
    }
    // Joins the parts of each page's header with bars, so a page with an empty header reads "||"
    // and one with only the first and last part reads "Marvik - Stage I||Page ___".
    QStringList PageHeaders() const
    {
        QStringList headers;
        for (const QStringList& parts : printer.PageHeaders())
            headers << parts.join(QLatin1Char('|'));
        return headers;
    }
};

// The report worksheet in the main window (section 4, worksheet 3), its runs going through
// the preview form's control with a PDF file as the printer.
class frm43ReportTest : public PlanReportTest
{
protected:
    void SetUp() override
    {
        PlanReportTest::SetUp();
        window = std::make_unique<frm0_Marvik>();
        window->Start(QString());
        a1Marvik::LoadFromFile();
        window->show();
        form = dynamic_cast<frm43Report*>(ShowWorksheet(4, 3));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the form
        // without checking it.
        ASSERT_NE(form, nullptr);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        // From here on a print through the preview form's control ends up in printed.pdf, which is
        // what Printed() looks for.
        frmPreview::Instance().VSPrinter1().SetPrinter(&pdf);
    }
    void Click(const char* button)
    {
        form->findChild<QPushButton*>(QLatin1String(button))->click();
    }
    // The file stays once it is written, so a false answer is only of use before the first print
    // of a test.
    bool Printed() const { return QFile::exists(folder.filePath(QStringLiteral("printed.pdf"))); }

    frm43Report* form = nullptr;
    QPrinter pdf{QPrinter::HighResolution};
};

} // namespace

TEST_F(PlanReportTest, EverySectionStartsOnANewPageAndTheTitlePageHasNoHeader)
{
    PlanReport::ProduceSelectedSections(printer, All(), options);
    const QStringList headers = PageHeaders();
    ASSERT_GE(headers.size(), 12);
    EXPECT_EQ(headers[0], QStringLiteral("||"));
    // Starts at 1 because the title page at 0 has no header. The recorder keeps the header as it
    // was set, with the %d not yet replaced by a number.
    for (qsizetype page = 1; page < headers.size(); ++page)
        EXPECT_TRUE(headers[page].endsWith(QLatin1String("|Page %d"))) << page;
    const QStringList lines = printer.Lines();
    const char* const titles[] = {"Fire Situation",
                                  "Decision Criteria Checklist",
                                  "Wildland Fire Relative Risk Rating",
                                  "Short-term Implementation Action",
                                  "Complexity Rating",
                                  "Stage III Need Assessment Chart",
                                  "Implementation Plan",
                                  "Periodic Fire Assessment, Part 1: Re-validation",
                                  "Stage III Need Assessment Chart",
                                  "Periodic Fire Assessment Signature Table"};
    // Each search starts at the title found before, which checks the order of the sections and
    // lets the second "Stage III Need Assessment Chart" be found as a page of its own.
    qsizetype from = 0;
    for (const char* title : titles) {
        const qsizetype at = lines.indexOf(QStringLiteral("PrintParagraph: ") + title, from);
        // A title that is missing gives -1 and fails here too.
        ASSERT_GT(at, from) << title;
        // Only the header's empty line stands between the new page and the title.
        const qsizetype newPage = lines.lastIndexOf(QStringLiteral("NewPage"), at);
        ASSERT_GE(newPage, from) << title;
        // The slice ends just before the title, and comparing with a list of one demands exactly
        // one paragraph, without text, in between.
        EXPECT_EQ(lines.mid(newPage, at - newPage).filter(QStringLiteral("PrintParagraph")),
                  QStringList{QStringLiteral("PrintParagraph")})
            << title;
        from = at;
    }
    // The two need charts differ only in their subtitle; no page follows the last section.
    EXPECT_EQ(lines.filter(QStringLiteral("SetPageHeader: [Marvik - Stage II|")).size(), 3);
    EXPECT_EQ(lines.filter(QStringLiteral("SetPageHeader: [Periodic Fire Assessment|")).size(), 3);
    EXPECT_FALSE(lines.mid(from).contains(QStringLiteral("NewPage")));
    // The last line is the PageEnd of the final page, which is recorded after the document ends.
    EXPECT_EQ(lines.value(lines.size() - 2), QStringLiteral("EndDocument"));
}

// Two sections get "Page ___" and three get the running number, which pins the limit from both
// sides. The second selection leaves out section 1, so its first page already carries a header.
TEST_F(PlanReportTest, FewerThanThreeSectionsLeaveThePageNumberToBeWrittenIn)
{
    PlanReport::ProduceSelectedSections(printer, Ticked({1, 2}), options);
    EXPECT_EQ(PageHeaders(),
              (QStringList{"||", "Marvik - Stage I||Page ___", "Marvik - Stage I||Page ___"}));
    // Drops the record of the run before, so that the first header read next belongs to the new
    // run.
    printer.Clear();
    PlanReport::ProduceSelectedSections(printer, Ticked({2, 3, 11}), options);
    EXPECT_TRUE(PageHeaders().value(0).endsWith(QLatin1String("|Page %d")));

    printer.Clear();
    PlanReport::ProduceSelectedSections(printer, Ticked({}), options);
    // With nothing ticked the run still starts and ends a document, which leaves one page with an
    // empty header and nothing printed on it.
    EXPECT_EQ(printer.Lines(), (QStringList{"SetPageHeader: [||]", "StartDocument",
                                            "NewPageEvent 1", "EndDocument", "PageEnd 1: ||"}));
}

// At 1440 twips to the inch, 14400 is exactly ten inches and still gets 360, while 14401 is one
// twip more and keeps 720.
TEST_F(PlanReportTest, OnlyPagesOfTenInchesOrLessGetTheShortBottomMargin)
{
    for (const auto& [height, margin] : {std::pair{14400.0, 360L}, std::pair{14401.0, 720L}}) {
        // The first round leaves 360 on the printer, so the margin is set again to let the second
        // round show that 720 is left alone.
        printer.SetBottomMargin(720);
        printer.Engine()->SetPageSize(12240, height);
        PlanReport::ProduceSelectedSections(printer, Ticked({4}), options);
        EXPECT_EQ(printer.BottomMargin(), margin) << height;
    }
}

TEST_F(PlanReportTest, ASectionThatFailsStopsTheRunAndIsNamed)
{
    // Section 2 gets through without the plan tables and section 4 does not. The error must carry
    // the section's own number, 4, and not its place in the selection, which is 2.
    Marvikdata::ClosePlanTables();
    try {
        PlanReport::ProduceSelectedSections(printer, Ticked({2, 4}), options);
        FAIL() << "the run went on";
    } catch (const reports::ReportError& error) {
        EXPECT_EQ(error.Section(), 4);
        EXPECT_EQ(error.Caption(), QStringLiteral("Relative Risk Rating Chart"));
    }
    // The error leaves the run before the document is ended, so a stopped report does not look
    // like a finished one in the record.
    EXPECT_FALSE(printer.Lines().contains(QStringLiteral("EndDocument")));
}

TEST_F(frm43ReportTest, TheWorksheetOpensWithTheStagesOneToThreeTickedAndBlackPatterns)
{
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w43"));
    EXPECT_EQ(form->HelpContextID(), 3430);
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(form->chkSection(n)->isChecked(), n <= 8) << n;
        // Every caption shows whole.
        EXPECT_GE(form->chkSection(n)->width(), form->chkSection(n)->sizeHint().width()) << n;
    }
    // Two sections share one caption, so the caption alone does not tell which of them is meant.
    EXPECT_EQ(form->chkSection(7)->text(), form->chkSection(10)->text());
    EXPECT_TRUE(form->optBWPatterns()->isChecked());
    // isVisibleTo asks whether the button would show if the form did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(form->findChild<QRadioButton*>(QStringLiteral("optSolid"))->isVisibleTo(form));
    Click("cmdSelect");
    for (int n = 1; n <= 11; ++n)
        EXPECT_TRUE(form->chkSection(n)->isChecked());
    Click("cmdClear");
    for (int n = 1; n <= 11; ++n)
        EXPECT_FALSE(form->chkSection(n)->isChecked());
}

TEST_F(frm43ReportTest, PreviewShowsTheTickedSectionsAndPrintReportRepeatsThatSelection)
{
    Click("cmdPreview");
    EXPECT_EQ(form->giSectionsToPrintCount(), 8);
    // A depth of zero shows that each entry into program mode during the run was matched by a way
    // out.
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    frmPreview& preview = frmPreview::Instance();
    EXPECT_TRUE(preview.Window().isVisible());
    // Sections 1 and 2 alone take three pages and each further section starts a new one, so eight
    // sections take at least nine.
    EXPECT_GE(preview.VSPrinter1().Engine().PageCount(), 9);
    EXPECT_FALSE(Printed());

    // Ticks changed after the preview do not change what its Print Report prints.
    Click("cmdClear");
    preview.Window().findChild<QPushButton*>(QStringLiteral("cmdPrintReport"))->click();
    EXPECT_TRUE(Printed());
    // The worksheet has no ticks left at this point, so the eight can only come from the selection
    // the preview kept.
    EXPECT_EQ(preview.Selection().count, 8);
    EXPECT_GE(preview.VSPrinter1().Engine().PageCount(), 9);
}

TEST_F(frm43ReportTest, SavingWritesTheFileAndNothingElseAndACancelWritesNothing)
{
    const QString rtf = folder.filePath(QStringLiteral("plan.rtf"));
    // The fake dialog's answers are queued before the click, because the click asks for the file
    // name and goes on with the answer at once.
    fake.QueueCancel();
    Click("cmdSave");
    EXPECT_FALSE(QFile::exists(rtf));

    fake.QueueFile(rtf);
    Click("cmdSave");
    const ui::FileDialog& dialog = fake.Dialogs().back().dialog;
    EXPECT_EQ(dialog.fileName, QStringLiteral("marvik.rtf"));
    EXPECT_TRUE(dialog.folder.endsWith(QLatin1String("/docs")));
    EXPECT_EQ(dialog.title, QStringLiteral("Save as RTF File"));
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("{\\rtf1"));
    // The risk chart's lines and boxes reach the file as shapes.
    EXPECT_GE(text.count("{\\shp{\\*\\shpinst"), 104 + 64);
    EXPECT_FALSE(Printed());
    // An export file left on the control would send the next print to the rich text instead of the
    // printer.
    EXPECT_TRUE(frmPreview::Instance().VSPrinter1().ExportFile().isEmpty());
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
}

TEST_F(frm43ReportTest, AFailedRunReleasesProgramModeAndTheExportSoThatPrintingPrints)
{
    // A folder that is not there: the file cannot be written.
    fake.QueueFile(folder.filePath(QStringLiteral("missing/plan.rtf")));
    Click("cmdSave");
    // Stops the test when there is no message, as the next line reads the first one.
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_TRUE(fake.Messages()[0].text.contains(QLatin1String("plan.rtf")));
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);
    EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Default);
    EXPECT_TRUE(frmPreview::Instance().VSPrinter1().ExportFile().isEmpty());

    // A section that fails part-way through a save writes no file either.
    const QString rtf = folder.filePath(QStringLiteral("plan.rtf"));
    Marvikdata::ClosePlanTables();
    fake.QueueFile(rtf);
    Click("cmdSave");
    ASSERT_EQ(fake.Messages().size(), 2u);
    EXPECT_TRUE(fake.Messages()[1].text.contains(QLatin1String("Documentation Checklist")));
    EXPECT_FALSE(QFile::exists(rtf));
    EXPECT_EQ(UIMode::ProgramModeDepth(), 0);

    // The failed save above needed closed tables, and the print below needs them open again.
    ASSERT_EQ(Marvikdata::OpenRecordsets(), 1);
    Click("cmdPrint");
    // Still the two messages of the failed saves, so the print itself reported nothing.
    EXPECT_EQ(fake.Messages().size(), 2u);
    EXPECT_TRUE(Printed());
    EXPECT_FALSE(QFile::exists(rtf));
}

TEST_F(frm43ReportTest, ProducingTheReportWritesNothingToTheDataFile)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "the build does not count writes";
    // The property must be missing at the start, or finding it missing at the end would prove
    // nothing about the runs.
    ASSERT_FALSE(u14Properties::Property_Find(QStringLiteral("MarvikDate")));
    Click("cmdSelect");
    // Counting starts here, so writes made while the window and worksheet were set up are left
    // out.
    dao::faults::ResetCount();
    Click("cmdPreview");
    Click("cmdPrint");
    fake.QueueFile(folder.filePath(QStringLiteral("plan.rtf")));
    Click("cmdSave");
    EXPECT_EQ(dao::faults::WritesSeen(), 0);
    // A run that stopped early would also write nothing, so the absence of messages is needed to
    // give the zero its meaning.
    EXPECT_TRUE(fake.Messages().empty());
    EXPECT_FALSE(u14Properties::Property_Find(QStringLiteral("MarvikDate")));
}
