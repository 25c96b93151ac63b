#pragma once

#include <QString>

namespace print {

// The font of a piece of report text.
struct TextFont
{
    QString name = QStringLiteral("Arial");
    float size = 10; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const TextFont&) const = default;
};

// The horizontal and vertical place of an alignment code (see ReportPrinter).
enum class HPlace { Left, Centre, Right };
enum class VPlace { Top, Middle, Bottom };
HPlace HorizontalPlace(int code);
VPlace VerticalPlace(int code);

} // namespace print
