#include "prep/CellNumber.h"

#include "platform/text/NumberText.h"

#include <algorithm>
#include <limits>

namespace CellNumber {

double TypedNumber(const QString& text)
{
    if (const std::optional<double> whole = numtext::ParseNumber(text))
        return *whole;
    return numtext::LeadingNumber(text);
}

float TypedSingle(const QString& text)
{
    const double largest = double(std::numeric_limits<float>::max());
    return float(std::clamp(TypedNumber(text), -largest, largest));
}

qint32 TypedWholeNumber(const QString& text)
{
    const double limit = double(std::numeric_limits<qint32>::max());
    return numtext::RoundToLong(std::clamp(TypedNumber(text), -limit, limit));
}

bool IsNumberKey(int keyAscii)
{
    if (keyAscii < 32 || keyAscii > 126)
        return true;
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == '+' ||
           keyAscii == '.' || keyAscii == ',' || keyAscii == ' ';
}

} // namespace CellNumber
