#pragma once

#include <QString>
#include <QStringList>

// The fonts the reports can use: the families fontconfig offers, and the names of the fonts the
// reports ask for that a metric-compatible family stands in for (Arial by Liberation Sans or
// Arimo, and the like), so that a report laid out for the named font keeps its line breaks.
namespace print::fonts {

// The printer's font list: every installed family, then each substituted name whose stand-in
// is installed ("Arial" when only Liberation Sans is), each name once.
QStringList PrinterFonts();

// The installed family that lays out text asked for in the named font: the family itself when
// installed, else its metric-compatible stand-in, else the name (Qt's own fallback then).
QString LayoutFamily(const QString& name);

// The metric-compatible stand-in installed for a font name, or "" when there is none.
QString Substitute(const QString& name);

} // namespace print::fonts
