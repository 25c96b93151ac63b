#pragma once

#include "reports/ReportOptions.h"

#include <QString>

namespace print {
class ReportPrinter;
}

// The page furniture of the report: the page header with its page-number rule, the section
// title, the subheading between two rules, the report font, the table width and the line that
// is also written into a rich-text export. Every section producer prints its pages with these.
namespace ReportUtilities {

// The save dialog for the rich-text file: the folder "docs" of the program folder, the data
// file's name with ".rtf" in place of its last four characters, asking before it replaces a
// file. The chosen path, or "" when the user cancels.
QString GetRTFFileName();

// The header of the pages that follow: "Tovala No. " and the document number (item 221), the
// fire name (item 11), and "Page %d" when eight or more sections are ticked, else the blank
// "Page ___"; in the report font at 10 points, ruled.
void PrintPageHeader(print::ReportPrinter& printer, const reports::ReportOptions& options);
// The title 50 twips below the top margin of the current page in the report font, 12 points,
// bold, followed by an empty line; the settings are left as they were.
void PrintSectionTitle(print::ReportPrinter& printer, const QString& title);
// The text at the top margin between two rules 250 twips apart, 11 points bold; the font size
// and bold stay set for the caller to restore.
void PrintSubheading(print::ReportPrinter& printer, const QString& text);

// "Arial" when the printer has it, else "Microsoft Sans Serif" (exact names), found once and
// kept for the program's run; without either the printer's current font, and the search runs
// again at the next call.
QString GetReportFont(const print::ReportPrinter& printer);
// Forgets the font found, so that the next call searches again (tests).
void ForgetReportFont();

// The width that full-width tables divide among their columns: the page width less 1440.
long GetTableWidth(const print::ReportPrinter& printer);
// A number of twips as a whole number, halves to the even neighbour.
long RoundTwips(double twips);
// The column format of a full-width table of equal columns, each GetTableWidth / columns
// rounded to whole twips: "3600|3600|3600;" for three on a page 12240 twips wide.
QString EqualColumnsFormat(const print::ReportPrinter& printer, int columns);
// The larger of the two; b when they are equal.
long MaxLong(long a, long b);

// Draws a line and, while the report is exported, writes it into the rich-text file as a shape
// (page coordinates less the margin of 720 twips that the export's shapes are measured from).
void DrawLine(print::ReportPrinter& printer, const reports::ReportOptions& options, long x1,
              long y1, long x2, long y2);
// The shape text DrawLine writes for a line in the pen's colour and width.
QString LineShapeText(long x1, long y1, long x2, long y2, long penColor, long penWidth);

} // namespace ReportUtilities
