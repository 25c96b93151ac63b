/*
 * Finds an installed family to lay out a font name with, so that text asked for in a missing font
 * can be set in one of the same widths. LayoutFamily tries the name itself, then the table behind
 * Substitute, and remembers the answer. The installed families are read once, at first use, so a
 * QGuiApplication must exist by then and fonts installed later are not seen.
 */
#include "platform/print/ReportFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>

namespace print::fonts {

namespace {

struct Substitution
{
    const char* name;
    const char* standIns[2];
};

// Families drawn to the same widths as the fonts the reports name.
const Substitution kSubstitutions[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Helvetica", {"Liberation Sans", "Arimo"}},
    {"Microsoft Sans Serif", {"Liberation Sans", "Arimo"}},
    {"MS Sans Serif", {"Liberation Sans", "Arimo"}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
};

const QStringList& Installed()
{
    static const QStringList families = QFontDatabase::families();
    return families;
}

bool IsInstalled(const QString& family)
{
    static const QSet<QString> set(Installed().cbegin(), Installed().cend());
    return set.contains(family);
}

} // namespace

QString Substitute(const QString& name)
{
    for (const Substitution& s : kSubstitutions) {
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) != 0)
            continue;
        // The order in the table decides: Arial gives Liberation Sans, and Arimo only when that is
        // missing.
        for (const char* standIn : s.standIns)
            if (IsInstalled(QLatin1String(standIn)))
                return QLatin1String(standIn);
    }
    return {};
}

QString LayoutFamily(const QString& name)
{
    static QHash<QString, QString> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    QString family = name;
    if (!IsInstalled(name)) {
        const QString standIn = Substitute(name);
        if (!standIn.isEmpty())
            family = standIn;
    }
    cache.insert(name, family);
    return family;
}

QStringList PrinterFonts()
{
    QStringList fonts = Installed();
    // Only the names a report asks for by name; the list stays the printer's, not a catalogue.
    for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
        const QString n = QLatin1String(name);
        // An installed name is in the list already and would appear twice.
        if (!IsInstalled(n) && !Substitute(n).isEmpty())
            fonts << n;
    }
    return fonts;
}

} // namespace print::fonts
