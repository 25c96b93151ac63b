/*
 * Sets the title, the worksheet table and the six forms of the prep program. Each form is
 * registered under a three-letter worksheet ID. No edition, converter or model variant is set
 * here, so those keep whatever values they had before the call.
 */
#include "apps/ProgramWiring.h"

#include "frame/ui/WorksheetDispatch.h"
#include "platform/ui/Services.h"
#include "prep/VureWorksheets.h"
#include "prep/frm1Intro.h"
#include "prep/frm2RMAs.h"
#include "prep/frm3SRMaster.h"
#include "prep/frm4FMZs.h"
#include "prep/frm5NVCTable.h"
#include "prep/frm6SuppressAcre.h"

namespace ProgramWiring {

// The prep program has no data model: its table names no step of it.
void WireVure()
{
    ui::SetProgramTitle(QStringLiteral("Tovala Vure"));
    // The dispatch is given the table's address, not a copy, so the table has to outlive its use.
    WorksheetDispatch::SetTable(&vure::Worksheets());
    WorksheetDispatch::RegisterForm<vure::frm1Intro>(QStringLiteral("INT"));
    WorksheetDispatch::RegisterForm<vure::frm2RMAs>(QStringLiteral("RMA"));
    WorksheetDispatch::RegisterForm<vure::frm3SRMaster>(QStringLiteral("SRM"));
    WorksheetDispatch::RegisterForm<vure::frm4FMZs>(QStringLiteral("FMZ"));
    WorksheetDispatch::RegisterForm<vure::frm5NVCTable>(QStringLiteral("NVC"));
    WorksheetDispatch::RegisterForm<vure::frm6SuppressAcre>(QStringLiteral("SCA"));
}

} // namespace ProgramWiring
