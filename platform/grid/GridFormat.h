#pragma once

#include <QString>

namespace grid {

// The numeric value of a cell text: its leading number by the programs' reading of typed
// numbers (numtext::LeadingNumber); "True" and "False" read -1 and 0, as a tick box's values.
double LeadingNumber(const QString& text);

// True when the whole text is a number by the standard conversion.
bool IsNumber(const QString& text);

// A cell text as a data cell shows it: a number through the column's display pattern
// (numtext::Format: "#,0", "$#,0", "#", "0.0", "#,#.00", "fixed" ...); any other text, and
// every text under an empty pattern, as it is.
QString FormatCellText(const QString& text, const QString& pattern);

} // namespace grid
