#include "apps/ProgramWiring.h"

#include "frame/ui/WorksheetDispatch.h"
#include "platform/ui/Services.h"
#include "prep/VureWorksheets.h"
#include "prep/frm1Intro.h"

namespace ProgramWiring {

// The prep program has no data model: its table names no step of it.
void WireVure()
{
    ui::SetProgramTitle(QStringLiteral("Tovala Vure"));
    WorksheetDispatch::SetTable(&vure::Worksheets());
    WorksheetDispatch::RegisterForm<vure::frm1Intro>(QStringLiteral("INT"));
}

} // namespace ProgramWiring
