/*
 * Formats the present date and time as text without seconds; five past nine in the evening gives
 * "2105".
 */
#include "plan/PlanDates.h"

#include "frame/u92Utilities.h"

namespace PlanDates {

QString Today()
{
    const QString separator = u92Utilities::DateSeparator();
    return u92Utilities::Now().date().toString(
        QStringLiteral("MM") + separator + QStringLiteral("dd") + separator + QStringLiteral("yy"));
}

QString TimeNow()
{
    return u92Utilities::Now().time().toString(QStringLiteral("HHmm"));
}

} // namespace PlanDates
