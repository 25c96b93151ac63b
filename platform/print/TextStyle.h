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

#include <Qt>

namespace print {

// Line breaks of plain text (CR LF, CR or LF) as the line separators of Qt's text layout, so a
// text with breaks stays one paragraph.
QString WithLineSeparators(QString text);
// The Qt alignment of a horizontal place.
Qt::Alignment QtAlignment(HPlace place);

} // namespace print
