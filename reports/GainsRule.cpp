#include "reports/GainsRule.h"

#include "frame/u14Properties.h"

namespace GainsRule {

bool ImpactTitles()
{
    return u14Properties::Property_GetDefault(QStringLiteral("UseNVCGains"),
                                              QStringLiteral("No")) == QLatin1String("Yes");
}

} // namespace GainsRule
