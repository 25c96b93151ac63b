/*
 * Reads numbers out of cell texts and shows them through display patterns, leaving the number
 * rules themselves to numtext.
 */
#include "GridFormat.h"

#include "platform/text/NumberText.h"

namespace grid {

double LeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return -1;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0;
    // The untrimmed text goes on, so how surrounding spaces count is left to numtext.
    return numtext::LeadingNumber(text);
}

bool IsNumber(const QString& text)
{
    return numtext::ParseNumber(text).has_value();
}

QString FormatCellText(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty())
        return text;
    const std::optional<double> value = numtext::ParseNumber(text);
    return value ? numtext::Format(*value, pattern) : text;
}

} // namespace grid
