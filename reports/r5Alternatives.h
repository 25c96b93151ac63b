#pragma once

#include "reports/ReportOptions.h"

#include <QString>

class c51Alternative;

// Report section 7, "Alternatives": every alternative in a table of its own, its label and
// description over its three outcome places (target, fallback, worst case) with each
// outcome's description, probability, final fire size and days to contain and control.
//
// The same table goes to the preview, the printer and the rich-text file: the rich-text
// export writes it as rich-text rows with the stored texts in their cells.
namespace r5Alternatives {

void PrintAlternatives(print::ReportPrinter& printer, const reports::ReportOptions& options);
void PrintAlternativeSection(print::ReportPrinter& printer, c51Alternative& alternative);

// The text a stored body or description is shown with in a cell: a rich text as it is
// stored, a plain text without its trailing blanks and line ends and with one line end added.
QString CellBody(const QString& stored);

} // namespace r5Alternatives
