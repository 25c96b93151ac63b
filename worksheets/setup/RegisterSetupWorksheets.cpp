/*
 * Ties the worksheet IDs w12 to w16 to the form classes behind them, all in one function that
 * registers nothing in the basic edition.
 */
#include "worksheets/setup/RegisterSetupWorksheets.h"

#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "worksheets/setup/frm12Import.h"
#include "worksheets/setup/frm13RMAs.h"
#include "worksheets/setup/frm14NVCTable.h"
#include "worksheets/setup/frm15SRMaster.h"
#include "worksheets/setup/frm16CostPerAcre.h"

namespace tovala {

void RegisterSetupWorksheets()
{
    // The edition is read at the moment of the call, so it has to be settled by then; a later
    // change adds or removes no form.
    if (u11Datafile::ProgramEdition() == Edition::Basic)
        return;
    using WorksheetDispatch::RegisterForm;
    RegisterForm<frm12Import>(QStringLiteral("w12"));
    RegisterForm<frm13RMAs>(QStringLiteral("w13"));
    RegisterForm<frm14NVCTable>(QStringLiteral("w14"));
    RegisterForm<frm15SRMaster>(QStringLiteral("w15"));
    RegisterForm<frm16CostPerAcre>(QStringLiteral("w16"));
}

} // namespace tovala
