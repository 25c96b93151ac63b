#include "reports/RegisterAnalysisSections.h"

#include "reports/ReportSections.h"

namespace reports {

// The producers of sections 8 to 12 and 14 to 17 are added here as they are built:
//   RegisterProducer(QStringLiteral("r61Costs.PrintCosts"), &r61Costs::PrintCosts);
// Until a producer is registered its section is listed on the worksheet and skipped.
void RegisterAnalysisSections() {}

} // namespace reports
