#pragma once

#include "reports/ReportOptions.h"

#include <QString>

namespace print {
class ReportPrinter;
}

// The page helpers that the plan report's pages share: the file dialog for saving the report as
// rich text, the page header with the section title, the labels placed on the charts, and the
// box and line that are also written into a rich-text export. The plan report keeps its own
// header (subtitle, fire name, page field) and prints no header on new pages by itself.
namespace marvik::Reports {

// The save dialog for the report's rich-text file: "marvik.rtf" in the folder "docs" of the
// program folder, asking before it replaces a file. The chosen path, or "" when cancelled.
QString GetExportPath();

// Sets the header of the pages that follow (the subtitle, the fire name, and "Page %d" when
// three or more sections are selected, else the blank "Page ___"; Arial 10, ruled) and prints
// the title centred in Arial 12 bold between an empty line and two more. The font and
// alignment in force before are in force after.
void PrintPageHeader(print::ReportPrinter& printer, const reports::ReportOptions& options,
                     const QString& subtitle, const QString& title);

// A text box at (left, top), width wide, as high as its text, the text centred, left-aligned or
// right-aligned (alignment codes 7, 6 and 8, which stay set afterwards); the font is the
// caller's.
void PrintLabelCentered(print::ReportPrinter& printer, long left, long top, int width,
                        const QString& text);
void PrintLabelLeft(print::ReportPrinter& printer, long left, long top, int width,
                    const QString& text);
void PrintLabelRight(print::ReportPrinter& printer, long left, long top, int width,
                     const QString& text);

// The outline of the rectangle: the top, left, bottom and right edges in this order.
void DrawBox(print::ReportPrinter& printer, const reports::ReportOptions& options, long left,
             long top, long right, long bottom);
// A line with the printer's pen; while the report is exported, also written into the rich-text
// file as a line shape measured from the left and top margins.
void DrawLine(print::ReportPrinter& printer, const reports::ReportOptions& options, long x1,
              long y1, long x2, long y2);
// The shape text DrawLine writes for a line with the printer's margins, pen colour and width.
QString LineShapeText(const print::ReportPrinter& printer, long x1, long y1, long x2, long y2);

} // namespace marvik::Reports
