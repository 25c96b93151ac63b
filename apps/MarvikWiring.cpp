/*
 * Sets the process-wide state that the Marvik program runs on, before its window is made.
 * WireMarvik first names the edition, the title and the worksheet table, then registers the data
 * model's steps, the file converter and the plan's own tables, and last ties each form class to a
 * worksheet ID. It installs no model variant, so a process already wired for another program needs
 * Unwire first, or that program's variant stays in force.
 */
#include "apps/ProgramWiring.h"

#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "legacy/u18Convert3.h"
#include "model/ModelReleases.h"
#include "plan/MarvikWorksheets.h"
#include "plan/Marvikdata.h"
#include "plan/frm11Intro.h"
#include "plan/frm12General.h"
#include "plan/frm13Situation.h"
#include "plan/frm14Risk.h"
#include "plan/frm15Assessment.h"
#include "plan/frm19Status.h"
#include "plan/frm22Action.h"
#include "plan/frm23Complexity.h"
#include "plan/frm24Need.h"
#include "plan/frm32Plan.h"
#include "plan/frm33Export.h"
#include "plan/frm42Contents.h"
#include "plan/frm43Report.h"
#include "plan/frm52Periodic1.h"
#include "platform/ui/Services.h"

namespace ProgramWiring {

void WireMarvik()
{
    // The edition is part of what Unwire puts back, to Edition::Standard; the title set next is
    // not.
    u11Datafile::SetProgramEdition(Edition::Marvik);
    // main reads this title straight after the wiring, to name the application.
    ui::SetProgramTitle(QStringLiteral("Marvik"));
    WorksheetDispatch::SetTable(&marvik::Worksheets());
    model::RegisterSteps();
    // The data-file open converts files of the older edition, and refuses a file whose plan
    // tables the plan cannot read before it writes anything to it.
    u18Convert3::RegisterConverter();
    // The second member is the function itself, handed over to be called later; nothing is checked
    // here.
    u11Datafile::SetOwnTables({Marvikdata::TablesRead(), &Marvikdata::RefuseFile});
    // The ID is a plain string that ties the form class to its worksheet, so a mistyped one still
    // compiles.
    WorksheetDispatch::RegisterForm<marvik::frm11Intro>(QStringLiteral("w11"));
    WorksheetDispatch::RegisterForm<marvik::frm12General>(QStringLiteral("w12"));
    WorksheetDispatch::RegisterForm<marvik::frm13Situation>(QStringLiteral("w13"));
    WorksheetDispatch::RegisterForm<marvik::frm14Risk>(QStringLiteral("w14"));
    WorksheetDispatch::RegisterForm<marvik::frm15Assessment>(QStringLiteral("w15"));
    WorksheetDispatch::RegisterForm<marvik::frm19Status>(QStringLiteral("w19"));
    WorksheetDispatch::RegisterForm<marvik::frm22Action>(QStringLiteral("w22"));
    WorksheetDispatch::RegisterForm<marvik::frm23Complexity>(QStringLiteral("w23"));
    WorksheetDispatch::RegisterForm<marvik::frm24Need>(QStringLiteral("w24"));
    WorksheetDispatch::RegisterForm<marvik::frm32Plan>(QStringLiteral("w32"));
    WorksheetDispatch::RegisterForm<marvik::frm33Export>(QStringLiteral("w33"));
    WorksheetDispatch::RegisterForm<marvik::frm42Contents>(QStringLiteral("w42"));
    WorksheetDispatch::RegisterForm<marvik::frm43Report>(QStringLiteral("w43"));
    WorksheetDispatch::RegisterForm<marvik::frm52Periodic1>(QStringLiteral("w52"));
}

} // namespace ProgramWiring
