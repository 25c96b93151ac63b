/*
 * Binds the worksheet IDs w82 and w83 to their form classes, then has the report's section
 * producers registered in the same call.
 */
#include "reports/forms/RegisterReportWorksheets.h"

#include "frame/ui/WorksheetDispatch.h"
#include "reports/ReportSections.h"
#include "reports/forms/frm82Topics.h"
#include "reports/forms/frm83Print.h"

namespace tovala {

void RegisterReportWorksheets()
{
    WorksheetDispatch::RegisterForm<frm82Topics>(QStringLiteral("w82"));
    WorksheetDispatch::RegisterForm<frm83Print>(QStringLiteral("w83"));
    reports::RegisterReportProducers();
}

} // namespace tovala
