#pragma once

#include <QString>

// How the prep program's grids read a number typed into a cell, so that what a cell shows after
// an edit is the number stored: the whole text as a number where it is one (thousands
// separators included: "1,500" is 1500), else its leading number ("12abc" is 12, "abc" 0). The
// cell editors take only the keys a number is typed with.
namespace CellNumber {

double TypedNumber(const QString& text);
// The typed number as a single-precision value; beyond that range, the largest of its sign.
float TypedSingle(const QString& text);
// The typed number rounded to a whole number, halves to the even one, within the Long range.
qint32 TypedWholeNumber(const QString& text);

// Whether a character typed into a number cell is taken: digits, a sign, the decimal point,
// the thousands separator and blanks, and every control key (Backspace among them).
bool IsNumberKey(int keyAscii);

} // namespace CellNumber
