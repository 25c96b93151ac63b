/*
 * Gives the report's sections a common page header, chart labels and ruled lines, and asks for the
 * file name of a rich-text export. The helpers keep no state of their own: pen, font, alignment
 * and margins are read from or set on the printer passed in, so a caller sets its pen and font
 * before it draws or labels. A line takes two paths, onto the page and, during an export, as shape
 * text into the file.
 */
#include "plan/Reports.h"

#include "frame/ProgramFolder.h"
#include "frame/u91Trace.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "platform/print/ReportPrinter.h"
#include "platform/ui/Services.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

#include <QDir>

namespace marvik::Reports {

namespace {

// The main report measures its shapes from a fixed margin of 720 twips; the plan report's are
// measured from the printer's own margins.
constexpr long MainReportShapeOrigin = 720;

void PrintLabel(print::ReportPrinter& printer, int alignment, long left, long top, int width,
                const QString& text)
{
    printer.SetTextAlignment(alignment);
    printer.TextBox(text, left, top, width, 0);
}

} // namespace

QString GetExportPath()
{
    u91Trace::TraceLine(QStringLiteral("Reports.GetExportPath"));
    ui::FileDialog dialog;
    dialog.folder = ProgramFolder::FilePath(QStringLiteral("docs"));
    // The folder where saved reports are offered; the dialog opens elsewhere if it cannot be made.
    QDir().mkpath(dialog.folder);
    dialog.defaultExt = QStringLiteral("rtf");
    dialog.fileName = QStringLiteral("marvik.rtf");
    dialog.filter = QStringLiteral("RTF files (*.rtf)|*.rtf|All Files (*.*)|*.*");
    dialog.title = QStringLiteral("Save as RTF File");
    dialog.filterIndex = 1;
    dialog.confirmOverwrite = true;
    u91Trace::TraceLine(QStringLiteral("  before ShowSave"));
    const ui::FileChoice choice = ui::services().ShowSave(dialog);
    // Cancelling is reported as an empty path, so the caller has to test for it before it starts
    // an export.
    if (choice.cancelled)
        return QString();
    u91Trace::TraceLine(QStringLiteral("  after ShowSave"));
    return choice.path;
}

void PrintPageHeader(print::ReportPrinter& printer, const reports::ReportOptions& options,
                     const QString& subtitle, const QString& title)
{
    printer.SetHeaderFontName(QStringLiteral("Arial"));
    printer.SetHeaderFontSize(10);
    // The header's parts are kept apart, so a fire name with "|" or "%d" in it is shown as it
    // stands and never moves the page number.
    const QString fireName = g2Situation::GetSituationItem(11)->Body();
    // With two sections selected the field is a blank to fill in by hand; from three on, "%d"
    // stands for the page number.
    const QString page =
        options.sectionsToPrintCount >= 3 ? QStringLiteral("Page %d") : QStringLiteral("Page ___");
    printer.SetPageHeader({subtitle, fireName, page});
    printer.SetHeaderBorder(2);
    // Saved after the header is set and before the title's font, bold and alignment change, so the
    // restore at the end undoes the title's settings for the section's text. Each save here needs
    // its restore.
    u8Print::PrintSet_Save(printer);
    printer.PrintParagraph(QString());
    printer.SetTextAlignment(1);
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(12);
    printer.SetBold(true);
    printer.PrintParagraph(title);
    printer.PrintParagraph(QString());
    printer.PrintParagraph(QString());
    u8Print::PrintSet_Restore(printer);
}

void PrintLabelCentered(print::ReportPrinter& printer, long left, long top, int width,
                        const QString& text)
{
    PrintLabel(printer, 7, left, top, width, text);
}

void PrintLabelLeft(print::ReportPrinter& printer, long left, long top, int width,
                    const QString& text)
{
    PrintLabel(printer, 6, left, top, width, text);
}

void PrintLabelRight(print::ReportPrinter& printer, long left, long top, int width,
                     const QString& text)
{
    PrintLabel(printer, 8, left, top, width, text);
}

void DrawBox(print::ReportPrinter& printer, const reports::ReportOptions& options, long left,
             long top, long right, long bottom)
{
    // Each edge goes through DrawLine rather than straight to the printer, so an exported box
    // arrives in the file as four line shapes.
    DrawLine(printer, options, left, top, right, top);
    DrawLine(printer, options, left, top, left, bottom);
    DrawLine(printer, options, left, bottom, right, bottom);
    DrawLine(printer, options, right, top, right, bottom);
}

QString LineShapeText(const print::ReportPrinter& printer, long x1, long y1, long x2, long y2)
{
    // The shared shape function takes off a fixed 720, so the coordinates are first shifted by the
    // difference to the real margin. With a left margin of 1080, x = 1500 becomes 1140, and 1140 -
    // 720 = 420 is the distance from that margin.
    const long dx = MainReportShapeOrigin - printer.LeftMargin();
    const long dy = MainReportShapeOrigin - printer.TopMargin();
    return ReportUtilities::LineShapeText(x1 + dx, y1 + dy, x2 + dx, y2 + dy, printer.PenColor(),
                                          printer.PenWidth());
}

void DrawLine(print::ReportPrinter& printer, const reports::ReportOptions& options, long x1,
              long y1, long x2, long y2)
{
    printer.DrawLine(x1, y1, x2, y2);
    // The pen is read when the shape text is built, so the file gets the colour and width the line
    // has just been drawn with.
    if (options.exportRTF)
        printer.SetRawExportText(LineShapeText(printer, x1, y1, x2, y2));
}

} // namespace marvik::Reports
