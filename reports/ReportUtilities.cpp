/*
 * Prints the text that recurs on report pages and works out the measures and column formats that
 * tables are built from. The report font is looked up on first need and kept in a function-local
 * static, which the page header and the section title both read through GetReportFont. The title
 * and the subheading take their position from the printer's top margin, so the margin must be set
 * before either is called. Lines go to the printer at once and, during an export, a second time as
 * RTF shape text.
 */
#include "reports/ReportUtilities.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "platform/print/ReportPrinter.h"
#include "platform/ui/Services.h"
#include "reports/u8Print.h"

#include <algorithm>
#include <cmath>

namespace ReportUtilities {

namespace {

// gsReportFont: the report font once found, for the program's run.
QString& ReportFont()
{
    // Empty stands for "not found yet". The reference lets GetReportFont fill and ForgetReportFont
    // clear the same string.
    static QString font;
    return font;
}

// The first entry of the printer's font list that is exactly the name (case counts).
bool PrinterHasFont(const print::ReportPrinter& printer, const QString& name)
{
    const long count = printer.FontCount();
    for (long i = 0; i < count; ++i)
        if (printer.Fonts(i) == name)
            return true;
    return false;
}

} // namespace

QString GetRTFFileName()
{
    ui::FileDialog dialog;
    dialog.folder = ProgramFolder::FilePath(QStringLiteral("docs"));
    dialog.defaultExt = QStringLiteral("rtf");
    const QString datafile = u11Datafile::DatafileName();
    // "Sample.abc" becomes "Sample.rtf". The clamp gives a name shorter than four characters an
    // empty stem; with a negative count, left() would return the whole name instead.
    dialog.fileName =
        datafile.left(std::max<qsizetype>(0, datafile.size() - 4)) + QStringLiteral(".rtf");
    dialog.filter = QStringLiteral("RTF files (*.rtf)|*.rtf|All Files (*.*)|*.*");
    dialog.filterIndex = 1;
    dialog.title = QStringLiteral("Save as RTF File");
    dialog.confirmOverwrite = true;
    const ui::FileChoice choice = ui::services().ShowSave(dialog);
    return choice.cancelled ? QString() : choice.path;
}

void PrintPageHeader(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    printer.SetHeaderFontName(GetReportFont(printer));
    printer.SetHeaderFontSize(10);
    printer.SetHeaderBold(false);
    const QString documentNumber = g2Situation::GetSituationItem(221)->Body();
    const QString fireName = g2Situation::GetSituationItem(11)->Body();
    const QString page =
        options.sectionsToPrintCount > 7 ? QStringLiteral("Page %d") : QStringLiteral("Page ___");
    printer.SetPageHeader({QStringLiteral("Tovala No. ") + documentNumber, fireName, page});
    printer.SetHeaderBorder(2);
}

void PrintSectionTitle(print::ReportPrinter& printer, const QString& title)
{
    u8Print::PrintSet_Save(printer);
    printer.SetCurrentY(printer.TopMargin() + 50);
    printer.SetTextAlignment(1);
    printer.SetFontName(GetReportFont(printer));
    printer.SetFontSize(12);
    printer.SetBold(true);
    printer.PrintParagraph(title);
    // Printed before the restore, so the empty line still has the title's 12-point font.
    printer.PrintParagraph(QString());
    u8Print::PrintSet_Restore(printer);
}

// With a top margin of 1440 the rules lie at 1440 and 1690 and the text starts at 1440. The font
// name is the one in force, and the alignment ends at 0 whatever it was before.
void PrintSubheading(print::ReportPrinter& printer, const QString& text)
{
    const long t = printer.TopMargin();
    u8Print::DrawRule(printer, 540, t, 10980, t);
    u8Print::DrawRule(printer, 540, t + 250, 10980, t + 250);
    printer.SetCurrentX(printer.LeftMargin());
    printer.SetCurrentY(printer.TopMargin());
    printer.SetFontSize(11);
    printer.SetBold(true);
    printer.SetTextAlignment(1);
    printer.PrintParagraph(text);
    printer.SetTextAlignment(0);
}

QString GetReportFont(const print::ReportPrinter& printer)
{
    QString& font = ReportFont();
    // A font once found is returned without a look at the printer passed in, so a different
    // printer gets the same name until ForgetReportFont is called.
    if (!font.isEmpty())
        return font;
    u91Trace::TraceLine(QStringLiteral("Default font = ") + printer.FontName());
    u91Trace::TraceLine(QStringLiteral("Printer FontCount = ") +
                        QString::number(printer.FontCount()));
    for (const QString& candidate :
         {QStringLiteral("Arial"), QStringLiteral("Microsoft Sans Serif")}) {
        if (PrinterHasFont(printer, candidate)) {
            u91Trace::TraceLine(QStringLiteral("ReportFont = ") + candidate);
            font = candidate;
            return font;
        }
    }
    u91Trace::TraceLine(QStringLiteral("No font selected"));
    u91Trace::TraceLine(QStringLiteral("ReportFont = ") + printer.FontName());
    return printer.FontName();
}

void ForgetReportFont()
{
    ReportFont().clear();
}

long GetTableWidth(const print::ReportPrinter& printer)
{
    return RoundTwips(printer.PageWidth() - 1440);
}

long RoundTwips(double twips)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
    // and 4.
    return static_cast<long>(std::nearbyint(twips));
}

QString EqualColumnsFormat(const print::ReportPrinter& printer, int columns)
{
    // The cast keeps the fraction for the rounding: 10800 over 7 columns is 1542.86 and gives
    // 1543, where a whole-number division would give 1542. The seven widths then add up to 10801,
    // so the total can differ from the table width by a few twips. The number of columns must be
    // at least 1.
    const QString width =
        QString::number(RoundTwips(static_cast<double>(GetTableWidth(printer)) / columns));
    QStringList entries;
    for (int i = 0; i < columns; ++i)
        entries << width;
    return entries.join(QLatin1Char('|')) + QLatin1Char(';');
}

long MaxLong(long a, long b)
{
    return a > b ? a : b;
}

QString LineShapeText(long x1, long y1, long x2, long y2, long penColor, long penWidth)
{
    // The rectangle is put in order here and the direction of the line is carried by the two
    // flips. A line from (2000, 1000) to (1000, 3000) gives left 280, top 280, right 1280 and
    // bottom 2280, with flipH 1 and flipV 0.
    const long left = std::min(x1, x2) - 720;
    const long right = std::max(x1, x2) - 720;
    const long top = std::min(y1, y2) - 720;
    const long bottom = std::max(y1, y2) - 720;
    const int flipH = x1 >= x2 ? 1 : 0;
    const int flipV = y1 >= y2 ? 1 : 0;
    const auto n = [](long value) { return QString::number(value); };
    // The shape's words stand in its instruction group: a word processor passes over a shape
    // without one, and the exported tree and graphs would lose every line.
    return QStringLiteral("{\\shp{\\*\\shpinst\\shpleft") + n(left) + QStringLiteral("\\shptop") +
           n(top) + QStringLiteral("\\shpright") + n(right) + QStringLiteral("\\shpbottom") +
           n(bottom) + QStringLiteral("{\\sp{\\sn shapeType}{\\sv 20}}") +
           QStringLiteral("{\\sp{\\sn fFlipH}{\\sv ") + n(flipH) + QStringLiteral("}}") +
           QStringLiteral("{\\sp{\\sn fFlipV}{\\sv ") + n(flipV) + QStringLiteral("}}") +
           QStringLiteral("{\\sp{\\sn lineColor}{\\sv ") + n(penColor) + QStringLiteral("}}") +
           QStringLiteral("{\\sp{\\sn lineWidth}{\\sv ") + n(720 * penWidth) +
           QStringLiteral("}}}}");
}

void DrawLine(print::ReportPrinter& printer, const reports::ReportOptions& options, long x1,
              long y1, long x2, long y2)
{
    printer.DrawLine(x1, y1, x2, y2);
    if (!options.exportRTF)
        return;
    // The pen's colour and width are read at this moment, so the caller sets the pen before the
    // call.
    printer.SetRawExportText(LineShapeText(x1, y1, x2, y2, printer.PenColor(), printer.PenWidth()));
}

} // namespace ReportUtilities
