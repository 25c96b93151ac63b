/*
 * Converts between single bytes of code page 1252 and UTF-16 units. One 32-entry table serves both
 * ways, indexed from byte to character and searched from character to byte, and the escape writer
 * uses that search to choose between its two forms.
 */
#include "CodePage1252.h"

namespace rtf::cp1252 {

namespace {

// Bytes 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHigh[byte - 0x80];
    return byte;
}

int FromUnicode(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch)
            return 0x80 + i;
    return -1;
}

void AppendEscaped(QByteArray& out, char16_t ch)
{
    const int byte = FromUnicode(ch);
    if (byte >= 0x80) {
        static const char kHex[] = "0123456789abcdef";
        out += "\\'";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
        return;
    }
    out += "\\u";
    // The cast turns units from 0x8000 up into negative numbers, so 0xFFFD is written as -3.
    out += QByteArray::number(int(static_cast<int16_t>(ch)));
    out += ' ';
}

} // namespace rtf::cp1252
