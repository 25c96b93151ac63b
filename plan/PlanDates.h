#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The defaults the plan gives its date and time keys when a file has none: today as
// "mm/dd/yy" (two digits each, the system's date separator between them) and the present time
// as "hhmm" (24-hour, no separator).
namespace PlanDates {

QString Today();
QString TimeNow();

// The clock both read (tests give a fixed moment); empty: the system's.
void SetClock(std::function<QDateTime()> clock);

} // namespace PlanDates
