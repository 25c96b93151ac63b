#pragma once

#include <QByteArray>
#include <QChar>

#include <cstdint>

// Windows code page 1252, the code page of every rich text the system writes.
namespace rtf::cp1252 {

// The character of a byte. Bytes the code page leaves undefined map to the same code point,
// as Windows maps them.
char16_t ToUnicode(unsigned char byte);

// The byte of a character, or -1 when the code page has no byte for it.
int FromUnicode(char16_t ch);

// Appends a character above 127 as rich text: "\'hh" when code page 1252 has it, else "\uN "
// (signed 16-bit value, the blank ends the control word; every header we write says \uc0, so no
// fallback character follows).
void AppendEscaped(QByteArray& out, char16_t ch);

} // namespace rtf::cp1252
