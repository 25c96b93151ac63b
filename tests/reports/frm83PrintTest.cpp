/*
 * Drives the print worksheet and its preview window and checks what is previewed, printed or
 * saved, and what the user is told when a run fails. The preview prints through a QPrinter that
 * writes a PDF, so the presence of that file shows whether anything was printed, and its page
 * count how much. The producers note the sections and options of each run. Dialogs, messages,
 * pointer and progress go through the fake UI services, whose answers a test must queue before the
 * click that needs them.
 */
#include "ReportFixtureA.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterControl.h"
#include "reports/ReportSections.h"
#include "reports/ReportUtilities.h"
#include "reports/forms/frm83Print.h"
#include "reports/forms/frmPreview.h"
#include "platform/ui/TerminationHandler.h"
#include "tests/support/PdfTools.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace {

using pdftools::PdfPages;

class frm83PrintTest : public ReportFixtureA
{
protected:
    void SetUp() override
    {
        ReportFixtureA::SetUp();
        pdf = folder.filePath(QStringLiteral("printed.pdf"));
        // PDF output keeps the tests independent of the printers set up on the machine.
        pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
        pdfPrinter.setOutputFileName(pdf);
        RegisterNotingProducers();
        main = std::make_unique<QWidget>();
        // Comes last, since it loads the preview with pdfPrinter, and the form needs main as its
        // parent.
        Open();
    }
    void TearDown() override
    {
        // The preview was loaded from the form and uses pdfPrinter, so it goes before either of
        // them.
        tovala::frmPreview::Unload();
        form = nullptr;
        // Deletes the form too, as its parent; the form pointer was cleared above and is not
        // deleted separately.
        main.reset();
        ReportFixtureA::TearDown();
    }

    // The worksheet as the dispatch shows it, inside the main window.
    void Open()
    {
        form = new tovala::frm83Print(main.get());
        form->Setup();
        // Given at once, before any button can be clicked, so that no run reaches another printer.
        tovala::frmPreview::Load(form).VSPrinter1().SetPrinter(&pdfPrinter);
    }
    // Leaves exactly the given sections ticked, whatever was ticked before. Each number must have
    // a check box in the edition shown, as chkSection gives null for the others.
    void Tick(std::initializer_list<int> sections)
    {
        Click(QStringLiteral("cmdClearAll"));
        for (int n : sections)
            form->chkSection(n)->setChecked(true);
    }
    void Click(const QString& button) { form->findChild<QPushButton*>(button)->click(); }
    // Needs a loaded preview; Open loads one for every test.
    tovala::frmPreview& Preview() { return *tovala::frmPreview::Loaded(); }
    // Looks in the preview's own window, because the worksheet has a button named cmdSave as well.
    void ClickPreview(const QString& button)
    {
        Preview().Window()->findChild<QPushButton*>(button)->click();
    }

    std::unique_ptr<QWidget> main;
    // Owned by main. A test that deletes it must clear or replace this pointer.
    tovala::frm83Print* form = nullptr;
    QPrinter pdfPrinter;
    QString pdf;
};

} // namespace

TEST_F(frm83PrintTest, ThirteenSectionsAreTickedWhenTheWorksheetOpens)
{
    std::vector<int> ticked;
    for (int n = 1; n <= 17; ++n) {
        // The boxes are found by name here to show that the names carry the section number in
        // brackets.
        QCheckBox* box = form->findChild<QCheckBox*>(QStringLiteral("chkSection(%1)").arg(n));
        ASSERT_NE(box, nullptr) << n;
        // Positions are given in twips at 15 to a pixel: every box stands at x 80, the first at y
        // 60 and each next one 20 pixels lower, down to 380 for the seventeenth.
        EXPECT_EQ(box->geometry().topLeft(), QPoint(1200 / 15, (900 + 300 * (n - 1)) / 15));
        if (box->isChecked())
            ticked.push_back(n);
    }
    // Sections 11, 15, 16 and 17 start without a tick.
    EXPECT_EQ(ticked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}));
    EXPECT_EQ(form->chkSection(9)->text(), QStringLiteral("AAC Table"));
    EXPECT_TRUE(form->findChild<QRadioButton*>(QStringLiteral("optBWPatterns"))->isChecked());
    EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("cmdPreview"))->isDefault());
    form->show();
    ExpectCaptionsFit(form);
    // A button narrower than its size hint would cut off its caption.
    for (const QAbstractButton* option : form->findChildren<QRadioButton*>())
        EXPECT_LE(option->sizeHint().width(), option->width()) << option->text().toStdString();
    Click(QStringLiteral("cmdSelectAll"));
    for (int n = 1; n <= 17; ++n)
        EXPECT_TRUE(form->chkSection(n)->isChecked());
    Click(QStringLiteral("cmdClearAll"));
    for (int n = 1; n <= 17; ++n)
        EXPECT_FALSE(form->chkSection(n)->isChecked());
}

TEST_F(frm83PrintTest, PreviewShowsTheTickedSectionsInNumberOrder)
{
    Tick({17, 2});
    Click(QStringLiteral("cmdPreview"));
    EXPECT_EQ(produced, (std::vector<int>{2, 17}));
    EXPECT_EQ(form->miSectionsToPrintCount(), 2);
    EXPECT_TRUE(Preview().Window()->isVisible());
    EXPECT_EQ(Preview().VSPrinter1().Engine().PageCount(), 2);
    // Showing the preview sends nothing to the printer.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(TraceLines(QStringLiteral("PreviewSelectedSections")).size(), 2);
    EXPECT_EQ(fake.PointerChanges().back(), ui::Pointer::Default);
    // Close hides the preview; its document stays for the next showing.
    ClickPreview(QStringLiteral("cmdClose"));
    EXPECT_FALSE(Preview().Window()->isVisible());
    EXPECT_EQ(Preview().VSPrinter1().Engine().PageCount(), 2);
}

// The end of the session (SIGTERM) that comes while the report is produced, which lets events
// run between its sections, closes the program once the production has returned, never the
// data file under it.
TEST_F(frm83PrintTest, SigtermDuringTheProductionClosesTheProgramOnlyWhenItHasReturned)
{
    // The main window closes the data file as it closes, as the programs' does.
    struct ClosingTheFile : QObject
    {
        std::vector<int>& produced;
        // Stays -1 until the first close event, then holds how many sections had been produced by
        // that time. Later close events change nothing.
        int sectionsBefore = -1;
        explicit ClosingTheFile(std::vector<int>& p) : produced(p) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close && sectionsBefore < 0) {
                sectionsBefore = int(produced.size());
                u11Datafile::CloseDatafile();
            }
            // The event is only watched; passing it on lets the window really close.
            return false;
        }
    } closing(produced);
    main->installEventFilter(&closing);
    // Shown so that the form's button can take a mouse click and the window's disappearance at the
    // end means something.
    main->show();
    // Each section reads the data file, as the report's own do.
    reports::ClearProducers();
    for (const auto& section : reports::ReportSections())
        reports::RegisterProducer(section.producer, [this, section](print::ReportPrinter& p,
                                                                    const reports::ReportOptions&) {
            // The read needs an open data file. If the file were closed between two sections, the
            // run would not end with three sections and no message.
            u14Properties::Property_Get(QStringLiteral("DataFormatID"));
            produced.push_back(section.number);
            ReportUtilities::PrintSectionTitle(p, section.caption);
        });
    // Must exist before the signal is raised, as SIGTERM would otherwise end the test process
    // itself.
    ui::TerminationHandler termination;
    Tick({2, 3, 17});

    // Raised before the click, so the request to end is already waiting when the production first
    // lets events run.
    std::raise(SIGTERM);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdPreview")), Qt::LeftButton);

    EXPECT_EQ(produced, (std::vector<int>{2, 3, 17}));
    EXPECT_EQ(Preview().VSPrinter1().Engine().PageCount(), 3);
    EXPECT_TRUE(fake.MessageTexts().isEmpty()) << fake.MessageTexts().join("; ").toStdString();
    // The window was asked to close only after the third and last section.
    EXPECT_EQ(closing.sectionsBefore, 3);
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
}

TEST_F(frm83PrintTest, PrintSendsTheReportToThePrinterWithoutThePreview)
{
    Tick({1, 3, 5});
    Click(QStringLiteral("cmdPrint4"));
    ASSERT_TRUE(QFile::exists(pdf));
    // One page for each of the three sections ticked.
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_FALSE(Preview().Window()->isVisible());
}

TEST_F(frm83PrintTest, PrintWithoutAPrinterSaysHowToChooseOneBeforeAnySection)
{
    pdfPrinter.setOutputFileName(QString());
    fake.QueueAnswer(ui::Answer::OK);
    Click(QStringLiteral("cmdPrint4"));
    EXPECT_TRUE(produced.empty());
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text, QStringLiteral("No printer is set up. Choose a printer "
                                                      "with Printer Setup, then print again."));
    EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Default);
}

TEST_F(frm83PrintTest, SaveProposesTheDataFilesNameInDocsAndWritesOnlyTheFile)
{
    // A print goes first so that anything it leaves behind would show in the save. Its PDF is
    // removed, so one found later could only come from saving.
    Click(QStringLiteral("cmdPrint4"));
    ASSERT_TRUE(QFile::remove(pdf));
    const QString rtf = folder.filePath(QStringLiteral("Fire report.rtf"));
    fake.QueueFile(rtf);
    Tick({2, 16});
    form->findChild<QRadioButton*>(QStringLiteral("optSolid"))->setChecked(true);
    Click(QStringLiteral("cmdSave"));
    ASSERT_EQ(fake.Dialogs().size(), 1u);
    const ui::FileDialog& dialog = fake.Dialogs()[0].dialog;
    EXPECT_EQ(dialog.folder, ProgramFolder::FilePath(QStringLiteral("docs")));
    // The proposed name is the data file's own with the extension exchanged.
    EXPECT_EQ(dialog.fileName, QStringLiteral("Fire.rtf"));
    EXPECT_EQ(dialog.defaultExt, QStringLiteral("rtf"));
    EXPECT_EQ(dialog.filter, QStringLiteral("RTF files (*.rtf)|*.rtf|All Files (*.*)|*.*"));
    EXPECT_EQ(dialog.title, QStringLiteral("Save as RTF File"));
    EXPECT_TRUE(dialog.confirmOverwrite);
    EXPECT_TRUE(QFile::exists(rtf));
    // Saving after a print never prints.
    EXPECT_FALSE(QFile::exists(pdf));
    // The export file is cleared after the save; left set, it would still be there for the next
    // run.
    EXPECT_TRUE(Preview().VSPrinter1().ExportFile().isEmpty());
    // The print produced the 13 sections ticked at the start and the save 2 more, so the last
    // entry belongs to the save.
    ASSERT_EQ(seen.size(), 15u);
    EXPECT_TRUE(seen.back().exportRTF);
    EXPECT_EQ(seen.back().graphColors, reports::GraphColors::Solid);
    EXPECT_EQ(seen.back().sectionsToPrintCount, 2);
}

TEST_F(frm83PrintTest, ACancelledSaveProducesNothing)
{
    fake.QueueCancel();
    Click(QStringLiteral("cmdSave"));
    EXPECT_TRUE(produced.empty());
    // The production is not even begun, while the save itself is still traced below.
    EXPECT_TRUE(TraceLines(QStringLiteral("ProduceSelectedSections")).isEmpty());
    EXPECT_EQ(TraceLines(QStringLiteral("SaveSelectedSections")).size(), 2);
}

TEST_F(frm83PrintTest, AFileThatCannotBeWrittenSaysSo)
{
    // The folder does not exist, so the file cannot be created.
    fake.QueueFile(folder.filePath(QStringLiteral("no such folder/report.rtf")));
    fake.QueueAnswer(ui::Answer::OK);
    Click(QStringLiteral("cmdSave"));
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_TRUE(fake.Messages()[0].text.startsWith(QStringLiteral("The report could not be saved")))
        << fake.Messages()[0].text.toStdString();
    // A failed save clears the export file just as a successful one does.
    EXPECT_TRUE(Preview().VSPrinter1().ExportFile().isEmpty());
    EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Default);
}

TEST_F(frm83PrintTest, AFailingSectionEndsTheRunWithoutOutputAndSaysWhich)
{
    // Prints before it throws, so the run fails with output already under way and the checks show
    // that none of it gets out.
    reports::RegisterProducer(QStringLiteral("r81Summary.PrintSummary"),
                              [](print::ReportPrinter& p, const reports::ReportOptions&) {
                                  p.PrintParagraph(QStringLiteral("half"));
                                  throw std::runtime_error("no more room on the disk");
                              });
    const QString rtf = folder.filePath(QStringLiteral("report.rtf"));
    fake.QueueFile(rtf);
    // One answer for the message of each of the three runs: save, print and preview.
    fake.QueueAnswers({ui::Answer::OK, ui::Answer::OK, ui::Answer::OK});
    Tick({1, 2, 3});
    Click(QStringLiteral("cmdSave"));
    EXPECT_FALSE(QFile::exists(rtf));
    Click(QStringLiteral("cmdPrint4"));
    EXPECT_FALSE(QFile::exists(pdf));
    Click(QStringLiteral("cmdPreview"));
    EXPECT_FALSE(Preview().Window()->isVisible());
    ASSERT_EQ(fake.Messages().size(), 3u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("The report could not be produced: section 2, \"Decision, "
                             "Rationale\": no more room on the disk"));
    // The save was the first to fail, and its file name has not stayed behind.
    EXPECT_TRUE(Preview().VSPrinter1().ExportFile().isEmpty());
    EXPECT_EQ(fake.CurrentPointer(), ui::Pointer::Default);
    QFile errors(ProgramFolder::FilePath(QStringLiteral("ERROR.LOG")));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    // Each failed run writes its error to the log once.
    EXPECT_EQ(QString::fromLatin1(errors.readAll()).count(QStringLiteral("no more room")), 3);
    // The next run goes out whole.
    Tick({1, 3});
    Click(QStringLiteral("cmdPrint4"));
    // Only sections 1 and 3 are there; the "half" paragraph of the failed runs has not stayed in
    // the document. Section 2 is left out because its producer still throws.
    EXPECT_EQ(PdfPages(pdf), 2);
}

// Every run tells its pages as they are done, and then the pages it prints, to the progress
// dialog of the UI services; a run that fails ends its progress too.
TEST_F(frm83PrintTest, EveryRunTellsItsProgressByPagesAndEndsItHoweverItEnds)
{
    QStringList seenInRun;
    fake.SetProgressHandler([&](const QString& text) {
        // While the run tells its progress, the pointer is the hourglass.
        if (fake.CurrentPointer() == ui::Pointer::Hourglass)
            seenInRun << text;
    });
    Tick({1, 3, 5});
    Click(QStringLiteral("cmdPreview"));
    Click(QStringLiteral("cmdPrint4"));
    fake.QueueFile(folder.filePath(QStringLiteral("report.rtf")));
    Click(QStringLiteral("cmdSave"));
    // A reference to the fake's own list, so the fourth run further down shows in it without
    // asking again.
    const auto& runs = fake.ProgressRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].title, QStringLiteral("Preview Report"));
    // The last of the three pages is not told as done. A print adds a text for each page it sends,
    // which makes five for the next run.
    EXPECT_EQ(runs[0].texts, (QStringList{"1 page done", "2 pages done"}));
    EXPECT_EQ(runs[1].title, QStringLiteral("Print Report"));
    EXPECT_EQ(runs[1].texts, (QStringList{"1 page done", "2 pages done", "Printing page 1 of 3",
                                          "Printing page 2 of 3", "Printing page 3 of 3"}));
    EXPECT_EQ(runs[2].title, QStringLiteral("Save Report to File"));
    for (const auto& run : runs)
        EXPECT_TRUE(run.ended) << run.title.toStdString();
    // Two texts from the preview, five from the print and two from the save, all of them told
    // under the hourglass.
    EXPECT_EQ(seenInRun.size(), 9);
    EXPECT_FALSE(fake.InProgress());

    reports::RegisterProducer(QStringLiteral("r81Summary.PrintSummary"),
                              [](print::ReportPrinter& p, const reports::ReportOptions&) {
                                  p.PrintParagraph(QStringLiteral("half"));
                                  throw std::runtime_error("no more room on the disk");
                              });
    fake.QueueAnswer(ui::Answer::OK);
    Tick({1, 2, 3});
    Click(QStringLiteral("cmdPrint4"));
    ASSERT_EQ(runs.size(), 4u);
    // The run threw in its second section and its progress was still ended.
    EXPECT_TRUE(runs[3].ended);
}

TEST_F(frm83PrintTest, ThePreviewKeepsItsSelectionAfterTheWorksheetIsLeft)
{
    Tick({3, 4, 5});
    Click(QStringLiteral("cmdPreview"));
    // Deleting the form also takes it out of main. The preview has to go on without it, from the
    // sections and options it was given.
    delete form;
    form = nullptr;
    // From here on only the runs started from the preview are counted.
    produced.clear();
    ClickPreview(QStringLiteral("cmdPrintReport"));
    EXPECT_EQ(produced, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(PdfPages(pdf), 3);
    const QString rtf = folder.filePath(QStringLiteral("again.rtf"));
    fake.QueueFile(rtf);
    ClickPreview(QStringLiteral("cmdSave"));
    EXPECT_TRUE(QFile::exists(rtf));
    // The list was not cleared between the two runs, so the save's sections follow the print's.
    EXPECT_EQ(produced, (std::vector<int>{3, 4, 5, 3, 4, 5}));
    EXPECT_TRUE(seen.back().exportRTF);
    // Print Page prints the page shown.
    QFile::remove(pdf);
    // The document has three pages, but just the one on view goes out.
    ClickPreview(QStringLiteral("cmdPrintPage"));
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(frm83PrintTest, PrinterSetupShowsTheDialogAndPassesOverACancel)
{
    // The fake's printer dialog now returns as if the user had cancelled it.
    fake.SetPrinterResult(false);
    Click(QStringLiteral("cmdSetup"));
    EXPECT_EQ(fake.PrinterDialogs(), 1);
    EXPECT_TRUE(fake.Messages().empty());
}

TEST(frmPreviewTest, TheWindowTakesLetterWidthAndTheScreensHeight)
{
    // The width is the screen's, at most 12240, and the height the screen's less 800, at most
    // 15840. A height of 15360 gives 14560, 18000 would give 17200 and is cut to 15840, and 16640
    // gives exactly 15840. The last screen is narrower than the page, so the window takes its full
    // 12000.
    const struct
    {
        QSize screen;
        QSize window;
    } cases[] = {{{20480, 15360}, {12240, 14560}},
                 {{20480, 18000}, {12240, 15840}},
                 {{20480, 16640}, {12240, 15840}},
                 {{12000, 9000}, {12000, 8200}}};
    for (const auto& c : cases)
        EXPECT_EQ(tovala::frmPreview::WindowSize(c.screen), c.window) << c.screen.height();
}

TEST_F(frm83PrintTest, TheBasicEditionShowsItsTenSectionsAllTickedAndNoGraphColours)
{
    delete form;
    // The form takes the edition when it is built, so Basic is needed only around the constructor.
    // Standard is set again at once, as the setting is shared by the whole program.
    u11Datafile::SetProgramEdition(Edition::Basic);
    form = new tovala::frm83Print(main.get());
    u11Datafile::SetProgramEdition(Edition::Standard);
    QStringList captions;
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(form->chkSection(n)->isChecked());
        // The first box stands at 1200 / 15 = 80, which is 20 pixels lower than in the Standard
        // edition.
        EXPECT_EQ(form->chkSection(n)->geometry().top(), (1200 + 300 * (n - 1)) / 15);
        captions << form->chkSection(n)->text();
    }
    EXPECT_EQ(captions.value(7), QStringLiteral("Values Threatened"));
    EXPECT_EQ(form->chkSection(11), nullptr);
    // The boxes past the tenth can still exist as children of the form, but hidden, and chkSection
    // does not give them out. That is why this one is looked up by name.
    auto* matrix = form->findChild<QCheckBox*>(QStringLiteral("chkSection(12)"));
    ASSERT_NE(matrix, nullptr);
    // isHidden tells a box hidden on purpose; isVisible would be false for every box here, as the
    // form is never shown.
    EXPECT_TRUE(matrix->isHidden());
    EXPECT_FALSE(matrix->isChecked());
    EXPECT_TRUE(form->findChild<QGroupBox*>(QStringLiteral("pnlGraphColors"))->isHidden());
    // Select All must pass over the hidden boxes, or a section the user cannot see would be
    // ticked.
    Click(QStringLiteral("cmdSelectAll"));
    EXPECT_FALSE(matrix->isChecked());
}
