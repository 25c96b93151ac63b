#pragma once

// The key filter of the prep program's number cells: the editors take only the keys a number is
// typed with. What the cell's text stands for is read by numtext::TypedNumber and its kin.
namespace CellNumber {

// Whether a character typed into a number cell is taken: digits, a sign, the decimal point,
// the thousands separator and blanks, and every control key (Backspace among them).
bool IsNumberKey(int keyAscii);

} // namespace CellNumber
