/*
 * Small steps for building a table cell by cell in the printer. Row 0 carries the heading across
 * the table, row 1 the place captions and row 2 the column captions; columns count from 1.
 */
#include "reports/AlternativeTables.h"

#include "model/c51Alternative.h"

using print::CellRange;
using print::TableCell;

namespace AlternativeTables {

QString Heading(c51Alternative& alternative)
{
    return QStringLiteral("Alternative ") + alternative.Label();
}

print::TableRow HeaderRow(const QString& text, int cells)
{
    print::TableRow row{text};
    // For four cells, three empty ones follow the text; the text cell stays even when fewer than
    // one is asked for.
    while (row.size() < cells)
        row << QString();
    return row;
}

void SetHeaderCell(print::ReportPrinter& printer)
{
    const CellRange cell(0, 1);
    // The span is fixed at 12 columns, so it matches tables of that width.
    printer.SetTableCell(TableCell::ColumnSpan, cell, 12);
    printer.SetTableCell(TableCell::CellAlignment, cell, 7);
    printer.SetTableCell(TableCell::FontSize, cell, 11);
    printer.SetTableCell(TableCell::Bold, cell, true);
    printer.SetTableCell(TableCell::RuleAbove, cell, 7);
    printer.SetTableCell(TableCell::RuleBelow, cell, 7);
}

void SetCell(print::ReportPrinter& printer, long row, long column, const QString& text)
{
    printer.SetTableCell(TableCell::CellText, CellRange(row, column), text);
}

void SetPlaceCaptions(print::ReportPrinter& printer, const QString& caption, long q,
                      const QStringList& columns)
{
    SetCell(printer, 1, q, caption);
    // With q = 2 and three columns, the caption spans columns 2 to 4 of row 1, and their own
    // captions go to cells 2, 3 and 4 of row 2.
    printer.SetTableCell(TableCell::ColumnSpan, CellRange(1, q), long(columns.size()));
    printer.SetTableCell(TableCell::Bold, CellRange(1, q), true);
    for (qsizetype i = 0; i < columns.size(); ++i)
        SetCell(printer, 2, q + long(i), columns[i]);
}

} // namespace AlternativeTables
