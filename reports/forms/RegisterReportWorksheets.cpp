#include "reports/forms/RegisterReportWorksheets.h"

#include "frame/ui/a3Tovalaforms.h"
#include "reports/ReportSections.h"
#include "reports/forms/frm82Topics.h"
#include "reports/forms/frm83Print.h"

namespace tovala {

void RegisterReportWorksheets()
{
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w82"),
                                     [](QWidget* parent) { return new frm82Topics(parent); });
    a3Tovalaforms::RegisterWorksheet(QStringLiteral("w83"),
                                     [](QWidget* parent) { return new frm83Print(parent); });
    reports::RegisterReportProducers();
}

} // namespace tovala
