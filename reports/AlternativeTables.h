#pragma once

#include "platform/print/ReportPrinter.h"

#include <QString>
#include <QStringList>

class c51Alternative;

// The pieces of the tables that the cost and net value change sections build cell by cell for
// each alternative: its heading across the header row and the captions of an outcome place.
namespace AlternativeTables {

// "Alternative " and the alternative's label.
QString Heading(c51Alternative& alternative);
// A header row of the number of cells, the text in the first.
print::TableRow HeaderRow(const QString& text, int cells);
// The header cell (0, 1) across the whole row: 11 points bold, centred, between two rules.
void SetHeaderCell(print::ReportPrinter& printer);
void SetCell(print::ReportPrinter& printer, long row, long column, const QString& text);
// An outcome place from column q: its caption in row 1, bold across the place's columns, and
// the captions of the columns in row 2.
void SetPlaceCaptions(print::ReportPrinter& printer, const QString& caption, long q,
                      const QStringList& columns);

} // namespace AlternativeTables
