/*
 * Filters typed characters one at a time by code, without checking that together they form a
 * number.
 */
#include "prep/CellNumber.h"

namespace CellNumber {

bool IsNumberKey(int keyAscii)
{
    if (keyAscii < 32 || keyAscii > 126)
        return true;
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == '+' ||
           keyAscii == '.' || keyAscii == ',' || keyAscii == ' ';
}

} // namespace CellNumber
