#include "reports/r2Situation.h"

#include "frame/u91Trace.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "platform/print/ReportPrinter.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

namespace r2Situation {

using print::TableCell;

namespace {

QString Item(qint32 key)
{
    return g2Situation::GetSituationItem(key)->Body();
}

// A bold label and its value in a cell's rich text; the value is the user's text, escaped.
QString Fact(const char* breaks, const char* label, const QString& value)
{
    return QStringLiteral("{") + QLatin1String(breaks) + QStringLiteral("\\b ") +
           QLatin1String(label) + QStringLiteral("}  ") + print::RtfEscape(value);
}

// Ends the last fact and leaves an empty line under it, as the first fact has one above it, so
// the facts stand as far from the "Fire Situation" rule as from the one above them.
const QString CellEnd = QStringLiteral("{\\par\\par}");

// A heading row of the title table: the text over both columns, 12 points bold, ruled.
void HeadingRow(print::ReportPrinter& printer, long row, const QString& text)
{
    printer.SetTableCell(TableCell::CellText, {row, 1}, text);
    printer.SetTableCell(TableCell::ColumnSpan, {row, 1}, 2);
    printer.SetTableCell(TableCell::RuleAbove, {row}, 7);
    printer.SetTableCell(TableCell::RuleBelow, {row}, 7);
    printer.SetTableCell(TableCell::FontSize, {row, 1}, 12);
    printer.SetTableCell(TableCell::Bold, {row, 1}, true);
    printer.SetTableCell(TableCell::CellAlignment, {row, 1}, 7);
}

} // namespace

void PrintSituation(print::ReportPrinter& printer, const reports::ReportOptions&)
{
    u91Trace::TraceLine(QStringLiteral("r1Situation.PrintSituation"));
    u8Print::PrintSet_Save(printer);
    ShowTovalaInformation(printer);
    ShowFireSituation(printer);
    u8Print::PrintSet_Restore(printer);
}

void ShowTovalaInformation(print::ReportPrinter& printer)
{
    u91Trace::TraceLine(QStringLiteral("r1Situation.ShowTovalaInformation"));
    printer.SetPageHeader({});
    printer.SetHeaderBorder(0);
    printer.PrintParagraph(QString());
    printer.PrintParagraph(QString());

    printer.SetFontSize(11);
    printer.SetBold(false);
    printer.SetTableBorder(0);
    printer.BeginTable();
    printer.AddTable(ReportUtilities::EqualColumnsFormat(printer, 2),
                     {QStringLiteral("Tovalysis\r\n"), QString()}, {});
    printer.SetTableCell(TableCell::ColumnSpan, {0, 1}, 2);
    printer.SetTableCell(TableCell::CellAlignment, {0, 1}, 7);
    printer.SetTableCell(TableCell::FontSize, {0, 1}, 14);
    printer.SetTableCell(TableCell::Bold, {0, 1}, true);
    printer.SetTableCell(TableCell::RowCount, {}, 3);
    HeadingRow(printer, 1, QStringLiteral("Tovala Information"));

    const QString left =
        Fact("\\par", "Tovala Number:", Item(221)) + Fact("\\par\\par", "Fire Name:", Item(11)) +
        Fact("\\par\\par", "Incident Number:", Item(211)) +
        Fact("\\par\\par", "Date/Time Prepared:", Item(222) + QStringLiteral("  ") + Item(223)) +
        CellEnd;
    const QString right = Fact("\\par", "Jurisdiction(s):", Item(214)) +
                          Fact("\\par\\par", "Geographic Area:", Item(215)) +
                          Fact("\\par\\par", "Unit:", Item(216)) +
                          Fact("\\par\\par", "Accounting or Management Code:", Item(217)) + CellEnd;
    printer.SetTableCell(TableCell::CellRichText, {2, 1}, left);
    printer.SetTableCell(TableCell::CellRichText, {2, 2}, right);

    HeadingRow(printer, 3, QStringLiteral("Fire Situation"));
    printer.EndTable();
}

void ShowFireSituation(print::ReportPrinter& printer)
{
    u91Trace::TraceLine(QStringLiteral("r1Situation.ShowFireSituation"));
    printer.PrintParagraph(QString());
    // The pages this section may still fill start at this height, unless it lies below 4300
    // twips, which the new-page handling sets back to 1440.
    printer.SetTopMargin(printer.CurrentY());
    printer.SetLineSpacing(2);
    printer.SetBold(true);
    printer.PrintText(QStringLiteral("Start Date/Time:   "));
    printer.SetBold(false);
    printer.PrintParagraph(Item(212) + QStringLiteral("  ") + Item(213));
    printer.PrintParagraph(QString());
    printer.SetBold(true);
    printer.PrintText(QStringLiteral("Current Fire Size:   "));
    printer.SetBold(false);
    printer.PrintParagraph(Item(224) + QStringLiteral(" acres"));
    ShowSituationTopics(printer);
}

void ShowSituationTopics(print::ReportPrinter& printer)
{
    g0Items::ItemArray topics;
    g2Situation::GetSituationItems(topics);
    for (const auto& topic : topics) {
        printer.PrintParagraph(QString());
        if (printer.CurrentY() + 1080 > printer.PageHeight())
            printer.ColumnBreak();
        printer.SetBold(true);
        printer.PrintParagraph(topic->Heading());
        printer.SetBold(false);
        printer.PrintParagraph(topic->Body());
    }
}

} // namespace r2Situation
