#include "plan/PlanDates.h"

#include "frame/u92Utilities.h"

namespace PlanDates {

namespace {

std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}

QDateTime Now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

} // namespace

QString Today()
{
    const QString separator = u92Utilities::DateSeparator();
    return Now().date().toString(QStringLiteral("MM") + separator + QStringLiteral("dd") +
                                 separator + QStringLiteral("yy"));
}

QString TimeNow()
{
    return Now().time().toString(QStringLiteral("HHmm"));
}

void SetClock(std::function<QDateTime()> c)
{
    clock() = std::move(c);
}

} // namespace PlanDates
