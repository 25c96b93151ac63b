#include "apps/ProgramWiring.h"

#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "legacy/u18Convert3.h"
#include "model/ModelReleases.h"
#include "plan/MarvikWorksheets.h"
#include "plan/frm11Intro.h"
#include "plan/frm42Contents.h"
#include "plan/frm43Report.h"
#include "plan/frm19Status.h"
#include "platform/ui/Services.h"

namespace ProgramWiring {

void WireMarvik()
{
    u11Datafile::SetProgramEdition(Edition::Marvik);
    ui::SetProgramTitle(QStringLiteral("Marvik"));
    WorksheetDispatch::SetTable(&marvik::Worksheets());
    model::RegisterSteps();
    // The data-file open converts files of the older edition.
    u18Convert3::RegisterConverter();
    WorksheetDispatch::RegisterForm<marvik::frm11Intro>(QStringLiteral("w11"));
    WorksheetDispatch::RegisterForm<marvik::frm19Status>(QStringLiteral("w19"));
    WorksheetDispatch::RegisterForm<marvik::frm42Contents>(QStringLiteral("w42"));
    WorksheetDispatch::RegisterForm<marvik::frm43Report>(QStringLiteral("w43"));
}

} // namespace ProgramWiring
