/*
 * Prints the incident type with its rationale, then builds a three-column checklist row by row
 * from the complexity tables. PrintComplexityRating has to run before ShowComplexityTable, because
 * it moves the top margin to the place where the table starts. ShowCategories and ShowFactors
 * share one row counter, which carries the position in the table from each category to its
 * elements and on to the next category. The closing restore puts the top margin back, so the next
 * section does not inherit it.
 */
#include "reports/r9Complexity.h"

#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "model/ComplexityTables.h"
#include "platform/print/ReportPrinter.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

using print::CellRange;
using print::TableCell;

namespace r9Complexity {

namespace {

// PrintText leaves the line open, so the regular text goes on right behind the bold label until
// PrintParagraph ends the line.
void PrintLabelled(print::ReportPrinter& printer, const QString& label, const QString& text)
{
    printer.SetBold(true);
    printer.PrintText(label);
    printer.SetBold(false);
    printer.PrintParagraph(text);
}

void PrintComplexityRating(print::ReportPrinter& printer)
{
    printer.SetCurrentX(printer.LeftMargin());
    printer.SetCurrentY(1440);
    printer.SetLineSpacing(2);
    printer.SetFontSize(10);
    PrintLabelled(printer, QStringLiteral("Incident Complexity Rating:   "),
                  QStringLiteral("Type ") +
                      u14Properties::Property_Get(QStringLiteral("OverheadTeam")));
    PrintLabelled(printer, QStringLiteral("Rationale:   "),
                  u14Properties::Property_Get(QStringLiteral("OverheadTeamRationale")));
    printer.PrintParagraph(QString());
    // The table starts here; on the pages it runs on to the new-page handling sets it back.
    printer.SetTopMargin(printer.CurrentY());
}

// The element rows of one category, in number order, after its row. The elements are taken
// from the category's first one, whatever its number, so a category that lost its element 1
// still shows the others.
void ShowFactors(print::ReportPrinter& printer, int categoryKey, long& rowCount)
{
    // The numbers are those present in the category and may have gaps, so each element is read by
    // its number and not by its position i. An empty list adds no rows.
    const std::vector<int> numbers = ComplexityTables::FactorNumbers(categoryKey);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const ComplexityTables::Factor factor =
            ComplexityTables::ReadFactor(categoryKey, numbers[i]);
        // The counter belongs to ShowCategories and is advanced here. A category in row 1 with
        // three elements fills rows 2 to 4, and the next category takes row 5.
        ++rowCount;
        // The table grows by one row before the cells of that row are written.
        printer.SetTableCell(TableCell::RowCount, CellRange(), rowCount);
        printer.SetTableCell(TableCell::CellText, CellRange(rowCount, 3), factor.name);
        // Column 2 stands under YES and column 1 under NO. Just one of them is filled, and the
        // other stays empty.
        if (factor.ticked)
            printer.SetTableCell(TableCell::CellText, CellRange(rowCount, 2), QStringLiteral("X"));
        else
            printer.SetTableCell(TableCell::CellText, CellRange(rowCount, 1), QStringLiteral("-"));
        printer.SetTableCell(TableCell::RowSpacing, CellRange(rowCount), 15);
        printer.SetTableCell(TableCell::TextRow, CellRange(rowCount), true);
        // Every element row but the category's last stays with the row after it.
        if (i + 1 < numbers.size())
            printer.SetTableCell(TableCell::KeepWithNext, CellRange(rowCount), true);
    }
}

void ShowCategories(print::ReportPrinter& printer)
{
    // Row 0 is the heading, so the first category goes into row 1.
    long rowCount = 0;
    for (const auto& category : ComplexityTables::CategoryRows()) {
        ++rowCount;
        printer.SetTableCell(TableCell::RowCount, CellRange(), rowCount);
        const CellRange cell(rowCount, 1);
        // The name is written to column 1 and spread over all three, as the mark columns are only
        // 360 wide.
        printer.SetTableCell(TableCell::ColumnSpan, cell, 3);
        printer.SetTableCell(TableCell::CellAlignment, cell, 6);
        printer.SetTableCell(TableCell::CellText, cell, category.name);
        printer.SetTableCell(TableCell::Bold, CellRange(rowCount), true);
        printer.SetTableCell(TableCell::RowSpacing, CellRange(rowCount), 45);
        // Together with the same setting on the element rows, this holds a category in one piece:
        // a page or column can end only after its last element. A category without elements is
        // held to the category after it.
        printer.SetTableCell(TableCell::KeepWithNext, CellRange(rowCount), true);
        ShowFactors(printer, category.key, rowCount);
    }
}

void ShowComplexityTable(print::ReportPrinter& printer)
{
    u91Trace::TraceLine(QStringLiteral("r7Complexity.ShowComplexityTable"));
    printer.SetTableBorder(0);
    printer.SetFontSize(10);
    printer.BeginTable();
    // The 720 are the two mark columns, so the whole table is half the available width less 180.
    // With a width of 9360 that is 4680 - 180 = 4500 in all, of which 3780 go to the element
    // names.
    const long third =
        ReportUtilities::RoundTwips(ReportUtilities::GetTableWidth(printer) / 2.0 - 180) - 720;
    printer.AddTable(QStringLiteral("^360|^360|") + QString::number(third) + QLatin1Char(';'),
                     {QStringLiteral("NO  YES   FACTOR"), QString(), QString()}, {});
    // One heading cell covers the three columns, and the blanks in its text place NO and YES over
    // their marks. A change to the mark columns or the heading's font size has to be matched
    // there.
    const CellRange header(0, 1);
    printer.SetTableCell(TableCell::ColumnSpan, header, 3);
    printer.SetTableCell(TableCell::CellAlignment, header, 6);
    printer.SetTableCell(TableCell::FontSize, header, 8);
    printer.SetTableCell(TableCell::RuleBelow, header, 7);
    ShowCategories(printer);
    printer.EndTable();
}

} // namespace

void PrintComplexity(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r7Complexity.PrintComplexity"));
    u8Print::PrintSet_Save(printer);
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Incident Complexity Analysis"));
    PrintComplexityRating(printer);
    ShowComplexityTable(printer);
    u8Print::PrintSet_Restore(printer);
}

} // namespace r9Complexity
