/*
 * Prints an empty form as one table, reading no stored data. The table is opened, given its header
 * row, enlarged to its full number of rows, then captioned and sized cell by cell before EndTable
 * closes it. Row 0 is the header, and rows and columns count from 1 after that.
 */
#include "plan/r42SignaturePage.h"

#include "frame/u91Trace.h"
#include "plan/Reports.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

namespace marvik::r42SignaturePage {

void PR_SignaturePage(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    using print::CellRange;
    using print::TableCell;
    u91Trace::TraceLine(QStringLiteral("PR_SignaturePage"));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, QStringLiteral("Periodic Fire Assessment"),
                             QStringLiteral("Periodic Fire Assessment Signature Table"));
    printer.SetTextAlignment(1);
    printer.SetFontSize(11);
    printer.SetBold(false);
    printer.PrintParagraph(QString());
    printer.PrintParagraph(QString());
    printer.SetTableBorder(7);

    // Counts the rows below the header: row 1 takes the captions and rows 2 to 20 stay empty for
    // writing.
    constexpr long BodyRows = 20;
    printer.BeginTable();
    printer.AddTable(
        QStringLiteral("5000|1200|1300|1300;"),
        {QStringLiteral("Assessment Frequency:\r\n\r\n\r\nValid Date(s):"), QString(),
         QStringLiteral(
             "Fire can continue to be managed for resource benefits (wildland fire use action)."),
         QStringLiteral(
             "Fire can continue to be managed under the short-term Implementation Action.")},
        {});
    printer.SetTableCell(TableCell::CellAlignment, CellRange(0, 1, 0, 2), 0);
    printer.SetTableCell(TableCell::CellAlignment, CellRange(0, 3, 0, 4), 6);
    // The header row is not bold; its two statements run upwards in their narrow, tall cells.
    printer.SetTableCell(TableCell::Bold, CellRange(0), false);
    printer.SetTableCell(TableCell::RotatedText, CellRange(0, 3, 0, 4), true);
    // AddTable was given no body rows, so this must come before the captions are put in row 1.
    printer.SetTableCell(TableCell::RowCount, CellRange::WholeTable(), BodyRows);
    const QString captions[] = {QStringLiteral("Name/Title"), QStringLiteral("Date"),
                                QStringLiteral("Y/N"), QStringLiteral("Y/N/NA")};
    // Columns count from 1 but the array from 0, so column 3, under the first statement, takes
    // captions[2], "Y/N".
    for (long column = 1; column <= 4; ++column)
        printer.SetTableCell(TableCell::CellText, CellRange(1, column), captions[column - 1]);
    printer.SetTableCell(TableCell::CellAlignment, CellRange(1), 7);
    printer.SetTableCell(TableCell::RowHeight, CellRange(0), 2800);
    // The range runs from row 1 to row 20 and leaves the header its 2800; together the rows take
    // 2800 + 20 · 400 = 10800.
    printer.SetTableCell(TableCell::RowHeight, CellRange(1, 0, BodyRows, 0), 400);
    printer.EndTable();
    u8Print::PrintSet_Restore(printer);
}

} // namespace marvik::r42SignaturePage
