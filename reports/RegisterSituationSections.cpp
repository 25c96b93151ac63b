#include "reports/RegisterSituationSections.h"

#include "reports/ReportSections.h"

namespace reports {

void RegisterSituationSections() {}

} // namespace reports
