/*
 * Drives the print classes from their drawing calls to finished output and checks what comes out.
 * The RtfReportWriter tests search the RTF bytes for exact pieces; the PrinterControl and
 * PreviewWindow tests check whether a document goes to a file, the printer or the preview, and how
 * failures are reported; the ExportTest cases have LibreOffice turn the RTF into PDF and compare
 * the pages. A QPrinter set to write a PDF takes the place of paper, so printing shows as a file
 * appearing. Each document runs from StartDocument through its output to EndDocument, or to
 * KillDocument where it is given up.
 */
#include "SampleReport.h"

#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterControl.h"
#include "platform/print/RtfReportWriter.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/Printer.h"
#include "platform/ui/ScopedFakeServices.h"
#include "tests/support/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

using namespace print;

namespace {

using pdftools::PdfPages;
using pdftools::RunTool;
using pdftools::Tool;

// The words of each page of a PDF, sorted: the same text whatever its order on the page.
QList<QStringList> PdfWords(const QString& pdf)
{
    const QString text = QString::fromUtf8(RunTool(Tool("pdftotext"), {pdf, QStringLiteral("-")}));
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Blank pages between others stay in the list and keep the page numbers right.
    for (const QString& page : text.split(QChar('\f'))) {
        QStringList words =
            page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        words.sort();
        pages << words;
    }
    // Drops the empty piece after the last form feed. Blank pages at the very end go with it, so
    // page counts are compared through PdfPages instead.
    while (!pages.isEmpty() && pages.back().isEmpty())
        pages.removeLast();
    return pages;
}

// Returns void because the ASSERT_ macros leave the function with a plain return; the check ends
// at the first tool that is missing.
void RequireTools()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "soffice"})
        ASSERT_FALSE(Tool(tool).isEmpty())
            << tool << " is missing: the test command installs it (scripts/install-deps --tests)";
}

} // namespace

TEST(RtfReportWriterTest, UserTextIsEscapedInCellsAndHeaders)
{
    RtfReportWriter writer;
    writer.StartDocument();
    // The same "%d" stands in the middle and the last part: in the middle it is user text and must
    // stay, in the last part it becomes the page number field.
    writer.SetPageHeader(
        {QStringLiteral("No. {7}"), QStringLiteral("Fire %d \\ Año"), QStringLiteral("Page %d")});
    writer.TableString(QStringLiteral("3000|3000;"),
                       {{QStringLiteral("a\\b {c} ñ"), QStringLiteral("x | y; z")}});
    writer.BeginTable();
    writer.AddTable(QStringLiteral("4000;"), {}, {});
    // The table was added without rows, so the row count has to be set before a cell of row 1 can
    // be filled.
    writer.SetTableCell(TableCell::RowCount, {}, 1);
    // CellRichText takes RTF as it is, so the caller escapes the user's part itself. The bold
    // group around the label must survive while the braces and backslash of "R}{\dge" must not act
    // as RTF.
    writer.SetTableCell(TableCell::CellRichText, {1, 1},
                        QStringLiteral("{\\b Fire Name:}  ") +
                            RtfEscape(QStringLiteral("R}{\\dge")));
    writer.EndTable();
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    // The backslash and braces are doubled or prefixed, and ñ (U+00F1) is written as the hex
    // escape \'f1.
    EXPECT_TRUE(rtf.contains("a\\\\b \\{c\\} \\'f1")) << rtf.constData();
    // The bar and semicolon separate columns in a table format, but cells arrive as list entries,
    // so in cell text they are ordinary characters.
    EXPECT_TRUE(rtf.contains("x | y; z"));
    EXPECT_TRUE(rtf.contains("R\\}\\{\\\\dge"));
    EXPECT_TRUE(rtf.contains("No. \\{7\\}\\tab Fire %d \\\\ A\\'f1o\\tab Page "
                             "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}"));
    // The text reads back as the user typed it.
    const QString plain = rtf::PlainText(rtf);
    EXPECT_TRUE(plain.contains(QStringLiteral("a\\b {c} ñ")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Fire Name:  R}{\\dge")));
}

// Word processors read a drawing shape only inside its instruction group: the writer puts a bare
// one there, keeps its numbers, and anchors it as the page's other shapes.
TEST(RtfReportWriterTest, ALineShapeGetsTheInstructionGroupWordProcessorsRead)
{
    const QByteArray properties = "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn fFlipH}{\\sv 0}}"
                                  "{\\sp{\\sn fFlipV}{\\sv 1}}{\\sp{\\sn lineColor}{\\sv 0}}"
                                  "{\\sp{\\sn lineWidth}{\\sv 720}}";
    RtfReportWriter writer;
    writer.StartDocument();
    // Drawn first, so that the raw shapes after it have to continue the numbering of shapes
    // already in the document instead of starting it.
    writer.TextBox(QStringLiteral("High"), 4200, 4100, 800, 0, true);
    // A bare shape without an instruction group. Its top and bottom are both 2160, so it is a
    // horizontal line from 1560 to 7575.
    writer.SetRawExportText(QString::fromLatin1(
        "{\\shp{\\shpleft1560\\shptop2160\\shpright7575\\shpbottom2160" + properties + "}}"));
    writer.SetRawExportText(QString::fromLatin1(
        "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright10\\shpbottom0" + properties + "}}"));
    // This shape brings its own anchoring to the page, so it must come out byte for byte as it
    // went in.
    const QByteArray anchored = "{\\shp{\\*\\shpinst\\shpleft5\\shptop5\\shpright9\\shpbottom5"
                                "\\shpbxpage\\shpbypage" +
                                properties + "}}";
    writer.SetRawExportText(QString::fromLatin1(anchored));
    writer.SetRawExportText(QStringLiteral("{\\*\\bkmkstart here}"));
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    // No shape may be left with its position directly in the outer group.
    EXPECT_EQ(rtf.count("{\\shp{\\shpleft"), 0);
    // In front of the text box drawn before it, anchored as the page's other shapes.
    const QByteArray expected =
        "{\\shp{\\*\\shpinst\\shpleft1560\\shptop2160\\shpright7575\\shpbottom2160"
        "\\shpfhdr0\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore\\shpwr3\\shpwrk0"
        "\\shpfblwtxt0\\shpz1\\shplid1026" +
        properties + "}}";
    EXPECT_TRUE(rtf.contains(expected)) << rtf.constData();
    // A shape in its instruction group without anchoring gets the page's; one with its own keeps
    // it.
    EXPECT_TRUE(rtf.contains("\\shpbottom0\\shpfhdr0\\shpbxcolumn"));
    // The stacking number and the shape id go up together: 1 and 1026 for the bare shape, 2 and
    // 1027 for the next raw one.
    EXPECT_TRUE(rtf.contains("\\shpz2\\shplid1027"));
    EXPECT_TRUE(rtf.contains(anchored));
    // Other raw text is put in as it stands.
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart here}"));
}

// The shape of a line just drawn, and the outline of a text box, are written in the width the
// print draws their pen in: a pen of a printer dot or less as the thinnest line, a hairline,
// a wider one in EMUs (635 to the twip). A shape that draws no line drawn keeps its own width.
TEST(RtfReportWriterTest, LinesAndOutlinesAreWrittenInTheWidthThePrintDrawsThem)
{
    // Builds a raw line shape of the given size at a fixed corner (100, 200). The lines drawn in
    // this test start elsewhere, so a match with the line just drawn has to come from the size
    // alone.
    const auto lineShape = [](long width, long height, long lineWidth) {
        return QStringLiteral("{\\shp{\\*\\shpinst\\shpleft100\\shptop200\\shpright%1\\shpbottom%2"
                              "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineWidth}{\\sv %3}}}}")
            .arg(100 + width)
            .arg(200 + height)
            .arg(lineWidth);
    };
    RtfReportWriter writer;
    writer.StartDocument();
    struct Case
    {
        // The pen set before the line is drawn, in twips.
        long pen;
        // The line's horizontal extent; the raw shape after it is always 500 wide, so 499 makes
        // the two differ.
        long drawnWidth;
        // The lineWidth expected in the RTF, in EMUs. For a pen of 30 twips that is 30 * 635 =
        // 19050.
        QByteArray written;
    };
    const Case cases[] = {{0, 500, "0"},
                          {1, 500, "0"},
                          {2, 500, "0"},
                          {30, 500, "19050"},
                          // not the line drawn: as it stands
                          {30, 499, "720"}};
    for (const Case& c : cases) {
        writer.SetPenWidth(c.pen);
        // Drawn from the lower right to the upper left corner, 500 by 700 in the matching cases,
        // so the direction of the line must not matter for the match.
        writer.DrawLine(1000 + c.drawnWidth, 1700, 1000, 1000);
        writer.SetRawExportText(lineShape(500, 700, 720));
    }
    // A shape after other output draws no line drawn.
    writer.DrawLine(1000, 1000, 1500, 1700);
    // Any output between the line and the shape breaks the link between them, although the sizes
    // agree, so the shape keeps its 720.
    writer.PrintParagraph(QStringLiteral("between"));
    writer.SetRawExportText(lineShape(500, 700, 720));
    // The outlines follow the same rule as the lines: pen 1 becomes the hairline 0, and pen 45
    // becomes 45 * 635 = 28575.
    writer.SetPenWidth(1);
    writer.TextBox(QString(), 100, 100, 400, 400, true);
    writer.SetPenWidth(45);
    writer.TextBox(QString(), 100, 100, 400, 400, true);
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    const QRegularExpression width(QStringLiteral("lineWidth\\}\\{\\\\sv (\\d+)\\}"));
    QByteArrayList widths;
    for (const auto& m : width.globalMatch(QString::fromLatin1(rtf)))
        widths << m.captured(1).toLatin1();
    // Eight widths in document order: five from the cases, one from the shape after the paragraph
    // and two from the text boxes. DrawLine adds no width of its own, or the list would be longer.
    EXPECT_EQ(widths, (QByteArrayList{"0", "0", "0", "19050", "720", "720", "0", "28575"}))
        << rtf.constData();
}

TEST(RtfReportWriterTest, StoredBodiesMergeTheirFontsAndColoursIntoOneTable)
{
    // A complete RTF document with its own font and colour tables. It gives no font size, so
    // nothing in it asks for the 10 points that \fs20 would mean.
    const QByteArray body =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
        "{\\colortbl;\\red255\\green0\\blue0;}\\pard\\f1\\cf1 Red serif\\par }";
    RtfReportWriter writer;
    writer.StartDocument();
    writer.PrintParagraph(QString::fromLatin1(body));
    // The same body again: its font and colour must be found in the merged tables and not be added
    // a second time, while its text appears twice.
    writer.PrintParagraph(QString::fromLatin1(body));
    writer.NewPage();
    writer.PrintParagraph(QStringLiteral("Second page"));
    writer.EndDocument();
    const QByteArray rtf = writer.Document();
    EXPECT_EQ(rtf.count("Times New Roman;"), 1);
    EXPECT_EQ(rtf.count("\\red255\\green0\\blue0;"), 1);
    EXPECT_EQ(rtf.count("\\f1\\fs20 "), 0) << "the body's own size is kept";
    EXPECT_EQ(rtf.count("Red serif"), 2);
    // One NewPage between two pages gives one section break.
    EXPECT_EQ(rtf.count("\\sect "), 1);
    QTextDocument read;
    // Reads the result back with the program's own reader, which shows that the merged document
    // still parses through to its last page.
    rtf::ReadRtf(rtf, read);
    EXPECT_TRUE(read.toPlainText().contains(QStringLiteral("Second page")));
}

TEST(PrinterControlTest, ExportWritesOnlyTheFileAndPrintingGoesToThePrinter)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(pdf);
    PrinterControl control;
    control.SetPrinter(&printer);

    // With an export file set, the document goes to that file and the printer stays untouched; the
    // empty name set further down turns printing on again.
    control.SetExportFile(dir.filePath(QStringLiteral("report.rtf")));
    control.SetExportFormat(5);
    control.SetPreviewMode(false);
    sample::WriteSampleReport(control);
    control.SetExportFile(QString());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("report.rtf"))));
    EXPECT_FALSE(QFile::exists(pdf)) << "a save goes to the file only";
    // The engine lays out the pages during an export too, so the page count is known without a
    // printout.
    EXPECT_EQ(control.Engine().PageCount(), 4);

    sample::WriteSampleReport(control);
    ASSERT_TRUE(QFile::exists(pdf));
    ASSERT_FALSE(Tool("pdfinfo").isEmpty()) << "the test command installs poppler-utils";
    EXPECT_EQ(PdfPages(pdf), 4);

    // The PDF of the whole report is removed first, so the file examined next can only come from
    // PrintPage.
    QFile::remove(pdf);
    control.SetPreviewPage(3);
    control.PrintPage();
    EXPECT_EQ(PdfPages(pdf), 1);
    // value(0) gives an empty list when the PDF has no page, so a failed print shows as a failed
    // check and not as a bad index.
    EXPECT_TRUE(PdfWords(pdf).value(0).contains(QStringLiteral("Objectives")));

    // The folder does not exist, so the file cannot be created. The failure has to reach the
    // caller as a PrintError.
    control.SetExportFile(dir.filePath(QStringLiteral("missing/folder/report.rtf")));
    EXPECT_THROW(sample::WriteSampleReport(control), PrintError);
}

TEST(PrinterControlTest, AKilledDocumentWritesNoFileAndPrintsNothing)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(pdf);
    PrinterControl control;
    control.SetPrinter(&printer);
    const QString rtf = dir.filePath(QStringLiteral("report.rtf"));
    control.SetExportFile(rtf);
    control.SetExportFormat(5);
    control.StartDocument();
    control.PrintParagraph(QStringLiteral("Half a report"));
    // Ends the document in place of EndDocument; the file named above must not appear even though
    // a paragraph was already written.
    control.KillDocument();
    EXPECT_FALSE(QFile::exists(rtf));

    control.SetExportFile(QString());
    control.SetPreviewMode(false);
    control.StartDocument();
    control.PrintParagraph(QStringLiteral("Half a report"));
    control.KillDocument();
    EXPECT_FALSE(QFile::exists(pdf));
    // The page begun before the kill is still counted. Only the output to the printer is dropped.
    EXPECT_EQ(control.Engine().PageCount(), 1);
    // The next document goes out as usual.
    control.StartDocument();
    control.PrintParagraph(QStringLiteral("A whole report"));
    control.EndDocument();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST(PrinterControlTest, WithoutAPrinterADocumentForThePrinterSaysSoBeforeAnyPage)
{
    QTemporaryDir dir;
    // No printer chosen and no file to print to: what a desktop without printers gives.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    PrinterControl control;
    control.SetPrinter(&printer);
    control.SetPreviewMode(false);
    // Written out with try and catch because the text of the message is checked as well, which
    // EXPECT_THROW alone cannot do.
    try {
        control.StartDocument();
        ADD_FAILURE() << "a document for the printer started without one";
    } catch (const PrintError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("No printer is set up. Choose a printer with "
                                                  "Printer Setup, then print again."));
    }
    // The refusal comes before the engine opens its first page.
    EXPECT_EQ(control.Engine().PageCount(), 0);
    // The preview and the export need no printer; printing a page of the preview does.
    control.SetPreviewMode(true);
    sample::WriteSampleReport(control);
    EXPECT_EQ(control.Engine().PageCount(), 4);
    EXPECT_THROW(control.PrintPage(), PrintError);
    const QString rtf = dir.filePath(QStringLiteral("report.rtf"));
    control.SetExportFile(rtf);
    control.SetExportFormat(5);
    control.SetPreviewMode(false);
    sample::WriteSampleReport(control);
    EXPECT_TRUE(QFile::exists(rtf));
}

TEST(PrinterControlTest, ThePrinterSetupChoiceSetsThePaperOfTheNextDocument)
{
    ui::ScopedFakeServices fake;
    // Takes the place of the user in the printer dialog: the function is applied to the printer
    // when ShowPrinter runs.
    fake.SetPrinterChoice([](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
    ASSERT_TRUE(ui::services().ShowPrinter());
    // SetPrinter is not called here, so the paper size can only come from the printer that the
    // dialog changed.
    PrinterControl control;
    control.StartDocument();
    control.EndDocument();
    // Letter paper on its side, in twips: 11 inches * 1440 = 15840 wide and 8.5 * 1440 = 12240
    // high.
    EXPECT_EQ(control.PageWidth(), 15840);
    EXPECT_EQ(control.PageHeight(), 12240);
    // The printer is shared through ui::printer(), so it is put back to portrait and later tests
    // do not inherit the landscape page.
    ui::printer().setPageOrientation(QPageLayout::Portrait);
    EXPECT_EQ(fake.PrinterDialogs(), 1);
}

TEST(PreviewWindowTest, NavigatesPagesAndReportsAPrintFailureInAMessage)
{
    ui::ScopedFakeServices fake;
    // The answer for the message that the failed print shows near the end of the test.
    fake.QueueAnswer(ui::Answer::OK);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A folder that does not exist makes the print fail, while laying out and showing the pages
    // needs no output file.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/out.pdf"));
    PrinterControl control;
    control.SetPrinter(&printer);
    PreviewWindow window(control);
    sample::WriteSampleReport(control);
    // Called after the report is written, because the window shows the pages that the control
    // holds by then.
    window.ShowDocument();
    auto* next = window.findChild<QPushButton*>(QStringLiteral("cmdNextPage"));
    auto* last = window.findChild<QPushButton*>(QStringLiteral("cmdLastPage"));
    ASSERT_TRUE(next && last);
    next->click();
    EXPECT_EQ(window.Pane()->Page(), 2);
    last->click();
    EXPECT_EQ(window.Pane()->Page(), 4);
    EXPECT_FALSE(last->isEnabled());
    // The failure must end in a message inside the window; an exception leaving the click handler
    // would end the test here.
    window.findChild<QPushButton*>(QStringLiteral("cmdPrintPage"))->click();
    // Stops the test when no message came, since the next line reads the first one.
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_TRUE(fake.Messages()[0].text.contains(QStringLiteral("could not be sent")));
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
}

// The rich text of the sample opens in LibreOffice Writer with the pages and the text of the
// engine's PDF.
TEST(ExportTest, TheRichTextOpensInWriterWithThePagesAndTextOfThePdf)
{
    RequireTools();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QString ours = dir.filePath(QStringLiteral("engine.pdf"));
    printer.setOutputFileName(ours);
    PrinterControl control;
    control.SetPrinter(&printer);
    control.SetPreviewMode(false);
    sample::WriteSampleReport(control);
    const QString rtfPath = dir.filePath(QStringLiteral("report.rtf"));
    control.SetExportFile(rtfPath);
    control.SetExportFormat(5);
    // The same report a second time, now to the RTF file, so both outputs come from the same
    // drawing calls.
    sample::WriteSampleReport(control);
    control.SetExportFile(QString());

    const QString theirs = pdftools::ConvertWithWriter(rtfPath, dir.path());
    ASSERT_TRUE(QFile::exists(theirs)) << "LibreOffice did not convert the rich text";
    EXPECT_EQ(PdfPages(theirs), PdfPages(ours));
    const auto ourWords = PdfWords(ours);
    const auto theirWords = PdfWords(theirs);
    // The loop below indexes both lists by page, so their sizes must agree first.
    ASSERT_EQ(theirWords.size(), ourWords.size());
    for (int p = 0; p < ourWords.size(); ++p)
        EXPECT_EQ(theirWords[p], ourWords[p]) << "page " << p + 1;
    // Setting this variable to a folder keeps the three files for looking at after the temporary
    // folder is gone. QFile::copy does not replace existing files, so the folder should hold none
    // from an earlier run.
    if (const QString keep = qEnvironmentVariable("TOVALA_PRINT_IMAGES"); !keep.isEmpty()) {
        QFile::copy(ours, keep + QStringLiteral("/engine.pdf"));
        QFile::copy(theirs, keep + QStringLiteral("/writer.pdf"));
        QFile::copy(rtfPath, keep + QStringLiteral("/report.rtf"));
    }
}

// Where a word processor's text runs longer than the print's and it breaks a page itself, it
// keeps what the print keeps: no row breaks across pages, and a heading kept with its first
// rows stays with them. The same document without the writer's keeps has both torn apart by
// Writer, so the document does test them.
TEST(ExportTest, WhereWriterBreaksAPageItselfNoRowOrKeptHeadingIsTornApart)
{
    RequireTools();
    RtfReportWriter writer;
    writer.StartDocument();
    const int blocks = 30;
    for (int b = 1; b <= blocks; ++b) {
        // Blocks of different lengths, so that pages end at different places in them.
        writer.PrintParagraph(QStringLiteral("B%1 before\r\n").arg(b).repeated(b * 7 % 5));
        writer.BeginTable();
        writer.AddTable(QStringLiteral("3000|5000;"), {QStringLiteral("B%1H").arg(b)}, {});
        writer.SetTableCell(TableCell::RowCount, {}, 5);
        for (int r = 1; r <= 5; ++r) {
            QStringList lines;
            // Rows have one to four lines, for example 1 + 2 % 3 + 1 = 4 in row 1 of block 1. The
            // check below repeats this formula to find each row's last line, so both must change
            // together.
            for (int l = 1; l <= 1 + (b + r) % 3 + r % 2; ++l)
                lines << QStringLiteral("B%1R%2L%3").arg(b).arg(r).arg(l);
            writer.SetTableCell(TableCell::CellText, {r, 1}, lines.join(QStringLiteral("\r\n")));
            writer.SetTableCell(TableCell::CellText, {r, 2}, QStringLiteral("value"));
        }
        // Marks the heading (row 0) and rows 1 and 2, each kept with the row after it. The run
        // therefore reaches row 3, which is why the check compares the heading with B..R3L1.
        writer.SetTableCell(TableCell::KeepWithNext, {0, 0, 2, 0}, true);
        writer.EndTable();
        writer.PrintParagraph(QStringLiteral("B%1 after").arg(b));
    }
    writer.EndDocument();
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.rtf"));
    writer.WriteFile(kept);
    QByteArray loose = writer.Document();
    // The longer word goes first: replacing \trkeep before \trkeepfollow would leave "follow"
    // behind as text.
    loose.replace("\\trkeepfollow", "").replace("\\trkeep", "").replace("\\keepn", "");
    const QString loosePath = dir.filePath(QStringLiteral("loose.rtf"));
    QFile file(loosePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(loose) == loose.size());
    // Closed before the conversion, so that the whole file is on disk when LibreOffice opens it.
    file.close();
    const QStringList pdfs = pdftools::ConvertWithWriter({kept, loosePath}, dir.path());

    // The pages each row's lines are on, and those of each heading and the three rows it keeps
    // with.
    const auto torn = [&](const QString& pdf) {
        const QStringList pages = pdftools::PdfPageTexts(pdf);
        // Gives the index of the first page holding the word as a whole word, or -1 when no page
        // has it.
        const auto pageOf = [&](const QString& word) {
            for (qsizetype p = 0; p < pages.size(); ++p)
                if (pages[p].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))))
                    return int(p);
            return -1;
        };
        QStringList found;
        for (int b = 1; b <= blocks; ++b) {
            for (int r = 1; r <= 5; ++r) {
                const int lines = 1 + (b + r) % 3 + r % 2;
                const int first = pageOf(QStringLiteral("B%1R%2L1").arg(b).arg(r));
                EXPECT_GE(first, 0) << pdf.toStdString() << " lost row " << b << "." << r;
                // A row's lines follow each other, so it is enough to compare the pages of its
                // first and last line. A last line that got lost gives -1 and is reported as a
                // split too.
                if (first != pageOf(QStringLiteral("B%1R%2L%3").arg(b).arg(r).arg(lines)))
                    found << QStringLiteral("row B%1R%2 split").arg(b).arg(r);
            }
            const int heading = pageOf(QStringLiteral("B%1H").arg(b));
            if (heading != pageOf(QStringLiteral("B%1R3L1").arg(b)))
                found << QStringLiteral("heading B%1 apart from its first rows").arg(b);
        }
        return std::make_pair(int(pages.size()), found);
    };
    const auto [keptPages, keptTorn] = torn(pdfs[0]);
    // Makes sure that there are page breaks at all; on one page nothing could be torn apart.
    EXPECT_GE(keptPages, 3);
    EXPECT_TRUE(keptTorn.isEmpty()) << keptTorn.join(QStringLiteral(", ")).toStdString();
    const auto [loosePages, looseTorn] = torn(pdfs[1]);
    // The control sample: the same text without the keep words must show both faults, or the empty
    // list above would prove nothing.
    EXPECT_TRUE(looseTorn.join(' ').contains(QLatin1String("split")))
        << looseTorn.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(looseTorn.join(' ').contains(QLatin1String("apart")))
        << looseTorn.join(QStringLiteral(", ")).toStdString();
}
