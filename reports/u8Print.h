#pragma once

#include <QString>

#include <optional>

namespace print {
class ReportPrinter;
}

// The print-settings stack of the report and two small helpers every section uses. A section
// saves the printer's settings when it starts and restores them when it ends, so that what one
// section changes (margins, indents, alignment, font) never reaches the next.
namespace u8Print {

// One saved state of the printer, in the order it is saved and restored.
struct PrintSettings
{
    long topMargin = 0;
    long leftMargin = 0;
    long rightMargin = 0;
    long bottomMargin = 0;
    int lineSpacing = 0;
    int textAlignment = 0;
    long leftIndent = 0;
    long secondIndent = 0;
    long thirdIndent = 0;
    QString fontName;
    std::optional<float> fontSize; // unset in a record never filled
    bool bold = false;
    bool italic = false;
};

// The most records the stack holds above its bottom element.
constexpr int MaxSavedSettings = 32767;

// Traces "PrintSet_Init" and empties the stack down to its bottom element. Called once per
// production run, right after the document is started.
void PrintSet_Init();
// Pushes the printer's current settings. More than MaxSavedSettings unrestored saves is a
// std::length_error (a producer that saves in a loop without restoring).
void PrintSet_Save(const print::ReportPrinter& printer);
// Writes the last saved record back to the printer and pops it: the font name only when one
// was saved, the font size only when it is set. Without a saved record it does nothing (the
// bottom element is never applied nor popped).
void PrintSet_Restore(print::ReportPrinter& printer);
// The number of records saved above the bottom element (0 between sections of a run).
int SavedCount();

// A straight line through the line corners and the draw-shape operation. It never reaches a
// rich-text export: the rules under subheadings are the printed pages' own.
void DrawRule(print::ReportPrinter& printer, long x1, long y1, long x2, long y2);

// Removes blanks, carriage returns and line feeds from the end of the text; a tab or any other
// character stops it. The text is trimmed in place and returned.
QString TrimTrailingBlanks(QString& text);

} // namespace u8Print
