/*
 * Converts editions to and from their stamp text, with the switch as the single list of texts that
 * both directions use.
 */
#include "frame/Edition.h"

QString EditionStamp(Edition edition)
{
    switch (edition) {
    case Edition::Standard:
        return QStringLiteral("Standard");
    case Edition::Basic:
        return QStringLiteral("Basic");
    case Edition::Marvik:
        return QStringLiteral("Marvik");
    }
    return {};
}

std::optional<Edition> EditionFromStamp(const QString& stamp)
{
    // A new enumerator must also join this list, or its stamp could be written but not recognised.
    for (Edition edition : {Edition::Standard, Edition::Basic, Edition::Marvik})
        if (stamp == EditionStamp(edition))
            return edition;
    return std::nullopt;
}
