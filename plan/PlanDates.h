#pragma once

#include <QString>

// The defaults the plan gives its date and time keys when a file has none: today as
// "mm/dd/yy" (two digits each, the system's date separator between them) and the present time
// as "hhmm" (24-hour, no separator), both by u92Utilities::Now.
namespace PlanDates {

QString Today();
QString TimeNow();

} // namespace PlanDates
