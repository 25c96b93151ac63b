/*
 * Undoes a wiring by emptying the registrations and putting the edition back to Standard, so that
 * the next wiring in the same process inherits no form, step, converter or variant.
 */
#include "apps/ProgramWiring.h"

#include "frame/ModelSteps.h"
#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "model/ModelEdition.h"

namespace ProgramWiring {

void Unwire()
{
    WorksheetDispatch::ClearRegistrations();
    WorksheetDispatch::SetTable(nullptr);
    ModelSteps::Clear();
    u11Datafile::SetProgramEdition(Edition::Standard);
    u11Datafile::SetLegacyConverter(nullptr);
    u11Datafile::SetOwnTables({});
    model::SetVariant(nullptr);
}

} // namespace ProgramWiring
