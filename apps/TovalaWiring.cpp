/*
 * Sets the process-wide state for both Tovala programs, with the edition argument choosing between
 * them. The two share the model steps, the converter and four groups of worksheet registrations.
 * They differ in the title, the worksheet table, the model variant and the form behind "w11",
 * which the basic edition registers itself together with its other forms.
 */
#include "apps/ProgramWiring.h"

#include "basic/BasicModel.h"
#include "basic/RegisterBasicWorksheets.h"
#include "frame/u11Datafile.h"
#include "frame/ui/TovalaWorksheets.h"
#include "frame/ui/WorksheetDispatch.h"
#include "legacy/u18Convert3.h"
#include "frame/ui/frm11Intro.h"
#include "model/ModelEdition.h"
#include "model/ModelReleases.h"
#include "platform/ui/Services.h"
#include "reports/forms/RegisterReportWorksheets.h"
#include "worksheets/analysis/RegisterAnalysisWorksheets.h"
#include "worksheets/analysis/RegisterComparisonWorksheets.h"
#include "worksheets/planning/PlanningWorksheets.h"
#include "worksheets/setup/RegisterSetupWorksheets.h"

namespace ProgramWiring {

void WireTovala(Edition edition)
{
    // Edition, title, variant and forms all follow this one flag; the worksheet table alone is
    // chosen by the argument itself.
    const bool basic = edition == Edition::Basic;
    u11Datafile::SetProgramEdition(basic ? Edition::Basic : Edition::Standard);
    ui::SetProgramTitle(basic ? QStringLiteral("Tovala Basic") : QStringLiteral("Tovala"));
    WorksheetDispatch::SetTable(&tovala::Worksheets(edition));
    model::RegisterSteps();
    // The basic edition's data model: one target outcome, flat objectives, a fixed weight.
    if (basic)
        basic::InstallBasicModel();
    else
        model::SetVariant(nullptr);
    // The data-file open converts files of the older edition.
    u18Convert3::RegisterConverter();
    worksheets_planning::RegisterWorksheets();
    tovala::RegisterAnalysisWorksheets();
    tovala::RegisterComparisonWorksheets();
    tovala::RegisterSetupWorksheets();
    tovala::RegisterReportWorksheets();
    // Just one branch registers "w11", so the introduction has a single form in either edition.
    if (basic)
        basic::RegisterBasicWorksheets();
    else
        WorksheetDispatch::RegisterForm<tovala::frm11Intro>(QStringLiteral("w11"));
}

} // namespace ProgramWiring
